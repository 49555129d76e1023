// An estimate or delivery note of the quote book moved into the invoice book.

#include "lists_fcimp_fixture.h"

#include "quotes/fcbestek.h"

#include <QDirIterator>

namespace {

using importtest::Row;

// The columns read back from the new invoice. Rows are compared as text: amounts with two
// decimals, logical fields as T or F.
const QStringList headerFields{"factnr",
                               "factdatum",
                               "nummerpl",
                               "klantnaam",
                               "btwvoet",
                               "betveld",
                               "betaald",
                               "fccarpass",
                               "type",
                               "fcinc",
                               "numcodes"};
const QStringList lineFields{"factnr", "artikel", "aantal", "artbtw", "factdatum"};

// The garage's books with a quote book beside them and stand-ins for the screens.
struct QuoteBench : importtest::Bench
{
    void setUpQuotes()
    {
        // The garage's books must exist first, because the quote tables go into the same folder
        // and work areas.
        setUp();
        store::WorkAreas &areas = ctx->workAreas();
        for (const store::TableDef &def : {documents::offerteTable(), documents::offverkTable()}) {
            areas.define(def);
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    dir.filePath(def.name + QStringLiteral(".dbf")), def.fields, &error))
                    << s(error.reason);
        }
        quoteSteps.askNumberAndDate = [this](app::RunContext &c) {
            calls << QStringLiteral("fcadd7 %1").arg(c.vars.zoekfc);
            return !cancelDialog;
        };
        // Reads the header and customer slots at the moment the editor opens, so the log proves
        // that the new invoice, its total and its customer are current by then.
        quoteSteps.openEditor = [this](app::RunContext &c) {
            const store::WorkArea &h = c.workAreas()[app::slot::header];
            calls << QStringLiteral("editor %1 %2 %3")
                             .arg(h.number(u"factnr").toString(),
                                  h.number(u"fcinc").toString(),
                                  c.workAreas()[app::slot::klanten].text(u"klantnaam"));
        };
        // The vehicle setting picks the list, offlijst1 with it and offlijst2 without. The alias
        // shows that the header slot holds the quote book again, not the invoice book.
        quoteSteps.quoteList = [this](app::RunContext &c) {
            const bool vehicle = config::readFcVar(c.workAreas()[app::slot::fcvar]).autobeh;
            calls << QStringLiteral("%1 on %2")
                             .arg(vehicle ? "offlijst1" : "offlijst2",
                                  c.workAreas()[app::slot::header].alias());
        };
    }

    // An estimate of number 20260007 for "1-ABC-123", its lines apart, one of another estimate
    // between them.
    void addEstimate(const QString &type, const QString &betveld = {}, int btwvoet = 21)
    {
        // The lines come to 248.30 with VAT: OLIE is 3 times 10.00 at 21%, so 36.30, and BAND is 4
        // times 50.00 at 6%, so 212.00.
        append(7,
               "offerte",
               {{"factnr", 20260007},
                {"type", type},
                {"nummerpl", "1-ABC-123"},
                {"klantnaam", "Peeters Jan"},
                {"btwvoet", btwvoet},
                {"betveld", betveld},
                {"numcodes", 3}});
        append(6,
               "offverk",
               {{"factnr", 20260007},
                {"artikel", "OLIE"},
                {"aantal", 2},
                {"arteuros", "10.00"},
                {"artbtw", 21}});
        // This line belongs to 20260008 and stands between the others, so a move that stops at the
        // first foreign number would lose the two lines after it.
        append(6,
               "offverk",
               {{"factnr", 20260008},
                {"artikel", "OLIE"},
                {"aantal", 5},
                {"arteuros", "10.00"},
                {"artbtw", 21}});
        append(6,
               "offverk",
               {{"factnr", 20260007},
                {"artikel", "BAND"},
                {"aantal", 4},
                {"arteuros", "50.00"},
                {"artbtw", 6}});
        append(6,
               "offverk",
               {{"factnr", 20260007},
                {"artikel", "OLIE"},
                {"aantal", 1},
                {"arteuros", "10.00"},
                {"artbtw", 21}});
        // Both articles start at 10, but only OLIE is kept in stock. Its two lines take 2 and 1,
        // leaving 7.00, while BAND stays at 10.00.
        append(app::slot::codes,
               "codes",
               {{"artikel", "OLIE"}, {"voorraad", true}, {"artstock", 10}});
        append(app::slot::codes,
               "codes",
               {{"artikel", "BAND"}, {"voorraad", false}, {"artstock", 10}});
        append(app::slot::klanten,
               "klanten",
               {{"nummerpl", "1-ABC-123"}, {"klantnaam", "Peeters Jan"}});
        // Everything is closed so that fcbestek has to open its tables itself. A test that still
        // needs a current record must use it before calling addEstimate.
        ctx->workAreas().closeAll();
    }

    lists::QuoteToInvoiceSteps quoteSteps;
};

