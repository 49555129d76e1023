#pragma once

#include "store/decimal.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace codes {

class NewArticleForm;

namespace forms {

// The new-article form over its model: every box writes to the model as it is typed in.
// Enter moves to the next box (in the check box too), Escape and the close box cancel.
class NieuwecodeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NieuwecodeDialog(NewArticleForm &form, QWidget *parent = nullptr);

    QLineEdit *codeBox() const { return m_code; }
    QLineEdit *descriptionBox() const { return m_description; }
    QLineEdit *priceBox() const { return m_price; }
    QCheckBox *stockBox() const { return m_stockBox; }
    QWidget *stockPart() const { return m_stockPart; }
    QLineEdit *marginBox() const { return m_margin; }
    QLineEdit *purchaseBox() const { return m_purchase; }
    QLineEdit *stockQuantityBox() const { return m_stock; }
    QLineEdit *minimumBox() const { return m_minimum; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *amountBox(void (NewArticleForm::*set)(const store::Decimal &));
    void tickStock(bool on);
    void confirm();

    NewArticleForm &m_form;
    QLineEdit *m_code;
    QLineEdit *m_description;
    QLineEdit *m_price;
    QCheckBox *m_stockBox;
    QWidget *m_stockPart;
    QLineEdit *m_margin;
    QLineEdit *m_purchase;
    QLineEdit *m_stock;
    QLineEdit *m_minimum;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace forms
} // namespace codes
