// The stock form `gvdwagin`: what opening presets, what Save, Cancel and Escape leave of a new
// and an existing car, the chassis box, the price boxes with their recomputation and the paste
// of option texts.

#include "newcarflows/gvdwagin.h"
#include "newcars_fixture.h"

namespace {

using namespace newcars;
using app::FormExit;
using app::FormModel;

class StockFormTest : public newcarstest::NewCarFixture
{
protected:
    // A record number of 0 stands for a new car and always opens in mode "nieuw", whatever mode
    // was passed. The step is queued first because the call returns only after the form is left.
    FormExit run(quint32 recno,
                 const std::function<void(FormModel &)> &step,
                 const QString &mode = QStringLiteral("wijzig"))
    {
        host.form(step);
        return gvdwagin(*ctx, recno, recno == 0 ? QStringLiteral("nieuw") : mode);
    }
};

TEST_F(StockFormTest, NewCarStartsWithTheStandardRateAndNoFuel)
{
    configure([](config::FcVar &fc) { fc.btwvoet = 6; });
    // A car with fuel "D" is already in the table, so a form that took over the values of an
    // existing record would show a fuel here.
    add({{"merk", "Diesel op de lijst"}, {"brandstof", "D"}});
    run(0, [](FormModel &form) {
        EXPECT_EQ(form.title(), "gvdwagin");
        EXPECT_TRUE(form.maximised());
        EXPECT_TRUE(form.scrolls());
        EXPECT_EQ(form.choice("brandstof"), -1);
        EXPECT_EQ(form.text("btwnw"), "6.00");
        EXPECT_EQ(form.text("jaargar"), "5.0");
        form.escape();
    });
    // The form adds its record when it opens and Escape only marks it as deleted. It still counts
    // as record 2, and the presets can be read from it.
    ASSERT_EQ(count(), 2u);
    EXPECT_EQ(number(2, "btwnw"), dec("6"));
    EXPECT_EQ(number(2, "jaargar"), dec("5"));
    EXPECT_FALSE(field(2, "stock").toBool());
    EXPECT_TRUE(deleted(2)); // no chassis: Escape removed it
}

TEST_F(StockFormTest, SaveCancelAndEscapeOnNewAndExistingCars)
{
    struct Case
    {
        const char *name;
        bool existing;
        const char *chassis;
        const char *exitBy;
        bool kept;
        bool priced; // bestnw written
    };
    // Save and Escape keep a new car with 17 characters, Cancel drops it in any case, and Escape
    // also drops it at 12. An existing car is never removed, not even with the 16 characters of
    // the copy. The calculated amounts and the fuel are written by Save alone.
    const Case cases[] = {
            {"new, saved", false, "wvwzzz1kzaw000001", "opslaan", true, true},
            {"new, cancelled", false, "WVWZZZ1KZAW000001", "cancel", false, false},
            {"new, 17 characters, Escape", false, "WVWZZZ1KZAW000001", "escape", true, false},
            {"new, 12 characters, Escape", false, "WVWZZZ1KZAW0", "escape", false, false},
            {"existing, saved", true, "WVWZZZ1KZAW000001", "opslaan", true, true},
            {"existing, cancelled", true, "WVWZZZ1KZAW000001", "cancel", true, false},
            {"existing short copy, Escape", true, "CPY2460749327071", "escape", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const quint32 recno = c.existing ? add({{"merk", "Bestaand"}, {"btwnw", dec("21")}}) : 0;
        const QString exitBy = QString::fromUtf8(c.exitBy);
        run(recno, [&](FormModel &form) {
            form.leave("chassis", QString::fromUtf8(c.chassis));
            form.leave("catprijs", "20000");
            form.choose("brandstof", 1);
            if (exitBy == u"escape")
                form.escape();
            else
                form.press(exitBy);
        });
        // A new car is the last record of the table, so the record count is its number. This holds
        // because deleted records stay in the table.
        const quint32 car = c.existing ? recno : count();
        EXPECT_EQ(deleted(car), !c.kept);
        // The first case types its chassis in small letters, and the box turns them into capitals
        // before storing.
        EXPECT_EQ(text(car, "chassis"), QString::fromUtf8(c.chassis).toUpper());
        EXPECT_EQ(number(car, "catprijs"), dec("20000")); // typed values are stored at once
        // The rate is 21%: 20000 excluding tax gives 4200 tax and 24200 in total. After Cancel or
        // Escape these fields remain 0, although the list price itself has been stored.
        EXPECT_EQ(number(car, "bestnw"), c.priced ? dec("24200") : dec("0"));
        EXPECT_EQ(number(car, "bestexcl"), c.priced ? dec("20000") : dec("0"));
        EXPECT_EQ(number(car, "bestbtw"), c.priced ? dec("4200") : dec("0"));
        // Index 1 of the fuel list is stored as "B". The choice waits for Save, unlike the typed
        // boxes.
        EXPECT_EQ(text(car, "brandstof"), c.priced ? "B" : "");
    }
}

// Two kinds of values part ways on Cancel: the typed make stays changed, while the stored total
// and the fuel keep what the last Save wrote.
TEST_F(StockFormTest, CancelAfterChangingTheMakeKeepsItAndTheStoredPrice)
{
    const quint32 car = add({{"merk", "Oud"},
                             {"bestnw", dec("12100")},
                             {"catprijs", dec("10000")},
                             {"btwnw", dec("21")},
                             {"brandstof", "E"}});
    const FormExit exit = run(car, [](FormModel &form) {
        EXPECT_EQ(form.choice("brandstof"), 4);
        // The box shows a calculated total, 10000 plus 21%. With 20000 it becomes 24200.00 on
        // screen, but `bestnw` stays at 12100 because nothing is saved.
        EXPECT_EQ(form.text("tebetalen"), "12100.00");
        form.leave("merk", "Nieuw model");
        form.leave("catprijs", "20000");
        EXPECT_EQ(form.text("tebetalen"), "24200.00");
        form.press("cancel");
    });
    EXPECT_EQ(exit, FormExit::Cancel);
    EXPECT_FALSE(deleted(car));
    EXPECT_EQ(text(car, "merk"), "Nieuw model");
    EXPECT_EQ(number(car, "bestnw"), dec("12100"));
    EXPECT_EQ(text(car, "brandstof"), "E");
}

TEST_F(StockFormTest, ShortChassisIsWarnedAboutAndKept)
{
    const quint32 car = add({});
    run(car, [](FormModel &form) {
        // Six characters draw the warning, an empty box does not, and 20 characters are cut to the
        // first 17 and so count as complete. That leaves exactly one message.
        form.leave("chassis", "abc123");
        form.leave("chassis", "");
        form.leave("chassis", "wvwzzz1kzaw000001xyz");
        form.press("opslaan");
    });
    EXPECT_EQ(ui.messages(), QStringList{shortChassis});
    EXPECT_EQ(text(car, "chassis"), "WVWZZZ1KZAW000001");
}

TEST_F(StockFormTest, PriceBoxesRecomputeWhenLeftAndRefuseWhatIsNoNumber)
{
    const quint32 car = add({{"btwnw", dec("21")}});
    run(car, [](FormModel &form) {
        const std::optional<app::Box> row1 = form.box("kortop1");
        const std::optional<app::Box> row2 = form.box("kortop2");
        ASSERT_TRUE(row1 && row2);
        // The discount of the first option row holds 10 characters, that of the second only 8.
        EXPECT_EQ(row1->maxLength, 10);
        EXPECT_EQ(row2->maxLength, 8);
        EXPECT_FALSE(form.box("subop1")->enabled);
        form.leave("catprijs", "10000");
        // A discount with a percent sign is a share of the price: 5% of 10000 takes off 500 and
        // leaves 9500.00.
        form.leave("kortcat", "5%");
        form.leave("op1", "Metaalkleur");
        // A decimal comma is accepted next to the point. The discount without a percent sign is an
        // amount, so 600.50 less 0.50 gives 600.00.
        form.leave("pop1", "600,50");
        form.leave("kortop1", "0.50");
        form.leave("op2", "Trekhaak");
        form.leave("pop2", "400");
        form.leave("kortop2", "10%");
        // Text that is no number is refused and leaves the stored price at 0, so row 3 adds
        // nothing to the totals.
        EXPECT_FALSE(form.leave("pop3", "veel"));
        EXPECT_EQ(form.text("subcat"), "9500.00");
        EXPECT_EQ(form.text("subop1"), "600.00");
        EXPECT_EQ(form.text("subop2"), "360.00");
        // 9500 + 600 + 360 = 10460. At 6% the tax is 627.60, which brings the amount to pay to
        // 11087.60.
        EXPECT_EQ(form.text("subtot"), "10460.00");
        form.leave("btwnw", "6");
        EXPECT_EQ(form.text("btweuro"), "627.60");
        EXPECT_EQ(form.text("tebetalen"), "11087.60");
        form.press("opslaan");
    });
    EXPECT_EQ(number(car, "pop1"), dec("600.5"));
    EXPECT_EQ(number(car, "pop3"), dec("0"));
    EXPECT_EQ(number(car, "bestnw"), dec("11087.6"));
    EXPECT_EQ(number(car, "btwnw"), dec("6"));
}

TEST_F(StockFormTest, PasteFillsTheOptionTextsAndClearsThePrices)
{
    QStringList twenty;
    // The blanks around each text must be gone after the paste, since "optie 1" is expected
    // without them. Twenty lines are four more than there are rows, and the surplus is dropped.
    for (int i = 1; i <= 20; ++i)
        twenty << QStringLiteral("  optie %1 ").arg(i);
    const struct
    {
        const char *name;
        QString pasted;
        int filled; // rows with a text
        QString first;
    } cases[] = {
            {"20 lines", twenty.join(QStringLiteral("\r\n")), 16, "optie 1"},
            {"3 lines", QStringLiteral("optie 1\r\noptie 2\r\noptie 3"), 3, "optie 1"},
            {"bare line feeds", QStringLiteral("optie 1\noptie 2\noptie 3"), 3, "optie 1"},
            {"bare carriage returns", QStringLiteral("optie 1\roptie 2\roptie 3"), 3, "optie 1"},
            {"mixed", QStringLiteral("optie 1\r\noptie 2\noptie 3\roptie 4"), 4, "optie 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<std::pair<QString, store::Value>> fields{{"catprijs", dec("1000")},
                                                       {"btwnw", dec("21")}};
        for (int row = 1; row <= 16; ++row) {
            fields.append({QStringLiteral("op%1").arg(row), QStringLiteral("oud %1").arg(row)});
            fields.append({QStringLiteral("pop%1").arg(row), dec("10")});
            // "5" without a percent sign is an amount, so each row nets 10 - 5 = 5. Sixteen rows
            // add 80 to the list price, giving the subtotal of 1080.00.
            fields.append({QStringLiteral("kortop%1").arg(row), "5"});
        }
        const quint32 car = add(fields);
        run(car, [&](FormModel &form) {
            EXPECT_EQ(form.text("subtot"), "1080.00");
            // The text is put in the box without leaving it, so the button has to work with what
            // was last typed or pasted.
            form.edited("pastval", c.pasted);
            form.press("plak");
            EXPECT_EQ(form.text("subtot"), "1000.00"); // recomputed at once
            EXPECT_EQ(form.text("op1"), c.first);
            form.press("opslaan");
        });
        // The paste replaces the whole list: rows beyond the pasted lines lose their old text, and
        // all 16 rows lose price and discount, including those that got a new text.
        for (int row = 1; row <= 16; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(text(car, QStringLiteral("op%1").arg(row)).isEmpty(), row > c.filled);
            EXPECT_EQ(number(car, QStringLiteral("pop%1").arg(row)), dec("0"));
            EXPECT_EQ(text(car, QStringLiteral("kortop%1").arg(row)), "");
        }
        if (c.filled == 16) {
            EXPECT_EQ(text(car, "op16"), "optie 16");
        }
        // With the options at 0, Save stores 1000 plus 21%, which is 1210.
        EXPECT_EQ(number(car, "bestnw"), dec("1210"));
    }
}

TEST_F(StockFormTest, FrenchCaptionsAndTheSaveButton)
{
    french();
    const quint32 car = add({});
    QStringList saveCaptions;
    // The same existing car is opened in both modes, so the difference in caption comes from the
    // mode and not from the record.
    for (const QString &mode : {QStringLiteral("wijzig"), QStringLiteral("nieuw")}) {
        run(
                car,
                [&](FormModel &form) {
                    // The save button is taken by position and must stay the first button of the
                    // form.
                    saveCaptions << form.buttons().at(0).caption;
                    EXPECT_EQ(form.box("merk")->label, "Marque et Modèle");
                    EXPECT_EQ(form.box("tebetalen")->label, "Montant a payer");
                    form.escape();
                },
                mode);
    }
    run(0, [&](FormModel &form) {
        saveCaptions << form.buttons().at(0).caption;
        form.press("cancel");
    });
    // Even with French captions, mode "nieuw" keeps "Opslaan", for an existing record and for one
    // the form adds.
    EXPECT_EQ(saveCaptions, (QStringList{"Sauver", "Opslaan", "Opslaan"}));
}

} // namespace
