// The delivery note of a used car: its data screen, its page at the fixed rows, and the copies.

#include "usedcarflows/delivery/leveringsbon.h"
#include "usedcarflows/delivery/okkleveringsbon.h"
#include "usedcarflows/delivery/printlev.h"
#include "usedcars_order_fixture.h"

namespace {

using namespace ordertest;
using Kind = printing::OutputDevice::Kind;

class Delivery : public OrderFixture
{
protected:
    void run()
    {
        onCar(car);
        usedcars::leveringsbon(*ctx, card);
        expectOnScript();
    }
    // The note printed on a recorder of its own.
    print::Recorder page(const usedcars::DeliveryTerms &terms)
    {
        onCar(car);
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        klanten().go(buyer);
        print::Recorder r;
        print::PrintJob job(r);
        usedcars::printlev(*ctx, job, terms);
        job.finish();
        return r;
    }
};

TEST_F(Delivery, DefaultChoicesGiveTwoIdenticalPages)
{
    script([](FormModel &) {});
    run();
    EXPECT_EQ(host.shown,
              QStringList({"fcadd5", "klantenzoek", "klantedit3", "okkleveringsbon", "okklijst1"}));
    ASSERT_EQ(recording.jobs.size(), 1);
    const print::Recorder &r = *recording.jobs.first();
    EXPECT_EQ(r.pages, 2);
    QStringList first, second;
    for (const print::TextItem &t : r.texts)
        (t.page == 1 ? first : second) << QString::number(t.row) + u' ' + t.text;
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.contains(QStringLiteral("19 Leveringsbon")));
    EXPECT_TRUE(first.contains(QStringLiteral("45.5 Bankoverschrijving")));
    // A VAT car: inclusive on the price row, behind the sentence when that runs past 48.
    EXPECT_EQ(r.textAt(1, 31.5, 4)->text, "Verkoopsprijs is overeengekomen op 12100 EURO,");
    EXPECT_EQ(r.textAt(1, 31.5, 51)->text, "inclusief BTW (BTW wagen)");
    EXPECT_EQ(recording.selected.first().kind, Kind::Default);
}

TEST_F(Delivery, TheChosenFuelPrintsAndIsStored)
{
    script([](FormModel &f) {
        EXPECT_EQ(f.title(), "okkleveringsbon");
        f.choose("brandstof", 2);
        f.leave("printnum", "1");
    });
    run();
    EXPECT_EQ(text("okkazie", car, "brandstof"), "H");
    EXPECT_TRUE(allText().contains(u"Hybride"));
}

TEST_F(Delivery, EveryOptionalRowEndsAt61point6)
{
    configure([](config::FcVar &fc) { fc.fcnaam = QStringLiteral("Garage Peeters#2"); });
    setCar({{"btwwagen", false}, {"cilinder", "1598"}, {"kw", "81"}, {"brandstof", "D"}});
    setBuyer({{"telefoon", "09 123 45 67"}, {"gsm", "0475 11 22 33"}});
    usedcars::DeliveryTerms terms;
    terms.zdatum = clock.day;
    terms.besteur = dec("9999.5");
    terms.sleutels = 12;
    const print::Recorder r = page(terms);
    double last = 0;
    for (const print::TextItem &t : r.texts)
        last = std::max(last, t.row);
    EXPECT_DOUBLE_EQ(last, 61.6);
    EXPECT_EQ(r.textAt(1, 61.6, 4)->text, "GSM:0475 11 22 33");
    EXPECT_EQ(r.textAt(1, 33.9, 4)->text, "Verkoopsprijs is overeengekomen op 10000 EURO,");
    EXPECT_EQ(r.textAt(1, 35.1, 4)->text,
              "Bijzondere regeling van belastingheffing over de marge, BTW niet aftrekbaar.");
    EXPECT_EQ(r.textAt(1, 44.4, 4)->text, "Aantal sleutels meegeleverd: 12") << "ten or more whole";
    EXPECT_EQ(r.textAt(1, 31.2, 30)->text, " KW");
    EXPECT_EQ(r.textAt(1, 56.8, 47)->text, "Garage Peeters") << "before the #";
}

TEST_F(Delivery, VatRegimeAndDocumentsOnThePriceRow)
{
    struct Case
    {
        const char *name;
        bool vatCar;
        bool withinEu;
        bool inclusive;
        bool margin;
    };
    const Case cases[] = {
            {"VAT car", true, false, true, false},
            {"VAT car sold within the EU", true, true, false, false},
            {"margin car", false, false, false, true},
            {"margin car with the intra-EU flag", false, true, false, true}, // as its invoice
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCar({{"btwwagen", c.vatCar}, {"verkocht", c.withinEu}});
        usedcars::DeliveryTerms terms;
        terms.zdatum = clock.day;
        terms.levdocg = terms.levdoci = terms.levdock = terms.levdocc = terms.levdoco = false;
        const print::Recorder r = page(terms);
        bool inclusive = false, margin = false;
        for (const print::TextItem &t : r.texts) {
            inclusive = inclusive || t.text == u"inclusief BTW (BTW wagen)";
            margin = margin || t.text.startsWith(u"Bijzondere regeling");
            if (t.text == u"De volgende documenten zijn meegeleverd met het voertuig:") {
                const print::TextItem *keys = r.textAt(1, t.row + 1.8, 4);
                ASSERT_TRUE(keys);
                EXPECT_TRUE(keys->text.startsWith(u"Aantal sleutels"))
                        << "1.8 lower without documents";
            }
        }
        EXPECT_EQ(inclusive, c.inclusive);
        EXPECT_EQ(margin, c.margin);
    }
}

TEST_F(Delivery, CancelAfterChangingTheColourKeepsItAndPrintsNothing)
{
    script([](FormModel &f) { EXPECT_TRUE(f.leave("kleur", "Rood")); }, "cancel");
    run();
    EXPECT_EQ(text("okkazie", car, "kleur"), "Rood");
    EXPECT_TRUE(recording.selected.isEmpty());
    EXPECT_EQ(recording.copies, 0);
}

TEST_F(Delivery, PdfOnlyIsOneShownFile)
{
    configure([](config::FcVar &fc) { fc.fcdepannag = true; });
    script([](FormModel &f) { f.leave("printnum", "4"); });
    run();
    ASSERT_EQ(recording.selected.size(), 1);
    EXPECT_EQ(recording.selected.first().pdfFile,
              QDir(dir.filePath("facturen")).filePath("leveringokk.pdf"));
    EXPECT_TRUE(recording.selected.first().showPdf);
    EXPECT_EQ(recording.copies, 1);
}

} // namespace
