/*
 * Exercises the sale form on real records of a car, an invoice header and a buyer. A test prepares
 * the records, then either builds an OkkverkForm and works its controls directly, or queues a step
 * on the host and calls okkverk, which also returns the exit and settles the print count. The
 * records must be ready first, because the form reads them when it is built. Two kinds of control
 * run through the tests: those that write to a record at once, and those that wait for a save by
 * "print", "opslaan" or Ctrl+W. Escape drops only the second kind.
 */
#include "config/flagslots.h"
#include "usedcarflows/sale/okkverk.h"
#include "usedcarflows/sale/okkverkform.h"
#include "usedcars_sale_test_fixture.h"

using app::FormExit;
using app::FormModel;
using usedcars::OkkverkForm;
using usedcars::Warranty;

namespace {

// Keeps the order of the form, so a comparison with a list checks the order of the boxes as well
// as their presence.
QStringList shownBoxes(const FormModel &form)
{
    QStringList out;
    for (const app::Box &b : form.boxes()) {
        if (b.visible)
            out << b.name;
    }
    return out;
}

QString label(const FormModel &form, const QString &box)
{
    // An unknown name falls back to a default box, so a wrong name shows up as a failed comparison
    // and not as a read from an empty optional.
    return form.box(box).value_or(app::Box{}).label;
}

// The filter for the Firms test: boxes outside this list are ignored there, so a new box that is
// shown to some firms only has to be added here to be checked.
const QStringList firmBoxes = {"aankaank",
                               "aankexcl",
                               "distributie",
                               "klanten.okkverkdat",
                               "klanten.automerk",
                               "klanten.landmaak",
                               "klanten.type",
                               "klanten.segment",
                               "bc"};

class Okkverk : public saletest::SaleFixture
{
protected:
    // Positions count from 1, as in the comments and test names, while QString counts from 0. The
    // text must be at least `position` long, because at() does not accept an index past the end.
    QChar betveld(int position) const { return header().text(u"betveld").at(position - 1); }
};

// ------------------------------------------------------------------ opening

struct SelCase
{
    const char *sel;
    bool conformity;
    bool inspection;
};

class OpeningSel : public Okkverk, public ::testing::WithParamInterface<SelCase>
{};

TEST_P(OpeningSel, TheDocumentsCodeTicksTheCertificates)
{
    // Has to come before the form is built, since the ticks are derived from the car at that
    // moment.
    setCar({{"sel", QString::fromLatin1(GetParam().sel)}});
    OkkverkForm form(*ctx);
    EXPECT_EQ(form.isChecked("gelijkvorm"), GetParam().conformity);
    EXPECT_EQ(form.isChecked("keuring"), GetParam().inspection);
}

// 1 stands for conformity, 2 for inspection, and 3 is both together. Only "0" gives neither: a
// blank or an unknown code such as "7" ticks both.
INSTANTIATE_TEST_SUITE_P(Codes,
                         OpeningSel,
                         ::testing::Values(SelCase{"0 ", false, false},
                                           SelCase{"1 ", true, false},
                                           SelCase{"2 ", false, true},
                                           SelCase{"3 ", true, true},
                                           SelCase{"  ", true, true},
                                           SelCase{"7 ", true, true}));

TEST_F(Okkverk, TheFuelLetterChoosesItsButton)
{
    // The number is the button's position on the form. Case does not matter, and a letter without
    // a button, or no letter, leaves none chosen.
    const std::pair<const char *, int> cases[] = {
            {"D", 0}, {"B", 1}, {"h", 2}, {"L", 3}, {"E", 4}, {"C", 5}, {"Q", -1}, {"", -1}};
    for (const auto &[letter, option] : cases) {
        setCar({{"brandstof", QString::fromLatin1(letter)}});
        OkkverkForm form(*ctx);
        EXPECT_EQ(form.choice("brandstof"), option) << letter;
    }
}

TEST_F(Okkverk, OpeningPresetsTheKmLimitTheIntakeDateAndShowsThePaidBox)
{
    // Zero and an empty date are the two values that opening fills in; it writes 5000 and today
    // into the car itself and does not just show them.
    setCar({{"okkgarkma", 0}, {"indatum", QDate()}});
    {
        OkkverkForm form(*ctx);
        EXPECT_EQ(car().number(u"okkgarkma"), 5000);
        EXPECT_EQ(form.text("okkgarkma"), "5000");
        EXPECT_EQ(car().date(u"indatum"), QDate::currentDate());
        EXPECT_TRUE(form.isChecked("factuur.betaald"));
        form.setChecked("factuur.betaald", false);
        EXPECT_FALSE(header().logical(u"betaald")); // stored at once
    }
    // Values that are already there must survive the opening, so these differ from both presets.
    setCar({{"okkgarkma", 20000}, {"indatum", QDate(2023, 5, 2)}});
    OkkverkForm again(*ctx);
    EXPECT_EQ(car().number(u"okkgarkma"), 20000);
    EXPECT_EQ(car().date(u"indatum"), QDate(2023, 5, 2));
    // The first form cleared this tick without any save, and the new form reads it back from the
    // header.
    EXPECT_FALSE(again.isChecked("factuur.betaald"));
}

struct WarrantyCase
{
    const char *betveld;
    bool okkgar;
    bool okkexp;
    Warranty shown;
};

class OpeningWarranty : public Okkverk, public ::testing::WithParamInterface<WarrantyCase>
{};

TEST_P(OpeningWarranty, TheHeaderGoesBeforeTheCar)
{
    // Position 2 of this text is the header's warranty flag; the tests give it as the second
    // character.
    setHeader({{"betveld", QString::fromLatin1(GetParam().betveld)}});
    setCar({{"okkgar", GetParam().okkgar}, {"okkexp", GetParam().okkexp}});
    OkkverkForm form(*ctx);
    EXPECT_EQ(form.choice("garantie"), int(GetParam().shown));
}

// A "1" or "2" in position 2 decides alone, even against a car marked with okkgar. With "0", a
// blank or an empty text the car decides: okkgar gives 12 months, okkexp gives export, and neither
// gives "not mentioned".
INSTANTIATE_TEST_SUITE_P(Choices,
                         OpeningWarranty,
                         ::testing::Values(WarrantyCase{"01", true, false, Warranty::Months24},
                                           WarrantyCase{"02", true, false, Warranty::Dealer},
                                           WarrantyCase{"00", true, false, Warranty::Months12},
                                           WarrantyCase{"0 ", false, true, Warranty::Export},
                                           WarrantyCase{"", false, false, Warranty::NotMentioned}));

struct FirmCase
{
    const char *fcnaam;
    QStringList shown; // of the firm boxes
    const char *pvgLabel;
};

class Firms : public Okkverk, public ::testing::WithParamInterface<FirmCase>
{};

TEST_P(Firms, TheFirmTokenShowsItsControls)
{
    firm(QString::fromLatin1(GetParam().fcnaam));
    OkkverkForm form(*ctx);
    QStringList shown;
    // Boxes that every firm sees are skipped, so the expected lists hold nothing but what the
    // firm's name adds.
    for (const QString &name : shownBoxes(form)) {
        if (firmBoxes.contains(name))
            shown << name;
    }
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(label(form, "pvg"), QString::fromLatin1(GetParam().pvgLabel));
}

const QStringList statistics = {"klanten.okkverkdat",
                                "klanten.automerk",
                                "klanten.landmaak",
                                "klanten.type",
                                "klanten.segment",
                                "bc"};

// The token may stand anywhere in the garage name and in any case: "Auto BRIMO" here and "Brimo"
// in a later test both count. A name without a token shows none of these boxes, and "PF Wagens"
// changes only a caption.
INSTANTIATE_TEST_SUITE_P(
        Tokens,
        Firms,
        ::testing::Values(FirmCase{"Garage Zonder Meer", {}, "PVG nr"},
                          FirmCase{"PF Wagens bvba", {}, "Stock nr"},
                          FirmCase{"Auto BRIMO", {"aankaank", "aankexcl"}, "PVG nr"},
                          FirmCase{"Garage Quendorp", {"distributie"}, "PVG nr"},
                          FirmCase{"Morvel cars", statistics, "PVG nr"},
                          FirmCase{"K&D Automobiles", statistics, "PVG nr"}));

TEST_F(Okkverk, TheTimingBeltBoxFollowsPositionThreeOnlyForItsFirm)
{
    // The third character is "1", which is the timing belt. Without the firm's token the box stays
    // unticked although the flag is set.
    setHeader({{"betveld", "0 1"}});
    EXPECT_FALSE(OkkverkForm(*ctx).isChecked("distributie"));
    firm("quendorp");
    OkkverkForm form(*ctx);
    EXPECT_TRUE(form.isChecked("distributie"));
}

TEST_F(Okkverk, TheBuyerKindComesFromTheRecordOrElseFromTheVatNumber)
{
    firm("Morvel");
    struct Case
    {
        const char *bc;
        const char *klantbtw;
        const char *shown;
    };
    // A known kind in the record wins, even when the VAT number points the other way, as in the
    // first two rows. An empty or unknown one is replaced: with a VAT number the buyer is
    // "Bedrijf", without one "Consument".
    const Case cases[] = {{"Consument", "BE 0123.456.789", "Consument"},
                          {"Bedrijf", "", "Bedrijf"},
                          {"", "BE 0123.456.789", "Bedrijf"},
                          {"iets", "", "Consument"}};
    for (const Case &c : cases) {
        // The field changes go to the current record, so the table is put back on the buyer for
        // each case.
        klanten().go(buyer);
        ASSERT_TRUE(klanten().replace(u"bc", QString::fromLatin1(c.bc)).ok());
        ASSERT_TRUE(klanten().replace(u"klantbtw", QString::fromLatin1(c.klantbtw)).ok());
        OkkverkForm form(*ctx);
        // value() returns an empty string for an index out of range, so a form with no choice
        // fails the comparison without an invalid access.
        EXPECT_EQ(usedcars::buyerKinds.value(form.choice("bc")), c.shown) << c.bc;
    }
}

TEST_F(Okkverk, FrenchScreensTakeTheFrenchCaptionsAfterTheFirmsOwn)
{
    // This firm would give "Stock nr" in Dutch, so the caption "PVG n°" shows that the French text
    // is laid over the firm's own.
    firm("pf wagens", true);
    OkkverkForm form(*ctx);
    EXPECT_EQ(label(form, "pvg"), QString::fromUtf8("PVG n°"));
    EXPECT_EQ(label(form, "merk"), QString::fromUtf8("Marque et Modèle"));
    EXPECT_EQ(label(form, "printnum"), "# imprimer");
    EXPECT_EQ(label(form, "verkocht"), "La voiture est pour l'exportation");
    // Without a French caption the Dutch one stays.
    EXPECT_EQ(label(form, "aankbtww"), "BTW wagen voor verkoop buiten Europese Unie");
    EXPECT_EQ(form.box("garantie")->options,
              QStringList({"12mois",
                           "24mois",
                           "Pas de garantie",
                           "pas mettre",
                           "Geen garantie, verkoop aan handelaar"}));
    EXPECT_EQ(form.box("brandstof")->options.at(1), "Essence");
    QStringList captions;
    for (const app::FormButton &b : form.buttons())
        captions << b.caption;
    EXPECT_EQ(captions,
              QStringList({QString::fromUtf8("Imprimé Facture"),
                           "Sauver",
                           QString::fromUtf8("Donnée Client")}));
}

TEST_F(Okkverk, TheCopiesComeFromEserverPositionTwelve)
{
    // A blank proposes 2 copies, while "0" is a real answer and proposes none.
    const std::pair<const char *, int> cases[] = {{"3", 3}, {" ", 2}, {"0", 0}};
    for (const auto &[flag, copies] : cases) {
        configureFlag(config::eserver::ProposedCopies, QString::fromLatin1(flag));
        // A value that no case expects: opening the form must replace it with the proposed number.
        ctx->vars.printnum = 1; // as the sale driver sets it
        host.form([&](FormModel &f) {
            EXPECT_EQ(f.text("printnum"), QString::number(copies));
            f.press("print");
        });
        EXPECT_EQ(usedcars::okkverk(*ctx), FormExit::Ok);
        EXPECT_EQ(ctx->vars.printnum, copies) << flag;
    }
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

// ------------------------------------------------------------------ saving

TEST_F(Okkverk, SavingWritesTheFlagsTheDocumentsTheFuelAndTheHeadersFuel)
{
    // Both tokens in one name, so that a single form has the timing belt and the buyer kind
    // visible; a hidden control would not take the choice.
    firm("Quendorp Morvel");
    OkkverkForm form(*ctx);
    form.choose("garantie", int(Warranty::Months24));
    form.setChecked("distributie", true);
    form.setChecked("gelijkvorm", true);
    form.setChecked("keuring", true);
    form.choose("brandstof", 1);
    form.choose("bc", 1);
    // Nothing of that is stored before the save.
    EXPECT_EQ(header().text(u"betveld"), "5  1ABCDEFGH");
    EXPECT_EQ(car().text(u"sel"), "0");
    EXPECT_EQ(car().text(u"brandstof"), "D");
    EXPECT_EQ(klanten().text(u"bc"), "");

    form.press("print");
    EXPECT_EQ(form.exit(), FormExit::Ok);
    // Only positions 2 and 3 change, to "1" for 24 months and "1" for the belt. The "5" before
    // them and everything from position 4 on must come through untouched.
    EXPECT_EQ(header().text(u"betveld"), "5111ABCDEFGH");
    // Both certificates ticked: 1 for conformity plus 2 for inspection.
    EXPECT_EQ(car().value(u"sel").toText(), "3");
    EXPECT_EQ(car().text(u"brandstof"), "B");
    EXPECT_EQ(header().text(u"self"), "B");
    EXPECT_EQ(klanten().text(u"bc"), "Consument");

    // Reopened, the form shows what was saved.
    OkkverkForm again(*ctx);
    EXPECT_EQ(again.choice("garantie"), int(Warranty::Months24));
    EXPECT_TRUE(again.isChecked("gelijkvorm") && again.isChecked("keuring"));
    EXPECT_TRUE(again.isChecked("distributie"));
}

// What one warranty button must leave behind: the two fields of the car, written on the click, and
// the header's flag, written by the save.
struct ChosenWarranty
{
    Warranty chosen;
    bool okkgar;
    bool okkexp;
    char flag;
};

class SavingWarranty : public Okkverk, public ::testing::WithParamInterface<ChosenWarranty>
{};

TEST_P(SavingWarranty, TheChoiceSetsTheCarAtOnceAndTheHeaderAtTheSave)
{
    // Set beforehand so that the four choices other than export have something to clear.
    setCar({{"okkexp", true}});
    // Position 2 starts with a digit other than the expected one, so the check can only pass if
    // the save wrote it. The text is just two characters long, so the save must also lengthen it
    // to put the belt in position 3.
    setHeader({{"betveld", "5" + QString(QChar::fromLatin1(GetParam().flag == '1' ? '0' : '1'))}});
    OkkverkForm form(*ctx);
    form.choose("garantie", int(GetParam().chosen));
    EXPECT_EQ(car().logical(u"okkgar"), GetParam().okkgar);
    EXPECT_EQ(car().logical(u"okkexp"), GetParam().okkexp);
    form.press("opslaan");
    EXPECT_EQ(betveld(2), QChar::fromLatin1(GetParam().flag));
    EXPECT_EQ(betveld(3), u'0'); // the timing belt, written for every firm
    // The full round trip. Three choices share the flag "0" and can be told apart on reopening
    // only by okkgar and okkexp in the car.
    EXPECT_EQ(OkkverkForm(*ctx).choice("garantie"), int(GetParam().chosen));
}

INSTANTIATE_TEST_SUITE_P(Buttons,
                         SavingWarranty,
                         ::testing::Values(ChosenWarranty{Warranty::Months12, true, false, '0'},
                                           ChosenWarranty{Warranty::Months24, false, false, '1'},
                                           ChosenWarranty{Warranty::Export, false, true, '0'},
                                           ChosenWarranty{
                                                   Warranty::NotMentioned, false, false, '0'},
                                           ChosenWarranty{Warranty::Dealer, false, false, '2'}));

TEST_F(Okkverk, WithoutAFuelButtonTheLetterStaysAndGoesIntoTheHeader)
{
    // No button belongs to this letter, so the form opens without a choice and the save has
    // nothing to put in its place.
    setCar({{"brandstof", "Q"}});
    OkkverkForm form(*ctx);
    form.press("opslaan");
    EXPECT_EQ(car().text(u"brandstof"), "Q");
    EXPECT_EQ(header().text(u"self"), "Q");
}

TEST_F(Okkverk, OnlyTheStatisticsFirmsWriteTheBuyerKind)
{
    klanten().go(buyer);
    ASSERT_TRUE(klanten().replace(u"bc", "Bedrijf").ok());
    OkkverkForm form(*ctx);
    // The click would turn "Bedrijf" into "Consument" if a hidden control could be used or if the
    // save wrote the kind for every firm.
    form.choose("bc", 1); // hidden: no effect
    form.press("print");
    EXPECT_EQ(klanten().text(u"bc"), "Bedrijf");
}

TEST_F(Okkverk, TheStatisticsControlsEditTheBuyerAtOnce)
{
    firm("k&d");
    OkkverkForm form(*ctx);
    form.leaveDate("klanten.okkverkdat", QDate(2024, 3, 1));
    // The trailing blank is dropped before the text is stored.
    EXPECT_TRUE(form.leave("klanten.automerk", "Opel "));
    form.choose("klanten.landmaak", 6);
    form.choose("klanten.type", 4);
    form.choose("klanten.segment", 2);
    // Closing without a save shows that these five values were already in the buyer's record;
    // Escape takes nothing back.
    form.escape();
    EXPECT_EQ(klanten().date(u"okkverkdat"), QDate(2024, 3, 1));
    EXPECT_EQ(klanten().text(u"automerk"), "Opel");
    EXPECT_EQ(klanten().text(u"landmaak"), "Zuid-Korea");
    EXPECT_EQ(klanten().text(u"type"), "SUV");
    EXPECT_EQ(klanten().text(u"segment"), "Laag");
    EXPECT_EQ(form.choice("klanten.type"), 4);
}

// ------------------------------------------------------------------ the chassis number

TEST_F(Okkverk, LeavingTheChassisBoxWarnsFromOneToSixteenCharacters)
{
    struct Case
    {
        const char *typed;
        bool warned;
        const char *stored; // as typed; the save puts it in upper case
    };
    // Trailing blanks do not count and are not stored, but leading ones are kept. The last entry
    // has nineteen characters and is cut to seventeen, so it gives no warning. An empty box gives
    // none either.
    const Case cases[] = {{"", false, ""},
                          {"A", true, "A"},
                          {"  abc123  ", true, "  abc123"},
                          {"WVWZZZ1KZAW00012", true, "WVWZZZ1KZAW00012"},
                          {"wvwzzz1kzaw000123", false, "wvwzzz1kzaw000123"},
                          {"wvwzzz1kzaw000123XY", false, "wvwzzz1kzaw000123"}};
    OkkverkForm form(*ctx);
    for (const Case &c : cases) {
        // The same form and message list serve all cases, so each case counts only what it adds
        // itself.
        const qsizetype before = ui.messages().size();
        // The warning does not hold the user in the box: leaving succeeds and the short number is
        // stored.
        EXPECT_TRUE(form.leave("chassis", QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(ui.messages().size() - before, c.warned ? 1 : 0) << c.typed;
        EXPECT_EQ(car().text(u"chassis"), QString::fromLatin1(c.stored));
    }
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).first().icon, app::Icon::Stop);
    EXPECT_EQ(ui.messages().first(), usedcars::chassisLengthWarning);
    EXPECT_FALSE(form.isClosed());
}

TEST_F(Okkverk, ATwelveCharacterChassisIsWarnedPassesTheSaveAndIsRefusedByCtrlW)
{
    OkkverkForm form(*ctx);
    // Twelve characters fall between the limits: too short for the box, which warns, and for
    // Ctrl+W, which refuses, but long enough for the buttons, which ask only below ten.
    form.leave("chassis", "wvwzzz1kzaw0");
    EXPECT_EQ(ui.messages(), QStringList{usedcars::chassisLengthWarning});
    form.ctrlW();
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages().last(), usedcars::chassisMissingMessage);
    EXPECT_EQ(header().text(u"betveld"), "5  1ABCDEFGH"); // nothing saved
    EXPECT_EQ(car().text(u"chassis"), "wvwzzz1kzaw0");

    form.press("print");
    EXPECT_EQ(form.exit(), FormExit::Ok);
    EXPECT_EQ(car().text(u"chassis"), "WVWZZZ1KZAW0");
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).size(), 2); // no question
}

