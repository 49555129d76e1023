#pragma once

#include "config/boodschap.h"

#include <QDialog>

class QPlainTextEdit;

namespace app {
class RunContext;
}

namespace config::forms {

// The modeless general-remark screen: one edit box for `boodschap`, stored when the box is
// left and when the screen closes ("Terug", Escape or the close box). Deletes itself on close.
class BoodschapWindow : public QDialog
{
    Q_OBJECT
public:
    BoodschapWindow(app::RunContext &ctx,
                    const QString &title,
                    const QString &explanation,
                    QWidget *parent = nullptr);

    QPlainTextEdit *editor() const { return m_edit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void store();

    app::RunContext &m_ctx;
    QPlainTextEdit *m_edit;
    QString m_stored;
};

// The program's general-remark screen: the window above over the active window.
class QtGeneralRemarkWindow : public GeneralRemarkWindow
{
public:
    void open(app::RunContext &ctx, const QString &title, const QString &explanation) override;
};

} // namespace config::forms
