// The import of finished workshop jobs, on transfer tables written with python3-dbf.

#include "lists_fcimp_fixture.h"

#include <QDirIterator>

namespace {

using importtest::Row;

// The checks look fields up by name in the rows that live() returns; a field missing from this
// list would come back as an invalid value there, so add it here first.
const QStringList headerFields{"factnr",
                               "factdatum",
                               "nummerpl",
                               "klantnaam",
                               "klantbtw",
                               "plaats",
                               "fckm",
                               "fccarpass",
                               "numcodes",
                               "self",
                               "btwvoet",
                               "betveld",
                               "betaald",
                               "type",
                               "betaling",
                               "fcexc",
                               "fcinc",
                               "veld1"};
const QStringList lineFields{
        "factnr", "artikel", "aantal", "arteuros", "beschrijf", "artbtw", "factdatum"};
const QStringList customerFields{"nummerpl",
                                 "klantnaam",
                                 "klantext",
                                 "land",
                                 "model",
                                 "telefoon",
                                 "klantbtw",
                                 "btw6",
                                 "diesel",
                                 "klantopm"};

// A complete job with everyday values. `more` is inserted last and replaces a default of the same
// name, as {"fccarpass", false} does further down.
Row job(const QString &plate, int km, const Row &more = {})
{
    Row r{{"nummerpl", plate},
          {"klantnaam", "Peeters Jan"},
          {"straat", "Kerkstraat 1"},
          {"postcode", "2000"},
          {"plaats", "Antwerpen"},
          {"telefoon", "03 123 45 67"},
          {"merk", "Volvo"},
          {"diesel", true},
          {"klantopm", "belt na 17 u"},
          {"fckm", km},
          {"fccarpass", true}};
    r.insert(more);
    return r;
}

// Lines are tied to a job by the plate alone; there is no job number. The price is per unit and
// without VAT.
Row line(const QString &plate, const QString &code, double qty, double price, const QString &text)
{
    return {{"nummerpl", plate},
            {"artikel", code},
            {"aantal", qty},
            {"arteuros", price},
            {"beschrijf", text},
            {"artkort", 0}};
}

using Import = importtest::Bench;

// One import from start to end: what stands in the books and the transfer tables beforehand, the
// plate picked, and the check that reads the books afterwards.
struct Case
{
    const char *name;
    QList<Row> customers; // already in `klanten`
    QList<Row> jobs;
    QList<Row> lines;
    QString pick;
    std::function<void(Import &)> check;
};

// Each case runs on a bench of its own, with the article OLIE already in `codes` at 9.00. That
// article shows whether an import overwrites a known code, while other codes have to be added.
TEST(Import, JobBecomesInvoiceWithCustomerAndCodes)
{
    const QList<Case> cases{
            {"a new customer, a known and an unknown code, a bare VAT number",
             {},
             {job("1-abc-123", 123456, {{"klantbtw", "0123456749"}})},
             {line("1-abc-123", "OLIE", 2, 12.5, "olie 5W30"),
              line("1-abc-123", "FILTER", 1, 8, "filter")},
             "1-abc-123",
             [](Import &t) {
                 // The total follows from the two lines: 2 x 12.50 + 1 x 8.00 = 33.00, and with 21
                 // % VAT 33.00 x 1.21 = 39.93.
                 const QList<Row> h = t.live("factuur", headerFields);
                 ASSERT_EQ(h.size(), 1);
                 EXPECT_EQ(h[0]["factnr"], "20260001");
                 // The invoice gets the plate in capitals, while the new customer record keeps it
                 // as the job wrote it.
                 EXPECT_EQ(h[0]["nummerpl"], "1-ABC-123");
                 // The ten bare digits get the country code and the dots. They form a valid
                 // Belgian number: 1234567 leaves 48 when divided by 97, and 97 - 48 gives the
                 // last two digits, 49.
                 EXPECT_EQ(h[0]["klantbtw"], "BE 0123.456.749");
                 // Postcode and town are two fields in the job and one on the invoice.
                 EXPECT_EQ(h[0]["plaats"], "2000 Antwerpen");
                 EXPECT_EQ(h[0]["fckm"], "123456");
                 EXPECT_EQ(h[0]["fccarpass"], "T"); // the job's Car-Pass mark
                 // One for each imported line, the unknown code included.
                 EXPECT_EQ(h[0]["numcodes"], "2");
                 EXPECT_EQ(h[0]["self"], "D");
                 // Priced before the editor: the stand-in leaves without saving.
                 EXPECT_EQ(h[0]["fcinc"], "39.93");
                 const QList<Row> c = t.live("klanten", customerFields);
                 ASSERT_EQ(c.size(), 1);
                 EXPECT_EQ(c[0]["nummerpl"], "1-abc-123");
                 EXPECT_EQ(c[0]["klantnaam"], "Peeters Jan");
                 EXPECT_EQ(c[0]["klantbtw"], "BE 0123.456.749");
                 EXPECT_EQ(c[0]["klantopm"], "belt na 17 u");
                 // OLIE stood first with 9.00 and "oud", so it keeps its record and takes price
                 // and description from the line; FILTER is appended behind it.
                 const QList<Row> codes = t.live("codes", {"artikel", "arteuros", "beschrijf"});
                 ASSERT_EQ(codes.size(), 2);
                 EXPECT_EQ(codes[0]["arteuros"], "12.50"); // the known one, overwritten
                 EXPECT_EQ(codes[0]["beschrijf"], "olie 5W30");
                 EXPECT_EQ(codes[1]["artikel"], "FILTER");
                 EXPECT_EQ(codes[1]["arteuros"], "8.00");
                 // The order matters here: number first, then the customer, then the editor. The
                 // customer form already finds the new customer in its area, and the editor finds
                 // the header with its total.
                 EXPECT_EQ(t.calls,
                           QStringList({"pick",
                                        "fcadd7 20260001",
                                        "klantedit2 1-abc-123",
                                        "editor 20260001 39.93"}));
             }},
            {"a known customer keeps name extension, country and model",
             {{{"nummerpl", "1-ABC-123"},
               {"klantnaam", "Oude Naam"},
               {"klantext", "bvba"},
               {"land", "NL"},
               {"model", "V70"},
               {"telefoon", "oud"}}},
             {job("1-abc-123 ", 5)},
             {line("1-abc-123", "OLIE", 1, 10, "olie")},
             "1-abc-123",
             [](Import &t) {
                 // One record means that "1-abc-123 " was matched with "1-ABC-123" in spite of
                 // case and the trailing blank. Name and telephone come from the job; the job rows
                 // have no klantext, land or model, so these three must survive the update.
                 const QList<Row> c = t.live("klanten", customerFields);
                 ASSERT_EQ(c.size(), 1);
                 EXPECT_EQ(c[0]["klantnaam"], "Peeters Jan");
                 EXPECT_EQ(c[0]["telefoon"], "03 123 45 67");
                 EXPECT_EQ(c[0]["klantext"], "bvba");
                 EXPECT_EQ(c[0]["land"], "NL");
                 EXPECT_EQ(c[0]["model"], "V70");
             }},
            {"two jobs of one plate: all lines, both removed, the first one's km",
             {},
             {job("1-AAA-111", 1000), job("2-BBB-222", 7), job("1-AAA-111", 2000)},
             {line("1-AAA-111", "A", 1, 1, "a"),
              line("2-BBB-222", "B", 1, 2, "b"),
              line("1-AAA-111", "C", 1, 3, "c")},
             "1-AAA-111",
             [](Import &t) {
                 // The jobs of the plate carry 1000 and 2000 km, with another plate's job between
                 // them. The first one in record order gives the reading, and the lines A and C of
                 // both end up on one invoice.
                 const QList<Row> h = t.live("factuur", headerFields);
                 ASSERT_EQ(h.size(), 1);
                 EXPECT_EQ(h[0]["fckm"], "1000");
                 EXPECT_EQ(h[0]["numcodes"], "2");
                 const QList<Row> l = t.live("verkoop", lineFields);
                 ASSERT_EQ(l.size(), 2);
                 EXPECT_EQ(l[0]["artikel"], "A");
                 EXPECT_EQ(l[1]["artikel"], "C");
                 // Lines carry the invoice date as well, here the day of the fixed clock.
                 EXPECT_EQ(l[1]["factdatum"], QDate(2026, 5, 12).toString(Qt::ISODate));
                 const QString jobs = t.transfer + "/trankl.dbf";
                 const QString lines = t.transfer + "/trandb.dbf";
                 // live() passes over records with a delete mark, so what remains in both transfer
                 // tables is the job and the line of the other plate.
                 EXPECT_EQ(t.live(jobs, {"nummerpl"}), QList<Row>({{{"nummerpl", "2-BBB-222"}}}));
                 EXPECT_EQ(t.live(lines, {"nummerpl"}), QList<Row>({{{"nummerpl", "2-BBB-222"}}}));
             }},
            {"the 6 % flag rates the lines, not the document",
             {},
             {job("6-ZES-666", 1, {{"btw6", true}})},
             {line("6-ZES-666", "WERK", 1, 100, "werk")},
             "6-ZES-666",
             [](Import &t) {
                 // The flag comes from the job, yet the header keeps the ordinary 21 %. Line rate
                 // and document rate are thus separate values, and one must not be copied from the
                 // other.
                 EXPECT_EQ(t.live("verkoop", lineFields)[0]["artbtw"], "6.00");
                 EXPECT_EQ(t.live("factuur", headerFields)[0]["btwvoet"], "21.00");
             }},
            {"a VAT-exempt customer stays exempt",
             {{{"nummerpl", "0-VRY-000"}, {"model", "1 vrijgesteld"}}},
             {job("0-VRY-000", 1)},
             {line("0-VRY-000", "WERK", 1, 100, "werk")},
             "0-VRY-000",
             [](Import &t) {
                 // The exemption stands in the `model` field of the existing customer, not in the
                 // job. Both rates become zero, so the total stays at 100.00, the price of the
                 // line.
                 EXPECT_EQ(t.live("verkoop", lineFields)[0]["artbtw"], "0.00");
                 const Row h = t.live("factuur", headerFields)[0];
                 EXPECT_EQ(h["btwvoet"], "0.00");
                 EXPECT_TRUE(h["betveld"].toString().startsWith("1"));
                 EXPECT_EQ(h["fcinc"], "100.00");
             }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Import t;
        t.setUp();
        t.append(app::slot::codes,
                 "codes",
                 {{"artikel", "OLIE"}, {"arteuros", "9.00"}, {"beschrijf", "oud"}});
        for (const Row &r : c.customers)
            t.append(app::slot::klanten, "klanten", r);
        // append() leaves its areas open. They are closed here so that the import has to open the
        // tables itself.
        t.ctx->workAreas().closeAll();
        t.writeTransfer(c.jobs, c.lines);
        t.pick = c.pick;
        t.run();
        // A successful import shows no message; this also catches one that stopped early with an
        // explanation, before the check looks at the books.
        EXPECT_EQ(t.ui.messages(), QStringList());
        c.check(t);
    }
}

// A deleted invoice of the chosen number is taken up again without its old marks.
TEST(Import, RecalledNumberStartsBlank)
{
    Import t;
    t.setUp();
    // Each of these fields differs from what a fresh invoice should hold, so a value left behind
    // would show up in the expectations below.
    t.append(app::slot::header,
             "factuur",
             {{"factnr", 20260005},
              {"type", "Credit"},
              {"betaling", "C"},
              {"betaald", true},
              {"fccarpass", true},
              {"klantnaam", "Iemand Anders"}});
    // Works on the record that append() just added. It sets the delete mark, and the record with
    // its old contents stays in the file.
    ASSERT_TRUE(t.ctx->workAreas()[app::slot::header].deleteRecord().ok());
    t.ctx->workAreas().closeAll();
    // A job not reported to Car-Pass: the deleted invoice's mark does not pass on.
    t.writeTransfer({job("1-ABC-123", 9, {{"fccarpass", false}})},
                    {line("1-ABC-123", "OLIE", 1, 10, "olie")});
    t.pick = "1-ABC-123";
    // Replaces the proposed number in the dialog, as a user would who types the number of the
    // deleted invoice.
    t.chosen = 20260005;
    t.run();
    const QList<Row> h = t.live("factuur", headerFields);
    // A single live record also shows that the number does not occur twice.
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0]["factnr"], "20260005");
    EXPECT_EQ(h[0]["type"], "");
    EXPECT_EQ(h[0]["betaling"], "");
    EXPECT_EQ(h[0]["betaald"], "F");
    EXPECT_EQ(h[0]["fccarpass"], "F");
    // The name must come from the job and no longer from the earlier invoice.
    EXPECT_EQ(h[0]["klantnaam"], "Peeters Jan");
}

