/*
 * Opens one document for editing and keeps its header fields, controls and line grid in step. The
 * constructor runs open(), which finds the record, sets the controls by configuration and document
 * kind, loads the lines and prepares payment and remark. After that the leave handlers store what
 * was typed through put(), which works on the editor's own record through header(). The Car-Pass
 * buttons depend on several fields together, so the handlers for those fields work out their state
 * again.
 */
#include "editor/documenteditor.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "documents/betveld.h"
#include "documents/docstore.h"
#include "documents/payment.h"
#include "documents/typecode.h"

#include <QFile>

namespace editor {

using store::Decimal;

namespace {

constexpr int odometerDigits = 6;

// Drops everything but digits and keeps the first six: "12.345 km" gives "12345", and "1234567"
// gives "123456".
QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits.left(odometerDigits);
}

} // namespace

DocumentEditor::DocumentEditor(app::RunContext &ctx, qint64 number, SaveStep alsoOnSave)
    : m_ctx(ctx)
    , m_number(number)
    , m_alsoOnSave(std::move(alsoOnSave))
    , m_fcvar(config::readFcVar(ctx.workAreas().area(app::slot::fcvar)))
    , m_codes(ctx)
    , m_dialogs(ctx)
{
    open();
}

DocumentEditor::~DocumentEditor() = default;

store::WorkArea &DocumentEditor::header() const
{
    // The senders and forms called from here may move the header table; the editor always
    // works on its own record.
    store::WorkArea &area = m_ctx.workAreas().area(app::slot::header);
    // The table is moved only when it stands elsewhere. While m_recno is 0, as when no document
    // was found, it stays where it is.
    if (m_recno != 0 && area.recno() != m_recno)
        area.go(m_recno);
    return area;
}

// Tells the user why a store failed, so callers need not report it. False means nothing was
// stored, also when there is no document.
bool DocumentEditor::put(const QString &field, const store::Value &value)
{
    if (!found())
        return false;
    if (store::Error e = header().replace(field, value)) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Exclamation);
        return false;
    }
    return true;
}

void DocumentEditor::hide(std::initializer_list<Control> controls)
{
    for (Control c : controls)
        control(c).visible = false;
}

// Leaves out the same document kinds for which open() hides these controls, so leaveChassis does
// not bring the send button back on them.
bool DocumentEditor::showsCarPassControls() const
{
    const QString type = header().text(u"type");
    return m_fcvar.autobeh && !documents::isQuoteBookKind(type)
           && documents::documentKind(type) != documents::DocumentKind::CreditNote;
}

void DocumentEditor::open()
{
    const app::SharedVars &vars = m_ctx.vars;
    // What the controls are before the rules below.
    control(Control::CarPassWork) = {false, false};
    control(Control::CarPassSend).enabled = false;
    control(Control::SaveMail).visible = false;
    control(Control::Payment).visible = false;

    // The record number is kept here so that header() can return to this document after another
    // form has moved the table.
    store::WorkArea &headers = m_ctx.workAreas().area(app::slot::header);
    if (documents::findDocument(headers, m_number))
        m_recno = headers.recno();
    const QString type = found() ? headers.text(u"type") : QString();
    const QString betveld = found() ? headers.text(u"betveld") : QString();

    if (senderId().size() < 2)
        hide({Control::CarPassCheck});
    // The tick starts from the document's own betveld and decides below whether sending is
    // enabled.
    m_carPassTicked = documents::betveld::reportsToCarPass(betveld);
    if (m_fcvar.carPassJson())
        control(Control::CarPassWork).visible = true;
    if (vars.typeadd)
        hide({Control::Cancel});
    if (!m_fcvar.autobeh)
        hide({Control::Plate});

    // The title must be set before presetPayment, which reads it to recognise an invoice.
    m_title = documentTitle(type, french());
    m_titleLarge = editor::titleLarge(type);
    // Comes after CarPassWork was made visible, so the document kind wins over the configuration.
    if (documents::isQuoteBookKind(type))
        hide({Control::Number, Control::CarPassCheck, Control::CarPassSend, Control::CarPassWork});
    else if (documents::documentKind(type) == documents::DocumentKind::CreditNote)
        hide({Control::CarPassCheck, Control::CarPassSend, Control::CarPassWork});

    GridDocument document;
    document.type = type;
    // Without a document the grid starts at the configured standard rate.
    document.btwvoet = found() ? headers.number(u"btwvoet") : m_fcvar.btwvoet;
    document.off = vars.off;
    m_grid = std::make_unique<LineGrid>(m_codes, m_dialogs, m_fcvar, document);
    if (found()) {
        const store::WorkArea &lines = m_ctx.workAreas().area(app::slot::lines);
        m_firstFocus = m_grid->load(documents::documentLines(lines, m_number));
    } else {
        m_firstFocus = m_grid->load({});
    }

    presetPayment();
    // Runs before recoverRemark, which leaves a filled remark alone; the configured text therefore
    // goes before the old remark fields.
    if (vars.typeadd && found())
        put(QStringLiteral("factopm"), m_fcvar.boodschap);
    if (!m_fcvar.autobeh) {
        hide({Control::Make,
              Control::Chassis,
              Control::Odometer,
              Control::CarPassStatus,
              Control::CarPassCheck,
              Control::CarPassSend,
              Control::CarPassWork});
    }
    // The number of copies lives in the shared variables, where copies() and setCopies() also find
    // it.
    m_ctx.vars.printnum = m_fcvar.proposedCopies();
    if (m_fcvar.mailDocuments())
        control(Control::SaveMail).visible = true;

    const bool reported = found() && header().logical(u"fccarpass");
    // Everything must hold: a sender id of two or more characters, no earlier report, an odometer
    // above 0, a chassis number of at least 11 characters, the new transfer and the tick.
    const bool sendable = senderId().size() >= 2 && !reported
                          && header().number(u"fckm") > Decimal(0)
                          && header().text(u"chassisnr").trimmed().size() > 10
                          && !m_fcvar.oldCarPassTransfer() && m_carPassTicked;
    control(Control::CarPassSend).enabled = sendable;
    control(Control::CarPassWork).enabled = sendable;
    if (senderId().size() < 2 && m_fcvar.oldCarPassTransfer())
        hide({Control::CarPassSend, Control::CarPassWork});

    recoverRemark();
    // Last, so that nothing above enables again what a reported document locks.
    if (reported)
        markReported();
}

