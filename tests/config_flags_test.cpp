/*
 * Pins how the two 24-character flag strings of the configuration record, eserver and eadres, are
 * read and written, and how the garage name field splits into a printed name and a code. The tests
 * build up from the position helpers (slice, with, number) to the FcVar accessors and setters that
 * rest on them, and end with the defaults of a fresh installation. The helpers count positions
 * from 1, unlike QString's own methods. Where cases sit in a table, the text streamed after a
 * check names the row that failed. The records are plain FcVar objects in memory, so no table file
 * or screen takes part.
 */
#include "config/fcvar.h"
#include "config/flagstring.h"
#include "config/garagename.h"
#include "gtest_printers.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

using namespace config;
namespace fs = config::flagstring;

namespace {

// A flag string with every position "0", then the given characters from position on.
QString zerosWith(int position, const QString &value)
{
    // The value may span several positions: zerosWith(10, "1000100") puts "1" at 10 and 14 and
    // leaves the other five it covers at "0". The filler is "0" and not a blank because some
    // switches read a blank as on.
    return fs::with(QString(fs::Length, u'0'), position, value);
}

// Leaving eadres out gives an empty string, whose positions then read as blanks.
FcVar withFlags(const QString &eserver, const QString &eadres = {})
{
    FcVar fc;
    fc.eserver = eserver;
    fc.eadres = eadres;
    return fc;
}

} // namespace

// Records written with a short or empty string must still load, so a position past the end reads
// as a blank instead of failing. A slice that runs over the end is filled up: positions 1 and 2 of
// "1" give "1 ".
TEST(FlagString, ReadsBlanksPastTheEndOfAShortString)
{
    EXPECT_EQ(fs::slice(QStringLiteral("1"), 1), QStringLiteral("1"));
    EXPECT_EQ(fs::slice(QStringLiteral("1"), 2), QStringLiteral(" "));
    EXPECT_EQ(fs::slice(QStringLiteral("1"), 1, 2), QStringLiteral("1 "));
    EXPECT_EQ(fs::slice(QString(), 24), QStringLiteral(" "));
    EXPECT_TRUE(fs::isBlank(QString(), 6, 2));
    // A blank is not "1", so a switch past the end reads as off here; an accessor that wants a
    // blank to mean on has to check for it itself.
    EXPECT_FALSE(fs::isOn(QStringLiteral("11"), 3));
}

