#pragma once

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLineEdit;

namespace codes {

class ArticleForm;

namespace forms {

// The article form over its model: one box per field, each handed to the model when it is
// left, a box it refuses taking the focus back. OK and Ctrl+W close through the model's OK,
// Cancel and Escape through its Cancel; Enter in the check box moves on as Tab does.
class ArticleFormDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ArticleFormDialog(ArticleForm &form, QWidget *parent = nullptr);

    QLineEdit *box(const QString &field) const { return m_boxes.value(field); }
    QCheckBox *checkBox() const { return m_check; }
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool leave(const QString &field);
    void show(); // the model's values into the boxes
    void ok();

    ArticleForm &m_form;
    QHash<QString, QLineEdit *> m_boxes;
    QCheckBox *m_check = nullptr;
};

} // namespace forms
} // namespace codes