// A write refused half way leaves the books and the transfer tables byte for byte as they were.
TEST(Import, FailureHalfWayImportsNothing)
{
    Import t;
    t.setUp();
    // The areas are closed before the file of one of the tables is taken away and made anew.
    t.ctx->workAreas().closeAll();
    // An article table the line's description cannot go into.
    QFile::remove(t.dir.filePath("codes.dbf"));
    store::Error error;
    // Without `beschrijf` the article cannot take the line's description, so the import fails at a
    // point where the number has already been chosen.
    ASSERT_TRUE(store::Table::create(
            t.dir.filePath("codes.dbf"), {{"artikel", 'C', 16}, {"arteuros", 'N', 9, 2}}, &error));
    t.writeTransfer({job("1-ABC-123", 9)}, {line("1-ABC-123", "OLIE", 1, 10, "olie")});
    // Takes the path and contents of each file under the directory, apart from the JSON the
    // fixture wrote for its script. Comparing two such maps shows changed bytes as well as files
    // added or gone.
    auto files = [&t] {
        QMap<QString, QByteArray> all;
        QDirIterator it(t.dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(".json"))
                all.insert(path, readFile(path));
        }
        return all;
    };
    // The snapshot has to come after the tables are written and before run(), otherwise the
    // preparations would count as changes.
    const auto before = files();
    t.pick = "1-ABC-123";
    t.run();
    EXPECT_EQ(files(), before);
    // One message, and it must name both the plate and the field that refused, so the user can
    // tell what went wrong.
    ASSERT_EQ(t.ui.messages().size(), 1);
    EXPECT_TRUE(t.ui.messages()[0].contains("1-ABC-123")) << s(t.ui.messages()[0]);
    EXPECT_TRUE(t.ui.messages()[0].contains("beschrijf")) << s(t.ui.messages()[0]);
    // The failure comes before the customer form and the editor, so neither screen may have been
    // shown.
    EXPECT_EQ(t.calls, QStringList({"pick", "fcadd7 20260001"}));
}

