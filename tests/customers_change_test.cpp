// The change of an invoice's customer: what reaches the header, and that every cancel leaves
// the header as it was.

#include "customerflows/wijzigklant.h"
#include "customers/headercustomer.h"
#include "customers/klantenzoek2.h"
#include "customers_fixture.h"
#include "documents/doctables.h"

#include <QFile>

namespace {

using namespace app;
using namespace customers;

// Two invoices with the same contents apart from their number, and one new customer whose fields
// all differ from theirs. The header area is left on the older invoice, so a write that lands on
// the last record instead of the current one shows up in the other invoice.
class Change : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        // wijzigklant gets nothing but the context, so the standard rate has to be in the
        // configuration. The tests that write the header directly pass the rate as an argument.
        configure([](config::FcVar &fc) { fc.btwvoet = store::Decimal(21); });
        store::WorkAreas &areas = ctx->workAreas();
        for (const store::TableDef &def : {documents::factuurTable(), documents::verkoopTable()}) {
            store::Error error;
            ASSERT_TRUE(store::Table::create(dir.filePath(def.name + ".dbf"), def.fields, &error))
                    << s(error.reason);
            areas.define(def);
        }
        // factuur and verkoop are opened below by bare name, so their definitions and this path
        // must be in place first.
        areas.setSearchPath({dir.path()});
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("factuur")).ok());
        ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("verkoop")).ok());

        // Records are appended, so the newest invoice is always record older + 1, which is how the
        // tests address it. Creating it leaves the area on that record, hence the go(older)
        // afterwards.
        older = invoice(20260007);
        invoice(20260008); // the newest, which must stay as it is
        header().go(older);
        areas.select(app::slot::header);

        // The stray blanks are deliberate: the header must receive trimmed text, and postcode "
        // 3000 " with plaats " Leuven" must become "3000 Leuven". The "1" in model is what makes
        // this customer exempt, giving rate 0.
        customer = add("1NEW001",
                       {{"klantnaam", "  Nieuwe Klant"},
                        {"klantext", " tav Jan"},
                        {"straat", " Dorpsstraat 9"},
                        {"postcode", " 3000 "},
                        {"plaats", " Leuven"},
                        {"land", " België"},
                        {"klantbtw", "BE 0123.456.789"},
                        {"frans", true},
                        {"chassisnr", "VF1NEWVIN00000001"},
                        {"merk", "Renault Megane"},
                        {"ingebruik", QDate(2020, 4, 1)},
                        {"brandstof", "d "},
                        {"model", "1"}});
        klanten().goTop();
        // The flow tests expect the header to be the selected area when wijzigklant returns, so
        // they start from that state too.
        ctx->workAreas().select(app::slot::header);
    }

    store::WorkArea &header() const { return ctx->workAreas().area(app::slot::header); }

    // Appends one invoice with two lines tied to it by factnr and returns its record number. The
    // checks are EXPECT because googletest's ASSERT macros need a function returning void.
    quint32 invoice(qint64 number)
    {
        store::WorkArea &h = header();
        EXPECT_TRUE(h.appendBlank().ok());
        const std::pair<const char16_t *, store::Value> fields[] = {
                {u"factnr", store::Decimal::fromInt(number)},
                {u"factdatum", QDate(2026, 2, 3)},
                {u"nummerpl", "1OLD001"},
                {u"self", "B"},
                {u"numcodes", 2},
                {u"fckm", 45678},
                {u"type", "Factuur"},
                {u"klantnaam", "Oude Klant"},
                {u"fcopm1", "Opmerking"},
                {u"fccarpass", true},
                {u"fcexc", dec("100.00")},
                {u"fcinc", dec("121.00")},
                {u"fcbtw", dec("21.00")},
                {u"betaling", "K"},
                {u"chassisnr", "OLDVIN"},
                {u"merk", "Fiat Punto"},
                {u"betaald", true},
                {u"plaats", "2000 Antwerpen"},
                {u"veld1", "BESTEL42"},
                {u"bettype", "1"},
                {u"betveld", "0211ABCDEFGH"},
                {u"btwvoet", dec("21")},
        };
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(h.replace(name, value).ok()) << s(QString::fromUtf16(name));
        store::WorkArea &v = ctx->workAreas().area(app::slot::lines);
        for (const char *code : {"A1", "B2"}) {
            EXPECT_TRUE(v.appendBlank().ok());
            EXPECT_TRUE(v.replace(u"factnr", store::Decimal::fromInt(number)).ok());
            EXPECT_TRUE(v.replace(u"artikel", code).ok());
        }
        // The lines went into their own work area, so the header area still stands on the invoice
        // just appended.
        return h.recno();
    }

    // Reads the table by record number and does not move the work area. A test can therefore look
    // at older + 1 and still check afterwards that the header stands on the older invoice.
    QString headerText(quint32 recno, const char16_t *name) const
    {
        const store::Table *t = header().table();
        return t->value(recno, t->fieldIndex(name)).toText();
    }
    store::Value headerValue(quint32 recno, const char16_t *name) const
    {
        const store::Table *t = header().table();
        return t->value(recno, t->fieldIndex(name));
    }

    // The start dialog asks for the new customer by name.
    void answerDialog(const QString &name)
    {
        // The name is captured by value because the script runs later, inside wijzigklant, when
        // this function has already returned.
        host.form([name](FormModel &form) {
            EXPECT_EQ(form.title(), "fcadd3b");
            EXPECT_TRUE(form.leave("zklant", name));
            form.press("OK");
        });
    }

    // Sees only what has reached the file. A test that has just written records must flush the
    // table before it takes a copy to compare with.
    QByteArray factuurBytes() const { return readFile(dir.filePath("factuur.dbf")); }

    quint32 older = 0;
    quint32 customer = 0;
};

