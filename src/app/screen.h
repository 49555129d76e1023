#pragma once

#include "app/fieldeditor.h"
#include "app/keys.h"
#include "app/screenbuffer.h"
#include "platform/print/items.h"
#include "store/decimal.h"

#include <QString>
#include <QStringList>

namespace app {

struct FieldResult
{
    QString text;
    Key key = Key::Enter; // the key that left the field
};

struct NumberResult
{
    store::Decimal value;
    Key key = Key::Enter;
};

// A pop-up list inside the screen, over the cells from (top, left) to (bottom, right).
struct Popup
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    QStringList entries;
    int current = 0;
    QList<int> fixed;         // entries shown that cannot be chosen, such as headings
    QList<print::Font> fonts; // the face of each entry; an entry beyond them has the window's
};

// A character window: the text window of the maintenance tools and the text-mode screens.
// What it shows lives in its ScreenBuffer; the interaction (editing a field, waiting for a key,
// choosing from a pop-up list) is left to the implementation. Closing is destroying it.
class Screen
{
public:
    Screen(int rows, int cols);
    virtual ~Screen();
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    int rows() const { return m_buffer.rows(); }
    int cols() const { return m_buffer.cols(); }
    const ScreenBuffer &buffer() const { return m_buffer; }

    void clear();
    void print(const QString &line = {});
    void say(int row, int col, const QString &text);
    void setMessage(const QString &text);

    ScreenImage save() const { return m_buffer.image(); }
    void restore(const ScreenImage &image);

    // Edits a field at row and column; the value stays shown afterwards. Escape gives back the
    // value offered, as it was.
    FieldResult get(int row, int col, const Field &field);
    // A number field with its mask; the value as it is when the input does not read as a
    // number of the mask.
    NumberResult getNumber(int row, int col, const QString &mask, const store::Decimal &value);
    // Prints the prompt as the next line (when given) and waits for one key.
    KeyPress waitKey(const QString &prompt = {});
    // The chosen entry's index, or -1 after Escape; a fixed entry is no choice, the list stays.
    int popup(const Popup &popup);

protected:
    virtual FieldResult editField(int row, int col, const Field &field) = 0;
    virtual KeyPress readKey() = 0;
    virtual int choose(const Popup &popup) = 0;
    // The buffer changed; a widget repaints.
    virtual void changed() {}
    // Lines printed, text said and the message line, as they happen (for a record of them).
    enum class Output { Print, Say, Message };
    virtual void shown(Output what, const QString &text, int row, int col)
    {
        Q_UNUSED(what)
        Q_UNUSED(text)
        Q_UNUSED(row)
        Q_UNUSED(col)
    }

    ScreenBuffer m_buffer;
};

} // namespace app
