// The data passes of the bookkeeping reports: which records they take and what they add up.

#include "bookkeeping_fixture.h"
#include "bookkeeping/articlesused.h"
#include "bookkeeping/cashregister.h"
#include "bookkeeping/vatdeclaration.h"
#include "bookkeeping/vatlisting.h"

using printing::DeclarationKind;
using printing::RateRow;
using store::Decimal;

namespace {

using Sums = std::tuple<int, std::string, std::string, std::string>;
// Count, excluding, VAT and including, in that order. The amounts become texts with two decimals,
// so a failed comparison shows readable figures.
Sums sums(const printing::BookSums &b)
{
    return {b.count, s(b.excluding.toString(2)), s(b.vat.toString(2)), s(b.including.toString(2))};
}
// Base first, then VAT, as texts with two decimals like `sums`.
std::pair<std::string, std::string> rate(const printing::RateSums &r)
{
    return {s(r.base.toString(2)), s(r.vat.toString(2))};
}

// Ten documents of the first quarter of 2026, chosen so that each falls in a known kind and rate,
// and three that must be left out. The expected figures of the tests below are sums over these
// rows, so changing one here changes several of them.
class Declaration : public booktest::BookFixture
{
protected:
    void SetUp() override
    {
        // The base opens the tables that `add` and `addLine` write to, so it has to run first.
        BookFixture::SetUp();
        const QDate d(2026, 2, 10);
        // Header amounts are excluding, VAT and including. A line holds code, quantity, price,
        // discount in percent and VAT rate.
        add({1, d, "", "A", "", "100", "21", "121"});
        addLine(1, d, {"A", "1", "100", "0", "21"});
        addLine(1, d, {"", "0", "0", "0", "0"}, QStringLiteral("tekst")); // no amount
        addLine(1, d, {"WEG", "1", "999", "0", "0"}, QString(), true);    // deleted
        add({2, d, "", "B", "", "110", "21", "131"});                     // 21 % and "0BTW"
        addLine(2, d, {"B", "2", "50", "0", "21"});
        // The line is stored at 21 %, but 0BTW in its code makes it free of VAT: 100 at 21 % gives
        // the header's 21.00 and the other 10.00 goes to the zero row.
        addLine(2, d, {"TAKS0BTW", "1", "10", "0", "21"});
        add({3, d, "Credit", "C", "", "-50", "-10.50", "-60.50"});
        // The line amount is positive while the header is negative; the sign of the split has to
        // come from the header.
        addLine(3, d, {"A", "1", "50", "0", "21"});
        add({4, d, "okkaz  0", "D", "", "5000", "0", "5000"}); // margin scheme
        // Neither this document nor the new car after it has lines, so their rate cannot be read
        // from lines.
        add({5, d, "okkazbtw", "E", "", "1000", "210", "1210"});
        add({6, d, "wagen  6", "F", "", "10000", "600", "10600"});
        add({7, d, "huurauto", "G", "", "200", "42", "242"});
        addLine(7, d, {"HUUR", "2", "100", "0", "21"});
        add({8, d, "Kosten", "H", "", "-20", "-4.20", "-24.20"});
        addLine(8, d, {"K", "1", "20", "0", "21"});
        add({9, d, "", "I", "", "100", "6", "106"});
        addLine(9, d, {"Z", "1", "100", "0", "6"});
        // 100 at 21 % and 100 at 6 % make 21 + 6 = 27, against 30 in the header: the one document
        // meant to be marked.
        add({10, d, "", "J", "", "200", "30", "230"}); // its lines give 27 of VAT
        addLine(10, d, {"X", "1", "100", "0", "21"});
        addLine(10, d, {"Y", "1", "100", "0", "6"});
        // Left out: deleted, and dated just outside the period.
        add({11, d, "", "K", "", "1", "0.21", "1.21"}, true);
        add({12, QDate(2026, 4, 1), "", "L", "", "1", "0.21", "1.21"});
        add({13, QDate(2025, 12, 31), "", "M", "", "1", "0.21", "1.21"});
    }
    // Reads the tables as they stand at the call, so a test can add documents before it. The lines
    // go in as a work area, the headers and cars as plain tables.
    printing::VatDeclaration run()
    {
        return printing::vatDeclaration(headers(),
                                        area(app::slot::lines),
                                        cars(),
                                        {QDate(2026, 1, 1), QDate(2026, 3, 31)},
                                        Decimal(21));
    }
};

TEST_F(Declaration, TakesThePeriodsLiveDocumentsWithTheirStoredSign)
{
    const printing::VatDeclaration d = run();
    QList<qint64> numbers;
    for (const auto &doc : d.documents)
        numbers << doc.document.factnr;
    EXPECT_EQ(numbers, (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The third document is the credit note, which keeps its minus sign.
    EXPECT_EQ(s(d.documents.at(2).document.fcinc.toString(2)), "-60.50");
    EXPECT_EQ(sums(d.total), Sums(10, "16640.00", "915.30", "17555.30"));
}

TEST_F(Declaration, CountsEachKindApart)
{
    const printing::VatDeclaration d = run();
    // The invoices are documents 1, 2, 9 and 10: 100 + 110 + 100 + 200 = 510 excluding and 21 + 21
    // + 6 + 30 = 78 of VAT.
    const std::vector<std::pair<DeclarationKind, Sums>> expected{
            {DeclarationKind::Invoice, {4, "510.00", "78.00", "588.00"}},
            {DeclarationKind::CreditNote, {1, "-50.00", "-10.50", "-60.50"}},
            {DeclarationKind::CostNote, {1, "-20.00", "-4.20", "-24.20"}},
            {DeclarationKind::UsedCarMargin, {1, "5000.00", "0.00", "5000.00"}},
            {DeclarationKind::UsedCarVat, {1, "1000.00", "210.00", "1210.00"}},
            {DeclarationKind::NewCar, {1, "10000.00", "600.00", "10600.00"}},
            {DeclarationKind::Rental, {1, "200.00", "42.00", "242.00"}},
    };
    // Adding the kinds up again shows that no document is counted twice or falls outside the
    // listed kinds.
    printing::BookSums added;
    for (const auto &[kind, want] : expected) {
        SCOPED_TRACE(int(kind));
        const printing::BookSums &got = d.perKind[int(kind)];
        EXPECT_EQ(sums(got), want);
        added.count += got.count;
        added.excluding += got.excluding;
        added.vat += got.vat;
        added.including += got.including;
    }
    EXPECT_EQ(sums(added), sums(d.total));
}

// A used-car sale at 0 % is under the margin scheme only for a margin car: an exported or an
// intra-EU VAT car counts as an exempt sale, in its kind row and its rate row; the documents
// stay as they are.
TEST_F(Declaration, ExemptUsedCarSalesAreNotUnderTheMarginScheme)
{
    // One car record, linked to its sale by `factnr`. The flags are written as they stand, and
    // `what` names the case when a check fails.
    struct Car
    {
        const char *what;
        qint64 factnr;
        bool btwwagen, verkocht, aankbtww;
        bool deleted = false;
    };
    const QDate d(2026, 3, 2);
    const Car list[] = {
            {"the margin car of the fixture's invoice 4", 4, false, false, false},
            {"a VAT car exported", 30, true, false, true},
            {"a VAT car delivered within the EU", 31, true, true, false},
            {"a VAT car at 0 %", 32, true, false, false},
            {"a margin car", 33, false, false, false},
            {"a deleted VAT car of a margin sale", 33, true, false, false, true},
            {"a VAT car of a sale at the standard rate", 5, true, false, false},
    };
    store::WorkArea &c = area(app::slot::okkazie);
    for (const Car &car : list) {
        SCOPED_TRACE(car.what);
        // Invoices 4 and 5 come from the fixture. Number 33 occurs twice, and leaving out the
        // deleted car keeps its header from being written a second time.
        if (car.factnr >= 30 && !car.deleted)
            add({car.factnr, d, "okkaz  0", "X", "", "1000", "0", "1000"});
        ASSERT_TRUE(c.appendBlank().ok());
        ASSERT_TRUE(c.replace(u"factnr", Decimal::fromInt(car.factnr)).ok());
        ASSERT_TRUE(c.replace(u"btwwagen", car.btwwagen).ok());
        ASSERT_TRUE(c.replace(u"verkocht", car.verkocht).ok());
        ASSERT_TRUE(c.replace(u"aankbtww", car.aankbtww).ok());
        if (car.deleted) {
            ASSERT_TRUE(c.deleteRecord().ok());
        }
    }
    const printing::VatDeclaration v = run();
    // Invoices 4 and 33 count here, 5000 + 1000. Number 33 stays under the margin scheme because
    // its VAT car is deleted and must not be looked at.
    EXPECT_EQ(sums(v.perKind[int(DeclarationKind::UsedCarMargin)]),
              Sums(2, "6000.00", "0.00", "6000.00"));
    // Invoices 30, 31 and 32 at 1000 each. Number 32 has neither `verkocht` nor `aankbtww` set and
    // is exempt all the same.
    EXPECT_EQ(sums(v.perKind[int(DeclarationKind::UsedCarExempt)]),
              Sums(3, "3000.00", "0.00", "3000.00"));
    // A VAT car does not move invoice 5, since that sale is not at 0 %.
    EXPECT_EQ(sums(v.perKind[int(DeclarationKind::UsedCarVat)]),
              Sums(1, "1000.00", "210.00", "1210.00"));
    using Rate = std::pair<std::string, std::string>;
    EXPECT_EQ(rate(v.perRate[int(RateRow::Margin)]), Rate("6000.00", "0.00"));
    EXPECT_EQ(rate(v.perRate[int(RateRow::ExemptCar)]), Rate("3000.00", "0.00"));
    // Exempt cars have their own rate row, so this one still holds just the 10.00 of document 2.
    EXPECT_EQ(rate(v.perRate[int(RateRow::Zero)]), Rate("10.00", "0.00"));
    // The document rows keep their type and totals.
    int zeroRated = 0;
    for (const auto &doc : v.documents)
        zeroRated += doc.document.type == u"okkaz  0";
    // The fixture's invoice 4 and the four headers added above, 30 to 33.
    EXPECT_EQ(zeroRated, 5);
}

TEST_F(Declaration, SplitsMixedDocumentsByTheirLinesAndMarksOnesThatNoLongerAddUp)
{
    const printing::VatDeclaration d = run();
    using Rate = std::pair<std::string, std::string>;
    EXPECT_EQ(rate(d.perRate[int(RateRow::Zero)]), Rate("10.00", "0.00"));
    // The new car's 10000, document 9's 100 and the 6 % half of document 10: 600 + 6 + 6 = 612 of
    // VAT.
    EXPECT_EQ(rate(d.perRate[int(RateRow::Six)]), Rate("10200.00", "612.00"));
    // 100 + 100 + 1000 + 200 + 100 from documents 1, 2, 5, 7 and 10, less the cost note's 20. The
    // cost note is netted here and not in the credit rows.
    EXPECT_EQ(rate(d.perRate[int(RateRow::Standard)]), Rate("1480.00", "310.80"));
    EXPECT_EQ(rate(d.perRate[int(RateRow::Margin)]), Rate("5000.00", "0.00"));
    // The credit rows hold document 3 alone.
    EXPECT_EQ(rate(d.perRateCredit[int(RateRow::Standard)]), Rate("-50.00", "-10.50"));
    EXPECT_EQ(rate(d.perRateCredit[int(RateRow::Zero)]), Rate("0.00", "0.00"));

    // Bases must add up to the total over both sets of rows, even for the document whose VAT does
    // not agree.
    Decimal bases, vat;
    for (const auto *rows : {&d.perRate, &d.perRateCredit}) {
        for (const printing::RateSums &r : *rows) {
            bases += r.base;
            vat += r.vat;
        }
    }
    EXPECT_EQ(bases, d.total.excluding);
    // Only the marked document's 3.00 of VAT that its lines do not give is missing.
    EXPECT_EQ(vat + dec("3"), d.total.vat);
    EXPECT_EQ(d.mismatches, 1);
    for (const auto &doc : d.documents) {
        SCOPED_TRACE(doc.document.factnr);
        EXPECT_EQ(doc.mismatch, doc.document.factnr == 10);
    }
}

TEST_F(Declaration, GivesTheCentsOfPerClassRoundingToTheLargestClass)
{
    // 3 × 3.33 less 15 % is 8.4915 at 21 %, 1 × 0.005 free: 8.4965 stored as 8.50, while
    // the classes round to 8.49 and 0.01.
    const QDate d(2026, 3, 1);
    add({20, d, "", "N", "", "8.50", "1.78", "10.28"});
    addLine(20, d, {"P", "3", "3.33", "15", "21"});
    addLine(20, d, {"Q0BTW", "1", "0.01", "50", "21"});
    const printing::VatDeclaration with = run();
    // Number 20 is both the highest number and the last record written, so it closes the list.
    ASSERT_EQ(with.documents.last().document.factnr, 20);
    EXPECT_FALSE(with.documents.last().mismatch);
    Decimal bases;
    for (const auto *rows : {&with.perRate, &with.perRateCredit}) {
        for (const printing::RateSums &r : *rows)
            bases += r.base;
    }
    EXPECT_EQ(bases, with.total.excluding);
}

class Listing : public booktest::BookFixture
{};

// Three spellings with and without BE, dots, blanks and the leading zero are one customer, whose
// credit note is subtracted: 100 + 200 - 50 = 250. Documents 7 and 8 carry the same number, but
// one is deleted and the other is of the year before.
TEST_F(Listing, JoinsSpellingsOfOneNumberAndNetsCreditNotes)
{
    add({1, QDate(2026, 2, 1), "", "OUDE NAAM", "0123.456.749", "100", "21", "121"});
    add({2, QDate(2026, 9, 1), "", "NIEUWE NAAM", "be 123 456 749", "200", "42", "242"});
    add({3, QDate(2026, 5, 1), "Credit", "TUSSEN", "BE 0123.456.749", "-50", "-10.50", "-60.50"});
    add({4, QDate(2026, 3, 1), "", "AA NL", "nl812345678b01", "10", "0", "10"});
    add({5, QDate(2026, 3, 1), "", "PARTICULIER", "   ", "30", "6.30", "36.30"});
    add({6, QDate(2026, 4, 1), "", "GEEN", "", "40", "8.40", "48.40"});
    add({7, QDate(2026, 4, 1), "", "WEG", "0123456749", "1000", "210", "1210"}, true);
    add({8, QDate(2025, 12, 31), "", "VORIG JAAR", "0123456749", "1000", "210", "1210"});

    const printing::VatListing l = printing::vatListing(headers(), 2026);
    ASSERT_EQ(l.customers.size(), 2);
    EXPECT_EQ(s(l.customers.at(0).vatNumber), "BE 0123.456.749");
    // The name is that of the latest date, September, and not of the last record, which is
    // document 3 of May.
    EXPECT_EQ(s(l.customers.at(0).name), "NIEUWE NAAM");
    EXPECT_EQ(sums(l.customers.at(0).sums), Sums(3, "250.00", "52.50", "302.50"));
    // A foreign number is put in capitals and gets no Belgian punctuation.
    EXPECT_EQ(s(l.customers.at(1).vatNumber), "NL812345678B01");
    // The total covers the customers with a number: 3 documents and 1. The two without are kept
    // out of it.
    EXPECT_EQ(sums(l.total), Sums(4, "260.00", "52.50", "312.50"));
    // A number of blanks counts as none, just like an empty one.
    ASSERT_EQ(l.withoutNumber.size(), 2);
    EXPECT_EQ(l.withoutNumber.at(0).factnr, 5);
    EXPECT_EQ(sums(l.withoutTotal), Sums(2, "70.00", "14.70", "84.70"));
}

class Cash : public booktest::BookFixture
{};

// The start day itself is excluded and today is included. Of the payment codes, C alone counts; T,
// B, W and an empty one are passed over.
TEST_F(Cash, TakesCashAfterTheStartDayUpToToday)
{
    const QDate today(2026, 4, 22);
    add({1, QDate(2026, 4, 14), "", "START", "", "1", "0", "1", "C"});
    add({2, QDate(2026, 4, 20), "", "A", "", "10", "2.10", "12.10", "C"});
    add({3, QDate(2026, 4, 15), "", "B", "", "20", "4.20", "24.20", "C"});
    add({4, QDate(2026, 4, 20), "", "C", "", "30", "6.30", "36.30", "C"});
    add({5, today, "", "D", "", "40", "8.40", "48.40", "C"});
    add({6, QDate(2026, 4, 23), "", "MORGEN", "", "1", "0", "1", "C"});
    add({7, QDate(2026, 4, 20), "", "KAART", "", "1", "0", "1", "T"});
    add({8, QDate(2026, 4, 20), "", "OVERSCHR", "", "1", "0", "1", "B"});
    add({9, QDate(2026, 4, 20), "", "OPEN", "", "1", "0", "1", "W"});
    add({10, QDate(2026, 4, 20), "", "ZONDER", "", "1", "0", "1", ""});
    add({11, QDate(2026, 4, 20), "", "WEG", "", "1", "0", "1", "C"}, true);

    const printing::CashRegister c = printing::cashRegister(headers(), QDate(2026, 4, 14), today);
    ASSERT_EQ(c.days.size(), 3);
    // Document 3 is written after document 2 but dated earlier, so the days must be sorted and not
    // follow the records.
    EXPECT_EQ(c.days.at(0).day, QDate(2026, 4, 15));
    EXPECT_EQ(c.days.at(1).day, QDate(2026, 4, 20));
    // Documents 2 and 4 share this day and are added together: 10 + 30 = 40.
    EXPECT_EQ(sums(c.days.at(1).sums), Sums(2, "40.00", "8.40", "48.40"));
    EXPECT_EQ(c.days.at(2).day, today);
    EXPECT_EQ(sums(c.total), Sums(4, "100.00", "21.00", "121.00"));

    // A start day after today gives an empty register.
    EXPECT_TRUE(printing::cashRegister(headers(), QDate(2026, 4, 30), today).days.isEmpty());
}

class Articles : public booktest::BookFixture
{};

// No headers are written here, as the lines carry their own date. Left out are the line without a
// code, the deleted one and the one of 1 April; 31 March still belongs to the period.
TEST_F(Articles, GroupsCodedLinesOfThePeriodInCodeOrder)
{
    const QDate d(2026, 2, 10);
    addLine(1, d, {"OLIE", "4", "10", "0", "21"}, QStringLiteral("Motorolie 5W30\ntweede"));
    addLine(1, d, {"FILTER", "1", "12.50", "10", "21"}, QStringLiteral("Oliefilter"));
    addLine(2, QDate(2026, 3, 31), {"OLIE", "1.5", "10", "0", "21"}, QStringLiteral("Olie"));
    addLine(3, d, {"OLIE", "1", "10", "0", "21"}); // a credit note's line, as stored
    addLine(1, d, {"", "1", "5", "0", "21"}, QStringLiteral("vrije tekst"));
    addLine(1, d, {"OLIE", "100", "10", "0", "21"}, QString(), true);
    addLine(4, QDate(2026, 4, 1), {"OLIE", "100", "10", "0", "21"});

    const printing::ArticlesUsed a = printing::articlesUsed(
            lines(), {QDate(2026, 1, 1), QDate(2026, 3, 31)});
    ASSERT_EQ(a.articles.size(), 2);
    EXPECT_EQ(s(a.articles.at(0).artikel), "FILTER");
    // 12.50 less 10 % is 11.25.
    EXPECT_EQ(s(a.articles.at(0).amount.toString(2)), "11.25");
    EXPECT_EQ(s(a.articles.at(1).artikel), "OLIE");
    // Taken from the first line found for the code, and from that just the text before the line
    // break.
    EXPECT_EQ(s(a.articles.at(1).beschrijf), "Motorolie 5W30");
    EXPECT_EQ(a.articles.at(1).lines, 3);
    // 4 + 1.5 + 1. A credit note's line is added like the others, since its stored quantity is
    // positive.
    EXPECT_EQ(s(a.articles.at(1).quantity.toString(2)), "6.50");
    EXPECT_EQ(s(a.articles.at(1).amount.toString(2)), "65.00");
    // All counted lines together: three of OLIE and one of FILTER.
    EXPECT_EQ(a.lines, 4);
}

} // namespace