TEST_F(Okkverk, CtrlWSavesWithSeventeenCharactersAndKeepsTheCopies)
{
    configureFlag(config::eserver::ProposedCopies, "3");
    setCar({{"chassis", "wvwzzz1kzaw000123"}});
    OkkverkForm form(*ctx);
    // The form proposed 3 from the settings; the typed 4 must win and still be there after Ctrl+W.
    form.leave("printnum", "4");
    form.ctrlW();
    EXPECT_EQ(form.exit(), FormExit::CtrlW);
    EXPECT_EQ(ctx->vars.printnum, 4);
    EXPECT_EQ(car().text(u"chassis"), "WVWZZZ1KZAW000123");
    // The position was blank before, so the "0" is proof that Ctrl+W went through the save.
    EXPECT_EQ(betveld(2), u'0');
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Okkverk, UnderTenCharactersTheSaveAsksAndNoKeepsTheFormOpen)
{
    setCar({{"chassis", "abc12"}});
    OkkverkForm form(*ctx);
    form.choose("garantie", int(Warranty::Dealer));
    form.setChecked("gelijkvorm", true);
    form.choose("brandstof", 5);
    // The answer has to be ready before the button is pressed, because the question is asked
    // during the press.
    ui.answer(app::Answer::No);
    form.press("opslaan");
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages(), QStringList{usedcars::chassisShortQuestion});
    EXPECT_EQ(ui.log().first().buttons, app::Buttons::YesNo);
    // The upper case comes first; nothing after the question is saved.
    EXPECT_EQ(car().text(u"chassis"), "ABC12");
    EXPECT_EQ(header().text(u"betveld"), "5  1ABCDEFGH");
    EXPECT_EQ(car().text(u"sel"), "0");
    EXPECT_EQ(car().text(u"brandstof"), "D");
    EXPECT_EQ(header().text(u"self"), "");
    // A refused "Opslaan" leaves the copies for a print after the correction.
    EXPECT_EQ(ctx->vars.printnum, 2);

    // The same form goes on with its choices intact, and the second press saves what the refused
    // one left: warranty flag 2, document code 1 and fuel C.
    ui.answer(app::Answer::Yes);
    form.press("print");
    EXPECT_EQ(form.exit(), FormExit::Ok);
    EXPECT_EQ(betveld(2), u'2');
    EXPECT_EQ(car().text(u"sel"), "1");
    EXPECT_EQ(header().text(u"self"), "C");
    EXPECT_EQ(ctx->vars.printnum, 2);
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(Okkverk, AnEmptyChassisIsAskedAboutToo)
{
    setCar({{"chassis", ""}});
    ui.answer(app::Answer::Yes);
    host.form([](FormModel &f) { f.press("opslaan"); });
    EXPECT_EQ(usedcars::okkverk(*ctx), FormExit::Ok);
    EXPECT_EQ(ui.messages(), QStringList{usedcars::chassisShortQuestion});
    // An accepted "opslaan" saves without printing, so the count goes to 0; "print" keeps it.
    EXPECT_EQ(ctx->vars.printnum, 0);
}

