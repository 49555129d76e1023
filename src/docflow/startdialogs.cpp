/*
 * Builds a start dialog from two tables: a variant row says which boxes, captions and buttons the
 * dialog has, and a field row says how one box looks. `startDialog` makes the form, has the UI run
 * it and returns how it was closed. The UI reads the boxes through the form and hands their
 * contents back as they are left, so an entry lands in the shared variables or the rental record
 * at that moment, not at OK. No earlier values are kept here for Cancel to restore.
 */
#include "docflow/startdialogs.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/eid.h"
#include "customers/formconfig.h"
#include "docflow/startdialogfields.h"

namespace documents {

using app::Box;
using app::FormButton;
using app::FormExit;

namespace {

// Masks for the `fields` column. Fcadd2 combines both: 4 + 8 + 64 + 128 = 204, so `has(Plate)`
// (204 & 4) holds and `has(Dealer)` (204 & 16) does not.
constexpr unsigned namedCustomer = Plate | Name;
constexpr unsigned datedNumber = DocumentDate | Number;

// clang-format off
const StartDialogVariant variants[] = {
    {StartDialog::Fcadd2, u"fcadd2", u"Auto verkopen aan :", u"Vente d'une voiture",
     namedCustomer | datedNumber, true, true, true, false},
    {StartDialog::Fcadd3, u"fcadd3", u"Tweedehandswagen aankopen van :", u"Acheter une occasion de",
     namedCustomer, true, true, false, false},
    {StartDialog::Fcadd3b, u"fcadd3b", u"Klant wijzigen voor factuur: ", u"Changer client pour facture",
     namedCustomer, true, false, false, false},
    {StartDialog::Fcadd3c, u"fcadd3c", u"Factuur voor commissie verkoop voertuig aan",
     u"Facture de commission pour la vente du véhicule à",
     namedCustomer, true, true, false, false},
    {StartDialog::Fcadd4, u"fcadd4", u"Werkfiche opstellen voor", u"Nouvelle fiche de travail",
     namedCustomer | Dealer, true, false, false, false},
    {StartDialog::Fcadd5, u"fcadd5", u"Bestelbon/leveringsbon opstellen voor :", u"Bon de commande pour",
     namedCustomer | OrderDate, true, true, false, false},
    {StartDialog::Fcadd6, u"fcadd6", u"Factuur opmaken vanaf bestek", u"Generer une facture d'un devis",
     datedNumber, true, false, false, false},
    {StartDialog::Fcadd7, u"fcadd7", nullptr, nullptr,
     datedNumber, true, false, false, true},
    {StartDialog::Fcadd8, u"fcadd8", u"Huurcontract opstellen voor :", nullptr,
     Name, false, true, false, false},
    {StartDialog::Fcadd9, u"fcadd9", nullptr, nullptr,
     RentalKmBack | RentalKm | datedNumber, true, false, false, false},
};
// clang-format on

struct FieldSpec
{
    StartField field;
    const char16_t *box;
    // Characters a text box takes; 0 in the rows of the check box and the date boxes, which don't
    // use it.
    int maxLength;
    const char16_t *dutch;
    const char16_t *french; // null: Dutch in both languages
};

// `boxes` walks this table from the top, so the row order is the order on screen. The lengths 10
// and 32 match the cuts in `leave`; change them together.
const FieldSpec fieldSpecs[] = {
        {RentalKmBack,
         u"autokmback",
         7,
         u"Geef de kilometerstand in van de huurwagen bij teruggave",
         nullptr},
        {RentalKm, u"autokm", 7, u"De kilometerstand bij start huurperiode was", nullptr},
        {Plate, u"znplt", 10, u"Nummerplaat van de klant :", u"Nr de plaque"},
        {Name, u"zklant", 32, u"Naam van de klant :", u"Nom de client"},
        {Dealer, u"zhand", 0, u"Handelaar?", u"Commerçant"},
        {OrderDate, u"zdatum", 0, u"Datum :", u"Date"},
        {DocumentDate,
         u"fcdat",
         0,
         u"Welke factuurdatum gebruiken?",
         u"Quelle date de facture utiliser"},
        {Number, u"zoekfc", 8, u"Welk factuurnummer gebruiken?", u"Quelle nr de facture utiliser"},
};

const QString cardButton = QStringLiteral("EID Card");

// Null captions become an empty string, as for the heading of Fcadd7.
QString fromUtf16(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// The work area of the rental contracts, or null when no slot carries that alias. A slot alone
// does not mean an open table, so callers test `isOpen` as well.
store::WorkArea *rentalContract(app::RunContext &ctx)
{
    const int slot = ctx.workAreas().slotOf(QStringLiteral("huurcont"));
    return slot > 0 ? &ctx.workAreas().area(slot) : nullptr;
}

} // namespace

const StartDialogVariant &startDialogVariant(StartDialog dialog)
{
    for (const StartDialogVariant &v : variants) {
        if (v.dialog == dialog)
            return v;
    }
    // Reached only by a dialog that has no row above; a reference must refer to something, so the
    // first row answers. A new `StartDialog` value therefore needs its own row.
    return variants[0];
}

StartDialogForm::StartDialogForm(app::RunContext &ctx,
                                 StartDialog dialog,
                                 customers::IdCardReader &reader)
    : StartFormModel(ctx, reader, cardButton)
    , m_variant(startDialogVariant(dialog))
{
    const customers::FormConfig config = customers::formConfig(ctx);
    // French needs both the configuration and the variant: Fcadd8 stays Dutch even where French is
    // configured.
    m_french = config.french && m_variant.french;
    m_cardShown = m_variant.cardButton && config.idCardShown;
}

QString StartDialogForm::title() const
{
    return fromUtf16(m_variant.title);
}

QString StartDialogForm::heading() const
{
    if (m_french && m_variant.headingFrench)
        return fromUtf16(m_variant.headingFrench);
    return fromUtf16(m_variant.heading);
}

QList<Box> StartDialogForm::boxes() const
{
    QList<Box> out;
    for (const FieldSpec &spec : fieldSpecs) {
        if (!has(spec.field))
            continue;
        const QString name = fromUtf16(spec.box);
        QString label = fromUtf16(m_french && spec.french ? spec.french : spec.dutch);
        // Swaps the last character only, so the Dutch caption must end in its one question mark:
        // "Welk factuurnummer gebruiken?" becomes "Welk factuurnummer gebruiken:". French captions
        // have no such mark and are left alone.
        if (spec.field == Number && m_variant.numberWithColon && !m_french)
            label.replace(label.size() - 1, 1, u':');
        Box box;
        switch (spec.field) {
        case Dealer:
            box = app::checkBox(name, label);
            break;
        case OrderDate:
        case DocumentDate:
            box = app::dateBox(name, label);
            break;
        default:
            box = app::textBox(name, spec.maxLength, label);
            box.digitsOnly = spec.field == Number || spec.field == RentalKm
                             || spec.field == RentalKmBack;
            break;
        }
        out << box;
    }
    return out;
}

QList<FormButton> StartDialogForm::buttons() const
{
    QList<FormButton> out{{startOkButton, startOkButton}, {startCancelButton, startCancelButton}};
    // The button is listed whenever the variant has one, and `m_cardShown` decides whether it is
    // visible; a variant without it gets two buttons.
    if (m_variant.cardButton)
        out.append({cardButton, cardButton, m_cardShown});
    return out;
}

QString StartDialogForm::text(const QString &box) const
{
    const app::SharedVars &v = m_ctx.vars;
    if (box == u"znplt" && has(Plate))
        return withoutTrailingBlanks(v.znplt);
    if (box == u"zklant" && has(Name))
        return withoutTrailingBlanks(v.zklant);
    if (box == u"zoekfc" && has(Number))
        return numberText();
    // The box names are also the field names of the record, so `box` serves directly as the field
    // to read. Without an open contract table the box is empty.
    if ((box == u"autokm" && has(RentalKm)) || (box == u"autokmback" && has(RentalKmBack))) {
        const store::WorkArea *contract = rentalContract(m_ctx);
        return contract && contract->isOpen() ? QString::number(contract->number(box).toInt())
                                              : QString();
    }
    return {};
}

bool StartDialogForm::leaveKm(const QString &field, const QString &text)
{
    store::WorkArea *contract = rentalContract(m_ctx);
    // With no current record there is nothing to write to; the entry is dropped and the box may be
    // left.
    if (!contract || !contract->isOpen() || contract->eof())
        return true;
    // Text that is not a number converts to 0, so leaving an emptied box stores 0 in the record.
    const store::Decimal km = store::Decimal::fromInt(text.trimmed().toLongLong());
    if (store::Error e = contract->replace(field, km)) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

// Takes over what was typed in a box. False comes back only for a taken invoice number or a failed
// write to the rental record; a box this dialog does not have is ignored and gives true.
bool StartDialogForm::leave(const QString &box, const QString &text)
{
    app::SharedVars &v = m_ctx.vars;
    if (box == u"znplt" && has(Plate)) {
        v.znplt = text.left(10);
    } else if (box == u"zklant" && has(Name)) {
        v.zklant = text.left(32);
        v.zklanteid = false; // typed, whatever a card left before
    } else if (box == u"zoekfc" && has(Number)) {
        const NumberVerdict verdict = leaveNumber(text);
        if (verdict == NumberVerdict::Taken)
            return false;
        // The verdict is also Unchanged for an empty box or 0, so Fcadd7 shows the message then
        // too.
        if (verdict == NumberVerdict::Unchanged && m_variant.noteSameNumber)
            m_ctx.ui().message(sameNumberMessage);
    } else if ((box == u"autokm" && has(RentalKm)) || (box == u"autokmback" && has(RentalKmBack))) {
        return leaveKm(box, text);
    }
    return true;
}

bool StartDialogForm::isChecked(const QString &box) const
{
    return box == u"zhand" && has(Dealer) && m_ctx.vars.zhand;
}

void StartDialogForm::setChecked(const QString &box, bool on)
{
    if (box == u"zhand" && has(Dealer))
        m_ctx.vars.zhand = on;
}

QDate StartDialogForm::date(const QString &box) const
{
    if (box == u"fcdat" && has(DocumentDate))
        return m_ctx.vars.fcdat;
    if (box == u"zdatum" && has(OrderDate))
        return m_ctx.vars.zdatum;
    return {};
}

void StartDialogForm::leaveDate(const QString &box, const QDate &date)
{
    // An emptied box keeps the date: a document is never written without one.
    if (!date.isValid())
        return;
    if (box == u"fcdat" && has(DocumentDate))
        m_ctx.vars.fcdat = date;
    else if (box == u"zdatum" && has(OrderDate))
        m_ctx.vars.zdatum = date;
}

FormExit startDialog(app::RunContext &ctx, StartDialog dialog, customers::IdCardReader &reader)
{
    StartDialogForm form(ctx, dialog, reader);
    ctx.ui().runForm(form);
    // A window that went away without a button leaves the form open; `escape` closes it and sets
    // `stopfactuur`, so the caller's flow stops as after a real Escape.
    if (!form.isClosed())
        form.escape();
    return form.exit();
}

FormExit startDialog(app::RunContext &ctx, StartDialog dialog)
{
    // The form keeps a reference to the reader, which therefore has to live until the dialog has
    // returned. `probes.idCard` is dereferenced here and must be set, even for dialogs without a
    // card button.
    customers::EidenvReader reader(*ctx.probes.idCard);
    return startDialog(ctx, dialog, reader);
}

} // namespace documents