void DocumentEditor::presetPayment()
{
    // Option 1 stands when the payment choice is not offered, that is, when it is switched off or
    // the title does not begin with "fact" in either case.
    m_payment = 1;
    if (!m_fcvar.betwijze || !m_title.startsWith(u"fact", Qt::CaseInsensitive))
        return;
    control(Control::Payment).visible = true;
    // The stored letter selects the option: C gives 2, B gives 3, T gives 4 and W gives 5.
    switch (documents::payment::code(header().text(u"betaling")).unicode()) {
    case 'C':
        m_payment = 2;
        break;
    case 'B':
        m_payment = 3;
        break;
    case 'T':
        m_payment = 4;
        break;
    case 'W':
        m_payment = 5;
        break;
    default:
        // No code yet (a new invoice, one made from an estimate, or one stored blank): the
        // configured default, so that a save without a choice stores it.
        m_payment = int(m_fcvar.defaultPayment());
        break;
    }
}

void DocumentEditor::recoverRemark()
{
    // An existing remark is never overwritten. Without text in fcopm1 nothing is rebuilt, whatever
    // the other two fields hold.
    if (!found() || !remark().isEmpty())
        return;
    const QString first = header().text(u"fcopm1").trimmed();
    if (first.isEmpty())
        return;
    const QString rebuilt = first + u' ' + header().text(u"fcopm2").trimmed() + u' '
                            + header().text(u"fcopm3").trimmed();
    // The memo text passes through the scratch file, as the printers' memo text does.
    QFile scratch(m_ctx.path(QStringLiteral("tolm.txt")));
    if (scratch.open(QIODevice::WriteOnly | QIODevice::Truncate))
        scratch.write(rebuilt.toUtf8());
    put(QStringLiteral("factopm"), rebuilt);
}

void DocumentEditor::markReported()
{
    // A reported reading is final: the odometer and the choice to report no longer change.
    control(Control::CarPassCheck).enabled = false;
    control(Control::Odometer).enabled = false;
    control(Control::CarPassSend).enabled = false;
    control(Control::CarPassWork).enabled = false;
    m_carPassStatus = texts().carPassSent;
}

// Each entry gives the field, its label, its maximum length, whether it can be edited and the
// control that governs it. leaveHeader uses the same list to decide what may be stored.
QList<HeaderBox> DocumentEditor::headerBoxes() const
{
    const EditorTexts &t = texts();
    return {
            {QStringLiteral("factnr"), QString(), 8, false, Control::Number},
            {QStringLiteral("factdatum"), t.date, 10, false, std::nullopt},
            {QStringLiteral("nummerpl"), t.plate, 10, false, Control::Plate},
            {QStringLiteral("klantnaam"), t.name, 32, true, std::nullopt},
            {QStringLiteral("straat"), t.address, 32, true, std::nullopt},
            {QStringLiteral("plaats"), QString(), 32, true, std::nullopt},
            {QStringLiteral("land"), QString(), 32, true, std::nullopt},
            {QStringLiteral("klantbtw"), t.vatNumber, 15, true, std::nullopt},
            {QStringLiteral("merk"), t.make, 32, true, Control::Make},
            {QStringLiteral("chassisnr"), t.chassis, 17, true, Control::Chassis},
            {QStringLiteral("fckm"), t.odometer, odometerDigits, true, Control::Odometer},
    };
}

