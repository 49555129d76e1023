/*
 * Runs the sheet on which one work order is edited, and prepares the texts it shows and stores.
 * haalwrk2() positions `werk`, gathers the previous invoice's remark and the vehicle's history,
 * runs WerkficheForm and then lets closeWorkOrder() refresh the fields derived from the customer
 * and the memo. The form keeps no copy of the editable values: it reads them from the current
 * `werk` and `klanten` records and writes each box back as it is left. Both cursors must therefore
 * stay on their records while the sheet is open, and the code selects the header slot again after
 * each step that may have left it.
 */
#include "workorders/werksheet.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "customers/blanks.h"
#include "customers/klantedit.h"
#include "documents/remarklines.h"
#include "workorders/werkprint.h"
#include "store/table.h"
#include "store/workareas.h"

#include <QRegularExpression>

namespace lists {

namespace {

using customers::withoutLeadingBlanks;

constexpr int summaryLines = 5;

store::WorkArea &werk(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::header);
}

store::WorkArea &klanten(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::klanten);
}

// Does nothing when there is no error, so the result of a replace can be passed straight in.
void say(app::RunContext &ctx, const store::Error &e)
{
    if (e)
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// `field` serves both as the box's name on the form and as the `klanten` field behind it, which
// lets text() and leave() go from one to the other without a mapping.
struct CustomerBox
{
    const char16_t *field;
    int maxLength;
    const char16_t *dutch;
    const char16_t *french;
};

// The customer's boxes on the sheet; the street's label stands for the whole address.
const CustomerBox customerBoxes[] = {
        {u"klantnaam", 32, u"Naam klant", u"Nom"},
        {u"straat", 32, u"Adres klant", u"Addresse"},
        {u"postcode", 12, u"", u""},
        {u"plaats", 25, u"", u""},
        {u"merk", 32, u"Merk", u"Voiture"},
        {u"chassisnr", 17, u"Chassisnr", u"N° Chassis"},
};

// A null result is how callers tell that a box does not belong to the customer.
const CustomerBox *customerBox(const QString &name)
{
    for (const CustomerBox &b : customerBoxes) {
        if (name == QStringView(b.field))
            return &b;
    }
    return nullptr;
}

// Pads or cuts to exactly `width`, so the columns after it stay in line: at width 4, "ab" gains
// two blanks and "abcdef" becomes "abcd".
QString cell(const QString &text, int width)
{
    return text.leftJustified(width, u' ', true);
}

// Pads on the left but never cuts, so no digits are lost: at width 7, 2.5 with two decimals gives
// "   2.50", while 12345.00 takes 8 places and shifts the rest of its row by one.
QString number(const store::Decimal &value, int decimals, int width)
{
    return value.rounded(decimals).toString(decimals).rightJustified(width);
}

} // namespace

// Cuts by character count, not at words, and keeps blank lines as empty rows: at width 3,
// "abcdefg", a blank line and "hi" give "abc", "def", "g", "" and "hi". An empty memo gives no
// rows at all. `width` must be above zero, because the loop advances by it.
QStringList memoLines(const QString &memo, int width)
{
    QStringList lines;
    if (memo.isEmpty())
        return lines;
    // The two-character break is tried first; otherwise a Windows line end would count as two
    // breaks and add an empty row.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &line : memo.split(lineBreak)) {
        if (line.isEmpty()) {
            lines << QString();
            continue;
        }
        for (qsizetype at = 0; at < line.size(); at += width)
            lines << line.mid(at, width);
    }
    return lines;
}

// Blank lines count towards the five and leave a double space: "olie", a blank line and "remmen"
// become "olie  remmen".
QString workSummary(const QString &memo)
{
    QStringList parts = memoLines(memo).mid(0, summaryLines);
    for (QString &p : parts)
        p = p.trimmed();
    return parts.join(u' ');
}

