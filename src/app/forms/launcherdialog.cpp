/*
 * Shows a launcher model as a modeless window and passes its button clicks and Escape on to the
 * model. QtLauncherWindows::open goes through LauncherDialog::open, which reuses a visible window
 * of the same title or creates one that owns the model.
 */
#include "app/forms/launcherdialog.h"

#include "app/runcontext.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {

LauncherDialog::LauncherDialog(app::RunContext &ctx,
                               std::unique_ptr<app::LauncherModel> launcher,
                               QWidget *parent)
    : QDialog(parent)
    , m_menuBarOff(ctx.ui())
    , m_launcher(std::move(launcher))
{
    setWindowTitle(m_launcher->title());
    setModal(false);
    // The dialog deletes itself on closing, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    for (const app::FormButton &fb : m_launcher->buttons()) {
        auto *button = new QPushButton(fb.caption, this);
        button->setObjectName(fb.name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, name = fb.name] {
            m_launcher->press(name);
        });
        layout->addWidget(button);
    }
}

LauncherDialog *LauncherDialog::open(
        app::RunContext &ctx,
        const std::function<std::unique_ptr<app::LauncherModel>()> &make,
        QWidget *parent)
{
    // The model is made first because its title is what the search compares; it is discarded when
    // a window is found.
    std::unique_ptr<app::LauncherModel> launcher = make();
    LauncherDialog *shown = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // A hidden dialog is passed over, as it may be closed and only waiting for its deletion.
        if (auto *dialog = qobject_cast<LauncherDialog *>(w);
            dialog && dialog->isVisible() && dialog->launcher().title() == launcher->title())
            shown = dialog;
    }
    if (!shown)
        shown = new LauncherDialog(ctx, std::move(launcher), parent);
    shown->show();
    shown->raise();
    shown->activateWindow();
    return shown;
}

void LauncherDialog::reject()
{
    // The model hears of the escape while the dialog is still open.
    m_launcher->escape();
    QDialog::reject();
}

void QtLauncherWindows::open(app::RunContext &ctx,
                             const std::function<std::unique_ptr<app::LauncherModel>()> &make)
{
    LauncherDialog::open(ctx, make, QApplication::activeWindow());
}

} // namespace forms
