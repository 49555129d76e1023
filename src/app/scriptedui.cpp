/*
 * Plays the user's part from a queue of prepared answers and logs what the program shows. A
 * request takes the front answer only when it is of the kind asked for; otherwise a problem is
 * noted and a fallback is used, such as Escape, the preselected button or -1. Screens opened here
 * draw on the same queue, so answers must be queued in the order the program asks for them. Forms
 * and lists go to m_formScript instead.
 */
#include "app/scriptedui.h"

#include "app/formmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <thread>

namespace app {

namespace {

QString answerName(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QStringLiteral("Ok");
    case Answer::Yes:
        return QStringLiteral("Yes");
    case Answer::No:
        return QStringLiteral("No");
    case Answer::Abort:
        return QStringLiteral("Abort");
    case Answer::Retry:
        return QStringLiteral("Retry");
    case Answer::Ignore:
        return QStringLiteral("Ignore");
    case Answer::TimedOut:
        return QStringLiteral("TimedOut");
    }
    return {};
}

bool fits(Buttons buttons, Answer a)
{
    switch (buttons) {
    case Buttons::Ok:
        return a == Answer::Ok;
    case Buttons::YesNo:
        return a == Answer::Yes || a == Answer::No;
    case Buttons::AbortRetryIgnore:
        return a == Answer::Abort || a == Answer::Retry || a == Answer::Ignore;
    }
    return false;
}

QString keyName(const KeyPress &k)
{
    if (k.key == Key::Char)
        return QString(k.ch);
    // Indexed by the number of the Key, so the order must follow that enum; a key added there
    // needs its name at the same place here.
    static const char *names[] = {"None",
                                  "Char",
                                  "Enter",
                                  "Tab",
                                  "BackTab",
                                  "Escape",
                                  "Up",
                                  "Down",
                                  "Left",
                                  "Right",
                                  "Home",
                                  "End",
                                  "Backspace",
                                  "Delete",
                                  "Insert",
                                  "PageUp",
                                  "PageDown",
                                  "CtrlW"};
    return QStringLiteral("<%1>").arg(QLatin1String(names[int(k.key)]));
}

} // namespace

// Takes its input from the queue of the ScriptedUi that opened it and logs its output there. It
// keeps a reference and still writes through it in its destructor, so the ScriptedUi must outlive
// the screen.
class ScriptedUi::ScriptedScreen : public Screen
{
public:
    ScriptedScreen(ScriptedUi &ui, int rows, int cols)
        : Screen(rows, cols)
        , m_ui(ui)
    {}
    ~ScriptedScreen() override
    {
        m_ui.m_closed.append(save());
        m_ui.record(Shown(Shown::Kind::ScreenClosed));
    }

protected:
    FieldResult editField(int row, int col, const Field &field) override
    {
        Shown s(Shown::Kind::Field, field.text, field.mask); // the mask in the title
        s.row = row;
        s.col = col;
        // Without a fitting answer the field is left by Escape, which Screen::get turns into the
        // value offered.
        FieldResult r = m_ui.take<FieldResult>(QStringLiteral("field at %1,%2").arg(row).arg(col))
                                .value_or(FieldResult{field.text, Key::Escape});
        s.answer = r.text + keyName(r.key);
        m_ui.record(s);
        return r;
    }

    KeyPress readKey() override
    {
        KeyPress k = m_ui.take<KeyPress>(QStringLiteral("key")).value_or(KeyPress(Key::Escape));
        Shown s(Shown::Kind::Key);
        s.answer = keyName(k);
        m_ui.record(s);
        return k;
    }

    int choose(const Popup &popup) override
    {
        // A negative index stands for Escape and is no problem. A fixed entry makes Screen::popup
        // ask again, which takes a further answer from the queue.
        int index = m_ui.take<Choice>(QStringLiteral("pop-up list")).value_or(Choice{-1}).index;
        if (index >= popup.entries.size()) {
            m_ui.m_problems.append(QStringLiteral("pop-up list: it has no entry %1").arg(index));
            index = -1;
        }
        Shown s(Shown::Kind::Popup, popup.entries.join(u'\n'));
        s.row = popup.top;
        s.col = popup.left;
        s.answer = QString::number(index);
        m_ui.record(s);
        return index;
    }

