// The used-car order form with deposit: its line arrays, its data screen, the road through the
// flow and what each way out prints and stores.

#include "usedcarflows/order/okkvoorschot.h"
#include "usedcarflows/order/orderflow.h"
#include "usedcarflows/order/orderlines.h"
#include "usedcarflows/sale/okkverkform.h"
#include "usedcars_order_fixture.h"

namespace {

using namespace ordertest;
using usedcars::OrderTerms;
using Kind = printing::OutputDevice::Kind;

// Runs the order flow from end to end with a conditions printer that draws nothing, so the
// recorder holds the order's own texts and `conditions` tells how often and with which flag the
// pages were asked for. Tests that need no dialogs go straight to `lines()` instead.
class Order : public OrderFixture
{
protected:
    // Queue the dialogs with `script()` before this call: the flow consumes them in order and
    // `expectOnScript()` checks the outcome at the end. `onCar` comes first because an earlier run
    // leaves the car table closed.
    void run()
    {
        onCar(car);
        // The inner callback stands in for the conditions pages. It notes its flag and answers
        // false, and puts nothing on the job.
        const usedcars::OrderCopyPrinter copy = [this](app::RunContext &c,
                                                       print::PrintJob &job,
                                                       const OrderTerms &t,
                                                       bool more) {
            return usedcars::printUsedCarOrder(
                    c, job, t, more, [this](app::RunContext &, print::PrintJob &, bool joins) {
                        conditions << joins;
                        return false;
                    });
        };
        usedcars::orderFlow(*ctx, card, {copy, QStringLiteral("bestelokk.pdf")});
        expectOnScript();
    }

    // Builds the line arrays from the records that are current in the car and buyer tables, so
    // `setCar` and `setBuyer` must come before it. The `#2` behind the garage name is there to be
    // cut off: the signature block is expected to show the bare name.
    usedcars::OrderLines lines(const OrderTerms &t)
    {
        return usedcars::orderLines(t, cars(), klanten(), QStringLiteral("Garage Peeters#2"));
    }

