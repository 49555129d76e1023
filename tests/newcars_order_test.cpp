// The new-car orders: what the pages say of the car and the deposit, the garage's form, the
// federation's form with its trade-in, and the road through the order flow with its archive.

#include "config/flagslots.h"
#include "docflow/pdfnames.h"
#include "newcarflows/carprintlines.h"
#include "newcarflows/federation.h"
#include "newcarflows/ordercopies.h"
#include "newcarflows/orderflow.h"
#include "newcarflows/orderform.h"
#include "newcars_order_fixture.h"

namespace {

using namespace nwordertest;
using Kind = printing::OutputDevice::Kind;

// Checks new-car orders from the single text lines up to the whole order flow. Some tests call the
// line builders or construct the garage's or the federation's form directly on the current car;
// the others queue the answers with scriptOrder and then call run, which puts the car in place and
// starts orderFlow. That order matters, because the dialogs are answered while the flow is
// running. The results are read from the car's record, from the recorder's devices, jobs and
// copies, and from the flags collected by the conditions callback.
class NewCarOrder : public NewCarOrderFixture
{
protected:
    void run()
    {
        onNewCar();
        newcars::orderFlow(*ctx, card, [this](app::RunContext &, print::PrintJob &, bool joins) {
            conditions << joins;
            return true;
        });
        expectOnScript();
    }
    QString newCarText(const QString &field)
    {
        return text(QStringLiteral("gvdwagen"), newCar, field);
    }
    Decimal newCarNumber(const QString &field)
    {
        return value(QStringLiteral("gvdwagen"), newCar, field).toDecimal();
    }
    QString archive() const
    {
        return QDir(dir.filePath(QStringLiteral("facturen")))
                .filePath(QStringLiteral("wagenbestelJan Peeters20260504.pdf"));
    }