// The fields an invoice keeps whoever its customer becomes.
const char16_t *const keptFields[] = {u"factnr",
                                      u"factdatum",
                                      u"type",
                                      u"numcodes",
                                      u"fckm",
                                      u"fccarpass",
                                      u"fcopm1",
                                      u"fcexc",
                                      u"fcinc",
                                      u"fcbtw",
                                      u"betaling",
                                      u"betaald",
                                      u"bettype"};

TEST_F(Change, TheHeaderTakesTheCustomerAndKeepsTheRest)
{
    QList<store::Value> before;
    // Taken before the write, in the order of keptFields, so that the loop at the end can compare
    // by index.
    for (const char16_t *name : keptFields)
        before << headerValue(older, name);
    const QByteArray lines = readFile(dir.filePath("verkoop.dbf"));
    // The writer takes the customer from the current record of klanten, and SetUp left that area
    // at the top.
    klanten().go(customer);
    ASSERT_TRUE(writeCustomerIntoHeader(header(), klanten(), store::Decimal(21), {false, QString()})
                        .ok());

    EXPECT_EQ(headerText(older, u"nummerpl"), "1NEW001");
    EXPECT_EQ(headerText(older, u"klantnaam"), "Nieuwe Klant");
    EXPECT_EQ(headerText(older, u"klantext"), "tav Jan");
    EXPECT_EQ(headerText(older, u"straat"), "Dorpsstraat 9");
    // One header field holds both parts; the old "2000 Antwerpen" must be gone entirely.
    EXPECT_EQ(headerText(older, u"plaats"), "3000 Leuven");
    EXPECT_EQ(headerText(older, u"land"), "België");
    EXPECT_EQ(headerText(older, u"klantbtw"), "BE 0123.456.789");
    EXPECT_TRUE(headerValue(older, u"frans").toBool());
    EXPECT_EQ(headerText(older, u"chassisnr"), "VF1NEWVIN00000001");
    EXPECT_EQ(headerText(older, u"merk"), "Renault Megane");
    EXPECT_EQ(headerValue(older, u"ingebruik").toDate(), QDate(2020, 4, 1));
    EXPECT_EQ(headerText(older, u"self"), "D");
    // The old invoice had "BESTEL42" here. It belonged to the previous customer and must be
    // emptied, not kept.
    EXPECT_EQ(headerText(older, u"veld1"), "");
    // Exempt: position 1 and the rate; the invoice's other marks stay.
    EXPECT_EQ(headerText(older, u"betveld"), "1211ABCDEFGH");
    // 21 was both the old value and the rate passed in, so a 0 can only come from the customer's
    // exemption.
    EXPECT_EQ(headerValue(older, u"btwvoet").toDecimal(), store::Decimal(0));

    for (size_t i = 0; i < std::size(keptFields); ++i)
        EXPECT_EQ(headerValue(older, keptFields[i]), before[int(i)]) << i;
    EXPECT_EQ(readFile(dir.filePath("verkoop.dbf")), lines);
    EXPECT_EQ(headerText(older + 1, u"klantnaam"), "Oude Klant"); // the newest: untouched
}

