#pragma once

#include <QString>

namespace texteditor {

// The text editor's parameter, "tables,mode": the tables word chooses the book and the
// odometer features, the mode word edit or new.
struct Parameter
{
    bool vdu = false;  // "OFF" or "VDU": odometer at creation, "KM" and the Car-Pass queue
    bool off = false;  // "OFF": the quote book
    bool edit = false; // "EDIT": the document whose header is current
};

// Split at the first comma; each word compared without regard to case.
Parameter parseParameter(const QString &parameter);

} // namespace texteditor
