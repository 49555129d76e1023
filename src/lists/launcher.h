#pragma once

#include "app/formmodel.h"

#include <functional>

namespace lists {

// What the launcher's buttons start; the program's own unless a test gives others.
struct LauncherActions
{
    std::function<void(app::RunContext &)> invoiceList; // with `factuur` open in slot 1
    std::function<void(app::RunContext &)> import;
};

LauncherActions defaultLauncherActions();

// `factuurbeh`: the way to the invoice list, or to the import of the workshop's finished jobs
// when that import is on. It stays until Escape or its close box.
class FactuurbehForm : public app::FormModel
{
public:
    explicit FactuurbehForm(app::RunContext &ctx,
                            LauncherActions actions = defaultLauncherActions());

    QString title() const override { return QStringLiteral("factuurbeh"); }
    QList<app::Box> boxes() const override { return {}; }
    // "beheer" and "import".
    QList<app::FormButton> buttons() const override;
    QString text(const QString &) const override { return {}; }
    bool leave(const QString &, const QString &) override { return true; }
    void press(const QString &button) override;

private:
    app::RunContext &m_ctx;
    LauncherActions m_actions;
    bool m_import;
    bool m_french;
};

} // namespace lists
