#pragma once

#include "app/formmodel.h"

#include <QList>

namespace report {
class Previewer;
}

namespace newcars {

// `nieuwewagenbeheer`'s buttons and what they do, without the window: the list of the new cars
// and the stock report previewed on screen.
class Launcher : public app::ModalModel
{
public:
    explicit Launcher(app::RunContext &ctx);

    QString title() const { return QStringLiteral("Nieuwewagenbeheer"); }
    QList<app::FormButton> buttons() const;
    // "beheer", "lijst".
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

// The report of the new cars in stock: the template `nwlijst` (`nwlijstf` on French screens) of
// reports/ over the cars of `gvdwagen` whose `factnr` is 0, in record order, with `okknr` 1.
// `fcvar` is open and selected in slot 10 afterwards; `gvdwagen` is opened in slot 3 for the
// run when it is not open there. False, after a message, when the template cannot be read or
// run.
bool previewNewCarStock(app::RunContext &ctx, bool french, report::Previewer &previewer);

} // namespace newcars
