/*
 * Runs the text editor on real table files with scripted input, and records what would have been
 * printed or reported. SetUp creates the tables, opens them in their slots and stores a
 * configuration and a customer; a test then adds headers, lines or articles. Answers go into ui
 * and form scripts into host before the editor is called. Afterwards the test reads the records
 * and the lists of the fakes, and expectNoProblems confirms that the script and the questions
 * matched.
 */
#pragma once

// A run for the text editor: both document books, `klanten`, `codes` and `fcvar` made empty
// under data/ of a temporary install directory, the invoice book in slots 1 and 4, one
// customer current in slot 2, and fakes for the printers, Car-Pass and the forms.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "articles_fixture.h"
#include "carpass/carpassservices.h"
#include "codes/codestable.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "customers_fixture.h"
#include "documents/doctables.h"
#include "gtest_printers.h"
#include "printing/documentoutput.h"
#include "services_fixture.h"
#include "store/tableops.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

namespace texttest {

using articlestest::Article;

using app::Key;
using Kind = app::ScriptedUi::Shown::Kind;
using store::Decimal;

// Records which printer printed, on which device, and how many copies were still to come.
class FakeOutput : public printing::DocumentOutput
{
public:
    // The four printers differ only in the name they record, and they report success, so failing
    // prints are not covered by this fake.
    bool rptprint(app::RunContext &ctx) override { return note(ctx, "rptprint"); }
    bool rptprintb(app::RunContext &ctx) override { return note(ctx, "rptprintb"); }
    bool txtprint(app::RunContext &ctx) override { return note(ctx, "txtprint"); }
    bool fraprint(app::RunContext &ctx) override { return note(ctx, "fraprint"); }
    bool pdfPrinterInstalled(app::RunContext &) override { return true; }
    bool select(app::RunContext &, const printing::OutputDevice &device) override
    {
        // The device is kept for the prints that follow, while this list also shows a selection
        // after which nothing was printed.
        selected.append(device);
        m_device = device;
        return true;
    }
    void reset(app::RunContext &) override
    {
        ++resets;
        // A print made after a reset is recorded with a default-constructed device.
        m_device = {};
    }
    printing::OutputDevice current() const override { return m_device; }

    QStringList prints;                    // printer names, in order
    QList<int> printnums;                  // `printnum` seen by each print
    QList<printing::OutputDevice> devices; // the device of each print
    QList<printing::OutputDevice> selected;
    int resets = 0;

private:
    bool note(app::RunContext &ctx, const char *name)
    {
        // The three lists grow together, so the same index in each describes the same print. The
        // variable is read during the print because the caller changes it between copies.
        prints << QString::fromLatin1(name);
        printnums << ctx.vars.printnum;
        devices << m_device;
        return true;
    }
    printing::OutputDevice m_device;
};

// Notes the name of each routine called, in order, and does no reporting.
class FakeCarPass : public carpass::CarPassServices
{
public:
    void carpasjson0(app::RunContext &) override { calls << QStringLiteral("carpasjson0"); }
    void carpasweb0(app::RunContext &) override { calls << QStringLiteral("carpasweb0"); }
    void carpassw3(app::RunContext &) override { calls << QStringLiteral("carpassw3"); }
    void carpasst(app::RunContext &) override { calls << QStringLiteral("carpasst"); }
    void carpass(app::RunContext &ctx) override
    {
        calls << QStringLiteral("carpass");
        // Marks the current header as reported, so a later completion of the same invoice sees it
        // as done. Tests that depend on this mark need the right header record current when the
        // call is made.
        ctx.workAreas().area(app::slot::header).replace(u"fccarpass", true);
    }
    void carpass2(app::RunContext &) override { calls << QStringLiteral("carpass2"); }
    QStringList calls;
};

struct Line
{
    // The one member without a default: {"A"} is one piece of A at 10. Quantity and price are text
    // because addLine passes them to dec, so they must be valid amounts.
    const char *code;
    const char *quantity = "1";
    const char *price = "10";
    const char *description = "";
};

constexpr qint64 docNumber = 20260001;

class TextEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so tests can take the tables
        // and slots for granted.
        ASSERT_TRUE(dir.isValid());
        // Connects the form scripts to the interface before anything can open a form.
        ui.setFormScript(&host);
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        store::WorkAreas &areas = ctx.workAreas();
        for (const store::TableDef &def : {documents::factuurTable(),
                                           documents::verkoopTable(),
                                           documents::offerteTable(),
                                           documents::offverkTable(),
                                           customers::klantenTable(),
                                           codes::codesTable(),
                                           config::fcvarTable()}) {
            // The layout is registered and the file is made from the same definition, so the two
            // cannot differ. For the invoice headers the file is data/factuur.dbf.
            areas.define(def);
            const store::Error e = store::createTable(
                    data + u'/' + def.name + QStringLiteral(".dbf"), def.fields);
            ASSERT_TRUE(e.ok()) << s(e.reason);
        }
        // Set before the first use(), because tables are opened by bare name from here on.
        areas.setSearchPath({data});
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        // The configuration is one record, and it has to exist and be current before configure()
        // can write into it.
        ASSERT_TRUE(fcvar().appendBlank().ok());
        // With nothing to change this stores the defaults, so a test that never calls configure()
        // has a complete configuration too.
        configure([](config::FcVar &) {});
        ASSERT_TRUE(areas.use(app::slot::klanten, QStringLiteral("klanten")).ok());
        ASSERT_TRUE(klanten().appendBlank().ok());
        const std::pair<const char16_t *, store::Value> customer[] = {
                {u"nummerpl", QStringLiteral("1abc123")},
                {u"klantnaam", QStringLiteral("Jansen Piet")},
                {u"straat", QStringLiteral("Kerkstraat 1")},
                {u"postcode", QStringLiteral("9000")},
                {u"plaats", QStringLiteral("Gent")},
                {u"chassisnr", QStringLiteral("WVWZZZ1JZXW000001")},
                {u"merk", QStringLiteral("Golf")},
                {u"diesel", true},
        };
        for (const auto &[field, value] : customer)
            ASSERT_TRUE(klanten().replace(field, value).ok());
        book(false);

