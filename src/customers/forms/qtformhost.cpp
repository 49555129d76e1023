/*
 * Runs a customer form or list as a modal dialog over the active window. A dialog can end with its
 * model still open, for which case escape() is called after exec().
 */
#include "customers/forms/qtformhost.h"

#include "app/forms/maximise.h"
#include "customers/formmodel.h"
#include "customers/forms/boundformdialog.h"
#include "customers/forms/listdialog.h"

#include <QApplication>

namespace customers::forms {

void QtFormHost::run(FormModel &form)
{
    BoundFormDialog dialog(form, QApplication::activeWindow());
    if (form.maximised())
        ::forms::maximise(dialog);
    dialog.exec();
    if (!form.isClosed())
        form.escape();
}

void QtFormHost::run(ListModel &list)
{
    ListDialog dialog(list, QApplication::activeWindow());
    dialog.exec();
    if (!list.isClosed())
        list.escape();
}

} // namespace customers::forms
