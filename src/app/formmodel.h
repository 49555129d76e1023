#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace store {
class Value;
class WorkArea;
} // namespace store

namespace app {

class RunContext;

// How a modal form or list was closed. The callers of the document flows stop on Escape, and
// on `stopfactuur`, which "Terug" and the lists' Cancel set.
enum class FormExit {
    Open,   // not closed yet
    Ok,     // OK, "Volgende", "Verder"
    CtrlW,  // Ctrl+W: saved and closed
    Terug,  // "Terug"
    Cancel, // "Cancel"
    Escape,
    Picked, // a list closed by a click on a line
    Enter,  // a list closed by Enter on a line
    New,    // a list closed by its button for a new record
};

// What a form or list shares: whether and how it was closed.
class ModalModel
{
public:
    virtual ~ModalModel() = default;
    bool isClosed() const { return m_exit != FormExit::Open; }
    FormExit exit() const { return m_exit; }
    virtual void escape() { close(FormExit::Escape); }

protected:
    void close(FormExit exit) { m_exit = exit; }

private:
    FormExit m_exit = FormExit::Open;
};

enum class BoxKind { Text, Memo, Check, Date, Choice };

// How a box takes a code from a scanner, which announces it with a leading "%".
enum class ScanRule {
    None,
    Restart,    // a key arriving after the "%" empties the box, which then takes 22 characters
    KeepPrefix, // the box takes the "%" and up to 17 characters after it
};

// The code a scanner gives (a VIN) is 17 characters; what it sends may run to 22.
constexpr int scannedCodeLength = 17;
constexpr int scanInputLength = 22;
inline bool scanStarts(const QString &text)
{
    return text.startsWith(u'%');
}

struct Box
{
    QString name; // the field it is bound to, or the form's own name for it
    BoxKind kind = BoxKind::Text;
    QString label;
    int maxLength = 0;   // 0: no limit of the box's own
    QStringList options; // of a choice, in their order
    ScanRule scan = ScanRule::None;
    bool digitsOnly = false;
    bool visible = true;
    bool enabled = true;
    QString above;         // a text on a row of its own above the box, such as a declaration
    QString after;         // a text right of the box, such as a unit
    bool dropDown = false; // a choice shown as a drop-down list instead of option buttons
    // Shown to be read and scrolled, never typed in or left; a memo then holds a listing,
    // in a fixed-pitch font so that its columns line up.
    bool readOnly = false;
    bool sameRow = false; // on the row of the box before it, to its right (a table of boxes)
};

Box textBox(const QString &name, int maxLength, const QString &label);
// A choice of options (radio buttons, or a drop-down list with dropDown).
Box choiceBox(const QString &name, const QString &label, const QStringList &options);
Box checkBox(const QString &name, const QString &label);
Box dateBox(const QString &name, const QString &label);

// A text box of a form as a table row: its field, limit and label in both languages.
struct TextBoxSpec
{
    const char16_t *field;
    int maxLength;
    const char16_t *dutch;
    const char16_t *french;
};
Box textBox(const TextBoxSpec &spec, bool french);
void appendTextBoxes(QList<Box> &boxes, std::span<const TextBoxSpec> specs, bool french);
Box memoBox(const QString &name, const QString &label);

struct FormButton
{
    QString name;
    QString caption;
    bool visible = true;
};

// A form without widgets: its boxes with their labels, limits and state, and what leaving a
// box, ticking, choosing and pressing do. The program's dialog and the tests drive it alike.
class FormModel : public ModalModel
{
public:
    virtual QString title() const = 0;
    virtual QString heading() const { return {}; }
    // An image file shown stretched above the boxes, such as a logo; a file that cannot be
    // read shows nothing.
    virtual QString picture() const { return {}; }
    virtual bool maximised() const { return false; }
    // The boxes sit in an area that scrolls both ways when the window is too small for them.
    virtual bool scrolls() const { return false; }
    virtual QList<Box> boxes() const = 0;
    virtual QList<FormButton> buttons() const = 0;

