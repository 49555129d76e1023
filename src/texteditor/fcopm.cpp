/*
 * Runs the closing dialog and passes its outcome on in two ways: the remark and payment code go
 * into the header record, the number of prints into ctx.vars.printnum. The remark is written when
 * its box is left, but the payment and the prints stay in members until a button is pressed. The
 * payment travels as an index into paymentOptions, which paymentCodeOf and paymentOptionOf
 * translate to and from the stored code.
 */
#include "texteditor/fcopm.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "config/fcvarrecord.h"
#include "documents/payment.h"
#include "store/workareas.h"

#include <algorithm>

namespace texteditor {

namespace {

const QString remarkBox = QStringLiteral("factopm");
const QString paymentBox = QStringLiteral("betaling");
const QString printsBox = QStringLiteral("printnum");

// The position in this list is the option number used by both translation functions, so a change
// of order has to be made in all three places.
const QStringList paymentOptions = {QStringLiteral("Geen vermelding"),
                                    QStringLiteral("Contant"),
                                    QStringLiteral("Overschrijving"),
                                    QStringLiteral("Bancontact")};

} // namespace

// Both 0 ("Geen vermelding") and -1 (nothing chosen) give the code None.
QChar paymentCodeOf(int option)
{
    switch (option) {
    case 1:
        return documents::payment::Cash;
    case 2:
        return documents::payment::Transfer;
    case 3:
        return documents::payment::Card;
    default:
        return documents::payment::None;
    }
}

// A header without a known code gives -1, not 0, so the dialog opens with no option chosen.
int paymentOptionOf(const QString &betaling)
{
    switch (documents::payment::code(betaling).unicode()) {
    case u'C':
        return 1;
    case u'B':
        return 2;
    case u'T':
        return 3;
    default:
        return -1;
    }
}

FcopmForm::FcopmForm(app::RunContext &ctx, store::WorkArea &header)
    : m_ctx(ctx)
    , m_header(header)
{
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    m_paymentShown = fc.betwijze;
    m_payment = paymentOptionOf(header.text(u"betaling"));
    // The box holds one digit, so a configured proposal of 12 becomes 9 and a negative one 0.
    m_prints = QString::number(std::clamp(fc.proposedCopies(), 0, 9));
}

QList<app::Box> FcopmForm::boxes() const
{
    app::Box remark;
    remark.name = remarkBox;
    remark.kind = app::BoxKind::Memo;
    remark.label = QStringLiteral("Opmerkingen onderaan factuur ");

    app::Box payment;
    payment.name = paymentBox;
    payment.kind = app::BoxKind::Choice;
    payment.label = QStringLiteral("Betaling");
    payment.options = paymentOptions;
    // The box stays in the list when it is hidden; storePayment takes account of that.
    payment.visible = m_paymentShown;

    app::Box prints = app::textBox(printsBox, 1, QStringLiteral("Aantal Prints"));
    prints.digitsOnly = true;
    return {remark, payment, prints};
}

QList<app::FormButton> FcopmForm::buttons() const
{
    return {{QStringLiteral("printen"), QStringLiteral("Opslaan + Printen")},
            {QStringLiteral("opslaan"), QStringLiteral("Opslaan")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

QString FcopmForm::text(const QString &box) const
{
    if (box == remarkBox)
        return m_header.text(u"factopm");
    if (box == printsBox)
        return m_prints;
    // The payment box has no text; its value goes through choice and choose.
    return {};
}

bool FcopmForm::leave(const QString &box, const QString &text)
{
    if (box == remarkBox) {
        // The remark is stored at once, which is why "Cancel" does not undo it.
        if (store::Error e = m_header.replace(u"factopm", text)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return false;
        }
        return true;
    }
    if (box == printsBox) {
        const QString t = text.trimmed();
        // An empty box is accepted and later counts as 0 prints. " 3 " becomes "3", while "12" is
        // refused and the former number stays.
        if (t.size() > 1 || (t.size() == 1 && !t.at(0).isDigit()))
            return false;
        m_prints = t;
    }
    return true;
}

int FcopmForm::choice(const QString &box) const
{
    return box == paymentBox ? m_payment : -1;
}

void FcopmForm::choose(const QString &box, int option)
{
    // The value -1 is allowed, so a choice can be cleared again.
    if (box == paymentBox && option >= -1 && option < paymentOptions.size())
        m_payment = option;
}

void FcopmForm::storePayment()
{
    // When the box is hidden, None is stored, whatever code the header had when the dialog opened.
    const QChar code = m_paymentShown ? paymentCodeOf(m_payment) : documents::payment::None;
    if (store::Error e = m_header.replace(u"betaling", QString(code)))
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
}

void FcopmForm::press(const QString &button)
{
    // A press after closing is ignored, so the result of the first button stands.
    if (isClosed())
        return;
    if (button == u"printen") {
        storePayment();
        m_result = m_prints.toInt();
        close(app::FormExit::Ok);
    } else if (button == u"opslaan") {
        storePayment();
        m_result = 0;
        close(app::FormExit::Ok);
    } else if (button == u"cancel") {
        m_result = 0;
        close(app::FormExit::Cancel);
    }
}

void fcopm(app::RunContext &ctx)
{
    FcopmForm form(ctx, ctx.workAreas().area(app::slot::header));
    ctx.ui().runForm(form);
    // A form that ended without any button having closed it prints nothing.
    ctx.vars.printnum = form.isClosed() ? form.printnum() : 0;
}

} // namespace texteditor
