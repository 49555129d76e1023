/*
 * Shows the articles of the codes area as a list that can be searched and edited. ArticleListModel
 * passes the Ui's questions and events on to ArticleList and holds the search text and field until
 * a search is asked for. ArticleList keeps the loaded record numbers in m_pager and the selected
 * row in m_current, with the work area standing on that row's record. Searching, clearing, adding,
 * editing and a completed delete end in refresh(), which reloads the rows from the area.
 * showArticleList() opens the tables, runs the list and closes them again.
 */
#include "codes/articlelist.h"

#include "app/formmodel.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "codes/articleform.h"
#include "config/fcvarrecord.h"
#include "store/workareas.h"

namespace codes {

namespace {

struct ColumnSpec
{
    const char16_t *field;
    const char16_t *dutch;
    const char16_t *french;
    // Stock follows the stock-keeping setting; Never hides a column for good but keeps its place
    // in the table.
    enum { Always, Stock, Never } shown;
};

// An entry's position is the column number that cell() receives, and columns() lists the hidden
// entries too, so both count alike. plaats is column 9 although the four entries before it are not
// shown. Inserting an entry moves the numbers of those after it.
const ColumnSpec columnSpecs[] = {
        {u"artikel", u"Artikel", u"Article", ColumnSpec::Always},
        {u"beschrijf", u"Beschrijving", u"Description", ColumnSpec::Always},
        {u"arteuros", u"Verkoop", u"Prix de vente", ColumnSpec::Always},
        {u"artinkoop", u"Aankoop", u"Prix d'achat", ColumnSpec::Stock},
        {u"artstock", u"Voorraad", u"En stock", ColumnSpec::Stock},
        {u"artmin", u"", u"", ColumnSpec::Never},
        {u"artlast", u"", u"", ColumnSpec::Never},
        {u"voorraad", u"", u"", ColumnSpec::Never},
        {u"perc", u"", u"", ColumnSpec::Never},
        {u"plaats", u"Locatie in de stock", u"Location en stock", ColumnSpec::Always},
};

// The list as the Ui shows it: the search text and field above the rows, the buttons below,
// edit and delete on the right-click menu.
class ArticleListModel : public app::ListModel
{
public:
    explicit ArticleListModel(ArticleList &list)
        : m_list(list)
    {}

    QString title() const override { return m_list.title(); }
    QList<app::ListColumn> columns() const override
    {
        QList<app::ListColumn> out;
        for (const ArticleList::Column &c : m_list.columns()) {
            // Prices and stock are amounts, aligned right as in every list of amounts.
            const bool amount = c.field == u"arteuros" || c.field == u"artinkoop"
                                || c.field == u"artstock";
            // The Ui's column carries a hidden flag, the reverse of shown.
            out.append({c.caption, !c.shown, false, amount});
        }
        return out;
    }
    int rowCount() const override { return m_list.rowCount(); }
    int moreRows() const override { return m_list.moreRows(); }
    void fetchMore() override { m_list.fetchMore(); }
    QString cell(int row, int column) const override { return m_list.cell(row, column); }
    int currentRow() const override { return m_list.currentRow(); }
    QList<app::FormButton> buttons() const override
    {
        return {{QStringLiteral("nieuwecode"), m_list.captions().newCode}};
    }
    // "Zoek" and "Clear" act on the search row, so they stand at its end.
    QList<app::FormButton> boxButtons() const override
    {
        const ArticleList::Captions c = m_list.captions();
        return {{QStringLiteral("zoek"), c.search}, {QStringLiteral("clear"), c.clear}};
    }
    // The names must match those given out by buttons() and boxButtons(); another name does
    // nothing.
    void press(const QString &button) override
    {
        if (button == u"zoek") {
            m_list.search(m_text, m_field);
        } else if (button == u"clear") {
            // Only the filter goes: m_text and m_field keep what the user entered.
            m_list.clear();
        } else if (button == u"nieuwecode") {
            m_list.newArticle();
        }
    }
    void click(int row) override { m_list.edit(row); }
    void enter(int row) override { m_list.edit(row); }
    QList<app::ListAction> menu(int row) const override
    {
        // A right-click outside the rows gets no menu.
        if (row < 0 || row >= m_list.rowCount())
            return {};
        const ArticleList::Captions c = m_list.captions();
        return {{QStringLiteral("edit"), c.edit}, {QStringLiteral("remove"), c.remove}};
    }
    void trigger(int row, const QString &action) override
    {
        if (action == u"edit")
            m_list.edit(row);
        else if (action == u"remove")
            m_list.remove(row);
    }

