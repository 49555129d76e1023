// Column widths a list gives in characters: any text of that many capitals and digits shows
// whole, a caption wider than that keeps its room, a column without a width keeps the window's.

#include "app/formmodel.h"
#include "app/forms/listdialog.h"
#include "qtapp.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace {

using app::ListColumn;

class WidthList : public app::ListModel
{
public:
    explicit WidthList(QList<ListColumn> columns, QString text)
        : m_columns(std::move(columns))
        , m_text(std::move(text))
    {}
    QString title() const override { return QStringLiteral("lijst"); }
    QList<ListColumn> columns() const override { return m_columns; }
    int rowCount() const override { return 1; }
    QString cell(int, int) const override { return m_text; }
    QList<app::FormButton> buttons() const override { return {}; }
    void press(const QString &) override {}
    void click(int) override {}
    void enter(int) override {}

private:
    QList<ListColumn> m_columns;
    QString m_text;
};

// The room the view gives a cell's text in the column.
int textRoom(const QTableView &table, int column)
{
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table)
                       + 1;
    return table.columnWidth(column) - 2 * margin - table.showGrid();
}

TEST(ListWidths, ColumnsGivenInCharactersShowTheirTextWhole)
{
    testutil::ensureQtApplication();
    struct Row
    {
        const char *caption;
        int width;
        const char *text; // fills the width
    };
    const Row rows[] = {
            {"Chassis", 17, "WMWZZZ3CZWE000017"},
            {"Nr", 10, "0123456789"},
            {"Kl", 4, "WWWW"},
            {"Omschrijving van het werk", 3, "ABC"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        WidthList sized({{QStringLiteral("Eerst")},
                         [&] {
                             ListColumn c{QString::fromLatin1(r.caption)};
                             c.width = r.width;
                             return c;
                         }()},
                        QString::fromLatin1(r.text));
        forms::ListDialog dialog(sized);
        dialog.show();
        QTableView *table = dialog.table();
        const QFontMetrics metrics(table->font());
        EXPECT_GE(textRoom(*table, 1), metrics.horizontalAdvance(QString::fromLatin1(r.text)));
        EXPECT_GE(table->columnWidth(1), table->horizontalHeader()->sectionSizeHint(1));
        EXPECT_EQ(table->columnWidth(0), table->horizontalHeader()->defaultSectionSize());
    }
}

} // namespace
