/*
 * Checks the rules for a single customer record: how numbers, plates, VINs and fuel are
 * normalised, when a plate is free, how placeholders are drawn, and what saving and copying write.
 * Functions that need no table run through parameterised cases. The others use the Klanten
 * fixture, which opens a fresh table in a temporary directory as work area 2, and act on its
 * current record, so positions and the order of calls matter. Clock and random draws are passed
 * in, which makes the placeholder results exact, and ScriptedUi records the messages for checking.
 */
#include "app/scriptedui.h"
#include "customers/btwstr.h"
#include "customers/customersave.h"
#include "customers/fuel.h"
#include "customers/klantentable.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"
#include "customers/taxflags.h"
#include "customers/vehiclecopy.h"
#include "customers/vincheck.h"
#include "store/table.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <deque>
#include <random>

using namespace app;
using namespace customers;

namespace {

// ---------------------------------------------------------------------------- btwstr

struct BtwCase
{
    const char *typed;
    const char *stored;
};

class Btwstr : public ::testing::TestWithParam<BtwCase>
{};

// The text is decoded as UTF-8 because one case contains an accented letter. The expected side is
// compared through s(), which also makes failures readable.
TEST_P(Btwstr, Normalises)
{
    EXPECT_EQ(s(btwstr(QString::fromUtf8(GetParam().typed))), GetParam().stored);
}

// Nine digits get a leading zero, so "123 456 789" becomes "BE 0123.456.789", and ten digits are
// grouped 4, 3, 3. What follows the tenth digit is dropped, as the "x" in "be1234.567.890x".
// Another country's number is only put in upper case and keeps its own blanks, and text that does
// not make a Belgian number stays as typed.
INSTANTIATE_TEST_SUITE_P(Examples,
                         Btwstr,
                         ::testing::Values(BtwCase{"be 0123.456.789", "BE 0123.456.789"},
                                           BtwCase{"0123-456-789", "BE 0123.456.789"},
                                           BtwCase{"123 456 789", "BE 0123.456.789"},
                                           BtwCase{"BE 123.456.789", "BE 0123.456.789"},
                                           BtwCase{"be1234.567.890x", "BE 1234.567.890"},
                                           BtwCase{"de 123 456 789", "DE 123 456 789"},
                                           BtwCase{"BE 0123.456.78", "BE 0123.456.78"},
                                           BtwCase{"1234.5678", "1234.5678"},
                                           BtwCase{"", ""}));

// Without a country prefix, and for ten characters after "BE", only digits make a number.
INSTANTIATE_TEST_SUITE_P(
        Mended,
        Btwstr,
        ::testing::Values(BtwCase{"A123456789", "A123456789"},
                          BtwCase{"12345678B", "12345678B"},
                          BtwCase{"a12.345.678-9", "A12.345.678-9"},
                          BtwCase{"BE12345678ab", "BE12345678AB"},
                          // ten characters after "BE", not all digits: the nine-digit rule
                          BtwCase{"be 1234.5678.9x", "BE 0123.456.789"},
                          BtwCase{"1234567890", "BE 1234.567.890"},
                          BtwCase{"BE1234567890", "BE 1234.567.890"},
                          BtwCase{"BE 1234 567 8X", "BE 1234 567 8X"},
                          BtwCase{"nl 8123456b01", "NL 8123456B01"},
                          BtwCase{"é 0123456789", "BE 0123.456.789"}));

// -------------------------------------------------------------------- klanten fixture

class Klanten : public ::testing::Test
{
protected:
    // The table file is created before it is opened in area 2. The ASSERT forms end the setup at
    // the first failure, and the reason from the store is printed.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("klanten.dbf"));
        store::Error error;
        ASSERT_TRUE(store::Table::create(path, klantenTable().fields, &error)) << s(error.reason);
        areas.define(klantenTable());
        // Deleted records are left out of count() and of movement through the table, but they stay
        // in the file and keep their numbers. Tests on deleted plates rely on this difference.
        areas.setHideDeleted(true);
        error = areas.use(2, path);
        ASSERT_TRUE(error.ok()) << s(error.reason);
    }