// A write refused half way (here the rate, the fourteenth field, wider than its field) leaves
// the invoice with its old customer whole, and the reason reads in the screen's language.
TEST_F(Change, AWriteRefusedHalfWayLeavesTheOldCustomerWhole)
{
    klanten().go(customer);
    // With model "1" the rate would be 0 and with btw6 it would be 6, and both fit the field. Only
    // with the two cleared does the 1000 passed below reach the header and get refused.
    ASSERT_TRUE(klanten().replace(u"model", QString()).ok());
    ASSERT_TRUE(klanten().replace(u"btw6", false).ok());
    // Without this, fixture writes still in memory could reach the file during the call and make
    // the bytes differ for the wrong reason.
    ASSERT_TRUE(header().table()->flush().ok());
    const QByteArray before = factuurBytes();
    const store::Error e = changeHeaderCustomer(
            header(), klanten(), store::Decimal(1000), {false, QString()});
    ASSERT_FALSE(e.ok());
    // The record is checked as the table reads it and then as the file holds it, since restoring
    // only one of the two would leave the invoice half changed.
    EXPECT_EQ(headerText(older, u"klantnaam"), "Oude Klant");
    EXPECT_EQ(headerText(older, u"nummerpl"), "1OLD001");
    EXPECT_EQ(factuurBytes(), before);
    EXPECT_TRUE(headerCustomerRefused(e, false).startsWith(
            u"De klant werd niet in het document overgenomen: "));
    EXPECT_TRUE(headerCustomerRefused(e, true).startsWith(
            u"Le client n'a pas été repris dans le document : "));
    // The English wording of the storage layer must not leak into the message shown to the user.
    EXPECT_FALSE(headerCustomerRefused(e, false).contains(u"does not fit"));
    // Accepted, it writes what writeCustomerIntoHeader writes.
    ASSERT_TRUE(
            changeHeaderCustomer(header(), klanten(), store::Decimal(21), {false, QString()}).ok());
    EXPECT_EQ(headerText(older, u"klantnaam"), "Nieuwe Klant");
    EXPECT_EQ(headerValue(older, u"btwvoet").toDecimal(), store::Decimal(21));
}

TEST_F(Change, TheRateFollowsTheCustomersFlags)
{
    struct Case
    {
        const char *model;
        bool btw6;
        const char *rate;
        QChar first;
    };
    // The first case sets both flags and shows that exemption wins over the 6% rate. The order
    // matters: the first case leaves "1" in betveld, so the second also proves that an earlier
    // mark is cleared to a blank.
    const Case cases[] = {{"1", true, "0", u'1'}, {"", true, "6", u' '}, {"", false, "21", u' '}};
    for (const Case &c : cases) {
        klanten().go(customer);
        ASSERT_TRUE(klanten().replace(u"model", c.model).ok());
        ASSERT_TRUE(klanten().replace(u"btw6", c.btw6).ok());
        ASSERT_TRUE(
                writeCustomerIntoHeader(header(), klanten(), store::Decimal(21), {false, QString()})
                        .ok());
        EXPECT_EQ(headerValue(older, u"btwvoet").toDecimal(), dec(c.rate)) << c.model << c.btw6;
        // Padding to twelve keeps at(0) within bounds even if the text comes back shorter than the
        // field.
        EXPECT_EQ(headerText(older, u"betveld").leftJustified(12).at(0), c.first);
        EXPECT_EQ(headerText(older, u"betveld").mid(1), "211ABCDEFGH");
    }
}

