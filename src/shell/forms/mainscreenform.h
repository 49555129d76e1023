#pragma once

#include "shell/mainscreen.h"

#include <QPointer>
#include <QWidget>

class QMainWindow;

namespace shell::forms {

// The "Main" form: one large button per entry, laid out once when it opens. It has no key
// handling of its own and stays open under the forms it opens.
class MainScreenForm : public QWidget
{
    Q_OBJECT
public:
    MainScreenForm(QMainWindow &window, app::RunContext &ctx, const QList<MainButtonSpec> &buttons);

private:
    void press(MainButton button);

    QPointer<QMainWindow> m_window;
    app::RunContext &m_ctx;
};

// The object name each button carries, for finding it.
QString buttonName(MainButton button);

} // namespace shell::forms

namespace shell {

// The main screen `main`: a further modeless "Main" form in front of the window, each time it
// is called. It reopens `fcvar` in slot 10 and fixes the buttons from it.
QWidget *openMain(QMainWindow &window, app::RunContext &ctx);

} // namespace shell
