/*
 * Shows a DocumentEditor as a modal window and passes the user's typing, clicks and focus moves on
 * to it. The editor keeps the data and the state of the controls; the window hands it a box's text
 * when the box is left and then redraws from it in refresh(). An event filter notices those moves,
 * while the buttons take no focus and so leave the current box themselves before they act. Two
 * flags steer this: `m_inGrid` says that a line cell still has to be left, and `m_inAction` keeps
 * focus changes during an action from counting as the user's own.
 */
#include "editor/forms/editorwindow.h"
#include "app/forms/plainlabel.h"
#include "app/forms/tablesize.h"

#include "app/runcontext.h"
#include "editor/forms/linegridwidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace editor::forms {

namespace {

const QString chassisField = QStringLiteral("chassisnr");
const QString odometerField = QStringLiteral("fckm");

} // namespace

EditorWindow::EditorWindow(DocumentEditor &editor, QWidget *parent)
    : QDialog(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) // no close controls
    , m_editor(editor)
{
    setObjectName(QStringLiteral("fconscr"));
    setWindowTitle(editor.caption());
    setModal(true);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    m_title = ::forms::plainLabel(editor.title());
    m_title->setObjectName(QStringLiteral("title"));
    QFont titleFont = m_title->font();
    if (editor.titleLarge())
        titleFont.setPointSize(14);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    column->addWidget(m_title);
    column->addWidget(buildHeader());

    m_grid = new LineGridWidget(editor.grid(), editor.french());
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setMinimumHeight(420);
    m_grid->setButtonPictures(QDir(editor.context().path(QStringLiteral("bitmaps"))));
    connect(m_grid, &LineGridWidget::gridChanged, this, &EditorWindow::showTotals);
    // The filter sees the focus enter a cell, which is how the window knows that a cell must be
    // left before a save.
    for (int r = 1; r <= rowCount; ++r) {
        for (int c = 1; c <= cellCount; ++c)
            m_grid->box(r, c)->installEventFilter(this);
    }
    column->addWidget(m_grid, 1);
    column->addWidget(buildFooter());

    auto *buttons = new QHBoxLayout;
    const EditorTexts &t = editor.texts();
    buttons->addWidget(makeButton(Button::SavePrint, t.savePrint));
    buttons->addWidget(makeButton(Button::Save, t.save));
    buttons->addWidget(makeButton(Button::SaveMail, t.saveMail));
    buttons->addWidget(makeButton(Button::Cancel, t.cancel));
    buttons->addWidget(makeButton(Button::Customer, t.customer));
    buttons->addWidget(makeButton(Button::CarPassSend, t.carPassSend));
    buttons->addWidget(makeButton(Button::CarPassWork, t.carPassWork));
    buttons->addStretch();
    column->addLayout(buttons);

    auto *scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // The flow's status-bar text; the window covers the main window's own status bar.
    if (const QString status = editor.context().vars.status; !status.isEmpty()) {
        QString shown = status;
        shown.replace(QChar(24), QChar(0x2191)); // the character 24 was shown as an up arrow
        auto *line = ::forms::plainLabel(shown);
        line->setObjectName(QStringLiteral("status"));
        line->setContentsMargins(6, 2, 6, 2);
        outer->addWidget(line);
    }

    auto *ctrlW = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    ctrlW->setContext(Qt::WindowShortcut);
    connect(ctrlW, &QShortcut::activated, this, &EditorWindow::pressCtrlW);

    // Only now do all the widgets exist that these two calls fill.
    refresh();
    showTotals();
}

