/*
 * Adds to the car record screen the rules that papers on a car share: the copies box is caught
 * here and other boxes go on to CarRecordForm. The print button calls save(), so the chassis test
 * there stands between the button and close(), while cancel() closes without it.
 */
#include "usedcarflows/order/carpaperform.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "usedcarflows/order/orderchassis.h"
#include "usedcarflows/sale/okkverkform.h"

namespace usedcars {

namespace {

const QString printsBox = QStringLiteral("printnum");

} // namespace

CarPaperForm::CarPaperForm(app::RunContext &ctx, customers::Fuel fuel)
    : CarRecordForm(ctx, fuel)
{
    if (!record().date(u"indatum").isValid())
        store(QStringLiteral("indatum"), app::today(ctx));
}

QString CarPaperForm::text(const QString &box) const
{
    if (box == printsBox)
        return QString::number(m_ctx.vars.printnum);
    return CarRecordForm::text(box);
}

bool CarPaperForm::leave(const QString &box, const QString &text)
{
    if (box == printsBox) {
        // Text that is not a number, an empty box included, makes the count 0, and the box may
        // still be left.
        m_ctx.vars.printnum = text.trimmed().toInt();
        return true;
    }
    if (box == u"chassis") {
        const bool stored = CarRecordForm::leave(box, text);
        if (chassisLeftShort(text))
            m_ctx.ui().message(chassisLengthWarning, app::Icon::Stop);
        return stored;
    }
    return CarRecordForm::leave(box, text);
}

void CarPaperForm::press(const QString &button)
{
    if (button == u"print")
        save(app::FormExit::Ok);
    else
        CarRecordForm::press(button);
}

void CarPaperForm::save(app::FormExit exit)
{
    // Tests the number stored on the car, not the text on the screen, so the box has to be left
    // before its entry counts.
    if (!chassisComplete(record().text(u"chassis"))) {
        m_ctx.ui().message(chassisMissingMessage, app::Icon::Stop);
        return;
    }
    close(exit);
}

void CarPaperForm::cancel()
{
    m_ctx.vars.stopfactuur = true;
    close(app::FormExit::Cancel);
}

} // namespace usedcars
