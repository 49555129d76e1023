// The record form `okkazie2`: opening on a new or an existing car, the chassis box, the number
// boxes, and what OK, Ctrl+W, Cancel and Escape leave in the record.

#include "usedcarflows/stock/okkazie2form.h"
#include "usedcars_stock_testfixture.h"

namespace {

using namespace usedcars;
using app::FormExit;
using app::FormModel;

// Each test plays the real form on a real record, then compares the stored fields with what the
// step typed or chose.
class RecordFormTest : public stocktest::StockFixture
{
protected:
    // Opens the form on the record (0: a new car) and plays `step` on it.
    FormExit run(quint32 recno, const std::function<void(FormModel &)> &step)
    {
        // The step has to be queued before `okkazie2()` opens the form. The call returns once the
        // form is closed, so every step must end by pressing a button, Ctrl+W or Escape, and may
        // capture locals of the test by reference.
        host.form(step);
        return okkazie2(*ctx, recno);
    }
    QString label(quint32 recno, const QString &box)
    {
        // Opens the form anew for each question, so a changed configuration shows in the next
        // answer. It leaves with Escape, which would keep a new car, so pass an existing record
        // rather than 0.
        QString out;
        run(recno, [&](FormModel &form) {
            out = form.box(box).value().label;
            form.escape();
        });
        return out;
    }
};

TEST_F(RecordFormTest, NewCarCancelledLeavesNoCarEscapedOneWithTodaysIntake)
{
    run(0, [](FormModel &form) {
        form.leave("merk", "Opel Astra");
        form.press("cancel");
    });
    // The record of a new car is in the table even after Cancel, but marked deleted, so the count
    // is 1 and not 0. The next new car becomes record 2.
    ASSERT_EQ(cars().table()->recordCount(), 1u);
    EXPECT_TRUE(deleted(1));

    const FormExit exit = run(0, [](FormModel &form) {
        EXPECT_EQ(form.date("indatum"), QDate::currentDate());
        EXPECT_EQ(form.choice("brandstof"), -1);
        form.leave("merk", "VW Golf");
        form.escape();
    });
    EXPECT_EQ(exit, FormExit::Escape);
    ASSERT_EQ(cars().table()->recordCount(), 2u);
    EXPECT_FALSE(deleted(2));
    EXPECT_EQ(text(2, "merk"), "VW Golf");
    EXPECT_EQ(field(2, "indatum").toDate(), QDate::currentDate());
    EXPECT_EQ(field(2, "factnr").toDecimal(), dec("0")); // among the unsold cars
    EXPECT_TRUE(host.problems.isEmpty());
}

TEST_F(RecordFormTest, OpensWithTheOptionOfTheStoredFuel)
{
    // The option is the position in the list Diesel, Benzine, Hybride, LPG, Elektr., CNG. The
    // lower-case "c" still finds CNG at 5, while an empty or unknown letter selects nothing, -1.
    const struct
    {
        const char *brandstof;
        int option;
    } cases[] = {{"D", 0}, {"B", 1}, {"H", 2}, {"L", 3}, {"E", 4}, {"c", 5}, {"", -1}, {"X", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.brandstof);
        const quint32 car = add({{"brandstof", c.brandstof}});
        run(car, [&](FormModel &form) {
            EXPECT_EQ(form.choice("brandstof"), c.option);
            form.escape();
        });
    }
}

TEST_F(RecordFormTest, OkAndCtrlWStoreFuelChassisAndRate)
{
    struct Case
    {
        const char *name;
        bool ctrlW;
        int option; // -1: none chosen
        bool vatCar;
        QString brandstof;
        const char *btw;
    };
    // The last row shows that without a chosen option the stored letter stays: the car starts with
    // "X" and keeps it.
    const Case cases[] = {
            {"ok, CNG, VAT car", false, 5, true, "C", "21"},
            {"ctrl+w, CNG, VAT car", true, 5, true, "C", "21"},
            {"ok, margin car", false, 0, false, "D", "0"},
            {"ctrl+w, no option", true, -1, false, "X", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The starting values differ from the expected ones where a change is to be proved: a rate
        // of 6 must become 21 or 0 according to the VAT box, and "wvw" must become "WVW" although
        // no step leaves the chassis box.
        const quint32 car = add({{"brandstof", "X"}, {"btw", 6}, {"chassis", "wvw"}});
        const FormExit exit = run(car, [&](FormModel &form) {
            if (c.option >= 0)
                form.choose("brandstof", c.option);
            form.setChecked("btwwagen", c.vatCar);
            if (c.ctrlW)
                form.ctrlW();
            else
                form.press("ok");
        });
        EXPECT_EQ(exit, c.ctrlW ? FormExit::CtrlW : FormExit::Ok);
        EXPECT_EQ(text(car, "brandstof"), c.brandstof);
        EXPECT_EQ(text(car, "chassis"), "WVW");
        EXPECT_EQ(field(car, "btw").toDecimal(), dec(c.btw));
    }
}

TEST_F(RecordFormTest, CancelOnAnExistingCarKeepsWhatWasTypedAndNothingDerived)
{
    // OK would turn these into "D" and 21 after the steps below. Cancel leaves "B" and 0, because
    // the fuel letter and the rate are derived on OK or Ctrl+W, whereas the colour and the VAT
    // flag are already in the record by then. An existing car is not deleted either, as a new one
    // would be.
    const quint32 car = add({{"brandstof", "B"}, {"btw", 0}});
    const FormExit exit = run(car, [](FormModel &form) {
        form.leave("kleur", "rood");
        form.setChecked("btwwagen", true);
        form.choose("brandstof", 0);
        form.press("cancel");
    });
    EXPECT_EQ(exit, FormExit::Cancel);
    EXPECT_FALSE(deleted(car));
    EXPECT_EQ(text(car, "kleur"), "rood");
    EXPECT_TRUE(field(car, "btwwagen").toBool());
    EXPECT_EQ(field(car, "btw").toDecimal(), dec("0"));
    EXPECT_EQ(text(car, "brandstof"), "B");
}

TEST_F(RecordFormTest, ChassisBoxStoresUpperCaseCutTo17AndWarns)
{
    const QString shortVin = QStringLiteral("Het chassisnr moet uit juist 17 karakters bestaan");
    const QString letterO = QStringLiteral(
            "Er komt een letter o voor in het chassisnr en dat is niet toegelaten");
    const QString letterI = QStringLiteral(
            "Er komt een letter i voor in het chassisnr en dat is niet toegelaten");
    struct Case
    {
        QString typed;
        QString stored;
        QStringList warnings;
    };
    // Warnings come in a fixed order: length, letter o, letter i. "io" gets all three, and an
    // empty box gets none although it is not 17 long. The cut comes before the length check, so
    // twenty characters end as 17 without a warning.
    const Case cases[] = {
            {"wvwzzz1jzxw000001", "WVWZZZ1JZXW000001", {}},
            {"", "", {}},
            {"wvw1", "WVW1", {shortVin}},
            {"wvwozz1jzxw00i001", "WVWOZZ1JZXW00I001", {letterO, letterI}},
            {"io", "IO", {shortVin, letterO, letterI}},
            // What a scanner leaves after its "%": twenty characters, of which 17 are kept.
            {"abcdefghjklmnprstuvw", "ABCDEFGHJKLMNPRST", {}},
    };
    // One car serves all rows, so each row overwrites the chassis of the one before; the empty row
    // thereby also shows that a stored number can be cleared.
    const quint32 car = add({});
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.typed));
        // Messages pile up over the rows, so the count taken here lets `mid(before)` pick out
        // those of the current row.
        const qsizetype before = ui.messages().size();
        run(car, [&](FormModel &form) {
            const app::Box box = form.box("chassis").value();
            EXPECT_EQ(box.maxLength, 17);
            EXPECT_EQ(box.scan, app::ScanRule::Restart);
            EXPECT_TRUE(form.leave("chassis", c.typed)); // the warnings refuse nothing
            EXPECT_EQ(form.text("chassis"), c.stored);
            form.escape();
        });
        EXPECT_EQ(text(car, "chassis"), c.stored);
        EXPECT_EQ(ui.messages().mid(before), c.warnings);
    }
}