    QList<bool> conditions;
};

TEST(CustomerPdfName, KeepsInnerBlanksAndDropsWhatAFileNameCannotHold)
{
    struct Case
    {
        const char *name;
        const char *expected;
    };
    // Outer blanks go and inner ones stay, so taking the slash out of "De Smet / Zonen" leaves two
    // blanks side by side. A tab is dropped, not turned into a blank. A name with nothing usable
    // left still gives a valid file name of prefix and date.
    const Case cases[] = {
            {"  Jan Peeters  ", "wagenofferteJan Peeters20250305.pdf"},
            {"De Smet / Zonen", "wagenofferteDe Smet  Zonen20250305.pdf"},
            {"../../etc", "wagenofferteetc20250305.pdf"},
            {"a:b*c?d\"e<f>g|h\\i", "wagenofferteabcdefghi20250305.pdf"},
            {" .. ", "wagenofferte20250305.pdf"},
            {"", "wagenofferte20250305.pdf"},
            {"Tab\there", "wagenofferteTabhere20250305.pdf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = newcars::customerPdfName(
                QStringLiteral("wagenofferte"), QString::fromUtf8(c.name), QDate(2025, 3, 5));
        EXPECT_EQ(name, QString::fromUtf8(c.expected));
        // A slash left in the name would make it a path and put the file outside the folder it is
        // meant for.
        EXPECT_FALSE(name.contains(u'/'));
    }
}

TEST_F(NewCarOrder, TheDepositAndTheWarrantyAsTheOrderWritesThem)
{
    struct Case
    {
        const char *deposit;
        const char *line;
    };
    // The deposit is written in whole euros, with the half rounded up: 250.50 becomes 251 and
    // 250.49 becomes 250. A zero deposit gets its own sentence without a date, even though voordat
    // is filled in.
    const Case deposits[] = {
            {"250.50", "Voorschot van 251 euro ontvangen op datum van 02/05/2026"},
            {"250.49", "Voorschot van 250 euro ontvangen op datum van 02/05/2026"},
            {"0", "Er werd geen voorschot ontvangen"},
    };
    for (const Case &c : deposits) {
        SCOPED_TRACE(c.deposit);
        setNewCar({{"voorschot", dec(c.deposit)}, {"voordat", QDate(2026, 5, 2)}});
        EXPECT_EQ(newcars::depositLine(newCars()), QString::fromLatin1(c.line));
    }
    // One and a half years is written as 2, but half a year stays 0.5 and is not rounded up to 1.
    // The fixture's car has 1.5, which is why other tests expect a warranty of 2 years.
    const std::pair<const char *, const char *> years[] = {
            {"1.5", "2"}, {"0.5", "0.5"}, {"5", "5"}, {"1", "1"}};
    for (const auto &[in, out] : years) {
        SCOPED_TRACE(in);
        EXPECT_EQ(newcars::warrantyYears(dec(in)), QString::fromLatin1(out));
    }
}

TEST_F(NewCarOrder, TheCarsDataAndClausesFillTheirSlotsFromTheStart)
{
    // The blank colour and the false documenten are there to show that a missing value takes no
    // slot.
    setNewCar({{"co2", dec("128")}, {"stock", true}, {"documenten", false}, {"kleur", " "}});
    const QStringList data = newcars::carDataLines(newCars());
    ASSERT_EQ(data.size(), newcars::carDataSlots);
    // Labels and values alternate, so four filled fields take slots 0 to 7. The blank colour
    // leaves neither its label nor a gap, and slot 8 is already empty.
    EXPECT_EQ(data.mid(0, 8),
              QStringList({"Wagenmerk",
                           "Skoda Octavia",
                           "Chassisnummer",
                           "tmbaaaaa000000001",
                           "Brandstof",
                           "Benzine",
                           "CO2 in g/km",
                           "128"}));
    EXPECT_EQ(data.at(8), "");
    // The stock clause takes two lines and the warranty follows directly. Nothing is written for
    // documenten, so the last slot is an empty string and the list keeps its length.
    EXPECT_EQ(newcars::clauseLines(newCars()),
              QStringList({"Verkoop van stockwagen in de staat waarin het zich bevindt,",
                           "alsook de herkomst en verkoopsvoorwaarden door de koper gekend.",
                           "Garantie : 2 jaar",
                           ""}));
    // A remark line holds 110 characters, so the 120 x's fill one slot and spill 10 into the next.
    // That moves the rest down by one: "d", the fourth line of the memo, lands at index 4.
    const QString memo = QString(120, u'x') + QStringLiteral("\r\nb\r\nc\r\nd\r\ne\r\nf");
    const QStringList remarks = newcars::remarkLines(memo);
    ASSERT_EQ(remarks.size(), newcars::remarkSlots);
    EXPECT_EQ(remarks.at(0), QString(110, u'x'));
    EXPECT_EQ(remarks.at(1), QString(10, u'x'));
    EXPECT_EQ(remarks.at(4), "d");
}

TEST_F(NewCarOrder, TheGarageFormOpensWithTheConfiguredCopiesAndKeepsADepositsDate)
{
    struct Case
    {
        const char *copies;
        int printnum;
        QDate stored; // voordat before the opening
        QDate after;
    };
    const QDate earlier(2026, 4, 1);
    // A blank setting proposes 2 copies, while an explicit "0" is respected as none. Opening the
    // form also dates a deposit that has no date yet with today, but leaves an existing date
    // alone.
    const Case cases[] = {
            {"3", 3, earlier, earlier},
            {" ", 2, QDate(), clock.day},
            {"0", 0, earlier, earlier},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.copies);
        configureFlag(config::eserver::ProposedCopies, QString::fromLatin1(c.copies));
        setNewCar({{"voordat", c.stored}, {"voorschot", dec("100")}});
        // The constructor alone does the work checked here: it sets printnum and writes voordat
        // into the record before anything is typed.
        newcars::OrderForm form(*ctx);
        EXPECT_EQ(ctx->vars.printnum, c.printnum);
        EXPECT_EQ(newCars().date(u"voordat"), c.after);
        EXPECT_EQ(form.text("printnum"), QString::number(c.printnum));
    }
}