    void shown(Output what, const QString &text, int row, int col) override
    {
        const Shown::Kind kind = what == Output::Print ? Shown::Kind::Print
                                 : what == Output::Say ? Shown::Kind::Say
                                                       : Shown::Kind::MessageLine;
        Shown s(kind, text);
        s.row = row;
        s.col = col;
        m_ui.record(s);
    }

private:
    ScriptedUi &m_ui;
};

ScriptedUi::ScriptedUi() = default;
ScriptedUi::~ScriptedUi() = default;

void ScriptedUi::answer(Answer a)
{
    m_answers.push_back(a);
}

void ScriptedUi::answerText(const QString &text)
{
    m_answers.push_back(text);
}

void ScriptedUi::answerNumber(const store::Decimal &value)
{
    m_answers.push_back(value);
}

// Understood by askText and askNumber; another request finds it to be of the wrong kind and leaves
// it at the front.
void ScriptedUi::answerCancel()
{
    m_answers.push_back(Cancel{});
}

void ScriptedUi::answerChoice(int index)
{
    m_answers.push_back(Choice{index});
}

void ScriptedUi::answerField(const QString &text, Key exitKey)
{
    m_answers.push_back(FieldResult{text, exitKey});
}

void ScriptedUi::answerKey(const KeyPress &key)
{
    m_answers.push_back(key);
}

// An answer of another kind stays at the front and blocks those behind it: with Yes and then a
// text queued, a text request gets nullopt and a noted problem until some question has taken the
// Yes.
template<typename T>
std::optional<T> ScriptedUi::take(const QString &request)
{
    if (!m_answers.empty()) {
        if (const T *v = std::get_if<T>(&m_answers.front())) {
            // Copied first, since pop_front destroys what v points to.
            T out = *v;
            m_answers.pop_front();
            return out;
        }
        m_problems.append(request + QStringLiteral(": the next answer is of another kind"));
    } else {
        m_problems.append(request + QStringLiteral(": no answer left"));
    }
    return std::nullopt;
}

QList<ScriptedUi::Shown> ScriptedUi::log(Shown::Kind kind) const
{
    QList<Shown> out;
    for (const Shown &s : m_log) {
        if (s.kind == kind)
            out.append(s);
    }
    return out;
}

// Includes the texts of notices, which showNotice logs through showMessage.
QStringList ScriptedUi::messages() const
{
    QStringList out;
    for (const Shown &s : log(Shown::Kind::Message))
        out.append(s.text);
    return out;
}

QStringList ScriptedUi::printed() const
{
    QStringList out;
    for (const Shown &s : log(Shown::Kind::Print))
        out.append(s.text);
    return out;
}

// A box with only Ok takes nothing from the queue: it counts as Ok, or as timed out when it has a
// timeout. Other boxes take one answer.
Answer ScriptedUi::showMessage(const MessageBox &box)
{
    Shown s(Shown::Kind::Message, box.text, box.title);
    s.icon = box.icon;
    s.buttons = box.buttons;
    s.preselected = box.preselected;
    s.timeoutMs = box.timeoutMs;
    Answer a = box.timeoutMs > 0 ? Answer::TimedOut : Answer::Ok;
    if (box.buttons != Buttons::Ok) {
        const QString request = QStringLiteral("question \"%1\"").arg(box.text);
        if (std::optional<Answer> given = take<Answer>(request)) {
            a = *given;
            // TimedOut belongs to no button and is let through. An answer refused here has already
            // left the queue, so the next request sees the one after it.
            if (a != Answer::TimedOut && !fits(box.buttons, a)) {
                m_problems.append(request + QStringLiteral(": it has no button ") + answerName(a));
                a = box.preselected;
            }
        } else {
            a = box.preselected;
        }
    }
    s.answer = answerName(a);
    record(s);
    return a;
}

std::unique_ptr<Notice> ScriptedUi::showNotice(const MessageBox &box)
{
    // Logged as the timed message it shows; up until the notice goes.
    class ScriptedNotice : public Notice
    {
    public:
        ScriptedNotice(ScriptedUi &ui, const QString &text)
            : m_ui(ui)
            , m_text(text)
        {
            m_ui.m_openNotices.append(text);
        }
        ~ScriptedNotice() override
        {
            // Called while the text is still in m_openNotices, so that the callback finds the
            // notice open.
            if (m_ui.m_noticeClosing)
                m_ui.m_noticeClosing(m_text);
            // Removes one entry only, so a second notice with the same text stays listed.
            m_ui.m_openNotices.removeOne(m_text);
        }

    private:
        ScriptedUi &m_ui;
        QString m_text;
    };
    showMessage(box);
    return std::make_unique<ScriptedNotice>(*this, box.text);
}

