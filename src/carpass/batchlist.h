#pragma once

#include "app/formmodel.h"

#include <QList>

namespace store {
class WorkArea;
}

// The queued readings before a batch transfer (`carplijst1`): the user takes single readings
// out, chooses whether a report is printed, and sends or cancels.
namespace carpass {

class QueueList : public app::ListModel
{
public:
    // The queue is the area of slot 7; removals are written at once.
    QueueList(app::RunContext &ctx, store::WorkArea &queue, bool french);

    bool sendChosen() const { return m_send; }
    bool printReport() const { return m_report; }

    QString title() const override;
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    QString cell(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    void press(const QString &button) override;
    void click(int row) override { m_current = row; }
    void enter(int row) override { m_current = row; }
    QList<app::ListAction> menu(int row) const override;
    void trigger(int row, const QString &action) override;
    int currentRow() const override { return m_rows.isEmpty() ? -1 : m_current; }
    void setCurrentRow(int row) override { m_current = row; }
    QList<app::Box> boxes() const override;
    bool boxChecked(const QString &box) const override;
    void tickBox(const QString &box, bool on) override;

private:
    struct Row
    {
        quint32 recno;
        QString chassis, km, datum;
        qint64 factnr;
    };
    void load();
    void remove(int row);

    app::RunContext &m_ctx;
    store::WorkArea &m_queue;
    bool m_french;
    QList<Row> m_rows;
    int m_current = 0;
    bool m_send = false;
    bool m_report = true;
};

struct QueueChoice
{
    bool send = false;
    bool printReport = true;
};

// Shows the list with the menu bar off.
QueueChoice carplijst1(app::RunContext &ctx, store::WorkArea &queue, bool french);

} // namespace carpass
