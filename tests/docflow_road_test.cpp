// The road of one invoice through the real pieces: the main screen's invoice button, the
// invoice list, the new-invoice flow with its start dialog and customer form, the document
// driver and the editor's own logic, typed into by a script. Only the printers, Car-Pass and
// the outside programs are stand-ins.

#include "customers_fixture.h"
#include "docflow_driver_fixture.h"
#include "invoicelist_script.h"
#include "shell_testutil.h"

#include "codes/codestable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "editor/documenteditor.h"
#include "editor/fconscr.h"
#include "lists/invoicelist.h"
#include "platform/idcardtool.h"
#include "platform/mailclient.h"
#include "services_fixture.h"
#include "shell/mainscreen.h"
#include "store/table.h"
#include "testutil.h"

#include <QRegularExpression>

#include <functional>

namespace {

using app::FormModel;
using editor::Button;
using store::Decimal;
namespace cell = editor::cell;

// Number of the newest seeded invoice, which is also where the loop in seed() stops. It is the one
// header there that gets lines, so the tests that click an invoice use it.
constexpr qint64 existing = 20260003; // the newest invoice before the road
// What the start dialog must offer in zoekfc: existing + 1. Change it together with existing, and
// also the PDF path spelled out in Archive.
constexpr qint64 proposed = 20260004;
// Typed into the start dialog and expected back in both the header and its lines. It differs from
// the March dates of the seeded invoices, so a date carried over from an old record would show.
const QDate invoiceDate(2026, 5, 12);

// The list as the user sees it: each showing takes the script's step, then closes. The other
// forms and lists go to the script behind it.
class ListScript : public InvoiceListScript
{
public:
    using InvoiceListScript::InvoiceListScript;

    // Runs inside play(), while the list is still open. It is not used up: a second showing of the
    // list would run the same step again. When unset, the list is just shown and closed.
    std::function<void(lists::InvoiceList &)> step;
    QStringList shown;
    // True once a list was already closed when its step returned. It stays true for later
    // showings.
    bool closedByItself = false;

protected:
    // Anything a test wants to know about the list must be copied out by the step, because the
    // list is closed before this returns.
    void play(lists::InvoiceList &list) override
    {
        shown << list.title();
        if (step)
            step(list);
        // Has to be read before the close() below, after which a list that closed by itself could
        // not be told from one closed here.
        closedByItself = closedByItself || list.isClosed();
        list.close();
    }
};

// The user in the real editor: each opening takes the next step.
class EditorScript : public editor::EditorHost
{
public:
    void run(editor::DocumentEditor &editor) override
    {
        // Noted before the check for a step, so an opening that no test foresaw still appears in
        // opened.
        opened.push_back(editor.number());
        // An unplanned opening fails the test but is cancelled rather than left open, so the flow
        // behind it can run to its end.
        if (steps.empty()) {
            ADD_FAILURE() << "no editor step for " << editor.number();
            editor.press(Button::Cancel);
            return;
        }
        // The step is moved to a local and taken off the queue before it runs. Erasing would
        // destroy the function still held in the vector, and an editor opened from within a step
        // would otherwise get the same step again.
        const auto step = std::move(steps.front());
        steps.erase(steps.begin());
        step(editor);
        // A step must therefore finish with a button that really closes the editor. A save that
        // the editor refuses shows up here, with the number of the document.
        EXPECT_TRUE(editor.isClosed()) << "editor left open on " << editor.number();
    }

    // Consumed from the front, so tests push them in the order in which the editors will open.
    // expectOnScript() fails if one is left.
    std::vector<std::function<void(editor::DocumentEditor &)>> steps;
    std::vector<qint64> opened;
};

// An article line typed as the boxes are entered and left: the code fills the row.
void typeArticle(editor::LineGrid &grid, int r, const char *code, const char *quantity)
{
    grid.enterCode(r);
    grid.setCellText(r, cell::code, QString::fromLatin1(code));
    EXPECT_FALSE(grid.leaveCode(r).refused);
    EXPECT_FALSE(grid.enterDescription(r).refused);
    grid.leaveDescription(r);
    grid.enterQuantity(r);
    grid.setCellText(r, cell::quantity, QString::fromLatin1(quantity));
    grid.leaveQuantity(r);
}

// A free text line: no code, a description, quantity and unit price typed.
void typeFree(
        editor::LineGrid &grid, int r, const QString &text, const char *quantity, const char *price)
{
    // The code box is entered and left empty, which the grid must accept for a line without an
    // article. Such a line is later stored with an empty artikel.
    grid.enterCode(r);
    EXPECT_FALSE(grid.leaveCode(r).refused);
    EXPECT_FALSE(grid.enterDescription(r).refused);
    grid.setCellText(r, cell::description, text);
    grid.leaveDescription(r);
    grid.enterQuantity(r);
    grid.setCellText(r, cell::quantity, QString::fromLatin1(quantity));
    grid.leaveQuantity(r);
    // Typed as a user would, so a decimal comma is fine: "45,50" ends up as 45.50 in the stored
    // line. An article line skips this box because its price comes with the code.
    grid.setCellText(r, cell::price, QString::fromLatin1(price));
    grid.leavePrice(r);
    // Nothing is typed in the VAT box, yet leaving it must be accepted. The stored line then
    // carries 21, the rate set in the configuration.
    EXPECT_FALSE(grid.leaveVat(r).refused);
}

// A table of the data directory as stored, read after the road has closed everything.
class Stored
{
public:
    // A table that does not open is reported here with its reason and leaves m_table null. The
    // searches and live() then find nothing, and the tests check the size of a result before they
    // use its record numbers.
    Stored(const QString &dataDir, const char *name)
    {
        store::Error error;
        m_table = store::Table::open(dataDir + u'/' + QLatin1String(name) + QStringLiteral(".dbf"),
                                     store::OpenMode::Shared,
                                     &error);
        EXPECT_TRUE(m_table) << s(error.reason);
    }