    store::WorkArea &klanten() { return areas.area(2); }

    // Appends a record with the plate and the given fields; returns its number.
    quint32 add(const QString &plate,
                const QList<std::pair<QString, store::Value>> &fields = {},
                bool deleted = false)
    {
        // Makes the new blank record current, so the replacements below write to it and not to the
        // record that was current before.
        EXPECT_TRUE(klanten().appendBlank().ok());
        EXPECT_TRUE(klanten().replace(u"nummerpl", plate).ok());
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(klanten().replace(name, value).ok()) << s(name);
        // Comes after the fields are filled, so a deleted record still carries its plate and name,
        // and a test can show that these are ignored.
        if (deleted) {
            EXPECT_TRUE(klanten().deleteRecord().ok());
        }
        return klanten().recno();
    }

    // Declared before the work areas, so it is destroyed after them: the directory is removed only
    // when the areas that use the file are gone.
    QTemporaryDir dir;
    store::WorkAreas areas;
    app::ScriptedUi ui;
};

// ----------------------------------------------------------------------- plate check

struct PlateCase
{
    const char *typed;
    // The first member of the rules lets an empty plate through and the second selects the French
    // message, as the three constants below show.
    PlateCheck rules;
    PlateVerdict verdict;
    // The plate in the record after the check. An accepted plate has been written, a refused one
    // has left "EDIT1" in place.
    const char *plateAfter;
    const char *message; // empty: none
};

class PlateChecks : public Klanten, public ::testing::WithParamInterface<PlateCase>
{};

TEST_P(PlateChecks, ComparesWithEveryLiveRecordWhateverTheFilter)
{
    const PlateCase &c = GetParam();
    // Five records: a live plate, a deleted one, a placeholder, the edited record, and one after
    // it, so that a search that stopped at the edited record would miss a duplicate.
    add(QStringLiteral("1ABC123"));
    add(QStringLiteral("XYZ999"), {}, true);
    add(QStringLiteral("@@123456"));
    const quint32 edited = add(QStringLiteral("EDIT1"));
    add(QStringLiteral("ZZ1"));
    // The customer list shows only the edited record.
    klanten().setFilter([](const store::WorkArea &a) { return a.text(u"nummerpl") == "EDIT1"; });
    // The filter hides the other four records. A check that followed it would find no duplicate,
    // so checkPlate() has to compare with records the user does not see.
    klanten().go(edited);

    EXPECT_EQ(checkPlate(ui, klanten(), QString::fromUtf8(c.typed), c.rules), c.verdict);

    // The check reads through other records, but must end on the edited one. Otherwise the form
    // would go on writing to a different customer.
    EXPECT_EQ(klanten().recno(), edited);
    EXPECT_EQ(s(klanten().text(u"nummerpl")), c.plateAfter);
    const QStringList shown = ui.messages();
    // An empty text in the case means that no box may appear; otherwise there is exactly one, with
    // the stop icon.
    if (*c.message) {
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(s(shown[0]), c.message);
        EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message)[0].icon, app::Icon::Stop);
    } else {
        EXPECT_TRUE(shown.isEmpty());
    }
}

const char *const dutch = "De nummerplaat bestaat reeds en moet uniek zijn";
// Used for the case where the plate may be left empty: "" is accepted with these rules, while "  "
// is refused with flowForm.
const PlateCheck listForm{true, false};
const PlateCheck listFormFrench{true, true};
const PlateCheck flowForm{false, false};

