/*
 * Checks the table viewer from the key press down to the stored value. viewerTable() turns a key
 * into a table and an order, openViewerTable() opens it in a work area, and TableGridModel shows
 * and edits the records there. The fixtures build on one another: Viewer fills the tables, and
 * Grid opens the invoices and puts a model on them. The tests of fcviewdb go through the scripted
 * screen instead, so their answers must be queued before the call.
 */
#include "maintenance/tablegrid.h"
#include "maintenance/viewdb.h"
#include "maintenance_install.h"

using namespace maintenancetest;
using maintenance::TableGridModel;
using Kind = app::ScriptedUi::Shown::Kind;

namespace {

// One key and what viewerTable() has to make of it. An empty order means that the table has no
// order field, not that the key is unknown.
struct KeyCase
{
    char key;
    const char *table; // empty: none
    const char *order;
    bool descending;
};

class ViewerKeys : public ::testing::TestWithParam<KeyCase>
{};

TEST_P(ViewerKeys, PickTheirTableInEitherCase)
{
    const KeyCase c = GetParam();
    // The upper case form has to give the same result. For the digit 1 both forms are equal, so
    // that case simply runs twice.
    for (const QChar key : {QChar(QLatin1Char(c.key)), QChar(QLatin1Char(c.key)).toUpper()}) {
        const auto view = maintenance::viewerTable(key);
        // Stops before view is read, because an unknown key gives no value to look into.
        if (!*c.table) {
            EXPECT_FALSE(view) << c.key;
            continue;
        }
        ASSERT_TRUE(view) << c.key;
        EXPECT_EQ(view->table, QLatin1String(c.table));
        EXPECT_EQ(view->orderField, QLatin1String(c.order));
        EXPECT_EQ(view->descending, c.descending);
    }
}

INSTANTIATE_TEST_SUITE_P(Table,
                         ViewerKeys,
                         ::testing::Values(KeyCase{'f', "factuur", "factnr", true},
                                           KeyCase{'b', "offerte", "factnr", true},
                                           KeyCase{'p', "cp3", "", false},
                                           KeyCase{'v', "verkoop", "factnr", true},
                                           KeyCase{'c', "codes", "artikel", false},
                                           KeyCase{'k', "klanten", "nummerpl", false},
                                           KeyCase{'o', "okkazie", "", false},
                                           KeyCase{'n', "gvdwagen", "", false},
                                           KeyCase{'x', "", "", false},
                                           KeyCase{'1', "", "", false}));

class Viewer : public Install
{
protected:
    void SetUp() override
    {
        Install::SetUp();
        // A failed ASSERT in the base only leaves that function, so without this check the rows
        // would be added to a half-built installation.
        if (HasFatalFailure())
            return;
        // Added out of order on purpose: neither the order of entry nor its reverse matches a
        // sorted one. The number is repeated in klantnaam, which lets a test recognise a record by
        // a text field.
        for (int nr : {20230002, 20230005, 20230001})
            add("factuur", {{"factnr", nr}, {"klantnaam", QString::number(nr)}});
        for (int nr : {20230002, 20230005, 20230001})
            add("verkoop", {{"factnr", nr}});
        for (const char *plate : {"2BBB222", "1AAA111", "3CCC333"})
            add("klanten", {{"nummerpl", plate}});
        // The viewer has to open its tables itself, so nothing from the filling stays open.
        ctx->workAreas().closeAll();
    }

    // The grid's first column, row by row, as the viewer showed it.
    QStringList shownFirstColumn() const
    {
        QStringList out;
        for (const auto &pick : ui.log(Kind::Pick)) {
            // The rows of a pick list come as one text with line breaks. Skipping empty sections
            // passes over leading spaces, so a padded first column still gives its value.
            for (const QString &row : pick.text.split(u'\n'))
                out << row.section(u' ', 0, 0, QString::SectionSkipEmpty);
        }
        return out;
    }
};

// The question is printed and the key read, but no list appears. The screen is still closed once
// and the configuration is open afterwards.
TEST_F(Viewer, AnUnknownKeyShowsDatabaseNietGevonden)
{
    ui.answerKey(QChar(u'x'));
    maintenance::fcviewdb(*ctx);
    EXPECT_EQ(ui.messages(), QStringList{"database niet gevonden"});
    EXPECT_TRUE(ui.log(Kind::Pick).isEmpty());
    EXPECT_EQ(ui.printed(), QStringList{"welke database wilt u zien? "});
    EXPECT_EQ(ui.log(Kind::ScreenClosed).size(), 1);
    EXPECT_TRUE(configOpen());
}

struct OrderCase
{
    char key;
    const char *title;
    QStringList firstColumn;
};

// Adds a parameter to the Viewer fixture, so the same filled tables serve for each key.
class ViewerOrders : public Viewer, public ::testing::WithParamInterface<OrderCase>
{};

TEST_P(ViewerOrders, ShowTheTableInItsOrder)
{
    ui.answerKey(QChar(QLatin1Char(GetParam().key)));
    ui.answerChoice(-1);
    maintenance::fcviewdb(*ctx);
    const auto picks = ui.log(Kind::Pick);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.first().title, QLatin1String(GetParam().title));
    EXPECT_EQ(shownFirstColumn(), GetParam().firstColumn);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(configOpen());
    // The table shown is closed again when the viewer ends, while the configuration stays open.
    EXPECT_FALSE(ctx->workAreas().area(1).isOpen());
}

