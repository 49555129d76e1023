#pragma once

#include "app/formmodel.h"
#include "customers/historyqueries.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace app {
class RunContext;
}
namespace store {
class Table;
}

// The work order sheet: one work order of `werk` (slot 1) with its customer (`klanten`, slot 2)
// and the vehicle's earlier invoices (`factuur`, slot 5).
namespace lists {

namespace werkslot {
constexpr int invoices = 5; // `factuur` while the work order book is open
}

// A memo's lines, each at most `width` characters: a longer line goes on as the next one.
QStringList memoLines(const QString &memo, int width = 254);

// The one-line summary of the planned work: the memo's first five lines, each trimmed,
// joined by single blanks.
QString workSummary(const QString &memo);

// The remark lines of the plate's invoice with the highest number, as the printers read them:
// the lines of its remark, or its stored print lines when the remark is empty. Three lines,
// blank without such an invoice. Nothing is written.
QStringList previousRemarkLines(const store::Table &factuur, const QString &plate);

// The history rows as the sheet lists them: a header line, then one line a row.
QStringList historyLines(const customers::ResultSet &rows, bool french);

// The customer's plate (upper case), name and make into the work order, leading blanks gone.
void copyCustomerIntoWorkOrder(app::RunContext &ctx);

// What closing the sheet does, whichever button closed it: the customer's fields into the
// work order when a customer is current, and the summary from the memo.
void closeWorkOrder(app::RunContext &ctx);

namespace werkfichename {
inline const QString Date = QStringLiteral("wdatum");
inline const QString Work = QStringLiteral("werk");
inline const QString Remark = QStringLiteral("opmerkingen");
inline const QString History = QStringLiteral("historiek");
inline const QString Print = QStringLiteral("printen");
inline const QString Save = QStringLiteral("opslaan");
inline const QString Cancel = QStringLiteral("cancel");
inline const QString Customer = QStringLiteral("wijzigklant");
} // namespace werkfichename

// `werkfiche`: the boxes are stored in the records as they are left; there is no undo.
class WerkficheForm : public app::FormModel
{
public:
    using Printer = std::function<void(app::RunContext &)>;
    WerkficheForm(app::RunContext &ctx,
                  QStringList remark,
                  customers::ResultSet history,
                  Printer printer);

    QString title() const override { return QStringLiteral("werkfiche"); }
    QString heading() const override;
    bool scrolls() const override { return true; }
    bool maximised() const override { return true; } // room for the history
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    void press(const QString &button) override;
    void ctrlW() override { close(app::FormExit::CtrlW); }

    const QStringList &remark() const { return m_remark; }
    const customers::ResultSet &history() const { return m_history; }

private:
    bool customerCurrent() const;

    app::RunContext &m_ctx;
    bool m_french;
    QStringList m_remark;
    customers::ResultSet m_history;
    Printer m_printer;
};

// `haalwrk2`: the work order of record `recno` on the sheet, its customer current in slot 2
// (or none: the work order keeps its own copies). The printer is what "Opslaan + Printen"
// prints before the sheet closes.
void haalwrk2(app::RunContext &ctx, quint32 recno, const WerkficheForm::Printer &printer);
// With the program's print.
void haalwrk2(app::RunContext &ctx, quint32 recno);

} // namespace lists
