#pragma once

#include "store/error.h"

#include <QAbstractTableModel>
#include <QChar>
#include <QList>
#include <QString>

#include <optional>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

namespace maintenance {

// A table the viewer shows and the order it shows it in.
struct ViewerTable
{
    QString table;
    QString orderField; // empty: record order
    bool descending = false;
};

// The table a key picks, in either case; nullopt for a key that picks none.
std::optional<ViewerTable> viewerTable(QChar key);

// Opens the table in the slot through the table search path and sets its order; a field the
// table has no tag for gets an index of this run.
store::Error openViewerTable(app::RunContext &ctx, int slot, const ViewerTable &view);

// Every field and record of the table open in a work area, in the area's order from its first
// record (from its last when descending). Changes are written to the table as they are made.
// Logical fields are check boxes; fields of other kinds than text, memo, number, date and
// logical are shown only.
class TableGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    TableGridModel(store::WorkArea &area,
                   bool descending,
                   const QString &dateFormat,
                   QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section,
                        Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QString tableName() const;
    char fieldType(int column) const;
    quint32 recno(int row) const { return m_rows.value(row); }
    // Why the last change was refused; empty when it was stored.
    const QString &lastError() const { return m_lastError; }

private:
    QString text(int row, int column) const;

    store::WorkArea &m_area;
    QString m_dateFormat;
    QList<quint32> m_rows;
    QString m_lastError;
};

// The viewer: asks for the key of a table, shows that table in an editable grid and ends with
// all tables closed and the configuration open in its slot again.
void fcviewdb(app::RunContext &ctx);

} // namespace maintenance