// Where the import stops before it writes: the message, if any, and which screens came.
TEST(Import, StopsBeforeWritingAnything)
{
    // `arrange` brings about one reason to stop. An empty `message` means that the user left by
    // choice and gets no message; `calls` tells how far the import came.
    struct Stop
    {
        const char *name;
        std::function<void(Import &)> arrange;
        QString message; // a part of it
        QStringList calls;
    };
    const QList<Stop> stops{
            {"import switched off",
             [](Import &t) { t.configure([](config::FcVar &fc) { fc.fcimport = false; }); },
             "De onedrive directory is niet gevonden",
             {}},
            {"no transfer directory",
             [](Import &t) {
                 // This path lies below the transfer directory and is not created, so the switch
                 // is on but there is nothing to read.
                 t.configure([&](config::FcVar &fc) { fc.eaccount = t.transfer + "/weg"; });
             },
             "De onedrive directory is niet gevonden",
             {}},
            {"no waiting job",
             [](Import &t) { t.writeTransfer({}, {}); },
             "Er is zijn geen afgewerkte nummerplaten gevonden",
             {}},
            {"a transfer table without a field the import needs",
             [](Import &t) { t.writeTransfer({job("1-A", 1)}, {}, "fckm"); },
             "fckm",
             {}},
            {"the pick list left",
             [](Import &t) {
                 t.writeTransfer({job("1-A", 1)}, {});
                 t.pick = "none";
             },
             {},
             {"pick"}},
            {"the number dialog cancelled",
             [](Import &t) {
                 // The job and its line are complete here; the cancelled dialog alone keeps the
                 // import from going on.
                 t.writeTransfer({job("1-A", 1)}, {line("1-A", "X", 1, 1, "x")});
                 t.pick = "1-A";
                 t.cancelDialog = true;
             },
             {},
             {"pick", "fcadd7 20260001"}},
    };
    for (const Stop &c : stops) {
        SCOPED_TRACE(c.name);
        Import t;
        // arrange() may call configure(), which needs the settings area that setUp() left open.
        // The areas are therefore closed after it and not before.
        t.setUp();
        c.arrange(t);
        t.ctx->workAreas().closeAll();
        t.run();
        if (c.message.isEmpty()) {
            EXPECT_EQ(t.ui.messages(), QStringList());
        } else {
            ASSERT_EQ(t.ui.messages().size(), 1);
            EXPECT_TRUE(t.ui.messages()[0].contains(c.message)) << s(t.ui.messages()[0]);
        }
        EXPECT_EQ(t.calls, c.calls);
        // Checked for all cases, the cancelled dialog included: by then a number has been
        // proposed, but no invoice or customer may remain.
        EXPECT_TRUE(t.live("factuur", {"factnr"}).isEmpty());
        EXPECT_TRUE(t.live("klanten", {"nummerpl"}).isEmpty());
    }
}