// Writing one position pads a short string first, so the new character lands at its own place:
// "200155" holds 6 characters, 3 blanks fill positions 7 to 9, "1" goes to 10 and 14 blanks
// complete the 24.
TEST(FlagString, WritingRebuildsTheWhole24CharacterString)
{
    const QString stored = QStringLiteral("200155");
    const QString written = fs::with(stored, 10, QStringLiteral("1"));
    EXPECT_EQ(written.size(), fs::Length);
    EXPECT_EQ(written, QStringLiteral("200155   1              "));

    // Every other position of a full string survives.
    const QString full = QStringLiteral("abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(fs::with(full, 24, QStringLiteral("0")), QStringLiteral("abcdefghijklmnopqrstuvw0"));
    // A two-character value replaces two positions: "f" and "g" at 6 and 7 become "07", and "h"
    // stays at 8.
    EXPECT_EQ(fs::with(full, 6, QStringLiteral("07")), QStringLiteral("abcde07hijklmnopqrstuvwx"));

    // A longer stored value is cut back to the field's width.
    EXPECT_EQ(fs::with(full + QStringLiteral("yz"), 1, QStringLiteral("A")).size(), fs::Length);
}

// A character that is not a digit still keeps its decimal place. So "3 " is 30 and not 3, " 7" is
// 7, and "1x" is 10.
TEST(FlagString, NumbersCountBlanksAndNonDigitsAsZero)
{
    struct Case
    {
        const char *text;
        int value;
    };
    const Case cases[] = {{"00", 0},
                          {"  ", 0},
                          {"0 ", 0},
                          {"", 0},
                          {"20", 20},
                          {"07", 7},
                          {" 7", 7},
                          {"x", 0},
                          {"3 ", 30},
                          {"1x", 10}};
    for (const Case &c : cases)
        EXPECT_EQ(fs::number(QString::fromLatin1(c.text), 1, 2), c.value) << c.text;
}

TEST(FlagString, NumbersAreWrittenZeroPaddedWithinTheirWidth)
{
    // The padding keeps the units digit in the last position: 7 written without it would be stored
    // as "7 " and read back as 70.
    EXPECT_EQ(fs::slice(fs::withNumber(QString(), 6, 2, 7), 6, 2), QStringLiteral("07"));
    // Zero is written as digits, not blanks, so that it can be told from a position that was left
    // empty.
    EXPECT_EQ(fs::slice(fs::withNumber(QString(), 6, 2, 0), 6, 2), QStringLiteral("00"));
    // A number too large for its width becomes the largest one that fits: 42 in one position is
    // stored as "9", not as one of its own digits.
    EXPECT_EQ(fs::slice(fs::withNumber(QString(), 12, 1, 42), 12, 1), QStringLiteral("9"));
}

TEST(FcVarFlags, PrintTechnologyFromPositionsOneAndTwo)
{
    struct Case
    {
        const char *eserver;
        bool reports;
        int firstLine;
    };
    const Case cases[] = {
            {"00", true, 20},
            {"  ", true, 20},
            {"0 ", true, 20},
            {"", true, 20},
            {"20", false, 20},
            {"25", false, 25},
    };
    for (const Case &c : cases) {
        const FcVar fc = withFlags(QString::fromLatin1(c.eserver));
        EXPECT_EQ(fc.printsThroughReports(), c.reports) << '"' << c.eserver << '"';
        EXPECT_EQ(fc.directPrintFirstLine(), c.firstLine) << '"' << c.eserver << '"';
    }
}

// The value that a blank stands for differs per field, and so does the meaning of zero: a payment
// term of "00" gives 30 days just as a blank does, while a left margin or number of copies of "0"
// is a real 0.
TEST(FcVarFlags, NumberPositionsWithTheirBlankValues)
{
    struct Case
    {
        int position;
        const char *value;
        // The accessor is held as a pointer to member, so one loop can drive four different
        // methods.
        int (FcVar::*read)() const;
        int expected;
    };
    const Case cases[] = {
            {3, "  ", &FcVar::directPrintLastLine, 55},
            {3, "60", &FcVar::directPrintLastLine, 60},
            {6, "  ", &FcVar::paymentTermDays, 30},
            {6, "00", &FcVar::paymentTermDays, 30},
            {6, "07", &FcVar::paymentTermDays, 7},
            {6, "15", &FcVar::paymentTermDays, 15},
            {8, " ", &FcVar::directPrintLeftMargin, 2},
            {8, "0", &FcVar::directPrintLeftMargin, 0},
            {8, "5", &FcVar::directPrintLeftMargin, 5},
            {12, " ", &FcVar::proposedCopies, 2},
            {12, "0", &FcVar::proposedCopies, 0},
            {12, "3", &FcVar::proposedCopies, 3},
            {12, "x", &FcVar::proposedCopies, 0},
    };
    for (const Case &c : cases) {
        // Starting from an empty string leaves the other positions blank, so the result can come
        // from the tested position alone.
        const FcVar fc = withFlags(fs::with(QString(), c.position, QString::fromLatin1(c.value)));
        // The inner parentheses are needed because a call binds tighter than .* does. The "x" row
        // for copies gives 0 and not 2: the default is for a blank, not for an unreadable
        // character.
        EXPECT_EQ((fc.*c.read)(), c.expected)
                << "position " << c.position << " \"" << c.value << '"';
    }
}

// Each switch alone set to "1" in strings of zeros turns on its own accessor and no other:
// this pins every accessor to its position.
TEST(FcVarFlags, EverySwitchReadsItsOwnPosition)
{
    // One row ties an accessor to its string and position. A new switch needs a row here, which
    // then also checks it against the switches already listed.
    struct Switch
    {
        FlagField field;
        int position;
        bool (FcVar::*read)() const;
        const char *name;
    };
    const Switch switches[] = {
            {FlagField::Eserver, 5, &FcVar::enterInvoiceTotal, "enterInvoiceTotal"},
            {FlagField::Eserver, 9, &FcVar::oldCarPassTransfer, "oldCarPassTransfer"},
            {FlagField::Eserver, 10, &FcVar::articleCodesOnDocument, "articleCodesOnDocument"},
            {FlagField::Eserver, 11, &FcVar::conditionsOfSalePage, "conditionsOfSalePage"},
            {FlagField::Eserver, 13, &FcVar::installedAbroad, "installedAbroad"},
            {FlagField::Eserver, 14, &FcVar::vatPerLine, "vatPerLine"},
            {FlagField::Eserver, 15, &FcVar::showsIdCardReader, "showsIdCardReader"},
            {FlagField::Eserver, 16, &FcVar::fixedArticles, "fixedArticles"},
            {FlagField::Eserver, 17, &FcVar::rental, "rental"},
            {FlagField::Eserver, 18, &FcVar::mailDocuments, "mailDocuments"},
            {FlagField::Eserver, 20, &FcVar::oldTransferEncrypted, "oldTransferEncrypted"},
            {FlagField::Eserver, 21, &FcVar::odometerMandatory, "odometerMandatory"},
            {FlagField::Eserver, 22, &FcVar::usedCarWarrantyConditions, "usedCarWarranty"},
            {FlagField::Eserver, 23, &FcVar::deliveryNoteInsteadOfEstimate, "deliveryNote"},
            {FlagField::Eserver, 24, &FcVar::deleteOldQuotes, "deleteOldQuotes"},
            {FlagField::Eadres, 1, &FcVar::preprintedPaper, "preprintedPaper"},
            {FlagField::Eadres, 3, &FcVar::pricesIncludeVat, "pricesIncludeVat"},
            {FlagField::Eadres, 4, &FcVar::motorbikes, "motorbikes"},
            {FlagField::Eadres, 6, &FcVar::barcodeScanner, "barcodeScanner"},
            {FlagField::Eadres, 7, &FcVar::dataInCloud, "dataInCloud"},
            {FlagField::Eadres, 8, &FcVar::federationOrderForm, "federationOrderForm"},
            {FlagField::Eadres, 9, &FcVar::closeInvoiceListAfterNew, "closeInvoiceListAfterNew"},
            {FlagField::Eadres, 10, &FcVar::historyWithWorkOrder, "historyWithWorkOrder"},
            {FlagField::Eadres, 11, &FcVar::workOrderShownFirst, "workOrderShownFirst"},
            {FlagField::Eadres, 12, &FcVar::carPassJson, "carPassJson"},
    };
    for (const Switch &on : switches) {
        // Both strings start as zeros, not blanks, so the switches that count a blank as on begin
        // switched off.
        FcVar fc = withFlags(QString(fs::Length, u'0'), QString(fs::Length, u'0'));
        (on.field == FlagField::Eserver ? fc.eserver : fc.eadres) = zerosWith(on.position,
                                                                              QStringLiteral("1"));
        // Both loops walk the same array by reference, so comparing addresses tells whether the
        // row read is the row set. Copying the elements in either loop would make the comparison
        // false for matching rows too.
        for (const Switch &s : switches)
            EXPECT_EQ((fc.*s.read)(), &s == &on) << on.name << " set, " << s.name << " read";
    }
}

// These switches differ from a plain test for "1": a blank turns on positions 15 and 24, and a "2"
// turns on position 14, where a blank does not.
TEST(FcVarFlags, SwitchesWithTheirOwnBlankAndOtherValues)
{
    EXPECT_TRUE(withFlags(zerosWith(15, QStringLiteral(" "))).showsIdCardReader());
    EXPECT_TRUE(withFlags(zerosWith(24, QStringLiteral(" "))).deleteOldQuotes());
    EXPECT_TRUE(withFlags(zerosWith(14, QStringLiteral("2"))).vatPerLine());
    EXPECT_FALSE(withFlags(zerosWith(14, QStringLiteral(" "))).vatPerLine());
    EXPECT_FALSE(withFlags(zerosWith(10, QStringLiteral("x"))).articleCodesOnDocument());
}

// Only "1", "3", "4" and "5" lead away from Cash; blank, zero and unknown characters all fall back
// to it.
TEST(FcVarFlags, DefaultPaymentFromEadresPositionTwo)
{
    struct Case
    {
        const char *value;
        DefaultPayment expected;
    };
    const Case cases[] = {
            {"0", DefaultPayment::Cash},
            {" ", DefaultPayment::Cash},
            {"9", DefaultPayment::Cash},
            {"x", DefaultPayment::Cash},
            {"1", DefaultPayment::None},
            {"2", DefaultPayment::Cash},
            {"3", DefaultPayment::BankTransfer},
            {"4", DefaultPayment::Card},
            {"5", DefaultPayment::NotFinished},
    };
    for (const Case &c : cases) {
        const FcVar fc = withFlags({}, fs::with(QString(), 2, QString::fromLatin1(c.value)));
        EXPECT_EQ(fc.defaultPayment(), c.expected) << '"' << c.value << '"';
    }
    // With a one-character string, position 2 lies past the end and reads as a blank, so the
    // result is Cash whatever position 1 holds.
    EXPECT_EQ(withFlags({}, QStringLiteral("0")).defaultPayment(), DefaultPayment::Cash);
}

TEST(FcVarFlags, BlankStringsGiveTheBlankValues)
{
    // A default-constructed record has empty flag strings, so these results come from the
    // fallbacks in the accessors.
    const FcVar fc;
    EXPECT_TRUE(fc.printsThroughReports());
    EXPECT_EQ(fc.paymentTermDays(), 30);
    EXPECT_EQ(fc.proposedCopies(), 2);
    EXPECT_TRUE(fc.showsIdCardReader());
    EXPECT_FALSE(fc.fixedArticles());
    EXPECT_TRUE(fc.deleteOldQuotes());
    EXPECT_EQ(fc.layoutLetter(), QString());
    EXPECT_EQ(fc.defaultPayment(), DefaultPayment::Cash);
    EXPECT_FALSE(fc.dataInCloud());
    EXPECT_FALSE(fc.preprintedPaper());
}

// Both strings start shorter than 24 characters, so the setters have to pad them and still keep
// what was there. In eserver the leading "20551" survives, "07" goes to 6 and 7, "1" to 18 and the
// letter to 19.
TEST(FcVarFlags, SettersKeepEveryOtherPosition)
{
    FcVar fc = withFlags(QStringLiteral("20551"), QStringLiteral("12"));
    fc.setNumber(config::eserver::PaymentTermDays, 7);
    fc.setSwitch(config::eserver::MailDocuments, true);
    // The layout letter is one position wide, so "cd" is cut to "c"; the "d" must not spill into
    // position 20.
    fc.setFlag(config::eserver::LayoutLetter, QStringLiteral("cd"));
    fc.setSwitch(config::eadres::DataInCloud, true);
    EXPECT_EQ(fc.eserver, QStringLiteral("2055107          1c     "));
    EXPECT_EQ(fc.eadres, QStringLiteral("12    1                 "));
    EXPECT_EQ(fc.paymentTermDays(), 7);
    EXPECT_EQ(fc.layoutLetter(), QStringLiteral("c"));
}

TEST(FcVarFlags, LayoutLetterSwitchesOffCodesAndVatPerLine)
{
    // QString::replace counts from 0, so indexes 18 and 23 are flag positions 19 (the layout
    // letter) and 24.
    const QString stored = zerosWith(10, QStringLiteral("1000100")) // 10 and 14 on
                                   .replace(18, 1, u'c')
                                   .replace(23, 1, u'1');
    const FcVar fc = withFlags(withLayoutLetterRule(stored));
    EXPECT_FALSE(fc.articleCodesOnDocument());
    EXPECT_FALSE(fc.vatPerLine());
    EXPECT_EQ(fc.layoutLetter(), QStringLiteral("c"));
    EXPECT_TRUE(fc.deleteOldQuotes());
    // Positions 15 to 18 lie between the switches cleared and the letter, so a rule that wrote too
    // wide would show here.
    EXPECT_EQ(fs::slice(fc.eserver, 15, 4), fs::slice(stored, 15, 4));

    // The zeros would leave a "0" at position 19, which is not a blank, so it is blanked by hand.
    // Without a letter the string must come back unchanged, codes and VAT per line included.
    const QString noLetter = zerosWith(10, QStringLiteral("1000100")).replace(18, 1, u' ');
    EXPECT_EQ(withLayoutLetterRule(noLetter), noLetter);
}

// The split is at the first hash, so "Garage#a#b" gives the code "A#B". The code is trimmed, put
// in upper case and held to 8 characters: "carrosserie" becomes "CARROSSE". With nothing before
// the hash, the whole field is printed instead of an empty name.
TEST(GarageName, PrintedNameIsThePartBeforeTheHash)
{
    struct Case
    {
        const char *fcnaam;
        const char *printed;
        const char *code;
    };
    const Case cases[] = {
            {"Garage Demo", "Garage Demo", ""},
            {"Garage Demo#carr", "Garage Demo", "CARR"},
            {"Garage Demo #carr", "Garage Demo", "CARR"},
            {"Garage Demo#  carr ", "Garage Demo", "CARR"},
            {"Garage Demo#carrosserie", "Garage Demo", "CARROSSE"},
            {"#carr", "#carr", "CARR"},
            {"Garage Demo#", "Garage Demo", ""},
            {"Garage#a#b", "Garage", "A#B"},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.fcnaam);
        EXPECT_EQ(printedGarageName(name), QString::fromLatin1(c.printed)) << c.fcnaam;
        EXPECT_EQ(letterheadCode(name), QString::fromLatin1(c.code)) << c.fcnaam;
    }
}