// Plates are compared whole, so "1ABC12" and "1abc1234" are both free next to "1ABC123". Case and
// outer blanks do not count. The plate of a deleted record is free, and the record's own plate
// gives Unchanged instead of a duplicate. A refused blank plate shows the same message as a taken
// one.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        PlateChecks,
        ::testing::Values(PlateCase{"1abc123 ", flowForm, PlateVerdict::Refused, "EDIT1", dutch},
                          PlateCase{"1ABC123",
                                    listFormFrench,
                                    PlateVerdict::Refused,
                                    "EDIT1",
                                    "La plaque exist déja et doit être unique"},
                          PlateCase{"@@123456", listForm, PlateVerdict::Refused, "EDIT1", dutch},
                          PlateCase{"zz1", flowForm, PlateVerdict::Refused, "EDIT1", dutch},
                          PlateCase{"1ABC12", flowForm, PlateVerdict::Accepted, "1ABC12", ""},
                          PlateCase{"1abc1234", flowForm, PlateVerdict::Accepted, "1ABC1234", ""},
                          PlateCase{"xyz999", flowForm, PlateVerdict::Accepted, "XYZ999", ""},
                          PlateCase{"edit1 ", flowForm, PlateVerdict::Unchanged, "EDIT1", ""},
                          PlateCase{"", listForm, PlateVerdict::Accepted, "", ""},
                          PlateCase{"  ", flowForm, PlateVerdict::Refused, "EDIT1", dutch}));

TEST_F(Klanten, NewPlateOfTheCopyMustBeFreeAndNotEmpty)
{
    add(QStringLiteral("1ABC123"));
    add(QStringLiteral("GONE1"), {}, true);
    // Hides all records, so the refusal of "1abc123" proves that the check does not go by the
    // filter.
    klanten().setFilter([](const store::WorkArea &) { return false; });

    EXPECT_FALSE(checkNewPlate(ui, klanten(), QStringLiteral("1abc123")));
    EXPECT_FALSE(checkNewPlate(ui, klanten(), QString()));
    EXPECT_TRUE(checkNewPlate(ui, klanten(), QStringLiteral("gone1")));
    EXPECT_TRUE(checkNewPlate(ui, klanten(), QStringLiteral("2DEF456")));
    // Two refusals give two messages: the taken plate and the empty one share the same text. The
    // deleted plate and the unused one pass without a message.
    EXPECT_EQ(ui.messages(), QStringList(2, QString::fromUtf8(dutch)));
}

// --------------------------------------------------------------------------- randstr

// A source with a fixed clock that hands out the given draws in turn (the last one again
// when they run out).
PlaceholderSource fixed(QTime time, std::deque<quint32> draws)
{
    // The queue is shared so that copies of the returned source continue the same sequence. With a
    // queue per copy the draws would start again from the first.
    auto queue = std::make_shared<std::deque<quint32>>(std::move(draws));
    return {[time] { return time; },
            [queue] {
                // At least one draw has to be given, since front() on an empty deque is undefined.
                const quint32 r = queue->front();
                if (queue->size() > 1)
                    queue->pop_front();
                return r;
            }};
}

// A draw is taken as a part of 2^32: this value is exactly one half, and top is the largest draw,
// just below one.
constexpr quint32 half = 0x8000'0000u;
constexpr quint32 top = 0xFFFF'FFFFu;

struct RandCase
{
    QTime time;
    quint32 draw;
    int digits;
    const char *expected;
};

class Randstr : public ::testing::TestWithParam<RandCase>
{};

// The number is the part of the day elapsed times the draw times 10 to the number of digits,
// rounded and padded with zeros. At noon with a half draw that is 0.5 × 0.5 × 1,000,000 = 250000;
// at six o'clock with eight digits 0.25 × 0.5 × 100,000,000 = 12500000.
TEST_P(Randstr, ScalesTheDrawByThePartOfTheDay)
{
    const RandCase &c = GetParam();
    EXPECT_EQ(s(randstr(c.digits, fixed(c.time, {c.draw}))), c.expected);
}

// Time counts in whole hundredths of a second, so nine thousandths after midnight still give zero.
// Just before midnight six digits would round up to a seventh, and the result is held at 999999;
// eight digits have room for 99999988.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        Randstr,
        ::testing::Values(RandCase{QTime(0, 0), top, 6, "000000"},
                          RandCase{QTime(12, 0), half, 6, "250000"},
                          RandCase{QTime(12, 0), top, 6, "500000"},
                          RandCase{QTime(6, 0), half, 8, "12500000"},
                          // 100/8,640,000 × 0.99… × 10^6 = 11.57
                          RandCase{QTime(0, 0, 1), top, 6, "000012"},
                          // a thousandth below the hundredth does not count
                          RandCase{QTime(0, 0, 0, 9), top, 6, "000000"},
                          // 0.9999998 × 0.99… × 10^6 rounds to 1,000,000: never seven digits
                          RandCase{QTime(23, 59, 59, 990), top, 6, "999999"},
                          RandCase{QTime(23, 59, 59, 990), top, 8, "99999988"}));

