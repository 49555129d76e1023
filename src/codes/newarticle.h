#pragma once

#include "store/decimal.h"
#include "store/error.h"

#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

namespace codes {

// The new-article form of the document editor: its working values and rules, without widgets.
// It works on the article table in slot 3 and stores nothing until OK.
class NewArticleForm
{
public:
    enum class Focus { Code, Description, Stock, Ok };
    enum class Outcome {
        Stored,   // a new article was appended and is current
        Existing, // the code exists: that article is current, nothing was appended
        Refused,  // the code is empty: nothing happened, the form stays open
    };
    struct Captions
    {
        QString code, description, price;
        QString stockBox, margin, purchase, stock, minimum;
        QString ok, cancel;
    };

    static constexpr int codeLength = 16;
    static constexpr int descriptionLength = 49;
    static constexpr const char *amountMask = "9999.99";

    // `codeCell` is the code typed in the line; one beginning with "?" came from a search and
    // gives an empty code box.
    NewArticleForm(app::RunContext &ctx, const QString &codeCell);

    Captions captions() const;
    // The check box and the stock part exist only under stock management.
    bool stockShown() const { return m_stockShown; }
    Focus initialFocus() const { return m_initialFocus; }

    const QString &code() const { return m_code; }
    const QString &description() const { return m_description; }
    const store::Decimal &price() const { return m_price; }
    bool stockManaged() const { return m_stockManaged; }
    const store::Decimal &margin() const { return m_margin; }
    const store::Decimal &purchase() const { return m_purchase; }
    const store::Decimal &stock() const { return m_stock; }
    const store::Decimal &minimum() const { return m_minimum; }

    void setCode(const QString &code);
    void setDescription(const QString &description);
    void setPrice(const store::Decimal &price) { m_price = price; }
    // Shows or hides the stock part; gives where the focus goes next.
    Focus setStockManaged(bool on);
    void setMargin(const store::Decimal &margin) { m_margin = margin; }
    void setPurchase(const store::Decimal &purchase) { m_purchase = purchase; }
    void setStock(const store::Decimal &stock) { m_stock = stock; }
    void setMinimum(const store::Decimal &minimum) { m_minimum = minimum; }

    // Leaving the margin box: a margin above 0 is taken off the sale price to give the
    // purchase price, which can still be changed afterwards.
    void leaveMargin();

    // OK. The code is stored trimmed and in upper case. An empty code is refused and a code
    // that exists switches to that article with a message, as the article form does, so that
    // no duplicate is stored.
    Outcome ok();
    // Cancel and Escape: sets `nieuwecodecancel`.
    void cancel();

private:
    store::Error storeArticle(store::WorkArea &codes, const QString &code) const;

    app::RunContext &m_ctx;
    bool m_stockShown;
    bool m_french;
    Focus m_initialFocus;
    QString m_code;
    QString m_description;
    store::Decimal m_price;
    bool m_stockManaged = false;
    store::Decimal m_margin;
    store::Decimal m_purchase;
    store::Decimal m_stock;
    store::Decimal m_minimum;
};

// The purchase price left by a margin on the sale price (not a mark-up on the purchase price).
store::Decimal purchaseFromMargin(const store::Decimal &price, const store::Decimal &margin);

// The new-article form for the code in the line, shown by the services' article-search host
// (see articlesearchhost.h).
void nieuwecode(app::RunContext &ctx, const QString &codeCell);

} // namespace codes