    virtual QString text(const QString &box) const = 0;
    // Leaving a text box with what it holds; false when refused: the focus goes back to it.
    virtual bool leave(const QString &box, const QString &text) = 0;
    virtual bool isChecked(const QString &) const { return false; }
    virtual void setChecked(const QString &, bool) {}
    virtual QDate date(const QString &) const { return {}; }
    virtual void leaveDate(const QString &, const QDate &) {}
    virtual int choice(const QString &) const { return -1; } // -1: no option chosen
    virtual void choose(const QString &, int) {}
    virtual void press(const QString &button) = 0;
    virtual void ctrlW() {}
    // Each change of a text box while it is typed in.
    virtual void edited(const QString &, const QString &) {}
    // Whether a button press first leaves the box being typed in. A form whose leave closes
    // it says no: its buttons act on what was typed, through edited().
    virtual bool leavesBeforePress() const { return true; }
    // Whether the Escape key acts as the window's close box (escape()); a form on which
    // Escape has no function says no.
    virtual bool escapeKeyCloses() const { return true; }

    std::optional<Box> box(const QString &name) const;
};

// A form whose boxes are bound to fields of the current record of a slot, `klanten` (slot 2)
// unless told otherwise: what a box holds when it is left is stored at once.
class RecordForm : public FormModel
{
public:
    explicit RecordForm(RunContext &ctx);
    RecordForm(RunContext &ctx, int slot);

    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;

protected:
    store::WorkArea &klanten() const { return record(); }
    store::WorkArea &record() const; // the area of the bound slot
    // Stores the value; a refusal of the store is shown and gives false.
    bool store(const QString &field, const store::Value &value);

    RunContext &m_ctx;

private:
    int m_slot;
};

struct ListColumn
{
    QString caption;
    bool hidden = false;
    bool check = false;      // a read-only check box, ticked as isChecked() says
    bool alignRight = false; // numbers and amounts
    // Room for this many characters, any capitals or digits, never narrower than the caption;
    // 0 leaves the width to the window.
    int width = 0;
    // A check column the user ticks: a click on its cell, or Space on it, calls tick() in
    // place of click().
    bool tickable = false;
};

struct ListAction
{
    QString name;
    QString caption;
    bool enabled = true; // shown greyed when false
};

// How a list's window is laid out; the defaults suit a pick list.
struct ListLook
{
    int minWidth = 640; // the window grows wider to show every column
    int height = 520;
    bool sideScrollBar = true;
    bool stretchLastColumn = true;
    bool wideTextBoxes = false; // the text boxes above the rows take the room left on their row
    bool buttonsLeft = false;   // the buttons below the rows keep to the left
    bool boxRows = false;       // each box above the rows on a line of its own
};

// A pick list without widgets: columns, rows, buttons and a right-click menu.
class ListModel : public ModalModel
{
public:
    virtual QString title() const = 0;
    virtual QList<ListColumn> columns() const = 0;
    virtual int rowCount() const = 0;
    virtual QString cell(int row, int column) const = 0;
    // A list too long to read at once gives its rows a page at a time as the grid scrolls
    // on: the rows the next fetchMore() adds to rowCount(), 0 once every row is given.
    virtual int moreRows() const { return 0; }
    virtual void fetchMore() {}
    virtual QList<FormButton> buttons() const = 0;
    virtual void press(const QString &button) = 0;
    virtual void click(int row) = 0;
    virtual void enter(int row) = 0;
    // The user ticks or clears the cell of a tickable check column.
    virtual void tick(int, int) {}
    // The right-click menu on the row; empty when there is none.
    virtual QList<ListAction> menu(int) const { return {}; }
    virtual void trigger(int, const QString &) {}
    // The row to show current, -1 for none.
    virtual int currentRow() const { return rowCount() > 0 ? 0 : -1; }
    // The background of every cell of the row; an invalid colour leaves the default.
    virtual QColor rowColour(int) const { return {}; }
    // The cells of check columns.
    virtual bool isChecked(int, int) const { return false; }
    // The user moved the current row.
    virtual void setCurrentRow(int) {}
    // Each time this count grows the rows scroll back a page to the left.
    virtual int scrollLeftRequests() const { return 0; }
    virtual ListLook look() const { return {}; }

    // Boxes above the rows (a search text, a field list); none by default. A text box hands
    // each change to editBox(), a choice its option to chooseOption().
    virtual QList<Box> boxes() const { return {}; }
    virtual QString boxText(const QString &) const { return {}; }
    virtual void editBox(const QString &, const QString &) {}
    virtual int boxChoice(const QString &) const { return -1; }
    virtual void chooseOption(const QString &, int) {}
    // A check box (BoxKind::Check): whether it is ticked, and the user's tick.
    virtual bool boxChecked(const QString &) const { return false; }
    virtual void tickBox(const QString &, bool) {}
    // Buttons at the end of the boxes' row, pressed through press() as the others.
    virtual QList<FormButton> boxButtons() const { return {}; }
};

} // namespace app
