#pragma once

#include <QStringList>

namespace app {
class Screen;
}
namespace store {
class WorkArea;
}

namespace newcars {

// The lines of `zoeknwg`'s pick list: two header lines, one line per car without an invoice
// date (price in 5 without decimals, make in 17, colour in 12, the chassis from position 38)
// and the line that adds a car.
QStringList oldPickerLines(store::WorkArea &cars);

// The pick list on the screen over the cars of the work area: positions the area on the car
// chosen (by the chassis number of its line), or appends a blank car for the last line. False
// after Escape or a header line.
bool pickOldStyle(app::Screen &screen, store::WorkArea &cars);

} // namespace newcars
