#pragma once

#include "store/decimal.h"

#include <QMap>
#include <QString>

namespace app {
class RunContext;
}

namespace texteditor {

// The stock movements of one document in the text editor. A document line takes its quantity
// out of stock ("FCT") when stock management is on, the document is in the invoice book and
// the article is stock-managed; a credit note takes it back in. Every correction and removal
// goes through the same rule, and what this session booked can be given back as a whole.
class StockBook
{
public:
    StockBook(app::RunContext &ctx, bool credit);

    bool stockManagement() const { return m_stockbeh; }
    // The article `code` exists and is stock-managed, and the document books stock.
    bool books(const QString &code) const;
    // Books the line's quantity of the code out (in for a credit note).
    void bookLine(const QString &code, const store::Decimal &quantity);
    // Undoes bookLine for a line that leaves the document or changes.
    void unbookLine(const QString &code, const store::Decimal &quantity);
    // A stock top-up typed on the article screen ("ADD"); not part of the document.
    void topUp(const QString &code, const store::Decimal &quantity, const QString &remark);
    // Gives back every line booking made since the editor opened.
    void giveBack();

private:
    void fct(const QString &code, const store::Decimal &quantity);

    app::RunContext &m_ctx;
    bool m_credit;
    bool m_stockbeh;
    bool m_invoiceBook;
    QMap<QString, store::Decimal> m_booked; // net quantity taken out, per code key
};

} // namespace texteditor
