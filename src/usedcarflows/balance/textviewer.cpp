/*
 * Hands the path to the desktop through a detached `xdg-open`, unless a scoped override is in
 * place when the viewer is asked for.
 */
#include "usedcarflows/balance/textviewer.h"

#include "platform/process.h"

namespace usedcars {

namespace {

class SystemTextViewer : public TextViewer
{
public:
    void show(const QString &path) override
    {
        platform::process::startDetached(QStringLiteral("xdg-open"), {path});
    }
};

} // namespace

TextViewer &textViewer()
{
    static SystemTextViewer system;
    if (TextViewer *viewer = ScopedTextViewer::current())
        return *viewer;
    return system;
}

} // namespace usedcars
