/*
 * Shows the pick list of work orders and the screen of a single one on a character screen, working
 * on the records current in the shared work areas. The list is built as fixed-width strings, and
 * after the choice the string is cut apart again to find its record, so both sides depend on the
 * same column layout. The single screen needs its customer current in the customer slot
 * beforehand. It first draws everything it can read, then asks for the date and the work lines,
 * and writes the fields only after the last prompt.
 */
#include "workorders/werktextmode.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "customers/historyqueries.h"
#include "workorders/werksheet.h"
#include "store/workareas.h"

namespace lists {

namespace {

constexpr int screenRows = 25;
constexpr int screenCols = 92; // the work lines start at column 30 and take 60
// The first row the history may not use: its last line can stand on row 23.
constexpr int historyEnd = 24;
constexpr int workLines = 5;

// Cuts as well as fills, so the result has exactly `width` characters and the columns after it
// stay in place.
QString padded(const QString &text, int width)
{
    return text.leftJustified(width, u' ', true);
}

// The plate's invoice with the highest number, current in the invoices' slot; false when none.
bool newestInvoice(store::WorkArea &invoices, const QString &plate)
{
    const QString wanted = plate.trimmed().toUpper();
    quint32 newest = 0;
    store::Decimal highest;
    // A full walk, so the answer does not depend on the area's order. While `newest` is 0 the
    // first match is taken whatever its number; of two equal numbers the one met first stays.
    for (invoices.goTop(); !invoices.eof(); invoices.skip()) {
        if (invoices.text(u"nummerpl").trimmed().toUpper() != wanted)
            continue;
        const store::Decimal n = invoices.number(u"factnr");
        if (newest == 0 || highest < n) {
            newest = invoices.recno();
            highest = n;
        }
    }
    // A blank plate would match the invoices that carry none, so it counts as not found. Here the
    // area is left at its end; a caller may read the invoice only after true.
    if (newest == 0 || wanted.isEmpty())
        return false;
    invoices.go(newest);
    return true;
}

} // namespace

QStringList workOrderEntries(store::WorkArea &werk, const QDate &today)
{
    QStringList entries{NewWorkOrderEntry};
    // The walk moves the record pointer, so the position is kept here and put back before
    // returning; `fcwerkz` relies on that when Escape is pressed.
    const quint32 at = werk.recno();
    for (werk.goTop(); !werk.eof(); werk.skip()) {
        const QDate d = werk.date(u"wdatum");
        // Work orders without a valid date are left out too; one dated today stays in.
        if (!d.isValid() || d < today)
            continue;
        // The date fills positions 0 to 7, the plate 9 to 18, the name 20 to 51, and the make
        // starts at 52 with no blank before it. `fcwerkz` cuts date and plate out at these
        // positions, so a change here must be made there as well.
        entries << d.toString(QStringLiteral("yyyyMMdd")) + u' '
                           + padded(werk.text(u"nummerpl"), 10) + u' '
                           + padded(werk.text(u"klantnaam"), 32) + werk.text(u"merkmodel");
    }
    werk.go(at);
    return entries;
}

bool fcwerkz(app::RunContext &ctx)
{
    store::WorkArea &werk = ctx.workAreas().area(app::slot::header);
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(
            screenRows, 80, QStringLiteral("fcwerkz"));
    screen->clear();
    app::Popup popup{1, 3, 23, 68, workOrderEntries(werk, app::today(ctx)), 0, {}, {}};
    const int chosen = screen->popup(popup);
    if (chosen < 0)
        return false;
    // Entry 0 is the one for a new work order. Skipping once past the last record puts the table
    // at its end, which tells the caller that no existing record was chosen.
    if (chosen == 0) {
        werk.goBottom();
        werk.skip();
        return true;
    }
    const QString entry = popup.entries[chosen];
    const QString date = entry.mid(0, 8);
    const QString plate = entry.mid(9, 10).trimmed();
    // The entry carries no record number, so the record is found by date and plate; the plate is
    // trimmed on both sides because the entry holds it filled up to ten characters.
    werk.locate([&](const store::WorkArea &a) {
        return a.date(u"wdatum").toString(QStringLiteral("yyyyMMdd")) == date
               && a.text(u"nummerpl").trimmed() == plate;
    });
    return true;
}

void haalwrk1(app::RunContext &ctx, quint32 recno)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &werk = areas.area(app::slot::header);
    store::WorkArea &k = areas.area(app::slot::klanten);
    werk.go(recno);
    if (werk.eof())
        return;
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(
            screenRows, screenCols, QStringLiteral("haalwrk1"));
    app::Screen &s = *screen;
    s.clear();
    // The plate comes from the customer, not from the work order; the invoice and the history
    // below follow it.
    const QString plate = k.text(u"nummerpl");
    const QDate registered = k.date(u"ingebruik");
    s.say(0, 0, QStringLiteral("Nummerpl:"));
    s.say(0, 10, plate);
    s.say(0, 29, QStringLiteral("Naam :"));
    s.say(0, 36, k.text(u"klantnaam"));
    s.say(1, 0, QStringLiteral("Chassis : "));
    s.say(1, 10, k.text(u"chassisnr"));
    s.say(1, 29, QStringLiteral("Adres:"));
    s.say(1,
          36,
          k.text(u"straat").trimmed() + u' ' + k.text(u"postcode").trimmed() + u' '
                  + k.text(u"plaats").trimmed());
    s.say(2, 0, QStringLiteral("Merk    : "));
    s.say(2, 10, k.text(u"merk").trimmed());
    s.say(2, 29, QStringLiteral("Tel  :"));
    s.say(2, 36, k.text(u"telefoon"));
    s.say(3, 0, QStringLiteral("1 ingebr: "));
    s.say(3, 10, registered.isValid() ? ctx.formatDate(registered) : QString());
    s.say(3, 29, QStringLiteral("Email:"));
    s.say(3, 36, k.text(u"email"));
    s.say(5, 0, QStringLiteral("Geplande werken:"));
    s.say(6, 0, QStringLiteral("----------------"));