    // The live records whose field holds the value (trimmed text, or number).
    QList<quint32> where(const char16_t *field, const QString &text) const
    {
        QList<quint32> out;
        // Record numbers run from 1 up to and including recordCount(). Deleted records are still
        // counted there, hence the separate test for them.
        for (quint32 r = 1; m_table && r <= m_table->recordCount(); ++r) {
            if (!m_table->isDeleted(r) && value(r, field).toText().trimmed() == text)
                out << r;
        }
        return out;
    }
    QList<quint32> whereNumber(const char16_t *field, qint64 number) const
    {
        QList<quint32> out;
        for (quint32 r = 1; m_table && r <= m_table->recordCount(); ++r) {
            if (!m_table->isDeleted(r) && value(r, field).toDecimal() == Decimal::fromInt(number))
                out << r;
        }
        return out;
    }
    // An unknown field name fails the test and yields an empty value instead of reading at a
    // negative index. The record number is not checked, so pass one that came from a search.
    store::Value value(quint32 r, const char16_t *field) const
    {
        const int index = m_table->fieldIndex(field);
        EXPECT_GE(index, 0) << s(QString::fromUtf16(field));
        return index >= 0 ? m_table->value(r, index) : store::Value();
    }
    QString text(quint32 r, const char16_t *field) const
    {
        return value(r, field).toText().trimmed();
    }
    Decimal number(quint32 r, const char16_t *field) const { return value(r, field).toDecimal(); }
    // Counts records not marked as deleted. The tests use it to show that a save added exactly the
    // records it should, for example 4 headers after one new invoice on top of the 3 seeded.
    quint32 live() const
    {
        quint32 n = 0;
        for (quint32 r = 1; m_table && r <= m_table->recordCount(); ++r)
            n += m_table->isDeleted(r) ? 0 : 1;
        return n;
    }

private:
    std::unique_ptr<store::Table> m_table;
};

class Road : public ::testing::Test
{
protected:
    // The order counts: tables are created and defined before the configuration is written, and
    // seed() comes last because it opens those tables through the work areas. A test that needs
    // other settings changes fc afterwards and calls writeConfig().
    void SetUp() override
    {
        // The list script stands in front and passes on what is not an invoice list to host, where
        // the tests queue their dialogs.
        install.ui.setFormScript(&listHost);
        store::WorkAreas &areas = ctx().workAreas();
        for (const store::TableDef &def : {documents::factuurTable(),
                                           documents::verkoopTable(),
                                           customers::klantenTable(),
                                           codes::codesTable()}) {
            install.createTable(def);
            areas.define(def);
        }
        // This table is only defined here, while the four above are created as well. The
        // configuration itself is written a few lines down.
        areas.define(config::fcvarTable());
        fc = shelltest::configWith(true);
        fc.btwvoet = Decimal(21);
        // Stock keeping is switched on, as several tests check artstock after a save.
        fc.stockbeh = true;
        // The name has to match the "paper:HP LaserJet" that the first test expects from
        // printed().
        fc.printnaam = QStringLiteral("HP LaserJet");
        install.writeConfig(fc);
        ctx().probes.idCard = std::make_unique<platform::FakeIdCardTool>();
        ctx().probes.mail = std::make_unique<platform::FakeMailClientProbe>();
        seed();
    }

    app::RunContext &ctx() { return *install.ctx; }

    // Stores the fixture's fc again. Changing fc alone reaches neither the configuration table nor
    // the road, so call this after the last change and before the main button is pressed.
    void writeConfig() { install.writeConfig(fc); }