QWidget *EditorWindow::buildHeader()
{
    auto *header = new QWidget;
    auto *grid = new QGridLayout(header);
    // The customer on the left, the vehicle and its Car-Pass controls on the right.
    int rows[2] = {0, 0};
    for (const HeaderBox &def : m_editor.headerBoxes()) {
        const bool vehicle = def.control == Control::Make || def.control == Control::Chassis
                             || def.control == Control::Odometer;
        const int column = vehicle ? 2 : 0;
        // Both halves share one grid layout but count their own rows, so a vehicle box leaves no
        // gap on the customer's side.
        int &row = rows[vehicle ? 1 : 0];
        auto *label = ::forms::plainLabel(def.label);
        auto *box = new QLineEdit(m_editor.headerText(def.field));
        box->setObjectName(def.field);
        box->setMaxLength(def.maxLength);
        // A quarter more than the limit, plus 3 average characters: for 17 characters that is 17 *
        // 5 / 4 = 21 in whole numbers, plus 3, so 24.
        const int room = box->fontMetrics().averageCharWidth() * (def.maxLength * 5 / 4 + 3);
        // A chassis number is capitals and digits, wider than the font's average: all 17 show.
        box->setMinimumWidth(def.control == Control::Chassis
                                     ? std::max(room, ::forms::boxWidthFor(*box, def.maxLength))
                                     : room);
        box->setReadOnly(!def.editable);
        box->setFocusPolicy(def.editable ? Qt::StrongFocus : Qt::NoFocus);
        if (def.field == odometerField)
            box->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("\\d{0,6}")), box));
        box->installEventFilter(this);
        m_headerBoxes.insert(def.field, box);
        m_headerLabels.insert(def.field, label);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1, Qt::AlignLeft);
        ++row;
    }
    m_carPassCheck = new QCheckBox(m_editor.texts().carPassCheck);
    m_carPassCheck->setObjectName(QStringLiteral("checkkmcp"));
    m_carPassCheck->installEventFilter(this);
    // `clicked` comes from the user and not from setChecked(), so refresh() can set the tick
    // without starting this again.
    connect(m_carPassCheck, &QCheckBox::clicked, this, [this](bool ticked) {
        m_editor.clickCarPassCheck(ticked);
        refresh();
    });
    m_carPassStatus = new QLineEdit;
    m_carPassStatus->setObjectName(QStringLiteral("txtcp"));
    m_carPassStatus->setReadOnly(true);
    m_carPassStatus->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_carPassCheck, rows[1], 2, 1, 2);
    grid->addWidget(m_carPassStatus, rows[1] + 1, 2, 1, 2);
    grid->setColumnMinimumWidth(1, 320);
    grid->setColumnStretch(4, 1);
    return header;
}

QWidget *EditorWindow::buildFooter()
{
    const EditorTexts &t = m_editor.texts();
    auto *footer = new QWidget;
    auto *grid = new QGridLayout(footer);

    m_stockLine = ::forms::plainLabel();
    m_stockLine->setObjectName(QStringLiteral("boodschaptxt"));
    grid->addWidget(m_stockLine, 0, 0, 1, 4);

    grid->addWidget(::forms::plainLabel(t.remark), 1, 0);
    grid->addWidget(::forms::plainLabel(t.remarkLimit), 1, 1);
    m_remark = new QPlainTextEdit(m_editor.remark());
    m_remark->setObjectName(QStringLiteral("factopm"));
    m_remark->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_remark->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_remark->setTabChangesFocus(true);
    m_remark->setMaximumHeight(80);
    m_remark->installEventFilter(this);
    grid->addWidget(m_remark, 2, 0, 1, 2);

    const QString totalNames[3] = {t.excl, t.vat, t.total};
    const char16_t *totalObjects[3] = {u"totexcl", u"totbtw", u"totaal"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(::forms::plainLabel(totalNames[i]), 1 + i, 2);
        m_totals[i] = new QLineEdit;
        m_totals[i]->setObjectName(QString::fromUtf16(totalObjects[i]));
        m_totals[i]->setReadOnly(true);
        m_totals[i]->setFocusPolicy(Qt::NoFocus);
        m_totals[i]->setAlignment(Qt::AlignRight);
        grid->addWidget(m_totals[i], 1 + i, 3);
    }

    m_payment = new QGroupBox(t.payment);
    m_payment->setObjectName(QStringLiteral("betaling"));
    auto *options = new QVBoxLayout(m_payment);
    options->addWidget(::forms::plainLabel(t.paymentStatus));
    m_paymentOptions = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto *option = new QRadioButton(t.paymentOptions.at(i));
        option->setObjectName(QStringLiteral("option%1").arg(i + 1));
        option->setFocusPolicy(Qt::NoFocus); // a click chooses; the focus stays where it was
        // The ids 1 to 5 are the option numbers choosePayment() takes and refresh() looks up;
        // without them the group would give ids of its own.
        m_paymentOptions->addButton(option, i + 1);
        options->addWidget(option);
    }
    connect(m_paymentOptions, &QButtonGroup::idClicked, this, [this](int id) {
        m_editor.choosePayment(id);
        refresh();
    });
    grid->addWidget(m_payment, 0, 4, 5, 1);

    grid->addWidget(::forms::plainLabel(t.copies), 4, 0);
    m_copies = new QLineEdit;
    m_copies->setObjectName(QStringLiteral("printnum"));
    m_copies->setMaxLength(1);
    // One digit or nothing; an empty box counts as 0 copies when it is left.
    m_copies->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?")), m_copies));
    m_copies->installEventFilter(this);
    grid->addWidget(m_copies, 4, 1);
    grid->addWidget(::forms::plainLabel(t.legend), 5, 0);
    grid->setColumnStretch(5, 1);
    return footer;
}

QPushButton *EditorWindow::makeButton(Button which, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(caption);
    // A click leaves the focus in the box being edited, so no focus-out comes and press() has to
    // leave that box itself.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false); // Enter moves between boxes; it presses no button
    button->setDefault(false);
    connect(button, &QPushButton::clicked, this, [this, which] { press(which); });
    m_buttons.insert(int(which), button);
    return button;
}