// ------------------------------------------------------------------ single controls

TEST_F(Okkverk, TheTwoEuBoxesAreNeverBothTicked)
{
    OkkverkForm form(*ctx);
    // Ticking either box must clear the other, so the pair is tried in both directions; the last
    // one ticked wins.
    form.setChecked("verkocht", true);
    form.setChecked("aankbtww", true);
    EXPECT_TRUE(car().logical(u"aankbtww"));
    EXPECT_FALSE(car().logical(u"verkocht"));
    form.setChecked("verkocht", true);
    EXPECT_TRUE(car().logical(u"verkocht"));
    EXPECT_FALSE(car().logical(u"aankbtww"));
    // Clearing one leaves the other alone.
    form.setChecked("aankbtww", false);
    EXPECT_TRUE(car().logical(u"verkocht"));
    form.setChecked("verkocht", false);
    EXPECT_FALSE(car().logical(u"verkocht") || car().logical(u"aankbtww"));
}

TEST_F(Okkverk, TheBankPartFollowsThePriceAndTheCashPart)
{
    setCar({{"aankaank", 0}, {"aankexcl", 0}});
    {
        // Every firm: the price alone.
        OkkverkForm form(*ctx);
        // With no cash part the whole price goes to the bank part, 8000 - 0, even for a firm that
        // does not see these boxes.
        EXPECT_TRUE(form.leave("catprijs", "8000"));
        EXPECT_EQ(car().number(u"aankexcl"), 8000);
        // Leaving a hidden box reports success but stores nothing, so the cash part stays 0.
        EXPECT_TRUE(form.leave("aankaank", "100")); // hidden: no effect
        EXPECT_EQ(car().number(u"aankaank"), 0);
    }
    firm("Brimo");
    OkkverkForm form(*ctx);
    EXPECT_TRUE(form.leave("catprijs", "10000"));
    // Changing either side recalculates the rest: 10000 - 2500 gives 7500, and with the price at
    // 12000.50 it becomes 9500.50.
    EXPECT_TRUE(form.leave("aankaank", "2500"));
    EXPECT_EQ(car().number(u"aankexcl"), 7500);
    EXPECT_EQ(form.text("aankexcl"), "7500.00");
    EXPECT_TRUE(form.leave("catprijs", "12000.50"));
    EXPECT_EQ(car().number(u"aankexcl"), dec("9500.50"));
    EXPECT_FALSE(form.box("aankexcl")->enabled);
    EXPECT_TRUE(form.leave("aankexcl", "1")); // not editable
    EXPECT_EQ(car().number(u"aankexcl"), dec("9500.50"));
    // Not an amount: refused, nothing changes.
    EXPECT_FALSE(form.leave("catprijs", "12k"));
    EXPECT_EQ(car().number(u"catprijs"), dec("12000.50"));
}

