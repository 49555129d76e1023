/*
 * A key press picks a table, which is opened in one work area, put in order and shown in a grid
 * whose edits go straight to the store. The model's constructor walks the area once and keeps the
 * record numbers, so the rows hold their places even when an edit changes the ordering field.
 * Reading then goes by record number through the table, while a change first moves the area to the
 * row's record. The model keeps a reference to the area, so it has to be gone before the areas are
 * closed.
 */
#include "maintenance/viewdb.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "maintenance/tablegrid.h"
#include "store/tableops.h"

#include <array>

namespace maintenance {

namespace {

struct ViewerKey
{
    char key;
    const char *table;
    const char *orderField;
    bool descending;
};

// Keys stand in lower case because viewerTable lowers the typed key before comparing. With
// descending set, the highest factnr comes on the first row.
constexpr std::array<ViewerKey, 8> viewerKeys{{
        {'f', "factuur", "factnr", true},
        {'b', "offerte", "factnr", true},
        {'p', "cp3", "", false},
        {'v', "verkoop", "factnr", true},
        {'c', "codes", "artikel", false},
        {'k', "klanten", "nummerpl", false},
        {'o', "okkazie", "", false},
        {'n', "gvdwagen", "", false},
}};

constexpr int windowRows = 40;
constexpr int windowCols = 132;
constexpr int viewerSlot = 1;

// flags tests 'L' before it asks here, so the 'L' case matters to setData, which would otherwise
// refuse every check box.
bool editable(char type)
{
    switch (type) {
    case 'C':
    case 'M':
    case 'N':
    case 'F':
    case 'D':
    case 'L':
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<ViewerTable> viewerTable(QChar key)
{
    const QChar lower = key.toLower();
    for (const ViewerKey &k : viewerKeys) {
        if (lower == QLatin1Char(k.key))
            return ViewerTable{
                    QString::fromLatin1(k.table), QString::fromLatin1(k.orderField), k.descending};
    }
    return std::nullopt;
}

store::Error openViewerTable(app::RunContext &ctx, int slot, const ViewerTable &view)
{
    // An Error converts to true when something failed. A Missing error goes back as it is, since
    // fcviewdb has its own message for it.
    if (store::Error e = ctx.workAreas().use(slot, view.table))
        return e;
    store::WorkArea &area = ctx.workAreas().area(slot);
    // Key 'p' (cp3) has no order field and ends here before setOrder is tried; a table whose
    // setOrder succeeds ends here too. An empty Error means success.
    if (view.orderField.isEmpty() || !area.setOrder(view.orderField))
        return {};
    return store::indexOn(area, view.orderField, view.orderField);
}

TableGridModel::TableGridModel(store::WorkArea &area,
                               bool descending,
                               const QString &dateFormat,
                               QObject *parent)
    : QAbstractTableModel(parent)
    , m_area(area)
    , m_dateFormat(dateFormat)
{
    if (descending) {
        // eof covers an empty table, and bof ends the walk once skip(-1) goes past the first
        // record.
        for (area.goBottom(); !area.eof() && !area.bof(); area.skip(-1))
            m_rows.append(area.recno());
    } else {
        for (area.goTop(); !area.eof(); area.skip())
            m_rows.append(area.recno());
    }
}

int TableGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TableGridModel::columnCount(const QModelIndex &parent) const
{
    // isOpen is tested first, so table() is not dereferenced for a closed area.
    return parent.isValid() || !m_area.isOpen() ? 0 : int(m_area.table()->fields().size());
}

QString TableGridModel::tableName() const
{
    return m_area.alias();
}

char TableGridModel::fieldType(int column) const
{
    return m_area.table()->fields().at(column).type;
}

QString TableGridModel::text(int row, int column) const
{
    const store::Table &table = *m_area.table();
    const store::Value v = table.value(m_rows.at(row), column);
    const store::Field &f = table.fields().at(column);
    switch (f.type) {
    case 'N':
    case 'F':
        // A null number shows as an empty cell, not as zero; others take their decimals from the
        // field definition.
        return v.isNull() ? QString() : v.toDecimal().toString(f.decimals);
    case 'D':
        return v.toDate().isValid() ? v.toDate().toString(m_dateFormat) : QString();
    case 'L':
        return {};
    default:
        return v.toText();
    }
}

QVariant TableGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const bool logical = fieldType(index.column()) == 'L';
    if (role == Qt::CheckStateRole && logical)
        return m_area.table()->value(m_rows.at(index.row()), index.column()).toBool()
                       ? Qt::Checked
                       : Qt::Unchecked;
    // Editor and display get the same text, so a date is offered in the m_dateFormat that setData
    // parses. A logical field gives no text, only its check state.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && !logical)
        return text(index.row(), index.column());
    return {};
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Counts rows from 1; recno() gives the record number, which differs in a sorted or descending
    // view.
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_area.table()->fields().value(section).name.toLower();
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const char type = fieldType(index.column());
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (type == 'L')
        f |= Qt::ItemIsUserCheckable;
    else if (editable(type))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    const char type = fieldType(index.column());
    // A logical field takes only CheckStateRole, the others only EditRole. 'C' with CheckStateRole
    // fails the second test (false != true); 'C' with DisplayRole passes that one and fails the
    // third.
    if (!editable(type) || (type == 'L') != (role == Qt::CheckStateRole)
        || (type != 'L' && role != Qt::EditRole)) {
        m_lastError = QStringLiteral("this cell cannot be changed so");
        return false;
    }

    store::Value stored;
    if (type == 'L') {
        stored = store::Value(value.toInt() == Qt::Checked);
    } else if (type == 'D') {
        const QString typed = value.toString().trimmed();
        const QDate date = QDate::fromString(typed, m_dateFormat);
        // Empty text passes and is handed on as an invalid QDate. Text that does not parse is
        // refused before the table is touched.
        if (!typed.isEmpty() && !date.isValid()) {
            m_lastError = QStringLiteral("\"%1\" is not a date").arg(typed);
            return false;
        }
        stored = store::Value(date);
    } else {
        // Text is cut to the field by the store; a number the store reads from the text.
        stored = store::Value(value.toString());
    }

    // replace works on the area's current record, so the area must first stand on the record of
    // this row.
    m_area.go(m_rows.at(index.row()));
    store::Error e = m_area.replace(m_area.table()->fields().at(index.column()).name, stored);
    // Flushed only after a successful replace, so that e keeps the first failure.
    if (!e)
        e = m_area.table()->flush();
    m_lastError = e.reason;
    if (e)
        return false;
    emit dataChanged(index, index, {role, Qt::DisplayRole, Qt::EditRole});
    return true;
}

void fcviewdb(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    {
        // The inner block ends the model and the screen before closeAll below closes the area they
        // show.
        std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
        areas.closeAll();
        const app::KeyPress key = screen->waitKey(QStringLiteral("welke database wilt u zien? "));
        const std::optional<ViewerTable> view = key.key == app::Key::Char ? viewerTable(key.ch)
                                                                          : std::nullopt;
        const store::Error e = view ? openViewerTable(ctx, viewerSlot, *view) : store::Error{};
        // Without a view e is empty, so the test on view must come first. An unknown key and a
        // missing table get the same message; other errors show their reason.
        if (!view || e.kind == store::Error::Kind::Missing) {
            ctx.ui().message(QStringLiteral("database niet gevonden"));
        } else if (e) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        } else {
            TableGridModel model(
                    areas.area(viewerSlot), view->descending, ctx.settings().dateFormat);
            showTableGrid(ctx, model);
        }
    }
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace maintenance
