#pragma once

#include "app/formmodel.h"
#include "books/booklist.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace app {
class RunContext;
}
namespace store {
class Table;
class Value;
class WorkArea;
} // namespace store

namespace lists {

// The next number of the quote book: the highest `factnr` of every record, deleted ones and
// those a filter hides included, plus 1; the year times 10000 plus 1 for an empty table.
qint64 nextQuoteNumber(const store::Table &offerte, const QDate &today);

// An estimate or delivery note: a type beginning "Bestek" or "Levering", in that case. The
// letterhead types and a firm's own word are quotes.
bool isEstimate(const QString &type);

enum class QuoteListMode { Vehicle, General };

// The operations of the list's right-click menu.
namespace quoteop {
inline const QString Edit = QStringLiteral("wijzig");
inline const QString Delete = QStringLiteral("verwijder");
inline const QString Invoice = QStringLiteral("fcbestek");
inline const QString WorkOrder = QStringLiteral("werkbestek");
} // namespace quoteop

// The menu of a row with its type, in the order shown.
QList<app::ListAction> quoteListMenu(QuoteListMode mode, bool french, const QString &type);

struct QuoteColumn
{
    QString field; // of `offerte`
    bool date;
    QString caption;
};
QList<QuoteColumn> quoteColumns(QuoteListMode mode, bool french);

struct QuoteListCaptions
{
    QString searchLabel;
    QString search;
    QString clear;
    QString newDocument;
};
QuoteListCaptions quoteListCaptions(bool french, bool deliveryNotes);

inline const QString QuotesNotFoundMessage = QStringLiteral(
        "Er werden geen offertes gevonden met deze zoekcriteria");

QString deleteQuoteQuestion(bool french, const QString &customer);

namespace quotelistname {
inline const QString SearchText = QStringLiteral("searchText");
inline const QString Search = QStringLiteral("zoek");
inline const QString Clear = QStringLiteral("clear");
inline const QString NewDocument = QStringLiteral("nieuw");
} // namespace quotelistname

// What the list starts; the tests put stand-ins in place of the real flows.
struct QuoteListActions
{
    std::function<void(app::RunContext &)> offadd;
    std::function<void(app::RunContext &, qint64)> offedit;
    // Run once the list has closed: the estimate into an invoice, or into a work order.
    std::function<void(app::RunContext &, qint64)> fcbestek;
    std::function<void(app::RunContext &, qint64)> werkbestek;

    static QuoteListActions standard();
};

// What the list asks of its caller once it has closed itself.
struct QuoteListOutcome
{
    enum class Next { Nothing, Invoice, WorkOrder };
    Next next = Next::Nothing;
    qint64 number = 0;
};

// The quote book in slot 1 as a list, newest number first. The caller has `offerte` open in
// slot 1 and the configuration in slot 10.
class QuoteList : public BookList
{
public:
    QuoteList(app::RunContext &ctx,
              QuoteListMode mode,
              QuoteListActions actions = QuoteListActions::standard());

    QString title() const override { return QStringLiteral("offlijst1"); }
    const QuoteListCaptions &captions() const { return m_captions; }
    const QuoteListOutcome &outcome() const { return m_outcome; }

    QString cell(int row, int column) const override;

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }

    void search();
    void clear();
    void newDocument();
    void click(int row) override;
    void enter(int row) override;
    QList<app::ListAction> menu(int row) const override;
    void trigger(int row, const QString &operation) override;

    QList<app::ListColumn> columns() const override;
    QList<app::FormButton> buttons() const override;
    QList<app::FormButton> boxButtons() const override;
    void press(const QString &button) override;
    QList<app::Box> boxes() const override;
    QString boxText(const QString &box) const override;
    void editBox(const QString &box, const QString &text) override;

private:
    void edit(int row);
    void remove(int row);

    QuoteListMode m_mode;
    QuoteListActions m_actions;
    bool m_french = false;
    QuoteListCaptions m_captions;
    QList<QuoteColumn> m_columns;
    QString m_searchText;
    QuoteListOutcome m_outcome;
};

// `offlijst1` and `offlijst2`: the list with the menu bar off; on closing every table is
// closed and `fcvar` opened again, then the invoice or work order the menu asked for runs.
void quoteList(app::RunContext &ctx,
               QuoteListMode mode,
               QuoteListActions actions = QuoteListActions::standard());

} // namespace lists