TEST(RandstrBound, NeverAboveThePartOfTheDayElapsed)
{
    // A fixed seed makes a failure repeatable with the same times and draws.
    std::mt19937 gen(20240611);
    // Covers the whole day in milliseconds, from midnight to the last one before the next.
    std::uniform_int_distribution<int> ms(0, 86'399'999);
    for (int i = 0; i < 2000; ++i) {
        const QTime time = QTime::fromMSecsSinceStartOfDay(ms(gen));
        const quint32 draw = gen();
        const QString digits = randstr(6, fixed(time, {draw}));
        ASSERT_EQ(digits.size(), 6);
        // n ≤ hundredths / 8,640,000 × 10^6, plus the rounding
        const qint64 hundredths = time.msecsSinceStartOfDay() / 10;
        // Both sides are multiplied by 8,640,000 to stay in whole numbers, and 4,320,000 is the
        // half unit that rounding can add. One second after midnight the right side is
        // 104,320,000, which allows 12 but not 13.
        EXPECT_LE(digits.toLongLong() * 8'640'000, hundredths * 1'000'000 + 4'320'000)
                << s(time.toString(u"hh:mm:ss.zzz"));
    }
}

TEST_F(Klanten, PlaceholderPlateIsDrawnAgainWhileItExists)
{
    add(QStringLiteral("@@250000"));
    add(QStringLiteral("@@125000"), {}, true); // deleted: free again
    // At noon the two half draws both give 250000, which is taken. The third, a quarter, gives
    // 125000, and this is accepted because the record that holds it is deleted.
    const QString plate = newPlaceholderPlate(
            *klanten().table(), 6, fixed(QTime(12, 0), {half, half, half / 2}));
    EXPECT_EQ(s(plate), "@@125000");
}

TEST_F(Klanten, PlaceholderPlateCountsOnWhenEveryDrawCollides)
{
    // One second after midnight only 000000 to 000012 can be drawn.
    for (int n = 0; n <= 12; ++n)
        add(QStringLiteral("@@%1").arg(n, 6, 10, QLatin1Char('0')));
    std::mt19937 gen(7);
    // The source keeps a reference to gen, which therefore has to outlive it. With this clock the
    // thirteen plates made above are the whole range of possible draws, so drawing again can never
    // succeed and the function has to leave the range by counting on to 000013.
    PlaceholderSource source{[] { return QTime(0, 0, 1); }, [&gen] { return quint32(gen()); }};
    EXPECT_EQ(s(newPlaceholderPlate(*klanten().table(), 6, source)), "@@000013");
}

// --------------------------------------------------------------------------- VIN check

struct VinCase
{
    const char *vin;
    // In the order in which the boxes must appear: length first, then the letter o, then the
    // letter i.
    QStringList warnings;
};

const QString tooShort = QStringLiteral("Het chassisnr moet uit juist 17 karakters bestaan");
const QString letterO = QStringLiteral(
        "Er komt een letter o voor in het chassisnr en dat is niet toegelaten");
const QString letterI = QStringLiteral(
        "Er komt een letter i voor in het chassisnr en dat is niet toegelaten");

class VinWarnings : public ::testing::TestWithParam<VinCase>
{};

TEST_P(VinWarnings, ShownInOrderEachInAPlainBox)
{
    app::ScriptedUi ui;
    warnVin(ui, QString::fromUtf8(GetParam().vin));
    EXPECT_EQ(ui.messages(), GetParam().warnings);
    // The warnings do not stop anything: each box has no icon and just an Ok button, in contrast
    // to the stop icon of a refused plate.
    for (const auto &shown : ui.log(app::ScriptedUi::Shown::Kind::Message)) {
        EXPECT_EQ(shown.icon, app::Icon::None);
        EXPECT_EQ(shown.buttons, app::Buttons::Ok);
    }
}

