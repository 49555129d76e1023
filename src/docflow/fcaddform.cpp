/*
 * Describes the start dialog as lists of boxes and buttons and moves their values to and from the
 * shared start variables. The box name is the link: `boxes` gives it out, and the reading and
 * leaving methods compare against the same string, so a renamed box must change in all of them.
 * Values are written as each box is left, not when OK is pressed, so a cancelled dialog keeps what
 * was typed and stops the flow through `stopfactuur` instead. The settings that decide which boxes
 * show are read once, in the constructor.
 */
#include "docflow/fcaddform.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "config/fcvar.h"
#include "customers/eid.h"
#include "customers/vincheck.h"
#include "docflow/startdialogfields.h"

namespace documents {

using app::Box;
using app::FormButton;

namespace {

const QString cardButton = QStringLiteral("ID Card");

constexpr int plateLength = 10;
constexpr int nameLength = 32;
constexpr int kmLength = 6; // `fckm`
constexpr int orderNumberLength = 12;

} // namespace

// Each row that applies is laid over the options position by position, so a shorter row replaces
// only the captions it has. If both the Zepa and the Vesk row apply, "Garage", "ZEPA", "NERU"
// becomes "Cars", "BVBA", "NERU". The position is what `choose` stores, so the order of the
// captions matters as much as their text.
QStringList letterheadOptions(const QString &fcnaam)
{
    using config::GarageVariant;
    struct Row
    {
        bool applies;
        QStringList captions;
    };
    // When several branches apply, the later rows set the captions.
    const Row rows[] = {
            {config::isGarageVariant(fcnaam, GarageVariant::Zepa), {"Garage", "ZEPA", "NERU"}},
            {fcnaam.contains(u'#'), {"Garage", config::letterheadCode(fcnaam)}},
            {config::isGarageVariant(fcnaam, GarageVariant::Q9), {"Garage", "Okkazie-stukken"}},
            {config::isGarageVariant(fcnaam, GarageVariant::Vesk), {"Cars", "BVBA"}},
            {config::isGarageVariant(fcnaam, GarageVariant::Zorvek), {"Garage", "Laswerken"}},
    };
    QStringList options;
    for (const Row &row : rows) {
        if (!row.applies)
            continue;
        for (qsizetype i = 0; i < row.captions.size(); ++i) {
            if (i < options.size())
                options[i] = row.captions[i];
            else
                options << row.captions[i];
        }
    }
    return options;
}

FcaddForm::FcaddForm(app::RunContext &ctx, customers::IdCardReader &reader)
    : StartFormModel(ctx, reader, cardButton)
{
    // The configuration is copied into members here, so captions and visible boxes stay the same
    // while the dialog is open.
    const config::FcVar fc = config::currentFcVar(ctx);
    m_french = fc.frans;
    m_vehicleMode = fc.autobeh;
    m_cardShown = fc.showsIdCardReader();
    m_orderNumber = fc.isVariant(config::GarageVariant::Bremvolt);
    m_letterheads = letterheadOptions(fc.fcnaam);
}

QString FcaddForm::heading() const
{
    return m_french ? QStringLiteral("Introduire une nouvelle facture")
                    : QStringLiteral("Nieuwe factuur inbrengen");
}

// A box that does not fit the mode stays in the list with `visible` off, so the list has the same
// boxes in the same order in every configuration.
QList<Box> FcaddForm::boxes() const
{
    const bool fr = m_french;
    auto label = [fr](const char16_t *dutch, const char16_t *french) {
        return QString::fromUtf16(fr ? french : dutch);
    };
    QList<Box> out;
    // One box serves two purposes: outside vehicle mode `znplt` carries a telephone number, and
    // `generalCustomerStep` searches the telephone fields with it.
    out << app::textBox(QStringLiteral("znplt"),
                        plateLength,
                        fr              ? QStringLiteral("Nr de plaque")
                        : m_vehicleMode ? QStringLiteral("Nummerplaat van de klant :")
                                        : QStringLiteral("Telefoonnummer klant"));
    out << app::textBox(
            QStringLiteral("zklant"), nameLength, label(u"Naam van de klant :", u"Nom de client"));
    Box chassis = app::textBox(QStringLiteral("zchass"),
                               customers::vinLength,
                               label(u"Chassisnummer van de auto:", u"Nummero chassis"));
    chassis.scan = app::ScanRule::Restart;
    chassis.visible = m_vehicleMode;
    out << chassis;
    Box dealer = app::checkBox(QStringLiteral("zhand"),
                               label(u"Auto-handelaar, heeft meerdere\nwagens  in onderhoud.",
                                     u"Commerçant, a plusieurs\nvoitures en entretien"));
    dealer.visible = m_vehicleMode;
    out << dealer;
    // The order of the options is fixed by `choice` and `choose`: 0 is the invoice, 1 the credit
    // note, in both languages.
    out << app::choiceBox(QStringLiteral("zfact"),
                          fr ? QString() : QStringLiteral("Factuur of Kredietnota"),
                          fr ? QStringList{"Facture", "Note de credit"}
                             : QStringList{"Factuur", "Creditnota"});
    out << app::dateBox(
            QStringLiteral("fcdat"),
            label(u"Welke factuurdatum gebruiken?", u"Quelle date de facture utiliser"));
    Box km = app::textBox(QStringLiteral("zkkm"),
                          kmLength,
                          label(u"Kilometerstand  van de auto", u"Kilométrage"));
    km.digitsOnly = true;
    km.visible = m_vehicleMode;
    out << km;
    Box number = app::textBox(
            QStringLiteral("zoekfc"),
            8,
            label(u"Welk factuurnummer gebruiken:", u"Quelle nr de facture utiliser"));
    number.digitsOnly = true;
    out << number;
    Box order = app::textBox(QStringLiteral("zveld1"),
                             orderNumberLength,
                             fr ? QString() : QStringLiteral("Opdrachtnummer"));
    order.visible = m_orderNumber;
    out << order;
    Box letterhead = app::choiceBox(QStringLiteral("header"),
                                    fr ? QString() : QStringLiteral("Factuur opstellen voor "),
                                    m_letterheads);
    // Without letterhead captions the box is hidden and `choice` answers -1 for it.
    letterhead.visible = !m_letterheads.isEmpty();
    out << letterhead;
    return out;
}

// The first text of each button is the name that `press` compares, so only the second one may be
// translated.
QList<FormButton> FcaddForm::buttons() const
{
    return {{startOkButton, m_french ? QStringLiteral("Suivant") : startOkButton},
            {startCancelButton, m_french ? QStringLiteral("Retour") : startCancelButton},
            {cardButton, cardButton, m_cardShown}};
}

QString FcaddForm::text(const QString &box) const
{
    const app::SharedVars &v = m_ctx.vars;
    if (box == u"znplt")
        return withoutTrailingBlanks(v.znplt);
    if (box == u"zklant")
        return withoutTrailingBlanks(v.zklant);
    if (box == u"zchass")
        return withoutTrailingBlanks(v.zchass);
    if (box == u"zkkm")
        return QString::number(v.zkkm);
    // The number comes from the working copy in the base class; the other texts are read straight
    // from the shared variables.
    if (box == u"zoekfc")
        return numberText();
    if (box == u"zveld1")
        return withoutTrailingBlanks(v.zveld1);
    return {};
}

// Returns false only for an invoice number that is already taken. Text that is too long is cut to
// the box's length, and an unknown box name is accepted without effect.
bool FcaddForm::leave(const QString &box, const QString &text)
{
    app::SharedVars &v = m_ctx.vars;
    if (box == u"znplt") {
        // The plate is kept as typed; `newCustomerPlate` turns it into upper case when a customer
        // is made.
        v.znplt = text.left(plateLength);
    } else if (box == u"zklant") {
        v.zklant = text.left(nameLength);
        v.zklanteid = false; // typed, whatever a card left before
    } else if (box == u"zchass") {
        // A scanned code has come in without its "%"; the warnings leave the text as it is.
        v.zchass = text.toUpper().left(customers::vinLength);
        for (const QString &warning : customers::vinWarnings(v.zchass)) {
            if (warning == letterO || warning == letterI)
                m_ctx.ui().message(warning);
        }
    } else if (box == u"zkkm") {
        // An empty or unreadable odometer becomes 0, and characters after the sixth are dropped:
        // "1234567" is stored as 123456.
        v.zkkm = text.trimmed().left(kmLength).toInt();
    } else if (box == u"zoekfc") {
        return leaveNumber(text) != NumberVerdict::Taken;
    } else if (box == u"zveld1") {
        v.zveld1 = text.left(orderNumberLength);
    }
    return true;
}

bool FcaddForm::isChecked(const QString &box) const
{
    return box == u"zhand" && m_ctx.vars.zhand;
}

void FcaddForm::setChecked(const QString &box, bool on)
{
    // The tick is refused outside vehicle mode, because `zhand` alone sends `fcadd` into the
    // dealer flow, whatever the mode.
    if (box == u"zhand" && m_vehicleMode)
        m_ctx.vars.zhand = on;
}

QDate FcaddForm::date(const QString &box) const
{
    return box == u"fcdat" ? m_ctx.vars.fcdat : QDate();
}

void FcaddForm::leaveDate(const QString &box, const QDate &date)
{
    // An emptied box keeps the date: an invoice is never written without one.
    if (box == u"fcdat" && date.isValid())
        m_ctx.vars.fcdat = date;
}

int FcaddForm::choice(const QString &box) const
{
    const app::SharedVars &v = m_ctx.vars;
    if (box == u"zfact")
        return v.zcred == 1 ? 1 : 0;
    // Turns the two flags back into an option: `header3` gives 2, else `header2` gives 1, and with
    // neither set it is option 0, the garage's own letterhead.
    if (box == u"header" && !m_letterheads.isEmpty())
        return v.header3 == 1 ? 2 : v.header2 == 1 ? 1 : 0;
    return -1;
}

void FcaddForm::choose(const QString &box, int option)
{
    app::SharedVars &v = m_ctx.vars;
    // `zfact` and `zcred` are written together so that exactly one of them is 1; any other option
    // number changes nothing.
    if (box == u"zfact" && (option == 0 || option == 1)) {
        v.zfact = option == 0 ? 1 : 0;
        v.zcred = option == 1 ? 1 : 0;
    } else if (box == u"header" && option >= 0 && option < m_letterheads.size()) {
        // At most one flag is set: option 2 gives `header2` 0 and `header3` 1, and option 0 clears
        // both.
        v.header2 = option == 1 ? 1 : 0;
        v.header3 = option == 2 ? 1 : 0;
    }
}

} // namespace documents
