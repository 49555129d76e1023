#pragma once

#include "books/booklist.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace app {
class RunContext;
}

// The work order book: the list of every work order, newest date first, over `werk` in
// slot 1, with the customers in slot 2, the invoices in slot 5 and `fcvar` in slot 10.
namespace lists {

namespace werkop {
inline const QString Print = QStringLiteral("printen");
inline const QString Edit = QStringLiteral("wijzig");
inline const QString Delete = QStringLiteral("verwijder");
inline const QString DeleteOld = QStringLiteral("verwijderoud");
} // namespace werkop

namespace werklistname {
inline const QString New = QStringLiteral("nieuw");
inline const QString NextDay = QStringLiteral("volgendedag");
} // namespace werklistname

inline const QString NoWorkOrdersMessage = QStringLiteral("Er zijn geen werkfiches");

// Soft-deletes every live work order dated more than 30 days before today; how many.
int deleteOlderThanAMonth(store::WorkArea &werk, const QDate &today);

// What the book starts; the tests may put stand-ins in place of the sheet.
struct WerkBookActions
{
    std::function<void(app::RunContext &, quint32)> sheet; // `haalwrk2` on the record

    static WerkBookActions standard();
};

// `werklijst1`.
class WerkList : public BookList
{
public:
    explicit WerkList(app::RunContext &ctx, WerkBookActions actions = WerkBookActions::standard());

    QString title() const override { return QStringLiteral("werklijst1"); }
    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;
    app::ListLook look() const override;
    QList<app::FormButton> buttons() const override;
    void press(const QString &button) override;
    void click(int row) override { open(row); }
    void enter(int row) override { open(row); }
    QList<app::ListAction> menu(int row) const override;
    void trigger(int row, const QString &operation) override;

    // The parts of the list, as its buttons and menu run them.
    void open(int row);
    void newWorkOrder();
    void printRow(int row);
    void printNextWorkDay();
    void remove(int row);
    void removeOld();

private:
    void firstByDate();

    WerkBookActions m_actions;
    bool m_french = false;
};

// The new work order flow: the start dialog, the customer (or the dealer's vehicle) found or
// made, then a work order dated today for it. The record number of the new work order; 0
// when a step was cancelled.
quint32 appendWorkOrder(app::RunContext &ctx);

// `werkfm1`'s list: every table closed, then the book with its tables, the menu bar off.
void werklijst1(app::RunContext &ctx, WerkBookActions actions = WerkBookActions::standard());

} // namespace lists
