/*
 * Runs the article search forms as plain questions and pick lists of the Ui, for a run whose
 * services hold no other host. The form objects keep the state and take the decisions; the host
 * carries the answers in and finishes by calling an action on them. articleSearchHost() creates
 * this host on first use and stores it in the services, so later calls get the same one.
 */
#include "codes/articlesearchhost.h"

#include "app/runcontext.h"
#include "codes/articlesearch.h"
#include "codes/newarticle.h"

namespace codes {

namespace {

// The form's boxes asked one after another; false when one was cancelled.
bool askBoxes(app::Ui &ui, NewArticleForm &form)
{
    const NewArticleForm::Captions c = form.captions();
    const QString mask = QString::fromLatin1(NewArticleForm::amountMask);
    auto askAmount = [&](const QString &caption, const store::Decimal &value) {
        return ui.askNumber({caption, QStringLiteral("nieuwecode"), value, mask});
    };
    const auto code = ui.askText({c.code,
                                  QStringLiteral("nieuwecode"),
                                  form.code(),
                                  QString(),
                                  NewArticleForm::codeLength});
    if (!code)
        return false;
    // Each answer goes into the form at once, so when the boxes are asked again they offer what
    // was entered before.
    form.setCode(*code);
    const auto description = ui.askText({c.description,
                                         QStringLiteral("nieuwecode"),
                                         form.description(),
                                         QString(),
                                         NewArticleForm::descriptionLength});
    if (!description)
        return false;
    form.setDescription(*description);
    const auto price = askAmount(c.price, form.price());
    if (!price)
        return false;
    form.setPrice(*price);
    if (!form.stockShown())
        return true;
    // A Yes/No question has no cancelled state here: the answer goes straight into the form, and
    // No ends the questions successfully, without asking for margin, purchase price, stock or
    // minimum.
    form.setStockManaged(ui.askYesNo(c.stockBox, form.stockManaged()));
    if (!form.stockManaged())
        return true;
    const auto margin = askAmount(c.margin, form.margin());
    if (!margin)
        return false;
    form.setMargin(*margin);
    // Must come after the margin is set and before form.purchase() is read as the value offered by
    // the next question.
    form.leaveMargin();
    const auto purchase = askAmount(c.purchase, form.purchase());
    if (!purchase)
        return false;
    form.setPurchase(*purchase);
    const auto stock = askAmount(c.stock, form.stock());
    if (!stock)
        return false;
    form.setStock(*stock);
    const auto minimum = askAmount(c.minimum, form.minimum());
    if (!minimum)
        return false;
    form.setMinimum(*minimum);
    return true;
}

class UiArticleSearchHost : public ArticleSearchHost
{
public:
    explicit UiArticleSearchHost(app::RunContext &ctx)
        : m_ctx(ctx)
    {}

    void pick(CodePickList &list) override
    {
        QStringList entries;
        for (int i = 0; i < list.rows().size(); ++i)
            entries.append(list.line(i));
        // The extra entry comes last so that the entries before it keep their row numbers. With 3
        // articles, 0 to 2 are rows and 3 is the new code; on an empty list entry 0 is the new
        // code.
        entries.append(list.newCodeCaption());
        const int chosen = m_ctx.ui().choose({QStringLiteral("codezoek"), entries, 0, true});
        if (chosen < 0)
            list.cancel();
        else if (chosen == list.rows().size())
            list.newCode();
        else
            list.choose(chosen);
    }

    void newArticle(NewArticleForm &form) override
    {
        // Repeats all the boxes, from the code on, until ok() gives something other than Refused
        // or an input is cancelled.
        for (;;) {
            if (!askBoxes(m_ctx.ui(), form)) {
                form.cancel();
                return;
            }
            if (form.ok() != NewArticleForm::Outcome::Refused)
                return;
        }
    }

private:
    // The host is stored in the services of this same context, so it must not be used once the
    // context is gone.
    app::RunContext &m_ctx;
};

} // namespace

ArticleSearchHost &articleSearchHost(app::RunContext &ctx)
{
    // The tests drive these forms through the scripted Ui's pick lists and inputs.
    if (!ctx.services.articleSearchHost)
        ctx.services.articleSearchHost = std::make_shared<UiArticleSearchHost>(ctx);
    return *ctx.services.articleSearchHost;
}

} // namespace codes