// Takes the live invoice with the highest number for the plate, not the last one in the table:
// with 118, 131 and 125 in that record order, 131 is used.
QStringList previousRemarkLines(const store::Table &factuur, const QString &plate)
{
    const int plateField = factuur.fieldIndex(u"nummerpl");
    const int numberField = factuur.fieldIndex(u"factnr");
    const QString wanted = plate.trimmed().toUpper();
    quint32 newest = 0;
    store::Decimal highest;
    for (quint32 r = 1; plateField >= 0 && numberField >= 0 && r <= factuur.recordCount(); ++r) {
        if (factuur.isDeleted(r)
            || factuur.value(r, plateField).toText().trimmed().toUpper() != wanted)
            continue;
        const store::Decimal n = factuur.value(r, numberField).toDecimal();
        // Record numbers start at 1, so 0 stands for nothing found yet and lets the first match in
        // whatever its number. On equal numbers the earlier record stays.
        if (newest == 0 || highest < n) {
            newest = r;
            highest = n;
        }
    }
    // An empty plate would have matched invoices that carry none, so its result is dropped here.
    // The blank lines keep the size of the list the same as for a real remark.
    if (newest == 0 || wanted.isEmpty())
        return QStringList(documents::RemarkPrintLines, QString());
    auto field = [&](const char16_t *name) {
        const int index = factuur.fieldIndex(name);
        return index >= 0 ? factuur.value(newest, index).toText() : QString();
    };
    const QString remark = field(u"factopm");
    // The memo field goes first; the three separate remark fields are used only when it is blank
    // or absent.
    if (!remark.trimmed().isEmpty())
        return documents::remarkPrintLines(remark);
    return {customers::withoutTrailingBlanks(field(u"fcopm1")),
            customers::withoutTrailingBlanks(field(u"fcopm2")),
            customers::withoutTrailingBlanks(field(u"fcopm3"))};
}

QStringList historyLines(const customers::ResultSet &rows, bool french)
{
    const QStringList captions = french ? QStringList{"Date",
                                                      "Kilometrage",
                                                      "article",
                                                      "Nombre",
                                                      "Description",
                                                      "TVA exclu",
                                                      "Chassisnr"}
                                        : QStringList{"Datum",
                                                      "KMstand",
                                                      "Artikel",
                                                      "Aantal",
                                                      "Beschrijving",
                                                      "Excl BTW",
                                                      "Chassisnr"};
    // Entries match the captions by position, and the rows below use the same widths. With one
    // blank after each column, the six before the last take 94 + 6 = 100 places, so the chassis
    // number starts at place 101.
    const int widths[] = {10, 11, 16, 7, 40, 10, 17};
    QString header;
    for (int c = 0; c < captions.size(); ++c)
        header += cell(captions[c], widths[c]) + u' ';
    QStringList lines{customers::withoutTrailingBlanks(header)};
    for (int r = 0; r < rows.size(); ++r) {
        const QDate date = rows.value(r, u"factdatum_a").toDate();
        QString description = rows.value(r, u"beschrijf").toText();
        // Line breaks in a description would split the row in the memo box, so each run of them
        // becomes one blank.
        description.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
        lines << cell(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                      widths[0])
                         + u' ' + number(rows.value(r, u"fckm").toDecimal(), 0, widths[1]) + u' '
                         + cell(rows.value(r, u"artikel").toText(), widths[2]) + u' '
                         + number(rows.value(r, u"aantal").toDecimal(), 2, widths[3]) + u' '
                         + cell(description, widths[4]) + u' '
                         + number(rows.value(r, u"arteuros").toDecimal(), 2, widths[5]) + u' '
                         + rows.value(r, u"chassisnr_a").toText().trimmed();
    }
    return lines;
}

// Keeps the work order's own copy of plate, name and make in step with the customer. Without a
// current customer or work order it changes nothing, so a work order without a customer keeps the
// plate it has. The first failed write is shown and ends the copying; fields already written stay.
void copyCustomerIntoWorkOrder(app::RunContext &ctx)
{
    const store::WorkArea &k = klanten(ctx);
    store::WorkArea &w = werk(ctx);
    if (!k.isOpen() || k.eof() || w.eof())
        return;
    const std::pair<const char16_t *, QString> copies[] = {
            {u"nummerpl", withoutLeadingBlanks(k.text(u"nummerpl")).toUpper()},
            {u"klantnaam", withoutLeadingBlanks(k.text(u"klantnaam"))},
            {u"merkmodel", k.text(u"merk")},
    };
    for (const auto &[field, value] : copies) {
        if (store::Error e = w.replace(field, w.fitted(field, value))) {
            say(ctx, e);
            return;
        }
    }
}