    // Two articles, one customer and three invoices; the newest has an article line and a free
    // line whose stock is already booked.
    void seed()
    {
        store::WorkAreas &areas = ctx().workAreas();
        // Appends one blank record and fills the given fields. Fields not named keep what a blank
        // record holds.
        auto put = [](store::WorkArea &a,
                      const QList<std::pair<const char16_t *, store::Value>> &f) {
            ASSERT_TRUE(a.appendBlank().ok());
            for (const auto &[field, value] : f)
                ASSERT_TRUE(a.replace(field, value).ok()) << s(QString::fromUtf16(field));
        };
        ASSERT_TRUE(areas.use(app::slot::codes, QStringLiteral("codes")).ok());
        // The 10 in stock is what remains after the 2 already sold on the newest invoice. Raising
        // that line from 2 to 5 must therefore leave 10 - 3 = 7, not 5.
        put(areas[app::slot::codes],
            {{u"artikel", QStringLiteral("OLIE")},
             {u"beschrijf", QStringLiteral("Motorolie 5W30")},
             {u"arteuros", dec("12.00")},
             {u"artstock", dec("10")},
             {u"voorraad", true}});
        put(areas[app::slot::codes],
            {{u"artikel", QStringLiteral("FILTER")},
             {u"beschrijf", QStringLiteral("Oliefilter")},
             {u"arteuros", dec("8.50")},
             {u"artstock", dec("4")},
             {u"voorraad", true}});
        ASSERT_TRUE(areas.use(app::slot::klanten, QStringLiteral("klanten")).ok());
        put(areas[app::slot::klanten],
            {{u"nummerpl", QStringLiteral("1ABC123")},
             {u"klantnaam", QStringLiteral("Jan Peeters")},
             {u"straat", QStringLiteral("Kerkstraat 1")}});
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("factuur")).ok());
        // The last two digits of the number serve as the day, so 20260001 is dated 1 March and
        // 20260003 is dated 3 March, the date its lines below carry.
        for (qint64 number = 20260001; number <= existing; ++number)
            put(areas[app::slot::header],
                {{u"factnr", Decimal::fromInt(number)},
                 {u"factdatum", QDate(2026, 3, int(number % 100))},
                 {u"klantnaam", QStringLiteral("Jan Peeters")},
                 {u"nummerpl", QStringLiteral("1ABC123")},
                 {u"btwvoet", dec("21")},
                 {u"betaling", QStringLiteral("B")},
                 {u"fcexc", dec("74.00")},
                 {u"fcbtw", dec("15.54")},
                 {u"fcinc", dec("89.54")}});
        ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("verkoop")).ok());
        put(areas[app::slot::lines],
            {{u"factnr", Decimal::fromInt(existing)},
             {u"factdatum", QDate(2026, 3, 3)},
             {u"artikel", QStringLiteral("OLIE")},
             {u"beschrijf", QStringLiteral("Motorolie 5W30")},
             {u"aantal", dec("2")},
             {u"arteuros", dec("12.00")},
             {u"artbtw", dec("21")}});
        put(areas[app::slot::lines],
            {{u"factnr", Decimal::fromInt(existing)},
             {u"factdatum", QDate(2026, 3, 3)},
             {u"beschrijf", QStringLiteral("Arbeid")},
             {u"aantal", dec("1")},
             {u"arteuros", dec("50.00")},
             {u"artbtw", dec("21")}});
        // The road must start with its tables closed and open them itself, as it would from the
        // main screen.
        areas.closeAll();
    }

    // The start dialog "fcadd": the boxes typed, the date set, OK.
    void startDialog(const QList<std::pair<const char *, QString>> &typed)
    {
        // The list is copied into the function because it runs long after this call has returned.
        host.form([typed](FormModel &f) {
            EXPECT_EQ(s(f.title()), "fcadd");
            EXPECT_EQ(f.text(QStringLiteral("zoekfc")), QString::number(proposed));
            for (const auto &[box, text] : typed)
                EXPECT_TRUE(f.leave(QString::fromLatin1(box), text)) << box;
            f.leaveDate(QStringLiteral("fcdat"), invoiceDate);
            f.press(QStringLiteral("OK"));
        });
    }
    // Queues a press on one button of the customer form, after checking which form came up. The
    // title and button text are kept as bare pointers until then, so pass string literals.
    void customerForm(const char *title, const char *button)
    {
        host.form([title, button](FormModel &f) {
            EXPECT_EQ(s(f.title()), title);
            f.press(QString::fromLatin1(button));
        });
    }

    // The typical new invoice: an oil change with work.
    void typeNewInvoice(Button button)
    {
        editorHost.steps.push_back([button](editor::DocumentEditor &e) {
            EXPECT_EQ(s(e.headerText(QStringLiteral("klantnaam")).trimmed()), "Karel Smet");
            typeArticle(e.grid(), 1, "olie", "3");
            EXPECT_EQ(s(e.grid().row(1).description.trimmed()), "Motorolie 5W30");
            EXPECT_EQ(e.grid().row(1).price, dec("12.00"));
            typeFree(e.grid(), 2, QStringLiteral("Arbeid olie verversen"), "2", "45,50");
            e.press(button);
        });
    }

    // The invoice numbers from the top row down, so the result shows both which invoices are
    // listed and their order.
    static QList<qint64> numbers(const lists::InvoiceList &list)
    {
        QList<qint64> out;
        for (int row = 0; row < list.rowCount(); ++row)
            out << list.value(row, QStringLiteral("factnr")).toDecimal().toInt();
        return out;
    }
    // The row counts from 0, and is -1 when the number is not listed.
    static int rowOf(const lists::InvoiceList &list, qint64 number)
    {
        return int(numbers(list).indexOf(number));
    }

    // The printers' calls as "printer@kind:target" words.
    std::vector<std::string> printed() const
    {
        std::vector<std::string> out;
        for (const drivertest::PrintCall &c : output.calls) {
            QString target;
            switch (c.device.kind) {
            case printing::OutputDevice::Kind::Default:
                target = QStringLiteral("default");
                break;
            case printing::OutputDevice::Kind::Paper:
                target = QStringLiteral("paper:") + c.device.printer;
                break;
            case printing::OutputDevice::Kind::Pdf:
                target = QStringLiteral("pdf:")
                         + QDir(install.tarvdir).relativeFilePath(c.device.pdfFile);
                break;
            }
            out.push_back((c.printer + u'@' + target).toStdString());
        }
        return out;
    }

    // Closes the account of a run: every queued form, editor step and answer must have been used,
    // and the messages shown must be exactly these, in this order. Without an argument, any
    // message at all fails the test.
    void expectOnScript(const QStringList &messages = {}) const
    {
        EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
        EXPECT_EQ(host.pending(), 0);
        EXPECT_TRUE(editorHost.steps.empty());
        EXPECT_EQ(install.ui.messages(), messages) << s(install.ui.messages().join(u" | "));
        EXPECT_TRUE(install.ui.problems().isEmpty()) << s(install.ui.problems().join(u" | "));
        EXPECT_EQ(install.ui.pendingAnswers(), 0);
    }

    Stored table(const char *name) const { return Stored(install.dataDir(), name); }

    shelltest::Install install;
    // The test's own copy of the configuration; see writeConfig() for how a change takes effect.
    config::FcVar fc;
    customerstest::ScriptedHost host;
    ListScript listHost{&host};
    EditorScript editorHost;
    servicestest::Installed scopedEditor{install.ctx->services.editorHost, editorHost};
    drivertest::FakeOutput output;
    servicestest::Installed scopedOutput{install.ctx->services.documentOutput, output};
    drivertest::FakeCarPass carPass;
    servicestest::Installed scopedCarPass{install.ctx->services.carPass, carPass};
    drivertest::FakePause pause;
    servicestest::Installed scopedPause{install.ctx->services.pdfPause, pause};
};