// A blank VIN gives no warning. Outer blanks are not counted, so " WVWZZZ1JZXW0000 " is too short
// with 15 characters although 17 were typed. The letters are found in either case, and a short VIN
// with both of them gives all three warnings.
INSTANTIATE_TEST_SUITE_P(Cases,
                         VinWarnings,
                         ::testing::Values(VinCase{"", {}},
                                           VinCase{"   ", {}},
                                           VinCase{"WVWZZZ1JZXW000001", {}},
                                           VinCase{"WVWZZZ1JZXW00000", {tooShort}},
                                           VinCase{" WVWZZZ1JZXW0000 ", {tooShort}},
                                           VinCase{"WVWZZZOJZXWI00001", {letterO, letterI}},
                                           VinCase{"wvwzzzojzxwi0001",
                                                   {tooShort, letterO, letterI}},
                                           VinCase{"X", {tooShort}}));

TEST(VinBoxScan, PercentDropsTheOldVinAndLiftsTheLimit)
{
    // The box starts with a full VIN of 17 characters. The percent sign that comes first clears
    // it, is not kept itself, and raises the limit, so all 21 characters after it fit.
    VinBox box(QStringLiteral("WVWZZZ1JZXW000001"));
    for (QChar c : QStringLiteral("%vf1abcdefgh1234567890"))
        box.key(c);
    EXPECT_EQ(box.maxLength(), vinScanLength);
    EXPECT_EQ(s(box.text()), "vf1abcdefgh1234567890");
    // Leaving the box cuts the scan to 17 characters in upper case, dropping "7890", and brings
    // the normal limit back for the next entry.
    EXPECT_EQ(s(box.leave()), "VF1ABCDEFGH123456");
    EXPECT_EQ(box.maxLength(), vinLength);
}

TEST(VinBoxScan, TypedVinKeepsTheLimitOf17)
{
    // The first typed key replaces the old text here as well. Without a percent sign the limit
    // stays at 17, so the final "xyz" is not taken in.
    VinBox box(QStringLiteral("OLD"));
    for (QChar c : QStringLiteral("wvwzzz1jzxw000001xyz"))
        box.key(c);
    EXPECT_EQ(s(box.text()), "wvwzzz1jzxw000001");
    EXPECT_EQ(s(box.leave()), "WVWZZZ1JZXW000001");
}

// -------------------------------------------------------------------------- fuel letter

struct FuelCase
{
    const char *stored;
    Fuel option;
};

class FuelOptions : public ::testing::TestWithParam<FuelCase>
{};

// Whole words and single letters are both accepted, because just the first character that is not
// blank decides, in either case.
TEST_P(FuelOptions, SelectedByTheFirstCharacter)
{
    EXPECT_EQ(fuelOption(QString::fromUtf8(GetParam().stored)), GetParam().option);
}

// "CNG" is chosen by its C, while "Gas" gives None because no option has the letter G. An empty
// field also gives None.
INSTANTIATE_TEST_SUITE_P(Cases,
                         FuelOptions,
                         ::testing::Values(FuelCase{"D", Fuel::Diesel},
                                           FuelCase{"Benzine", Fuel::Benzine},
                                           FuelCase{"  h ", Fuel::Hybride},
                                           FuelCase{"L", Fuel::Lpg},
                                           FuelCase{"e", Fuel::Elektr},
                                           FuelCase{"CNG", Fuel::Cng},
                                           FuelCase{"", Fuel::None},
                                           FuelCase{"Gas", Fuel::None}));