TEST_F(NewCarOrder, TheGarageFormsDepositEntersNoTotalAndADifferentOneIsDatedToday)
{
    setNewCar({{"voordat", QDate(2026, 4, 1)}, {"voorschot", dec("100")}});
    newcars::OrderForm form(*ctx);
    const QString total = form.text("tebetalen");
    EXPECT_EQ(total, "24200.00"); // 19000 + 1000 at 21 %
    // Leaving the box with the amount it already had counts as no change, so the date of 1 April
    // stays. Only the 250.50 typed further on moves it to today.
    ASSERT_TRUE(form.leave("voorschot", "100"));
    EXPECT_EQ(newCars().date(u"voordat"), QDate(2026, 4, 1));
    ASSERT_TRUE(form.leave("voorschot", "250.50"));
    EXPECT_EQ(newCars().date(u"voordat"), clock.day);
    // The deposit is not subtracted here, unlike on the federation's form, where it lowers the
    // balance.
    EXPECT_EQ(form.text("tebetalen"), total);
}

TEST_F(NewCarOrder, TheGarageFormsWaysOut)
{
    struct Case
    {
        const char *how;
        const char *chassis;
        int printnum;
        const char *storedChassis;
        const char *btw;
        const char *fuel;
    };
    // The chassis typed has 16 characters, one short. The form warns but accepts it, and it is in
    // the record on every way out; only printing turns it into capitals and stores the rate in btw
    // and the chosen fuel. Cancel sets printnum to 0, but Escape leaves it at 2, so a printnum
    // above zero does not mean that the order was confirmed.
    const Case cases[] = {
            {"print", "tmbaaaaa00000000", 2, "TMBAAAAA00000000", "6.00", "D"},
            {"cancel", "tmbaaaaa00000000", 0, "tmbaaaaa00000000", "0.00", "B"},
            {"escape", "tmbaaaaa00000000", 2, "tmbaaaaa00000000", "0.00", "B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // Undoes what the print case stored. The chassis "x" differs from all expected values, so
        // the check below can only pass if the form wrote the field.
        setNewCar({{"btw", dec("0")}, {"brandstof", "B"}, {"chassis", "x"}});
        newcars::OrderForm form(*ctx);
        ASSERT_TRUE(form.leave("chassis", QString::fromLatin1(c.chassis)));
        EXPECT_EQ(ui.messages().last(), "Het chassisnummer moet 17 karakters lang zijn");
        ASSERT_TRUE(form.leave("btwnw", "6"));
        form.choose("brandstof", 0);
        if (QByteArray(c.how) == "escape")
            form.escape();
        else
            form.press(QString::fromLatin1(c.how));
        EXPECT_TRUE(form.isClosed());
        EXPECT_EQ(ctx->vars.printnum, c.printnum);
        EXPECT_EQ(newCars().text(u"chassis"), QString::fromLatin1(c.storedChassis));
        EXPECT_EQ(newCars().number(u"btw").toString(2), QString::fromLatin1(c.btw));
        EXPECT_EQ(newCars().text(u"brandstof"), QString::fromLatin1(c.fuel));
    }
}

TEST_F(NewCarOrder, TheWholeRoadArchivesThenPrintsAndCopiesTheCustomerIntoTheCar)
{
    setBuyer({{"email", "jan@peeters.be"}, {"gsm", "0470 12 34 56"}});
    // The empty screen leaves the form open, so scriptOrder presses print on it.
    scriptOrder([](FormModel &) {});
    run();
    EXPECT_EQ(newCarText("klantnaam"), "Jan Peeters");
    EXPECT_EQ(newCarText("klantplaat"), "9000 Gent");
    EXPECT_EQ(newCarText("klantmail"), "jan@peeters.be");
    EXPECT_EQ(newCarText("klantgsm"), "0470 12 34 56");
    // Two devices but three copies: the archive is a job of its own, and both paper copies go to
    // the default printer in one job.
    ASSERT_EQ(recording.selected.size(), 2);
    EXPECT_EQ(recording.selected[0].kind, Kind::Pdf);
    EXPECT_EQ(recording.selected[0].pdfFile, archive());
    EXPECT_FALSE(recording.selected[0].showPdf);
    EXPECT_EQ(recording.selected[1].kind, Kind::Default);
    EXPECT_EQ(recording.copies, 3) << "the archive and two copies";
    const QString paper = allText(1);
    EXPECT_TRUE(paper.contains("Bestelbon nieuwe wagen"));
    EXPECT_TRUE(paper.contains("Er werd geen voorschot ontvangen"));
    EXPECT_TRUE(paper.contains("Handtekening koper, Jan Peeters"));
    EXPECT_TRUE(paper.contains("Garantie : 2 jaar")) << s(paper);
    EXPECT_TRUE(paper.contains("21.00%"));
    EXPECT_TRUE(paper.contains("4200.00")) << s(paper);
    // This garage's order never asks for conditions pages.
    EXPECT_TRUE(conditions.isEmpty());
    // The flow must hand back the list as it found it: the car's area selected on the same record,
    // and the customer table closed again.
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::gvdwagen);
    EXPECT_EQ(newCars().recno(), newCar);
    EXPECT_FALSE(ctx->workAreas().area(app::slot::klanten).isOpen());
}

