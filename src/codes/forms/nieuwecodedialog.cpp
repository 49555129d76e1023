/*
 * Lets the user type a new article, with a stock part that appears only when its box is ticked.
 * Typing goes straight into the model, and the four stock amounts and the price share one mask for
 * both showing and reading numbers. The model decides what follows from an input: the purchase
 * price after the margin is left, whether the stock part shows, and whether OK may close the
 * dialog. Widgets are made in the order in which Enter and Tab should visit them.
 */
#include "codes/forms/nieuwecodedialog.h"

#include "app/forms/maskvalidator.h"
#include "codes/newarticle.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace codes::forms {

namespace {

const app::Mask &amountMask()
{
    // Built at the first call and shared by all the amount boxes; the validators refer to it too.
    static const app::Mask mask(QString::fromLatin1(NewArticleForm::amountMask));
    return mask;
}

QString amountText(const store::Decimal &value)
{
    // Formatting to a mask can leave blanks around the number, which would stand in the box as
    // text.
    return amountMask().formatNumber(value).trimmed();
}

} // namespace

NieuwecodeDialog::NieuwecodeDialog(NewArticleForm &form, QWidget *parent)
    : QDialog(parent)
    , m_form(form)
    , m_code(new QLineEdit(form.code(), this))
    , m_description(new QLineEdit(form.description(), this))
{
    const NewArticleForm::Captions c = form.captions();
    setWindowTitle(QStringLiteral("nieuwecode"));
    setModal(true);

    m_code->setObjectName(QStringLiteral("code"));
    m_code->setMaxLength(NewArticleForm::codeLength);
    // textEdited fires for typing but not for setText, so filling a box from the model does not
    // write back to it.
    connect(m_code, &QLineEdit::textEdited, this, [this](const QString &t) { m_form.setCode(t); });
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setMaxLength(NewArticleForm::descriptionLength);
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_form.setDescription(t);
    });
    m_price = amountBox(&NewArticleForm::setPrice);
    m_price->setObjectName(QStringLiteral("price"));
    m_price->setText(amountText(form.price()));
    // Made after the price: the focus chain follows the order the widgets are made in.
    m_stockBox = new QCheckBox(this);
    m_stockPart = new QWidget(this);

    auto *layout = new QVBoxLayout(this);
    auto *article = new QFormLayout;
    article->addRow(c.code, m_code);
    article->addRow(c.description, m_description);
    article->addRow(c.price, m_price);
    layout->addLayout(article);

    m_stockBox->setObjectName(QStringLiteral("voorraad"));
    m_stockBox->setText(c.stockBox);
    // With stock hidden the box cannot be ticked by the user, so the stock part stays hidden as
    // well.
    m_stockBox->setVisible(form.stockShown());
    connect(m_stockBox, &QCheckBox::toggled, this, &NieuwecodeDialog::tickStock);
    layout->addWidget(m_stockBox);

    m_margin = amountBox(&NewArticleForm::setMargin);
    m_margin->setObjectName(QStringLiteral("margin"));
    // The model may work out a new purchase price from the margin, so that box is read again. The
    // lambda uses m_purchase only when it runs, by which time the constructor has made it.
    connect(m_margin, &QLineEdit::editingFinished, this, [this] {
        m_form.leaveMargin();
        m_purchase->setText(amountText(m_form.purchase()));
    });
    m_purchase = amountBox(&NewArticleForm::setPurchase);
    m_purchase->setObjectName(QStringLiteral("purchase"));
    m_stock = amountBox(&NewArticleForm::setStock);
    m_stock->setObjectName(QStringLiteral("stock"));
    m_minimum = amountBox(&NewArticleForm::setMinimum);
    m_minimum->setObjectName(QStringLiteral("minimum"));
    m_margin->setText(amountText(form.margin()));
    m_purchase->setText(amountText(form.purchase()));
    m_stock->setText(amountText(form.stock()));
    m_minimum->setText(amountText(form.minimum()));
    // amountBox() makes its boxes as children of the dialog; adding them to this layout moves them
    // under m_stockPart, so hiding that one widget hides all four rows.
    auto *stock = new QFormLayout(m_stockPart);
    stock->setContentsMargins(0, 0, 0, 0);
    stock->addRow(c.margin, m_margin);
    stock->addRow(c.purchase, m_purchase);
    stock->addRow(c.stock, m_stock);
    stock->addRow(c.minimum, m_minimum);
    m_stockPart->setVisible(false);
    layout->addWidget(m_stockPart);

    m_ok = new QPushButton(c.ok, this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel = new QPushButton(c.cancel, this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    connect(m_ok, &QPushButton::clicked, this, &NieuwecodeDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &NieuwecodeDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    (form.initialFocus() == NewArticleForm::Focus::Code ? m_code : m_description)->setFocus();
}

// The setter comes in as a member pointer, so one function can wire five boxes to five different
// model values.
QLineEdit *NieuwecodeDialog::amountBox(void (NewArticleForm::*set)(const store::Decimal &))
{
    auto *box = new QLineEdit(this);
    // The box is the validator's parent and deletes it.
    box->setValidator(new ::forms::MaskValidator(amountMask(), true, box));
    box->setAlignment(Qt::AlignRight);
    // Text that the mask cannot read as a number is stored as 0, so the model does not keep an
    // earlier amount that is no longer in the box.
    connect(box, &QLineEdit::textEdited, this, [this, set](const QString &t) {
        (m_form.*set)(amountMask().parseNumber(t).value_or(store::Decimal(0)));
    });
    return box;
}

void NieuwecodeDialog::tickStock(bool on)
{
    const NewArticleForm::Focus next = m_form.setStockManaged(on);
    // Visibility follows the model's answer, not the tick, since the model can decline. It comes
    // before the focus change because a hidden stock box could not take the focus yet.
    m_stockPart->setVisible(m_form.stockManaged());
    (next == NewArticleForm::Focus::Stock ? static_cast<QWidget *>(m_stock) : m_ok)->setFocus();
}

// Only a refusal keeps the dialog open, with the focus back in the code box. A code that already
// exists closes it just as a stored article does.
void NieuwecodeDialog::confirm()
{
    if (m_form.ok() == NewArticleForm::Outcome::Refused) {
        m_code->setFocus();
        return;
    }
    accept();
}

void NieuwecodeDialog::reject()
{
    m_form.cancel();
    QDialog::reject();
}

void NieuwecodeDialog::keyPressEvent(QKeyEvent *event)
{
    // Moves on instead of letting QDialog press its default button, which would close the form
    // halfway through typing. A focused auto-default button handles Enter itself, so OK and Cancel
    // still react to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace codes::forms
