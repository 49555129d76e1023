// The new-car offer's prints: the archive and the copies, the PDF-only switch, the conditions
// pages of the garage that wants them, and the rate the sale form showed.

#include "newcarflows/offer.h"
#include "newcars_order_fixture.h"

namespace {

using namespace nwordertest;
using Kind = printing::OutputDevice::Kind;

class Offer : public NewCarOrderFixture
{
protected:
    void SetUp() override
    {
        NewCarOrderFixture::SetUp();
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        klanten().go(buyer);
        ctx->vars.zdatum = QDate(2025, 3, 5);
        onNewCar();
    }
    void print(int copies)
    {
        ctx->vars.printnum = copies;
        newcars::printOffer(*ctx, [this](app::RunContext &, print::PrintJob &, bool joins) {
            conditions << joins;
            return true;
        });
    }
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
        int printed;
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
        if (!recording.selected.isEmpty()) {
            EXPECT_EQ(recording.selected[0].pdfFile, file());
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
    const Case cases[] = {{"6", "6%", "1200.00"}, {"21", "21.00%", "4200.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        setNewCar({{"btwnw", dec(c.rate)}});
        recording.jobs.clear();
        print(1);
        const QString paper = allText();
        EXPECT_TRUE(paper.contains("Offerte nieuwe wagen"));
        EXPECT_TRUE(paper.contains(QString::fromLatin1(c.label))) << s(paper);
        EXPECT_TRUE(paper.contains(QString::fromLatin1(c.vat)));
        EXPECT_EQ(allText(0), paper) << "the archive says what the paper says";
    }
}

} // namespace
