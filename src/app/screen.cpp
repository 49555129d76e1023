/*
 * Changes the buffer first and then tells the subclass, through shown() for a record and changed()
 * for a repaint. Input comes from the subclass's virtual calls, while the code here draws the
 * value before and after and decides what Escape or an unusable answer gives back.
 */
#include "app/screen.h"

#include <algorithm>

namespace app {

Screen::Screen(int rows, int cols)
    : m_buffer(rows, cols)
{}

Screen::~Screen() = default;

void Screen::clear()
{
    m_buffer.clear();
    changed();
}

void Screen::print(const QString &line)
{
    // Taken before printing, which moves the next row. On a full buffer of 25 rows nextRow() is
    // 25, while the line lands on row 24 after the scroll.
    const int row = std::min(m_buffer.nextRow(), m_buffer.rows() - 1);
    m_buffer.print(line);
    shown(Output::Print, line, row, 0);
    changed();
}

void Screen::say(int row, int col, const QString &text)
{
    m_buffer.say(row, col, text);
    shown(Output::Say, text, row, col);
    changed();
}

void Screen::setMessage(const QString &text)
{
    m_buffer.setMessage(text);
    shown(Output::Message, text, -1, -1);
    changed();
}

void Screen::restore(const ScreenImage &image)
{
    m_buffer.setImage(image);
    changed();
}

FieldResult Screen::get(int row, int col, const Field &field)
{
    const FieldEditor offered(field);
    m_buffer.say(row, col, offered.display());
    changed();
    FieldResult result = editField(row, col, field);
    // Whatever the editor returned is dropped on Escape; a number comes back without its padding.
    if (result.key == Key::Escape)
        result.text = field.numeric ? field.text.trimmed() : FieldEditor(field).text();
    const int w = offered.width();
    // A number keeps its rightmost characters and text its leftmost; both fill exactly w cells, so
    // nothing of the earlier display stays behind.
    m_buffer.say(row,
                 col,
                 field.numeric ? result.text.right(w).rightJustified(w, u' ')
                               : offered.mask().shape(result.text).leftJustified(w, u' ').left(w));
    changed();
    return result;
}

NumberResult Screen::getNumber(int row, int col, const QString &mask, const store::Decimal &value)
{
    const Mask m(mask);
    // Without a mask a number gets room for any amount.
    const Field field{m.formatNumber(value), mask, m.numberWidth() > 0 ? 0 : 20, true};
    m_buffer.say(row, col, field.text + m.suffix());
    changed();
    const FieldResult typed = editField(row, col, field);
    const NumberResult result{typed.key == Key::Escape ? value
                                                       : m.parseNumber(typed.text).value_or(value),
                              typed.key};
    m_buffer.say(row, col, m.formatNumber(result.value) + m.suffix());
    changed();
    return result;
}

KeyPress Screen::waitKey(const QString &prompt)
{
    if (!prompt.isEmpty())
        print(prompt);
    return readKey();
}

int Screen::popup(const Popup &popup)
{
    if (popup.entries.isEmpty())
        return -1;
    // A fixed entry asks again, so choose() must in the end give another index for the loop to
    // finish.
    for (;;) {
        const int chosen = choose(popup);
        if (chosen < 0 || chosen >= popup.entries.size())
            return -1;
        if (!popup.fixed.contains(chosen))
            return chosen;
    }
}

} // namespace app