// The archive copy of the first new invoice, in the form that printed() gives it.
const std::string Archive = "rptprint@pdf:facturen/2026/factuur20260004.pdf";

// Like the tests after it, this one first queues the list step, the dialogs and the editor steps,
// and then sets everything going with one press of the main button. The checks follow once that
// call has returned.
TEST_F(Road, ANewInvoiceFromTheMainScreenIsStoredPrintedAndListedFirst)
{
    QList<qint64> before, after;
    // Starts at a value that is no row, so the check on row 0 cannot pass if the list step did not
    // run.
    int currentAfter = -2;
    QString firstName, firstPlate;
    Decimal firstTotal;
    listHost.step = [&](lists::InvoiceList &list) {
        before = numbers(list);
        list.newInvoice();
        EXPECT_FALSE(list.isClosed());
        after = numbers(list);
        currentAfter = list.currentRow();
        firstName = list.value(0, QStringLiteral("klantnaam")).toText();
        firstPlate = list.value(0, QStringLiteral("nummerpl")).toText();
        firstTotal = list.value(0, QStringLiteral("fcinc")).toDecimal();
    };
    // The plate is typed with a leading blank and in lower case on purpose: it must be stored and
    // listed as "1NEW001".
    startDialog({{"znplt", QStringLiteral(" 1new001")},
                 {"zklant", QStringLiteral("Karel Smet")},
                 {"zchass", QStringLiteral("WVWZZZ1JZXW000002")}});
    customerForm("klantedit2", "volgende");
    typeNewInvoice(Button::SavePrint);

    EXPECT_EQ(shell::pressMainButton(ctx(), shell::MainButton::Invoices),
              shell::AfterButton::MenuBarOn);

    EXPECT_EQ(listHost.shown, QStringList{"factlijst1"});
    EXPECT_EQ(host.shown, (QStringList{"fcadd", "klantedit2"}));
    EXPECT_EQ(editorHost.opened, std::vector<qint64>{proposed});
    expectOnScript();
    // The list shows the highest number first, so the new invoice must appear on top without the
    // list being opened again.
    EXPECT_EQ(before, (QList<qint64>{20260003, 20260002, 20260001}));
    EXPECT_EQ(after, (QList<qint64>{proposed, 20260003, 20260002, 20260001}));
    EXPECT_EQ(currentAfter, 0);
    EXPECT_EQ(s(firstName.trimmed()), "Karel Smet");
    EXPECT_EQ(s(firstPlate.trimmed()), "1NEW001");
    EXPECT_EQ(firstTotal, dec("153.67"));

    // The archive copy first, then the proposed copies on the configured printer; the
    // printers saw the new invoice's totals and copies counted down.
    std::vector<std::string> expected{Archive};
    for (int i = 0; i < fc.proposedCopies(); ++i)
        expected.push_back("rptprint@paper:HP LaserJet");
    EXPECT_EQ(printed(), expected);
    ASSERT_FALSE(output.calls.empty());
    EXPECT_EQ(output.calls.back().printnum, 1);
    EXPECT_FALSE(output.calls.back().off);
    EXPECT_TRUE(QFileInfo::exists(install.tarvdir + "/facturen/2026/factuur20260004.pdf"));
    // No kilometre reading was typed on this road, so nothing may go to Car-Pass, although the
    // invoice is printed.
    EXPECT_EQ(carPass.sent, 0);

    // The customer made at once, with the plate in upper case.
    const Stored klanten = table("klanten");
    EXPECT_EQ(klanten.live(), 2u);
    const QList<quint32> karel = klanten.where(u"klantnaam", QStringLiteral("Karel Smet"));
    ASSERT_EQ(karel.size(), 1);
    EXPECT_EQ(s(klanten.text(karel[0], u"nummerpl")), "1NEW001");
    EXPECT_EQ(s(klanten.text(karel[0], u"chassisnr")), "WVWZZZ1JZXW000002");

    // The header with the proposed number, the customer and the totals.
    const Stored factuur = table("factuur");
    EXPECT_EQ(factuur.live(), 4u);
    const QList<quint32> header = factuur.whereNumber(u"factnr", proposed);
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(s(factuur.text(header[0], u"klantnaam")), "Karel Smet");
    EXPECT_EQ(s(factuur.text(header[0], u"nummerpl")), "1NEW001");
    EXPECT_EQ(s(factuur.text(header[0], u"chassisnr")), "WVWZZZ1JZXW000002");
    EXPECT_EQ(factuur.value(header[0], u"factdatum").toDate(), invoiceDate);
    EXPECT_EQ(factuur.number(header[0], u"btwvoet"), dec("21"));
    EXPECT_EQ(factuur.number(header[0], u"fcexc"), dec("127.00"));
    EXPECT_EQ(factuur.number(header[0], u"fcbtw"), dec("26.67"));
    EXPECT_EQ(factuur.number(header[0], u"fcinc"), dec("153.67"));

    // Both lines under the number with the header's date; the article's stock taken.
    const Stored verkoop = table("verkoop");
    const QList<quint32> lines = verkoop.whereNumber(u"factnr", proposed);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(s(verkoop.text(lines[0], u"artikel")), "OLIE");
    EXPECT_EQ(s(verkoop.text(lines[0], u"beschrijf")), "Motorolie 5W30");
    EXPECT_EQ(verkoop.number(lines[0], u"aantal"), dec("3"));
    EXPECT_EQ(verkoop.number(lines[0], u"arteuros"), dec("12.00"));
    EXPECT_EQ(s(verkoop.text(lines[1], u"artikel")), "");
    EXPECT_EQ(s(verkoop.text(lines[1], u"beschrijf")), "Arbeid olie verversen");
    EXPECT_EQ(verkoop.number(lines[1], u"aantal"), dec("2"));
    EXPECT_EQ(verkoop.number(lines[1], u"arteuros"), dec("45.50"));
    for (const quint32 r : lines) {
        EXPECT_EQ(verkoop.value(r, u"factdatum").toDate(), invoiceDate);
        EXPECT_EQ(verkoop.number(r, u"artbtw"), dec("21"));
    }
    EXPECT_EQ(verkoop.whereNumber(u"factnr", existing).size(), 2); // the others untouched

    const Stored codes = table("codes");
    // 10 in stock less the 3 sold. The filter was not on the invoice and keeps its 4.
    EXPECT_EQ(codes.number(codes.where(u"artikel", "OLIE").value(0), u"artstock"), dec("7"));
    EXPECT_EQ(codes.number(codes.where(u"artikel", "FILTER").value(0), u"artstock"), dec("4"));

    // The list went, everything closed; the configuration open again.
    EXPECT_FALSE(ctx().workAreas()[app::slot::header].isOpen());
    EXPECT_EQ(s(ctx().workAreas()[app::slot::fcvar].alias()), "fcvar");
}

