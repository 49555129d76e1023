// The purchase form `okkaankoop`: its boxes and captions, the chassis buffer and a scanner's
// "%", the print count, and what OK and Ctrl+W derive.

#include "usedcarflows/purchase/okkaankoopform.h"
#include "usedcars_purchase_fixture.h"

namespace {

using namespace purchasetest;
using app::FormExit;

// Lets a test act on the form while it is open: `open` queues the test's step, calls okkaankoop
// and hands back the new car's record number. Each call appends one more car, so a test that calls
// it twice ends with two extra records.
class PurchaseForm : public PurchaseFixture
{
protected:
    // Opens the form on a new car of today and plays `step` on it; gives the car's record.
    quint32 open(const std::function<void(FormModel &)> &step, FormExit *exit = nullptr)
    {
        store::WorkArea &c = cars();
        EXPECT_TRUE(c.appendBlank().ok());
        EXPECT_TRUE(c.replace(u"indatum", QDate::currentDate()).ok());
        const quint32 recno = c.recno();
        c.go(car); // the form finds its car by number
        // A known count to start from: a test that finds 2 afterwards knows the form left it
        // alone, one that finds 4 or 0 knows the form set it.
        ctx->vars.printnum = 2;
        // The step has to be queued before okkaankoop is called, because it is played during that
        // call.
        host.form(step);
        const FormExit e = usedcars::okkaankoop(*ctx, recno);
        if (exit)
            *exit = e;
        expectOnScript();
        return recno;
    }
};

TEST_F(PurchaseForm, OkAndCtrlWWriteFuelChassisFromTheBufferAndRate)
{
    struct Case
    {
        const char *name;
        bool ctrlW;
        int option; // -1: none chosen
        bool vatCar;
        const char *brandstof;
        const char *btw;
    };
    // The option is an index into the fuel buttons and the letter is what the car must end up
    // with: 0 gives D, 4 gives E, 5 gives C, and no choice leaves the field empty. The rate
    // depends on the VAT tick alone, 21 with it and 0 without.
    const Case cases[] = {
            {"ok, diesel, VAT car", false, 0, true, "D", "21"},
            {"ctrl+w, CNG, margin car", true, 5, false, "C", "0"},
            {"ok, electric, VAT car", false, 4, true, "E", "21"},
            {"ok, no option", false, -1, false, "", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value that neither way of closing gives, so the check below can only pass on
        // what the call returned.
        FormExit exit = FormExit::Open;
        const quint32 recno = open(
                [&](FormModel &f) {
                    EXPECT_EQ(f.choice("brandstof"), -1) << "none chosen on opening";
                    EXPECT_EQ(f.text("chassisnrbc"), QString());
                    // Typed in lower case to show that the box itself turns it into capitals on
                    // leaving, before anything reaches the car.
                    EXPECT_TRUE(f.leave("chassisnrbc", "wvwzzz1jzxw000001"));
                    EXPECT_EQ(f.text("chassisnrbc"), QStringLiteral("WVWZZZ1JZXW000001"));
                    EXPECT_EQ(cars().text(u"chassis"), QString()) << "only OK writes it";
                    // A rate that no row expects: if the typed value were kept, the check for 21
                    // or 0 after closing would fail.
                    EXPECT_TRUE(f.leave("btw", "6"));
                    f.setChecked("btwwagen", c.vatCar);
                    if (c.option >= 0)
                        f.choose("brandstof", c.option);
                    if (c.ctrlW)
                        f.ctrlW();
                    else
                        f.press("ok");
                },
                &exit);
        EXPECT_EQ(exit, c.ctrlW ? FormExit::CtrlW : FormExit::Ok);
        // The table was moved to another car before the form opened, so this shows that the form
        // went to the new one and stayed there.
        EXPECT_EQ(cars().recno(), recno);
        EXPECT_EQ(cars().text(u"brandstof"), QString::fromLatin1(c.brandstof));
        EXPECT_EQ(cars().text(u"chassis"), QStringLiteral("WVWZZZ1JZXW000001"));
        EXPECT_EQ(cars().number(u"btw"), dec(c.btw)) << "whatever was typed";
        EXPECT_EQ(ctx->vars.printnum, 2);
    }
}

TEST_F(PurchaseForm, ChassisAfterAScannersPercentKeepsSeventeenInUpperCase)
{
    const quint32 recno = open([](FormModel &f) {
        const app::Box box = f.box("chassisnrbc").value();
        EXPECT_EQ(box.maxLength, 17);
        EXPECT_EQ(box.scan, app::ScanRule::Restart);
        // What the box holds after the "%" was dropped: twenty characters.
        EXPECT_TRUE(f.leave("chassisnrbc", "abcdefghjklmnprstuvw"));
        // The first seventeen of the twenty characters stay, up to the T; u, v and w are cut off.
        EXPECT_EQ(f.text("chassisnrbc"), QStringLiteral("ABCDEFGHJKLMNPRST"));
        f.press("ok");
    });
    EXPECT_EQ(cars().recno(), recno);
    EXPECT_EQ(cars().text(u"chassis"), QStringLiteral("ABCDEFGHJKLMNPRST"));
    EXPECT_TRUE(ui.messages().isEmpty()) << "no check is made";
}

TEST_F(PurchaseForm, AantalPrintsEditsTheCountAndCancelClearsIt)
{
    open([](FormModel &f) {
        EXPECT_EQ(f.text("printnum"), QStringLiteral("2"));
        EXPECT_TRUE(f.box("printnum")->digitsOnly);
        // The blanks around the digit must not spoil the number: " 4 " is stored as 4.
        EXPECT_TRUE(f.leave("printnum", " 4 "));
        f.press("ok");
    });
    EXPECT_EQ(ctx->vars.printnum, 4);

    FormExit exit = FormExit::Open;
    // `open` sets the count to 2 again, so the 0 below comes from Cancel and is not left over from
    // the first form.
    open([](FormModel &f) { f.press("cancel"); }, &exit);
    EXPECT_EQ(exit, FormExit::Cancel);
    EXPECT_EQ(ctx->vars.printnum, 0);
    EXPECT_EQ(records("okkazie"), 4u) << "the car stays";
}

TEST_F(PurchaseForm, CaptionsInBothLanguages)
{
    // The order matters: the labels are collected in this order and compared by position with each
    // case's list.
    const char *names[] = {"indatum",
                           "merk",
                           "pvg",
                           "chassisnrbc",
                           "ingebruik",
                           "kmstand",
                           "aankoopeur",
                           "btw",
                           "co2",
                           "btwwagen",
                           "factopm",
                           "printnum"};
    struct Case
    {
        const char *name;
        bool french;
        const char *fcnaam;
        // One entry for each name above, in the same order; the empty one belongs to btw, which
        // has no caption.
        QStringList labels;
        QStringList fuels;
    };
    // The garage name changes one Dutch caption, "PVG nr" into "Stock nr". In French the pvg box
    // reads "PVG n°" under that same name, and the print count keeps its Dutch caption.
    const Case cases[] = {
            {"Dutch",
             false,
             "Garage Test",
             {"Opgenomen in stock op",
              "Merk en model",
              "PVG nr",
              "Chassisnummer",
              "Eerste keer ingeschreven ",
              "KM-stand ",
              "Aankoopprijs ",
              "",
              "CO2",
              "Btwwagen",
              "Opmerkingen ",
              "Aantal prints"},
             {"Diesel", "Benzine", "Hybride", "LPG", "Elektr.", "CNG"}},
            {"Dutch, stock numbers",
             false,
             "PF Wagens bvba",
             {"Opgenomen in stock op",
              "Merk en model",
              "Stock nr",
              "Chassisnummer",
              "Eerste keer ingeschreven ",
              "KM-stand ",
              "Aankoopprijs ",
              "",
              "CO2",
              "Btwwagen",
              "Opmerkingen ",
              "Aantal prints"},
             {"Diesel", "Benzine", "Hybride", "LPG", "Elektr.", "CNG"}},
            {"French, stock numbers",
             true,
             "PF Wagens bvba",
             {"Introduit le",
              "Marque et Modèle",
              "PVG n°",
              "N° Chassis",
              "1ere mis en circul.",
              "Kilomètrage",
              "Prix d'achat",
              "",
              "CO2",
              "Voiture TVA",
              "Remarques",
              "Aantal prints"},
             {"Diesel", "Essence", "Hybride", "LPG", "Electr.", "CNG"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The settings must be written before `open`, since the captions are read from the form
        // while that call runs.
        configure([&](config::FcVar &fc) {
            fc.frans = c.french;
            fc.fcnaam = QString::fromUtf8(c.fcnaam);
        });
        // Filled inside the step, where the form can be reached, and compared after the call.
        QStringList labels;
        QStringList fuels;
        QStringList buttons;
        open([&](FormModel &f) {
            EXPECT_EQ(f.title(), QStringLiteral("okkaankoop"));
            for (const char *name : names)
                labels << docflowtest::label(f, QString::fromLatin1(name));
            fuels = f.box("brandstof")->options;
            for (const app::FormButton &b : f.buttons())
                buttons << b.caption;
            f.press("ok");
        });
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(fuels, c.fuels);
        EXPECT_EQ(buttons, QStringList({"OK", "Cancel"}));
    }
}

} // namespace
