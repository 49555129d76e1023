// The purchase of a used car from a private seller: the road through its dialogs and where a
// cancel ends it, the print job of deeds and attestation, and the car's remarks after a deed.

#include "usedcars_purchase_fixture.h"

#include "platform/print/printjob.h"
#include "platform/print/recorder.h"

#include <QDir>

namespace {

using namespace purchasetest;
using Kind = printing::OutputDevice::Kind;

// GoogleTest builds a new fixture object for each test, so a test starts from the two cars in
// stock and can expect the first bought car as record 3. Within one test the loops share that
// object: cars, messages and noted prints pile up from turn to turn, which is why the loops below
// clear lists or compare with a count taken earlier.
class Purchase : public PurchaseFixture
{};

TEST_F(Purchase, TakesTheTypedCarIntoStockAndPrintsItsDocuments)
{
    // Counted before the purchase, so the later comparison covers just the screens this purchase
    // closed.
    const qsizetype screensBefore = ui.closedScreens().size();
    buy([](FormModel &f) {
        f.leave("merk", "Peugeot 208");
        // Typed in lower case on purpose: the record must hold it in capitals, so the check on
        // `chassis` shows that OK converts the number and doesn't merely copy it.
        f.leave("chassisnrbc", "vf3aaaaa000000007");
        f.leave("aankoopeur", "6500");
        f.leave("kmstand", "112000");
        // The form deals in a list position while the table stores a letter: position 1 must end
        // up as "B".
        f.choose("brandstof", 1);
    });
    // The dialogs in the order they opened: start, lookup, customer form, purchase form.
    EXPECT_EQ(host.shown, QStringList({"fcadd3", "klantenzoek", "klantedit3", "okkaankoop"}));
    // An assert, because the checks below read record 3 and mean nothing if no car was appended.
    ASSERT_EQ(records("okkazie"), 3u);
    EXPECT_EQ(text("okkazie", bought, "merk"), QStringLiteral("Peugeot 208"));
    EXPECT_EQ(text("okkazie", bought, "chassis"), QStringLiteral("VF3AAAAA000000007"));
    EXPECT_EQ(text("okkazie", bought, "brandstof"), QStringLiteral("B"));
    EXPECT_EQ(value("okkazie", bought, "aankoopeur").toDecimal(), dec("6500"));
    EXPECT_EQ(value("okkazie", bought, "indatum").toDate(), QDate::currentDate());
    // In stock, unsold, with no buyer: the seller is not stored on the car.
    EXPECT_EQ(value("okkazie", bought, "factnr").toDecimal(), Decimal());
    EXPECT_EQ(text("okkazie", bought, "klantnaam"), QString());
    // Two deeds by default, then the attestation of a margin-scheme car.
    EXPECT_EQ(purchasePrinters.prints,
              QStringList({"printaank", "eject", "printaank", "eject", "printbtw"}));
    // The job may pick another device while it runs; afterwards the current one must be the
    // default again.
    EXPECT_EQ(output.current().kind, Kind::Default) << "output back to the screen";
    EXPECT_EQ(ui.closedScreens().size(), screensBefore) << "no empty working window";
    EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u", "));
    expectTablesAtTheEnd();
}

