/*
 * Shows the invoice book of the header slot as a searchable list with buttons and a row menu. Two
 * static tables describe the columns and search choices, from which the constructor builds the set
 * for the list's mode and language. Searching sets a filter on the shared work area itself, so
 * whatever needs the whole book calls dropFilter first. Buttons, clicks and menu operations end in
 * the functions of InvoiceListActions. What follows such a call depends on what it may have
 * changed: the header slot is selected again, the order by number restored or the rows read anew.
 */
#include "lists/invoicelist.h"

#include "app/services.h"
#include "app/storereason.h"

#include "app/runcontext.h"
#include "config/boodschap.h"
#include "config/fcvarrecord.h"
#include "customerflows/wijzigklant.h"
#include "customers/lookup.h"
#include "docflow/factform.h"
#include "docflow/fcadd.h"
#include "documents/payment.h"
#include "documents/typecode.h"
#include "lists/alternativeplate.h"
#include "lists/invoicereprint.h"
#include "lists/invoiceseries.h"
#include "payments/paymentsoverview.h"
#include "payments/reminders.h"

namespace lists {

namespace {

// Rows read at a time: a few screens, so that opening a large book reads only its top.

struct ColumnSpec
{
    const char16_t *field;
    ColumnKind kind;
    const char16_t *dutch;
    const char16_t *french; // in general mode only where generalFrench says so
    bool vehicleOnly;
    // In the French general list fcinc reads "Montant", but betaald has this off and keeps its
    // Dutch caption.
    bool generalFrench;
};

// clang-format off
const ColumnSpec Columns[] = {
        {u"factnr", ColumnKind::Number, u"factnr", u"N° fact", false, true},
        {u"factdatum", ColumnKind::Date, u"factdatum", u"Date fact", false, true},
        {u"nummerpl", ColumnKind::Text, u"nummerpl", u"Plaque N°", true, false},
        {u"type", ColumnKind::Text, u"type", u"typ", true, false},
        {u"klantnaam", ColumnKind::Text, u"klantnaam", u"Nom Client", false, true},
        {u"fcexc", ColumnKind::Amount, u"fcexc", u"fcexc", false, false},
        {u"fcinc", ColumnKind::Amount, u"fcinc", u"Montant", false, true},
        {u"fcbtw", ColumnKind::Amount, u"fcbtw", u"fcbtw", false, false},
        {u"chassisnr", ColumnKind::Text, u"chassisnr", u"N° Chassis", true, false},
        {u"merk", ColumnKind::Text, u"merk", u"Marque", true, false},
        {u"fccarpass", ColumnKind::Check, u"Carpass", u"Carpass", true, false},
        {u"betaald", ColumnKind::Check, u"betaald", u"Payé", false, false},
        {u"betaling", ColumnKind::Payment, u"Betaling", u"Paiement", false, false},
};
// clang-format on

struct ChoiceSpec
{
    const char16_t *dutch;
    const char16_t *french;
    // Names the choice and need not equal the field: the plate has the key nummerplt but searches
    // nummerpl. search() recognises the unpaid choice by this key.
    const char16_t *key;
    const char16_t *field;
    bool vehicleOnly;
};

// The order here is the order in the choice box, and m_choice is an index into what the mode
// leaves over. Index 1 is the plate in the vehicle list but the unpaid choice in the general one.
const ChoiceSpec Choices[] = {
        {u"Naam van de klant", u"Nom du Client", u"klantnaam", u"klantnaam", false},
        {u"Nummerplaat van de klant", u"Plaque", u"nummerplt", u"nummerpl", true},
        {u"Automerk", u"Marque voiture", u"auto", u"merk", true},
        {u"Chassisnummer", u"N° chassis", u"chassisnr", u"chassisnr", true},
        {u"Nog niet Betaald", u"Pas encore payer", u"betaald", u"", false},
};

QString text(const char16_t *s)
{
    // Given no length, fromUtf16 reads up to the terminating zero, which the literals in the
    // tables have.
    return QString::fromUtf16(s);
}

} // namespace

// Fills every action. A caller with its own set may leave the two reminders empty, which trigger()
// reports. The others are called without a test, and calling an empty std::function throws.
InvoiceListActions InvoiceListActions::standard()
{
    InvoiceListActions a;
    a.fcadd = &documents::fcadd;
    a.fcedit = &documents::fcedit;
    a.wijzigklant = &customers::wijzigklant;
    a.fcboodschap = &config::fcboodschap;
    a.betaald = &lists::betaald;
    a.bekijkfactuur = &lists::bekijkfactuur;
    a.printreeks = &lists::printreeks;
    a.fcalter = &lists::fcalter;
    a.verwijderfact = &lists::verwijderfact;
    a.fcrenum = &lists::fcrenum;
    a.herinnering = &lists::factherinnering;
    a.mailherinnering = &lists::mailherinnering;
    return a;
}

QList<InvoiceColumn> invoiceColumns(InvoiceListMode mode, bool french)
{
    const bool general = mode == InvoiceListMode::General;
    QList<InvoiceColumn> columns;
    // Leaving out the vehicle columns shifts the indexes: klantnaam is column 4 in the vehicle
    // list and column 2 in the general one. Column numbers therefore refer to the returned list,
    // not to this table.
    for (const ColumnSpec &c : Columns) {
        if (general && c.vehicleOnly)
            continue;
        QString caption = text(french && (!general || c.generalFrench) ? c.french : c.dutch);
        // The general list keeps the lower-case payment caption in both languages.
        if (general && c.kind == ColumnKind::Payment)
            caption = QStringLiteral("betaling");
        columns.append({text(c.field), c.kind, caption});
    }
    return columns;
}

QList<SearchChoice> searchChoices(InvoiceListMode mode, bool french)
{
    QList<SearchChoice> choices;
    for (const ChoiceSpec &c : Choices) {
        if (mode == InvoiceListMode::General && c.vehicleOnly)
            continue;
        // French applies in both modes here; the column captions are the ones with exceptions for
        // the general list.
        choices.append({text(french ? c.french : c.dutch), text(c.key), text(c.field)});
    }
    return choices;
}

InvoiceListCaptions invoiceListCaptions(bool french)
{
    // The captions are filled by position and are all strings, so their order must follow the
    // struct's declaration. A swapped pair would still compile.
    if (french)
        return {QStringLiteral("Chercher"),
                QStringLiteral("champs"),
                QStringLiteral("Chercher"),
                QStringLiteral("Clear"),
                QStringLiteral("Nouvelle facture"),
                QStringLiteral("Gestion Payements"),
                QStringLiteral("Message général facture")};
    return {QStringLiteral("Zoeken op "),
            QStringLiteral("In Veld"),
            QStringLiteral("Zoek"),
            QStringLiteral("Clear"),
            QStringLiteral("Nieuwe Factuur"),
            QStringLiteral("Betalingsoverzicht"),
            QStringLiteral("Alg. Boodschap op factuur")};
}

InvoiceList::InvoiceList(app::RunContext &ctx, InvoiceListMode mode, InvoiceListActions actions)
    : BookList(ctx)
    , m_mode(mode)
    , m_actions(std::move(actions))
{
    // Language and payments button are read once and hold for the life of the list; newInvoice and
    // menuItems read the configuration again. The language must be known before the choices,
    // captions and columns are built, and the order set before the first rows are read.
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    m_french = fc.frans;
    m_paymentsButton = fc.betwijze;
    m_choices = searchChoices(mode, m_french);
    m_captions = invoiceListCaptions(m_french);
    m_columns = invoiceColumns(mode, m_french);
    orderByNumber();
    firstRow();
}

QString InvoiceList::title() const
{
    return m_mode == InvoiceListMode::Vehicle ? QStringLiteral("factlijst1")
                                              : QStringLiteral("factlijst2");
}

QString InvoiceList::cell(int row, int column) const
{
    if (column < 0 || column >= m_columns.size())
        return {};
    const InvoiceColumn &c = m_columns[column];
    // The value is fetched by field name, and the kind of the column decides how it becomes text.
    const store::Value v = value(row, c.field);
    switch (c.kind) {
    case ColumnKind::Text:
        return v.toText();
    case ColumnKind::Number:
        return QString::number(v.toDecimal().toInt());
    case ColumnKind::Amount:
        return v.toDecimal().toString(2);
    case ColumnKind::Date:
        return m_ctx.formatDate(v.toDate());
    case ColumnKind::Check:
        // A check column has no text; its state comes from isChecked.
        return {};
    case ColumnKind::Payment:
        return documents::payment::listText(v.toText());
    }
    // Every kind returns inside the switch, so this is reached only by a value outside the enum.
    return {};
}

bool InvoiceList::isChecked(int row, int column) const
{
    // The range test has to stay in front: the && stops there before m_columns is indexed.
    return column >= 0 && column < m_columns.size() && m_columns[column].kind == ColumnKind::Check
           && value(row, m_columns[column].field).toBool();
}

bool InvoiceList::isOpenInvoice(int row) const
{
    // Decided by betaling, while the unpaid search looks at betaald, so the coloured rows and the
    // unpaid result need not be the same invoices.
    return documents::payment::code(value(row, QStringLiteral("betaling")).toText())
           == documents::payment::NotFinished;
}

void InvoiceList::setChoice(int row)
{
    // A row outside the choices, such as -1, keeps the previous choice.
    if (row >= 0 && row < m_choices.size())
        m_choice = row;
}

void InvoiceList::search()
{
    if (m_choice < 0 || m_choice >= m_choices.size())
        return;
    const SearchChoice choice = m_choices[m_choice];
    const QString wanted = m_searchText.trimmed();
    const bool unpaid = choice.key == UnpaidKey;
    // An empty text returns before the filter is dropped, so an earlier result stays on show. The
    // unpaid choice needs no text and ignores what is typed.
    if (wanted.isEmpty() && !unpaid)
        return;
    store::WorkArea *area = book();
    if (!area)
        return;
    // Without this a second search would look only within the result of the first.
    dropFilter();
    // The search text is only ever compared as a value.
    store::WorkArea::Condition condition;
    // The condition outlives this call as the filter of the area. The other branch therefore
    // captures field and text by value, not by reference.
    if (unpaid)
        condition = [](const store::WorkArea &a) { return !a.logical(u"betaald"); };
    else
        condition = [field = choice.field, wanted](const store::WorkArea &a) {
            return customers::matchesSearch(a.text(field), wanted);
        };
    // Tried on the whole book first, and set as filter only when at least one invoice matches.
    // Otherwise the user gets the message and the unfiltered book instead of an empty list.
    if (area->locate(condition)) {
        area->setFilter(std::move(condition));
        m_filtered = true;
    } else {
        m_ctx.ui().message(NothingFoundMessage);
    }
    firstRow();
}

void InvoiceList::clear()
{
    // Filter and text go, but the chosen search field stays as it was.
    dropFilter();
    m_searchText.clear();
    firstRow();
}

void InvoiceList::newInvoice()
{
    // The new invoice is made with the whole book in view. The search text is left in its box.
    dropFilter();
    m_ctx.workAreas().select(app::slot::header);
    m_actions.fcadd(m_ctx);
    orderByNumber();
    // Read after fcadd has run, so a setting changed in the meantime counts at once.
    const config::FcVar fc = config::readFcVar(m_ctx.workAreas().area(app::slot::fcvar));
    if (m_mode == InvoiceListMode::Vehicle && fc.closeInvoiceListAfterNew()) {
        // The qualified name is needed because the close() of this class, which takes no argument,
        // hides the one that takes an exit code.
        ModalModel::close(app::FormExit::New);
        return;
    }
    firstRow();
}

void InvoiceList::paymentsOverview()
{
    m_actions.betaald(m_ctx);
}

void InvoiceList::generalRemark()
{
    m_actions.fcboodschap(m_ctx);
}

void InvoiceList::editInvoice(int row)
{
    // The book must stand on the row before fcedit starts; if it cannot be put there, nothing
    // opens.
    if (!positionOn(row))
        return;
    m_actions.fcedit(m_ctx, value(row, QStringLiteral("factnr")).toDecimal().toInt());
    m_ctx.workAreas().select(app::slot::header);
}

void InvoiceList::click(int row)
{
    // Tested here as well as in positionOn, because the scroll request and the refresh must not
    // happen off the rows either.
    if (row < 0 || row >= m_pager.size())
        return;
    editInvoice(row);
    // A counter rather than a flag, so that two clicks in succession remain two separate requests.
    ++m_scrollLeft;
    refresh();
}

void InvoiceList::enter(int row)
{
    // Opens the invoice as a click does, but without the scroll request and the refresh.
    if (row >= 0 && row < m_pager.size())
        editInvoice(row);
}

QList<InvoiceMenuItem> InvoiceList::menuItems(int row) const
{
    if (row < 0 || row >= m_pager.size())
        return {};
    const config::FcVar fc = config::readFcVar(m_ctx.workAreas().area(app::slot::fcvar));
    // The type and Car-Pass flag of the row, together with the mode and configuration, decide the
    // menu. menu() and trigger() both start from this result, so what is shown and what is
    // accepted follow the same rules.
    return invoiceListMenu(m_mode,
                           fc,
                           value(row, QStringLiteral("type")).toText(),
                           value(row, QStringLiteral("fccarpass")).toBool());
}

// Builds the row's menu again and carries out only an operation that is offered and enabled there.
// Off the rows that menu is empty, so nothing gets through.
void InvoiceList::trigger(int row, const QString &operation)
{
    const std::optional<InvoiceOp> op = invoiceOperation(operation);
    bool enabled = false;
    for (const InvoiceMenuItem &item : menuItems(row))
        enabled = enabled || (item.operation == operation && item.enabled);
    // positionOn comes last in the test, so a refused operation does not move the book.
    if (!op || !enabled || !positionOn(row))
        return;
    switch (*op) {
    case InvoiceOp::Wijzigfactuur:
        click(row);
        break;
    case InvoiceOp::Wijzigklant:
        dropFilter(); // the search text stays in its box
        m_actions.wijzigklant(m_ctx);
        m_ctx.workAreas().select(app::slot::header);
        // The flow may have left another order; it is restored before the rows are read again.
        orderByNumber();
        refresh();
        break;
    case InvoiceOp::Herinnering:
    case InvoiceOp::Mailherinnering: {
        const auto &remind = *op == InvoiceOp::Herinnering ? m_actions.herinnering
                                                           : m_actions.mailherinnering;
        // The reminders are the actions that may be left empty; the user is then told which
        // operation is missing.
        if (!remind) {
            app::serviceMissing(m_ctx, operation);
            return;
        }
        remind(m_ctx, value(row, QStringLiteral("factnr")).toDecimal().toInt());
        m_ctx.workAreas().select(app::slot::header);
        orderByNumber();
        break;
    }
    case InvoiceOp::Printenfactuur:
        // The number can be read straight from the book because positionOn has put it on this row.
        m_actions.bekijkfactuur(m_ctx, book()->number(u"factnr").toInt());
        m_ctx.workAreas().select(app::slot::header);
        break;
    case InvoiceOp::Printreeks:
        m_actions.printreeks(m_ctx);
        m_ctx.workAreas().select(app::slot::header);
        break;
    case InvoiceOp::Alternplt:
        // Other types are turned away here, before fcalter is started.
        if (!documents::isOrdinaryInvoice(book()->text(u"type"))) {
            m_ctx.ui().message(OrdinaryInvoicesOnlyMessage);
            return;
        }
        m_actions.fcalter(m_ctx);
        m_ctx.workAreas().select(app::slot::header);
        break;
    case InvoiceOp::Verwijderfact: {
        // The mode of the list decides about the car: the vehicle list asks what should happen to
        // it, the general list deletes the matching used car without asking.
        const DeletionMode deletion = m_mode == InvoiceListMode::Vehicle ? DeletionMode::Vehicle
                                                                         : DeletionMode::General;
        // False covers both a no from the user and a failed deletion. verwijderfact has then shown
        // its own messages, and the rows need no new reading.
        if (!m_actions.verwijderfact(m_ctx, deletion))
            return;
        m_ctx.workAreas().select(app::slot::header);
        refresh();
        break;
    }
    case InvoiceOp::Reorfactuur:
        if (m_actions.fcrenum(m_ctx).compacted)
            dropFilter(); // the compaction showed the whole book
        m_ctx.workAreas().select(app::slot::header);
        orderByNumber();
        // Renumbering can change which invoice stands where, so the list starts again at the top
        // instead of keeping its place.
        firstRow();
        break;
    case InvoiceOp::Resetcarpass:
        // Turns the flag over: on becomes off and off becomes on. The refresh follows a failure as
        // well, so the check box shows what is stored.
        if (store::Error e = book()->replace(u"fccarpass", !book()->logical(u"fccarpass")))
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        refresh();
        break;
    }
}

QList<app::ListAction> InvoiceList::menu(int row) const
{
    QList<app::ListAction> actions;
    for (const InvoiceMenuItem &item : menuItems(row))
        actions.append({item.operation, item.prompt, item.enabled});
    return actions;
}

QList<app::ListColumn> InvoiceList::columns() const
{
    QList<app::ListColumn> columns;
    // Same order as m_columns, so an index into this list also fits cell() and isChecked().
    for (const InvoiceColumn &c : m_columns)
        columns.append({c.caption,
                        false,
                        c.kind == ColumnKind::Check,
                        c.kind == ColumnKind::Number || c.kind == ColumnKind::Amount});
    return columns;
}

QList<app::FormButton> InvoiceList::buttons() const
{
    // The payments button stays in the list whatever the configuration; betwijze only sets the
    // flag passed with it.
    return {{invoicelistname::NewInvoice, m_captions.newInvoice},
            {invoicelistname::Payments, m_captions.payments, m_paymentsButton},
            {invoicelistname::GeneralRemark, m_captions.generalRemark}};
}

QList<app::FormButton> InvoiceList::boxButtons() const
{
    return {{invoicelistname::Search, m_captions.search},
            {invoicelistname::Clear, m_captions.clear}};
}

void InvoiceList::press(const QString &button)
{
    // Compared with the same constants that buttons() and boxButtons() hand out; an unknown name
    // does nothing.
    if (button == invoicelistname::Search)
        search();
    else if (button == invoicelistname::Clear)
        clear();
    else if (button == invoicelistname::NewInvoice)
        newInvoice();
    else if (button == invoicelistname::Payments)
        paymentsOverview();
    else if (button == invoicelistname::GeneralRemark)
        generalRemark();
}

QColor InvoiceList::rowColour(int row) const
{
    return isOpenInvoice(row) ? QColor(255, 255, 0) : QColor(255, 255, 255);
}

QList<app::Box> InvoiceList::boxes() const
{
    app::Box field;
    field.name = invoicelistname::SearchField;
    field.kind = app::BoxKind::Choice;
    field.label = m_captions.fieldLabel;
    // Added in the order of m_choices, so the index of a picked option can go to setChoice
    // unchanged.
    for (const SearchChoice &choice : m_choices)
        field.options << choice.text;
    field.dropDown = true;
    return {app::textBox(invoicelistname::SearchText, 0, m_captions.searchLabel), field};
}

QString InvoiceList::boxText(const QString &box) const
{
    // Only the search text has text to give; the choice box answers through boxChoice.
    return box == invoicelistname::SearchText ? m_searchText : QString();
}

void InvoiceList::editBox(const QString &box, const QString &text)
{
    // Typing only stores the text. The book is not searched until the search button is pressed.
    if (box == invoicelistname::SearchText)
        setSearchText(text);
}

int InvoiceList::boxChoice(const QString &box) const
{
    // -1 tells that the box asked for is not the choice box.
    return box == invoicelistname::SearchField ? m_choice : -1;
}

void InvoiceList::chooseOption(const QString &box, int option)
{
    // Picking a field does not search either, and setChoice ignores an option out of range.
    if (box == invoicelistname::SearchField)
        setChoice(option);
}

app::ListLook InvoiceList::look() const
{
    // Wide enough for every column, since the grid has no horizontal scroll bar.
    app::ListLook look;
    look.minWidth = 1000;
    look.height = 600;
    look.sideScrollBar = false;
    look.stretchLastColumn = false;
    look.wideTextBoxes = true;
    look.buttonsLeft = true;
    return look;
}

} // namespace lists
