// The old order form with deposit: its notice, the order flow without anything written into
// the stock, the Dutch and French pages at their rows, and the signatures kept clear of long
// remarks.

#include "usedcarflows/order/oldorder.h"
#include "usedcars_order_fixture.h"

#include <QFileInfo>
#include <QImage>

namespace {

using namespace ordertest;
using usedcars::OrderTerms;
using Kind = printing::OutputDevice::Kind;

class OldOrder : public OrderFixture
{
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bitmaps")));
        QImage image(30, 10, QImage::Format_RGB32);
        image.fill(Qt::gray);
        for (const char *file : {"header.bmp", "header2.bmp", "footer.bmp", "footer2.bmp"})
            ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("bitmaps/") + file)));
    }
    void run()
    {
        onCar(car);
        usedcars::bestelokk(*ctx, card);
        expectOnScript();
    }
    // One form printed on a recorder of its own.
    print::Recorder page(const OrderTerms &terms)
    {
        onCar(car);
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        klanten().go(buyer);
        print::Recorder r;
        print::PrintJob job(r);
        usedcars::oldorder::printOldOrder(*ctx, job, terms);
        job.finish();
        return r;
    }
    OrderTerms terms() { return usedcars::orderTerms(cars(), clock.day); }

    static QString at(const print::Recorder &r, double row, double col)
    {
        const print::TextItem *t = r.textAt(1, row, col);
        return t ? t->text : QStringLiteral("<none>");
    }
    // The row of the last text that reads so; -1 for none.
    static double rowOf(const print::Recorder &r, const QString &text)
    {
        double row = -1; // the last one
        for (const print::TextItem &t : r.texts) {
            if (t.text == text)
                row = t.row;
        }
        return row;
    }
    static QStringList images(const print::Recorder &r)
    {
        QStringList out;
        for (const print::ImageItem &i : r.images)
            out << QStringLiteral("%1 %2").arg(i.box.row).arg(QFileInfo(i.source).fileName());
        return out;
    }
};

TEST_F(OldOrder, TwoCopiesOfTheDutchFormAndNothingWrittenIntoTheStock)
{
    configure([](config::FcVar &fc) { fc.setSwitch(config::eadres::FederationOrderForm, true); });
    setCar({{"klantnaam", ""},
            {"chassis", "W0L0AHL3555555555"},
            {"aankmerk", "VW Polo"},
            {"aankaank", dec("1500")},
            {"aankexcl", dec("1500")}});
    const quint32 before = records("okkazie");
    script([](FormModel &f) {
        EXPECT_TRUE(f.leave("besteur", "12100.50"));
        EXPECT_TRUE(f.leave("bestvoor", "500.50"));
    });
    run();
    EXPECT_EQ(ui.messages(), QStringList{usedcars::oldOrderNotice});
    EXPECT_EQ(host.shown,
              QStringList({"fcadd5", "klantenzoek", "klantedit3", "okkvoorschot", "okklijst1"}));
    EXPECT_EQ(text("okkazie", car, "klantnaam"), "") << "the buyer stays off the car";
    EXPECT_EQ(records("okkazie"), before) << "no trade-in taken into stock";
    ASSERT_EQ(recording.selected.size(), 1) << "one job";
    EXPECT_EQ(recording.selected.first().kind, Kind::Default);
    EXPECT_EQ(recording.copies, 2);
    const print::Recorder &r = *recording.jobs.first();
    EXPECT_EQ(r.pages, 2);
    EXPECT_EQ(at(r, 11, 52), "Jan Peeters");
    EXPECT_EQ(at(r, 19, 4), "Datum bestelbon: 04/05/2026");
    EXPECT_EQ(r.textAt(1, 19, 4)->font.face, "aSwIt Mono 437");
    EXPECT_EQ(r.textAt(1, 19, 4)->font.size, 9);
    const QString all = allText(0);
    EXPECT_EQ(all.count(u"Verkoopsprijs 12101 EURO"), 2) << "whole euros";
    EXPECT_EQ(all.count(u"Voorschot van 501 EURO ontvangen op 04/05/2026"), 2);
    EXPECT_EQ(all.count(u"Uiterste datum van afhaling door koper: 18/05/2026"), 2);
    EXPECT_EQ(all.count(u"   * Car-pass attest meegeleverd"), 2);
    EXPECT_EQ(all.count(u"   * Geen garantie, wagen is voor export"), 0);
    EXPECT_EQ(rowOf(r, "Handtekening koper voor ontvangen"), 56);
    EXPECT_EQ(at(r, 56, 47), "Handtekening verkoper voor ontvangen");
    EXPECT_EQ(images(r),
              QStringList({"1 header.bmp", "67 footer.bmp", "1 header.bmp", "67 footer.bmp"}));
}