TEST_F(Purchase, PrintJobByCopiesLanguageVatAndDevice)
{
    // `copies`, `vatCar` and `frans` decide which documents come out, `pdf` and `printnaam` where
    // they go. `device` is expected both for the one selection of the job and for the current
    // device at each print.
    struct Case
    {
        const char *name;
        int copies;
        bool frans;
        bool vatCar;
        bool pdf;
        const char *printnaam;
        QStringList prints;
        Kind device;
    };
    // An eject stands between documents, never after the last one: three deeds and an attestation
    // are four documents, so three ejects and seven entries.
    const QStringList dutchMargin3{
            "printaank", "eject", "printaank", "eject", "printaank", "eject", "printbtw"};
    // The rules the rows pin down: a VAT car gets no attestation, a French seller gets the `f`
    // variants, and a filled-in printer name means paper. PDF goes before the printer name and
    // brings 5 copies down to one deed, yet 0 copies stays 0. Without a deed the attestation is
    // left out too, even for a margin car.
    const Case cases[] = {
            {"margin car, 3 copies, paper",
             3,
             false,
             false,
             false,
             " Kantoor ",
             dutchMargin3,
             Kind::Paper},
            {"VAT car, French seller",
             2,
             true,
             true,
             false,
             "",
             {"printaanf", "eject", "printaanf"},
             Kind::Default},
            {"margin car, French seller",
             1,
             true,
             false,
             false,
             "",
             {"printaanf", "eject", "printbtwf"},
             Kind::Default},
            {"one copy of a VAT car", 1, false, true, false, "", {"printaank"}, Kind::Default},
            {"PDF, 5 copies, margin car",
             5,
             false,
             false,
             true,
             "Kantoor",
             {"printaank", "eject", "printbtw"},
             Kind::Pdf},
            {"PDF, VAT car", 5, false, true, true, "", {"printaank"}, Kind::Pdf},
            {"no copies", 0, false, false, false, "", {}, Kind::Default},
            {"no copies in PDF mode", 0, false, false, true, "", {}, Kind::Default},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the purchase runs, since the device is chosen from these settings.
        configure([&](config::FcVar &fc) {
            fc.btwvoet = dec("21");
            fc.fcdepannag = c.pdf;
            fc.printnaam = QString::fromLatin1(c.printnaam);
        });
        ASSERT_TRUE(klanten().isOpen());
        // The customer picked in the lookup is this record, so its `frans` flag sets the language
        // of the documents. It has to be written before `buy` runs the dialogs.
        klanten().go(buyer);
        ASSERT_TRUE(klanten().replace(u"frans", c.frans).ok());
        purchasePrinters.prints.clear();
        purchasePrinters.devices.clear();
        // Emptied each turn so that the size check below counts the selections of this purchase
        // alone.
        output.selected.clear();
        buy([&](FormModel &f) {
            f.setChecked("btwwagen", c.vatCar);
            // Replaces the default of two copies.
            f.leave("printnum", QString::number(c.copies));
        });
        EXPECT_EQ(purchasePrinters.prints, c.prints);
        // The kinds were noted at the moment of printing, so this also proves that the device was
        // chosen before the first document. With no documents the loop has nothing to check.
        for (Kind k : purchasePrinters.devices)
            EXPECT_EQ(k, c.device);
        if (c.prints.isEmpty()) {
            // Nothing to print means that no device is selected at all, not even the default one.
            EXPECT_TRUE(output.selected.isEmpty());
        } else {
            ASSERT_EQ(output.selected.size(), 1) << "one print job";
            const printing::OutputDevice &d = output.selected.first();
            EXPECT_EQ(d.kind, c.device);
            if (c.device == Kind::Paper) {
                // The setting is " Kantoor " with blanks around it; the device must get the
                // trimmed name.
                EXPECT_EQ(d.printer, QStringLiteral("Kantoor"));
            }
            if (c.device == Kind::Pdf) {
                EXPECT_EQ(d.pdfFile, QDir(dir.filePath("facturen")).filePath("okkaankoop.pdf"));
                EXPECT_TRUE(d.showPdf);
                EXPECT_TRUE(QDir(dir.filePath("facturen")).exists());
                // The typed 5 is replaced in the run's own variable as well, not just ignored
                // while printing.
                EXPECT_EQ(ctx->vars.printnum, 1);
            }
        }
        EXPECT_EQ(output.current().kind, Kind::Default);
        // The next purchase finds its tables as a start from the launcher does.
        ASSERT_TRUE(ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten")).ok());
    }
}

// Each way out of a dialog before the purchase form, and whether a car was taken into stock.
TEST_F(Purchase, CancelsBeforeTheFormEndItWithoutACarEscapesGoOn)
{
    // `script` queues the answers to the dialogs and `run` then plays them, so a script must
    // answer every dialog on its road, in order. `shown` proves where that road stopped.
    struct Case
    {
        const char *name;
        std::function<void()> script;
        QStringList shown;
        bool carMade;
    };
    // Types nothing; `scriptPurchase` then presses OK because the step left the form open. The
    // scripts that use it capture by reference, which works because they run while this local
    // still exists.
    const auto toTheForm = [this] { scriptPurchase([](FormModel &) {}); };
    const Case cases[] = {
            {"start dialog Cancel", [this] { press("Cancel"); }, {"fcadd3"}, false},
            {"start dialog Escape",
             [&] {
                 // Written out by hand because the dialog must end with Escape after the name is
                 // typed. The road then continues as after a normal start, and the lookup still
                 // opens.
                 host.form([](FormModel &f) {
                     f.leave("zklant", "Peeters");
                     f.escape();
                 });
                 host.list([](ListModel &l) { l.click(0); });
                 press("verder");
                 toTheForm();
             },
             {"fcadd3", "klantenzoek", "klantedit3", "okkaankoop"},
             true},
            {"lookup Cancel",
             [this] {
                 startDialog({{"zklant", "Peeters"}});
                 host.list([](ListModel &l) { l.press("cancel"); });
             },
             {"fcadd3", "klantenzoek"},
             false},
            {"customer form Terug",
             [this] {
                 startDialog({{"zklant", "Peeters"}});
                 host.list([](ListModel &l) { l.click(0); });
                 press("terug");
             },
             {"fcadd3", "klantenzoek", "klantedit3"},
             false},
            {"customer form Escape",
             [&] {
                 startDialog({{"zklant", "Peeters"}});
                 host.list([](ListModel &l) { l.click(0); });
                 // Escape goes on to the purchase form, where the button `terug` in the case above
                 // ends the purchase.
                 host.form([](FormModel &f) { f.escape(); });
                 toTheForm();
             },
             {"fcadd3", "klantenzoek", "klantedit3", "okkaankoop"},
             true},
    };
    // The expected stock, carried through all cases because they share one table: 2 at first, then
    // 2, 3, 3, 3 and 4 after the five cases.
    quint32 carCount = records("okkazie");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.shown.clear();
        purchasePrinters.prints.clear();
        c.script();
        run();
        expectOnScript();
        EXPECT_EQ(host.shown, c.shown);
        if (c.carMade)
            ++carCount;
        EXPECT_EQ(records("okkazie"), carCount);
        // A car that was made is left with the default number of copies, so it must have printed
        // something; a purchase cut short must not.
        EXPECT_EQ(purchasePrinters.prints.isEmpty(), !c.carMade);
        expectTablesAtTheEnd();
    }
}