INSTANTIATE_TEST_SUITE_P(
        Keys,
        ViewerOrders,
        ::testing::Values(
                // The invoices and their lines newest number first; the lines have no tag.
                OrderCase{'F', "factuur", {"20230005", "20230002", "20230001"}},
                OrderCase{'v', "verkoop", {"20230005", "20230002", "20230001"}},
                OrderCase{'k', "klanten", {"1AAA111", "2BBB222", "3CCC333"}}));

// The grid over the invoices, in the viewer's order, and a way to read back what was stored.
class Grid : public Viewer
{
protected:
    void SetUp() override
    {
        Viewer::SetUp();
        if (HasFatalFailure())
            return;
        // Sorted newest first, the rows are 20230005, 20230002 and 20230001. As they were entered
        // as second, first and third, row and record number differ, so recno() is needed to get
        // from one to the other.
        ASSERT_TRUE(maintenance::openViewerTable(*ctx, 1, *maintenance::viewerTable(u'f')).ok());
        model = std::make_unique<TableGridModel>(area(), true, ctx->settings().dateFormat);
    }

    int column(const char *field) const
    {
        return area().table()->fieldIndex(QString::fromLatin1(field));
    }
    QModelIndex cell(int row, const char *field) const { return model->index(row, column(field)); }
    // Reads from the table and not through the model, so a wrong value cannot hide behind the way
    // the model shows it.
    store::Value stored(int row, const char *field) const
    {
        return area().table()->value(model->recno(row), column(field));
    }

    std::unique_ptr<TableGridModel> model;
};

TEST_F(Grid, ShowsEveryFieldAndRecord)
{
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), area().table()->fields().size());
    EXPECT_EQ(model->headerData(column("klantnaam"), Qt::Horizontal).toString(), "klantnaam");
    EXPECT_EQ(model->data(cell(0, "klantnaam")).toString(), "20230005");
    // An amount that was not filled in shows as empty text, not as zero.
    EXPECT_EQ(model->data(cell(0, "fcinc")).toString(), "");
    // A yes/no field is changed by its check box and cannot be typed in.
    EXPECT_TRUE(model->flags(cell(0, "betaald")) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model->flags(cell(0, "betaald")) & Qt::ItemIsEditable);
}

// One attempt to change a field. A null shown skips the check on the display; an empty text does
// not, and asks for an empty cell.
struct Edit
{
    const char *field;
    QVariant typed;
    int role;
    bool accepted;
    store::Value stored; // what the field holds afterwards
    QString shown;
};

class GridEdits : public Grid, public ::testing::WithParamInterface<Edit>
{};

TEST_P(GridEdits, AreStoredAsTyped)
{
    const Edit e = GetParam();
    // Row 1 is the middle record, 20230002, so a change that ended up in row 0 would be noticed
    // below.
    const QModelIndex index = cell(1, e.field);
    EXPECT_EQ(model->setData(index, e.typed, e.role), e.accepted) << s(model->lastError());
    EXPECT_EQ(stored(1, e.field), e.stored);
    // The error text has to follow the outcome: empty after an accepted edit, filled after a
    // refused one.
    EXPECT_EQ(model->lastError().isEmpty(), e.accepted);
    if (!e.shown.isNull()) {
        EXPECT_EQ(model->data(index).toString(), e.shown);
    }
    // The other records stay as they were.
    EXPECT_EQ(stored(0, "klantnaam").toText(), "20230005");
}

// 121.5 is stored as 12150 units with 2 decimals and shown as 121.50. A word in an amount and 31
// February are refused and leave the field empty. betaald takes a check state but not a typed T,
// and a memo text keeps its line break.
INSTANTIATE_TEST_SUITE_P(
        Kinds,
        GridEdits,
        ::testing::Values(Edit{"klantnaam",
                               "Janssens",
                               Qt::EditRole,
                               true,
                               store::Value("Janssens"),
                               "Janssens"},
                          Edit{"fcinc",
                               "121.5",
                               Qt::EditRole,
                               true,
                               store::Decimal::fromUnits(12150, 2),
                               "121.50"},
                          Edit{"fcinc", "veel", Qt::EditRole, false, store::Value(), ""},
                          Edit{"factdatum",
                               "01/03/2023",
                               Qt::EditRole,
                               true,
                               QDate(2023, 3, 1),
                               "01/03/2023"},
                          Edit{"factdatum", "31/02/2023", Qt::EditRole, false, store::Value(), ""},
                          Edit{"betaald", int(Qt::Checked), Qt::CheckStateRole, true, true, {}},
                          Edit{"betaald", "T", Qt::EditRole, false, store::Value(), {}},
                          Edit{"factopm",
                               "lijn 1\nlijn 2",
                               Qt::EditRole,
                               true,
                               store::Value("lijn 1\nlijn 2"),
                               "lijn 1\nlijn 2"}));

TEST_F(Grid, AnEditIsInTheFileAtOnce)
{
    ASSERT_TRUE(model->setData(cell(0, "klantnaam"), "Maes"));
    store::Error e;
    // A second, shared opening of the same file while the model still has its own open: the edit
    // must be visible without closing the grid or saving first.
    const auto other = store::Table::open(table("factuur"), store::OpenMode::Shared, &e);
    ASSERT_TRUE(other) << s(e.reason);
    EXPECT_EQ(other->value(model->recno(0), other->fieldIndex(u"klantnaam")).toText(), "Maes");
}

TEST_F(Grid, PickListRowsFollowTheGrid)
{
    // Row 2 is the oldest invoice in this descending order, and its number comes first in the
    // text, followed by a space.
    EXPECT_TRUE(maintenance::gridRow(*model, 2).startsWith("20230001 "));
}

} // namespace
