/*
 * Shows the quote book as a list and carries out what is picked in it. New, edit and delete run
 * while the list stays open; making an invoice or a work order closes it, and the choice travels
 * in `m_outcome` to `quoteList`, which clears the tables away first and then starts the follow-up.
 * What a row offers depends on mode, language and document type, and `trigger` checks against that
 * same menu before acting. The list expects `fcvar` and the quote book to be open in their slots
 * when it is built.
 */
#include "quotes/quotebook.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "customers/lookup.h"
#include "documents/docstore.h"
#include "quotes/fcbestek.h"
#include "quotes/offadd.h"
#include "quotes/quoteentries.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

namespace lists {

namespace {

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

// One above the highest number in the book, whatever year that belongs to: with 20230057 as the
// highest, the next is 20230058 even in 2024. An empty book starts at the year times 10000 plus 1,
// so 20240001 in 2024.
qint64 nextQuoteNumber(const store::Table &offerte, const QDate &today)
{
    const int index = offerte.fieldIndex(u"factnr");
    qint64 highest = 0;
    bool any = false;
    // Records count from 1. If the table has no `factnr` field the index is negative, the loop
    // does not run and the result is that of an empty book.
    for (quint32 r = 1; index >= 0 && r <= offerte.recordCount(); ++r) {
        const qint64 number = offerte.value(r, index).toDecimal().toInt();
        // `any` lets the first number count as it is, and tells a book whose highest number is 0
        // (next 1) from an empty one.
        highest = any ? std::max(highest, number) : number;
        any = true;
    }
    return any ? highest + 1 : qint64(today.year()) * 10000 + 1;
}

// Tests the start of the text, so "Leveringsbon" and a padded "Bestek" both match, while "Offerte"
// does not. Upper and lower case matter.
bool isEstimate(const QString &type)
{
    return type.startsWith(u"Bestek") || type.startsWith(u"Levering");
}

// Also decides what may be done: `trigger` refuses an operation that is not in this list for the
// row. In Dutch the mode makes no difference; in French the work order is offered in vehicle mode
// only, and invoices, as in Dutch, for estimates alone.
QList<app::ListAction> quoteListMenu(QuoteListMode mode, bool french, const QString &type)
{
    const bool estimate = isEstimate(type);
    QList<app::ListAction> items;
    if (!french) {
        if (!estimate)
            return {{quoteop::Edit, QStringLiteral("Wijzig offerte")},
                    {quoteop::Delete, QStringLiteral("Verwijderen offerte")}};
        return {{quoteop::Edit, QStringLiteral("Wijzig Bestek")},
                {quoteop::Delete, QStringLiteral("Verwijderen bestek")},
                {quoteop::Invoice, QStringLiteral("Factuur maken")},
                {quoteop::WorkOrder, QStringLiteral("Werkfiche maken")}};
    }
    const QString invoice = QStringLiteral("Genereé Facture");
    if (mode == QuoteListMode::Vehicle) {
        items = {{quoteop::Edit, QStringLiteral("Modifié le devis")},
                 {quoteop::Delete, QStringLiteral("Supprimé le devis")}};
        if (estimate)
            items << app::ListAction{quoteop::WorkOrder, QStringLiteral("Fiche de travail")}
                  << app::ListAction{quoteop::Invoice, invoice};
        return items;
    }
    items = {{quoteop::Edit, QStringLiteral("Modifié l'offre")},
             {quoteop::Delete, QStringLiteral("Supprimé l'offre")}};
    if (estimate)
        items << app::ListAction{quoteop::Invoice, invoice};
    return items;
}

// The columns come in the order of the table below. General mode drops the plate and the make,
// leaving three of the five.
QList<QuoteColumn> quoteColumns(QuoteListMode mode, bool french)
{
    struct Spec
    {
        const char16_t *field;
        const char16_t *dutch;
        const char16_t *french;
        bool vehicleOnly;
    };
    const Spec specs[] = {
            {u"factdatum", u"Datum", u"Date d'offre", false},
            {u"type", u"Type", u"Devis/Offre", false},
            {u"nummerpl", u"Nummerplaat", u"Plaque N°", true},
            {u"klantnaam", u"Klantnaam", u"Nom Client", false},
            {u"merk", u"merk", u"Marque", true},
    };
    QList<QuoteColumn> columns;
    for (const Spec &s : specs) {
        if (mode == QuoteListMode::General && s.vehicleOnly)
            continue;
        // Compared through a string view, so by content; two plain pointers would be compared by
        // address. The flag makes `cell` format the value as a date.
        columns.append({text(s.field),
                        s.field == std::u16string_view(u"factdatum"),
                        text(french ? s.french : s.dutch)});
    }
    return columns;
}

QuoteListCaptions quoteListCaptions(bool french, bool deliveryNotes)
{
    // The delivery-note caption is Dutch only and wins over the French one.
    QString newDocument = deliveryNotes ? QStringLiteral("Nieuwe Leveringsbon/Offerte")
                          : french      ? QStringLiteral("Nouvelle devis/offre")
                                        : QStringLiteral("Nieuw Bestek/Offerte");
    if (french)
        return {QStringLiteral("Chercher offre"),
                QStringLiteral("Chercher"),
                QStringLiteral("Clear"),
                newDocument};
    return {QStringLiteral("Zoeken op  klantnaam :"),
            QStringLiteral("Zoek"),
            QStringLiteral("Clear"),
            newDocument};
}

// The name is trimmed so that a padded field leaves no gap before the rest of the question.
QString deleteQuoteQuestion(bool french, const QString &customer)
{
    return french ? QStringLiteral("Supprimer offre de ") + customer.trimmed() + u'?'
                  : QStringLiteral("Bestek/Offerte van ") + customer.trimmed()
                            + QStringLiteral(" verwijderen?");
}

QuoteListActions QuoteListActions::standard()
{
    QuoteListActions a;
    a.offadd = &lists::offadd;
    a.offedit = &lists::offedit;
    // A lambda, because `fcbestek` has a third parameter whose default is not carried by a pointer
    // to the function.
    a.fcbestek = [](app::RunContext &ctx, qint64 number) { lists::fcbestek(ctx, number); };
    a.werkbestek = [](app::RunContext &ctx, qint64 number) { lists::werkbestek(ctx, number); };
    return a;
}

QuoteList::QuoteList(app::RunContext &ctx, QuoteListMode mode, QuoteListActions actions)
    : BookList(ctx)
    , m_mode(mode)
    , m_actions(std::move(actions))
{
    // Settings are read once here, so language and captions stay fixed for as long as the list is
    // open.
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    m_french = fc.frans;
    m_captions = quoteListCaptions(m_french, fc.deliveryNoteInsteadOfEstimate());
    m_columns = quoteColumns(mode, m_french);
    orderByNumber();
    firstRow();
}

// A column out of range gives an empty text; the row goes to `value` unchecked here.
QString QuoteList::cell(int row, int column) const
{
    if (column < 0 || column >= m_columns.size())
        return {};
    const store::Value v = value(row, m_columns[column].field);
    return m_columns[column].date ? m_ctx.formatDate(v.toDate()) : v.toText();
}

void QuoteList::search()
{
    const QString wanted = m_searchText.trimmed();
    store::WorkArea *area = book();
    // A blank search text changes nothing: a filter from an earlier search stays, and `clear` is
    // the way to remove it.
    if (wanted.isEmpty() || !area)
        return;
    // Dropped before the search, so that a second search covers the whole book and not just the
    // earlier hits.
    dropFilter();
    // Compared as a value only: quotes and wildcards are plain characters.
    store::WorkArea::Condition condition = [wanted](const store::WorkArea &a) {
        // A match anywhere in the name counts, in upper or lower case: "jan" finds "Van Jansen".
        return a.text(u"klantnaam").contains(wanted, Qt::CaseInsensitive);
    };
    // The filter is set only when at least one record matches, so a search without a hit shows the
    // message above the full list, not an empty one. The condition is moved after `locate` has
    // finished with it.
    if (area->locate(condition)) {
        area->setFilter(std::move(condition));
        m_filtered = true;
    } else {
        m_ctx.ui().message(QuotesNotFoundMessage);
    }
    firstRow();
}

void QuoteList::clear()
{
    dropFilter();
    m_searchText.clear();
    firstRow();
}

void QuoteList::newDocument()
{
    m_ctx.workAreas().select(app::slot::header);
    m_actions.offadd(m_ctx);
    m_ctx.workAreas().select(app::slot::header);
    // Slot, order and rows are set up again, since the start dialog and the editor have worked on
    // the same tables in between.
    orderByNumber();
    refresh();
}

void QuoteList::edit(int row)
{
    // `offedit` takes the plate from the current record, so the row must be made current before
    // the number is handed over.
    if (!positionOn(row))
        return;
    m_actions.offedit(m_ctx, value(row, QStringLiteral("factnr")).toDecimal().toInt());
    m_ctx.workAreas().select(app::slot::header);
}

void QuoteList::click(int row)
{
    if (row < 0 || row >= m_pager.size())
        return;
    // A click reads the rows again after editing; `enter` runs the same edit without that step.
    edit(row);
    refresh();
}

void QuoteList::enter(int row)
{
    if (row >= 0 && row < m_pager.size())
        edit(row);
}

QList<app::ListAction> QuoteList::menu(int row) const
{
    if (row < 0 || row >= m_pager.size())
        return {};
    return quoteListMenu(m_mode, m_french, value(row, QStringLiteral("type")).toText());
}

// Deletes the current record of the book, not the one at `row`, so the caller must have positioned
// on it, as `trigger` does. `row` serves to choose the new position afterwards.
void QuoteList::remove(int row)
{
    store::WorkAreas &areas = m_ctx.workAreas();
    if (!m_ctx.ui().askYesNo(deleteQuoteQuestion(m_french, book()->text(u"klantnaam")),
                             true,
                             app::Icon::Question))
        return;
    // Read before the header is deleted, because the lines are looked up by this number
    // afterwards.
    const store::Decimal number = book()->number(u"factnr");
    if (store::Error e = areas.use(app::slot::lines, QStringLiteral("offverk"))) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return;
    }
    store::WorkArea &lines = areas[app::slot::lines];
    // The header and its lines go together or not at all.
    store::UnitOfWork unit(areas);
    // The first failure, of the header or of a line, skips the remaining deletions and the commit.
    store::Error error = book()->deleteRecord();
    for (quint32 r : documents::lineRecords(lines, number.toInt())) {
        if (!error.ok())
            break;
        lines.go(r);
        error = lines.deleteRecord();
    }
    if (error.ok())
        error = unit.status();
    if (error.ok())
        error = unit.commit();
    // Reached by a failed commit as well as a failed deletion; the header and its lines then come
    // back together.
    if (!error.ok()) {
        unit.rollBack();
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), error), app::Icon::Stop);
    }
    areas.select(app::slot::header);
    // With five rows and row 4 deleted, the pager holds 4 and the position becomes min(4, 3) = 3;
    // deleting row 1 leaves it at 1. After an error the position is not set.
    refresh();
    // The row that took the deleted one's place, or the last one when it was the last.
    if (m_pager.size() > 0 && error.ok())
        positionOn(std::min(row, m_pager.size() - 1));
}

