#pragma once

#include <QString>

namespace platform {

// Shows a finished text file to the user; the program does not wait for it.
class TextViewer
{
public:
    virtual ~TextViewer() = default;
    virtual void show(const QString &path) = 0;
};

// The desktop's viewer, through xdg-open.
class SystemTextViewer : public TextViewer
{
public:
    void show(const QString &path) override;
};

} // namespace platform
