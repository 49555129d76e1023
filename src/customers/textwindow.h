#pragma once

#include <QString>
#include <QStringList>

namespace app {
class Ui;
}

namespace customers {

// Shows text read-only in a character window a page at a time; the arrow and page keys, Home
// and End move through it, Escape or Enter closes it.
void showTextWindow(app::Ui &ui, const QString &title, const QStringList &lines, bool french);

} // namespace customers