        ctx.vars.zoekfc = docNumber;
        ctx.vars.fcdat = QDate(2026, 12, 26);
        ctx.vars.zdoc = QStringLiteral("F");
        ctx.vars.zkkm = 12345;
    }

    // The configuration of a fresh installation at 21 %, changed by `change`.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        // Each call starts again from the defaults, so a second configure() drops the changes of
        // the first: a test that needs two settings must make both in one call.
        config::FcVar fc = config::defaultFcVar();
        fc.fcnaam = QStringLiteral("Garage Test");
        fc.btwvoet = Decimal(21);
        // Runs after the garage name and the tax rate are set, so a test can override those as
        // well.
        change(fc);
        ASSERT_TRUE(config::writeFcVar(fcvar(), fc).ok());
    }

    // Opens the invoice book or the quote book in slots 1 and 4.
    void book(bool quotes)
    {
        // Both slots change together, since the lines in slot 4 belong to the headers in slot 1 by
        // document number. The variable that marks a quote is not touched here; a test sets
        // ctx.vars.off itself.
        store::WorkAreas &areas = ctx.workAreas();
        ASSERT_TRUE(areas.use(app::slot::header,
                              quotes ? QStringLiteral("offerte") : QStringLiteral("factuur"))
                            .ok());
        ASSERT_TRUE(areas.use(app::slot::lines,
                              quotes ? QStringLiteral("offverk") : QStringLiteral("verkoop"))
                            .ok());
        // The header's slot is left selected, the state in which SetUp hands over to the test.
        areas.select(app::slot::header);
    }

    void addArticle(const Article &a)
    {
        store::WorkAreas &areas = ctx.workAreas();
        // The selected slot is remembered and put back, so an article can be added at any point
        // without moving the caller to another table. The codes table stays open in its slot.
        const int was = areas.selected();
        ASSERT_TRUE(areas.use(app::slot::codes, QStringLiteral("codes")).ok());
        articlestest::writeArticle(areas.area(app::slot::codes), a);
        areas.select(was);
    }

    // A stored header of the number and type, current afterwards.
    void addHeader(qint64 number, const QString &type = {})
    {
        // The new record becomes current and the replaces below fill it. A failed ASSERT leaves
        // this helper only, not the test that called it.
        ASSERT_TRUE(header().appendBlank().ok());
        ASSERT_TRUE(header().replace(u"factnr", Decimal::fromInt(number)).ok());
        ASSERT_TRUE(header().replace(u"type", type).ok());
        ASSERT_TRUE(header().replace(u"factdatum", QDate(2026, 12, 20)).ok());
        ASSERT_TRUE(header().replace(u"btwvoet", Decimal(21)).ok());
        // Upper case, while the customer record has the same plate in lower case.
        ASSERT_TRUE(header().replace(u"nummerpl", QStringLiteral("1ABC123")).ok());
        ASSERT_TRUE(header().replace(u"klantnaam", QStringLiteral("Jansen Piet")).ok());
    }

    void addLine(qint64 number, const Line &line)
    {
        store::WorkArea &l = lines();
        ASSERT_TRUE(l.appendBlank().ok());
        // The document number is the sole link to the header. Nothing checks that such a header
        // exists, so a test can store lines for any number.
        ASSERT_TRUE(l.replace(u"factnr", Decimal::fromInt(number)).ok());
        ASSERT_TRUE(l.replace(u"artikel", QString::fromLatin1(line.code)).ok());
        ASSERT_TRUE(l.replace(u"aantal", dec(line.quantity)).ok());
        ASSERT_TRUE(l.replace(u"arteuros", dec(line.price)).ok());
        ASSERT_TRUE(l.replace(u"artbtw", Decimal(21)).ok());
        ASSERT_TRUE(l.replace(u"beschrijf", QString::fromLatin1(line.description)).ok());
    }

    // The live line records of a document, as "code qty price" in record order.
    QStringList linesOf(qint64 number)
    {
        const store::Table &t = *lines().table();
        QStringList out;
        // Records count from 1, so the loop includes recordCount() itself.
        for (quint32 r = 1; r <= t.recordCount(); ++r) {
            // Deleted records stay in the table and have to be skipped here, along with the lines
            // of other documents.
            if (t.isDeleted(r)
                || t.value(r, t.fieldIndex(u"factnr")).toDecimal() != Decimal::fromInt(number))
                continue;
            // Padding is trimmed from the code and both amounts get two decimals, so quantity "1"
            // at price "10" reads "A 1.00 10.00".
            out << QStringLiteral("%1 %2 %3")
                            .arg(t.value(r, t.fieldIndex(u"artikel")).toText().trimmed(),
                                 t.value(r, t.fieldIndex(u"aantal")).toDecimal().toString(2),
                                 t.value(r, t.fieldIndex(u"arteuros")).toDecimal().toString(2));
        }
        return out;
    }

    // A field of the article with the code, live or deleted; empty when there is none.
    store::Value article(const char *code, const char16_t *field, bool *deleted = nullptr)
    {
        const store::Table &t = *codes().table();
        // The first record with the code wins, even when it is deleted and a live one follows.
        for (quint32 r = 1; r <= t.recordCount(); ++r) {
            if (t.value(r, t.fieldIndex(u"artikel")).toText().trimmed()
                == QString::fromLatin1(code)) {
                // Written only when a record is found, so the caller should give the flag a
                // starting value.
                if (deleted)
                    *deleted = t.isDeleted(r);
                return t.value(r, t.fieldIndex(field));
            }
        }
        return {};
    }
    Decimal stockOf(const char *code) { return article(code, u"artstock").toDecimal(); }

    // The text last said at the row and column.
    QString saidAt(int row, int col) const
    {
        QString out;
        for (const auto &shown : ui.log(Kind::Say)) {
            // The loop runs on after a match, so text said later at the same place replaces
            // earlier text; a place never written to gives an empty string.
            if (shown.row == row && shown.col == col)
                out = shown.text;
        }
        return out;
    }
    // The fields asked, as "row,col:offered" (offered trimmed).
    QStringList fields() const
    {
        // In the order asked, so a test can check both the path through the fields and the values
        // they offered.
        QStringList out;
        for (const auto &shown : ui.log(Kind::Field))
            out << QStringLiteral("%1,%2:%3")
                            .arg(shown.row)
                            .arg(shown.col)
                            .arg(shown.text.trimmed());
        return out;
    }
    void expectNoProblems() const
    {
        EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
        // An answer left over means the code asked fewer questions than the test expected, which
        // would otherwise go unnoticed.
        EXPECT_EQ(ui.pendingAnswers(), 0);
        EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u'\n'));
    }

    // Does the same as field(); the two names let a test show whether it answers the article code
    // or another field. Answers are used in the order they are queued.
    void code(const QString &text, Key key = Key::Enter) { ui.answerField(text, key); }
    void field(const QString &text = {}, Key key = Key::Enter) { ui.answerField(text, key); }
    void keep() { ui.answerField({}, Key::Escape); } // a field keeps what it offered

    store::WorkArea &header() { return ctx.workAreas().area(app::slot::header); }
    store::WorkArea &lines() { return ctx.workAreas().area(app::slot::lines); }
    store::WorkArea &codes() { return ctx.workAreas().area(app::slot::codes); }
    store::WorkArea &klanten() { return ctx.workAreas().area(app::slot::klanten); }
    store::WorkArea &fcvar() { return ctx.workAreas().area(app::slot::fcvar); }

    // The order of these members matters. ctx is built from ui and the path of dir, and each
    // Installed from a service of ctx and its fake, so those must come first. Destruction runs the
    // other way, so the Installed objects go while ctx and the fakes still exist.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
    FakeOutput output;
    servicestest::Installed scopedOutput{ctx.services.documentOutput, output};
    FakeCarPass carPass;
    servicestest::Installed scopedCarPass{ctx.services.carPass, carPass};
    customerstest::ScriptedHost host;
};

} // namespace texttest