TEST(FuelLetters, EveryOptionRoundTripsThroughItsLetter)
{
    const std::pair<Fuel, const char *> letters[] = {{Fuel::Diesel, "D"},
                                                     {Fuel::Benzine, "B"},
                                                     {Fuel::Hybride, "H"},
                                                     {Fuel::Lpg, "L"},
                                                     {Fuel::Elektr, "E"},
                                                     {Fuel::Cng, "C"}};
    for (const auto &[fuel, letter] : letters) {
        EXPECT_EQ(s(fuelLetter(fuel)), letter);
        EXPECT_EQ(fuelOption(fuelLetter(fuel)), fuel);
        // A chosen option replaces the old text by its letter, even when that text was a full
        // word.
        EXPECT_EQ(s(fuelOnSave(fuel, QStringLiteral("Diesel"))), letter);
    }
    // Without a choice the stored text is kept, so saving a record whose fuel was not recognised
    // does not lose it.
    EXPECT_EQ(s(fuelOnSave(Fuel::None, QStringLiteral("Benzine"))), "Benzine");
    EXPECT_EQ(s(fuelCaption(Fuel::Benzine, true)), "Essence");
    EXPECT_EQ(s(fuelCaption(Fuel::Cng, false)), "CNG");
    // Documents use a longer caption for CNG than the form does, and it is the same text when
    // French is asked for.
    EXPECT_EQ(s(fuelCaption(Fuel::Cng, true, FuelCaptions::Documents)), "CNG Aardgas");
}

TEST(FuelWords, PrintedDocumentsNameTheLetterInTheirLanguage)
{
    const struct
    {
        // The stored text and the printed word per language. An unknown letter or an empty field
        // prints nothing, in contrast to saving, which keeps the stored text.
        const char *brandstof, *dutch, *french;
    } cases[] = {{"D", "Diesel", "Diesel"},
                 {"b", "Benzine", "Essence"},
                 {"E", "Elektrisch", "Electr."},
                 {"Hybride", "Hybride", "Hybride"}, // the first character decides
                 {"", "", ""},
                 {"X", "", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.brandstof);
        EXPECT_EQ(s(fuelWord(QString::fromLatin1(c.brandstof), false)), c.dutch);
        EXPECT_EQ(s(fuelWord(QString::fromLatin1(c.brandstof), true)), c.french);
    }
}

// --------------------------------------------------------------------------- tax flags

struct TaxCase
{
    const char *model;
    bool btw6;
    const char *betveld;
    int rate;
};

class DocumentTaxFlags : public ::testing::TestWithParam<TaxCase>
{};

// The order of the rules matters: model "1" means exempt and gives rate 0 even when the six
// percent flag is set, then the flag gives 6, and otherwise the standard rate passed in, here 21,
// applies. betveld is the first character of the model padded with blanks, so "Golf" gives "G".
TEST_P(DocumentTaxFlags, ExemptBeforeSixBeforeStandard)
{
    const TaxCase &c = GetParam();
    const DocumentTax tax = documentTax(QString::fromUtf8(c.model), c.btw6, store::Decimal(21));
    EXPECT_EQ(s(tax.betveld), c.betveld);
    EXPECT_EQ(tax.btwvoet, store::Decimal(c.rate));
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         DocumentTaxFlags,
                         ::testing::Values(TaxCase{"1", true, "1           ", 0},
                                           TaxCase{"1", false, "1           ", 0},
                                           TaxCase{"", true, "            ", 6},
                                           TaxCase{"", false, "            ", 21},
                                           TaxCase{"0", false, "0           ", 21},
                                           TaxCase{"Golf", false, "G           ", 21}));

TEST_F(Klanten, SaveRewritesModelPlateVinAndFuel)
{
    add(QStringLiteral("1abc123"),
        {{"model", "Golf 1.9 TDI"}, {"chassisnr", "wvwzzz1jzxw000001"}, {"brandstof", "Benzine"}});
    // Saving takes the model field over for the exemption mark, so "Golf 1.9 TDI" is erased when
    // the customer is not exempt. Plate and VIN go to upper case, and Fuel::None leaves the fuel
    // text alone.
    ASSERT_TRUE(saveVehicleRecord(klanten(), false, Fuel::None).ok());
    EXPECT_EQ(s(klanten().value(u"model").toText()), "");
    EXPECT_EQ(s(klanten().text(u"nummerpl")), "1ABC123");
    EXPECT_EQ(s(klanten().text(u"chassisnr")), "WVWZZZ1JZXW000001");
    EXPECT_EQ(s(klanten().text(u"brandstof")), "Benzine");

    // The second save marks the record exempt and passes a recognised fuel, so the word "Benzine"
    // is now replaced by its letter.
    ASSERT_TRUE(saveVehicleRecord(klanten(), true, fuelOption(QStringLiteral("Benzine"))).ok());
    EXPECT_EQ(s(klanten().text(u"model")), "1");
    EXPECT_TRUE(vatExempt(klanten().text(u"model")));
    EXPECT_EQ(s(klanten().text(u"brandstof")), "B");
    // The mark fills the field's 20 characters: "1" and 19 blanks, or 20 blanks.
    EXPECT_EQ(modelForVatExempt(true), QStringLiteral("1").leftJustified(20));
    EXPECT_EQ(modelForVatExempt(false), QString(20, u' '));
}

