/*
 * Edits one form field key by key in a buffer that is kept at exactly m_width characters, padded
 * with blanks. The constructor fixes the width and the offered text, press() handles each key
 * until one ends the field, and text() gives the result without the padding. A number is shown
 * right-aligned until it is first edited and is left-aligned from then on, which m_touched
 * records. Text keeps the mask's literals in place, and the cursor steps over them through
 * nextEditable().
 */
#include "app/fieldeditor.h"

#include <algorithm>

namespace app {

FieldEditor::FieldEditor(const Field &field)
    : m_mask(field.mask)
    , m_numeric(field.numeric)
{
    // For a number the mask's width comes before the field's; for text the field's own width comes
    // first. The last resort is the length of the text, at least 1 so that the buffer is never
    // empty.
    if (m_numeric && m_mask.numberWidth() > 0)
        m_width = m_mask.numberWidth();
    else if (field.width > 0)
        m_width = field.width;
    else if (!m_numeric && m_mask.width() > 0)
        m_width = m_mask.width();
    else
        m_width = std::max<int>(int(field.text.size()), 1);

    if (m_numeric) {
        // In a width of 5, "12" becomes three blanks and "12", with the cursor behind the last
        // digit.
        m_buffer = field.text.trimmed().rightJustified(m_width, u' ').right(m_width);
        m_cursor = m_width;
    } else {
        m_buffer = m_mask.shape(field.text).leftJustified(m_width, u' ').left(m_width);
        m_cursor = nextEditable(0, 1);
    }
}

QString FieldEditor::display() const
{
    return m_buffer;
}

QString FieldEditor::text() const
{
    if (m_numeric)
        return m_buffer.trimmed();
    // Only trailing blanks are dropped; leading ones belong to the text.
    qsizetype end = m_buffer.size();
    while (end > 0 && m_buffer[end - 1] == u' ')
        --end;
    return m_buffer.left(end);
}

bool FieldEditor::editable(int pos) const
{
    if (pos < 0 || pos >= m_width)
        return false;
    if (m_numeric || m_mask.isEmpty())
        return true;
    return pos < m_mask.width() && !m_mask.isLiteral(pos);
}

// The first editable position from `from` on in direction step; past the end gives m_width,
// before the start gives -1.
int FieldEditor::nextEditable(int from, int step) const
{
    int p = from;
    while (p >= 0 && p < m_width && !editable(p))
        p += step;
    return std::clamp(p, -1, m_width);
}

void FieldEditor::press(const KeyPress &key)
{
    if (finished())
        return;
    if (endsField(key.key)) {
        m_exit = key.key;
        return;
    }
    // A typed character is left out because typeNumber() replaces the offered number, and Insert
    // because it only switches the mode.
    if (m_numeric && !m_touched && key.key != Key::Char && key.key != Key::Insert) {
        // Editing an offered number goes on from its text, left-aligned.
        const QString t = m_buffer.trimmed();
        m_buffer = t.leftJustified(m_width, u' ');
        m_cursor = int(t.size());
        m_touched = true;
    }
    switch (key.key) {
    case Key::Char:
        if (m_numeric)
            typeNumber(key.ch);
        else
            typeText(key.ch);
        break;
    case Key::Left:
        if (int p = nextEditable(m_cursor - 1, -1); p >= 0)
            m_cursor = p;
        break;
    case Key::Right:
        // The cursor may rest at m_width, just behind the last place.
        if (m_cursor < m_width)
            m_cursor = nextEditable(m_cursor + 1, 1);
        break;
    case Key::Home:
        m_cursor = m_numeric ? 0 : nextEditable(0, 1);
        break;
    case Key::End:
        m_cursor = std::min<int>(int(text().size()), m_width);
        break;
    case Key::Backspace:
        if (int p = nextEditable(m_cursor - 1, -1); p >= 0) {
            erase(p);
            m_cursor = p;
        }
        break;
    case Key::Delete:
        if (editable(m_cursor))
            erase(m_cursor);
        break;
    case Key::Insert:
        m_insert = !m_insert;
        break;
    default:
        break;
    }
}

void FieldEditor::typeNumber(QChar c)
{
    if (!m_touched) {
        m_buffer = QString(m_width, u' ');
        m_cursor = 0;
        m_touched = true;
    }
    QString t = text();
    // The cursor can stand in the padding, so the insertion point is limited to the end of the
    // number. Digits are inserted whatever m_insert says: 5 typed at position 1 of "12" gives
    // "152".
    const int at = std::min<int>(m_cursor, int(t.size()));
    t.insert(at, c);
    if (t.size() > m_width || !m_mask.acceptsNumberText(t))
        return;
    m_buffer = t.leftJustified(m_width, u' ');
    m_cursor = at + 1;
}

void FieldEditor::typeText(QChar c)
{
    const int pos = nextEditable(m_cursor, 1);
    if (pos >= m_width)
        return;
    const std::optional<QChar> accepted = m_mask.accept(pos, c);
    if (!accepted)
        return;
    if (m_insert) {
        // Shift what follows one editable place to the right; the last character falls off.
        QString shifted = m_buffer;
        // Works from the right so that no character is overwritten before it has moved: x typed at
        // position 1 of "abcd" in a width of 5 gives "axbcd".
        int to = nextEditable(m_width - 1, -1);
        for (int from = nextEditable(to - 1, -1); from >= pos; from = nextEditable(from - 1, -1)) {
            shifted[to] = m_buffer[from];
            to = from;
        }
        // If the mask would alter a moved character, the shift is dropped and the new one simply
        // overwrites its place.
        if (m_mask.shape(shifted) == shifted)
            m_buffer = shifted;
    }
    m_buffer[pos] = *accepted;
    m_touched = true;
    m_cursor = nextEditable(pos + 1, 1);
}

void FieldEditor::erase(int pos)
{
    // What follows moves one editable place to the left when the mask lets every character
    // stand in its new place; otherwise only this place is blanked.
    QString shifted = m_buffer;
    int to = pos;
    // Literals are skipped as source and target: where the mask allows it, erasing position 1 of
    // "12/34" gives "13/4", and otherwise "1 /34".
    for (int from = nextEditable(pos + 1, 1); from < m_width; from = nextEditable(from + 1, 1)) {
        shifted[to] = m_buffer[from];
        to = from;
    }
    shifted[to] = u' ';
    if (m_numeric || m_mask.shape(shifted) == shifted)
        m_buffer = shifted;
    else
        m_buffer[pos] = u' ';
    m_touched = true;
}

} // namespace app
