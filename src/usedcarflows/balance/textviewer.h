#pragma once

#include "app/scopedoverride.h"

#include <QString>

namespace usedcars {

// Shows a finished text file to the user; the program does not wait for it.
class TextViewer
{
public:
    virtual ~TextViewer() = default;
    virtual void show(const QString &path) = 0;
};

using ScopedTextViewer = app::ScopedOverride<TextViewer>;

// The one a ScopedTextViewer put in place, else the desktop's viewer through xdg-open.
TextViewer &textViewer();

} // namespace usedcars
