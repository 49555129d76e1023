#pragma once

#include "shell/mainscreen.h"

#include <QPointer>
#include <QWidget>

class QMainWindow;
class QPushButton;

namespace shell::forms {

// The "Main" form: one large button per entry, laid out once when it opens. It stays open under
// the forms it opens; whenever it comes back to the front the first button has the keyboard,
// and Enter presses the button that has it.
class MainScreenForm : public QWidget
{
    Q_OBJECT
public:
    MainScreenForm(QMainWindow &window, app::RunContext &ctx, const QList<MainButtonSpec> &buttons);

    // Makes this the active window with the keyboard at the first button.
    void focusFirstButton();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void press(MainButton button);

    QPointer<QMainWindow> m_window;
    app::RunContext &m_ctx;
    QPushButton *m_first = nullptr;
};

// The object name each button carries, for finding it.
QString buttonName(MainButton button);

} // namespace shell::forms

namespace shell {

// The main screen `main`: a further modeless "Main" form in front of the window, each time it
// is called. It reopens `fcvar` in slot 10 and fixes the buttons from it.
QWidget *openMain(QMainWindow &window, app::RunContext &ctx);

// After a screen opened from the window's menu bar has closed: the main screen shown in the
// window takes the keyboard back at its first button, as after its own buttons, unless the
// routine left a window of its own open (a launcher, a viewer).
void refocusMain(QMainWindow &window);

// The main screen brought to the front when one is open in the window, else opened.
QWidget *showMain(QMainWindow &window, app::RunContext &ctx);

} // namespace shell
