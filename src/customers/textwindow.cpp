/*
 * Shows lines of text on a character screen and returns on Escape or Enter. The state is top, the
 * index of the first visible line: a key moves it between 0 and last, and the loop redraws the
 * screen.
 */
#include "customers/textwindow.h"

#include "app/screen.h"
#include "app/ui.h"

#include <algorithm>

namespace customers {

namespace {

constexpr int windowRows = 30;
constexpr int windowCols = 160;

} // namespace

void showTextWindow(app::Ui &ui, const QString &title, const QStringList &lines, bool french)
{
    const std::unique_ptr<app::Screen> screen = ui.openScreen(windowRows, windowCols, title);
    // Paging follows the rows the screen reports, not the number asked for.
    const int page = screen->rows();
    // With 30 rows and 45 lines last is 15, so Page Down from the top stops at 15 and the final
    // line sits on the bottom row.
    const int last = std::max(0, int(lines.size()) - page);
    const QString help = french ? QStringLiteral("PgUp/PgDn: feuilleter, Esc: fermer")
                                : QStringLiteral("PgUp/PgDn: bladeren, Esc: sluiten");
    int top = 0;
    for (;;) {
        screen->clear();
        for (int r = 0; r < page && top + r < lines.size(); ++r)
            screen->say(r, 0, lines[top + r]);
        screen->setMessage(help);
        switch (screen->waitKey().key) {
        case app::Key::Escape:
        case app::Key::Enter:
            return;
        case app::Key::Down:
            top = std::min(top + 1, last);
            break;
        case app::Key::Up:
            top = std::max(top - 1, 0);
            break;
        case app::Key::PageDown:
            top = std::min(top + page, last);
            break;
        case app::Key::PageUp:
            top = std::max(top - page, 0);
            break;
        case app::Key::Home:
            top = 0;
            break;
        case app::Key::End:
            top = last;
            break;
        default:
            break;
        }
    }
}

} // namespace customers