TEST_F(OldOrder, PdfOnlyMakesOneShownFile)
{
    configure([](config::FcVar &fc) { fc.fcdepannag = true; });
    script([](FormModel &f) { f.leave("printnum", "3"); });
    run();
    EXPECT_EQ(recording.copies, 1);
    ASSERT_EQ(recording.selected.size(), 1);
    EXPECT_EQ(recording.selected.first().kind, Kind::Pdf);
    EXPECT_EQ(recording.selected.first().pdfFile,
              QDir(dir.filePath("facturen")).filePath("bestelokk.pdf"));
    EXPECT_TRUE(recording.selected.first().showPdf);
}

TEST_F(OldOrder, CancelInEachDialogPrintsNothingAndShowsTheListAgain)
{
    struct Case
    {
        const char *name;
        std::function<void()> steps;
        QStringList shown;
    };
    // Each case scripts its steps up to the closing of the new stock list.
    const Case cases[] = {
            {"start dialog",
             [this] {
                 press("Cancel");
                 scriptStockListClosed();
             },
             {"fcadd5", "okklijst1"}},
            {"lookup",
             [this] {
                 startDialog({{"zklant", "Peeters"}});
                 host.list([](ListModel &l) { l.escape(); });
                 scriptStockListClosed();
             },
             {"fcadd5", "klantenzoek", "okklijst1"}},
            {"buyer's form",
             [this] {
                 startDialog({{"zklant", "Peeters"}});
                 host.list([](ListModel &l) { l.click(0); });
                 press("terug");
                 scriptStockListClosed();
             },
             {"fcadd5", "klantenzoek", "klantedit3", "okklijst1"}},
            {"order screen",
             [this] { script([](FormModel &) {}, "cancel"); },
             {"fcadd5", "klantenzoek", "klantedit3", "okkvoorschot", "okklijst1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.shown.clear();
        recording = {};
        c.steps();
        run();
        EXPECT_EQ(host.shown, c.shown);
        EXPECT_EQ(recording.copies, 0);
        EXPECT_TRUE(recording.selected.isEmpty());
    }
}

TEST_F(OldOrder, LongRemarksPushTheSignaturesAndTheFooterDown)
{
    struct Case
    {
        const char *name;
        int memoLines;
        const char *fcnaam;
        bool pushed;
    };
    const Case cases[] = {
            {"no remarks", 0, "Garage Peeters", false},
            {"a few remarks", 3, "Garage Peeters", false},
            {"many remarks", 12, "Garage Peeters", true},
            {"many remarks, the clause instead of the footer", 16, "K&D Motors", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configure([&c](config::FcVar &fc) { fc.fcnaam = QString::fromLatin1(c.fcnaam); });
        QStringList memo;
        for (int i = 1; i <= c.memoLines; ++i)
            memo << QStringLiteral("opmerking %1").arg(i);
        setCar({{"factopm", memo.join(u'\n')}});
        const print::Recorder r = page(terms());
        const double signature = rowOf(r, "Handtekening koper voor ontvangen");
        double lastRemark = 0;
        for (const print::TextItem &t : r.texts) {
            if (t.text.startsWith(u"opmerking ")) {
                EXPECT_EQ(t.col, 7);
                lastRemark = std::max(lastRemark, t.row);
            }
        }
        if (c.pushed) {
            EXPECT_GT(signature, 56);
            EXPECT_DOUBLE_EQ(signature, lastRemark + 1.5);
        } else {
            EXPECT_EQ(signature, 56);
            EXPECT_LT(lastRemark, 56);
        }
        // Nothing of the block's last row runs into what stands under it.
        double blockEnd = 0;
        for (const print::TextItem &t : r.texts) {
            if (t.row >= signature && t.col == 4 && !t.text.startsWith(u"Met ondertekening")
                && !t.text.startsWith(u"de achterzijde"))
                blockEnd = std::max(blockEnd, t.row);
        }
        if (QString::fromLatin1(c.fcnaam).startsWith(u"K&D")) {
            const double clause = rowOf(r,
                                        "Met ondertekening van deze bestelbon aanvaardt de "
                                        "klant uitdrukkelijk de op");
            EXPECT_GT(clause, blockEnd);
            EXPECT_DOUBLE_EQ(rowOf(r, "de achterzijde van deze bestelbon weergegeven voorwaarden."),
                             clause + 1.5);
            EXPECT_EQ(r.images.size(), 1) << "no footer";
        } else {
            ASSERT_EQ(r.images.size(), 2);
            if (c.pushed)
                EXPECT_GE(r.images.last().box.row, blockEnd + 1.5);
            else
                EXPECT_EQ(r.images.last().box.row, 67);
        }
    }
}

TEST_F(OldOrder, TheCarLinesOfTheDutchForm)
{
    configure([](config::FcVar &fc) { fc.fcnaam = QStringLiteral("Garage Kervel#2"); });
    setCar({{"merk", ""},
            {"brandstof", "E"},
            {"cilinder", "1598"},
            {"kw", "81"},
            {"kleur", ""},
            {"kmstand", dec("64000.4")},
            {"ingebruik", QDate()}});
    setBuyer({{"telefoon", "09 123 45 67"}, {"gsm", ""}, {"postcode", "9000  "}});
    const print::Recorder r = page(terms());
    QStringList lines;
    for (const print::TextItem &t : r.texts) {
        if (t.row > 19 && t.row < 30)
            lines << QStringLiteral("%1 %2 %3")
                             .arg(qRound(t.row * 10) / 10.0)
                             .arg(t.col)
                             .arg(t.text);
    }
    EXPECT_EQ(lines,
              QStringList({"21 4 Gegevens van de wagen:",
                           "22.2 7 Chassisnummer",
                           "22.2 29 w0l0ahl3555555555",
                           QStringLiteral("23.4 7 1° ingebruik"),
                           "24.6 7 KMstand",
                           "24.6 29 64000 km",
                           "25.8 7 Brandstof",
                           "25.8 29 Elektrisch",
                           "27 7 Cilinderinhoud",
                           "27 29 1598",
                           "28.2 7 Vermogen",
                           "28.2 29 81",
                           "28.2 33  KW"}))
            << "an empty date prints nothing";
    const double signature = rowOf(r, "Handtekening koper voor ontvangen");
    EXPECT_EQ(at(r, signature + 3.2, 47), "Garage Kervel");
    EXPECT_EQ(at(r, signature + 5.6, 4), "9000 Gent");
    EXPECT_EQ(at(r, signature + 8, 4), "tel:09 123 45 67");
    EXPECT_EQ(images(r), QStringList({"1 header2.bmp", "67 footer2.bmp"}));
}

TEST_F(OldOrder, TheFrenchFormInTheSmallerFontWithTheCountryAboveTheTown)
{
    setBuyer({{"frans", true}, {"land", "Belgie"}});
    setCar({{"brandstof", "H"}, {"factopm", ""}});
    OrderTerms t = terms();
    t.besteur = dec("9999.5");
    t.bestvoor = dec("250.5");
    const print::Recorder r = page(t);
    EXPECT_EQ(at(r, 19, 4), "Date bon de commande:04/05/2026");
    EXPECT_EQ(r.textAt(1, 19, 4)->font.size, 9);
    const QString all = [&r] {
        QStringList out;
        for (const print::TextItem &i : r.texts)
            out << i.text;
        return out.join(u'\n');
    }();
    EXPECT_TRUE(all.contains(u"Hybride"));
    EXPECT_TRUE(all.contains(u"9999.50 EURO")) << "two decimals";
    EXPECT_TRUE(all.contains(u"Accompte de 251 EURO reçu le 04/05/2026"));
    EXPECT_GT(rowOf(r, "9000 Gent"), rowOf(r, "Belgie")) << s(all);
    EXPECT_FALSE(all.contains(u"Handtekening"));
}

} // namespace