TEST_F(Okkverk, NoCarIsSoldForNothing)
{
    struct Case
    {
        const char *typed;
        bool french;
    };
    // An empty box counts as no price, just like zero and negative amounts, even one as small as
    // -0.01. The French row checks that the message follows the language.
    for (const Case &c :
         {Case{"0", false}, Case{"-1", false}, Case{"", false}, Case{"-0.01", true}}) {
        SCOPED_TRACE(c.typed);
        firm("Garage", c.french);
        setCar({{"catprijs", dec("8000")}});
        OkkverkForm form(*ctx);
        const qsizetype before = ui.messages().size();
        EXPECT_FALSE(form.leave("catprijs", QString::fromLatin1(c.typed)));
        ASSERT_EQ(ui.messages().size(), before + 1);
        EXPECT_EQ(ui.messages().last(),
                  c.french ? usedcars::noSellingPriceFrench : usedcars::noSellingPrice);
        // The refused amount never reaches the car; the price set before the form opened is still
        // there.
        EXPECT_EQ(car().number(u"catprijs"), dec("8000"));
    }
    // An unpriced trade-in left as it came: neither button sells it.
    firm("Garage");
    // The price box is not left in this part, so its own check does not run and the button has to
    // find the bad price.
    setCar({{"catprijs", dec("-1")}});
    for (const char *button : {"print", "opslaan"}) {
        SCOPED_TRACE(button);
        OkkverkForm form(*ctx);
        form.press(QString::fromLatin1(button));
        EXPECT_FALSE(form.isClosed());
        EXPECT_EQ(ui.messages().last(), usedcars::noSellingPrice);
        // Once the price is corrected the same button closes the same form, so a refusal does not
        // block later attempts.
        EXPECT_TRUE(form.leave("catprijs", "4500"));
        form.press(QString::fromLatin1(button));
        EXPECT_TRUE(form.isClosed());
        // Puts the bad price back for the next button, whose form is built at the start of the
        // next round.
        setCar({{"catprijs", dec("-1")}});
    }
}

