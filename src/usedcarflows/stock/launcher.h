#pragma once

#include "app/formmodel.h"

#include <QList>

namespace usedcars {

// `okkscherm`'s buttons and what they do, without the window: the stock list, the purchase
// from a private seller and the stock report previewed on screen.
class Launcher : public app::ModalModel
{
public:
    explicit Launcher(app::RunContext &ctx);

    QString title() const { return QStringLiteral("okkscherm"); }
    QList<app::FormButton> buttons() const;
    // "beheer", "aankoop", "lijst".
    void press(const QString &button);

private:
    app::RunContext &m_ctx;
    bool m_french;
};

// Shows the launcher's modeless window, or brings the one already open to the front, and
// returns at once.
class LauncherWindow
{
public:
    virtual ~LauncherWindow() = default;
    virtual void open(app::RunContext &ctx) = 0;
};

} // namespace usedcars