// An operation that the row does not offer, or a row outside the list, for which `menu` is empty,
// is dropped without a message.
void QuoteList::trigger(int row, const QString &operation)
{
    bool offered = false;
    for (const app::ListAction &item : menu(row))
        offered = offered || item.name == operation;
    if (!offered || !positionOn(row))
        return;
    if (operation == quoteop::Edit) {
        click(row);
    } else if (operation == quoteop::Delete) {
        remove(row);
    } else {
        // Only the invoice and the work order are left at this point. They are noted, not run,
        // because `quoteList` closes the tables this list is still reading.
        m_outcome.next = operation == quoteop::Invoice ? QuoteListOutcome::Next::Invoice
                                                       : QuoteListOutcome::Next::WorkOrder;
        m_outcome.number = value(row, QStringLiteral("factnr")).toDecimal().toInt();
        ModalModel::close(app::FormExit::Ok);
    }
}

QList<app::ListColumn> QuoteList::columns() const
{
    QList<app::ListColumn> columns;
    for (const QuoteColumn &c : m_columns)
        columns.append({c.caption, false, false, false});
    return columns;
}

QList<app::FormButton> QuoteList::buttons() const
{
    return {{quotelistname::NewDocument, m_captions.newDocument}};
}

QList<app::FormButton> QuoteList::boxButtons() const
{
    return {{quotelistname::Search, m_captions.search}, {quotelistname::Clear, m_captions.clear}};
}