TEST_F(NewCarOrder, TheGarageFormShowsTheTotalsTheOrderPrints)
{
    // 1000.03 less 7.5 % is 925.02775: the sale takes it in cents before the VAT.
    setNewCar({{"catprijs", dec("1000.03")}, {"kortcat", "7.5%"}, {"pop1", dec("0")}});
    QStringList shown;
    scriptOrder([&shown](FormModel &f) {
        for (const char *box : {"subtot", "btweuro", "tebetalen"})
            shown << f.text(box);
    });
    run();
    // Rounding first gives 925.03, VAT of 194.26 and a total of 1119.29. Carrying 925.02775
    // through unrounded would give 1119.28, so the last amount shows which way was taken.
    EXPECT_EQ(shown, (QStringList{"925.03", "194.26", "1119.29"}));
    const QString paper = allText(1);
    for (const QString &amount : shown)
        EXPECT_TRUE(paper.contains(amount)) << s(amount) << s(paper);
}

TEST_F(NewCarOrder, ASixPercentCustomerSeesAndGetsSixPercent)
{
    // The car itself still has 21 in btwnw, so the customer's setting must win over it before the
    // form shows its first amounts: 6 % of 20000 is 1200.00.
    setBuyer({{"btw6", true}});
    QString shown;
    scriptOrder([&shown](FormModel &f) { shown = f.text("btweuro"); });
    run();
    EXPECT_EQ(shown, "1200.00");
    const QString paper = allText(1);
    EXPECT_TRUE(paper.contains("6%"));
    EXPECT_TRUE(paper.contains("1200.00"));
    EXPECT_FALSE(paper.contains("21.00%"));
}

