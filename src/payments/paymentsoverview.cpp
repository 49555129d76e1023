/*
 * Shows the invoice book as a list with paid marks, prints the overdue invoices as a report and
 * writes the unpaid ones to a text file. betaald() opens the book a second time in PaymentsSlot
 * under the list's filter, runs the screen over it and closes the slot again. Screen and text file
 * both take their rows from newestFirst(), which sorts in memory. The screen works on rows copied
 * at construction and goes back to the table by record number to store a mark or to read the
 * amount for the report. Code that moves the area puts its position back.
 */
#include "payments/paymentsoverview.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "documents/payment.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "platform/textfile.h"
#include "platform/textviewer.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace lists {

namespace {

namespace button {
const QString Print = QStringLiteral("printen");
const QString TextFile = QStringLiteral("tekstbestand");
const QString Back = QStringLiteral("terug");
} // namespace button
const QString DaysBox = QStringLiteral("odagen");

// The fields of the text listing, in their order.
const QStringList ListingFields{QStringLiteral("factnr"),
                                QStringLiteral("factdatum"),
                                QStringLiteral("nummerpl"),
                                QStringLiteral("klantnaam"),
                                QStringLiteral("merk"),
                                QStringLiteral("klantbtw"),
                                QStringLiteral("fcinc"),
                                QStringLiteral("betaald"),
                                QStringLiteral("betaling")};

// Dates as the listing shows them, each distinct date formatted once.
class DateTexts
{
public:
    // The result refers into the hash, so it holds only until a later call inserts another date;
    // shown() copies it at once. An invalid date gives ten blanks, as wide as dd/MM/yyyy, so the
    // columns stay aligned.
    const QString &operator()(const QDate &d)
    {
        auto it = m_texts.constFind(d);
        if (it == m_texts.cend())
            it = m_texts.insert(
                    d, d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' '));
        return *it;
    }

private:
    QHash<QDate, QString> m_texts;
};

// A field as a listing shows it: the date with its century, the logical as .T./.F., numbers
// right-aligned with their decimals, text at its stored width.
QString shown(const store::WorkArea &a, const store::Field &f, DateTexts &dates)
{
    switch (f.type) {
    case 'D':
        return dates(a.date(f.name));
    case 'L':
        return a.logical(f.name) ? QStringLiteral(".T.") : QStringLiteral(".F.");
    case 'N':
    case 'F':
        // A value of 12.5 with two decimals in a field of length 8 becomes "   12.50". A number
        // wider than the field is not cut.
        return a.number(f.name).toString(f.decimals).rightJustified(f.length);
    default:
        // The last argument cuts text that is longer than the field, so a cell never pushes the
        // following columns aside.
        return a.text(f.name).leftJustified(f.length, u' ', true);
    }
}

// Wide enough for both the value and the field name above it: the date `factdatum` takes max(10,
// 9) = 10, the logical `betaald` max(3, 7) = 7.
int displayWidth(const store::Field &f)
{
    const int value = f.type == 'D' ? 10 : f.type == 'L' ? 3 : f.length;
    return std::max(value, int(f.name.size()));
}