void QuoteList::press(const QString &button)
{
    if (button == quotelistname::Search)
        search();
    else if (button == quotelistname::Clear)
        clear();
    else if (button == quotelistname::NewDocument)
        newDocument();
}

QList<app::Box> QuoteList::boxes() const
{
    return {app::textBox(quotelistname::SearchText, 0, m_captions.searchLabel)};
}

QString QuoteList::boxText(const QString &box) const
{
    return box == quotelistname::SearchText ? m_searchText : QString();
}

void QuoteList::editBox(const QString &box, const QString &text)
{
    if (box == quotelistname::SearchText)
        setSearchText(text);
}

void quoteList(app::RunContext &ctx, QuoteListMode mode, QuoteListActions actions)
{
    QuoteListOutcome outcome;
    {
        // The inner block ends the list and the menu bar guard before the tables are closed; the
        // outcome is copied out first, as it belongs to the list.
        app::MenuBarOff menuBarOff(ctx.ui());
        // `actions` is copied into the list and not moved, because the follow-up below uses it
        // again.
        QuoteList list(ctx, mode, actions);
        ctx.ui().runList(list);
        outcome = list.outcome();
    }
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    // The follow-up starts with `fcvar` alone open. A failure to open it is shown, but the chosen
    // action still runs.
    if (const store::Error error = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), error), app::Icon::Stop);
    if (outcome.next == QuoteListOutcome::Next::Invoice)
        actions.fcbestek(ctx, outcome.number);
    else if (outcome.next == QuoteListOutcome::Next::WorkOrder)
        actions.werkbestek(ctx, outcome.number);
}

} // namespace lists
