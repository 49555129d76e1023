/*
 * Puts the launcher's buttons in a modeless Qt dialog and passes clicks and closing on to the
 * `Launcher` model, which does the work.
 */
#include "newcarflows/forms/launcherwindow.h"

#include "app/runcontext.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace newcars::forms {

LauncherDialog::LauncherDialog(app::RunContext &ctx, QWidget *parent)
    : QDialog(parent)
    , m_menuBarOff(ctx.ui())
    , m_launcher(ctx)
{
    setWindowTitle(m_launcher.title());
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    for (const app::FormButton &fb : m_launcher.buttons()) {
        auto *button = new QPushButton(fb.caption, this);
        button->setObjectName(fb.name);
        button->setAutoDefault(false);
        // The name is captured by value: `fb` is gone once the loop ends, while the click comes
        // later.
        connect(button, &QPushButton::clicked, this, [this, name = fb.name] {
            m_launcher.press(name);
        });
        layout->addWidget(button);
    }
}

LauncherDialog *LauncherDialog::open(app::RunContext &ctx, QWidget *parent)
{
    LauncherDialog *shown = nullptr;
    // A closed dialog can still be listed until Qt deletes it, so only a visible one is reused.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *launcher = qobject_cast<LauncherDialog *>(w); launcher && launcher->isVisible())
            shown = launcher;
    }
    if (!shown)
        shown = new LauncherDialog(ctx, parent);
    shown->show();
    shown->raise();
    shown->activateWindow();
    return shown;
}

// Escape and the close box both arrive here; the model is told before the window goes.
void LauncherDialog::reject()
{
    m_launcher.escape();
    QDialog::reject();
}

void QtLauncherWindow::open(app::RunContext &ctx)
{
    LauncherDialog::open(ctx, QApplication::activeWindow());
}

} // namespace newcars::forms