TEST_F(Road, APrintedNewInvoiceWithAReadingIsSentToCarPassAtTheEnd)
{
    // The sender number and the switch are set here, and the reading is typed in zkkm below. The
    // configuration must be written before the button is pressed.
    fc.cpsenderid = QStringLiteral("12345");
    fc.setSwitch(config::eadres::CarPassJson, true);
    writeConfig();
    listHost.step = [](lists::InvoiceList &list) { list.newInvoice(); };
    startDialog({{"znplt", QStringLiteral("1new001")},
                 {"zklant", QStringLiteral("Karel Smet")},
                 {"zchass", QStringLiteral("WVWZZZ1JZXW000002")},
                 {"zkkm", QStringLiteral("123456")}});
    customerForm("klantedit2", "volgende");
    typeNewInvoice(Button::SavePrint);
    // No work was entered for Car-Pass; the user declines to enter it now.
    install.ui.answer(app::Answer::No);

    shell::pressMainButton(ctx(), shell::MainButton::Invoices);

    expectOnScript({"Er werden geen werkzaamheden ingegeven voor deze factuur aan car-pass, wilt "
                    "u ze nu inbrengen?"});
    EXPECT_EQ(carPass.sent, 1);
    EXPECT_EQ(carPass.sentFor, proposed);
    // One archive copy plus the paper copies: sending to Car-Pass must not change what is printed.
    EXPECT_EQ(printed().size(), std::size_t(1 + fc.proposedCopies()));
    const Stored factuur = table("factuur");
    const QList<quint32> header = factuur.whereNumber(u"factnr", proposed);
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(factuur.number(header[0], u"fckm"), dec("123456"));
    EXPECT_TRUE(factuur.value(header[0], u"fccarpass").toBool());
}

