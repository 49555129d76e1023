/*
 * Backs the label screen with a list of record numbers taken from the `klanten` work area.
 * Searching and clearing change the area's filter and then call refresh(), which walks the area to
 * rebuild the list. Reads go by record number, while edits first move the cursor to the row's
 * record. print() goes back to the filtered area rather than the list, and showLabelScreen() wraps
 * it all in opening and closing the tables.
 */
#include "customers/labels.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/uipreviewer.h"
#include "customers/labelscreenhost.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "platform/report/preview.h"
#include "store/workareas.h"

namespace customers {

namespace {

// Columns 1 to 5 of the screen; column 0 is the selection flag, hence the column - 1 where this is
// indexed: column 3 gives cellFields[2], `postcode`.
const char16_t *const cellFields[] = {u"klantnaam", u"straat", u"postcode", u"plaats", u"merk"};

bool contains(const store::WorkArea &a, const char16_t *field, const QString &text)
{
    return a.text(field).contains(text, Qt::CaseInsensitive);
}

} // namespace

LabelScreen::LabelScreen(app::RunContext &ctx)
    : m_ctx(ctx)
{
    klanten().clearFilter();
    // refresh() holds on to the current record, so going to the top first makes the first row
    // current.
    klanten().goTop();
    refresh();
}

store::WorkArea &LabelScreen::klanten() const
{
    return m_ctx.workAreas().area(app::slot::klanten);
}

QStringList LabelScreen::columns() const
{
    return {QStringLiteral("Sel"),
            QStringLiteral("Klantnaam"),
            QStringLiteral("Straat"),
            QStringLiteral("Postcode"),
            QStringLiteral("Plaats"),
            QStringLiteral("Merk")};
}

QStringList LabelScreen::searchFields()
{
    return {QStringLiteral("Adres van de klant"),
            QStringLiteral("Auto van de klant"),
            QStringLiteral("Enkel Handelaars/Garages"),
            QStringLiteral("Opmerkingen")};
}

QString LabelScreen::templateName(Sheet sheet)
{
    return sheet == Sheet::A4x24 ? QStringLiteral("etiket1") : QStringLiteral("etiket2");
}

// Walking the area moves its cursor, so the current record is noted first and put back if it is
// still among the rows. If not, the first row takes its place: with rows 3, 7 and 9 and record 5
// current before, record 3 becomes current.
void LabelScreen::refresh()
{
    store::WorkArea &area = klanten();
    const quint32 at = area.recno();
    m_rows.clear();
    for (area.goTop(); !area.eof(); area.skip())
        m_rows.append(area.recno());
    area.go(m_rows.contains(at) ? at : m_rows.value(0));
}

QString LabelScreen::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 1 || column > int(std::size(cellFields)))
        return {};
    const store::Table &table = *klanten().table();
    return table.value(m_rows.at(row), table.fieldIndex(cellFields[column - 1])).toText();
}

bool LabelScreen::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= m_rows.size() || column < 1 || column > int(std::size(cellFields)))
        return false;
    store::WorkArea &area = klanten();
    // replace() writes to the current record, so the row's record has to be made current first.
    // The rows are not read again afterwards: one whose new text no longer fits the search stays
    // listed until the next refresh().
    area.go(m_rows.at(row));
    if (const store::Error e = area.replace(cellFields[column - 1], text); e) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

bool LabelScreen::selected(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const store::Table &table = *klanten().table();
    return table.value(m_rows.at(row), table.fieldIndex(u"sel")).toBool();
}

void LabelScreen::setSelected(int row, bool on)
{
    if (row < 0 || row >= m_rows.size())
        return;
    store::WorkArea &area = klanten();
    area.go(m_rows.at(row));
    // A failed store is reported and nothing more, so selectAll() and invertSelection() carry on
    // with the next row.
    if (const store::Error e = area.replace(u"sel", on); e)
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
}

bool LabelScreen::search(const QString &typed, SearchField field)
{
    const QString text = typed.trimmed();
    // A blank text leaves the filter and the rows as they were and counts as success. Dealers are
    // found by their flag, so they need no text.
    if (text.isEmpty() && field != SearchField::Dealers)
        return true; // nothing to search for
    store::WorkArea::Condition condition;
    // The conditions hold their own copy of the text, because the area goes on using the chosen
    // one as its filter after this method has returned.
    switch (field) {
    case SearchField::Address:
        condition = [text](const store::WorkArea &a) {
            return contains(a, u"straat", text) || contains(a, u"postcode", text)
                   || contains(a, u"plaats", text);
        };
        break;
    case SearchField::Car:
        condition = [text](const store::WorkArea &a) { return contains(a, u"merk", text); };
        break;
    case SearchField::Dealers:
        condition = [](const store::WorkArea &a) { return a.logical(u"handelaar"); };
        break;
    case SearchField::Remarks:
        condition = [text](const store::WorkArea &a) { return contains(a, u"klantopm", text); };
        break;
    }
    store::WorkArea &area = klanten();
    // Dropping the old filter makes each search start from all records, instead of narrowing the
    // previous result.
    area.clearFilter();
    // Looking for a first match before filtering means that a search without one leaves the filter
    // off, and refresh() then lists every record.
    const bool found = area.locate(condition);
    if (found)
        area.setFilter(condition);
    else
        m_ctx.ui().message(QStringLiteral("Er werden geen klanten gevonden met deze zoekcriteria"));
    area.goTop();
    refresh();
    return found;
}

void LabelScreen::clear()
{
    klanten().clearFilter();
    klanten().goTop();
    refresh();
}

void LabelScreen::selectAll()
{
    // Covers the rows of the present search; the flags of other records stay as stored and show
    // again after clear().
    for (int row = 0; row < m_rows.size(); ++row)
        setSelected(row, true);
}

void LabelScreen::invertSelection()
{
    for (int row = 0; row < m_rows.size(); ++row)
        setSelected(row, !selected(row));
}

bool LabelScreen::print(Sheet sheet, report::Previewer &previewer)
{
    QString error;
    // Looked up before anything is rendered, so a template that cannot be read ends in a message
    // and no preview opens.
    const std::optional<report::Template> tpl = report::findTemplate(
            m_ctx.path(QStringLiteral("reports")), templateName(sheet), &error);
    if (!tpl) {
        m_ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    // The rows follow the screen's search; of those, the selected ones get a label.
    report::WorkAreaRows rows(klanten(),
                              [](const store::WorkArea &a) { return a.logical(u"sel"); });
    report::Data data;
    data.rows = &rows;
    QStringList lines;
    // A trial run: the lines are not used further, but an error in the template surfaces here,
    // before the preview opens.
    if (!report::renderLines(*tpl, data, &lines, {}, &error)) {
        m_ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    // The callback borrows the template and the data, which live until print() returns, so a
    // previewer must not keep it beyond show().
    previewer.show(tpl->title, [&](print::PrintJob &job) { report::render(*tpl, data, job); });
    return true;
}

void showLabelScreen(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    if (const store::Error e = areas.use(app::slot::klanten, QStringLiteral("klanten")); e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    } else if (LabelScreenHost *host = labelScreenHost(ctx, QStringLiteral("klanteneti1"))) {
        areas.select(app::slot::klanten);
        LabelScreen screen(ctx);
        // Lives until the end of this block, so the menu bar is off for as long as the host runs
        // the screen.
        const app::MenuBarOff menuBarOff(ctx.ui());
        app::UiPreviewer previewer(ctx.ui());
        host->run(screen, previewer);
    }
    // Reached on every way through, also when `klanten` did not open or there is no host, so the
    // caller is left with the same tables each time.
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace customers