QString DocumentEditor::headerText(const QString &field) const
{
    if (!found())
        return {};
    // The number comes from the editor itself, the date in the program's format and the odometer
    // without decimals; other fields are shown as stored.
    if (field == u"factnr")
        return QString::number(m_number);
    if (field == u"factdatum")
        return m_ctx.formatDate(header().date(u"factdatum"));
    if (field == u"fckm")
        return QString::number(header().number(u"fckm").toInt());
    return header().text(field);
}

// The chassis number and odometer have handlers of their own. For the rest only an editable box is
// stored, so the number, date and plate return false.
bool DocumentEditor::leaveHeader(const QString &field, const QString &text)
{
    if (field == u"chassisnr") {
        leaveChassis(text);
        return true;
    }
    if (field == u"fckm") {
        leaveOdometer(text);
        return true;
    }
    for (const HeaderBox &box : headerBoxes()) {
        // Cut to the box's length: a klantbtw of 20 characters keeps its first 15.
        if (box.field == field && box.editable)
            return put(field, text.left(box.maxLength));
    }
    return false;
}

// A text beginning with "%" may be 22 characters long until leaveChassis sets the limit back to
// 17.
bool DocumentEditor::chassisKey(const QString &boxText)
{
    if (!boxText.startsWith(u'%'))
        return false;
    m_chassisLimit = 22;
    return true;
}

void DocumentEditor::leaveChassis(const QString &text)
{
    m_chassisLimit = 17;
    const QString upper = text.toUpper();
    // Stored before the letter tests, so the messages below warn without holding the value back.
    // The tests look at the whole text, not only at the 17 characters kept.
    put(QStringLiteral("chassisnr"), upper.left(17));
    if (upper.contains(u'O'))
        m_ctx.ui().message(QStringLiteral(
                "Er komt een letter o voor in het chassisnr en dat is niet toegelaten"));
    if (upper.contains(u'I'))
        m_ctx.ui().message(QStringLiteral(
                "Er komt een letter i voor in het chassisnr en dat is niet toegelaten"));
    // Only makes the button visible; whether it can be pressed is decided by the odometer and tick
    // handlers.
    if (showsCarPassControls() && senderId().size() >= 2
        && !header().text(u"chassisnr").trimmed().isEmpty()
        && header().number(u"fckm") > Decimal(0))
        control(Control::CarPassSend).visible = true;
}

void DocumentEditor::enterOdometer()
{
    // A disabled odometer belongs to a reported document, whose buttons must stay off.
    if (!isEnabled(Control::Odometer))
        return;
    const bool on = senderId().size() >= 2 && header().number(u"fckm") > Decimal(0)
                    && !header().text(u"chassisnr").trimmed().isEmpty()
                    && !m_fcvar.oldCarPassTransfer() && m_carPassTicked;
    control(Control::CarPassSend).enabled = on;
    control(Control::CarPassWork).enabled = on;
}

void DocumentEditor::leaveOdometer(const QString &text)
{
    if (!isEnabled(Control::Odometer))
        return;
    // Text without digits stores 0, which also switches off the send buttons in the next step.
    put(QStringLiteral("fckm"), Decimal::fromInt(digitsOf(text).toLongLong()));
    // Must follow the store, because enterOdometer reads the odometer from the header.
    enterOdometer();
}

void DocumentEditor::clickCarPassCheck(bool ticked)
{
    if (!isEnabled(Control::CarPassCheck))
        return;
    // The tick is kept in the editor; this handler does not write it to the document.
    m_carPassTicked = ticked;
    const bool on = ticked && !header().text(u"chassisnr").trimmed().isEmpty()
                    && !m_fcvar.oldCarPassTransfer();
    control(Control::CarPassSend).enabled = on;
    control(Control::CarPassWork).enabled = on;
}

void DocumentEditor::leaveCarPassCheck()
{
    // After a report the check box is disabled, and this return keeps the send button off.
    if (!isEnabled(Control::CarPassCheck))
        return;
    control(Control::CarPassSend).enabled = m_carPassTicked
                                            && !header().text(u"chassisnr").trimmed().isEmpty()
                                            && !m_fcvar.oldCarPassTransfer();
}

void DocumentEditor::choosePayment(int option)
{
    // Ignored while the choice is hidden, so the preset stays. Values outside 1 to 5 move to the
    // nearest end: 7 becomes 5.
    if (isVisible(Control::Payment))
        m_payment = std::clamp(option, 1, 5);
}

int DocumentEditor::copies() const
{
    return m_ctx.vars.printnum;
}

void DocumentEditor::setCopies(int copies)
{
    // Limited to 0 to 9, so 12 becomes 9.
    m_ctx.vars.printnum = std::clamp(copies, 0, 9);
}

QString DocumentEditor::remark() const
{
    return found() ? header().value(u"factopm").toText() : QString();
}

void DocumentEditor::leaveRemark(const QString &text)
{
    put(QStringLiteral("factopm"), text);
}

} // namespace editor
