#pragma once

class QMainWindow;

namespace app {
class RunContext;
}

namespace shell {

// The whole program in its window: start-up, menu bar, main screen, the event loop until
// shut-down, and the window emptied afterwards. The window's close box shuts down as Exit
// does. Every window has a style that shows where the keyboard is. Returns the exit code.
int runProgram(QMainWindow &window, app::RunContext &ctx);

} // namespace shell