    QList<bool> conditions; // each call of the conditions pages, with its joinsJob
};

TEST_F(Order, DutchPriceLinesByCarAndTerms)
{
    struct Case
    {
        const char *name;
        bool vatCar;
        const char *price;
        const char *deposit;
        bool pickUp;
        QStringList from22; // flijn from line 22
    };
    const QString cond = QStringLiteral("Voorwaarden:");
    const QString inspected = QStringLiteral("   * De wagen wordt gekeurd voor verkoop");
    // Fourteen days after the fixed day: 4 May 2026 gives 18 May 2026. The tests set no pick-up
    // date for this, it comes out of `orderTerms`.
    const QString pick = QStringLiteral("Uiterste datum van afhaling door koper: 18/05/2026");
    // For a VAT car the price is split at 21 %: 121 / 1.21 = 100.00 net and 21.00 VAT. A margin
    // car shows the price alone, since no VAT may be read from it.
    const Case cases[] = {
            {"VAT car at 121",
             true,
             "121",
             "0",
             true,
             {"Verkoopprijs 121Euro(InclBtw) = 100.00Euro(ExclBtw) + 21.00Euro(BTW)",
              "",
              pick,
              cond,
              inspected}},
            {"margin car at 121",
             false,
             "121",
             "0",
             true,
             {"Verkoopprijs 121Euro", "", pick, cond, inspected}},
            {"a deposit",
             false,
             "5000",
             "500",
             true,
             {"Verkoopprijs 5000Euro",
              "Voorschot van 500Euro ontvangen op 04/05/2026",
              "",
              pick,
              cond,
              inspected}},
            {"price and deposit 0", true, "0", "0", true, {"", pick, cond, inspected}},
            {"pick-up date emptied", true, "0", "0", false, {"", cond, inspected}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCar({{"btwwagen", c.vatCar}, {"catprijs", dec(c.price)}});
        // Taken after `setCar`, because the terms start from the car's record and the day. The
        // deposit, and where asked the empty date, are then laid over them as the data screen
        // would do.
        OrderTerms t = usedcars::orderTerms(cars(), clock.day);
        t.bestvoor = dec(c.deposit);
        if (!c.pickUp)
            t.bestdat = QDate();
        const usedcars::OrderLines l = lines(t);
        ASSERT_EQ(l.flijn.size(), 30);
        EXPECT_EQ(l.flijn.mid(21, c.from22.size()), c.from22);
        EXPECT_EQ(l.flijn.at(19),
                  "Bestelbon/ontvangsbewijs voor de verkoop van een tweedehandsvoertuig:");
        EXPECT_EQ(l.flijn.at(0), "Datum bestelbon 04/05/2026");
    }
}

// An empty power drops its label together with its value, so the colour follows the cylinder
// capacity directly at index 14. A mileage of 0 is a value and keeps both its lines.
TEST_F(Order, TheCarAndTheBuyerInTheLines)
{
    setCar({{"brandstof", "D"}, {"cilinder", "1598"}, {"kw", ""}, {"kmstand", dec("0")}});
    setBuyer({{"telefoon", "09 123 45 67"}, {"email", "jan@peeters.be"}});
    const usedcars::OrderLines l = lines(usedcars::orderTerms(cars(), clock.day));
    EXPECT_EQ(l.flijn.mid(1, 13),
              QStringList({"Gegevens van de okkazie",
                           "Wagenmerk",
                           "Opel Astra",
                           "Chassisnummer",
                           "w0l0ahl3555555555",
                           QStringLiteral("1° ingebruik"),
                           "14/03/2019",
                           "Kilometerstand",
                           "0",
                           "Brandstof",
                           "Diesel",
                           "Cilinderinhoud",
                           "1598"}));
    EXPECT_EQ(l.flijn.mid(14, 2), QStringList({"Kleurcode", "Grijs"}));
    // The phone number and the e-mail address each take a line of their own with a prefix, below
    // the buyer's name.
    EXPECT_EQ(l.hlijn.mid(0, 5),
              QStringList({"Handtekening koper voor ontvangen",
                           "bestelbon, gelezen en goedgekeurd",
                           "Jan Peeters",
                           "tel:09 123 45 67",
                           "email:jan@peeters.be"}));
    EXPECT_EQ(l.hlijn.at(10), "Garage Peeters");
    EXPECT_EQ(l.hlijn.at(11), "") << "no clause outside the k&d garage";
}

TEST_F(Order, ConditionsAndRemarks)
{
    // Two hundred characters without a blank, so the cut can fall on the width alone: 84 + 84 +
    // 32. Different letters show that no character is lost or doubled at a cut.
    const QString remark = QString(84, u'a') + QString(84, u'b') + QString(32, u'c');
    // The blanks around `kort` and the CR before the line feed must both vanish; the three blanks
    // expected in front of it are the array's own indent.
    setCar({{"factopm", QStringLiteral("  kort  \r\n") + remark}});
    OrderTerms t = usedcars::orderTerms(cars(), clock.day);
    // The export line comes in addition to the one-year warranty line. It makes seven lines before
    // the first remark, against six without it.
    t.bestexp = true;
    const usedcars::OrderLines l = lines(t);
    EXPECT_EQ(
            l.glijn.mid(0, 11),
            QStringList({"   * Garantie 1 jaar",
                         "   * Geen garantie, wagen is voor export",
                         "Beschrijving van het voertuig:",
                         "   Het voertuig en al zijn onderdelen verkeren in een normale staat van",
                         "   gebruiksslijtage, rekening houdend met de leeftijd en de km-stand.",
                         "   ",
                         "Opmerkingen bij de verkoop",
                         "   kort",
                         "   " + QString(84, u'a'),
                         "   " + QString(84, u'b'),
                         "   " + QString(32, u'c')}));
    // The array keeps its length of 27 although the remarks end at index 10.
    EXPECT_EQ(l.glijn.size(), 27);

    // Remarks beyond the 27 lines make the array longer.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("regel %1").arg(i);
    setCar({{"factopm", many.join(u'\n')}});
    const usedcars::OrderLines more = lines(usedcars::orderTerms(cars(), clock.day));
    // Six fixed lines, as the export flag is off here, and one for each of the 40 remarks: 46,
    // well past 27.
    EXPECT_EQ(more.glijn.size(), 6 + 40);
    EXPECT_EQ(more.glijn.last(), "   regel 39");
}

TEST_F(Order, TheWholeRoadPrintsTwoCopiesAndWritesTheBuyer)
{
    configureFlag(config::eserver::ConditionsOfSalePage, QStringLiteral("1"));
    // Emptied so that the buyer's name found on the car afterwards can come from this run alone.
    setCar({{"klantnaam", ""}});
    // Leaving the price field must carry the new price into the terms: 12100 / 1.21 = 10000.00 net
    // and 2100.00 VAT, the figures looked for on the paper below.
    script([](FormModel &f) { EXPECT_TRUE(f.leave("besteur", "12100")); });
    run();
    EXPECT_EQ(host.shown,
              QStringList({"fcadd5", "klantenzoek", "klantedit3", "okkvoorschot", "okklijst1"}));
    EXPECT_EQ(text("okkazie", car, "klantnaam"), "Jan Peeters");
    EXPECT_EQ(text("okkazie", car, "klantstraa"), "Kerkstraat 1");
    EXPECT_EQ(text("okkazie", car, "klantplaat"), "9000 Gent");
    ASSERT_EQ(recording.selected.size(), 1) << "one job";
    EXPECT_EQ(recording.selected.first().kind, Kind::Default);
    EXPECT_EQ(recording.copies, 2);
    // The flag is true while another copy follows on the same job and false behind the last one.
    EXPECT_EQ(conditions, QList<bool>({true, false})) << "behind each copy";
    const QString all = allText();
    EXPECT_EQ(
            all.count(
                    u"Verkoopprijs 12100Euro(InclBtw) = 10000.00Euro(ExclBtw) + 2100.00Euro(BTW)"),
            2);
    EXPECT_TRUE(all.contains(u"Handtekening verkoper voor ontvangen"));
    EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u", "));
}