void EditorWindow::begin()
{
    m_grid->start(m_editor.firstFocus());
}

// Hands the text of a box being left to the editor. A line edit counts only if it is the very
// widget kept under its field name and isn't read-only, so grid cells and totals pass through
// untouched. A header box then shows the text the editor holds, not what was typed.
void EditorWindow::leaveBox(QWidget *box)
{
    if (box == m_remark) {
        m_editor.leaveRemark(m_remark->toPlainText());
    } else if (box == m_copies) {
        m_editor.setCopies(m_copies->text().toInt());
    } else if (box == m_carPassCheck) {
        m_editor.leaveCarPassCheck();
    } else if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        if (m_headerBoxes.value(edit->objectName()) == edit && !edit->isReadOnly()) {
            m_editor.leaveHeader(edit->objectName(), edit->text());
            // The limit comes before the text, since setText() cuts to the limit in force.
            if (edit->objectName() == chassisField)
                edit->setMaxLength(m_editor.chassisLimit());
            edit->setText(m_editor.headerText(edit->objectName()));
        }
    }
}

void EditorWindow::leaveFocusedBox()
{
    if (QWidget *focused = focusWidget())
        leaveBox(focused);
}

// Leaves the current line cell once. True means that nothing in the grid stands in the way of a
// save, false that the grid refused and the cell is still to be left.
bool EditorWindow::leaveGridCell()
{
    // A cell already left for the header or the footer is not left twice.
    if (!m_inGrid)
        return true;
    m_inGrid = false;
    if (m_grid->leaveCurrentCell())
        return true;
    m_inGrid = true; // refused: the cell keeps the focus
    return false;
}

// Runs a button with the pending edits brought in first, the focused box and then, for a save, the
// line cell, so that the save stores what is on screen. A cell the grid refuses stops the save. A
// call during another action is dropped.
void EditorWindow::press(Button which)
{
    if (m_inAction)
        return;
    m_inAction = true;
    leaveFocusedBox();
    const bool saves = which == Button::SavePrint || which == Button::Save
                       || which == Button::SaveMail;
    // Only the saves leave the cell: Cancel and the forms work even when the grid would refuse its
    // content.
    if (!saves || leaveGridCell()) {
        m_editor.press(which);
        // A save that failed leaves the editor open on a cell already left: enter it again.
        if (saves && !m_editor.isClosed())
            m_grid->start(m_grid->current());
    }
    m_inAction = false;
    afterAction();
}

void EditorWindow::pressCtrlW()
{
    if (m_inAction)
        return;
    m_inAction = true;
    leaveFocusedBox();
    if (leaveGridCell()) {
        m_editor.ctrlW();
        if (!m_editor.isClosed())
            m_grid->start(m_grid->current());
    }
    m_inAction = false;
    afterAction();
}

void EditorWindow::afterAction()
{
    if (m_editor.isClosed()) {
        accept();
        return;
    }
    // An action may have changed the header record, so the boxes are read again, except the
    // focused one, whose text stays as the user has it.
    for (auto it = m_headerBoxes.cbegin(); it != m_headerBoxes.cend(); ++it) {
        if (!it.value()->hasFocus())
            it.value()->setText(m_editor.headerText(it.key()));
    }
    if (!m_remark->hasFocus())
        m_remark->setPlainText(m_editor.remark());
    refresh();
}

void EditorWindow::refresh()
{
    for (const HeaderBox &def : m_editor.headerBoxes()) {
        // A box without a control gets the default state, visible and enabled.
        const ControlState s = def.control ? m_editor.state(*def.control) : ControlState{};
        QLineEdit *box = m_headerBoxes.value(def.field);
        box->setVisible(s.visible);
        box->setEnabled(s.enabled);
        m_headerLabels.value(def.field)->setVisible(s.visible);
    }
    m_carPassCheck->setVisible(m_editor.isVisible(Control::CarPassCheck));
    m_carPassCheck->setEnabled(m_editor.isEnabled(Control::CarPassCheck));
    m_carPassCheck->setChecked(m_editor.carPassTicked());
    m_carPassStatus->setVisible(m_editor.isVisible(Control::CarPassStatus));
    m_carPassStatus->setText(m_editor.carPassStatus());
    m_payment->setVisible(m_editor.isVisible(Control::Payment));
    // A number outside 1 to 5 finds no button, and the choice on screen stays as it was.
    if (QAbstractButton *option = m_paymentOptions->button(m_editor.paymentOption()))
        option->setChecked(true);
    // The box takes one digit, so -1 shows as 0 and 12 as 9; while it has the focus it is left
    // alone.
    if (!m_copies->hasFocus())
        m_copies->setText(QString::number(std::clamp(m_editor.copies(), 0, 9)));
    // The key is the button's number: SaveMail is button 2, SavePrint is control 8, and 8 + 2 = 10
    // is Control::SaveMail. A button added to one enum must go into the other at the same place.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        // The buttons and their controls come in the same order.
        const Control c = Control(int(Control::SavePrint) + it.key());
        it.value()->setVisible(m_editor.isVisible(c));
        it.value()->setEnabled(m_editor.isEnabled(c));
    }
}