// One sitting at the list: a new invoice, changed again at once from its row, then a second
// new invoice for a known customer picked in the lookup.
TEST_F(Road, ANewInvoiceChangedAtOnceThenAnotherForAKnownCustomer)
{
    QList<qint64> afterFirst, afterSecond;
    listHost.step = [&](lists::InvoiceList &list) {
        list.newInvoice();
        afterFirst = numbers(list);
        // The row is looked up by number after the first invoice was added, as its position
        // depends on the list having been refreshed. The click opens the second editor step below.
        list.click(rowOf(list, proposed));
        list.newInvoice();
        afterSecond = numbers(list);
    };
    startDialog({{"znplt", QStringLiteral("1new001")}, {"zklant", QStringLiteral("Karel Smet")}});
    customerForm("klantedit2", "volgende");
    typeNewInvoice(Button::Save);
    editorHost.steps.push_back([](editor::DocumentEditor &e) {
        EXPECT_EQ(e.number(), proposed);
        // The 3 typed in the first editor must come back from the stored line before it is lowered
        // to 1.
        EXPECT_EQ(e.grid().row(1).quantity, dec("3"));
        e.grid().enterQuantity(1);
        e.grid().setCellText(1, cell::quantity, QStringLiteral("1"));
        e.grid().leaveQuantity(1);
        e.press(Button::Save);
    });
    // The second: a start dialog for a known name and plate, which the lookup lists.
    host.form([](FormModel &f) {
        // The first invoice has used the proposed number, so the dialog must now offer the next
        // one, and the customer box must not still hold Karel Smet. This is why startDialog()
        // cannot be used here.
        EXPECT_EQ(f.text(QStringLiteral("zoekfc")), QString::number(proposed + 1));
        EXPECT_TRUE(f.text(QStringLiteral("zklant")).isEmpty());
        EXPECT_TRUE(f.leave(QStringLiteral("znplt"), QStringLiteral("1abc123")));
        EXPECT_TRUE(f.leave(QStringLiteral("zklant"), QStringLiteral("peeters")));
        f.leaveDate(QStringLiteral("fcdat"), invoiceDate);
        f.press(QStringLiteral("OK"));
    });
    // The name typed is just part of "Jan Peeters" and in lower case. The lookup must still come
    // up with that one customer, and the click takes him over into the invoice.
    host.list([](app::ListModel &l) {
        ASSERT_EQ(l.rowCount(), 1);
        l.click(0);
    });
    customerForm("klantedit2", "volgende");
    editorHost.steps.push_back([](editor::DocumentEditor &e) {
        EXPECT_EQ(s(e.headerText(QStringLiteral("klantnaam")).trimmed()), "Jan Peeters");
        EXPECT_FALSE(e.grid().row(1).holdsLine()); // nothing of the first invoice shows
        typeArticle(e.grid(), 1, "FILTER", "2");
        e.press(Button::Save);
    });

    shell::pressMainButton(ctx(), shell::MainButton::Invoices);

    expectOnScript();
    EXPECT_EQ(editorHost.opened, (std::vector<qint64>{proposed, proposed, proposed + 1}));
    EXPECT_EQ(afterFirst.value(0), proposed);
    EXPECT_EQ(afterSecond, (QList<qint64>{proposed + 1, proposed, 20260003, 20260002, 20260001}));
    // The same archive path appears twice because the changed invoice is archived again under its
    // own number. There is no paper copy, as each of the three was closed with a plain save.
    EXPECT_EQ(printed(),
              (std::vector<std::string>{
                      Archive, Archive, "rptprint@pdf:facturen/2026/factuur20260005.pdf"}));

    const Stored factuur = table("factuur");
    const QList<quint32> first = factuur.whereNumber(u"factnr", proposed);
    const QList<quint32> second = factuur.whereNumber(u"factnr", proposed + 1);
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    // After the change the lines are 1 x 12.00 + 2 x 45.50 = 103.00. The old 127.00 here would
    // mean that the second save did not renew the totals.
    EXPECT_EQ(factuur.number(first[0], u"fcexc"), dec("103.00"));
    EXPECT_EQ(s(factuur.text(second[0], u"klantnaam")), "Jan Peeters");
    EXPECT_EQ(s(factuur.text(second[0], u"nummerpl")), "1ABC123");
    EXPECT_EQ(s(factuur.text(second[0], u"straat")), "Kerkstraat 1");
    // Two filters at 8.50. The street above was not typed in the dialog, so it must have come from
    // the customer's record.
    EXPECT_EQ(factuur.number(second[0], u"fcexc"), dec("17.00"));

    const Stored verkoop = table("verkoop");
    EXPECT_EQ(verkoop.whereNumber(u"factnr", proposed).size(), 2);
    ASSERT_EQ(verkoop.whereNumber(u"factnr", proposed + 1).size(), 1);
    EXPECT_EQ(table("klanten").live(), 2u); // the known customer was not made again

    const Stored codes = table("codes");
    // The first save takes 3 from 10, and lowering the line to 1 gives 2 back: 10 - 3 + 2 = 9. The
    // filters go from 4 to 2.
    EXPECT_EQ(codes.number(codes.where(u"artikel", "OLIE").value(0), u"artstock"), dec("9"));
    EXPECT_EQ(codes.number(codes.where(u"artikel", "FILTER").value(0), u"artstock"), dec("2"));
}

