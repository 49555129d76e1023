/*
 * Runs the text editor for one document, from opening it to its completion or removal. run sets
 * the shared variables, opens or creates the header, loops in input until the user ends the entry,
 * and gives the reason to finish. Fields are written straight into the current header record
 * during the work, so there is no separate save at the end. The shared variables carry the number,
 * book and print count to the closing and printing code. m_stock has to exist before input starts,
 * since finish may give the stock back through it.
 */
#include "texteditor/texteditor.h"

#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "customers/placeholder.h"
#include "documents/betveld.h"
#include "documents/docbook.h"
#include "documents/docstore.h"
#include "documents/remarklines.h"
#include "documents/totals.h"
#include "documents/typecode.h"
#include "documents/vat.h"
#include "store/workareas.h"
#include "texteditor/closing.h"

namespace texteditor {

using store::Decimal;

namespace {

const QString messageLine = QStringLiteral("code ; ^ ; Ctrl-W=EXIT ; X of X0BTW ; KM ; klant");
constexpr int rightCol = 50;
constexpr int ruleWidth = 102;

bool isCostNote(const QString &type)
{
    return type.startsWith(documents::typecode::Kosten);
}

} // namespace

TextEditor::TextEditor(app::RunContext &ctx, app::Screen &screen, const Parameter &parameter)
    : m_ctx(ctx)
    , m_screen(screen)
    , m_param(parameter)
{}

TextEditor::~TextEditor() = default;

store::WorkArea &TextEditor::header() const
{
    return m_ctx.workAreas().area(app::slot::header);
}

store::WorkArea &TextEditor::lines() const
{
    return m_ctx.workAreas().area(app::slot::lines);
}

store::WorkArea &TextEditor::codes() const
{
    return m_ctx.workAreas().area(app::slot::codes);
}

store::WorkArea &TextEditor::klanten() const
{
    return m_ctx.workAreas().area(app::slot::klanten);
}

Decimal TextEditor::standardRate() const
{
    return config::readFcVar(m_ctx.workAreas().area(app::slot::fcvar)).btwvoet;
}

// The row is kept both here and in the shared flijn, so it should be changed through this method
// to keep the two equal.
void TextEditor::setRow(int row)
{
    m_row = row;
    m_ctx.vars.flijn = row;
}

void TextEditor::run()
{
    app::SharedVars &vars = m_ctx.vars;
    documents::switchBook(vars, m_param.book);
    vars.off = quoteBook();
    vars.her = false;
    vars.typeadd = !editing();
    // One print is the number that STOP uses, since it completes without the dialog. The early
    // exits below set it to 0.
    vars.printnum = 1;

    store::WorkAreas &areas = m_ctx.workAreas();
    store::Error error = areas.use(app::slot::codes, QStringLiteral("codes"));
    // The order is set only when the table opened, so the first error is the one reported.
    if (!error)
        error = codes().setOrder(QStringLiteral("artikel"));
    // The codes table is opened here, but the header and lines must already have been opened by
    // the caller.
    if (error || !header().isOpen() || !lines().isOpen()) {
        m_ctx.ui().message(error ? app::storeReason(m_ctx.ui(), error)
                                 : QStringLiteral("De documenttabellen zijn niet geopend"),
                           app::Icon::Stop);
        vars.printnum = 0;
        return;
    }

    if (editing()) {
        // Edit mode works on the current header; at end of file there is none, and the editor ends
        // without a message.
        if (header().eof()) {
            vars.printnum = 0;
            return;
        }
        // The kind and the number come first: StockBook copies the credit flag when it is made,
        // and its movements carry zoekfc.
        m_credit = documents::documentKind(header().text(u"type"))
                   == documents::DocumentKind::CreditNote;
        vars.zoekfc = header().number(u"factnr").toInt();
        m_stock = std::make_unique<StockBook>(m_ctx, m_credit);
        openExisting();
    } else {
        if (!openNew()) {
            vars.printnum = 0;
            return;
        }
        // openNew decides whether this is a credit note, so the stock book can be made only after
        // it.
        m_stock = std::make_unique<StockBook>(m_ctx, m_credit);
        disfact(1);
    }
    finish(input());
}

bool TextEditor::openNew()
{
    const app::SharedVars &vars = m_ctx.vars;
    // This comes before any field is written, so a failure here ends the opening with no field
    // filled in by this method.
    if (store::Error e = documents::takeUpHeader(header(), vars.zoekfc)) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    store::WorkArea &h = header();
    const QString zdoc = vars.zdoc.trimmed().toUpper();
    bool betaald = false;
    // The first letter of zdoc chooses the type. C is a credit note in either book, O a cost note
    // among invoices but a quote in the quote book, and B an estimate in the quote book only. With
    // any other letter the type is not written. Credit and cost notes start as paid.
    if (zdoc.startsWith(u'C')) {
        h.replace(u"type", documents::typecode::Credit);
        betaald = true;
        m_credit = true;
    } else if (zdoc.startsWith(u'O') && !quoteBook()) {
        h.replace(u"type", documents::typecode::Kosten);
        betaald = true;
    } else if (quoteBook() && zdoc.startsWith(u'B')) {
        h.replace(u"type", documents::typecode::Bestek);
    } else if (quoteBook() && zdoc.startsWith(u'O')) {
        h.replace(u"type", documents::typecode::Offerte);
    }
    h.replace(u"betaald", betaald);
    h.replace(u"factnr", Decimal::fromInt(vars.zoekfc));
    if (m_param.vdu)
        h.replace(u"fckm", Decimal(vars.zkkm));
    h.replace(u"fccarpass", false);
    h.replace(u"factdatum", vars.fcdat);
    // A cost note carries no customer; drawHeader leaves out the customer rows for the same type.
    if (!isCostNote(h.text(u"type")))
        copyCustomer(true);
    return true;
}

void TextEditor::openExisting()
{
    store::WorkArea &h = header();
    // The rate is settled again before disfact draws the page.
    h.replace(u"btwvoet",
              documents::reopenedVatRate(h.number(u"btwvoet"), h.text(u"betveld"), standardRate()));
    // A remark held in the three separate fields moves to factopm only when that is empty, so an
    // existing remark is not overwritten. Emptying the three fields afterwards keeps the move from
    // happening again.
    if (h.text(u"factopm").trimmed().isEmpty() && !h.text(u"fcopm1").trimmed().isEmpty()) {
        QStringList remark;
        for (const char16_t *field : {u"fcopm1", u"fcopm2", u"fcopm3"})
            remark << h.text(field).trimmed();
        // Only trailing empty lines are dropped: "a", "", "c" keeps its blank middle line, while
        // "a", "", "" becomes just "a".
        while (!remark.isEmpty() && remark.last().isEmpty())
            remark.removeLast();
        h.replace(u"factopm", remark.join(QStringLiteral("\r\n")));
        for (const char16_t *field : {u"fcopm1", u"fcopm2", u"fcopm3"})
            h.replace(field, QString());
    }
    disfact(1);
}

// Copies the current customer record into the header, so klanten must already stand on the right
// customer. The header keeps its own copy of these fields. betveld and veld1 are set only for a
// new document; another customer on an existing one leaves them alone.
void TextEditor::copyCustomer(bool forNew)
{
    store::WorkArea &h = header();
    const store::WorkArea &k = klanten();
    const auto text = [&k](const char16_t *field) { return k.text(field).trimmed(); };
    h.replace(u"nummerpl", text(u"nummerpl").toUpper());
    h.replace(u"klantnaam", text(u"klantnaam"));
    h.replace(u"straat", text(u"straat"));
    // The header has one field for both parts: "9000" and "Gent" become "9000 Gent".
    h.replace(u"plaats", text(u"postcode") + u' ' + text(u"plaats"));
    h.replace(u"klantbtw", text(u"klantbtw"));
    h.replace(u"frans", k.logical(u"frans"));
    h.replace(u"chassisnr", text(u"chassisnr"));
    h.replace(u"merk", text(u"merk"));
    h.replace(u"btw6", k.logical(u"btw6"));
    h.replace(u"ingebruik", k.date(u"ingebruik"));
    const QString model = k.text(u"model");
    const bool btw6 = k.logical(u"btw6");
    if (forNew) {
        h.replace(u"betveld", documents::betveld::forNewDocument(model));
        h.replace(u"btwvoet", documents::customerVatRate(model, btw6, standardRate()));
        h.replace(u"veld1", m_ctx.vars.zveld1);
    } else {
        // A rate of 0 or 6 may stem from the previous customer, so it returns to the standard rate
        // first; another rate is kept. The customer's own rules follow, and the last one wins: a
        // model beginning with 1 gives 0, but btw6 then makes it 6.
        Decimal rate = h.number(u"btwvoet");
        if (rate.isZero() || rate == Decimal(6))
            rate = standardRate();
        if (model.startsWith(u'1'))
            rate = Decimal(0);
        if (btw6)
            rate = Decimal(6);
        h.replace(u"btwvoet", rate);
    }
    const std::pair<const char16_t *, const char *> fuels[] = {
            {u"diesel", "D "}, {u"hibride", "H "}, {u"benzine", "B "}, {u"electr", "E "}};
    // The first flag set in this order decides: a customer with both hibride and benzine gets "H
    // ". When none is set, the field keeps its value.
    for (const auto &[field, letter] : fuels) {
        if (k.logical(field)) {
            h.replace(u"self", QString::fromLatin1(letter));
            break;
        }
    }
}

QString TextEditor::title() const
{
    const QString type = header().text(u"type");
    const QString number = QString::number(header().number(u"factnr").toInt()).rightJustified(8);
    // The cost note is recognised by its type before the kinds are compared. Numbers are padded to
    // 8 places so that they line up; estimates and quotes show none.
    if (isCostNote(type))
        return QStringLiteral("Onkostennota nr: ") + number;
    switch (documents::documentKind(type)) {
    case documents::DocumentKind::CreditNote:
        return QStringLiteral("Credit-nota nr : ") + number;
    case documents::DocumentKind::Estimate:
        return QStringLiteral("Bestek");
    case documents::DocumentKind::Quote:
        return QStringLiteral("Offerte");
    default:
        return QStringLiteral("Faktuurnummer  : ") + number;
    }
}

void TextEditor::drawHeader()
{
    const store::WorkArea &h = header();
    const bool cost = isCostNote(h.text(u"type"));
    if (!cost) {
        const QString plate = h.text(u"nummerpl");
        // A placeholder plate is shown as blank, but it stays in the header record.
        drawCustomerRows(customers::isPlaceholderPlate(plate) ? QString() : plate,
                         h.text(u"klantnaam"),
                         h.text(u"straat") + u' ' + h.text(u"plaats"),
                         h.text(u"chassisnr"));
    }
    m_screen.say(0, rightCol, title());
    m_screen.say(1,
                 rightCol,
                 QStringLiteral("Datum          : ") + m_ctx.formatDate(h.date(u"factdatum")));
    if (!cost)
        m_screen.say(2,
                     rightCol,
                     QStringLiteral("KM-stand       : ")
                             + QString::number(h.number(u"fckm").toInt()).rightJustified(8));
    m_screen.say(4, 0, QString(ruleWidth, u'='));
    m_screen.say(5, 0, QStringLiteral(" Code "));
    m_screen.say(5, 17, QStringLiteral("Beschrijving"));
    m_screen.say(5, 70, QStringLiteral("Aantal"));
    m_screen.say(5, 80, QStringLiteral(" Prijs"));
    m_screen.say(5, 88, QStringLiteral("Kort."));
    m_screen.say(5, 95, QStringLiteral("Bedrag"));
    m_screen.say(6, 0, QString(ruleWidth, u'-'));
}

void TextEditor::drawCustomerRows(const QString &plate,
                                  const QString &name,
                                  const QString &address,
                                  const QString &chassis)
{
    m_screen.say(0, 0, QStringLiteral("NR-plaat: ") + plate);
    m_screen.say(1, 0, QStringLiteral("Naam    : ") + name);
    m_screen.say(2, 0, QStringLiteral("Adres   : ") + address.trimmed());
    m_screen.say(3, 0, QStringLiteral("Chassis : ") + chassis);
}

// Reads one code at a time at the current row and acts on it, until a key or STOP ends the entry.
// The value returned tells finish how to end the document.
TextEditor::End TextEditor::input()
{
    for (;;) {
        m_screen.setMessage(messageLine);
        app::Field field;
        field.text = QString(16, u' ');
        field.mask = QString(16, u'!');
        field.width = 16;
        const app::FieldResult r = m_screen.get(m_row, 0, field);
        if (r.key == app::Key::Escape) {
            // An existing document is left at once, since its changes are already in the records.
            // Only a new one can be abandoned, after a question; any answer but J redraws the page
            // and goes on.
            if (editing())
                return End::Left;
            if (askAbandon())
                return End::Abandoned;
            disfact(1);
            continue;
        }
        if (r.key == app::Key::Up) {
            goBack();
            // Going back a row does its own work and skips afterEntry.
            continue;
        }
        if (r.key == app::Key::CtrlW)
            return End::Closed;
        const QString text = r.text.toUpper();
        if (text.startsWith(u"STOP"))
            return End::Stopped;
        bool newLine = false;
        // The order of these tests matters. Text beginning with X is a free line before anything
        // else is tried. KM must stand alone or be followed by a space, so "KM12" is still looked
        // up as an article, as is "KM" itself without the odometer features. KLANT needs only to
        // be the beginning.
        if (text.startsWith(u'X'))
            newLine = freeLine(text);
        else if (m_param.vdu && (text == u"KM" || text.startsWith(u"KM ")))
            odometer();
        else if (text.startsWith(u"KLANT"))
            customer();
        else if (text.trimmed().isEmpty())
            newLine = zoekcode() && articleFromCurrent();
        else
            newLine = articleLine(text);
        afterEntry(newLine);
    }
}

bool TextEditor::askAbandon()
{
    const app::KeyPress k = m_screen.waitKey(
            QStringLiteral("Bent u zeker dat u de factuur wil verlaten (j/n)?"));
    // Any key other than j or J counts as no, Escape included.
    return k.key == app::Key::Char && k.ch.toUpper() == u'J';
}

void TextEditor::afterEntry(bool newLine)
{
    // The row moves on only for an added line; the odometer and customer entries leave it where it
    // is.
    if (newLine)
        setRow(m_row + 1);
    const int count = numcodes();
    // Once the lines no longer fit on one page the page is drawn again; up to and including
    // pageLines, refreshing the totals is enough.
    if (count > pageLines)
        disfact(1);
    else
        showTotals();
    // The line count is stored after each entry, so the header keeps pace with the lines.
    header().replace(u"numcodes", Decimal(count));
}

// Each way of ending has its own closing work. Abandoning returns early, because a deleted
// document needs neither prints nor totals.
void TextEditor::finish(End end)
{
    bool completed = false;
    switch (end) {
    case End::Abandoned:
        // Nothing of the document stays: the stock it took goes back, and the header and lines
        // are marked deleted so that the number is taken up again by the next document.
        m_stock->giveBack();
        documents::deleteDocument(header(), lines());
        m_ctx.vars.printnum = 0;
        return;
    case End::Left:
        break;
    case End::Closed:
        // This gives false when the dialog asked for no prints, and the totals are then brought up
        // to date below.
        completed = closeWithDialog(m_ctx, m_screen, m_param.vdu);
        break;
    case End::Stopped:
        completed = complete(m_ctx, m_screen, m_param.vdu);
        break;
    }
    // A document left without printing keeps totals that match its lines.
    if (!completed && m_linesChanged)
        documents::fcincbtw(m_ctx);
}

} // namespace texteditor
