#pragma once

#include "app/screen.h"

#include <QFont>
#include <QListWidget>
#include <QWidget>

#include <optional>

class QEventLoop;

namespace forms {

// The character window as a widget: a fixed grid of monospaced cells with the message line
// below it. Fields, key waits and pop-up lists run a local event loop until they are answered;
// closing the window answers them with Escape.
class CharWindow : public QWidget, public app::Screen
{
    Q_OBJECT
public:
    CharWindow(int rows, int cols, const QString &title, QWidget *parent = nullptr);
    ~CharWindow() override;

    QSize sizeHint() const override;
    QSize cellSize() const { return m_cell; }
    const QFont &gridFont() const { return m_font; }
    bool isWaiting() const { return m_loop != nullptr; }
    // The pop-up list while one is open.
    QListWidget *popupList() const { return m_popup; }

protected:
    app::FieldResult editField(int row, int col, const app::Field &field) override;
    app::KeyPress readKey() override;
    int choose(const app::Popup &popup) override;
    void changed() override;

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static app::KeyPress translate(const QKeyEvent *event);
    void runLoop();
    void endLoop();
    QRect cellRect(int row, int col, int rows = 1, int cols = 1) const;

    QFont m_font;
    QSize m_cell;
    int m_ascent = 0;
    QEventLoop *m_loop = nullptr;
    std::optional<app::FieldEditor> m_editor;
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_waitingKey = false;
    app::KeyPress m_key;
    QListWidget *m_popup = nullptr;
    int m_chosen = -1;
};

} // namespace forms
