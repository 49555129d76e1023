#pragma once

#include "config/config2.h"
#include "config/flagedits.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace config {
namespace forms {

// The configuration screen's widgets, bound to the screen model: every change goes to the model
// and the widgets then show what the model holds. Enter moves to the next control, Escape
// leaves as Cancel, Ctrl+H toggles whether the rental box is enabled, Ctrl+D opens the cloud
// section. Field widgets are named after their field, flag boxes after their edit value.
class Config2Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Config2Dialog(ConfigScreen &model, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct FlagBox
    {
        QCheckBox *box;
        bool FlagEdits::*edit;
    };
    struct FieldBox
    {
        QCheckBox *box;
        QString field;
    };

    QLineEdit *addText(QGridLayout *grid,
                       const QString &caption,
                       const QString &field,
                       int maxLength,
                       bool vehicleOnly);
    QCheckBox *addFieldBox(QGridLayout *grid,
                           const QString &caption,
                           const QString &field,
                           bool vehicleOnly);
    QCheckBox *addFlagBox(QGridLayout *grid,
                          const QString &caption,
                          bool FlagEdits::*edit,
                          const char *name,
                          bool vehicleOnly);
    QLineEdit *addNumber(QGridLayout *grid,
                         const QString &caption,
                         const char *name,
                         int digits,
                         int value,
                         void (ConfigScreen::*set)(int));
    void addCloudSection(QGridLayout *grid);
    void vehicleOnly(QWidget *widget) { m_vehicleOnly.append(widget); }
    void refresh();

    ConfigScreen &m_model;
    QList<FlagBox> m_flagBoxes;
    QList<FieldBox> m_fieldBoxes;
    QList<QWidget *> m_vehicleOnly;
    QList<QWidget *> m_transferDirectory;
    QCheckBox *m_viewFirst = nullptr;
    QCheckBox *m_mail = nullptr;
    QCheckBox *m_idCard = nullptr;
    QCheckBox *m_rental = nullptr;
    QCheckBox *m_codes = nullptr;
    QCheckBox *m_vatPerLine = nullptr;
    QLineEdit *m_layout = nullptr;
    QButtonGroup *m_payment = nullptr;
    QCheckBox *m_cloudBox = nullptr;
    QLabel *m_cloudLabel = nullptr;
    QLineEdit *m_cloudDir = nullptr;
    QGroupBox *m_cloudChoices = nullptr;
    QPushButton *m_cloudOk = nullptr;
    QPushButton *m_cloudBack = nullptr;
};

// The program's configuration screen: the dialog above, modal over the active window.
class DialogConfigScreenHost : public ConfigScreenHost
{
public:
    void run(ConfigScreen &screen) override;
};

} // namespace forms
} // namespace config
