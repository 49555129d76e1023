#pragma once

#include "app/keys.h"
#include "app/mask.h"

#include <QString>

namespace app {

// An input field of a character screen.
struct Field
{
    QString text;  // the value offered
    QString mask;  // picture, see Mask
    int width = 0; // 0: the mask's width, else the length of the value offered (at least 1)
    bool numeric = false;
};

// The editing of one field, key by key, apart from any widget. Text fields are typed over
// (Insert switches to inserting) and keep the mask's literals in place; a number field is
// typed afresh from its first key, left-aligned, and takes only what can be a number of its
// mask. A full field is never left by itself: only the keys of endsField() leave it.
class FieldEditor
{
public:
    explicit FieldEditor(const Field &field);

    int width() const { return m_width; }
    const Mask &mask() const { return m_mask; }
    QString display() const; // exactly width() characters
    int cursor() const { return m_cursor; }

    void press(const KeyPress &key);
    bool finished() const { return m_exit != Key::None; }
    Key exitKey() const { return m_exit; }
    // The value: for text without its trailing blanks, for numbers as typed and trimmed.
    QString text() const;

private:
    bool editable(int pos) const;
    int nextEditable(int from, int step) const;
    void typeText(QChar c);
    void typeNumber(QChar c);
    void erase(int pos);

    Mask m_mask;
    bool m_numeric;
    int m_width;
    QString m_buffer;
    int m_cursor = 0;
    bool m_touched = false;
    bool m_insert = false;
    Key m_exit = Key::None;
};

} // namespace app
