#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace testutil {

// The one application object the widget tests need, made on first use.
inline void ensureQtApplication()
{
    static int argc = 1;
    static char name[] = "tarvelin_tests";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// Shows the dialog as the active window with the focus in the box, as a user would find it.
inline void showAndFocus(QDialog &dialog, QWidget *box)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Whether the box shows `text` whole: the text fits the room the box's style leaves for it
// (QLineEdit keeps two pixels on either side besides the text margins).
inline bool showsWhole(QLineEdit *box, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(
                               QStyle::PM_DefaultFrameWidth, &option, box)
                                       : 0;
    const QRect room = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return QFontMetrics(box->font()).horizontalAdvance(text) <= room.width() - 2 * 2;
}

// The dialog's widget of that object name; a test failure when there is none.
template<typename T>
T *child(QDialog &dialog, const char *name)
{
    T *w = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}

} // namespace testutil
