#pragma once

#include "app/formmodel.h"
#include "books/booklist.h"
#include "lists/invoicedeletion.h"
#include "lists/invoicelistmenu.h"
#include "lists/invoicerenumber.h"

#include <QList>
#include <QString>

#include <functional>

namespace app {
class RunContext;
}
namespace store {
class Value;
class WorkArea;
} // namespace store

namespace lists {

// What the list starts; the tests put stand-ins in place of the real flows.
struct InvoiceListActions
{
    std::function<void(app::RunContext &)> fcadd;
    std::function<void(app::RunContext &, qint64)> fcedit;
    std::function<void(app::RunContext &)> wijzigklant;
    std::function<void(app::RunContext &)> fcboodschap;
    std::function<void(app::RunContext &)> betaald;               // the payments overview
    std::function<void(app::RunContext &, qint64)> bekijkfactuur; // reprint
    std::function<void(app::RunContext &)> printreeks;            // reprint a series
    std::function<void(app::RunContext &)> fcalter;               // print with another plate
    std::function<bool(app::RunContext &, DeletionMode)> verwijderfact;
    std::function<RenumberOutcome(app::RunContext &)> fcrenum;
    // The payment reminders of an invoice, on paper and by mail.
    std::function<void(app::RunContext &, qint64)> herinnering;
    std::function<void(app::RunContext &, qint64)> mailherinnering;

    static InvoiceListActions standard();
};

enum class ColumnKind { Text, Number, Amount, Date, Check, Payment };

struct InvoiceColumn
{
    QString field; // of `factuur`
    ColumnKind kind;
    QString caption;
};

// One choice of the search box: what it shows, its key and the header field it searches. The
// unpaid choice has no field: it keeps the headers whose `betaald` is off.
struct SearchChoice
{
    QString text;
    QString key;
    QString field;
};

inline const QString UnpaidKey = QStringLiteral("betaald");

QList<InvoiceColumn> invoiceColumns(InvoiceListMode mode, bool french);
QList<SearchChoice> searchChoices(InvoiceListMode mode, bool french);

struct InvoiceListCaptions
{
    QString searchLabel; // before the search text
    QString fieldLabel;  // before the choice box
    QString search;
    QString clear;
    QString newInvoice;
    QString payments;
    QString generalRemark;
};
InvoiceListCaptions invoiceListCaptions(bool french);

inline const QString NothingFoundMessage = QStringLiteral(
        "Er werden geen facturen gevonden met deze zoekcriteria");

inline const QString OrdinaryInvoicesOnlyMessage = QStringLiteral(
        "Deze bewerking kan enkel op gewone facturen worden uitgevoerd!");

// The names of the list's boxes and buttons.
namespace invoicelistname {
inline const QString SearchText = QStringLiteral("searchText");
inline const QString SearchField = QStringLiteral("searchField");
inline const QString Search = QStringLiteral("zoek");
inline const QString Clear = QStringLiteral("clear");
inline const QString NewInvoice = QStringLiteral("nieuweFactuur");
inline const QString Payments = QStringLiteral("betalingsoverzicht");
inline const QString GeneralRemark = QStringLiteral("boodschap");
} // namespace invoicelistname

// The invoice book in slot 1 as a list, newest number first: its rows, the search, the buttons
// and the right-click menu. The caller has `factuur` open in slot 1 and the configuration in
// slot 10; the list works on the current order and filter of slot 1 and leaves them so.
class InvoiceList : public BookList
{
public:
    InvoiceList(app::RunContext &ctx,
                InvoiceListMode mode,
                InvoiceListActions actions = InvoiceListActions::standard());

    InvoiceListMode mode() const { return m_mode; }
    QString title() const override;
    bool french() const { return m_french; }
    const InvoiceListCaptions &captions() const { return m_captions; }
    bool showsPaymentsButton() const { return m_paymentsButton; }
    const QList<InvoiceColumn> &shownColumns() const { return m_columns; }
    const QList<SearchChoice> &choices() const { return m_choices; }

    QString cell(int row, int column) const override;
    bool isChecked(int row, int column) const override; // check-box columns
    bool isOpenInvoice(int row) const;                  // `betaling` "W": shown yellow

    int choice() const { return m_choice; }
    void setChoice(int row);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }

    // The buttons.
    void search();
    void clear();
    void newInvoice();
    void paymentsOverview();
    void generalRemark();

    // A click or Enter on a row opens its invoice; the click then asks the grid to scroll back
    // to the left and refreshes. Nothing happens off the rows.
    void click(int row) override;
    void enter(int row) override;
    int scrollLeftRequests() const override { return m_scrollLeft; }

    // The right-click menu of the row; empty off the rows.
    QList<InvoiceMenuItem> menuItems(int row) const;
    QList<app::ListAction> menu(int row) const override;
    void trigger(int row, const QString &operation) override;

    void close() { ModalModel::close(app::FormExit::Cancel); }

    // The list as a window shows it.
    QList<app::ListColumn> columns() const override;
    QList<app::FormButton> buttons() const override;
    QList<app::FormButton> boxButtons() const override;
    void press(const QString &button) override;
    QColor rowColour(int row) const override;
    QList<app::Box> boxes() const override;
    QString boxText(const QString &box) const override;
    void editBox(const QString &box, const QString &text) override;
    int boxChoice(const QString &box) const override;
    void chooseOption(const QString &box, int option) override;
    app::ListLook look() const override;

private:
    void editInvoice(int row);

    InvoiceListMode m_mode;
    InvoiceListActions m_actions;
    bool m_french = false;
    bool m_paymentsButton = false;
    InvoiceListCaptions m_captions;
    QList<InvoiceColumn> m_columns;
    QList<SearchChoice> m_choices;
    int m_choice = 0;
    QString m_searchText;
    int m_scrollLeft = 0;
};

} // namespace lists
