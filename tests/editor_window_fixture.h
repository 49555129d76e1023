/*
 * Builds real dbf tables in a temporary directory and opens a DocumentEditor on them, so tests can
 * compare the tables before and after a save. SetUp creates the tables, writes a settings record
 * and opens the invoice book. A test then adjusts settings and adds articles, a document and its
 * lines before it calls open(), which looks the document up by its fixed number. The helpers share
 * the work areas of ctx and act on the book opened last. Results are read back from the tables,
 * not from the editor.
 */
#pragma once

// A run with the tables the document editor finds in its slots: the document book's header
// table in slot 1 and lines in slot 4, `klanten` in 2, `codes` in 3 (code order), `fcvar` in
// 10, and `cp3` in the directory; a recording stand-in for the Car-Pass services.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "carpass/carpassservices.h"
#include "codes/codestable.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/docbook.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "editor/documenteditor.h"
#include "gtest_printers.h"
#include "services_fixture.h"
#include "store/tableops.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>

namespace editortest {

// Written to headers and lines alike, which is what joins them. With one number for everything, a
// book should hold one undeleted document at a time.
constexpr qint64 number = 20260042;
inline const QString longVin = QStringLiteral("WVWZZZ1JZXW000001");

// Each field is a name, a dBase type (N numeric, L logical, C character) and a width; 8 is just
// enough for the document number above.
inline store::TableDef cp3Table()
{
    return {QStringLiteral("cp3"), {{"factnr", 'N', 8}, {"send", 'L', 1}, {"en1", 'C', 10}}, {}};
}

// Records what the editor asks of Car-Pass; a send marks the invoice reported when told to.
class FakeCarPass : public carpass::CarPassServices
{
public:
    // These two go through send() and can mark the invoice; the other four only record that they
    // were called.
    void carpasjson0(app::RunContext &ctx) override { send(ctx, QStringLiteral("carpasjson0")); }
    void carpasweb0(app::RunContext &ctx) override { send(ctx, QStringLiteral("carpasweb0")); }
    void carpassw3(app::RunContext &) override { calls << QStringLiteral("carpassw3"); }
    void carpasst(app::RunContext &) override { calls << QStringLiteral("carpasst"); }
    void carpass(app::RunContext &) override { calls << QStringLiteral("carpass"); }
    void carpass2(app::RunContext &) override { calls << QStringLiteral("carpass2"); }

    QStringList calls;
    // Set to false to have a send recorded while the invoice stays unreported.
    bool accepts = true;

private:
    void send(app::RunContext &ctx, const QString &name)
    {
        calls << name;
        // The mark goes to the header area's current record, so the document being sent must be
        // the current one.
        store::WorkArea &header = ctx.workAreas().area(app::slot::header);
        if (accepts) {
            EXPECT_TRUE(header.replace(u"fccarpass", true).ok());
        }
    }
};

// The header values a test may want to vary. The defaults describe an ordinary invoice with a full
// chassis number and an odometer reading, so a test sets only the fields it is about.
struct Document
{
    QString type;
    QString plate = QStringLiteral("1ABC123");
    QString chassis = longVin;
    int km = 1000;
    QString betveld;
    QString betaling;
    bool betaald = false;
    bool reported = false;
    QString btwvoet = QStringLiteral("21");
    QString remark;
};

class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        for (const store::TableDef &def : {documents::factuurTable(),
                                           documents::verkoopTable(),
                                           documents::offerteTable(),
                                           documents::offverkTable(),
                                           customers::klantenTable(),
                                           codes::codesTable(),
                                           config::fcvarTable(),
                                           cp3Table()}) {
            // Registers the definition under its name; the file created next takes the same name,
            // which lets use() find the table through the search path.
            areas.define(def);
            const store::Error e = store::createTable(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields);
            ASSERT_TRUE(e.ok()) << s(e.reason);
        }
        areas.setSearchPath({dir.path()});
        ASSERT_TRUE(areas.use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        // The new table has no records, so one is added for the settings to be written into.
        ASSERT_TRUE(area(app::slot::fcvar).appendBlank().ok());
        config::FcVar fc = config::defaultFcVar();
        fc.btwvoet = store::Decimal(21);
        fc.autobeh = true;
        fc.cpsenderid = QStringLiteral("12345");
        // All switches start out blank; tests turn single ones on through flag().
        fc.eserver = QString(24, u' ');
        fc.eadres = QString(24, u' ');
        ASSERT_TRUE(config::writeFcVar(area(app::slot::fcvar), fc).ok());
        ASSERT_TRUE(areas.use(app::slot::klanten, QStringLiteral("klanten")).ok());
        ASSERT_TRUE(areas.use(app::slot::codes, QStringLiteral("codes")).ok());
        ASSERT_TRUE(codes().setOrder(QStringLiteral("artikel")).ok());
        book(documents::Book::Invoices);
    }