TEST_F(Okkverk, ThePurchasePriceIsShownNeverEdited)
{
    OkkverkForm form(*ctx);
    EXPECT_EQ(form.text("aankoopeur"), "9000.00");
    EXPECT_FALSE(form.box("aankoopeur")->enabled);
    // Leaving the disabled box succeeds, but the typed 1 is ignored and the car keeps its 9000.
    EXPECT_TRUE(form.leave("aankoopeur", "1"));
    EXPECT_EQ(car().number(u"aankoopeur"), 9000);
}

// ------------------------------------------------------------------ Escape

TEST_F(Okkverk, EscapeKeepsTheEditsSkipsTheSaveAndGivesNoCopies)
{
    setCar({{"chassis", "abc"}});
    host.form([](FormModel &f) {
        // The first three edits act on the car and the header at once and survive Escape; the fuel
        // and the certificate wait for a save that does not come.
        f.leave("merk", "Opel Zafira");
        f.leave("factuur.factopm", "Met trekhaak");
        f.choose("garantie", int(Warranty::Months24));
        f.choose("brandstof", 1);
        f.setChecked("gelijkvorm", true);
        f.escape();
    });
    EXPECT_EQ(usedcars::okkverk(*ctx), FormExit::Escape);
    EXPECT_EQ(ctx->vars.printnum, 0);
    EXPECT_EQ(car().text(u"merk"), "Opel Zafira");
    EXPECT_EQ(header().text(u"factopm"), "Met trekhaak");
    // Choosing 24 months clears this field on the car, while the header's flag, which would say 24
    // months, is left as it was.
    EXPECT_FALSE(car().logical(u"okkgar")); // the choice acts at once on the car
    EXPECT_EQ(header().text(u"betveld"), "5  1ABCDEFGH");
    EXPECT_EQ(car().text(u"sel"), "0");
    EXPECT_EQ(car().text(u"brandstof"), "D");
    // Still in lower case, because the change to capitals belongs to the save.
    EXPECT_EQ(car().text(u"chassis"), "abc");
    EXPECT_TRUE(ui.messages().isEmpty()); // the chassis is not checked without a save
}

