#include "editor/forms/qteditorhost.h"

#include "editor/forms/editorwindow.h"

#include <QApplication>

namespace editor::forms {

void QtEditorHost::run(DocumentEditor &editor)
{
    EditorWindow window(editor, QApplication::activeWindow());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    window.begin();
    window.exec();
}

} // namespace editor::forms