// Changes a line and adds one to a stored invoice, to show that the list refreshes its row, that
// the lines are kept in order and that the stock follows the difference.
TEST_F(Road, AClickedInvoiceIsChangedSavedAndArchivedWithoutPaper)
{
    int clickedRow = -1, currentAfter = -2;
    Decimal listedTotal;
    listHost.step = [&](lists::InvoiceList &list) {
        clickedRow = rowOf(list, existing);
        list.click(clickedRow);
        EXPECT_FALSE(list.isClosed());
        EXPECT_EQ(numbers(list), (QList<qint64>{20260003, 20260002, 20260001}));
        currentAfter = list.currentRow();
        listedTotal = list.value(clickedRow, QStringLiteral("fcinc")).toDecimal();
    };
    editorHost.steps.push_back([](editor::DocumentEditor &e) {
        editor::LineGrid &grid = e.grid();
        EXPECT_EQ(s(grid.row(1).code.trimmed()), "OLIE");
        EXPECT_EQ(grid.row(1).quantity, dec("2"));
        EXPECT_EQ(s(grid.row(2).description), "Arbeid");
        grid.enterQuantity(1);
        grid.setCellText(1, cell::quantity, QStringLiteral("5"));
        grid.leaveQuantity(1);
        // Rows 1 and 2 are taken by the stored lines, so the new article goes in row 3.
        typeArticle(grid, 3, "filter", "1");
        e.press(Button::Save);
    });

    EXPECT_EQ(shell::pressMainButton(ctx(), shell::MainButton::Invoices),
              shell::AfterButton::MenuBarOn);

    EXPECT_EQ(clickedRow, 0);
    // The list must stay on the invoice that was clicked after it has refreshed.
    EXPECT_EQ(currentAfter, clickedRow);
    EXPECT_EQ(editorHost.opened, std::vector<qint64>{existing});
    expectOnScript();
    EXPECT_TRUE(host.shown.isEmpty());
    // A plain save: only the archive copy, on the PDF printer.
    EXPECT_EQ(printed(),
              std::vector<std::string>{"rptprint@pdf:facturen/2026/factuur20260003.pdf"});
    // Read from the list while it was open, and equal to the fcinc stored below, so the row shows
    // the new total rather than the seeded 89.54.
    EXPECT_EQ(listedTotal, dec("143.39"));

    const Stored factuur = table("factuur");
    const QList<quint32> header = factuur.whereNumber(u"factnr", existing);
    ASSERT_EQ(header.size(), 1);
    // 5 x 12.00 + 50.00 + 1 x 8.50 = 118.50. The VAT on that is 24.885, which is rounded up to
    // 24.89.
    EXPECT_EQ(factuur.number(header[0], u"fcexc"), dec("118.50"));
    EXPECT_EQ(factuur.number(header[0], u"fcbtw"), dec("24.89"));
    EXPECT_EQ(factuur.number(header[0], u"fcinc"), dec("143.39"));
    EXPECT_EQ(s(factuur.text(header[0], u"klantnaam")), "Jan Peeters");
    EXPECT_EQ(factuur.live(), 3u);

    const Stored verkoop = table("verkoop");
    const QList<quint32> lines = verkoop.whereNumber(u"factnr", existing);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(s(verkoop.text(lines[0], u"artikel")), "OLIE");
    EXPECT_EQ(verkoop.number(lines[0], u"aantal"), dec("5"));
    EXPECT_EQ(s(verkoop.text(lines[1], u"beschrijf")), "Arbeid");
    EXPECT_EQ(s(verkoop.text(lines[2], u"artikel")), "FILTER");
    EXPECT_EQ(verkoop.number(lines[2], u"aantal"), dec("1"));

    // Only the change is booked: 2 were taken when the invoice was first made.
    const Stored codes = table("codes");
    EXPECT_EQ(codes.number(codes.where(u"artikel", "OLIE").value(0), u"artstock"), dec("7"));
    // The filter line is new on this invoice, so its full quantity is taken: 4 - 1 = 3.
    EXPECT_EQ(codes.number(codes.where(u"artikel", "FILTER").value(0), u"artstock"), dec("3"));
}

TEST_F(Road, AClickedInvoiceSavedWithoutAPdfPrinterIsNotPrintedAtAll)
{
    // The fake output now says that the PDF printer is missing. Saving must still work without a
    // message, which expectOnScript() checks.
    output.installed = false;
    listHost.step = [](lists::InvoiceList &list) { list.click(rowOf(list, existing)); };
    editorHost.steps.push_back([](editor::DocumentEditor &e) {
        e.grid().enterQuantity(2);
        e.grid().setCellText(2, cell::quantity, QStringLiteral("2"));
        e.grid().leaveQuantity(2);
        e.press(Button::Save);
    });
    shell::pressMainButton(ctx(), shell::MainButton::Invoices);
    expectOnScript();
    EXPECT_TRUE(output.calls.empty());
    // The driver stores the totals itself when nothing prints.
    const Stored factuur = table("factuur");
    const QList<quint32> header = factuur.whereNumber(u"factnr", existing);
    ASSERT_EQ(header.size(), 1);
    // The labour line went from 1 to 2: 2 x 12.00 + 2 x 50.00 = 124.00, with 21% VAT 26.04,
    // together 150.04.
    EXPECT_EQ(factuur.number(header[0], u"fcexc"), dec("124.00"));
    EXPECT_EQ(factuur.number(header[0], u"fcinc"), dec("150.04"));
}