TEST_F(Okkverk, AFormTheHostLeavesOpenCountsAsEscape)
{
    // The step does nothing, so the form is still open when the host returns. okkverk must then
    // neither save nor leave a number of copies behind.
    host.form([](FormModel &) {});
    EXPECT_EQ(usedcars::okkverk(*ctx), FormExit::Escape);
    EXPECT_EQ(ctx->vars.printnum, 0);
}

// ------------------------------------------------------------------ "Wijzig Klant"

TEST_F(Okkverk, WijzigKlantCopiesTheBuyerIntoTheHeader)
{
    // Two header fields that do not come from the buyer; they are set so that a copy reaching too
    // far would show.
    setHeader({{"chassisnr", "HEADERVIN"}, {"btw6", true}});
    OkkverkForm form(*ctx);
    // This step is for the customer form that the "klant" button opens, so it must be queued
    // before that button is pressed. The sale form itself is worked directly and needs no step.
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), "klantedit2");
        f.leave("straat", " Kerkstraat 9");
        f.press("terug");
    });
    form.press("klant");
    EXPECT_FALSE(form.isClosed());
    EXPECT_TRUE(ctx->vars.stopfactuur);
    EXPECT_EQ(header().text(u"nummerpl"), "1ABC123");
    EXPECT_EQ(header().text(u"klantnaam"), "Jan Peeters");
    EXPECT_EQ(header().text(u"klantext"), "tav Els");
    // Shows two things: the edit made in the customer form is already in the copy, and its leading
    // blank is gone.
    EXPECT_EQ(header().text(u"straat"), "Kerkstraat 9");
    EXPECT_EQ(header().text(u"land"), "Belgie");
    // The header has the postcode and the town together in this one field.
    EXPECT_EQ(header().text(u"plaats"), "3000 Leuven");
    EXPECT_EQ(header().text(u"klantbtw"), "BE 0123.456.789");
    EXPECT_TRUE(header().logical(u"frans"));
    // The rest of the header stays as it was.
    EXPECT_EQ(header().text(u"chassisnr"), "HEADERVIN");
    EXPECT_TRUE(header().logical(u"btw6"));
    EXPECT_EQ(header().text(u"betveld"), "5  1ABCDEFGH");
    // The buyer's table was used in between, so the car's table has to be selected again for the
    // sale form, which is still open.
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::okkazie);
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(", "));
}

} // namespace