TEST_F(Klanten, SaveOfADealerMasterMarksMakeAndVin)
{
    add(QStringLiteral("@@000001"), {{"klantnaam", "GARAGE NOORD"}, {"handelaar", true}});
    // The handelaar field makes the save write "Handelaar" as make and VIN. This VIN is not put in
    // upper case like others, and the record must then be recognised as a dealer master.
    ASSERT_TRUE(saveVehicleRecord(klanten(), false, Fuel::Diesel).ok());
    EXPECT_EQ(s(klanten().text(u"merk")), "Handelaar");
    EXPECT_EQ(s(klanten().text(u"chassisnr")), "Handelaar");
    EXPECT_EQ(recordKind(klanten()), RecordKind::DealerMaster);
}

// ---------------------------------------------------------------------- record kinds

TEST_F(Klanten, RecordKindsAndTheDealersVehicles)
{
    const QString dealer = QStringLiteral("GARAGE NOORD");
    const quint32 master = add(QStringLiteral("@@000001"),
                               {{"klantnaam", dealer},
                                {"handelaar", true},
                                {"merk", "Handelaar"},
                                {"chassisnr", "Handelaar"}});
    // Has the dealer's name and a placeholder of eight digits. The record after it has the same
    // name, but a placeholder of six digits and the dealer word as VIN, and counts as an ordinary
    // customer.
    const quint32 car = add(QStringLiteral("@@12345678"),
                            {{"klantnaam", dealer}, {"chassisnr", "WVWZZZ1JZXW000001"}});
    const quint32 marked = add(QStringLiteral("@@000002"),
                               {{"klantnaam", dealer}, {"chassisnr", "HANDELAAR"}});
    add(QStringLiteral("9XYZ001"), {{"klantnaam", dealer}}, true);
    const quint32 customer = add(QStringLiteral("1ABC123"), {{"klantnaam", "PEETERS JAN"}});
    const quint32 second = add(QStringLiteral("2ABC123"), {{"klantnaam", "PEETERS JAN"}});
    const quint32 nihil = add(QStringLiteral("@@NIHIL"));

    const std::pair<quint32, RecordKind> kinds[] = {{master, RecordKind::DealerMaster},
                                                    {car, RecordKind::DealerVehicle},
                                                    {marked, RecordKind::Customer},
                                                    {customer, RecordKind::Customer},
                                                    {second, RecordKind::Customer},
                                                    {nihil, RecordKind::AnonymousQuote}};
    for (const auto &[recno, kind] : kinds) {
        klanten().go(recno);
        EXPECT_EQ(recordKind(klanten()), kind) << recno;
    }

    // Of the dealer's four records this leaves the one vehicle: the master, the marked record and
    // the deleted one all drop out.
    klanten().setFilter(dealerVehicles(dealer));
    EXPECT_EQ(klanten().count(), 1u);
    // Setting a filter is followed by goTop() so that the current record is one that passes it.
    klanten().goTop();
    EXPECT_EQ(klanten().recno(), car);

    // The two tests treat case differently: the make must be spelled exactly "Handelaar", while
    // the VIN matches in any case.
    EXPECT_TRUE(makeMarksDealer(QStringLiteral("Handelaar")));
    EXPECT_FALSE(makeMarksDealer(QStringLiteral("HANDELAAR")));
    EXPECT_TRUE(vinMarksDealer(QStringLiteral("hAnDeLaAr")));
}