TEST_F(Road, AGeneralModeInvoiceGetsAPlaceholderPlate)
{
    // With this off, the road takes other screens: the list is "factlijst2" instead of
    // "factlijst1", and the customer form is "klantedit3" with the button "verder".
    fc.autobeh = false;
    writeConfig();
    QList<qint64> after;
    listHost.step = [&](lists::InvoiceList &list) {
        list.newInvoice();
        EXPECT_FALSE(list.isClosed());
        after = numbers(list);
    };
    // In general mode the plate box asks the telephone number; it is not stored.
    startDialog(
            {{"znplt", QStringLiteral("0475112233")}, {"zklant", QStringLiteral("Karel Smet")}});
    customerForm("klantedit3", "verder");
    editorHost.steps.push_back([](editor::DocumentEditor &e) {
        EXPECT_FALSE(e.isVisible(editor::Control::Plate));
        typeFree(e.grid(), 1, QStringLiteral("Herstelling"), "1", "100");
        e.press(Button::Save);
    });

    EXPECT_EQ(shell::pressMainButton(ctx(), shell::MainButton::Invoices),
              shell::AfterButton::MenuBarOn);

    EXPECT_EQ(listHost.shown, QStringList{"factlijst2"});
    EXPECT_EQ(host.shown, (QStringList{"fcadd", "klantedit3"}));
    expectOnScript();
    EXPECT_EQ(after, (QList<qint64>{proposed, 20260003, 20260002, 20260001}));
    EXPECT_EQ(printed(), std::vector<std::string>{Archive});

    // Two at signs and six digits. The test checks the shape of the plate and then expects the
    // very same text in the invoice header, since the digits themselves are not fixed here.
    const QRegularExpression placeholder(QStringLiteral("^@@\\d{6}$"));
    const Stored klanten = table("klanten");
    const QList<quint32> karel = klanten.where(u"klantnaam", QStringLiteral("Karel Smet"));
    ASSERT_EQ(karel.size(), 1);
    const QString plate = klanten.text(karel[0], u"nummerpl");
    EXPECT_TRUE(placeholder.match(plate).hasMatch()) << s(plate);
    EXPECT_TRUE(klanten.text(karel[0], u"telefoon").isEmpty());

    const Stored factuur = table("factuur");
    const QList<quint32> header = factuur.whereNumber(u"factnr", proposed);
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(s(factuur.text(header[0], u"klantnaam")), "Karel Smet");
    EXPECT_EQ(s(factuur.text(header[0], u"nummerpl")), s(plate));
    EXPECT_EQ(factuur.number(header[0], u"fcexc"), dec("100.00"));
    // One line of 100.00 with 21% VAT.
    EXPECT_EQ(factuur.number(header[0], u"fcinc"), dec("121.00"));
    const Stored verkoop = table("verkoop");
    ASSERT_EQ(verkoop.whereNumber(u"factnr", proposed).size(), 1);
}

TEST_F(Road, TheVehicleListClosesAfterANewInvoiceWhenConfigured)
{
    fc.setSwitch(config::eadres::CloseInvoiceListAfterNew, true);
    writeConfig();
    listHost.step = [](lists::InvoiceList &list) {
        // The list must already be closed when newInvoice() returns, so the step may do nothing
        // more with its rows. ListScript notes this in closedByItself before its own close().
        list.newInvoice();
        EXPECT_TRUE(list.isClosed());
    };
    startDialog({{"znplt", QStringLiteral("1new001")}, {"zklant", QStringLiteral("Karel Smet")}});
    customerForm("klantedit2", "volgende");
    typeNewInvoice(Button::Save);

    shell::pressMainButton(ctx(), shell::MainButton::Invoices);

    EXPECT_TRUE(listHost.closedByItself);
    expectOnScript();
    EXPECT_EQ(printed(), std::vector<std::string>{Archive});
    const Stored factuur = table("factuur");
    const QList<quint32> header = factuur.whereNumber(u"factnr", proposed);
    ASSERT_EQ(header.size(), 1);
    // The list closing early must not cost anything of the invoice: the totals and both lines are
    // stored as in the first test.
    EXPECT_EQ(factuur.number(header[0], u"fcinc"), dec("153.67"));
    EXPECT_EQ(table("verkoop").whereNumber(u"factnr", proposed).size(), 2);
}

TEST_F(Road, TheGeneralListStaysAfterANewInvoiceWhateverTheSetting)
{
    // The same switch as in the test before, but now in general mode, where it must have no effect
    // on the list.
    fc.autobeh = false;
    fc.setSwitch(config::eadres::CloseInvoiceListAfterNew, true);
    writeConfig();
    listHost.step = [](lists::InvoiceList &list) {
        list.newInvoice();
        EXPECT_FALSE(list.isClosed());
        EXPECT_EQ(numbers(list).value(0), proposed);
    };
    // No plate or telephone number is typed here, just the name, and the dialog must accept that.
    startDialog({{"zklant", QStringLiteral("Karel Smet")}});
    customerForm("klantedit3", "verder");
    editorHost.steps.push_back([](editor::DocumentEditor &e) {
        typeFree(e.grid(), 1, QStringLiteral("Herstelling"), "1", "100");
        e.press(Button::Save);
    });
    shell::pressMainButton(ctx(), shell::MainButton::Invoices);
    EXPECT_FALSE(listHost.closedByItself);
    expectOnScript();
}

} // namespace
