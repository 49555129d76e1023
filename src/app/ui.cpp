/*
 * Turns the convenience calls into the request structs that the virtual methods take, so that an
 * implementation supplies only those, and sees to it that a form or list is closed before its exit
 * is read.
 */
#include "app/ui.h"

#include "app/formmodel.h"

namespace app {

Answer Ui::message(const QString &text, Icon icon, const QString &title, int timeoutMs)
{
    return showMessage({text, icon, title, Buttons::Ok, Answer::Ok, timeoutMs});
}

std::unique_ptr<Notice> Ui::notice(const QString &text, Icon icon, int timeoutMs)
{
    return showNotice({text, icon, {}, Buttons::Ok, Answer::Ok, timeoutMs});
}

bool Ui::askYesNo(const QString &text, bool yesPreselected, Icon icon, const QString &title)
{
    // Every answer other than Yes, TimedOut included, comes out as false. The closing 0 lets the
    // box wait without a time-out.
    return showMessage({text,
                        icon,
                        title,
                        Buttons::YesNo,
                        yesPreselected ? Answer::Yes : Answer::No,
                        0})
           == Answer::Yes;
}

Answer Ui::askAbortRetryIgnore(const QString &text,
                               Answer preselected,
                               Icon icon,
                               const QString &title)
{
    return showMessage({text, icon, title, Buttons::AbortRetryIgnore, preselected, 0});
}

std::optional<QString> Ui::inputText(const QString &prompt,
                                     const QString &value,
                                     const QString &mask,
                                     const QString &title)
{
    // The values follow the order of TextInput, where the title comes before the offered value,
    // unlike the parameters here. All are strings, so a swap would still compile. The 0 leaves the
    // length to the mask.
    return askText({prompt, title, value, mask, 0});
}

std::optional<store::Decimal> Ui::inputNumber(const QString &prompt,
                                              const store::Decimal &value,
                                              const QString &mask,
                                              const QString &title)
{
    return askNumber({prompt, title, value, mask});
}

int Ui::pickList(const QString &title, const QStringList &entries, int current)
{
    return choose({title, entries, current, false});
}

FormExit Ui::runForm(FormModel &form)
{
    showForm(form);
    // showForm may return with the form still open, when its window has gone; escape() comes
    // before exit() so that this counts as Escape.
    if (!form.isClosed())
        form.escape();
    return form.exit();
}

FormExit Ui::runList(ListModel &list)
{
    showList(list);
    if (!list.isClosed())
        list.escape();
    return list.exit();
}

} // namespace app