TEST_F(Change, ThroughTheDialogTheLookupAndTheCustomerForm)
{
    // Lower case on purpose: the lookup must find "  Nieuwe Klant" despite the capitals and the
    // leading blanks.
    answerDialog("nieuwe");
    // Answers are queued before wijzigklant runs and are used up in the order in which the flow
    // opens its screens.
    host.list([](ListModel &list) {
        EXPECT_EQ(list.rowCount(), 1);
        list.click(0);
    });
    host.form([](FormModel &form) {
        EXPECT_EQ(form.title(), "klantedit2");
        form.press("volgende");
    });
    wijzigklant(*ctx);
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
    EXPECT_EQ(header().recno(), older);
    EXPECT_EQ(headerText(older, u"klantnaam"), "Nieuwe Klant");
    EXPECT_EQ(headerText(older, u"betveld"), "1211ABCDEFGH");
    EXPECT_EQ(headerValue(older, u"fcexc").toDecimal(), dec("100.00"));
    EXPECT_EQ(headerText(older + 1, u"klantnaam"), "Oude Klant");
    EXPECT_EQ(host.shown, QStringList({"fcadd3b", "klantenzoek", "klantedit2"}));
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

TEST_F(Change, ACancelAnywhereLeavesTheHeaderByteForByte)
{
    // A dealer takes a longer route than an ordinary customer: after its form comes a list of
    // vehicles, and from there a form for a new one. The last three cases need this record.
    add("@@777777",
        {{"klantnaam", "Garage Zuid"},
         {"handelaar", true},
         {"merk", "Handelaar"},
         {"chassisnr", "Handelaar"}});
    using Script = std::function<void(customerstest::ScriptedHost &)>;
    // Scripts the two steps shared by the later cases: search by name, then click the first row
    // found.
    auto pickFirst = [](customerstest::ScriptedHost &h, const char *name) {
        h.form([name](FormModel &form) {
            EXPECT_TRUE(form.leave("zklant", name));
            form.press("OK");
        });
        h.list([](ListModel &list) { list.click(0); });
    };
    const std::pair<const char *, Script> cases[] = {
            {"dialog Cancel",
             [](auto &h) { h.form([](FormModel &form) { form.press("Cancel"); }); }},
            {"dialog Escape", [](auto &h) { h.form([](FormModel &form) { form.escape(); }); }},
            {"lookup Cancel",
             [](auto &h) {
                 // OK without a name still opens the lookup, so these two cases can cancel there.
                 h.form([](FormModel &form) { form.press("OK"); });
                 h.list([](ListModel &list) { list.press("cancel"); });
             }},
            {"lookup Escape",
             [](auto &h) {
                 h.form([](FormModel &form) { form.press("OK"); });
                 h.list([](ListModel &list) { list.escape(); });
             }},
            {"customer form Terug",
             [&](auto &h) {
                 pickFirst(h, "nieuwe");
                 h.form([](FormModel &form) { form.press("terug"); });
             }},
            {"customer form Escape",
             [&](auto &h) {
                 pickFirst(h, "nieuwe");
                 h.form([](FormModel &form) { form.escape(); });
             }},
            {"dealer form Terug",
             [&](auto &h) {
                 pickFirst(h, "garage zuid");
                 h.form([](FormModel &form) { form.press("terug"); });
             }},
            {"dealer's vehicles Cancel",
             [&](auto &h) {
                 pickFirst(h, "garage zuid");
                 h.form([](FormModel &form) { form.press("ok"); });
                 h.list([](ListModel &list) { list.press("cancel"); });
             }},
            {"vehicle form Cancel",
             [&](auto &h) {
                 pickFirst(h, "garage zuid");
                 h.form([](FormModel &form) { form.press("ok"); });
                 // The deepest cancel, with five screens opened: dialog, lookup, dealer form,
                 // vehicle list and vehicle form.
                 h.list([](ListModel &list) { list.press("nieuw"); });
                 h.form([](FormModel &form) { form.press("cancel"); });
             }},
    };
    for (const auto &[what, script] : cases) {
        // A fresh host for each case, so steps left over from one script cannot answer the screens
        // of the next.
        customerstest::ScriptedHost scripted;
        script(scripted);
        ui.setFormScript(&scripted);
        header().go(older);
        const QByteArray before = factuurBytes();
        wijzigklant(*ctx);
        EXPECT_EQ(factuurBytes(), before) << what;
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::header) << what;
        EXPECT_EQ(header().recno(), older) << what;
        // Zero pending steps proves that the flow got as far as the cancel being tested. Had it
        // stopped earlier, the unchanged bytes would say nothing about that screen.
        EXPECT_EQ(scripted.pending(), 0) << what;
        EXPECT_TRUE(scripted.problems.isEmpty()) << what << ": " << s(scripted.problems.join(", "));
        // The scripted host dies at the end of this iteration, so the ui must stop pointing to it
        // first. The checks above are EXPECT, so a failure does not skip this line.
        ui.setFormScript(&host);
    }
}