    QList<app::Box> boxes() const override
    {
        const ArticleList::Captions c = m_list.captions();
        app::Box field;
        field.name = QStringLiteral("veld");
        field.kind = app::BoxKind::Choice;
        field.label = c.fieldLabel;
        field.options = m_list.searchFields();
        field.dropDown = true;
        return {app::textBox(QStringLiteral("zoektekst"), 0, c.searchLabel), field};
    }
    QString boxText(const QString &box) const override
    {
        return box == u"zoektekst" ? m_text : QString();
    }
    void editBox(const QString &box, const QString &text) override
    {
        if (box == u"zoektekst")
            m_text = text;
    }
    // -1 says that the box has no choice to show.
    int boxChoice(const QString &box) const override { return box == u"veld" ? int(m_field) : -1; }
    void chooseOption(const QString &box, int option) override
    {
        // The option's index is cast straight to SearchField, so searchFields() must list its
        // texts in the order of that enum. A negative index, meaning nothing chosen, keeps the
        // field as it was.
        if (box == u"veld" && option >= 0)
            m_field = ArticleList::SearchField(option);
    }

private:
    // Only a reference, so the list must outlive the model; showArticleList() declares it first
    // for that reason.
    ArticleList &m_list;
    // Typing only changes this copy; the list is searched when "zoek" is pressed.
    QString m_text;
    ArticleList::SearchField m_field = ArticleList::initialField;
};

} // namespace

ArticleList::ArticleList(app::RunContext &ctx, Editor editor)
    : m_ctx(ctx)
    , m_editor(std::move(editor))
{
    // Without an editor of its own the list opens the article form. The lambda holds ctx by
    // reference, so ctx must outlive the list.
    if (!m_editor)
        m_editor = [&ctx](quint32 recno) { codeedit(ctx, recno); };
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    m_stockShown = fc.stockbeh;
    m_french = fc.frans;
    store::WorkArea &area = codes();
    // Order and filter belong to the work area and may remain from earlier use, so both are set
    // before refresh() loads the first rows.
    area.setOrder(QStringLiteral("artikel"));
    area.clearFilter();
    area.goTop();
    refresh();
}

store::WorkArea &ArticleList::codes() const
{
    return m_ctx.workAreas().area(app::slot::codes);
}

// The texts are matched to the members of Captions by position, so both languages must keep the
// same order.
ArticleList::Captions ArticleList::captions() const
{
    if (m_french)
        return {QStringLiteral("Chercher sur"),
                QStringLiteral("Dans champs"),
                QStringLiteral("Chercher"),
                QStringLiteral("Clear"),
                QStringLiteral("Nouvelle Article"),
                QStringLiteral("Changer code/article"),
                QStringLiteral("Supprimer code/article")};
    return {QStringLiteral("Zoeken op "),
            QStringLiteral("In Veld"),
            QStringLiteral("Zoek"),
            QStringLiteral("Clear"),
            QStringLiteral("Nieuwe Code"),
            QStringLiteral("Wijzig code/artikel"),
            QStringLiteral("Verwijder code/artikel")};
}

QList<ArticleList::Column> ArticleList::columns() const
{
    QList<Column> out;
    for (const ColumnSpec &c : columnSpecs)
        out.append(
                {QString::fromUtf16(m_french ? c.french : c.dutch),
                 QString::fromUtf16(c.field),
                 c.shown == ColumnSpec::Always || (c.shown == ColumnSpec::Stock && m_stockShown)});
    return out;
}

QStringList ArticleList::searchFields() const
{
    if (m_french)
        return {QStringLiteral("Code/Article"),
                QStringLiteral("Description code/article"),
                QStringLiteral("Seul les article en stock")};
    return {QStringLiteral("Artikel"),
            QStringLiteral("Beschrijving artikel"),
            QStringLiteral("Enkel artikels in voorraad")};
}

// Reads a cell by moving the area to the row's record and back again, so that drawing the list
// does not change the current article. A row or column out of range gives an empty text.
QString ArticleList::cell(int row, int column) const
{
    if (!validRow(row) || column < 0 || column >= int(std::size(columnSpecs)))
        return {};
    store::WorkArea &area = codes();
    const quint32 at = area.recno();
    area.go(m_pager.rows().at(row));
    const QStringView field(columnSpecs[column].field);
    const store::Value value = area.value(field);
    QString out;
    // The type of the stored value picks the format, not the column: a decimal 3 reads "3.00", a
    // logical reads J or N, and a date follows the run's format. Other types use the area's own
    // text.
    if (std::holds_alternative<store::Decimal>(value.data()))
        out = value.toDecimal().toString(2);
    else if (std::holds_alternative<QDate>(value.data()))
        out = m_ctx.formatDate(value.toDate());
    else if (std::holds_alternative<bool>(value.data()))
        out = value.toBool() ? QStringLiteral("J") : QStringLiteral("N");
    else
        out = area.text(field);
    area.go(at);
    return out;
}

// Changes m_current and the area's record together; code that acts on the current article relies
// on the two agreeing. An invalid row changes neither.
void ArticleList::setCurrentRow(int row)
{
    if (!validRow(row))
        return;
    m_current = row;
    codes().go(m_pager.rows().at(row));
}

void ArticleList::refresh()
{
    store::WorkArea &area = codes();
    // Looks for the area's record among the reloaded rows. 0 is passed when the area is past its
    // end and has no record to look for.
    const int row = m_pager.reload(area, area.eof() ? 0 : area.recno());
    // When the record is not among the rows, for example because a new filter excludes it, the
    // first row becomes current; with no rows at all m_current is -1.
    m_current = row >= 0 ? row : (m_pager.rows().isEmpty() ? -1 : 0);
    if (m_current >= 0)
        area.go(m_pager.rows().at(m_current));
    else
        area.goTop();
}

void ArticleList::fetchMore()
{
    store::WorkArea &area = codes();
    const quint32 at = area.recno(); // scrolling on leaves the current article where it was
    m_pager.fetchMore(area);
    area.go(at);
}

// Filters the list to the matching articles and returns whether there were any. The previous
// filter is removed first, so a second search looks through the whole table and not just the first
// one's result.
bool ArticleList::search(const QString &typed, SearchField field)
{
    store::WorkArea &area = codes();
    // With stock keeping on, a search also puts the list in stock order. clear() removes only the
    // filter, so this order stays until the list is built again.
    if (m_stockShown)
        area.setOrder(QStringLiteral("artstock"));
    area.clearFilter();
    const QString text = typed.trimmed();
    store::WorkArea::Condition condition;
    // This choice ignores the typed text. It tests the voorraad flag, not the quantity in
    // artstock, so a flagged article with a stock of 0 is listed too.
    if (field == SearchField::InStock) {
        condition = [](const store::WorkArea &a) { return a.logical(u"voorraad"); };
    } else if (!text.isEmpty()) {
        const QString name = field == SearchField::Code ? QStringLiteral("artikel")
                                                        : QStringLiteral("beschrijf");
        // name and text are captured by value because the condition stays behind as the area's
        // filter after this function has returned. Case is ignored and the text may stand
        // anywhere: "olie" finds "Motorolie".
        condition = [name, text](const store::WorkArea &a) {
            return a.text(name).contains(text, Qt::CaseInsensitive);
        };
    }
    // A blank text with a text field leaves condition empty. The && keeps locate() from being
    // called with it, and the search counts as not found.
    const bool found = condition && area.locate(condition);
    // The filter is set only when there is a match, so a search without result shows the message
    // over the full list instead of an empty one.
    if (found)
        area.setFilter(condition);
    else
        m_ctx.ui().message(
                QStringLiteral("Er werden geen codes/artikels gevonden met deze zoekcriteria"));
    // locate() has moved the area; going to the top makes refresh() select the first row of the
    // result.
    area.goTop();
    refresh();
    return found;
}

void ArticleList::clear()
{
    codes().clearFilter();
    codes().goTop();
    refresh();
}

void ArticleList::newArticle()
{
    // 0 asks the editor for a new article. refresh() then selects the record on which the editor
    // left the area, if it is among the rows.
    m_editor(0);
    refresh();
}

void ArticleList::edit(int row)
{
    if (!validRow(row))
        return;
    setCurrentRow(row);
    m_editor(m_pager.rows().at(row));
    // Needed after a cancel as well: the form stores a box when it is left, so the article may
    // have changed anyway.
    refresh();
}

void ArticleList::remove(int row)
{
    if (!validRow(row))
        return;
    setCurrentRow(row);
    store::WorkArea &area = codes();
    // Read after setCurrentRow() has moved the area, so the question names the article that will
    // be deleted.
    const QString code = area.text(u"artikel");
    const QString question = m_french ? QStringLiteral("supprimer article ") + code + u'?'
                                      : QStringLiteral("artikel ") + code
                                                + QStringLiteral(" verwijderen?");
    if (!m_ctx.ui().askYesNo(question))
        return;
    // On an error the row stays in the list, since the record is still there.
    if (const store::Error e = area.deleteRecord(); e) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return;
    }
    m_pager.removeAt(row);
    // Picks the neighbour that refresh() will select. Of rows 0 to 4, deleting row 1 leaves index
    // 1, the article that followed it; deleting row 4 gives min(4, 3), the new last row.
    if (m_pager.size() > 0)
        area.go(m_pager.rows().at(std::min(row, m_pager.size() - 1)));
    refresh();
}

void showArticleList(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    // Opened before the list is built, because the ArticleList constructor reads the language and
    // the stock setting from it.
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    if (const store::Error e = areas.use(app::slot::codes, QStringLiteral("codes")); e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    } else {
        areas.select(app::slot::codes);
        ArticleList list(ctx);
        ArticleListModel model(list);
        // Named so that it lives until the end of the block; an unnamed temporary would be
        // destroyed before runList() starts.
        const app::MenuBarOff menuBarOff(ctx.ui());
        ctx.ui().runList(model);
    }
    // closeAll() closes fcvar too, so it is opened again for what runs next. Both lines also run
    // when codes could not be opened.
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace codes
