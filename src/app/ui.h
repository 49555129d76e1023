#pragma once

#include "app/language.h"
#include "app/screen.h"
#include "platform/netfailure.h"
#include "store/decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace print {
class PrintJob;
}

namespace app {

class FormModel;
class ListModel;
enum class FormExit;

enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Buttons { Ok, YesNo, AbortRetryIgnore };
enum class Answer { Ok, Yes, No, Abort, Retry, Ignore, TimedOut };

struct MessageBox
{
    QString text;
    Icon icon = Icon::None;
    QString title;
    Buttons buttons = Buttons::Ok;
    Answer preselected = Answer::Ok; // the button Enter presses
    int timeoutMs = 0; // closes by itself after this long, answering TimedOut; 0 waits
};

struct TextInput
{
    QString prompt;
    QString title;
    QString value;     // offered
    QString mask;      // picture, see Mask
    int maxLength = 0; // 0: the mask's width, or no limit without a mask
};

struct NumberInput
{
    QString prompt;
    QString title;
    store::Decimal value; // offered
    QString mask;         // picture, see Mask
};

struct PickList
{
    QString title;
    QStringList entries;
    int current = 0;
    bool fixedPitch = false; // entries laid out in columns of characters
};

// A timed message that stays up while the work goes on; see Ui::notice.
class Notice
{
public:
    virtual ~Notice() = default;
};

// Everything the program shows to the user or asks of them passes through here, so that the
// logic runs the same under the Qt implementation and under a script in the tests.
class Ui
{
public:
    virtual ~Ui() = default;

    virtual Answer showMessage(const MessageBox &box) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> askText(const TextInput &input) = 0;
    virtual std::optional<store::Decimal> askNumber(const NumberInput &input) = 0;
    // The chosen entry's index, or -1 when cancelled.
    virtual int choose(const PickList &list) = 0;
    // Shows a message with an OK button for box.timeoutMs and returns at once, so that the
    // work runs while it is up. Destroying the notice waits out the rest of its time (not when
    // the user has closed it) and closes it: it stays up for its time or until the work ends,
    // whichever is later.
    virtual std::unique_ptr<Notice> showNotice(const MessageBox &box) = 0;
    // Runs the work off the screen's thread while a modal window shows the text and a Cancel
    // button, and returns once the work has ended; the program's windows keep repainting
    // meanwhile. Cancel sets the flag handed to the work, which is to end at once. The work
    // touches neither the tables nor the Ui: what it found is used after the return.
    virtual void runWithProgress(const QString &text,
                                 const std::function<void(const platform::CancelFlag &)> &work)
            = 0;
    // Opens a character window of rows × cols cells; destroying the screen closes it.
    virtual std::unique_ptr<Screen> openScreen(int rows, int cols, const QString &title = {}) = 0;
    // Closes the forms still open in front of the program's window, the newest first.
    virtual void closeWindows() = 0;
    // Shows a document on screen, modally, before it is printed; the drawing may run more than
    // once (the preview draws again for printing).
    virtual void preview(const QString &title,
                         const std::function<void(print::PrintJob &)> &drawing)
            = 0;

    // Shows a form or list modally and gives how the user closed it; one still open when its
    // window goes counts as closed with Escape.
    FormExit runForm(FormModel &form);
    FormExit runList(ListModel &list);

    // The menu bar of the program's window; false when there is none. See MenuBarOff.
    virtual bool menuBarEnabled() const = 0;
    virtual void setMenuBarEnabled(bool on) = 0;

    // The screens' language, Dutch until told: the standard buttons of messages and the own
    // texts of the generic dialogs follow it.
    Language language() const { return m_language; }
    virtual void setLanguage(Language language) { m_language = language; }

    // A message with an OK button: Ok, or TimedOut when its time-out closed it.
    Answer message(const QString &text,
                   Icon icon = Icon::None,
                   const QString &title = {},
                   int timeoutMs = 0);
    // A timed notice with an OK button (see showNotice); keep it while its work runs.
    [[nodiscard]] std::unique_ptr<Notice> notice(const QString &text, Icon icon, int timeoutMs);
    // True for Yes. A time-out counts as No.
    bool askYesNo(const QString &text,
                  bool yesPreselected = true,
                  Icon icon = Icon::Question,
                  const QString &title = {});
    Answer askAbortRetryIgnore(const QString &text,
                               Answer preselected = Answer::Retry,
                               Icon icon = Icon::Stop,
                               const QString &title = {});
    std::optional<QString> inputText(const QString &prompt,
                                     const QString &value = {},
                                     const QString &mask = {},
                                     const QString &title = {});
    std::optional<store::Decimal> inputNumber(const QString &prompt,
                                              const store::Decimal &value = {},
                                              const QString &mask = {},
                                              const QString &title = {});
    int pickList(const QString &title, const QStringList &entries, int current = 0);

protected:
    // Shows the form or list and returns once it is closed or its window has gone.
    virtual void showForm(FormModel &form) = 0;
    virtual void showList(ListModel &list) = 0;

private:
    Language m_language = Language::Dutch;
};

} // namespace app
