#pragma once

#include "app/formmodel.h"
#include "store/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The payments overview of the invoice book: every invoice the list shows, with its paid
// mark to tick; the unpaid ones older than a number of days as a report, and all unpaid ones
// as the text file `betalingen.txt`.
namespace lists {

constexpr int DefaultOverdueDays = 15;
constexpr int MaxOverdueDays = 999;
// The slot the overview reads the book through, so that the list's own slot keeps its place.
constexpr int PaymentsSlot = 12;

// Unpaid and dated on or before today minus the days.
bool isOverdue(bool betaald, const QDate &factdatum, const QDate &today, int days);

// `betalingen.txt`: a heading with the field names, then every live unpaid invoice that the
// area lets through, newest number first, each field at its display width.
QStringList paymentListing(store::WorkArea &invoices);
// Writes the file in the install directory and shows it; false after a message.
bool betalingen(app::RunContext &ctx, store::WorkArea &invoices);

// The screen "Betaald" over the invoices of `PaymentsSlot`, newest first. Only the paid check
// box changes: ticking or clearing it stores the mark at once; other clicks and Enter select.
class PaymentsOverview : public app::ListModel
{
public:
    explicit PaymentsOverview(app::RunContext &ctx);

    QString title() const override;
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    bool isChecked(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    void press(const QString &button) override;
    void click(int row) override { setCurrentRow(row); }
    void enter(int row) override { setCurrentRow(row); }
    void tick(int row, int column) override;
    int currentRow() const override { return m_current; }
    void setCurrentRow(int row) override;
    QList<app::Box> boxes() const override;
    QString boxText(const QString &box) const override;
    void editBox(const QString &box, const QString &text) override;

    int days() const { return m_days; }
    // The invoice numbers the report prints, in its order.
    QList<qint64> overdue() const;
    void print();    // "Printen ": the report in the preview, then the screen closes
    void textFile(); // "Lijst in tekstbestand opslaan"

private:
    struct Row
    {
        quint32 recno;
        qint64 factnr;
        QDate factdatum;
        QString betaling, nummerpl, klantnaam, klantbtw;
        store::Decimal fcinc; // formatted when shown: most rows never are
        bool betaald;
    };
    void read();
    store::WorkArea &area() const;

    app::RunContext &m_ctx;
    bool m_french = false;
    int m_days = DefaultOverdueDays;
    QList<Row> m_rows;
    int m_current = -1;
};

// Opens the overview over the book of slot 1 as the list filters it.
void betaald(app::RunContext &ctx);

} // namespace lists
