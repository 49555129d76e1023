#pragma once

#include "app/launcher.h"

#include <QList>

namespace usedcars {

// `okkscherm`'s buttons and what they do, without the window: the stock list, the purchase
// from a private seller and the stock report previewed on screen.
class Launcher : public app::LauncherModel
{
public:
    explicit Launcher(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("okkscherm"); }
    QList<app::FormButton> buttons() const override;
    // "beheer", "aankoop", "lijst".
    void press(const QString &button) override;

private:
    app::RunContext &m_ctx;
    bool m_french;
};

} // namespace usedcars