// ---------------------------------------------------------------- klantenzoek2

class TransferJobs : public customerstest::CustomersFixture
{
protected:
    void SetUp() override
    {
        CustomersFixture::SetUp();
        const QList<store::FieldDef> fields{{"nummerpl", 'C', 10},
                                            {"merk", 'C', 32},
                                            {"klantnaam", 'C', 32},
                                            {"straat", 'C', 32},
                                            {"plaats", 'C', 25},
                                            {"chassisnr", 'C', 17},
                                            {"werk", 'C', 10}};
        const QString path = dir.filePath("trankl.dbf");
        store::Error error;
        ASSERT_TRUE(store::Table::create(path, fields, &error)) << s(error.reason);
        store::WorkAreas &areas = ctx->workAreas();
        // Opened by full path, so this table needs neither a definition nor a search path.
        ASSERT_TRUE(areas.use(app::slot::transferJobs, path).ok());
        store::WorkArea &jobs = areas.area(app::slot::transferJobs);
        for (const char *plate : {"1JOB001", "2JOB002", "3JOB003"}) {
            ASSERT_TRUE(jobs.appendBlank().ok());
            ASSERT_TRUE(jobs.replace(u"nummerpl", plate).ok());
            ASSERT_TRUE(jobs.replace(u"klantnaam", QStringLiteral("Klant ") + plate).ok());
        }
        // Deleting the middle job makes list rows and record numbers diverge: row 0 is record 1,
        // but row 1 is record 3.
        jobs.go(2);
        ASSERT_TRUE(jobs.deleteRecord().ok());
        // Starts on record 1, so ending on record 3 can only be the result of the click.
        jobs.goTop();
    }
    store::WorkArea &jobs() const { return ctx->workAreas().area(app::slot::transferJobs); }
};

TEST_F(TransferJobs, AClickPicksTheJob)
{
    host.list([](ListModel &list) {
        EXPECT_EQ(list.title(), "Form1");
        // ASSERT leaves only this lambda, but that is enough to avoid reading cells of a row that
        // is not there.
        ASSERT_EQ(list.rowCount(), 2); // the deleted job is left out
        EXPECT_EQ(list.columns().size(), 6);
        EXPECT_EQ(list.columns()[2].caption, "Klantnaam");
        EXPECT_EQ(list.cell(1, 0), "3JOB003");
        EXPECT_EQ(list.cell(1, 2), "Klant 3JOB003");
        list.enter(0); // nothing: only a click picks
        EXPECT_FALSE(list.isClosed());
        list.click(1);
    });
    EXPECT_EQ(klantenzoek2(*ctx), FormExit::Picked);
    // Row 1 was clicked, yet the record is 3. Code that took the row for a record number would
    // land on the wrong job.
    EXPECT_EQ(jobs().recno(), 3u);
    EXPECT_FALSE(ctx->vars.stopfactuur);
}

TEST_F(TransferJobs, TerugAndEscapeStop)
{
    host.list([](ListModel &list) { list.press("terug"); });
    EXPECT_EQ(klantenzoek2(*ctx), FormExit::Terug);
    EXPECT_TRUE(ctx->vars.stopfactuur);
    // Cleared so that the second check cannot pass on the value the first exit left behind.
    ctx->vars.stopfactuur = false;
    host.list([](ListModel &list) { list.escape(); });
    EXPECT_EQ(klantenzoek2(*ctx), FormExit::Escape);
    EXPECT_TRUE(ctx->vars.stopfactuur);
}

} // namespace
