#pragma once

#include "app/runcontext.h"
#include "editor/documenteditor.h"
#include "editor/fconscr.h"
#include "platform/print/directprinter.h"

#include <memory>

// Puts the tests' fakes in the services of a run.
namespace servicestest {

// A service the test keeps alive itself, handed to the run without being owned.
template<class T>
std::shared_ptr<T> borrowed(T &service)
{
    return std::shared_ptr<T>(&service, [](T *) {});
}

// Puts a fake the test keeps into a member of the run's services as it is made: a fixture
// member declared after the fake and the run.
struct Installed
{
    template<class T, class U>
    Installed(std::shared_ptr<T> &member, U &service)
    {
        member = borrowed<T>(service);
    }
};

// Leaves the editor at once as "Opslaan" does, so a flow run under a test's Ui never waits
// for a window and a new document is still saved.
class SavingEditorHost : public editor::EditorHost
{
public:
    void run(editor::DocumentEditor &editor) override { editor.press(editor::Button::Save); }
};

// Hands out the test's target for every print without a dialog.
class OnTarget : public print::DirectPrinter
{
public:
    explicit OnTarget(print::Target &target)
        : m_target(target)
    {}
    std::shared_ptr<print::Target> target(const QString &) override { return borrowed(m_target); }
    std::shared_ptr<print::Target> printerTarget(const QString &, const QString &) override
    {
        return borrowed(m_target);
    }

private:
    print::Target &m_target;
};

// The stand-ins of the windows for a run under a test's Ui.
inline void installWindowStandIns(app::RunContext &ctx)
{
    ctx.services.editorHost = std::make_shared<SavingEditorHost>();
}

} // namespace servicestest