// What make(area) gives for the live records the area lets through (nullopt: left out),
// newest number first and, within a number, the later record first: the number tag's order
// walked backwards. The records are read in file order, a window at a time, and sorted here:
// a walk along the tag reads the book record by record. The area's position and order are kept.
template<class Make>
auto newestFirst(store::WorkArea &a, Make make)
{
    using Row = typename std::invoke_result_t<Make, const store::WorkArea &>::value_type;
    // `row` is the index into `made`, which still finds the row after sorting has moved the keys.
    struct Key
    {
        qint64 factnr;
        quint32 recno;
        qsizetype row;
    };
    std::vector<Key> keys;
    QList<Row> made;
    const quint32 at = a.recno();
    const QString order = a.order();
    a.setOrder(QString());
    if (const store::Table *table = a.table()) {
        // Each record yields at most one row, so the record count is an upper bound for both
        // lists.
        keys.reserve(table->recordCount());
        made.reserve(qsizetype(table->recordCount()));
    }
    for (a.goTop(); !a.eof(); a.skip()) {
        if (a.isDeleted())
            continue;
        if (std::optional<Row> row = make(std::as_const(a))) {
            // The size is read before the append, so it is the index the new row is about to get.
            // The two lines cannot change places.
            keys.push_back({a.number(u"factnr").toInt(), a.recno(), made.size()});
            made.append(std::move(*row));
        }
    }
    // The order goes back first and the position last, so the area ends on its old record whatever
    // setting the order does to the position.
    a.setOrder(order);
    a.go(at);
    // The keys sort, not the rows: a row is many strings.
    std::sort(keys.begin(), keys.end(), [](const Key &x, const Key &y) {
        // Records 3, 1 and 8 with numbers 12, 15 and 12 come out as 15, then 12 of record 8, then
        // 12 of record 3. Record numbers are unique, so no two keys are equal and an unstable sort
        // is enough.
        return x.factnr != y.factnr ? x.factnr > y.factnr : x.recno > y.recno;
    });
    QList<Row> rows;
    rows.reserve(made.size());
    for (const Key &k : keys)
        rows.append(std::move(made[k.row]));
    return rows;
}

} // namespace

// With 15 days and today 31 March, an invoice of 16 March is overdue and one of 17 March is not.
// With 0 days today's invoices count as well. An invoice without a valid date is never overdue.
bool isOverdue(bool betaald, const QDate &factdatum, const QDate &today, int days)
{
    return !betaald && factdatum.isValid() && factdatum <= today.addDays(-days);
}

QStringList paymentListing(store::WorkArea &invoices)
{
    QList<store::Field> fields;
    for (const QString &name : ListingFields) {
        const int i = invoices.table()->fieldIndex(name);
        // A field the table lacks drops out of the heading and the lines alike, because both run
        // over `fields`.
        if (i >= 0)
            fields << invoices.table()->fields().at(i);
    }
    QStringList heading;
    for (const store::Field &f : fields) {
        heading << (f.type == 'N' ? f.name.toLower().rightJustified(displayWidth(f))
                                  : f.name.toLower().leftJustified(displayWidth(f)));
    }
    DateTexts dates;
    // The heading is there even when no invoice is unpaid, so the result is never empty.
    QStringList lines{heading.join(u' ')};
    lines += newestFirst(invoices, [&](const store::WorkArea &a) -> std::optional<QString> {
        if (a.logical(u"betaald"))
            return std::nullopt;
        QStringList cells;
        for (const store::Field &f : fields) {
            const QString v = shown(a, f, dates);
            // shown() pads to the field's own length; this widens the cell to the heading where
            // the name is longer, so ".F." gets 7 positions under `betaald`.
            cells << (f.type == 'N' ? v.rightJustified(displayWidth(f))
                                    : v.leftJustified(displayWidth(f)));
        }
        return cells.join(u' ');
    });
    return lines;
}

