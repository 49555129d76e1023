#include "customers/klanteditform.h"

#include "app/runcontext.h"
#include "customers/btwstr.h"
#include "customers/customersave.h"
#include "customers/dealercars.h"
#include "customers/eid.h"
#include "customers/formhost.h"
#include "customers/listfilter.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"
#include "customers/taxflags.h"
#include "customers/vincheck.h"

namespace customers {

namespace {

const QString plateBox = QStringLiteral("nummerpl");
const QString vatExemptBox = QStringLiteral("vrijgesteld");
const QString fuelBox = QStringLiteral("brandstof");
const QString dealerBox = QStringLiteral("handelaar");

bool isOneOf(const QString &name, std::initializer_list<const char16_t *> names)
{
    for (const char16_t *n : names) {
        if (name == QStringView(n))
            return true;
    }
    return false;
}

// What a motorbike has no use for.
bool carOnly(const QString &name)
{
    return isOneOf(name,
                   {u"bivlaatst", u"bandenmaat", u"kleur", u"motornr", u"sleutelnr", u"brandstof"});
}

// What a dealer master has no use for: the plate and the vehicle.
bool hiddenForDealer(const QString &name)
{
    return isOneOf(name,
                   {u"nummerpl",
                    u"merk",
                    u"chassisnr",
                    u"ingebruik",
                    u"bivlaatst",
                    u"cilinder",
                    u"kw",
                    u"bandenmaat",
                    u"kleur",
                    u"motornr",
                    u"sleutelnr",
                    u"brandstof"});
}

int postcodeWidth(const store::WorkArea &klanten)
{
    const store::Table *table = klanten.table();
    const int index = table ? table->fieldIndex(u"postcode") : -1;
    return index >= 0 ? table->fields()[index].length : 0;
}

QStringList fuelOptions(bool french)
{
    QStringList options;
    for (Fuel f : {Fuel::Diesel, Fuel::Benzine, Fuel::Hybride, Fuel::Lpg, Fuel::Elektr, Fuel::Cng})
        options << fuelCaption(f, french, FuelCaptions::CustomerList);
    return options;
}

} // namespace

KlantEditForm::KlantEditForm(app::RunContext &ctx,
                             FormHost &host,
                             bool made,
                             ListFilter *listFilter)
    : RecordForm(ctx)
    , m_host(host)
    , m_listFilter(listFilter)
    , m_config(formConfig(ctx))
    , m_made(made)
    , m_plateEditable(made || isPlaceholderPlate(klanten().text(u"nummerpl")))
    , m_plateCopy(klanten().text(u"nummerpl"))
    , m_vatExempt(vatExempt(klanten().text(u"model")))
    , m_fuel(fuelOption(klanten().text(u"brandstof")))
{}

QList<Box> KlantEditForm::boxes() const
{
    const bool fr = m_config.french;
    const TextBoxSpec customer[] = {
            {u"klantnaam", 32, u"Naam", u"Nom"},
            {u"klantext", 32, u"Naamext. (bvb tav)", u"Ext.nom"},
            {u"straat", 32, u"Adres", u"Adresse"},
            {u"postcode", postcodeWidth(klanten()), u"Postcode", u"Code Post."},
            {u"plaats", 25, u"Plaats", u"Ville"},
            {u"land", 25, u"Land", u"Pays"},
            {u"klantbtw", 15, u"BTW nr", u"TVA n°"},
            {u"telefoon", 15, u"Telefoon", u"Telephone"},
            {u"fax", 15, u"Fax", u"Fax"},
            {u"gsm", 15, u"GSM", u"GSM"},
            {u"email", 50, u"Email", u"Email"},
    };
    static const TextBoxSpec technical[] = {
            {u"cilinder", 4, u"Cilinderinh", u"Cylindrée"},
            {u"kw", 3, u"Vermogen (kW)", u"Puissance"},
            {u"bandenmaat", 16, u"Bandenmaat", u"Taille pneus"},
            {u"kleur", 20, u"Kleur(code)", u"Couleur"},
            {u"motornr", 12, u"Motorcode", u"Code moteur"},
            {u"sleutelnr", 8, u"Sleutelnr", u"n° de clé"},
    };

    QList<Box> boxes;
    boxes << textBox({u"nummerpl", plateLength, u"Nummerplaat", u"Nr de plaque"}, fr);
    boxes.last().enabled = m_plateEditable;
    for (const TextBoxSpec &spec : customer)
        boxes << textBox(spec, fr);
    const QString make = fr                    ? QStringLiteral("Voiture")
                         : m_config.motorbikes ? QStringLiteral("Motor")
                                               : QStringLiteral("Auto ");
    boxes << textBox(QStringLiteral("merk"), 32, make);
    boxes << textBox({u"chassisnr", vinLength, u"Chassisnr", u"N° Chassis"}, fr);
    boxes.last().scan = ScanRule::Restart;
    boxes << dateBox(QStringLiteral("ingebruik"),
                     fr ? QStringLiteral("1ere mise en circulation")
                        : QStringLiteral("BIV Inschrijving        Eerste"));
    boxes << dateBox(QStringLiteral("bivlaatst"),
                     fr ? QStringLiteral("Derniere") : QStringLiteral("Laatste"));
    for (const TextBoxSpec &spec : technical)
        boxes << textBox(spec, fr);
    Box fuel;
    fuel.name = fuelBox;
    fuel.kind = BoxKind::Choice;
    fuel.options = fuelOptions(fr);
    boxes << fuel;
    Box remarks = textBox(QStringLiteral("klantopm"),
                          0,
                          fr ? QStringLiteral("Remarques client")
                             : QStringLiteral("Opmerkingen klant (komt niet op factuur) :"));
    remarks.kind = BoxKind::Memo;
    boxes << remarks;
    boxes << checkBox(QStringLiteral("frans"),
                      fr ? QStringLiteral("Francophone") : QStringLiteral("Franstalig"));
    boxes << checkBox(QStringLiteral("btw6"),
                      fr ? QStringLiteral("6% TVA (handicapé)")
                         : QStringLiteral("6% BTW (mindervalide)"));
    boxes << checkBox(vatExemptBox,
                      fr ? QStringLiteral("0% TVA")
                         : QStringLiteral("0% BTW (vrijgesteld van BTW, factuur buitenland)"));
    boxes << checkBox(dealerBox,
                      fr ? QStringLiteral("Commerçant") : QStringLiteral("Auto-handelaar"));
    boxes.last().enabled = false;

    const bool dealer = isDealerMaster(klanten());
    for (Box &b : boxes) {
        if ((m_config.motorbikes && carOnly(b.name)) || (dealer && hiddenForDealer(b.name)))
            b.visible = false;
    }
    return boxes;
}

QList<FormButton> KlantEditForm::buttons() const
{
    const bool fr = m_config.french;
    return {{QStringLiteral("ok"), fr ? QStringLiteral("Suivant") : QStringLiteral("OK")},
            {QStringLiteral("terug"), fr ? QStringLiteral("Retour") : QStringLiteral("Terug")},
            // This form offers the card reader whatever the configuration says.
            {QStringLiteral("idcard"),
             fr ? QStringLiteral("Lire Carte-Id") : QStringLiteral("ID Card lezen")}};
}

QString KlantEditForm::text(const QString &box) const
{
    return box == plateBox ? m_plateCopy : RecordForm::text(box);
}

bool KlantEditForm::leavePlate(const QString &text)
{
    m_plateCopy = text.toUpper().left(plateLength);
    if (plateKey(m_plateCopy) != plateKey(klanten().text(u"nummerpl"))) {
        // The list shows every customer afterwards.
        if (m_listFilter)
            m_listFilter->clear();
        else
            klanten().clearFilter();
    }
    const PlateCheck rules{true, m_config.french};
    if (checkPlate(m_ctx.ui(), klanten(), m_plateCopy, rules) == PlateVerdict::Refused)
        return false;
    m_plateCopy = klanten().text(u"nummerpl");
    return true;
}

bool KlantEditForm::leave(const QString &box, const QString &text)
{
    if (box == plateBox)
        return !m_plateEditable || leavePlate(text);
    if (box == u"klantbtw")
        return store(box, btwstr(text));
    if (box == u"chassisnr") {
        const QString vin = text.toUpper().left(vinLength);
        if (!store(box, vin))
            return false;
        warnVin(m_ctx.ui(), vin);
        return true;
    }
    return RecordForm::leave(box, text);
}

bool KlantEditForm::isChecked(const QString &box) const
{
    return box == vatExemptBox ? m_vatExempt : RecordForm::isChecked(box);
}

void KlantEditForm::setChecked(const QString &box, bool on)
{
    if (box == vatExemptBox)
        m_vatExempt = on;
    else if (box != dealerBox) // shown, never changed here
        RecordForm::setChecked(box, on);
}

int KlantEditForm::choice(const QString &) const
{
    return int(m_fuel) - 1;
}

void KlantEditForm::choose(const QString &, int option)
{
    m_fuel = option >= 0 && option < 6 ? Fuel(option + 1) : Fuel::None;
}

bool KlantEditForm::save()
{
    if (store::Error e = saveVehicleRecord(klanten(), m_vatExempt, m_fuel)) {
        m_ctx.ui().message(e.reason, app::Icon::Stop);
        return false;
    }
    return true;
}

void KlantEditForm::dropUntouched()
{
    const bool plateAsStored = plateKey(m_plateCopy) == plateKey(klanten().text(u"nummerpl"));
    if (!m_made || !klanten().text(u"klantnaam").trimmed().isEmpty() || !plateAsStored)
        return;
    if (store::Error e = klanten().deleteRecord()) {
        m_ctx.ui().message(e.reason, app::Icon::Stop);
        return;
    }
    m_removed = true;
}

void KlantEditForm::press(const QString &button)
{
    if (button == u"idcard") {
        eidlees(m_ctx);
    } else if (button == u"terug") {
        dropUntouched();
        close(FormExit::Terug);
    } else if (button == u"ok" && save()) {
        if (isDealerMaster(klanten()))
            showDealerCars(m_ctx, m_host, m_listFilter);
        close(FormExit::Ok);
    }
}

void KlantEditForm::ctrlW()
{
    if (save())
        close(FormExit::CtrlW);
}

void KlantEditForm::escape()
{
    // An untouched new customer would stay behind as an empty record with a placeholder.
    dropUntouched();
    RecordForm::escape();
}

FormExit klantedit(app::RunContext &ctx, FormHost &host, quint32 recno, ListFilter *listFilter)
{
    store::WorkArea &k = ctx.workAreas().area(app::slot::klanten);
    if (!k.isOpen())
        return FormExit::Escape;
    const bool made = recno == 0;
    if (made) {
        const QString plate = newPlaceholderPlate(*k.table());
        store::Error e = k.appendBlank();
        if (!e)
            e = k.replace(u"nummerpl", plate);
        if (!e && formConfig(ctx).french)
            e = k.replace(u"frans", true);
        if (e) {
            ctx.ui().message(e.reason, app::Icon::Stop);
            return FormExit::Escape;
        }
    } else {
        k.go(recno);
        if (k.eof())
            return FormExit::Escape;
    }
    KlantEditForm form(ctx, host, made, listFilter);
    host.run(form);
    if (!form.isClosed())
        form.escape();
    if (!form.removed() && k.text(u"nummerpl").trimmed().isEmpty()) {
        if (store::Error e = k.replace(u"nummerpl", newPlaceholderPlate(*k.table())))
            ctx.ui().message(e.reason, app::Icon::Stop);
    }
    return form.exit();
}

} // namespace customers