TEST_F(RecordFormTest, NumberBoxesTakeNumbersOnly)
{
    const quint32 car = add({{"catprijs", dec("100")}});
    run(car, [](FormModel &form) {
        // Spaces around the number are dropped and the comma is the decimal sign: " 12500,5 " is
        // stored as 12500.50 over the earlier 100. Text such as "veel" is refused without a
        // message and the field stays 0, while an empty box is accepted.
        EXPECT_TRUE(form.leave("catprijs", " 12500,5 "));
        EXPECT_FALSE(form.leave("aankoopeur", "veel"));
        EXPECT_TRUE(form.leave("kmstand", ""));
        EXPECT_TRUE(form.box("kmstand")->digitsOnly);
        form.escape();
    });
    EXPECT_EQ(field(car, "catprijs").toDecimal(), dec("12500.50"));
    EXPECT_EQ(field(car, "aankoopeur").toDecimal(), dec("0"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(RecordFormTest, CaptionsByGarageAndLanguage)
{
    const quint32 car = add({});
    EXPECT_EQ(label(car, "pvg"), "PVG nr");
    configure([](config::FcVar &fc) { fc.fcnaam = QStringLiteral("PF Wagens bvba"); });
    EXPECT_EQ(label(car, "pvg"), "Stock nr");
    // The garage name is kept while French is switched on, which shows that the language decides
    // before the name: the caption is neither of the two Dutch ones.
    configure([](config::FcVar &fc) {
        fc.fcnaam = QStringLiteral("PF Wagens bvba");
        fc.frans = true;
    });
    EXPECT_EQ(label(car, "pvg"), "PVG n°");

    QStringList labels;
    QStringList options;
    // Still runs with the French setting from above. It changes the first four captions asked for;
    // the last two and the fuel options are expected in Dutch.
    run(car, [&](FormModel &form) {
        EXPECT_EQ(form.title(), "okkazie2");
        EXPECT_TRUE(form.maximised());
        for (const char *name : {"indatum", "merk", "aankoopeur", "btwwagen", "co2", "verbruik"})
            labels << form.box(name)->label;
        options = form.box("brandstof")->options;
        form.escape();
    });
    EXPECT_EQ(labels,
              (QStringList{"Introduit le",
                           "Marque et Modèle",
                           "Prix d'achat",
                           "Voiture TVA",
                           "CO2 uitstoot (g/km)",
                           "Brandstofverbruik l/100km"}));
    EXPECT_EQ(options, (QStringList{"Diesel", "Benzine", "Hybride", "LPG", "Elektr.", "CNG"}));
}

TEST_F(RecordFormTest, OpeningHidesDeletedRecordsAndSwitchesExclusiveOff)
{
    // Both settings start opposite to what is expected, so the checks cannot pass on values that
    // were already there. They are read after the form has closed, so the change outlasts it.
    ctx->setHideDeleted(false);
    ctx->setExclusive(true);
    const quint32 car = add({});
    run(car, [](FormModel &form) { form.escape(); });
    EXPECT_TRUE(ctx->settings().hideDeleted);
    EXPECT_FALSE(ctx->settings().exclusive);
}

} // namespace