TEST(QuoteToInvoice, MovesTheDocumentWithItsStock)
{
    // The expected values are the text read back: stockAfter joins the stock of OLIE and BAND with
    // a space, rate is the header's VAT rate and total its amount with VAT.
    struct Case
    {
        const char *name;
        QString type;
        bool stock;
        QString betveld;
        int btwvoet;
        QString stockAfter; // OLIE, BAND
        QString rate;
        QString total;
    };
    const QList<Case> cases{
            {"an estimate, stock off", "Bestek", false, "", 21, "10.00 10.00", "21.00", "248.30"},
            {"an estimate, stock on: one code on two lines",
             "Bestek",
             true,
             "",
             21,
             "7.00 10.00",
             "21.00",
             "248.30"},
            {"a delivery note", "Levering", true, "", 21, "7.00 10.00", "21.00", "248.30"},
            {"an exempt customer stays exempt",
             "Bestek",
             false,
             "1",
             0,
             "10.00 10.00",
             "0.00",
             "248.30"}, // the copied lines keep their own rates
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, so the stock starts at 10 and the first free invoice number
        // is 20260001 every time.
        QuoteBench t;
        t.setUpQuotes();
        t.configure([&](config::FcVar &fc) { fc.stockbeh = c.stock; });
        t.addEstimate(c.type, c.betveld, c.btwvoet);
        lists::fcbestek(*t.ctx, 20260007, t.quoteSteps);
        EXPECT_EQ(t.ui.messages(), QStringList());
        const QList<Row> h = t.live("factuur", headerFields);
        ASSERT_EQ(h.size(), 1);
        // The invoice gets a number from the invoice book's own series and does not keep the
        // 20260007 of the estimate.
        EXPECT_EQ(h[0]["factnr"], "20260001");
        // Bestek or Levering must not come along: an ordinary invoice has an empty type.
        EXPECT_EQ(h[0]["type"], "");
        EXPECT_EQ(h[0]["fccarpass"], "F"); // not yet reported, whatever the estimate says
        EXPECT_EQ(h[0]["betaald"], "F");
        EXPECT_EQ(h[0]["btwvoet"], c.rate);
        EXPECT_EQ(h[0]["fcinc"], c.total);
        const QList<Row> l = t.live("verkoop", lineFields);
        ASSERT_EQ(l.size(), 3);
        QStringList codes;
        for (const Row &r : l) {
            codes << r["artikel"].toString() + " " + r["artbtw"].toString();
            // The estimate's lines were stored without a date; the copies carry the date of the
            // new invoice.
            EXPECT_EQ(r["factdatum"], QDate(2026, 5, 12).toString(Qt::ISODate));
        }
        // The lines keep their order and their own rates, and the two OLIE lines are not merged
        // into one.
        EXPECT_EQ(codes, QStringList({"OLIE 21.00", "BAND 6.00", "OLIE 21.00"}));
        QStringList stock;
        for (const Row &r : t.live("codes", {"artstock"}))
            stock << r["artstock"].toString();
        EXPECT_EQ(stock.join(' '), c.stockAfter);
        // It is a move, not a copy: the estimate and its lines are gone, and the line of 20260008
        // is the only one left.
        EXPECT_TRUE(t.live("offerte", {"factnr"}).isEmpty());
        EXPECT_EQ(t.live("offverk", {"factnr"}), QList<Row>({{{"factnr", "20260008"}}}));
        // The order is part of the check: the number is agreed first, the editor opens on the
        // finished invoice, and the quote list comes back last.
        EXPECT_EQ(t.calls,
                  QStringList({"fcadd7 20260001",
                               "editor 20260001 " + c.total + " Peeters Jan",
                               "offlijst1 on offerte"}));
    }
}