// Recomputes `wwerk` from the full memo each time, so a second run gives the same result. That
// matters when printing, where press() calls it before the print and haalwrk2() again after the
// sheet.
void closeWorkOrder(app::RunContext &ctx)
{
    store::WorkArea &w = werk(ctx);
    if (w.eof())
        return;
    copyCustomerIntoWorkOrder(ctx);
    say(ctx, w.replace(u"wwerk", w.fitted(u"wwerk", workSummary(w.text(u"werk")))));
}

// The remark and the history are fixed for the life of the form, as is the language; they do not
// follow later changes to the invoices or the settings.
WerkficheForm::WerkficheForm(app::RunContext &ctx,
                             QStringList remark,
                             customers::ResultSet history,
                             Printer printer)
    : m_ctx(ctx)
    , m_french(config::currentFcVar(ctx).frans)
    , m_remark(std::move(remark))
    , m_history(std::move(history))
    , m_printer(std::move(printer))
{}

QString WerkficheForm::heading() const
{
    return m_french ? QStringLiteral("Fiche de travail") : QStringLiteral("Werkfiche");
}

// Asked afresh at each use, because it decides whether the customer's boxes are enabled, filled
// and stored.
bool WerkficheForm::customerCurrent() const
{
    const store::WorkArea &k = m_ctx.workAreas().area(app::slot::klanten);
    return k.isOpen() && !k.eof();
}

QList<app::Box> WerkficheForm::boxes() const
{
    const bool f = m_french;
    QList<app::Box> boxes;
    boxes << app::dateBox(werkfichename::Date,
                          f ? QStringLiteral("Date du travail") : QStringLiteral("Datum "));
    app::Box plate = app::textBox(QStringLiteral("nummerpl"),
                                  10,
                                  f ? QStringLiteral("Plaque") : QStringLiteral("Nummerplaat"));
    // The plate is shown only: it is not among the customer's boxes, so leave() would store
    // nothing for it.
    plate.readOnly = true;
    boxes << plate;
    for (const CustomerBox &c : customerBoxes) {
        app::Box b = app::textBox(QString::fromUtf16(c.field),
                                  c.maxLength,
                                  QString::fromUtf16(f ? c.french : c.dutch));
        b.enabled = customerCurrent();
        boxes << b;
    }
    boxes << app::memoBox(werkfichename::Work,
                          f ? QStringLiteral("Travail plannifier")
                            : QStringLiteral("Beschrjving van de geplande werken"));
    app::Box remark = app::memoBox(werkfichename::Remark,
                                   f ? QStringLiteral("Remarque facture precedent")
                                     : QStringLiteral("Opmerkingen van de voorgaande factuur"));
    remark.readOnly = true;
    app::Box history = app::memoBox(werkfichename::History,
                                    f ? QStringLiteral("Overzicht Factures precedent")
                                      : QStringLiteral("Overzicht van de voorgaande facturen "));
    history.readOnly = true;
    boxes << remark << history;
    return boxes;
}

QList<app::FormButton> WerkficheForm::buttons() const
{
    const bool f = m_french;
    return {{werkfichename::Print,
             f ? QStringLiteral("Sauver+Imprimer") : QStringLiteral("Opslaan + Printen")},
            {werkfichename::Save, f ? QStringLiteral("Sauver") : QStringLiteral("Opslaan")},
            {werkfichename::Cancel, QStringLiteral("Cancel")},
            {werkfichename::Customer,
             f ? QStringLiteral("Modif client") : QStringLiteral("wijzig klant")}};
}

// The work and customer boxes are read from the records at each call, so a change made by the
// customer screen shows without the form being rebuilt.
QString WerkficheForm::text(const QString &box) const
{
    if (box == werkfichename::Work)
        return werk(m_ctx).text(u"werk");
    if (box == werkfichename::Remark)
        return m_remark.join(u'\n');
    if (box == werkfichename::History)
        return historyLines(m_history, m_french).join(u'\n');
    if (box == u"nummerpl" || customerBox(box))
        return customerCurrent() ? klanten(m_ctx).text(box) : QString();
    return {};
}

