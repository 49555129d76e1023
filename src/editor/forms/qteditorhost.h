#pragma once

#include "editor/fconscr.h"

namespace editor::forms {

// The program's editor window, shown modally until one of its buttons or Ctrl+W closes it.
class QtEditorHost : public EditorHost
{
public:
    void run(DocumentEditor &editor) override;
};

} // namespace editor::forms