// A deleted invoice of the number the estimate takes is taken up again without its marks: not
// paid, no payment code, not reported to Car-Pass.
TEST(QuoteToInvoice, RecalledNumberKeepsNoMarkOfTheDeletedInvoice)
{
    QuoteBench t;
    t.setUpQuotes();
    t.append(app::slot::header,
             "factuur",
             {{"factnr", 20260001},
              {"type", "Credit"},
              {"betaling", "C"},
              {"betaald", true},
              {"fccarpass", true},
              {"klantnaam", "Iemand Anders"}});
    // The record just appended is still current in the header slot, so it is the one deleted. This
    // has to come before addEstimate, which closes the tables.
    ASSERT_TRUE(t.ctx->workAreas()[app::slot::header].deleteRecord().ok());
    t.addEstimate("Bestek");
    lists::fcbestek(*t.ctx, 20260007, t.quoteSteps);
    EXPECT_EQ(t.ui.messages(), QStringList());
    const QList<Row> h = t.live("factuur", QStringList(headerFields) << "betaling");
    // Only live records are read, so one row means that number 20260001 is in use once, now for
    // the customer of the estimate.
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0]["factnr"], "20260001");
    EXPECT_EQ(h[0]["type"], "");
    EXPECT_EQ(h[0]["betaling"], "");
    EXPECT_EQ(h[0]["betaald"], "F");
    EXPECT_EQ(h[0]["fccarpass"], "F");
    EXPECT_EQ(h[0]["klantnaam"], "Peeters Jan");
}

// Cancelled, or refused half way: both books as they were, and the quote list of the mode.
TEST(QuoteToInvoice, NothingMovesWhenCancelledOrRefused)
{
    struct Case
    {
        const char *name;
        bool cancel;
        bool brokenCodes;
        QStringList calls;
    };
    const QList<Case> cases{
            {"cancelled", true, false, {"fcadd7 20260001", "offlijst2 on offerte"}},
            {"refused half way", false, true, {"fcadd7 20260001", "offlijst2 on offerte"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuoteBench t;
        t.setUpQuotes();
        // Stock has to be on, or the broken article table would never be written to and nothing
        // would be refused. Without the vehicle setting the list shown at the end is offlijst2.
        t.configure([](config::FcVar &fc) {
            fc.autobeh = false;
            fc.stockbeh = true;
        });
        t.addEstimate("Bestek");
        if (c.brokenCodes) {
            // An article table whose stock cannot be booked.
            QFile::remove(t.dir.filePath("codes.dbf"));
            store::Error error;
            // The new table has no artstock field, so the move fails at the booking, after the
            // number dialog has been accepted.
            ASSERT_TRUE(store::Table::create(t.dir.filePath("codes.dbf"),
                                             {{"artikel", 'C', 16}, {"voorraad", 'L', 1}},
                                             &error));
            t.append(app::slot::codes, "codes", {{"artikel", "OLIE"}, {"voorraad", true}});
            t.ctx->workAreas().closeAll();
        }
        // Takes the bytes of each file in the folder by its path. Comparing two such maps also
        // catches a file that was added or removed. fcvar.dbf is left out, so a change in the
        // settings does not count.
        auto files = [&t] {
            QMap<QString, QByteArray> all;
            QDirIterator it(t.dir.path(), QDir::Files);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.endsWith("fcvar.dbf"))
                    all.insert(path, readFile(path));
            }
            return all;
        };
        // Taken while all tables are closed, and again after closeAll below, so both snapshots
        // show what is on disk and not what an open table still holds.
        const auto before = files();
        t.cancelDialog = c.cancel;
        lists::fcbestek(*t.ctx, 20260007, t.quoteSteps);
        t.ctx->workAreas().closeAll();
        EXPECT_EQ(files(), before);
        // Cancelling is the user's own choice and says nothing; a refusal gives one message.
        EXPECT_EQ(t.ui.messages().size(), c.brokenCodes ? 1 : 0);
        // The editor is missing from both lists of calls: it may open only once the move has
        // succeeded.
        EXPECT_EQ(t.calls, c.calls);
    }
}

} // namespace
