/*
 * Each dialog lives on the stack for one modal run. Its result code is dropped, because the
 * dialogs leave the outcome in the model passed in.
 */
#include "codes/forms/qtarticlesearchhost.h"

#include "codes/forms/codezoekdialog.h"
#include "codes/forms/nieuwecodedialog.h"

#include <QApplication>

namespace codes::forms {

void QtArticleSearchHost::pick(CodePickList &list)
{
    CodeZoekDialog dialog(list, QApplication::activeWindow());
    dialog.exec();
}

void QtArticleSearchHost::newArticle(NewArticleForm &form)
{
    NieuwecodeDialog dialog(form, QApplication::activeWindow());
    dialog.exec();
}

} // namespace codes::forms