TEST_F(NewCarOrder, WaysOutOfTheFlowAndWhatTheyPrint)
{
    struct Case
    {
        const char *name;
        std::function<void(FormModel &)> screen;
        const char *copiesFlag;
        bool pdfOnly;
        int jobs;
        int copies;
    };
    // The archive and the paper are one job each, whatever the number of copies: three copies make
    // 2 jobs and 1 + 3 = 4 copies. With PDF only, the 3 is ignored and just the archive is made.
    // In the "no copies" case print is pressed, yet not even the archive appears.
    const Case cases[] = {
            {"cancel", [](FormModel &f) { f.press("cancel"); }, " ", false, 0, 0},
            {"escape", [](FormModel &f) { f.escape(); }, " ", false, 0, 0},
            {"no copies", [](FormModel &) {}, "0", false, 0, 0},
            {"three copies", [](FormModel &) {}, "3", false, 2, 4},
            {"PDF only", [](FormModel &) {}, "3", true, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configure([&](config::FcVar &fc) {
            fc.setFlag(config::eserver::ProposedCopies, QString::fromLatin1(c.copiesFlag));
            fc.fcdepannag = c.pdfOnly;
        });
        recording.selected.clear();
        recording.jobs.clear();
        recording.copies = 0;
        scriptOrder(c.screen);
        run();
        EXPECT_EQ(recording.jobs.size(), c.jobs);
        EXPECT_EQ(recording.copies, c.copies);
        if (c.pdfOnly && !recording.selected.isEmpty()) {
            EXPECT_EQ(recording.selected[0].pdfFile, archive());
            EXPECT_TRUE(recording.selected[0].showPdf);
        }
    }
}

TEST_F(NewCarOrder, TheFederationStartsFromThePricedCarAndEscapeLeavesTheStockPrice)
{
    configureFlag(config::eadres::FederationOrderForm, "1");
    QStringList shown;
    scriptOrder([&shown](FormModel &f) {
        shown << f.text("ordexcl") << f.text("ordbtw") << f.text("ordnw") << f.text("bestsaldo");
        f.escape();
    });
    run();
    // The amounts come from the car's price, 20000.00 plus 4200.00 VAT, and not from the 1234.56
    // that the fixture stored in bestnw. After Escape that stored price must still be there.
    EXPECT_EQ(shown, QStringList({"20000.00", "4200.00", "24200.00", "24200.00"}));
    EXPECT_EQ(newCarNumber("bestnw").toString(2), "1234.56");
    EXPECT_TRUE(recording.jobs.isEmpty());
    EXPECT_EQ(records(QStringLiteral("okkazie")), 2u) << "no trade-in";
}

TEST_F(NewCarOrder, TheFederationsAmountsFollowTheTradeInAndTheDeposit)
{
    setNewCar({{"aankaank", dec("30")}, {"voorschot", dec("10")}});
    newcars::FederationAmounts amounts;
    newcars::FederationForm form(*ctx, amounts);
    // The trade-in comes off first and the deposit after it: 24200 - 30 = 24170, then 24170 - 10 =
    // 24160. With 150 typed as the price this becomes 120 and 110.
    EXPECT_EQ(form.text("ordnet"), "24170.00");
    EXPECT_EQ(form.text("bestsaldo"), "24160.00");
    ASSERT_TRUE(form.leave("ordnw", "150"));
    EXPECT_EQ(form.text("ordnet"), "120.00");
    EXPECT_EQ(form.text("bestsaldo"), "110.00");
    ASSERT_TRUE(form.leave("voorschot", "20"));
    // Read from the record, not from the form: the balance of 120 - 20 = 100 is stored as soon as
    // the deposit is left, without confirming.
    EXPECT_EQ(newCars().number(u"bestsaldo").toString(2), "100.00");
}

TEST_F(NewCarOrder, TheFederationsChoicesAreStoredOnConfirmingOnly)
{
    const char16_t *const fields[] = {u"bestkred", u"bestverz", u"bestonde", u"garantie"};
    setNewCar({{"voordat", QDate(2026, 4, 1)}}); // an order opened before: no first defaults
    // Each round says yes to one field and no to the other three, so an answer stored in the wrong
    // field would show up. Choice 0 is yes and choice 1 is no.
    for (int yes = 0; yes < int(std::size(fields)); ++yes) {
        SCOPED_TRACE(s(QString::fromUtf16(fields[yes])));
        // Clears the yes of the previous round, and the warranty that the fixture switched on.
        for (const char16_t *field : fields)
            setNewCar({{QString::fromUtf16(field), false}});
        newcars::FederationAmounts amounts;
        {
            // Escape confirms nothing.
            newcars::FederationForm form(*ctx, amounts);
            form.choose(QString::fromUtf16(fields[yes]), 0);
            form.escape();
            for (const char16_t *field : fields)
                EXPECT_FALSE(newCars().logical(field)) << s(QString::fromUtf16(field));
        }
        newcars::FederationForm form(*ctx, amounts);
        for (const char16_t *field : fields)
            form.choose(QString::fromUtf16(field), field == fields[yes] ? 0 : 1);
        form.press("print");
        ASSERT_TRUE(form.isClosed());
        for (const char16_t *field : fields)
            EXPECT_EQ(newCars().logical(field), field == fields[yes])
                    << s(QString::fromUtf16(field));
        // The form opens on what was stored.
        newcars::FederationForm again(*ctx, amounts);
        for (const char16_t *field : fields)
            EXPECT_EQ(again.choice(QString::fromUtf16(field)), field == fields[yes] ? 0 : 1);
    }
}

TEST_F(NewCarOrder, TheFederationFirstOpeningDefaultsAndCtrlWWantsTheChassis)
{
    setNewCar({{"chassis", "short"}});
    ctx->vars.zdatum = QDate(2026, 5, 4);
    newcars::FederationAmounts amounts;
    newcars::FederationForm form(*ctx, amounts);
    // The fixture leaves voordat empty, which makes this a first opening. Delivery is then
    // proposed 15 days after zdatum, 4 May to 19 May, and the four flags are set in the record at
    // once.
    EXPECT_EQ(newCars().date(u"levdatum"), QDate(2026, 5, 19));
    for (const char16_t *flag : {u"bestgarc", u"okkkeur", u"documenten", u"okkgarc"})
        EXPECT_TRUE(newCars().logical(flag)) << s(QString::fromUtf16(flag));
    // Ctrl+W confirms, but a chassis of five characters does not pass and the form stays open. The
    // garage's form only warns about a wrong length when the field is left.
    form.ctrlW();
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages().last(), "Het chassisnummer moet ingevuld worden");
}

