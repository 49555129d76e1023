#pragma once

#include "app/rowpager.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

namespace codes {

// The article list `codelijst1` without widgets: the articles of `codes` (slot 3) that its
// restriction lets through, in its order, with the search row, the button for a new article
// and the right-click menu. showArticleList() shows it as a list model; the tests drive it
// directly.
class ArticleList
{
public:
    enum class SearchField { Code, Description, InStock };
    struct Column
    {
        QString caption;
        QString field;
        bool shown = true;
    };
    struct Captions
    {
        QString searchLabel, fieldLabel, search, clear, newCode, edit, remove;
    };
    // Runs the article form on a record, 0 for a new article; codeedit by default.
    using Editor = std::function<void(quint32 recno)>;

    explicit ArticleList(app::RunContext &ctx, Editor editor = {});

    QString title() const { return QStringLiteral("codelijst1"); }
    Captions captions() const;
    QList<Column> columns() const;
    QStringList searchFields() const;
    static constexpr SearchField initialField = SearchField::Description;

    // The rows read so far, a page at a time as the grid scrolls on.
    int rowCount() const { return m_pager.size(); }
    int moreRows() const { return m_pager.ahead(); }
    void fetchMore();
    QString cell(int row, int column) const;
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    // "Zoek"; false when nothing qualified (the message was shown, the list is whole).
    bool search(const QString &text, SearchField field);
    // "Clear": the restriction goes, the order stays.
    void clear();
    // "Nieuwe Code".
    void newArticle();
    // Enter, a click, and the menu's first entry; nothing on an empty list.
    void edit(int row);
    // The menu's second entry: asks, then deletes; the next article, or the last, is current.
    void remove(int row);

    // Reads the rows again; the current record stays current when it is still shown.
    void refresh();

private:
    store::WorkArea &codes() const;
    bool validRow(int row) const { return row >= 0 && row < m_pager.size(); }

    app::RunContext &m_ctx;
    Editor m_editor;
    bool m_stockShown;
    bool m_french;
    app::RowPager m_pager;
    int m_current = -1;
};

// What the menu entry `codelijst1` runs: opens `fcvar` in slot 10 and `codes` in slot 3, shows the
// list through the Ui (modal, with the menu bar off) and afterwards closes all tables and opens
// `fcvar` again.
void showArticleList(app::RunContext &ctx);

} // namespace codes
