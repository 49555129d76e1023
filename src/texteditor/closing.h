#pragma once

namespace app {
class RunContext;
class Screen;
} // namespace app

// How the text editor finishes a document, on the header of slot 1 and its lines in slot 4.
namespace texteditor {

// Ctrl+W: the odometer question of the garage that wants one, the closing dialog, the cash
// mark, then the completion. True when the completion ran.
bool closeWithDialog(app::RunContext &ctx, app::Screen &screen, bool vdu);

// The completion with the prints in `printnum`: nothing at all when it is 0; else entered-total
// pricing when configured, the prints on the configured printer or one PDF, and the reading
// queued for the old Car-Pass transfer. True when it ran.
bool complete(app::RunContext &ctx, app::Screen &screen, bool vdu);

} // namespace texteditor