    // Opens the book's tables in slots 1 and 4 and sets the switch as the driver does.
    void book(documents::Book which)
    {
        store::WorkAreas &areas = ctx.workAreas();
        documents::switchBook(ctx.vars, which);
        ctx.vars.off = which == documents::Book::Quotes;
        // A later call puts the other book's tables in the same two slots, so header() and lines()
        // refer to that book from then on. Documents added before stay in their own tables.
        ASSERT_TRUE(areas.use(app::slot::header, documents::headerTableName(which)).ok());
        ASSERT_TRUE(areas.use(app::slot::lines, documents::lineTableName(which)).ok());
        areas.select(app::slot::header);
    }

    // Reads the stored settings, lets the caller change them and writes them back, so that
    // successive calls add up instead of resetting one another.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        config::FcVar fc = config::readFcVar(area(app::slot::fcvar));
        change(fc);
        ASSERT_TRUE(config::writeFcVar(area(app::slot::fcvar), fc).ok());
    }
    void flag(config::FlagSlot slot, const char *value)
    {
        configure([&](config::FcVar &fc) { fc.setFlag(slot, QString::fromLatin1(value)); });
    }

    // Appends the record and then fills it, which leaves the new document current in the header
    // area. An ASSERT that fails in here ends only this helper, not the test that called it.
    void addDocument(const Document &d)
    {
        store::WorkArea &h = header();
        ASSERT_TRUE(h.appendBlank().ok());
        const std::pair<const char16_t *, store::Value> fields[] = {
                {u"factnr", store::Decimal::fromInt(number)},
                {u"factdatum", QDate(2026, 3, 14)},
                {u"type", d.type},
                {u"nummerpl", d.plate},
                {u"klantnaam", QStringLiteral("Janssens")},
                {u"straat", QStringLiteral("Kerkstraat 1")},
                {u"chassisnr", d.chassis},
                {u"fckm", store::Decimal::fromInt(d.km)},
                {u"betveld", d.betveld},
                {u"betaling", d.betaling},
                {u"betaald", d.betaald},
                {u"fccarpass", d.reported},
                {u"btwvoet", dec(d.btwvoet.toLatin1().constData())},
                {u"factopm", d.remark},
        };
        // Stops at the first field that is refused and names it in the failure.
        for (const auto &[field, value] : fields)
            ASSERT_TRUE(h.replace(field, value).ok()) << s(QString::fromUtf16(field));
    }

    // Lines come up in the grid in the order they are added: after A, C and D, the line of D is in
    // row 3. Neither the header nor the article's stock is touched.
    void addLine(const char *code, const char *quantity, const char *price, const char *vat = "21")
    {
        store::WorkArea &l = lines();
        ASSERT_TRUE(l.appendBlank().ok());
        ASSERT_TRUE(l.replace(u"factnr", store::Decimal::fromInt(number)).ok());
        ASSERT_TRUE(l.replace(u"artikel", QString::fromLatin1(code)).ok());
        ASSERT_TRUE(l.replace(u"beschrijf", QStringLiteral("line ") + QLatin1String(code)).ok());
        ASSERT_TRUE(l.replace(u"aantal", dec(quantity)).ok());
        ASSERT_TRUE(l.replace(u"arteuros", dec(price)).ok());
        ASSERT_TRUE(l.replace(u"artbtw", dec(vat)).ok());
    }

    // The managed argument decides whether a save may book on the article; the stock of an
    // unmanaged one stays as given here.
    void addArticle(const char *code, const char *stock, bool managed, const char *price = "10")
    {
        store::WorkArea &c = codes();
        ASSERT_TRUE(c.appendBlank().ok());
        ASSERT_TRUE(c.replace(u"artikel", QString::fromLatin1(code)).ok());
        ASSERT_TRUE(c.replace(u"beschrijf", QStringLiteral("line ") + QLatin1String(code)).ok());
        ASSERT_TRUE(c.replace(u"arteuros", dec(price)).ok());
        ASSERT_TRUE(c.replace(u"artstock", dec(stock)).ok());
        ASSERT_TRUE(c.replace(u"voorraad", managed).ok());
    }

    // Walks the table by record number, counting from 1, and so leaves the work area's current
    // record where it was.
    store::Decimal stockOf(const char *code)
    {
        const store::Table &t = *codes().table();
        for (quint32 r = 1; r <= t.recordCount(); ++r) {
            // Character fields come back padded to their width, so the code is trimmed before it
            // is compared.
            if (t.value(r, t.fieldIndex(u"artikel")).toText().trimmed() == QLatin1String(code))
                return t.value(r, t.fieldIndex(u"artstock")).toDecimal();
        }
        // An ASSERT needs a function that returns void, so the failure is added by hand and an
        // empty value returned.
        ADD_FAILURE() << "no article " << code;
        return {};
    }

    // The editor as the driver opens it, on the header it made current.
    std::unique_ptr<editor::DocumentEditor> open()
    {
        // Finds the document and makes it the current header record for the editor to work on.
        EXPECT_TRUE(documents::findDocument(header(), number));
        ctx.workAreas().select(app::slot::header);
        // Starting values that differ from what a save may leave, so tests can tell that the
        // editor wrote 0 to printnum or true to email.
        ctx.vars.printnum = 1;
        ctx.vars.email = false;
        return std::make_unique<editor::DocumentEditor>(ctx, number);
    }

    QList<documents::DocumentLine> storedLines()
    {
        return documents::documentLines(lines(), number);
    }
    // A field of the document's header as stored.
    store::Value stored(const char16_t *field)
    {
        const store::Table &t = *header().table();
        for (quint32 r = 1; r <= t.recordCount(); ++r) {
            // Deleted records remain in the table. Tests that delete a document and add the next
            // under the same number would otherwise read the old one.
            if (!t.isDeleted(r)
                && t.value(r, t.fieldIndex(u"factnr")).toDecimal()
                           == store::Decimal::fromInt(number))
                return t.value(r, t.fieldIndex(field));
        }
        ADD_FAILURE() << "no document";
        return {};
    }

    store::WorkArea &area(int slot) { return ctx.workAreas().area(slot); }
    store::WorkArea &header() { return area(app::slot::header); }
    store::WorkArea &lines() { return area(app::slot::lines); }
    store::WorkArea &codes() { return area(app::slot::codes); }
    store::WorkArea &klanten() { return area(app::slot::klanten); }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    // Takes the ui and the directory's path, so both have to be declared before it.
    app::RunContext ctx{ui, dir.path()};
    FakeCarPass carPass;
    // Declared last because it puts carPass into the services of ctx and needs both to exist; it
    // is also the first to be destroyed.
    servicestest::Installed scopedCarPass{ctx.services.carPass, carPass};
};

} // namespace editortest