// Runs once at the start and on each gridChanged, so the totals and the stock line follow the
// lines without refresh().
void EditorWindow::showTotals()
{
    const DisplayTotals &totals = m_editor.grid().totals();
    m_totals[0]->setText(totals.totexcl.toString(2));
    m_totals[1]->setText(totals.totbtw.toString(2));
    m_totals[2]->setText(totals.totaal.toString(2));
    m_stockLine->setVisible(m_editor.grid().stockLineVisible());
    m_stockLine->setText(m_editor.grid().stockLine());
}

void EditorWindow::reject()
{
    // Escape is no way out of the editor.
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (m_editor.isClosed())
        event->accept();
    else
        event->ignore(); // the window manager's close does not leave the editor
}

// Sees the events of the line cells, the header boxes, the check box, the remark and the copies
// before they do. It turns focus changes into leaves, re-tests the Car-Pass buttons at the
// odometer and empties the chassis box when the editor asks for it. It stops no event itself, so
// the box still gets its key or click.
bool EditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QDialog::eventFilter(watched, event);
    const bool gridBox = widget->parentWidget() && m_grid->isAncestorOf(widget);
    if (gridBox) {
        if (event->type() == QEvent::FocusIn)
            m_inGrid = true;
        // Back to the cell the grid still holds as current, never left: only the focus returns.
        if (event->type() == QEvent::MouseButtonPress && !widget->hasFocus()) {
            const CellRef at = m_grid->current();
            if (m_grid->box(at.row, at.cell) == widget)
                widget->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }
    // The flag is still set here when the focus comes straight from a cell; once it is cleared,
    // moving on from box to box no longer touches the grid.
    if (event->type() == QEvent::FocusIn && m_inGrid && !m_inAction) {
        // The focus went from a line into the header or the footer: the line's cell is left
        // first, as a move inside the grid leaves it; a refused leave takes the focus back.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // With `m_inAction` set, a refused leave can take the focus back without this box's
            // focus-out storing its text.
            m_inAction = true;
            leaveGridCell();
            m_inAction = false;
            refresh();
        }
    }
    switch (event->type()) {
    case QEvent::FocusOut: {
        // A message box or another window taking the focus does not leave the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (m_inAction || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        m_inAction = true;
        leaveBox(widget);
        m_inAction = false;
        refresh();
        break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
        // A click into a box that already has the focus brings no focus-in, so the mouse press
        // counts too; the first click can therefore run this twice.
        if (widget == m_headerBoxes.value(odometerField)) {
            m_editor.enterOdometer();
            refresh();
        }
        break;
    case QEvent::KeyPress:
        if (widget == m_headerBoxes.value(chassisField)) {
            auto *edit = static_cast<QLineEdit *>(widget);
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only a key that types a character counts: the arrows, Tab and Backspace don't empty
            // the box here. The key then goes on to the emptied box and becomes its first
            // character, under the new limit.
            if (!key->text().isEmpty() && key->text().at(0).isPrint()
                && m_editor.chassisKey(edit->text())) {
                edit->clear();
                edit->setMaxLength(m_editor.chassisLimit());
            }
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The Tab order: the editable header boxes in the editor's order, then the check box, the remark
// and the copies. Hidden or disabled ones are in it too and are skipped at the move.
QList<QWidget *> EditorWindow::tabChain() const
{
    QList<QWidget *> chain;
    for (const HeaderBox &def : m_editor.headerBoxes()) {
        QLineEdit *box = m_headerBoxes.value(def.field);
        if (!box->isReadOnly())
            chain.append(box);
    }
    chain << m_carPassCheck << m_remark << m_copies;
    return chain;
}

bool EditorWindow::focusNextPrevChild(bool next)
{
    // The header and footer boxes take Tab among themselves; the grid has its own sequence
    // and is entered by a click, so its handlers always run.
    const QList<QWidget *> chain = tabChain();
    const qsizetype at = chain.indexOf(focusWidget());
    if (at < 0)
        return QDialog::focusNextPrevChild(next);
    // The step goes round the ends: in a chain of 8, back from 0 is (0 - 1 + 8) % 8 = 7. Adding
    // the size keeps the sum from going negative, as a step is at most the size. The last step
    // comes back to the box itself.
    for (qsizetype step = 1; step <= chain.size(); ++step) {
        QWidget *candidate = chain.at((at + (next ? step : -step) + chain.size()) % chain.size());
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

} // namespace editor::forms
