// The new-car offer: the flow from the buyer to the print; the archive and the copies, the
// PDF-only switch, the conditions pages of the garage that wants them, and the rate the sale
// form showed.

#include "newcarflows/offer.h"
#include "newcars_order_fixture.h"

#include <QFileInfo>

namespace {

using namespace nwordertest;
using Kind = printing::OutputDevice::Kind;

// Runs new-car offers against a recorder and checks devices, copies, page texts and file names.
// The first two tests call printOffer directly, so SetUp must already have the buyer current in
// klanten, the date in zdatum and the car selected. The last test goes through offerFlow instead,
// with its dialogs answered by a script queued beforehand. The recorder and the conditions list
// keep growing within a test, so each loop clears what it is about to check.
class Offer : public NewCarOrderFixture
{
protected:
    void SetUp() override
    {
        NewCarOrderFixture::SetUp();
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        klanten().go(buyer);
        ctx->vars.zdatum = QDate(2025, 3, 5);
        // Comes last because it leaves gvdwagen as the selected area with the priced car current,
        // after klanten was opened.
        onNewCar();
    }
    void print(int copies)
    {
        ctx->vars.printnum = copies;
        // The callback stands in for the printer of the conditions pages: it only notes the flag
        // it was given and reports success.
        newcars::printOffer(*ctx, [this](app::RunContext &, print::PrintJob &, bool joins) {
            conditions << joins;
            return true;
        });
    }
    // The name joins a fixed prefix, the buyer's name and zdatum as yyyyMMdd, so it holds only
    // while SetUp's date of 5 March 2025 stands.
    QString file() const
    {
        return QDir(dir.filePath(QStringLiteral("facturen")))
                .filePath(QStringLiteral("wagenofferteJan Peeters20250305.pdf"));
    }