TEST_F(Purchase, CancelOnTheFormLeavesTheTypedCarUnderivedAndPrintsNothing)
{
    // Both ways of leaving the form must give the same result. The step closes the form itself, so
    // `scriptPurchase` doesn't press OK after it.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "escape" : "cancel");
        purchasePrinters.prints.clear();
        buy([byEscape](FormModel &f) {
            f.leave("merk", "Skoda Fabia");
            f.leave("chassisnrbc", "tmbaaaaa000000001");
            f.leave("btw", "6");
            f.setChecked("btwwagen", true);
            f.choose("brandstof", 0);
            if (byEscape)
                f.escape();
            else
                f.press("cancel");
        });
        // The car is appended at the end, so the record count is also its number: 3 in the first
        // turn, 4 in the second.
        const quint32 car = records("okkazie");
        EXPECT_EQ(text("okkazie", car, "merk"), QStringLiteral("Skoda Fabia"));
        EXPECT_EQ(value("okkazie", car, "indatum").toDate(), QDate::currentDate());
        // The car's record is there before the form is left, and typed fields such as `merk` stay
        // in it. `chassis` and `brandstof` are filled from other form fields on OK, so after a
        // cancel they are still empty although both were entered.
        EXPECT_EQ(text("okkazie", car, "chassis"), QString());
        EXPECT_EQ(text("okkazie", car, "brandstof"), QString());
        EXPECT_EQ(value("okkazie", car, "btw").toDecimal(), dec("6")) << "as typed";
        EXPECT_EQ(ctx->vars.printnum, 0);
        EXPECT_TRUE(purchasePrinters.prints.isEmpty());
        EXPECT_TRUE(output.selected.isEmpty());
        ASSERT_TRUE(ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten")).ok());
    }
}

