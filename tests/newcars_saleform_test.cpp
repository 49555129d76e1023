// The sale form `gvdwagen`: its modes and captions, the proposed copies, the three ways out
// on a stock car and on a car it added, Save, the print count and the customer button.

#include "newcarflows/saleform.h"
#include "newcars_sale_fixture.h"

namespace {

using namespace nwsaletest;
using app::FormExit;

class SaleFormTest : public SaleFixture
{
protected:
    // The step is queued before the form opens, since `gvdwagen` returns only once the form has
    // been left. Each step therefore has to end with a button or Escape. A record number of 0
    // makes the form add a car itself.
    FormExit run(quint32 recno, const QString &mode, const std::function<void(FormModel &)> &step)
    {
        host.form(step);
        const FormExit exit = newcars::gvdwagen(*ctx, recno, mode);
        expectOnScript();
        return exit;
    }
    // A name that is not on the form gives a marker text instead of an empty one, so a missing
    // button can't pass for a button without a caption.
    QString button(const FormModel &f, const QString &name) const
    {
        for (const app::FormButton &b : f.buttons()) {
            if (b.name == name)
                return b.caption;
        }
        return QStringLiteral("<none>");
    }
};

TEST_F(SaleFormTest, TheModeSetsTheMainButtonAndThePrintCount)
{
    struct Case
    {
        const char *mode;
        bool french;
        bool newRecord;
        const char *main;
        bool count;
    };
    // The print count belongs to the modes whose main button prints an invoice. The French setting
    // changes the main caption for a change of a car, but not for "nieuw", which keeps "Opslaan".
    const Case cases[] = {
            {"factuur", false, false, "Factuur Printen", true},
            {"factuur", true, false, "Imprimer facture", true},
            {"offerte", false, false, "Offerte printen", false},
            {"offerte", true, false, "Imprimer Offre", false},
            {"wijzig", false, false, "Opslaan", false},
            {"wijzig", true, false, "Sauver", false},
            {"nieuw", true, true, "Opslaan", false},
            {"", false, false, "Factuur Printen", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.french ? " fr" : ""));
        configure([&](config::FcVar &fc) {
            fc.btwvoet = dec("21");
            fc.frans = c.french;
        });
        run(c.newRecord ? 0 : car, QString::fromLatin1(c.mode), [&](FormModel &f) {
            EXPECT_EQ(f.title(), "gvdwagen");
            EXPECT_EQ(button(f, "opslaan"), QString::fromLatin1(c.main));
            EXPECT_EQ(button(f, "cancel"), "Cancel");
            EXPECT_EQ(button(f, "klant"), c.french ? "Modif client" : "Klantgegevens");
            EXPECT_EQ(f.box("printnum").has_value(), c.count);
            EXPECT_EQ(docflowtest::label(f, "pvg"), "Euro norm");
            // Escape leaves without saving, and a stock car survives it, so the same car serves
            // the next row.
            f.escape();
        });
    }
}

// The count comes from the configuration each time the form opens: zeros ending in 3 propose 3
// copies, and a setting ending in a letter proposes 0.
TEST_F(SaleFormTest, TheProposedCopiesComeFromTheConfigurationAlways)
{
    struct Case
    {
        const char *eserver;
        int copies;
    };
    for (const Case &c :
         {Case{"", 2}, Case{"000000000000", 0}, Case{"000000000003", 3}, Case{"00000000000x", 0}}) {
        SCOPED_TRACE(c.eserver);
        configure([&](config::FcVar &fc) { fc.eserver = QString::fromLatin1(c.eserver); });
        // No case expects 7, so a count left over from the caller would show up in the box.
        ctx->vars.printnum = 7;
        run(car, "factuur", [&](FormModel &f) {
            EXPECT_EQ(f.text("printnum"), QString::number(c.copies));
            f.press("opslaan");
        });
        EXPECT_EQ(ctx->vars.printnum, c.copies);
    }
}

