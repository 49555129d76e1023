#include "customers/klantedit.h"

#include "app/runcontext.h"
#include "customers/btwstr.h"
#include "customers/customersave.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "customers/formhost.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/taxflags.h"
#include "customers/vincheck.h"

namespace customers {

namespace {

const QString vatExemptBox = QStringLiteral("vrijgesteld");
const QString fuelBox = QStringLiteral("brandstof");

// The width of the field, for a box without a limit of its own.
int fieldWidth(const store::WorkArea &klanten, const char16_t *field)
{
    const store::Table *table = klanten.table();
    const int index = table ? table->fieldIndex(field) : -1;
    return index >= 0 ? table->fields()[index].length : 0;
}

bool isOneOf(const QString &name, std::initializer_list<const char16_t *> names)
{
    for (const char16_t *n : names) {
        if (name == QStringView(n))
            return true;
    }
    return false;
}

// The boxes a motorbike has no use for.
bool carOnly(const QString &name)
{
    return isOneOf(name,
                   {u"bivlaatst", u"bandenmaat", u"kleur", u"motornr", u"sleutelnr", u"brandstof"});
}

// The vehicle boxes, which a dealer master has no use for.
bool vehicleBox(const QString &name)
{
    return isOneOf(name,
                   {u"merk",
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

FormButton idCardButton(const FormConfig &config)
{
    return {QStringLiteral("idcard"),
            config.french ? QStringLiteral("Lire ID card") : QStringLiteral("ID Card lezen"),
            config.idCardShown};
}

FormButton backButton(const FormConfig &config)
{
    return {QStringLiteral("terug"),
            config.french ? QStringLiteral("Retour") : QStringLiteral("Terug")};
}

store::Error upperPlateAndVin(store::WorkArea &klanten)
{
    if (store::Error e = klanten.replace(u"nummerpl",
                                         klanten.text(u"nummerpl").toUpper().left(plateLength)))
        return e;
    return klanten.replace(u"chassisnr", klanten.text(u"chassisnr").toUpper().left(vinLength));
}

} // namespace

// -------------------------------------------------------------------------- klantedit2

KlantEdit2Form::KlantEdit2Form(app::RunContext &ctx, FormHost &host, const QString &mode)
    : RecordForm(ctx)
    , m_host(host)
    , m_config(formConfig(ctx))
    , m_plateEditable(mode.contains(u"nieuweklant")
                      || isPlaceholderPlate(klanten().text(u"nummerpl")))
    , m_plateCopy(klanten().text(u"nummerpl"))
    , m_vatExempt(vatExempt(klanten().text(u"model")))
    , m_fuel(fuelOption(klanten().text(u"brandstof")))
{}

QList<Box> KlantEdit2Form::boxes() const
{
    const bool fr = m_config.french;
    const int postcode = fieldWidth(klanten(), u"postcode");
    const TextBoxSpec customer[] = {
            {u"klantnaam", 32, u"Naam", u"Nom"},
            {u"klantext", 32, u"Naamext. (bvb tav)", u"Ext.nom"},
            {u"straat", 32, u"Adres", u"Adresse"},
            {u"postcode", postcode, u"Postcode", u"Code Post."},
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
            {u"sleutelnr", 8, u"sleutelnr", u"n° de clé"},
    };

    QList<Box> boxes;
    boxes << textBox({u"nummerpl", plateLength, u"Nummerplaat", u"N° de plaque"}, fr);
    boxes.last().enabled = m_plateEditable;
    for (const TextBoxSpec &spec : customer)
        boxes << textBox(spec, fr);
    Box remarks = textBox(QStringLiteral("klantopm"),
                          0,
                          fr ? QStringLiteral("Remarques client")
                             : QStringLiteral("Opmerkingen klant, komt niet op factuur :"));
    remarks.kind = BoxKind::Memo;
    boxes << remarks;
    boxes << checkBox(QStringLiteral("btw6"),
                      fr ? QStringLiteral("6% TVA handicapé")
                         : QStringLiteral("6% BTW (mindervalide)"));
    boxes << checkBox(QStringLiteral("frans"),
                      fr ? QStringLiteral("Francophone") : QStringLiteral("Franstalig"));
    boxes << checkBox(vatExemptBox,
                      fr ? QStringLiteral("0% TVA")
                         : QStringLiteral("0% BTW (niet BTW plichtig, factuur buitenland)"));
    boxes << checkBox(QStringLiteral("handelaar"), QStringLiteral("Auto-handelaar"));
    boxes.last().enabled = m_plateEditable;

    const QString make = fr                    ? QStringLiteral("Voiture")
                         : m_config.motorbikes ? QStringLiteral("Motor")
                                               : QStringLiteral("Auto ");
    boxes << textBox(QStringLiteral("merk"), 32, make);
    boxes << textBox({u"chassisnr", vinLength, u"Chassisnr", u"N° Chassis"}, fr);
    boxes.last().scan = ScanRule::Restart;
    boxes << dateBox(QStringLiteral("ingebruik"),
                     fr ? QStringLiteral("1ere mis en circulation")
                        : QStringLiteral("Inschrijving (BIV)     Eerste"));
    boxes << dateBox(QStringLiteral("bivlaatst"),
                     fr ? QStringLiteral("Derniere") : QStringLiteral("Laatste"));
    for (const TextBoxSpec &spec : technical)
        boxes << textBox(spec, fr);
    Box fuel;
    fuel.name = fuelBox;
    fuel.kind = BoxKind::Choice;
    fuel.options = fuelChoices(fr);
    boxes << fuel;

    const bool dealer = klanten().logical(u"handelaar");
    for (Box &b : boxes) {
        if ((m_config.motorbikes && carOnly(b.name)) || (dealer && vehicleBox(b.name)))
            b.visible = false;
    }
    return boxes;
}

QList<FormButton> KlantEdit2Form::buttons() const
{
    return {{QStringLiteral("volgende"),
             m_config.french ? QStringLiteral("Suivant") : QStringLiteral("Volgende")},
            backButton(m_config),
            idCardButton(m_config)};
}

QString KlantEdit2Form::text(const QString &box) const
{
    return box == u"nummerpl" ? m_plateCopy : RecordForm::text(box);
}

bool KlantEdit2Form::leavePlate(const QString &text)
{
    m_plateCopy = text.toUpper().left(plateLength);
    if (checkPlate(m_ctx.ui(), klanten(), m_plateCopy) == PlateVerdict::Refused)
        return false;
    m_plateCopy = klanten().text(u"nummerpl");
    return true;
}

bool KlantEdit2Form::leave(const QString &box, const QString &text)
{
    if (box == u"nummerpl")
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

bool KlantEdit2Form::isChecked(const QString &box) const
{
    return box == vatExemptBox ? m_vatExempt : RecordForm::isChecked(box);
}

void KlantEdit2Form::setChecked(const QString &box, bool on)
{
    if (box == vatExemptBox)
        m_vatExempt = on;
    else if (box != u"handelaar" || m_plateEditable)
        RecordForm::setChecked(box, on);
}

int KlantEdit2Form::choice(const QString &) const
{
    return int(m_fuel) - 1;
}

void KlantEdit2Form::choose(const QString &, int option)
{
    m_fuel = option >= 0 && option < 6 ? Fuel(option + 1) : Fuel::None;
}

bool KlantEdit2Form::save()
{
    if (store::Error e = saveVehicleRecord(klanten(), m_vatExempt, m_fuel)) {
        m_ctx.ui().message(e.reason, app::Icon::Stop);
        return false;
    }
    return true;
}

FormExit KlantEdit2Form::dealerPath()
{
    copyDealerData(m_ctx);
    const FormExit picked = fczoekkw(m_ctx, m_host);
    // Without a vehicle chosen or made, the vehicle form would open on the dealer master.
    if (picked == FormExit::Cancel || picked == FormExit::Escape)
        return picked;
    return autoedit(m_ctx, m_host);
}

void KlantEdit2Form::press(const QString &button)
{
    if (button == u"idcard") {
        eidlees(m_ctx);
    } else if (button == u"terug") {
        m_ctx.vars.stopfactuur = true;
        close(FormExit::Terug);
    } else if (button == u"volgende" && save()) {
        const bool dealer = klanten().logical(u"handelaar");
        const FormExit last = dealer ? dealerPath() : FormExit::Ok;
        close(last == FormExit::Escape ? FormExit::Escape : FormExit::Ok);
    }
}

void KlantEdit2Form::ctrlW()
{
    if (save())
        close(FormExit::CtrlW);
}

// -------------------------------------------------------------------------- klantedit3

KlantEdit3Form::KlantEdit3Form(app::RunContext &ctx)
    : RecordForm(ctx)
    , m_config(formConfig(ctx))
{}

QList<Box> KlantEdit3Form::boxes() const
{
    const bool fr = m_config.french;
    const int postcode = fieldWidth(klanten(), u"postcode");
    const TextBoxSpec customer[] = {
            {u"klantnaam", 32, u"Naam", u"Nom"},
            {u"klantext", 32, u"Naamext (bvb tav)", u"Ext.nom"},
            {u"straat", 32, u"Adres", u"Addresse"},
            {u"postcode", postcode, u"Postcode", u"Code Post."},
            {u"plaats", 25, u"Plaats", u"Ville"},
            {u"land", 25, u"Land", u"Pays"},
            {u"klantbtw", 15, u"BTW nr", u"TVA n°"},
            {u"telefoon", 15, u"Telefoon", u"Telephone"},
            {u"fax", 15, u"Fax", u"Fax"},
            {u"gsm", 15, u"GSM", u"GSM"},
            {u"email", 50, u"Email", u"Email"},
    };
    QList<Box> boxes;
    boxes << textBox(QStringLiteral("nummerpl"), plateLength, QString());
    boxes.last().enabled = false;
    boxes.last().visible = m_config.vehicleMode;
    for (const TextBoxSpec &spec : customer)
        boxes << textBox(spec, fr);
    Box remarks = textBox(QStringLiteral("klantopm"),
                          0,
                          fr ? QStringLiteral("Remarques client")
                             : QStringLiteral("Opmerkingen klant"));
    remarks.kind = BoxKind::Memo;
    boxes << remarks;
    boxes << checkBox(QStringLiteral("btw6"), QStringLiteral("6% BTW"));
    boxes << checkBox(QStringLiteral("frans"),
                      fr ? QStringLiteral("Francophone") : QStringLiteral("Franstalig"));
    return boxes;
}

QList<FormButton> KlantEdit3Form::buttons() const
{
    return {{QStringLiteral("verder"),
             m_config.french ? QStringLiteral("Suivant") : QStringLiteral("Verder")},
            backButton(m_config),
            idCardButton(m_config)};
}

bool KlantEdit3Form::leave(const QString &box, const QString &text)
{
    if (box == u"nummerpl")
        return true;
    if (box == u"klantbtw")
        return store(box, btwstr(text));
    return RecordForm::leave(box, text);
}

void KlantEdit3Form::save(FormExit exit)
{
    if (store::Error e = upperPlateAndVin(klanten())) {
        m_ctx.ui().message(e.reason, app::Icon::Stop);
        return;
    }
    close(exit);
}

void KlantEdit3Form::press(const QString &button)
{
    if (button == u"idcard") {
        eidlees(m_ctx);
    } else if (button == u"terug") {
        m_ctx.vars.stopfactuur = true;
        close(FormExit::Terug);
    } else if (button == u"verder") {
        save(FormExit::Ok);
    }
}

void KlantEdit3Form::ctrlW()
{
    save(FormExit::CtrlW);
}

// ------------------------------------------------------------------------ entry points

FormExit klantedit2(app::RunContext &ctx, FormHost &host, const QString &mode)
{
    KlantEdit2Form form(ctx, host, mode);
    host.run(form);
    return form.isClosed() ? form.exit() : FormExit::Escape;
}

FormExit klantedit2(app::RunContext &ctx, const QString &mode)
{
    return klantedit2(ctx, formHost(ctx), mode);
}

FormExit klantedit3(app::RunContext &ctx, FormHost &host)
{
    KlantEdit3Form form(ctx);
    host.run(form);
    return form.isClosed() ? form.exit() : FormExit::Escape;
}

FormExit klantedit3(app::RunContext &ctx)
{
    return klantedit3(ctx, formHost(ctx));
}

} // namespace customers
