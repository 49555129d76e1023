#pragma once

#include "app/ui.h"
#include "platform/report/preview.h"

#include <QList>

#include <deque>
#include <variant>

namespace app {

// What a test plugs into a ScriptedUi to play the forms and lists a flow opens.
class FormScript
{
public:
    virtual ~FormScript() = default;
    virtual void run(FormModel &form) = 0;
    virtual void run(ListModel &list) = 0;
};

// The Ui of the tests: it records everything shown and takes its answers from a queue filled
// beforehand. A request that finds no fitting answer at the front of the queue gets the
// default (the preselected button, a cancel, Escape) and is noted in problems(), so a test
// can tell a script that ran out from one that went as planned.
class ScriptedUi : public Ui
{
public:
    struct Shown
    {
        enum class Kind {
            Message, // a message box
            Text,    // text input
            Number,  // number input
            Pick,    // pick list
            ScreenOpened,
            ScreenClosed,
            Print, // a line printed on a screen
            Say,   // text said at row and column
            MessageLine,
            Field,    // a field edited on a screen
            Key,      // a key waited for
            Popup,    // a screen's pop-up list
            Preview,  // a document previewed; text is its title
            Progress, // work shown with a progress window; answer "Cancel" when cancelled
        };
        Shown(Kind k, QString t = {}, QString ti = {})
            : kind(k)
            , text(std::move(t))
            , title(std::move(ti))
        {}
        Kind kind;
        QString text;  // message, prompt, printed text, field value offered, entries joined by '\n'
        QString title; // of a box or list; a field's mask
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        Answer preselected = Answer::Ok;
        int timeoutMs = 0;
        int row = -1;
        int col = -1;
        QString answer; // what the script answered, in words
    };

    ScriptedUi();
    ~ScriptedUi() override;

    // Answers, in the order the requests will come. Message boxes with only an OK button take
    // none: they answer Ok, or TimedOut when they have a time-out.
    void answer(Answer a);                          // a question box
    void answerText(const QString &text);           // text input
    void answerNumber(const store::Decimal &value); // number input
    void answerCancel();                            // text or number input cancelled
    void answerChoice(int index);                   // pick list or pop-up list; -1 cancels
    void answerField(const QString &text, Key exitKey = Key::Enter); // a screen's field
    void answerKey(const KeyPress &key);                             // a screen's wait for a key
    int pendingAnswers() const { return int(m_answers.size()); }
    // Plays the forms and lists on the script; with none, each closes at once with Escape.
    void setFormScript(FormScript *script) { m_formScript = script; }

    // Asked again and again while a progress window is up (the text shown, the time it has
    // been up); true presses its Cancel. Without one the work runs to its end. Meanwhile the
    // event loop of the application, when there is one, keeps running.
    void setProgressWatch(std::function<bool(const QString &text, int elapsedMs)> watch)
    {
        m_progressWatch = std::move(watch);
    }

    const QList<Shown> &log() const { return m_log; }
    QList<Shown> log(Shown::Kind kind) const;
    QStringList messages() const; // texts of the message boxes, in order
    QStringList printed() const;  // lines printed on screens, in order
    // The texts of the notices still up, oldest first; a notice is logged as its message.
    const QStringList &openNotices() const { return m_openNotices; }
    // Called with a notice's text as it goes, while it is still up: what its work has done.
    void setNoticeClosing(std::function<void(const QString &)> closing)
    {
        m_noticeClosing = std::move(closing);
    }
    const QStringList &problems() const { return m_problems; }
    // The contents of the screens closed so far, in the order they closed.
    const QList<ScreenImage> &closedScreens() const { return m_closed; }
    // The documents previewed so far, each drawn once, with their pages.
    const QList<report::RecordingPreviewer::Shown> &previews() const { return m_previews.shown; }

    Answer showMessage(const MessageBox &box) override;
    std::unique_ptr<Notice> showNotice(const MessageBox &box) override;
    std::optional<QString> askText(const TextInput &input) override;
    std::optional<store::Decimal> askNumber(const NumberInput &input) override;
    int choose(const PickList &list) override;
    void runWithProgress(const QString &text,
                         const std::function<void(const platform::CancelFlag &)> &work) override;
    std::unique_ptr<Screen> openScreen(int rows, int cols, const QString &title = {}) override;
    void closeWindows() override {}
    void preview(const QString &title,
                 const std::function<void(print::PrintJob &)> &drawing) override;
    bool menuBarEnabled() const override { return m_menuBarEnabled; }
    void setMenuBarEnabled(bool on) override { m_menuBarEnabled = on; }

protected:
    void showForm(FormModel &form) override;
    void showList(ListModel &list) override;

private:
    class ScriptedScreen;
    struct Cancel
    {};
    struct Choice
    {
        int index;
    };
    using Reply
            = std::variant<Answer, QString, store::Decimal, Cancel, Choice, FieldResult, KeyPress>;

    template<typename T>
    std::optional<T> take(const QString &request);
    void record(Shown s) { m_log.append(std::move(s)); }

    std::deque<Reply> m_answers;
    QList<Shown> m_log;
    QStringList m_problems;
    QStringList m_openNotices;
    std::function<void(const QString &)> m_noticeClosing;
    std::function<bool(const QString &, int)> m_progressWatch;
    QList<ScreenImage> m_closed;
    report::RecordingPreviewer m_previews;
    FormScript *m_formScript = nullptr;
    bool m_menuBarEnabled = true;
};

} // namespace app