TEST_F(SaleFormTest, CancelAndEscapeOnAStockCarAndOnACarTheFormAdded)
{
    struct Case
    {
        const char *name;
        bool added;
        const char *chassis;
        bool escape;
        bool kept;
        int printnum;
    };
    // Cancel sets the count to 0, while Escape leaves the proposed 2. A stock car stays in both
    // cases. An added car goes on Cancel, and on Escape it stays only with a chassis number of 17
    // characters: "TMBZZZ1Z000000009" is kept, "TMB1" is not.
    const Case cases[] = {
            {"stock car, Cancel", false, "TMB1", false, true, 0},
            {"stock car, short chassis, Escape", false, "TMB1", true, true, 2},
            {"added car, Cancel", true, "TMBZZZ1Z000000009", false, false, 0},
            {"added car, full chassis, Escape", true, "TMBZZZ1Z000000009", true, true, 2},
            {"added car, short chassis, Escape", true, "TMB1", true, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ctx->vars.printnum = 5;
        const FormExit exit = run(c.added ? 0 : car, "factuur", [&](FormModel &f) {
            f.leave("chassis", QString::fromLatin1(c.chassis));
            f.leave("catprijs", "15000");
            if (c.escape)
                f.escape();
            else
                f.press("cancel");
        });
        EXPECT_EQ(exit, c.escape ? FormExit::Escape : FormExit::Cancel);
        EXPECT_EQ(ctx->vars.printnum, c.printnum) << "the opening replaced the caller's count";
        // The form leaves the area on its car, also when it deleted it. Deleting only marks the
        // record, so the price typed before can still be read below.
        EXPECT_EQ(!cars().table()->isDeleted(cars().recno()), c.kept);
        EXPECT_EQ(cars().number(u"catprijs"), dec("15000")) << "the edits are stored at once";
    }
}

TEST_F(SaleFormTest, SaveStoresChassisRateAndFuelAndRefusesANegativeCount)
{
    // The two rates start apart, 21 and 0, to tell the one the form computes with from the one
    // Save writes. "X" matches none of the fuels in the list, hence the choice of -1.
    setCar({{"btwnw", dec("21")}, {"btw", dec("0")}, {"brandstof", "X"}});
    run(car, "factuur", [&](FormModel &f) {
        EXPECT_EQ(f.choice("brandstof"), -1);
        f.leave("chassis", "tmbzzz1z000000002");
        EXPECT_EQ(f.text("chassis"), "TMBZZZ1Z000000002");
        EXPECT_TRUE(f.leave("btwnw", "6"));
        // 6% of the list price of 20000 is 1200.00.
        EXPECT_EQ(f.text("btweuro"), "1200.00") << "the rate counts at once";
        EXPECT_EQ(cars().number(u"btw"), Decimal()) << "the stored rate follows on Save";
        // A refused count is not stored: the variable still holds the proposed 2 until the valid 1
        // is typed.
        EXPECT_FALSE(f.leave("printnum", "-1"));
        EXPECT_EQ(ctx->vars.printnum, 2);
        EXPECT_TRUE(f.leave("printnum", "1"));
        EXPECT_TRUE(f.leave("factopm", "Levering met volle tank.\r\nWinterbanden erbij."));
        f.press("opslaan");
    });
    EXPECT_EQ(cars().text(u"factopm"), "Levering met volle tank.\r\nWinterbanden erbij.");
    EXPECT_TRUE(
            ui.messages().contains(QStringLiteral("Het aantal prints kan niet negatief zijn.")));
    EXPECT_EQ(ctx->vars.printnum, 1);
    EXPECT_EQ(cars().text(u"chassis"), "TMBZZZ1Z000000002");
    EXPECT_EQ(cars().number(u"btw"), dec("6"));
    EXPECT_EQ(cars().text(u"brandstof"), "X") << "no fuel chosen keeps the letter";
}

// Only "abc" draws the message. An emptied box is accepted silently, and Save does not repeat the
// warning, so the count of messages is exactly 1.
TEST_F(SaleFormTest, TheShortChassisMessageNeverBlocks)
{
    run(car, "factuur", [&](FormModel &f) {
        EXPECT_TRUE(f.leave("chassis", "abc"));
        EXPECT_TRUE(f.leave("chassis", ""));
        f.press("opslaan");
    });
    EXPECT_EQ(ui.messages().count(QStringLiteral("Het chassisnummer moet 17 karakters lang zijn")),
              1);
}

TEST_F(SaleFormTest, TheCustomerButtonEditsTheCustomerWithoutLeadingBlanks)
{
    klanten().go(buyer);
    run(car, "factuur", [&](FormModel &f) {
        // The customer form opens on top of the sale form while `press("klant")` runs, so its step
        // must be queued inside the outer step and before that press.
        host.form([](FormModel &k) {
            EXPECT_EQ(k.title(), "klantedit2");
            EXPECT_TRUE(k.leave("klantnaam", "   Els Peeters"));
            k.press("volgende");
        });
        f.press("klant");
        f.press("opslaan");
    });
    // `text` reads the table from its file, so this also shows that the customer form wrote the
    // name. The check after it makes sure the sale form gets its own area selected again.
    EXPECT_EQ(text("klanten", buyer, "klantnaam"), QStringLiteral("Els Peeters"));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::gvdwagen);
}

} // namespace