// The result tells only whether the file was written. After a failed write the user has seen the
// message and no viewer opens.
bool betalingen(app::RunContext &ctx, store::WorkArea &invoices)
{
    const QString path = ctx.path(QStringLiteral("betalingen.txt"));
    QString error;
    if (!platform::textfile::write(path, paymentListing(invoices), {}, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    // Complete before it is shown; the viewer is not waited for.
    app::textViewer(ctx).show(path);
    return true;
}

PaymentsOverview::PaymentsOverview(app::RunContext &ctx)
    : m_ctx(ctx)
{
    m_french = config::readFcVar(ctx.workAreas()[app::slot::fcvar]).frans;
    read();
    m_current = m_rows.isEmpty() ? -1 : 0;
}

// Looked up by slot at each call, so PaymentsSlot must stay open for as long as the screen is
// used.
store::WorkArea &PaymentsOverview::area() const
{
    return m_ctx.workAreas()[PaymentsSlot];
}

void PaymentsOverview::read()
{
    // Paid and unpaid records are both taken, as this never returns nullopt. `recno` is the way
    // back to the record, and the index in `m_rows` is the row number the screen uses.
    m_rows = newestFirst(area(), [](const store::WorkArea &a) -> std::optional<Row> {
        return Row{a.recno(),
                   a.number(u"factnr").toInt(),
                   a.date(u"factdatum"),
                   documents::payment::listText(a.text(u"betaling")),
                   a.text(u"nummerpl"),
                   a.text(u"klantnaam"),
                   a.text(u"klantbtw"),
                   a.number(u"fcinc"),
                   a.logical(u"betaald")};
    });
}

QString PaymentsOverview::title() const
{
    return QStringLiteral("Betaald");
}

QList<app::ListColumn> PaymentsOverview::columns() const
{
    const bool f = m_french;
    // The order fixes the column numbers that cell(), isChecked() and tick() work with: 0 is the
    // check box, 6 the amount. A column moved here must move there too.
    return {{f ? QStringLiteral("Payé") : QStringLiteral("betaald"), false, true, false, 0, true},
            {QStringLiteral("Cash/Bank")},
            {f ? QStringLiteral("N° fact") : QStringLiteral("Factuur nr."), false, false, true},
            {f ? QStringLiteral("Date fact") : QStringLiteral("Datum")},
            {f ? QStringLiteral("Plaque N°") : QStringLiteral("Nummerplt")},
            {f ? QStringLiteral("Nom Client") : QStringLiteral("Naam van de klant")},
            {f ? QStringLiteral("Montant") : QStringLiteral("Bedrag"), false, false, true},
            {f ? QStringLiteral("TVA") : QStringLiteral("BTW nummer ")}};
}

QString PaymentsOverview::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const Row &r = m_rows[row];
    switch (column) {
    case 1:
        return r.betaling;
    case 2:
        return QString::number(r.factnr);
    case 3:
        return r.factdatum.toString(QStringLiteral("dd/MM/yyyy"));
    case 4:
        return r.nummerpl;
    case 5:
        return r.klantnaam;
    case 6:
        return r.fcinc.toString(2);
    case 7:
        return r.klantbtw;
    // Column 0 ends here with no text; its state comes from isChecked().
    default:
        return {};
    }
}

bool PaymentsOverview::isChecked(int row, int column) const
{
    return column == 0 && row >= 0 && row < m_rows.size() && m_rows[row].betaald;
}

void PaymentsOverview::setCurrentRow(int row)
{
    if (row >= 0 && row < m_rows.size())
        m_current = row;
}

// Stores the opposite mark in the record first and changes the row's copy only when that
// succeeded, so after an error the check box still shows what the book holds. The area's position
// is put back in both cases.
void PaymentsOverview::tick(int row, int column)
{
    if (column != 0 || row < 0 || row >= m_rows.size())
        return;
    m_current = row;
    Row &r = m_rows[row];
    store::WorkArea &a = area();
    const quint32 at = a.recno();
    a.go(r.recno);
    if (const store::Error e = a.replace(u"betaald", !r.betaald); !e.ok())
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    else
        r.betaald = !r.betaald;
    a.go(at);
}

QList<app::FormButton> PaymentsOverview::buttons() const
{
    return {{button::Print, m_french ? QStringLiteral("Imprimer") : QStringLiteral("Printen ")},
            {button::TextFile, QStringLiteral("Lijst in tekstbestand opslaan")},
            {button::Back, m_french ? QStringLiteral("Retour") : QStringLiteral("Terug")}};
}

// Matches on the button names, not on the captions, which depend on the language. An unknown name
// does nothing.
void PaymentsOverview::press(const QString &name)
{
    if (name == button::Print)
        print();
    else if (name == button::TextFile)
        textFile();
    else if (name == button::Back)
        close(app::FormExit::Cancel);
}

QList<app::Box> PaymentsOverview::boxes() const
{
    app::Box days;
    days.name = DaysBox;
    days.label = m_french ? QStringLiteral("    Factures pas payez pendant                jours")
                          : QStringLiteral("Lijst van onbetaalde facturen ouder dan ");
    days.maxLength = 3;
    days.digitsOnly = true;
    days.after = QStringLiteral("dagen ");
    return {days};
}

QString PaymentsOverview::boxText(const QString &box) const
{
    return box == DaysBox ? QString::number(m_days) : QString();
}

void PaymentsOverview::editBox(const QString &box, const QString &text)
{
    if (box != DaysBox)
        return;
    // Empty or non-numeric text leaves `ok` false, and the number of days stays as it was.
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    // Outside 0 to 999 the box keeps its value.
    if (ok && days >= 0 && days <= MaxOverdueDays)
        m_days = days;
}

// Uses the same test and the same rows as print(). A mark just ticked is already in the row, so
// that invoice drops out at once.
QList<qint64> PaymentsOverview::overdue() const
{
    const QDate today = app::today(m_ctx);
    QList<qint64> numbers;
    for (const Row &r : m_rows) {
        if (isOverdue(r.betaald, r.factdatum, today, m_days))
            numbers << r.factnr;
    }
    return numbers;
}

void PaymentsOverview::print()
{
    const QString name = m_french ? QStringLiteral("betaaldf") : QStringLiteral("betaald");
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            m_ctx.path(QStringLiteral("reports")), name, &error);
    if (!tpl) {
        m_ctx.ui().message(error, app::Icon::Stop);
        return;
    }
    const QDate today = app::today(m_ctx);
    // The values appended below follow this field order by position; a change in one list needs
    // the same change in the other.
    report::TableRows rows(QStringLiteral("factuur"),
                           {QStringLiteral("factnr"),
                            QStringLiteral("factdatum"),
                            QStringLiteral("nummerpl"),
                            QStringLiteral("klantnaam"),
                            QStringLiteral("fcinc"),
                            QStringLiteral("klantbtw"),
                            QStringLiteral("betaling")});
    store::WorkArea &a = area();
    const quint32 at = a.recno();
    for (const Row &r : m_rows) {
        if (!isOverdue(r.betaald, r.factdatum, today, m_days))
            continue;
        // Only the amount is read from the record again; the other values come from the row's
        // copy.
        a.go(r.recno);
        rows.append({store::Decimal::fromInt(r.factnr),
                     r.factdatum,
                     r.nummerpl,
                     r.klantnaam,
                     a.number(u"fcinc"),
                     r.klantbtw,
                     r.betaling});
    }
    a.go(at);
    report::Data data;
    data.rows = &rows;
    data.variables.set(QStringLiteral("odagen"), m_days);
    data.variables.set(QStringLiteral("datum"), today);
    QStringList check;
    // A trial run whose lines are not used: a template that cannot be rendered is reported here,
    // before a preview opens, and the screen stays open.
    if (!report::renderLines(*tpl, data, &check, {}, &error)) {
        m_ctx.ui().message(error, app::Icon::Stop);
        return;
    }
    // The callback refers to the local template and data, and `data` points to `rows`, so it must
    // have run before this method returns.
    m_ctx.ui().preview(tpl->title, [&](print::PrintJob &job) { report::render(*tpl, data, job); });
    close(app::FormExit::Ok);
}

void PaymentsOverview::textFile()
{
    // The result needs no check, since betalingen() has already told the user. The area carries
    // the list's filter, so the file follows it.
    betalingen(m_ctx, area());
}

void betaald(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &book = areas[app::slot::header];
    if (!book.isOpen())
        return;
    // Without the filter the overview would run over the whole book instead of the invoices the
    // list shows.
    const store::WorkArea::Condition filter = book.filter();
    if (const store::Error e = areas.use(PaymentsSlot, book.alias()); !e.ok()) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return;
    }
    areas[PaymentsSlot].setFilter(filter);
    {
        // The inner block ends the overview before its slot is closed, because it reads through
        // that slot.
        PaymentsOverview overview(ctx);
        ctx.ui().runList(overview);
    }
    areas.close(PaymentsSlot);
    areas.select(app::slot::header);
}

} // namespace lists
