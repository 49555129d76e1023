/*
 * Puts the program's messages, questions, screens and forms before the user as Qt windows. Message
 * boxes, forms and lists block in exec() until they are closed; notices and character screens are
 * shown and handed to the caller, who ends them by destroying them. Both kinds of message box
 * share setUp(), and a question that may come up over another dialog takes parent() as its parent.
 * Long work runs in a second thread while this one keeps serving the progress window.
 */
#include "app/forms/qtui.h"

#include "app/formmodel.h"
#include "app/forms/boundformdialog.h"
#include "app/forms/charwindow.h"
#include "app/forms/inputdialog.h"
#include "app/forms/listdialog.h"
#include "app/forms/maximise.h"
#include "app/forms/picklistdialog.h"
#include "app/forms/plainlabel.h"
#include "app/forms/qtpreviewer.h"
#include "app/forms/qttranslation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace forms {

namespace {

// The menu of the program's main window; none without a QApplication (tests) or a window.
QWidget *mainMenuBar()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QMainWindow *>(w); window && window->menuWidget())
            return window->menuWidget();
    }
    return nullptr;
}

QMessageBox::Icon iconOf(app::Icon icon)
{
    switch (icon) {
    case app::Icon::Stop:
        return QMessageBox::Critical;
    case app::Icon::Question:
        return QMessageBox::Question;
    case app::Icon::Exclamation:
        return QMessageBox::Warning;
    case app::Icon::Information:
        return QMessageBox::Information;
    case app::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Answers without a button of their own here, TimedOut among them, fall to OK.
QMessageBox::StandardButton buttonOf(app::Answer a)
{
    switch (a) {
    case app::Answer::Yes:
        return QMessageBox::Yes;
    case app::Answer::No:
        return QMessageBox::No;
    case app::Answer::Abort:
        return QMessageBox::Abort;
    case app::Answer::Retry:
        return QMessageBox::Retry;
    case app::Answer::Ignore:
        return QMessageBox::Ignore;
    default:
        return QMessageBox::Ok;
    }
}

app::Answer answerOf(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Yes:
        return app::Answer::Yes;
    case QMessageBox::No:
        return app::Answer::No;
    case QMessageBox::Abort:
        return app::Answer::Abort;
    case QMessageBox::Retry:
        return app::Answer::Retry;
    case QMessageBox::Ignore:
        return app::Answer::Ignore;
    default:
        return app::Answer::Ok;
    }
}

// The box's icon, texts and buttons, Enter and Escape as the message says.
void setUp(QMessageBox &dialog, const app::MessageBox &box)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (box.buttons == app::Buttons::YesNo)
        buttons = QMessageBox::Yes | QMessageBox::No;
    else if (box.buttons == app::Buttons::AbortRetryIgnore)
        buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    dialog.setIcon(iconOf(box.icon));
    dialog.setWindowTitle(box.title);
    // A holder name read from a shared folder must not render as markup.
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(box.text);
    dialog.setStandardButtons(buttons);
    dialog.setDefaultButton(buttonOf(box.preselected));
    // For Abort, Retry and Ignore no Escape button is set here; Qt then takes the one with the
    // reject role, Abort.
    if (box.buttons == app::Buttons::Ok)
        dialog.setEscapeButton(QMessageBox::Ok);
    else if (box.buttons == app::Buttons::YesNo)
        dialog.setEscapeButton(QMessageBox::No);
}

// A message box shown without an event loop of its own; its destruction waits in one for the
// rest of its time, unless the user has closed it already.
class TimedNotice : public app::Notice
{
public:
    TimedNotice(const app::MessageBox &box, QWidget *parent)
        : m_dialog(new QMessageBox(parent))
        , m_timeoutMs(box.timeoutMs)
    {
        setUp(*m_dialog, box);
        // The box deletes itself when closed, also by the user; the QPointer then turns null,
        // which is how the destructor knows.
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        // Shown and not run, so the caller gets control back and can work while the notice stands.
        m_dialog->show();
        // Painted before the work takes the thread.
        QCoreApplication::processEvents();
        // The clock starts after the painting, so the time it took to get the box on the screen
        // does not shorten the notice.
        m_shown.start();
    }
    ~TimedNotice() override
    {
        // The work counts towards the time: with 2000 ms asked and 1500 ms worked the wait is 500
        // ms; after 3000 ms of work the rest is -1000 and the box closes at once.
        const qint64 rest = m_timeoutMs - m_shown.elapsed();
        if (m_dialog && m_dialog->isVisible() && rest > 0) {
            QEventLoop wait;
            QTimer::singleShot(rest, &wait, &QEventLoop::quit);
            // A user who closes the box ends the wait early.
            QObject::connect(m_dialog, &QDialog::finished, &wait, &QEventLoop::quit);
            wait.exec();
        }
        // Tested again, since the box may have been closed and deleted during the wait.
        if (m_dialog)
            m_dialog->close();
    }

private:
    QPointer<QMessageBox> m_dialog;
    int m_timeoutMs;
    QElapsedTimer m_shown;
};

} // namespace