// The workshop module reads its tables back: the delete marks as python3-dbfread sees them, and
// its own index file untouched.
TEST(Import, WorkshopModuleReadsTheMarksAndKeepsItsIndex)
{
    Import t;
    t.setUp();
    // The second job is the one picked, so a mark set on the first record by mistake would show.
    t.writeTransfer({job("1-AAA-111", 1), job("2-BBB-222", 2)},
                    {line("1-AAA-111", "A", 1, 1, "a"), line("2-BBB-222", "B", 1, 2, "b")});
    const QString cdx = t.transfer + "/TRANKL.CDX";
    // Filler bytes stand in for the index. The import has to leave the file alone, and rewriting
    // it would change the contents compared below.
    writeFile(cdx, QByteArray(1024, '\x5a'));
    t.pick = "2-BBB-222";
    t.run();
    EXPECT_EQ(readFile(cdx), QByteArray(1024, '\x5a'));
    // dbfread keeps live and marked records in two lists, `records` and `deleted`. The output
    // shows for both tables that the plate moved to the second list while its record is still in
    // the file.
    const QString read = t.runPython(
            {"-c",
             "import sys, dbfread\n"
             "for name in ('trankl', 'trandb'):\n"
             "    t = dbfread.DBF(sys.argv[1] + '/' + name + '.dbf', load=True)\n"
             "    print(name, [r['NUMMERPL'] for r in t.records],"
             " [r['NUMMERPL'] for r in t.deleted])\n",
             t.transfer});
    EXPECT_EQ(read,
              "trankl ['1-AAA-111'] ['2-BBB-222']\n"
              "trandb ['1-AAA-111'] ['2-BBB-222']\n");
}

} // namespace