    QList<bool> conditions;
};

TEST_F(Offer, CopiesArchiveAndConditionsByTheConfiguration)
{
    struct Case
    {
        const char *name;
        int copies;
        bool pdfOnly;
        const char *fcnaam;
        QList<Kind> devices;
        // Counts the archive too: three copies on paper give 1 + 3 = 4, PDF only gives 1 whatever
        // was asked, and zero copies gives no archive either.
        int printed;
        // One flag per call of the callback. On paper the two copies give true, then false, and
        // the archive gives no entry; with PDF only the archive itself gives the single false.
        QList<bool> conditions;
    };
    const Case cases[] = {
            {"three copies", 3, false, "Garage Peeters", {Kind::Pdf, Kind::Default}, 4, {}},
            {"two copies", 2, false, "Garage Peeters", {Kind::Pdf, Kind::Default}, 3, {}},
            {"none", 0, false, "Garage Peeters", {}, 0, {}},
            {"PDF only", 3, true, "Garage Peeters", {Kind::Pdf}, 1, {}},
            {"vinterholm paper",
             2,
             false,
             "Vinterholm Motors",
             {Kind::Pdf, Kind::Default},
             3,
             {true, false}},
            {"vinterholm PDF only", 2, true, "Vinterholm Motors", {Kind::Pdf}, 1, {false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configure([&](config::FcVar &fc) {
            fc.fcdepannag = c.pdfOnly;
            fc.fcnaam = QString::fromLatin1(c.fcnaam);
        });
        recording.selected.clear();
        recording.copies = 0;
        conditions.clear();
        print(c.copies);
        QList<Kind> devices;
        for (const printing::OutputDevice &d : recording.selected)
            devices << d.kind;
        EXPECT_EQ(devices, c.devices);
        EXPECT_EQ(recording.copies, c.printed);
        EXPECT_EQ(conditions, c.conditions);
        // With zero copies no device was selected, so there is no first entry to look at.
        if (!recording.selected.isEmpty()) {
            EXPECT_EQ(recording.selected[0].pdfFile, file());
            // The archive is opened for viewing only when it is the sole output.
            EXPECT_EQ(recording.selected[0].showPdf, c.pdfOnly);
        }
    }
}

TEST_F(Offer, PrintsAtTheRateTheFormShowed)
{
    struct Case
    {
        const char *rate;
        const char *label;
        const char *vat;
    };
    // The base is 20000 less 5 %, plus the option of 1000, so 20000: 6 % of it is 1200.00 and 21 %
    // is 4200.00. The two rates are also written differently, one without decimals.
    const Case cases[] = {{"6", "6%", "1200.00"}, {"21", "21.00%", "4200.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        setNewCar({{"btwnw", dec(c.rate)}});
        // Without this, job 0 in the second pass would still be the archive printed at 6 %.
        recording.jobs.clear();
        print(1);
        const QString paper = allText();
        EXPECT_TRUE(paper.contains("Offerte nieuwe wagen"));
        EXPECT_TRUE(paper.contains(QString::fromLatin1(c.label))) << s(paper);
        EXPECT_TRUE(paper.contains(QString::fromLatin1(c.vat)));
        EXPECT_EQ(allText(0), paper) << "the archive says what the paper says";
    }
}

TEST_F(Offer, TheFlowAsksTheBuyerShowsTheCarAndPrintsWhatTheFormShowed)
{
    struct Case
    {
        const char *name;
        std::function<void()> script;
        int copies; // the archive and the paper copies
        QStringList shown;
    };
    const Case cases[] = {
            {"printed",
             [this] {
                 startDialog({{"zklant", "Peeters"}});
                 host.list([](ListModel &l) { l.click(0); });
                 press("verder");
                 host.form([](FormModel &f) {
                     EXPECT_TRUE(f.leave("catprijs", "30000"));
                     EXPECT_EQ(f.text("tebetalen"), "35695.00"); // 28500 + 1000 at 21 %
                     f.press("opslaan");
                 });
             },
             3,
             {"fcadd5", "klantenzoek", "klantedit3", "gvdwagen"}},
            {"the car form left with Escape",
             [this] {
                 startDialog({{"zklant", "Peeters"}});
                 host.list([](ListModel &l) { l.click(0); });
                 press("verder");
                 host.form([](FormModel &f) { f.escape(); });
             },
             0,
             {"fcadd5", "klantenzoek", "klantedit3", "gvdwagen"}},
            {"the start dialog cancelled", [this] { press("Cancel"); }, 0, {"fcadd5"}},
    };
    configure([](config::FcVar &fc) { fc.fcnaam = QStringLiteral("Garage Peeters"); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the price back, since the first case types 30000 into the car form.
        setNewCar({{"catprijs", dec("20000")}});
        onNewCar();
        // SetUp left klanten open. Closing it here means the flow has to find the buyer itself,
        // and the closing check below then speaks of the flow alone.
        ctx->workAreas().close(app::slot::klanten);
        recording.selected.clear();
        recording.jobs.clear();
        recording.copies = 0;
        host.shown.clear();
        c.script();
        newcars::offerFlow(
                *ctx, card, [](app::RunContext &, print::PrintJob &, bool) { return true; });
        expectOnScript();
        EXPECT_EQ(host.shown, c.shown);
        EXPECT_EQ(recording.copies, c.copies);
        if (c.copies > 0) {
            // SetUp's zdatum is in 2025, so this name also proves that the flow does not reuse a
            // date left over from before.
            EXPECT_EQ(QFileInfo(recording.selected[0].pdfFile).fileName(),
                      QStringLiteral("wagenofferteJan Peeters20260504.pdf"))
                    << "dated the day of the offer";
            // Job 0 is the archive, job 1 the paper.
            const QString paper = allText(1);
            EXPECT_TRUE(paper.contains("Offerte nieuwe wagen"));
            EXPECT_TRUE(paper.contains("Jan Peeters")) << s(paper);
            EXPECT_TRUE(paper.contains("35695.00")) << s(paper);
        }
        // The list is shown again on the car.
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::gvdwagen);
        EXPECT_EQ(newCars().recno(), newCar);
        EXPECT_FALSE(ctx->workAreas().area(app::slot::klanten).isOpen());
    }
}

} // namespace
