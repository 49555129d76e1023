#pragma once

#include <QMainWindow>

namespace shell {

// The program's one main window; menus and the main screen are installed into it.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

} // namespace shell