// The number of copies and the trade-in are decided apart: zero copies still takes the trade-in
// in, whereas Cancel stops both. Escape counts as going on, with the two default copies, even
// though the chassis number is too short.
TEST_F(Order, WaysOutOfTheDataScreen)
{
    struct Case
    {
        const char *name;
        std::function<void(FormModel &)> screen;
        const char *button;
        bool pdfOnly;
        bool federation;
        int copies;        // printed
        bool tradeInTaken; // in federation mode
        QStringList messages;
    };
    // Sixteen characters, one short of the full chassis number that `setCar` writes below.
    const auto shortChassis = [](FormModel &f) {
        EXPECT_TRUE(f.leave("chassis", "W0L0AHL355555555"));
    };
    const Case cases[] = {
            {"no copies asked",
             [](FormModel &f) { f.leave("printnum", "0"); },
             "print",
             false,
             true,
             0,
             true,
             {}},
            {"PDF only, three copies asked",
             [](FormModel &f) { f.leave("printnum", "3"); },
             "print",
             true,
             false,
             1,
             false,
             {}},
            {"Escape with a short chassis number",
             [shortChassis](FormModel &f) {
                 shortChassis(f);
                 f.escape();
             },
             "print",
             false,
             true,
             2,
             true,
             {usedcars::chassisLengthWarning}},
            {"Cancel", [](FormModel &) {}, "cancel", false, true, 0, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written in every turn, since the configuration lives on through the
        // loop and a case would otherwise inherit the setting of the one before.
        configure([&](config::FcVar &fc) {
            fc.fcdepannag = c.pdfOnly;
            fc.setSwitch(config::eadres::FederationOrderForm, c.federation);
        });
        // The earlier case has filled in the buyer's name, so the record is put back to the same
        // start. The `aank` fields describe a car to trade in; without the federation switch they
        // must lead to no new record.
        setCar({{"chassis", "W0L0AHL3555555555"},
                {"aankmerk", "VW Polo"},
                {"aankaank", dec("1500")},
                {"aankexcl", dec("1500")},
                {"klantnaam", ""}});
        // Clears the counters and jobs of the last case but keeps the object itself, which the
        // run's services refer to.
        recording = {};
        const quint32 before = records("okkazie");
        // Messages pile up over the cases, so the comparison starts from the count at this point.
        // The record count is handled in the same way.
        const qsizetype seen = ui.messages().size();
        script(c.screen, c.button);
        run();
        EXPECT_EQ(recording.copies, c.copies);
        EXPECT_EQ(records("okkazie"), before + (c.tradeInTaken ? 1 : 0));
        EXPECT_EQ(ui.messages().mid(seen), c.messages);
        EXPECT_EQ(text("okkazie", car, "klantnaam"), "Jan Peeters") << "kept also after a cancel";
        if (c.pdfOnly) {
            ASSERT_EQ(recording.selected.size(), 1);
            EXPECT_EQ(recording.selected.first().kind, Kind::Pdf);
            EXPECT_EQ(recording.selected.first().pdfFile,
                      QDir(dir.filePath("facturen")).filePath("bestelokk.pdf"));
            EXPECT_TRUE(recording.selected.first().showPdf);
        }
        // What a trade-in record holds is the trade-in function's; here only that there is one.
        if (c.tradeInTaken) {
            EXPECT_EQ(text("okkazie", records("okkazie"), "merk"), "VW Polo");
            store::WorkArea &cs = cars();
            // Makes the new trade-in record current after the flow has closed the table, so the
            // invoice number lands on it and not on the sold car.
            onCar(records("okkazie"));
            ASSERT_TRUE(cs.replace(u"factnr", dec("1")).ok()) << "out of the next case's way";
        }
    }
}

// The length warning comes on leaving the field, the message about the missing number on pressing
// print, and the screen stays open after both. The fuel choice is on the car's record at once,
// before the screen closes.
TEST_F(Order, TheScreenKeepsAShortChassisAndTheFuelGoesOnTheCar)
{
    onCar(car);
    OrderTerms terms = usedcars::orderTerms(cars(), clock.day);
    usedcars::OkkvoorschotForm form(*ctx, terms);
    EXPECT_TRUE(form.leave("chassis", "W0L0AHL355555555"));
    form.press("print");
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages(),
              QStringList({usedcars::chassisLengthWarning, usedcars::chassisMissingMessage}));
    EXPECT_EQ(form.text("chassis"), "W0L0AHL355555555") << "what was typed stays";
    form.choose("brandstof", 3);
    EXPECT_EQ(cars().text(u"brandstof"), "L");
    EXPECT_TRUE(form.leave("chassis", "W0L0AHL3555555555"));
    // Closes the screen now that the chassis number has its full length; the terms handed to the
    // form are read after this.
    form.ctrlW();
    EXPECT_TRUE(form.isClosed());
    EXPECT_EQ(terms.bestdat, QDate(2026, 5, 18));
    EXPECT_EQ(terms.bestbtw, dec("2100.00"));
    EXPECT_EQ(terms.bestexcl, dec("10000.00"));
}

