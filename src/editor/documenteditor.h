#pragma once

#include "config/fcvar.h"
#include "editor/articleadapters.h"
#include "editor/editortexts.h"
#include "editor/linegrid.h"
#include "editor/savestep.h"
#include "store/error.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace app {
class RunContext;
}
namespace store {
class Value;
class WorkArea;
} // namespace store

namespace editor {

// The controls whose presence the opening rules and the Car-Pass tests decide; a control's
// caption goes with it.
enum class Control {
    Number,
    Plate,
    Make,
    Chassis,
    Odometer,
    CarPassCheck,
    CarPassStatus,
    Payment, // the option group with its two captions
    SavePrint,
    Save,
    SaveMail,
    Cancel,
    Customer,
    CarPassSend,
    CarPassWork,
};
constexpr int controlCount = int(Control::CarPassWork) + 1;

struct ControlState
{
    bool visible = true;
    bool enabled = true;
};

enum class Button { SavePrint, Save, SaveMail, Cancel, Customer, CarPassSend, CarPassWork };

// A header box bound to a field of the document's header record.
struct HeaderBox
{
    QString field;
    QString label;
    int maxLength = 0;
    bool editable = true;
    std::optional<Control> control; // the control whose state it shares; none: always shown
};

// The document editor without its widgets: it works straight on the header record of slot 1
// (every box edit is stored at once), holds the line grid of the document's lines and the
// state of every control, and saves through its buttons. The window and the tests drive it
// alike.
class DocumentEditor
{
public:
    // Opens the document with the number in the header table of slot 1; alsoOnSave goes
    // into each of its saves.
    DocumentEditor(app::RunContext &ctx, qint64 number, SaveStep alsoOnSave = {});
    ~DocumentEditor();
    DocumentEditor(const DocumentEditor &) = delete;
    DocumentEditor &operator=(const DocumentEditor &) = delete;

    app::RunContext &context() const { return m_ctx; }
    bool found() const { return m_recno != 0; }
    qint64 number() const { return m_number; }
    bool french() const { return m_fcvar.frans; }
    const EditorTexts &texts() const { return editorTexts(french()); }
    QString caption() const { return QStringLiteral("fconscr"); }
    QString title() const { return m_title; }
    bool titleLarge() const { return m_titleLarge; }

    ControlState state(Control control) const { return m_controls[int(control)]; }
    bool isVisible(Control control) const { return state(control).visible; }
    bool isEnabled(Control control) const { return state(control).enabled; }

    // The header boxes in their order; the remark is the memo box below the grid.
    QList<HeaderBox> headerBoxes() const;
    QString headerText(const QString &field) const;
    // A bound box left: stored at once, cut to the box's limit. False when the store refused.
    bool leaveHeader(const QString &field, const QString &text);

    // Chassis-number box. A key typed while the box begins with "%" first empties it and lifts
    // its limit (true: the box must be emptied before the key goes in).
    bool chassisKey(const QString &boxText);
    int chassisLimit() const { return m_chassisLimit; }
    void leaveChassis(const QString &text);

    // Odometer box: entered, clicked and left re-test the Car-Pass buttons.
    void enterOdometer();
    void leaveOdometer(const QString &text);

    bool carPassTicked() const { return m_carPassTicked; }
    void clickCarPassCheck(bool ticked);
    void leaveCarPassCheck();
    QString carPassStatus() const { return m_carPassStatus; }

    int paymentOption() const { return m_payment; } // 1 to 5
    void choosePayment(int option);

    int copies() const;
    void setCopies(int copies); // 0 to 9

    QString remark() const;
    void leaveRemark(const QString &text);

    LineGrid &grid() { return *m_grid; }
    const LineGrid &grid() const { return *m_grid; }
    CellRef firstFocus() const { return m_firstFocus; }

    // The buttons and Ctrl+W; a hidden or disabled button does nothing.
    void press(Button button);
    void ctrlW();
    bool isClosed() const { return m_closed; }

    // The saves behind the buttons; false when nothing was stored (the document is as it was,
    // the failure was shown) and the editor stays open.
    bool saveandprint();
    bool saveandmail();

private:
    enum class SaveKind { Print, Mail };

    store::WorkArea &header() const;
    bool put(const QString &field, const store::Value &value);
    ControlState &control(Control c) { return m_controls[int(c)]; }
    void hide(std::initializer_list<Control> controls);

    void open();
    void presetPayment();
    void recoverRemark();
    QString senderId() const { return m_fcvar.cpsenderid.trimmed(); }
    bool showsCarPassControls() const;
    bool carPassQuestionDue() const;
    void askCarPassActivities();
    void carPassActivityForm();
    void carPassSend();
    void markReported();
    void customerButton();
    void close() { m_closed = true; }

    bool save(SaveKind kind);
    void askOdometer(SaveKind kind);
    store::Error storeSave(bool &noLines);

    app::RunContext &m_ctx;
    qint64 m_number;
    SaveStep m_alsoOnSave;
    quint32 m_recno = 0;
    config::FcVar m_fcvar;
    TableArticleCodes m_codes;
    FormEditorDialogs m_dialogs;
    std::unique_ptr<LineGrid> m_grid;
    CellRef m_firstFocus{1, cell::code};
    ControlState m_controls[controlCount];
    QString m_title;
    bool m_titleLarge = false;
    bool m_carPassTicked = true;
    QString m_carPassStatus;
    int m_payment = 1;
    int m_chassisLimit = 17;
    bool m_closed = false;
};

} // namespace editor
