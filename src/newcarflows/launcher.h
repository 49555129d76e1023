#pragma once

#include "app/launcher.h"

#include <QList>

namespace report {
class Previewer;
}

namespace newcars {

// `nieuwewagenbeheer`'s buttons and what they do, without the window: the list of the new cars
// and the stock report previewed on screen.
class Launcher : public app::LauncherModel
{
public:
    explicit Launcher(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("Nieuwewagenbeheer"); }
    QList<app::FormButton> buttons() const override;
    // "beheer", "lijst".
    void press(const QString &button) override;

private:
    app::RunContext &m_ctx;
    bool m_french;
};

// The report of the new cars in stock: the template `nwlijst` (`nwlijstf` on French screens) of
// reports/ over the cars of `gvdwagen` whose `factnr` is 0, in record order, with `okknr` 1.
// `fcvar` is open and selected in slot 10 afterwards; `gvdwagen` is opened in slot 3 for the
// run when it is not open there. False, after a message, when the template cannot be read or
// run.
bool previewNewCarStock(app::RunContext &ctx, bool french, report::Previewer &previewer);

} // namespace newcars