// The remarks go with a Dutch deed that was produced; otherwise they stay on the car.
TEST_F(Purchase, RemarksAreEmptiedOnlyAfterADutchDeedThatWasProduced)
{
    // `produced` becomes the answer of every fake print call. `kept` is false in a single case: a
    // Dutch deed, at least one copy, and a print that reported success.
    struct Case
    {
        const char *name;
        bool frans;
        bool produced;
        int copies;
        bool kept;
    };
    const Case cases[] = {
            {"Dutch deed printed", false, true, 2, false},
            {"Dutch deed not produced", false, false, 2, true},
            {"French deed", true, true, 2, true},
            {"no copies", false, true, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        klanten().go(buyer);
        ASSERT_TRUE(klanten().replace(u"frans", c.frans).ok());
        purchasePrinters.produces = c.produced;
        buy([&](FormModel &f) {
            f.leave("factopm", "Kras op de deur\r\nReservewiel ontbreekt");
            f.leave("printnum", QString::number(c.copies));
        });
        const QString remarks = text("okkazie", records("okkazie"), "factopm");
        EXPECT_EQ(remarks,
                  c.kept ? QStringLiteral("Kras op de deur\r\nReservewiel ontbreekt") : QString());
        // A purchase ends with this table closed, and the next turn moves through it before any
        // dialog runs, so it is opened again here.
        ASSERT_TRUE(ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten")).ok());
    }
}

// An output whose job draws on a recorder, each document on pages of its own, and whose end
// of the job reports whether it reached the device.
class RecordingOutput : public FakeOutput
{
public:
    // The job is made at the first document and reused for the rest, so all pages of a purchase
    // land on one recorder and can be counted together. The printer's own answer is passed on.
    bool printOnJob(app::RunContext &ctx, const JobPrinter &printer, const JobStorer &) override
    {
        if (!job)
            job = std::make_unique<print::PrintJob>(recorder);
        job->beginDocument();
        return printer(ctx, *job);
    }
    // Ending the drawing must succeed whenever there was a job; a device that fails is played by
    // `delivers` alone. Dropping the job lets a next one start afresh.
    bool finish(app::RunContext &ctx) override
    {
        if (job) {
            EXPECT_TRUE(job->finish());
        }
        job.reset();
        reset(ctx);
        return delivers;
    }

    // Declared before `job`, which draws on it: members are destroyed in reverse order, so the
    // recorder outlives the job.
    print::Recorder recorder;
    std::unique_ptr<print::PrintJob> job;
    bool delivers = true;
};

// The program's printers draw deeds and attestation on the output's job, one page each; the
// remarks go only when a Dutch deed's job reached its device.
TEST_F(Purchase, ProgramPrintersDrawOnTheOutputsJob)
{
    // Takes away the fake set by the fixture, so that the program's own printers do the drawing.
    ctx->services.purchasePrinters.reset();
    // The length of `firstTexts` is also the expected number of pages: three copies for a margin
    // car make three deeds and one attestation, so four. In the last case the deed is drawn but
    // the end of the job reports failure, which must be enough to keep the remarks.
    struct Case
    {
        const char *name;
        bool frans;
        bool vatCar;
        int copies;
        bool delivers;
        QStringList firstTexts; // of each page
        bool remarksKept;
    };
    const QString nl = QStringLiteral("Datum van de verkoop:");
    const QString fr = QStringLiteral("BORDEREUA DE REPRISE");
    const QString attest = QStringLiteral("BTW : Bijzonder regime van de marge");
    const Case cases[] = {
            {"Dutch margin scheme, 3 copies", false, false, 3, true, {nl, nl, nl, attest}, false},
            {"French VAT car, 2 copies", true, true, 2, true, {fr, fr}, true},
            {"French margin scheme",
             true,
             false,
             1,
             true,
             {fr, QStringLiteral("  TVA: Regime Particulier de la marge  ")},
             true},
            {"Dutch deed, device failed", false, true, 1, false, {nl}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new output each turn, so pages count from 1 again. The services merely borrow it, so
        // it has to live until the purchase is over.
        RecordingOutput recording;
        recording.delivers = c.delivers;
        ctx->services.documentOutput = servicestest::borrowed<printing::DocumentOutput>(recording);
        klanten().go(buyer);
        ASSERT_TRUE(klanten().replace(u"frans", c.frans).ok());
        buy([&](FormModel &f) {
            f.leave("merk", "Peugeot 208");
            f.leave("factopm", "Kras");
            f.leave("printnum", QString::number(c.copies));
            if (c.vatCar)
                f.setChecked("btwwagen", true);
        });
        const print::Recorder &r = recording.recorder;
        // Must stop the test on a difference, since the loop takes an expected text for each page.
        // Pages count from 1 and the list from 0, hence `page - 1`.
        ASSERT_EQ(r.pages, c.firstTexts.size());
        for (int page = 1; page <= r.pages; ++page) {
            const QList<print::TextItem> texts = r.textsOn(page);
            ASSERT_FALSE(texts.isEmpty()) << page;
            EXPECT_EQ(texts.first().text, c.firstTexts.at(page - 1)) << page;
        }
        EXPECT_EQ(text("okkazie", records("okkazie"), "factopm"),
                  c.remarksKept ? QStringLiteral("Kras") : QString());
        ASSERT_TRUE(ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten")).ok());
    }
}

// A printer that cannot be chosen is said in the screens' language; the car stays stored with
// its remarks and nothing is printed.
TEST_F(Purchase, PrinterThatCannotBeChosenIsSaidInTheScreensLanguage)
{
    class RefusingOutput : public FakeOutput
    {
    public:
        // Refuses every device, so the purchase fails at the choice of the printer, after the car
        // has been stored.
        bool select(app::RunContext &, const printing::OutputDevice &) override { return false; }
    };
    struct Case
    {
        app::Language language;
        const char *said;
    };
    const Case cases[] = {{app::Language::Dutch, "De printer kon niet gekozen worden."},
                          {app::Language::French, "L'imprimante n'a pas pu être choisie."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said);
        RefusingOutput refusing;
        ctx->services.documentOutput = servicestest::borrowed<printing::DocumentOutput>(refusing);
        ui.setLanguage(c.language);
        // Messages of earlier turns stay in the list; `mid(before)` keeps those of this purchase,
        // and there must be exactly one.
        const qsizetype before = ui.messages().size();
        const quint32 carsBefore = records("okkazie");
        buy([](FormModel &f) {
            f.leave("merk", "Peugeot 208");
            f.leave("factopm", "Kras");
        });
        // Read as UTF-8 because the French sentence has an accented letter.
        EXPECT_EQ(ui.messages().mid(before), QStringList{QString::fromUtf8(c.said)});
        EXPECT_TRUE(purchasePrinters.prints.isEmpty());
        ASSERT_EQ(records("okkazie"), carsBefore + 1);
        EXPECT_EQ(text("okkazie", records("okkazie"), "merk"), QStringLiteral("Peugeot 208"));
        // No deed was produced, so the remarks must not be emptied.
        EXPECT_EQ(text("okkazie", records("okkazie"), "factopm"), QStringLiteral("Kras"));
        ASSERT_TRUE(ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten")).ok());
    }
}

} // namespace