// Runs the work on a thread of its own while this one polls m_progressWatch. Cancelling only
// raises the flag: the call returns when the work itself ends, so the work must look at the flag
// for a cancel to shorten it.
void ScriptedUi::runWithProgress(const QString &text,
                                 const std::function<void(const platform::CancelFlag &)> &work)
{
    Shown s(Shown::Kind::Progress, text);
    platform::CancelFlag cancelled{false};
    std::atomic_bool done{false};
    std::thread worker([&] {
        work(cancelled);
        done = true;
    });
    QElapsedTimer up;
    up.start();
    QCoreApplication *app = QCoreApplication::instance();
    // Events are processed only on the application object's own thread; elsewhere, or without an
    // application, the loop just polls and sleeps.
    const bool loop = app && app->thread() == QThread::currentThread();
    while (!done) {
        if (!cancelled && m_progressWatch && m_progressWatch(text, int(up.elapsed()))) {
            cancelled = true;
            s.answer = QStringLiteral("Cancel");
        }
        if (loop)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    // The thread uses locals of this function by reference, so it must have ended before they go.
    worker.join();
    record(s);
}

std::optional<QString> ScriptedUi::askText(const TextInput &input)
{
    Shown s(Shown::Kind::Text, input.prompt, input.title);
    std::optional<QString> out;
    // Taken here because take() would report it as the wrong kind. A missing answer also ends as a
    // cancel, but with a problem noted.
    if (!m_answers.empty() && std::holds_alternative<Cancel>(m_answers.front()))
        m_answers.pop_front();
    else
        out = take<QString>(QStringLiteral("text input \"%1\"").arg(input.prompt));
    s.answer = out.value_or(QStringLiteral("<cancel>"));
    record(s);
    return out;
}

std::optional<store::Decimal> ScriptedUi::askNumber(const NumberInput &input)
{
    Shown s(Shown::Kind::Number, input.prompt, input.title);
    std::optional<store::Decimal> out;
    const QString request = QStringLiteral("number input \"%1\"").arg(input.prompt);
    if (!m_answers.empty() && std::holds_alternative<Cancel>(m_answers.front()))
        m_answers.pop_front();
    else
        out = take<store::Decimal>(request);
    // The answer must pass the mask as typed text would: 123.45 does not fit "99.99", so it is
    // noted as a problem and treated as a cancel.
    if (out && !Mask(input.mask).parseNumber(out->toString())) {
        m_problems.append(request + QStringLiteral(": the answer does not fit the mask"));
        out.reset();
    }
    s.answer = out ? out->toString() : QStringLiteral("<cancel>");
    record(s);
    return out;
}

int ScriptedUi::choose(const PickList &list)
{
    Shown s(Shown::Kind::Pick, list.entries.join(u'\n'), list.title);
    int index = take<Choice>(QStringLiteral("pick list \"%1\"").arg(list.title))
                        .value_or(Choice{-1})
                        .index;
    // With three entries 0 to 2 are valid and 3 is refused; a negative index passes as no choice.
    if (index >= list.entries.size()) {
        m_problems.append(
                QStringLiteral("pick list \"%1\": it has no entry %2").arg(list.title).arg(index));
        index = -1;
    }
    s.answer = QString::number(index);
    record(s);
    return index;
}

std::unique_ptr<Screen> ScriptedUi::openScreen(int rows, int cols, const QString &title)
{
    Shown s(Shown::Kind::ScreenOpened, title, title);
    // For this kind of entry row and col hold the screen's size, not a position.
    s.row = rows;
    s.col = cols;
    record(s);
    return std::make_unique<ScriptedScreen>(*this, rows, cols);
}

void ScriptedUi::preview(const QString &title,
                         const std::function<void(print::PrintJob &)> &drawing)
{
    record(Shown(Shown::Kind::Preview, title, title));
    m_previews.show(title, drawing);
}

// Without a script the form is escaped at once, so that the call does not wait for input that
// cannot come.
void ScriptedUi::showForm(FormModel &form)
{
    if (m_formScript)
        m_formScript->run(form);
    else
        form.escape();
}

// Follows showForm, with the same script object running the list.
void ScriptedUi::showList(ListModel &list)
{
    if (m_formScript)
        m_formScript->run(list);
    else
        list.escape();
}

} // namespace app