    // Rows 5 to 9 belong to the date and the five work lines. Without a remark the history title
    // stands on row 10 and its lines run from 12 to 23, twelve at most; with three remark lines
    // they start at row 16 and eight fit.
    int row = 10;
    store::WorkArea &invoices = areas.area(werkslot::invoices);
    // The order of the tests matters: `newestInvoice` makes the invoice current before its remark
    // is read. An empty first remark line hides the other two as well.
    if (invoices.isOpen() && newestInvoice(invoices, plate)
        && !invoices.text(u"fcopm1").trimmed().isEmpty()) {
        s.say(row, 0, QStringLiteral("Opmerkingen vorige factuur:"));
        s.say(row++, 28, invoices.text(u"fcopm1"));
        s.say(row++, 0, QStringLiteral("---------------------------"));
        for (const char16_t *field : {u"fcopm2", u"fcopm3"}) {
            if (!invoices.text(field).trimmed().isEmpty())
                s.say(row++, 28, invoices.text(field));
        }
    }
    s.say(row++, 0, QStringLiteral("Eerder uitgevoerde werken"));
    s.say(row++, 0, QString(80, u'='));
    // Set before the query, which gets no plate as an argument.
    ctx.vars.code1 = plate;
    store::Error error;
    const customers::ResultSet history = customers::klantq1(ctx, &error);
    // Rows beyond the last free screen row are not shown. Each line takes 83 of the 92 columns.
    for (int r = 0; r < history.size() && row < historyEnd; ++r, ++row) {
        const QDate d = history.value(r, u"factdatum_a").toDate();
        s.say(row,
              0,
              (d.isValid() ? ctx.formatDate(d) : QString(10, u' ')) + u' '
                      + history.value(r, u"fckm").toDecimal().toString(0).rightJustified(7) + u' '
                      + padded(history.value(r, u"artikel").toText(), 12) + u' '
                      + history.value(r, u"aantal").toDecimal().toString(2).rightJustified(7) + u' '
                      + padded(history.value(r, u"beschrijf").toText(), 32) + u' '
                      + history.value(r, u"arteuros").toDecimal().toString(2).rightJustified(10));
    }

    // Returns to the work order before its fields are read for editing, whatever the reading above
    // left selected or current.
    areas.select(app::slot::header);
    werk.go(recno);
    QDate date = werk.date(u"wdatum");
    const app::FieldResult typedDate = s.get(
            5,
            17,
            {date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' '),
             QStringLiteral("99/99/9999")});
    // Text that is no real date, such as 31/02/2031, leaves the stored date as it was, and so does
    // Escape.
    const QDate parsed = QDate::fromString(typedDate.text, QStringLiteral("dd/MM/yyyy"));
    if (typedDate.key != app::Key::Escape && parsed.isValid())
        date = parsed;
    QStringList lines;
    // Escape ends the prompts, not the saving. Pressed on the third line, it keeps the typed lines
    // one and two and the stored text of three to five; pressed on the date, it keeps all five
    // lines.
    bool escaped = typedDate.key == app::Key::Escape;
    for (int i = 0; i < workLines; ++i) {
        const QString field = QStringLiteral("werk%1").arg(i + 1);
        const QString offered = padded(werk.text(field), 60);
        if (escaped) {
            lines << offered;
            continue;
        }
        const app::FieldResult typed = s.get(5 + i, 30, {offered, {}});
        escaped = typed.key == app::Key::Escape;
        lines << (escaped ? offered : typed.text);
    }
    // The date must stay first in this list, because without a customer only the first entry is
    // kept.
    QList<std::pair<QString, store::Value>> stored{
            {QStringLiteral("wdatum"), date},
            {QStringLiteral("nummerpl"), werk.fitted(u"nummerpl", k.text(u"nummerpl"))},
            {QStringLiteral("klantnaam"), werk.fitted(u"klantnaam", k.text(u"klantnaam"))},
            {QStringLiteral("merkmodel"), werk.fitted(u"merkmodel", k.text(u"merk").trimmed())},
    };
    if (k.eof())
        stored = stored.mid(0, 1); // without a customer the work order keeps its own copies
    for (int i = 0; i < workLines; ++i) {
        const QString field = QStringLiteral("werk%1").arg(i + 1);
        stored.append({field, werk.fitted(field, lines[i])});
    }
    for (const auto &[field, value] : stored) {
        if (store::Error e = werk.replace(field, value)) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
}

} // namespace lists