TEST_F(Klanten, AnonymousCustomerIsMadeOnceAndThenReused)
{
    // A deleted anonymous customer must not be taken up again, so the first call appends record 3
    // with an empty name.
    add(QStringLiteral("@@NIHIL"), {{"klantnaam", "OLD"}}, true);
    add(QStringLiteral("1ABC123"));
    ASSERT_TRUE(selectAnonymousCustomer(klanten()).ok());
    const quint32 made = klanten().recno();
    EXPECT_EQ(made, 3u);
    EXPECT_EQ(s(klanten().text(u"nummerpl")), "@@NIHIL");
    EXPECT_EQ(s(klanten().text(u"klantnaam")), "");

    // Moves away from the record just made, so the second call has to find it by its plate. The
    // record count stays 3, which shows that nothing was appended.
    klanten().goTop();
    ASSERT_TRUE(selectAnonymousCustomer(klanten()).ok());
    EXPECT_EQ(klanten().recno(), made);
    EXPECT_EQ(klanten().table()->recordCount(), 3u);
}

// ------------------------------------------------------------------ copy to a new car

TEST_F(Klanten, CopyToANewVehicleTakesThe35FieldsOnly)
{
    const store::TableDef def = klantenTable();
    QStringList notCopied;
    // Collects the fields that are not in the copy list, in table order. A field added to the
    // table and forgotten in the copy list turns up here and fails the comparison below, so
    // whether it is copied has to be decided.
    for (const store::FieldDef &f : def.fields) {
        if (!vehicleCopyFields().contains(f.name))
            notCopied << f.name;
    }
    EXPECT_EQ(vehicleCopyFields().size(), 35);
    EXPECT_EQ(notCopied,
              (QStringList{"nummerpl",
                           "land",
                           "bc",
                           "automerk",
                           "okkverkdat",
                           "segment",
                           "type",
                           "landmaak"}));

    // Every field gets a value that is not blank, so a field left out shows.
    QList<std::pair<QString, store::Value>> values;
    for (const store::FieldDef &f : def.fields) {
        // The plate is skipped because add() writes it from its own argument.
        if (f.name == u"nummerpl")
            continue;
        switch (f.type) {
        case 'L':
            values.append({f.name, true});
            break;
        case 'D':
            values.append({f.name, QDate(2019, 3, 14)});
            break;
        case 'N':
            values.append({f.name, store::Decimal(42)});
            break;
        default:
            // Text fields get up to four letters of their own name, cut to the field length so the
            // value fits: "klantnaam" gives "KLAN". Different values also show up a copy that
            // mixes two fields.
            values.append({f.name, QString(f.name.left(std::min<int>(f.length, 4)).toUpper())});
        }
    }
    add(QStringLiteral("1ABC123"), values);
    // Replaces the short text by one of two lines, to show that a line break survives the copy.
    ASSERT_TRUE(
            klanten().replace(u"klantopm", QStringLiteral("belt vooraf\nsleutel bij buren")).ok());

    // The values have to be noted before the append, which makes the new blank record current;
    // noted afterwards they would all be blank.
    const VehicleCopy copy = noteVehicleCopy(klanten());
    ASSERT_TRUE(klanten().appendBlank().ok());
    ASSERT_TRUE(applyVehicleCopy(klanten(), QStringLiteral("2def456"), copy).ok());

    EXPECT_EQ(s(klanten().text(u"nummerpl")), "2DEF456");
    for (const QString &field : vehicleCopyFields()) {
        klanten().go(1);
        // Kept in a variable because the next step moves to record 2, the copy.
        const store::Value original = klanten().value(field);
        klanten().go(2);
        EXPECT_EQ(klanten().value(field), original) << s(field);
    }
    // The loop above ended on record 2, so this check and the ones after it read the copy. mid(1)
    // below skips the plate, which heads the list and has its new value; the other fields must
    // equal the table's own blank for their type.
    EXPECT_EQ(s(klanten().text(u"klantopm")), "belt vooraf\nsleutel bij buren");
    for (const QString &field : notCopied.mid(1))
        EXPECT_EQ(klanten().value(field),
                  klanten().table()->blank(klanten().table()->fieldIndex(field)))
                << s(field);
}

} // namespace
