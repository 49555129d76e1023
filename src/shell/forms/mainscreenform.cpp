#include "shell/forms/mainscreenform.h"

#include "app/forms/launcherdialog.h"
#include "app/forms/qtui.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace shell::forms {

MainScreenForm::MainScreenForm(QMainWindow &window,
                               app::RunContext &ctx,
                               const QList<MainButtonSpec> &buttons)
    // A tool window keeps the main window's menu shortcuts working while it is active.
    : QWidget(&window, Qt::Tool)
    , m_window(&window)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("main"));
    setProperty(::forms::StaysOnCloseWindows, true);
    setWindowTitle(QStringLiteral("Main"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(18, 18, 18, 18);
    QFont large = font();
    large.setPointSize(large.pointSize() + 4);
    large.setBold(true);
    for (const MainButtonSpec &spec : buttons) {
        auto *button = new QPushButton(spec.caption, this);
        button->setObjectName(buttonName(spec.button));
        button->setFont(large);
        button->setMinimumSize(260, 56);
        button->setAutoDefault(false);
        const MainButton which = spec.button;
        connect(button, &QPushButton::clicked, this, [this, which] { press(which); });
        layout->addWidget(button);
        if (!m_first)
            m_first = button;
    }
}

void MainScreenForm::focusFirstButton()
{
    activateWindow();
    if (m_first)
        m_first->setFocus(Qt::ActiveWindowFocusReason);
}

bool MainScreenForm::event(QEvent *event)
{
    // Back in front, after start or a screen over it, the keyboard starts at the first button.
    if (event->type() == QEvent::WindowActivate && m_first)
        m_first->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void MainScreenForm::keyPressEvent(QKeyEvent *event)
{
    // The buttons are not default buttons (no dialog frame): Enter presses the focused one here.
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

bool launcherOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](QWidget *w) {
        return qobject_cast<::forms::LauncherDialog *>(w) && w->isVisible();
    });
}

} // namespace

void MainScreenForm::press(MainButton button)
{
    // The button's work may close this form (shut-down, the work-order entry): keep only what
    // outlives it.
    QPointer<QMainWindow> window = m_window;
    QPointer<MainScreenForm> self = this;
    // A launcher still open keeps the bar off: it turns it on when it closes.
    if (pressMainButton(m_ctx, button) == AfterButton::MenuBarOn && window && !launcherOpen())
        window->menuBar()->setEnabled(true);
    // The screen the button opened has closed; the main window may have the keyboard now.
    if (self && self->isVisible())
        self->focusFirstButton();
}

QString buttonName(MainButton button)
{
    switch (button) {
    case MainButton::Invoices:
        return QStringLiteral("invoices");
    case MainButton::UsedCars:
        return QStringLiteral("usedcars");
    case MainButton::Quotes:
        return QStringLiteral("quotes");
    case MainButton::NewCars:
        return QStringLiteral("newcars");
    case MainButton::Exit:
        return QStringLiteral("exit");
    case MainButton::Rental:
        return QStringLiteral("rental");
    }
    return {};
}

} // namespace shell::forms

namespace shell {

QWidget *openMain(QMainWindow &window, app::RunContext &ctx)
{
    const config::FcVar fc = reopenFcvar(ctx).value_or(config::FcVar{});
    auto *form = new forms::MainScreenForm(window, ctx, mainButtons(fc));
    form->adjustSize();
    form->move(window.geometry().center() - form->rect().center());
    form->show();
    form->focusFirstButton();
    return form;
}

void refocusMain(QMainWindow &window)
{
    forms::MainScreenForm *main = nullptr;
    for (auto *form : window.findChildren<forms::MainScreenForm *>(Qt::FindDirectChildrenOnly)) {
        if (form->isVisible())
            main = form;
    }
    if (!main)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool otherOpen = std::any_of(windows.cbegin(), windows.cend(), [&](QWidget *w) {
        return w->isVisible() && w != &window && !qobject_cast<forms::MainScreenForm *>(w)
               && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
    });
    if (!otherOpen)
        main->focusFirstButton();
}

QWidget *showMain(QMainWindow &window, app::RunContext &ctx)
{
    for (auto *form : window.findChildren<forms::MainScreenForm *>(Qt::FindDirectChildrenOnly)) {
        if (form->isVisible()) {
            form->raise();
            form->focusFirstButton();
            return form;
        }
    }
    return openMain(window, ctx);
}

} // namespace shell