TEST_F(NewCarOrder, TheFederationOrderArchivesWhatItPrintsAndTakesTheTradeInOnce)
{
    configureFlag(config::eadres::FederationOrderForm, "1");
    // One complete order with a trade-in. The answers for the trade-in form are queued inside the
    // order form's script and before "overname" is pressed, because that button opens it. The
    // order form stays open afterwards, so scriptOrder then presses print.
    const auto order = [this] {
        scriptOrder([this](FormModel &f) {
            host.form([](FormModel &t) {
                EXPECT_EQ(t.title(), "nwovername");
                EXPECT_TRUE(t.leave("aankmerx", "Ford Focus"));
                EXPECT_TRUE(t.leave("aankchasx", "wf0aaaaa000000001"));
                EXPECT_TRUE(t.leave("aankaanx", "1000"));
                t.setChecked("aankbtwx", true);
                t.press("ok");
            });
            f.press("overname");
        });
        run();
    };
    order();
    // The 1000 typed includes VAT at 21 %: 1000 / 1.21 is 826.45 without it, which leaves 173.55.
    EXPECT_EQ(newCarNumber("aankbtw").toString(2), "173.55");
    EXPECT_EQ(newCarNumber("aankexcl").toString(2), "826.45");
    ASSERT_EQ(recording.jobs.size(), 2);
    // The paper job holds two copies one after the other, so only as many of its lines as the
    // archive has are compared, which is the first copy.
    EXPECT_EQ(RecordingOutput::texts(*recording.jobs[0]).join(u'\n'),
              RecordingOutput::texts(*recording.jobs[1])
                      .join(u'\n')
                      .section(u'\n', 0, RecordingOutput::texts(*recording.jobs[0]).size() - 1));
    // The flag is true only for a copy that has another one after it in the same job. This is
    // checked before the second order, which would add to the list.
    EXPECT_EQ(conditions, QList<bool>({false, true, false})) << "archive, copy, last copy";
    EXPECT_TRUE(allText(0).contains("826.45"));
    // The fixture starts with two used cars, so the trade-in becomes record 3, with its chassis
    // number in capitals.
    EXPECT_EQ(records(QStringLiteral("okkazie")), 3u);
    EXPECT_EQ(text(QStringLiteral("okkazie"), 3, QStringLiteral("chassis")), "WF0AAAAA000000001");
    EXPECT_EQ(value(QStringLiteral("okkazie"), 3, QStringLiteral("catprijs")).toDecimal(),
              dec("-1"));
    // The second order is made a day later and enters the same trade-in again, so a new date alone
    // must not add another used car.
    clock.day = clock.day.addDays(1);
    order();
    EXPECT_EQ(records(QStringLiteral("okkazie")), 3u) << "one order, one trade-in";
}

} // namespace