// A dialog opened while a modal window is up gets that window as its parent, so that it stays in
// front of it. Otherwise it is the widget that was set, or null once that has been destroyed.
QWidget *QtUi::parent() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_parent;
}

app::Answer QtUi::showMessage(const app::MessageBox &box)
{
    QMessageBox dialog(parent());
    setUp(dialog, box);

    bool timedOut = false;
    if (box.timeoutMs > 0) {
        // The dialog is the timer's context: a box answered in time takes the pending call with
        // it, so the captured locals are not touched after they are gone.
        QTimer::singleShot(box.timeoutMs, &dialog, [&dialog, &timedOut] {
            // The flag tells a timeout from an answer: done() closes the box without a clicked
            // button, which answerOf() would turn into OK.
            timedOut = true;
            dialog.done(QMessageBox::Cancel);
        });
    }
    dialog.exec();
    if (timedOut)
        return app::Answer::TimedOut;
    return answerOf(dialog.standardButton(dialog.clickedButton()));
}

std::unique_ptr<app::Notice> QtUi::showNotice(const app::MessageBox &box)
{
    return std::make_unique<TimedNotice>(box, parent());
}

std::optional<QString> QtUi::askText(const app::TextInput &input)
{
    return InputDialog::getText(parent(), input);
}

std::optional<store::Decimal> QtUi::askNumber(const app::NumberInput &input)
{
    return InputDialog::getNumber(parent(), input);
}

int QtUi::choose(const app::PickList &list)
{
    return PickListDialog::pick(parent(), list);
}

// Runs the work in a second thread while this one runs the event loop, so that the window paints
// and Cancel reacts. Cancelling only sets the flag: the call returns when the work itself ends, so
// the work has to look at the flag, and it must leave the widgets to this thread.
void QtUi::runWithProgress(const QString &text,
                           const std::function<void(const platform::CancelFlag &)> &work)
{
    platform::CancelFlag cancelled{false};
    QEventLoop loop;
    QProgressDialog dialog(parent()); // its Cancel button in the language of Qt's translation
    dialog.setLabel(plainLabel(text));
    dialog.setRange(0, 0); // no measure of the rest: it only shows that it works
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setWindowModality(Qt::ApplicationModal);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancelled = true; });
    // Escape closes the window without the button: it cancels too.
    QObject::connect(&dialog, &QDialog::rejected, &dialog, [&] { cancelled = true; });
    std::thread worker([&] {
        work(cancelled);
        // Queued: quits the loop once it runs, also when the work ended before it started.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    dialog.show();
    loop.exec();
    // The worker holds the flag and the loop by reference, so it has to be finished before they go
    // out of scope.
    worker.join();
}

std::unique_ptr<app::Screen> QtUi::openScreen(int rows, int cols, const QString &title)
{
    auto window = std::make_unique<CharWindow>(rows, cols, title);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}

// Menus belong to their bar and are left to it.
void QtUi::closeWindows()
{
    QWidgetList forms;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // A window without the property yields an invalid variant, which reads as false, so it is
        // closed like the rest.
        if (w->isVisible() && !qobject_cast<QMainWindow *>(w) && !qobject_cast<QMenu *>(w)
            && !w->property(StaysOnCloseWindows).toBool())
            forms.append(w);
    }
    // The newest first, as far as Qt keeps an order.
    std::reverse(forms.begin(), forms.end());
    for (QWidget *form : forms)
        form->close();
}

void QtUi::preview(const QString &title, const std::function<void(print::PrintJob &)> &drawing)
{
    QtPreviewer(QApplication::activeWindow()).show(title, drawing);
}

void QtUi::showForm(app::FormModel &form)
{
    BoundFormDialog dialog(form, QApplication::activeWindow(), language());
    if (form.maximised())
        maximise(dialog);
    dialog.exec();
}

void QtUi::showList(app::ListModel &list)
{
    ListDialog dialog(list, QApplication::activeWindow());
    dialog.exec();
}

// False also when there is no menu bar at all.
bool QtUi::menuBarEnabled() const
{
    const QWidget *bar = mainMenuBar();
    return bar && bar->isEnabled();
}

void QtUi::setLanguage(app::Language language)
{
    app::Ui::setLanguage(language);
    // Any language but French gets Qt's Dutch texts. The result is not looked at: without the
    // installed translation the standard buttons simply stay untranslated.
    useQtTranslation(language == app::Language::French ? QLocale::French : QLocale::Dutch);
}

// This is the same enabled state that MenuBarOff reads: one made while the bar is off takes no
// hold of it and leaves it off when it ends.
void QtUi::setMenuBarEnabled(bool on)
{
    if (QWidget *bar = mainMenuBar())
        bar->setEnabled(on);
}

} // namespace forms
