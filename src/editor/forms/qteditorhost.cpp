/*
 * Puts the editor window on screen over the active window, maximised, and returns only once that
 * window has closed.
 */
#include "editor/forms/qteditorhost.h"

#include "app/forms/maximise.h"
#include "editor/forms/editorwindow.h"

#include <QApplication>

namespace editor::forms {

void QtEditorHost::run(DocumentEditor &editor)
{
    EditorWindow window(editor, QApplication::activeWindow());
    ::forms::maximise(window);
    window.show();
    window.begin();
    window.exec();
}

} // namespace editor::forms