TEST_F(Order, FrenchBuyerGetsThePositionedPageWithoutConditions)
{
    // Switched on so that the empty `conditions` list means something: with the flag off no pages
    // would be expected for any buyer.
    configureFlag(config::eserver::ConditionsOfSalePage, QStringLiteral("1"));
    setBuyer({{"frans", true}, {"gsm", "0475 11 22 33"}});
    // The Dutch lines would cut these 200 characters at 84; the French page is expected to keep
    // them whole in one row.
    const QString remark = QString(200, u'r');
    setCar({{"factopm", remark}, {"brandstof", "B"}});
    script([](FormModel &f) {
        f.leaveDate("bestdat", QDate());
        f.leave("printnum", "1");
    });
    run();
    EXPECT_TRUE(conditions.isEmpty());
    ASSERT_EQ(recording.jobs.size(), 1);
    const print::Recorder &r = *recording.jobs.first();
    // A marker for a missing text, so a failure tells nothing printed there from an empty text
    // printed there.
    auto at = [&r](double row, double col) {
        const print::TextItem *t = r.textAt(1, row, col);
        return t ? t->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(at(11, 52), "Jan Peeters");
    EXPECT_EQ(at(19, 4), "Date bon de commande:04/05/2026");
    EXPECT_EQ(at(22, 7), "Marque du véhicule");
    EXPECT_EQ(at(26.8, 31), "Essence");
    // `allText` joins the texts with line feeds, so the line feed right after the colon proves
    // that no date follows the label.
    const QString all = allText();
    EXPECT_TRUE(all.contains(u"Condition ou période de retrait du véhicule : \n"))
            << "printed with an empty date";
    EXPECT_TRUE(all.contains(u"   * Délivraison de l'attestation du car-pass"));
    EXPECT_EQ(all.count(remark), 1) << "one row";
    EXPECT_TRUE(all.contains(u"GSM 0475 11 22 33"));
}

TEST_F(Order, APrinterThatCannotBeChosenIsSaidInTheScreensLanguage)
{
    // `select` then answers false before it notes the device or starts a job. The message follows
    // the language set on the user interface.
    recording.refuse = true;
    ui.setLanguage(app::Language::French);
    script([](FormModel &) {});
    run();
    EXPECT_EQ(ui.messages(), QStringList({"L'imprimante n'a pas pu être choisie."}));
}

// Just the capital E selects the wide template; an empty letter and the other letter tried fall
// back to the normal one.
TEST(OrderTemplate, TheLayoutLetterEChoosesTheWideLetterhead)
{
    EXPECT_EQ(usedcars::orderTemplate(""), "okkbest");
    EXPECT_EQ(usedcars::orderTemplate("E"), "okkbese");
    EXPECT_EQ(usedcars::orderTemplate("c"), "okkbest");
}

} // namespace