// Stores the box at once. False means the write failed and the reason was shown; boxes with
// nothing to store answer true. Customer boxes change the `klanten` record itself, and the work
// order's copy follows in copyCustomerIntoWorkOrder().
bool WerkficheForm::leave(const QString &box, const QString &text)
{
    if (box == werkfichename::Work) {
        if (store::Error e = werk(m_ctx).replace(u"werk", text)) {
            say(m_ctx, e);
            return false;
        }
        return true;
    }
    const CustomerBox *c = customerBox(box);
    if (!c || !customerCurrent())
        return true;
    // The limit is applied again on storing: a chassis number of 20 characters is stored as its
    // first 17.
    if (store::Error e = klanten(m_ctx).replace(c->field, text.left(c->maxLength))) {
        say(m_ctx, e);
        return false;
    }
    return true;
}

QDate WerkficheForm::date(const QString &box) const
{
    return box == werkfichename::Date ? werk(m_ctx).date(u"wdatum") : QDate();
}

void WerkficheForm::leaveDate(const QString &box, const QDate &date)
{
    if (box != werkfichename::Date)
        return;
    if (!date.isValid()) {
        // A work order is always planned for a day; the earlier one stays.
        m_ctx.ui().message(m_french ? QStringLiteral("Date non valable")
                                    : QStringLiteral("Ongeldige datum"),
                           app::Icon::Exclamation);
        return;
    }
    say(m_ctx, werk(m_ctx).replace(u"wdatum", date));
}

void WerkficheForm::press(const QString &button)
{
    if (button == werkfichename::Print) {
        // What is printed is what the sheet keeps when it closes.
        closeWorkOrder(m_ctx);
        if (m_printer)
            m_printer(m_ctx);
        // The printer is a function supplied by the caller and may leave another area selected.
        m_ctx.workAreas().select(app::slot::header);
        close(app::FormExit::Ok);
    } else if (button == werkfichename::Save) {
        // Nothing is written here, as leave() and leaveDate() have stored the boxes already.
        close(app::FormExit::Ok);
    } else if (button == werkfichename::Cancel) {
        close(app::FormExit::Cancel);
    } else if (button == werkfichename::Customer && customerCurrent()) {
        m_ctx.workAreas().select(app::slot::klanten);
        customers::klantedit2(m_ctx, customers::CustomerMode::Known);
        m_ctx.workAreas().select(app::slot::header);
        // The customer screen may have changed the plate, name or make, so the work order's copies
        // are renewed straight away.
        copyCustomerIntoWorkOrder(m_ctx);
    }
}

// The caller must already have `klanten` on the work order's customer, because no search is made
// here. A record number beyond the table opens no sheet.
void haalwrk2(app::RunContext &ctx, quint32 recno, const WerkficheForm::Printer &printer)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &w = werk(ctx);
    w.go(recno);
    if (w.eof())
        return;
    const store::WorkArea &k = klanten(ctx);
    // Without a customer the work order's own plate still finds the vehicle's invoices.
    const QString plate = k.isOpen() && !k.eof() ? k.text(u"nummerpl") : w.text(u"nummerpl");
    QStringList remark(documents::RemarkPrintLines, QString());
    const store::WorkArea &invoices = areas.area(werkslot::invoices);
    if (invoices.isOpen())
        remark = previousRemarkLines(*invoices.table(), plate);
    // klantq1() takes the plate from this shared variable, so it is set just before the call. An
    // error is shown, but the sheet still opens with the rows that came back.
    ctx.vars.code1 = plate;
    store::Error error;
    customers::ResultSet history = customers::klantq1(ctx, &error);
    say(ctx, error);
    areas.select(app::slot::header);
    {
        WerkficheForm sheet(ctx, remark, std::move(history), printer);
        ctx.ui().runForm(sheet);
    }
    areas.select(app::slot::header);
    // Printing or the customer screen may have moved the cursor, and closeWorkOrder() writes to
    // whichever record is current.
    w.go(recno);
    closeWorkOrder(ctx);
}

void haalwrk2(app::RunContext &ctx, quint32 recno)
{
    haalwrk2(ctx, recno, [](app::RunContext &c) { printFromSheet(c); });
}

} // namespace lists