// The token has to match as the variant expects it. Leading blanks do not prevent a match, text
// after a hash does not either, and part of a two-word token is not enough.
TEST(GarageName, VariantTokens)
{
    struct Case
    {
        const char *fcnaam;
        GarageVariant variant;
        bool expected;
    };
    const Case cases[] = {
            {"Garage ZEPA bv", GarageVariant::Zepa, true},
            {"Garage Demo", GarageVariant::Zepa, false},
            {"Cars VESK", GarageVariant::Vesk, true},
            {"Garage Q9", GarageVariant::Q9, true},
            {"K&D Motors", GarageVariant::KenD, true},
            {"PF Wagens", GarageVariant::PfWagens, true},
            {"Garage Kervel", GarageVariant::GarageKervel, true},
            {"Kervel", GarageVariant::GarageKervel, false},
            {"Van Brok nv", GarageVariant::VanBrok, true},
            {"Garage van Brok", GarageVariant::VanBrok, false},
            {"  P-Wielen", GarageVariant::PWielen, true},
            {"Garage p-wielen", GarageVariant::PWielen, false},
            {"Vinterholm Cars#LAS", GarageVariant::Vinterholm, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isGarageVariant(QString::fromLatin1(c.fcnaam), c.variant), c.expected)
                << c.fcnaam;
}

// The fresh record writes its flag strings in full, so it is compared with a blank record by what
// the accessors return and not by the text of the strings.
TEST(FcVarDefaults, FreshInstallSpellsOutTheBlankValues)
{
    const FcVar fc = defaultFcVar();
    EXPECT_EQ(fc.fcnaam, QStringLiteral("Garage Demo"));
    EXPECT_EQ(fc.btwvoet, store::Decimal(21));
    EXPECT_TRUE(fc.autobeh);
    EXPECT_FALSE(fc.frans);
    EXPECT_EQ(fc.eserver.size(), fs::Length);
    EXPECT_EQ(fc.eadres.size(), fs::Length);

    // The written positions behave as the blank record does, so a fresh screen shows the
    // program's own defaults.
    const FcVar blank;
    EXPECT_EQ(fc.printsThroughReports(), blank.printsThroughReports());
    EXPECT_EQ(fc.directPrintFirstLine(), blank.directPrintFirstLine());
    EXPECT_EQ(fc.directPrintLastLine(), blank.directPrintLastLine());
    EXPECT_EQ(fc.paymentTermDays(), blank.paymentTermDays());
    EXPECT_EQ(fc.directPrintLeftMargin(), blank.directPrintLeftMargin());
    EXPECT_EQ(fc.proposedCopies(), blank.proposedCopies());
    EXPECT_EQ(fc.showsIdCardReader(), blank.showsIdCardReader());
    EXPECT_EQ(fc.deleteOldQuotes(), blank.deleteOldQuotes());
    EXPECT_EQ(fc.layoutLetter(), blank.layoutLetter());
    EXPECT_EQ(fc.defaultPayment(), blank.defaultPayment());
    // The letter stays a true blank even in the spelled-out string, since any other character
    // there would count as a layout and rule out codes and VAT per line.
    EXPECT_TRUE(fc.isBlank(config::eserver::LayoutLetter));
    EXPECT_TRUE(fc.carPassJson());
    EXPECT_FALSE(fc.dataInCloud());
}
