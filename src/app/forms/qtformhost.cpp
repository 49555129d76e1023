/*
 * Runs a form or list model in a modal dialog on the stack, over the active window. A model that
 * is still open when the dialog returns is told to escape.
 */
#include "app/forms/qtformhost.h"

#include "app/formmodel.h"
#include "app/forms/boundformdialog.h"
#include "app/forms/listdialog.h"
#include "app/forms/maximise.h"

#include <QApplication>

namespace forms {

void QtFormHost::run(app::FormModel &form)
{
    BoundFormDialog dialog(form, QApplication::activeWindow());
    if (form.maximised())
        ::forms::maximise(dialog);
    dialog.exec();
    if (!form.isClosed())
        form.escape();
}

void QtFormHost::run(app::ListModel &list)
{
    ListDialog dialog(list, QApplication::activeWindow());
    dialog.exec();
    if (!list.isClosed())
        list.escape();
}

} // namespace forms
