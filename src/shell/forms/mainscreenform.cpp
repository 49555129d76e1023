#include "shell/forms/mainscreenform.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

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
    }
}

void MainScreenForm::press(MainButton button)
{
    // The button's work may close this form (shut-down, the work-order entry): keep only what
    // outlives it.
    QPointer<QMainWindow> window = m_window;
    if (pressMainButton(m_ctx, button) == AfterButton::MenuBarOn && window)
        window->menuBar()->setEnabled(true);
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
    return form;
}

} // namespace shell
