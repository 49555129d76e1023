/*
 * Checks the rules for storing and reading invoices and quotes: numbering, deletion and reuse of
 * headers, lines, type codes, VAT, payment codes and remarks. The DocumentBooks tests work on
 * table files in a temporary directory, where a header and its lines are tied by number within one
 * book. They find a document first, then let calls such as deleteDocument() act on the record that
 * is current. The other tests are tables of cases run through functions that need no work area,
 * except the numbering test, which opens its own. The last test compares the keyed lookup of lines
 * with a plain read of the file after a chain of changes.
 */
#include "documents/betveld.h"
#include "documents/docbook.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "documents/payment.h"
#include "documents/remarklines.h"
#include "documents/typecode.h"
#include "documents/vat.h"

#include "app/sharedvars.h"
#include "documents_testutil.h"

#include <gtest/gtest.h>

#include <functional>

using namespace documents;
using doctest::addHeader;
using doctest::addLine;
using store::WorkArea;

namespace {

// A fixed date keeps the expected numbers stable: an empty book starts at 20240001, the year
// followed by 0001.
const QDate Today(2024, 3, 15);

// Gives each test four empty tables in its own directory. Headers and lines sit in separate areas,
// 1 with 4 for invoices and 5 with 6 for quotes, and a call must be given two areas of the same
// book.
class DocumentBooks : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        areas.setHideDeleted(true); // as the program runs
        doctest::openNew(dir, areas, 1, factuurTable());
        doctest::openNew(dir, areas, 4, verkoopTable());
        doctest::openNew(dir, areas, 5, offerteTable());
        doctest::openNew(dir, areas, 6, offverkTable());
    }

    WorkArea &invoices() { return areas[1]; }
    WorkArea &invoiceLines() { return areas[4]; }
    WorkArea &quotes() { return areas[5]; }
    WorkArea &quoteLines() { return areas[6]; }

    // Reduces lines to their article codes, so that one comparison checks content, count and
    // order.
    static QStringList codes(const QList<DocumentLine> &lines)
    {
        QStringList out;
        for (const DocumentLine &l : lines)
            out.append(l.artikel);
        return out;
    }

    // Members are destroyed in reverse order, so areas goes before dir and lets go of its tables
    // before the directory is removed. Keep dir declared first.
    QTemporaryDir dir;
    store::WorkAreas areas;
};

TEST(DocumentNumbers, Proposal)
{
    // The year of Today counts only when no number is there to go on from: 20230006 gives 20230007
    // although the date is in 2024, and 20239999 simply gives 20240000. The highest number
    // decides, not the last record. The books differ on deletion: with 20240002 deleted, invoices
    // propose 20240002 again, while quotes go on to 20240003.
    struct Case
    {
        const char *name;
        Book book;
        std::vector<std::pair<qint64, bool>> records; // number, deleted
        qint64 expected;
    };
    const Case cases[] = {
            {"empty invoice book", Book::Invoices, {}, 20240001},
            {"invoices", Book::Invoices, {{20230005, false}, {20230006, false}}, 20230007},
            {"no yearly restart", Book::Invoices, {{20239999, false}}, 20240000},
            {"out of record order",
             Book::Invoices,
             {{20240009, false}, {20240003, false}},
             20240010},
            {"deleted newest invoice",
             Book::Invoices,
             {{20240001, false}, {20240002, true}},
             20240002},
            {"every invoice deleted", Book::Invoices, {{20240001, true}}, 20240001},
            {"empty quote book", Book::Quotes, {}, 20240001},
            {"deleted newest quote", Book::Quotes, {{20240001, false}, {20240002, true}}, 20240003},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory and new areas for each case, so no records carry over from the case
        // before.
        QTemporaryDir dir;
        store::WorkAreas areas;
        doctest::openNew(dir, areas, 1, c.book == Book::Invoices ? factuurTable() : offerteTable());
        for (const auto &[number, deleted] : c.records) {
            addHeader(areas[1], number);
            if (deleted) {
                // Works on the current record, which is the header just added; the record stays in
                // the table, marked as deleted.
                ASSERT_TRUE(areas[1].deleteRecord().ok());
            }
        }
        EXPECT_EQ(proposeNumber(areas[1], c.book, Today), c.expected);
    }
}

TEST_F(DocumentBooks, DeletedNewestInvoiceIsTakenUpAgainWithoutItsLines)
{
    addHeader(invoices(), 20240001);
    addLine(invoiceLines(), 20240001, {"OLIE", "1", "10", "0", "21"});
    addHeader(invoices(), 20240002, typecode::Credit);
    // These values are written to the header of 20240002, the last one added, so that there is old
    // content to be replaced after the reuse.
    ASSERT_TRUE(invoices().replace(u"klantnaam", QStringLiteral("Oude Klant")).ok());
    ASSERT_TRUE(invoices().replace(u"betaald", true).ok());
    addLine(invoiceLines(), 20240002, {"FILTER", "2", "5", "0", "21"});
    addLine(invoiceLines(), 20240002, {"ARBEID", "1", "40", "0", "21"});

    // deleteDocument() takes no number: it deletes the document whose header is current, so this
    // search has to come first.
    ASSERT_TRUE(findDocument(invoices(), 20240002));
    ASSERT_TRUE(deleteDocument(invoices(), invoiceLines()).ok());
    EXPECT_FALSE(findDocument(invoices(), 20240002));
    EXPECT_TRUE(documentLines(invoiceLines(), 20240002).isEmpty());

    const qint64 number = proposeNumber(invoices(), Book::Invoices, Today);
    ASSERT_EQ(number, 20240002);
    // Deleted records are part of this count. If it is the same after takeUpHeader(), the old
    // record was recalled and none was appended.
    const quint32 headerRecords = invoices().table()->recordCount();
    bool restored = false;
    ASSERT_TRUE(takeUpHeader(invoices(), number, &restored).ok());
    EXPECT_TRUE(restored);
    EXPECT_EQ(invoices().table()->recordCount(), headerRecords);
    EXPECT_FALSE(invoices().isDeleted());
    // The deletion blanked the type, so the record starts as a plain invoice; what the
    // creator sets replaces the old values.
    EXPECT_EQ(invoices().text(u"type"), QString());
    ASSERT_TRUE(invoices().replace(u"klantnaam", QStringLiteral("Nieuwe Klant")).ok());
    ASSERT_TRUE(invoices().replace(u"betaald", false).ok());

    ASSERT_TRUE(findDocument(invoices(), 20240002));
    EXPECT_EQ(invoices().text(u"klantnaam"), QStringLiteral("Nieuwe Klant"));
    EXPECT_FALSE(invoices().logical(u"betaald"));
    // Only the header comes back. If its lines were recalled too, the new invoice would start with
    // FILTER and ARBEID from the old one.
    EXPECT_TRUE(documentLines(invoiceLines(), 20240002).isEmpty());
    EXPECT_EQ(invoiceLines().table()->recordCount(), 3u); // the old lines are kept, deleted
    EXPECT_EQ(codes(documentLines(invoiceLines(), 20240001)), QStringList{"OLIE"});
}

TEST_F(DocumentBooks, NewNumberAppendsAHeader)
{
    addHeader(invoices(), 20240001);
    // Starts as true so that the check below proves takeUpHeader() writes the flag when it appends
    // as well.
    bool restored = true;
    ASSERT_TRUE(takeUpHeader(invoices(), 20240002, &restored).ok());
    EXPECT_FALSE(restored);
    EXPECT_EQ(invoices().table()->recordCount(), 2u);
    EXPECT_EQ(invoices().number(u"factnr"), store::Decimal::fromInt(20240002));
}

TEST_F(DocumentBooks, ALiveHeaderIsNeverTakenUpAndATakenProposalMovesOn)
{
    addHeader(invoices(), 20240001);
    addLine(invoiceLines(), 20240001, {"OLIE", "1", "10", "0", "21"});
    addHeader(invoices(), 20240002);
    const quint32 headerRecords = invoices().table()->recordCount();

    // Taking up a number in use must fail without touching anything: the record count and the
    // lines of 20240001 are checked after it.
    const store::Error e = takeUpHeader(invoices(), 20240001);
    EXPECT_EQ(e.kind, store::Error::Kind::Invalid) << e.reason.toStdString();
    EXPECT_EQ(invoices().table()->recordCount(), headerRecords);
    EXPECT_EQ(codes(documentLines(invoiceLines(), 20240001)), QStringList{"OLIE"});

    // Proposed before another workstation took it: the next free number instead.
    qint64 number = 20240001;
    // The number goes in as a proposal and comes out as the one really used. 20240001 is taken and
    // 20240002 is the highest on file, so the result is 20240003, with that new header current.
    ASSERT_TRUE(takeUpNextHeader(invoices(), Book::Invoices, &number).ok());
    EXPECT_EQ(number, 20240003);
    EXPECT_EQ(invoices().number(u"factnr"), store::Decimal::fromInt(20240003));
    EXPECT_EQ(invoices().table()->recordCount(), headerRecords + 1);
    // A proposal still free is kept.
    number = 20240010;
    ASSERT_TRUE(takeUpNextHeader(invoices(), Book::Invoices, &number).ok());
    // A free proposal may leave a gap: 20240003 is the highest so far, yet 20240010 is not pulled
    // back to 20240004.
    EXPECT_EQ(number, 20240010);
}

TEST_F(DocumentBooks, QuoteAndInvoiceWithOneNumberAreTwoDocuments)
{
    // The same number is used in both books on purpose. Lines carry only the number, so the table
    // passed along decides whose lines are deleted.
    addHeader(invoices(), 20240007);
    addLine(invoiceLines(), 20240007, {"BAND", "4", "80", "0", "21"});
    addHeader(quotes(), 20240007, typecode::Offerte);
    addLine(quoteLines(), 20240007, {"UITLIJNEN", "1", "45", "0", "21"});

    ASSERT_TRUE(findDocument(quotes(), 20240007));
    ASSERT_TRUE(deleteDocument(quotes(), quoteLines()).ok());

    EXPECT_FALSE(findDocument(quotes(), 20240007));
    EXPECT_TRUE(documentLines(quoteLines(), 20240007).isEmpty());
    ASSERT_TRUE(findDocument(invoices(), 20240007));
    EXPECT_EQ(codes(documentLines(invoiceLines(), 20240007)), QStringList{"BAND"});
    // The quote book does not give a deleted number again; the invoice book goes on by itself.
    EXPECT_EQ(proposeNumber(quotes(), Book::Quotes, Today), 20240008);
    EXPECT_EQ(proposeNumber(invoices(), Book::Invoices, Today), 20240008);
}

TEST_F(DocumentBooks, StoringLinesReplacesTheOldOnesInOrder)
{
    addHeader(invoices(), 20240001);
    addHeader(invoices(), 20240002);
    // The lines of the two documents alternate in the file, so replacing those of 20240001 must
    // pick records by number and leave OTHER, which lies between them, alone.
    addLine(invoiceLines(), 20240001, {"A", "1", "1", "0", "21"});
    addLine(invoiceLines(), 20240002, {"OTHER", "1", "1", "0", "21"});
    addLine(invoiceLines(), 20240001, {"B", "1", "1", "0", "21"});

    const QDate date(2024, 3, 1);
    QList<DocumentLine> lines;
    for (const doctest::Line &l : {doctest::Line{"C", "2", "7.5", "10", "6"},
                                   doctest::Line{"", "0", "0", "0", "21"},
                                   doctest::Line{"A", "1", "3", "0", "0"}})
        lines.append(l.toDocumentLine());
    // A line without an article code, amount or price is still a line: it must be kept, and at its
    // place between C and A.
    lines[1].beschrijf = QStringLiteral("Alleen tekst");
    ASSERT_TRUE(storeLines(invoiceLines(), 20240001, date, lines).ok());

    const QList<DocumentLine> stored = documentLines(invoiceLines(), 20240001);
    EXPECT_EQ(codes(stored), (QStringList{"C", "", "A"}));
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].aantal, dec("2"));
    EXPECT_EQ(stored[0].arteuros, dec("7.50"));
    EXPECT_EQ(stored[0].artkort, dec("10"));
    EXPECT_EQ(stored[0].artbtw, dec("6"));
    EXPECT_EQ(stored[1].beschrijf, QStringLiteral("Alleen tekst"));
    // recno leads from a line that was read back to its record, where the number and date that
    // storeLines() filled in can be checked.
    invoiceLines().go(stored[2].recno);
    EXPECT_EQ(invoiceLines().number(u"factnr"), store::Decimal::fromInt(20240001));
    EXPECT_EQ(invoiceLines().date(u"factdatum"), date);
    EXPECT_EQ(codes(documentLines(invoiceLines(), 20240002)), QStringList{"OTHER"});

    // An empty list is valid input and removes the lines of the document, since storing replaces
    // whatever was there.
    ASSERT_TRUE(storeLines(invoiceLines(), 20240001, date, {}).ok());
    EXPECT_TRUE(documentLines(invoiceLines(), 20240001).isEmpty());
}

TEST(DocumentTypeCode, Readings)
{
    using K = DocumentKind;
    // Each row holds the answers of seven functions for one type. Only an empty or blank type is
    // an ordinary invoice. The kind follows from the start of the code, so credZEPA is a credit
    // note like Credit. Negative totals are not the same as being a credit note: Kosten has them
    // too, but kosten in small letters does not, so case matters there, while CREDIT reads the
    // same as Credit.
    struct Case
    {
        QString type;
        K kind;
        bool quoteBook;
        bool negative;
        bool ordinary;
        bool trade;
        bool sixColumn;
        bool rental;
    };
    // Every code the system writes, with what each reader makes of it.
    const Case cases[] = {
            {"", K::Other, false, false, true, false, false, false},
            {"        ", K::Other, false, false, true, false, false, false},
            {"Credit", K::CreditNote, false, true, false, false, false, false},
            {"Kosten", K::Other, false, true, false, false, false, false},
            {"Offerte", K::Quote, true, false, false, false, false, false},
            {"Bestek", K::Estimate, true, false, false, false, false, false},
            {"Levering", K::DeliveryNote, true, false, false, false, false, false},
            {"FactZEPA", K::Other, false, false, false, false, false, false},
            {"FactNERU", K::Other, false, false, false, false, false, false},
            {"credZEPA", K::CreditNote, false, true, false, false, false, false},
            {"credNERU", K::CreditNote, false, true, false, false, false, false},
            {"CREDIT", K::CreditNote, false, true, false, false, false, false},
            {"bestZEPA", K::Estimate, true, false, false, false, false, false},
            {"bestNERU", K::Estimate, true, false, false, false, false, false},
            {"offeZEPA", K::Quote, true, false, false, false, false, false},
            {"offeNERU", K::Quote, true, false, false, false, false, false},
            {"OKKSTUK", K::Other, false, false, false, false, false, false},
            {"LASWERK", K::Other, false, false, false, false, false, false},
            {"BVBAVESK", K::Other, false, false, false, false, false, false},
            {"okkazbtw", K::Other, false, false, false, true, false, false},
            {"okkaz  0", K::Other, false, false, false, true, false, false},
            {"okkaz  6", K::Other, false, false, false, true, true, false},
            {"wagenbtw", K::Other, false, false, false, true, false, false},
            {"wagen  0", K::Other, false, false, false, true, false, false},
            {"wagen  6", K::Other, false, false, false, true, true, false},
            {"huurauto", K::Other, false, false, false, false, false, true},
            {"kosten", K::Other, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        EXPECT_EQ(documentKind(c.type), c.kind);
        EXPECT_EQ(isQuoteBookKind(c.type), c.quoteBook);
        EXPECT_EQ(hasNegativeTotals(c.type), c.negative);
        EXPECT_EQ(isOrdinaryInvoice(c.type), c.ordinary);
        EXPECT_EQ(isTradeSale(c.type), c.trade);
        EXPECT_EQ(showsSixPercentColumn(c.type), c.sixColumn);
        EXPECT_EQ(isRentalInvoice(c.type), c.rental);
    }
    // A trade sale is either a used car or a new one, told apart by the start of the code; the
    // last check shows that capitals make no difference there.
    EXPECT_TRUE(isUsedCarSale("okkaz  6"));
    EXPECT_FALSE(isUsedCarSale("wagen  6"));
    EXPECT_TRUE(isNewCarSale("WAGENbtw"));
}

TEST(DocumentTypeCode, Letterheads)
{
    // The type alone does not choose the letterhead; the name must fit it as well. FactZEPA gives
    // 2 with a fitting name and 1 with another, and the same name gives 3 when the type ends in
    // NERU. Type and name are compared without regard to case, and 1 is the result whenever the
    // two do not match.
    struct Case
    {
        QString type;
        QString fcnaam;
        int expected;
    };
    const Case cases[] = {
            {"FactZEPA", "Garage Zepa", 2},
            {"credNERU", "Garage Zepa", 3},
            {"bestzepa", "GARAGE ZEPA", 2},
            {"FactZEPA", "Garage Anders", 1},
            {"BOSCH", "Garage Kramer#Bosch", 2},
            {"BOSCH", "Garage Kramer", 1},
            {"Credit", "Garage Kramer#Bosch", 1},
            {"", "Garage Kramer#", 1},
            {"OKKSTUK", "Onderdelen q9", 2},
            {"OKKSTUK", "Garage Zepa", 1},
            {"LASWERK", "Zorvek lassen", 2},
            {"BVBAVESK", "Vesk en zonen", 2},
            {"BVBAVESK", "Zorvek lassen", 1},
            {"", "Garage Zepa", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.type + QStringLiteral(" / ") + c.fcnaam).toStdString());
        EXPECT_EQ(letterhead(c.type, c.fcnaam), c.expected);
    }
}

TEST(DocumentVatRate, DocumentRate)
{
    const store::Decimal standard = dec("21");
    // The order of the tests matters: model "1" gives 0 even with the 6 % flag set, then the flag
    // gives 6, and what remains gets the standard rate. Models "", "0" and "2" are not exempt.
    struct NewCase
    {
        QString model;
        bool btw6;
        const char *expected;
    };
    const NewCase made[] = {
            {"1", false, "0"},
            {"1", true, "0"}, // exempt goes before the 6 % flag
            {"", true, "6"},
            {"0", true, "6"},
            {"", false, "21"},
            {"2", false, "21"},
    };
    for (const NewCase &c : made) {
        SCOPED_TRACE(c.model.toStdString() + (c.btw6 ? " btw6" : ""));
        EXPECT_EQ(customerVatRate(c.model, c.btw6, standard), dec(c.expected));
    }

    // A stored rate of 0 is ambiguous, so the first position of betveld decides: with "1" it stays
    // 0, otherwise the standard rate takes its place. A rate other than 0 is kept as it is, so 21
    // stays 21 even when betveld says "1".
    struct ReopenCase
    {
        const char *rate;
        QString betveld;
        const char *expected;
    };
    const ReopenCase reopened[] = {
            {"0", "1           ", "0"},
            {"0", "            ", "21"},
            {"0", "", "21"},
            {"0", "0", "21"},
            {"6", "            ", "6"},
            {"21", "1", "21"},
    };
    for (const ReopenCase &c : reopened) {
        SCOPED_TRACE(c.rate + (" '" + c.betveld.toStdString() + "'"));
        EXPECT_EQ(reopenedVatRate(dec(c.rate), c.betveld, standard), dec(c.expected));
    }
}

TEST(DocumentVatRate, LineClasses)
{
    // A code that ends in 0BTW, after trimming, makes the line free whatever its rate: KEURING0BTW
    // with 21 is Free, while 0BTWX is not. Otherwise the rate is compared as a number, so 6.00 is
    // Six, and a rate such as 12 falls under Standard.
    struct Case
    {
        QString artikel;
        const char *artbtw;
        VatClass expected;
    };
    const Case cases[] = {
            {"OLIE", "0", VatClass::Free},
            {"KEURING0BTW", "21", VatClass::Free},
            {"  TAKS0BTW  ", "6", VatClass::Free},
            {"0BTWX", "21", VatClass::Standard},
            {"BAND", "6", VatClass::Six},
            {"BAND", "21", VatClass::Standard},
            {"BAND", "12", VatClass::Standard},
            {"", "6.00", VatClass::Six},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.artikel.toStdString() + " " + c.artbtw);
        EXPECT_EQ(lineVatClass(c.artikel, dec(c.artbtw)), c.expected);
    }
}

TEST(DocumentBetveld, Positions)
{
    // The value has twelve fixed positions. For a new document the text behind the leading 1 is
    // dropped and blanks take its place.
    EXPECT_EQ(betveld::forNewDocument("1 vrijgesteld"), QStringLiteral("1           "));
    EXPECT_EQ(betveld::forNewDocument(""), QString(12, u' '));
    EXPECT_TRUE(betveld::isExempt("1"));
    // The exempt mark counts only in the first position, so a leading blank must not be trimmed
    // away before reading.
    EXPECT_FALSE(betveld::isExempt(" 1"));
    // A short value is first filled with blanks, so the flag lands in the fourth position: "1"
    // becomes 1, two blanks, 0 and blanks up to twelve.
    EXPECT_EQ(betveld::withFlag("1", betveld::CarPass, u'0'), QStringLiteral("1  0        "));
    // The warranty flag is the second position. The input has fourteen characters; the result is
    // cut to twelve, which drops the yy, and the other positions keep their content.
    EXPECT_EQ(betveld::withFlag("10 1xxxxxxxxyy", betveld::Warranty, u'2'),
              QStringLiteral("12 1xxxxxxxx"));
    // Only a 0 in the fourth position turns the report off. "1" is too short to have that position
    // and counts as yes, as does "0001".
    EXPECT_TRUE(betveld::reportsToCarPass("1"));
    EXPECT_TRUE(betveld::reportsToCarPass("0001"));
    EXPECT_FALSE(betveld::reportsToCarPass("0000"));
}

TEST(DocumentPayment, Codes)
{
    // One code has separate texts for the option and for the list. No code and W have an option
    // text but an empty list text, and neither marks the invoice as paid. B does show in the list,
    // yet is not paid either; C and T are. A small c reads as C.
    struct Case
    {
        QString code;
        const char *dutch;
        const char *french;
        const char *list;
        bool paid;
    };
    const Case cases[] = {
            {"", "Geen vermelding", "Non mention.", "", false},
            {"C", "Contant", "Cash", "Cash", true},
            {"c", "Contant", "Cash", "Cash", true},
            {"B", "Overschrijving", "Virement", "Overschrijving", false},
            {"T", "Bancontact", "Bancontact", "Bancontact", true},
            {"W", "Nog niet afgewerkt", "Facture ouverte", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(payment::optionText(c.code, false), QString::fromUtf8(c.dutch));
        // The second argument chooses the language: true gives the French text, false the Dutch.
        EXPECT_EQ(payment::optionText(c.code, true), QString::fromUtf8(c.french));
        EXPECT_EQ(payment::listText(c.code), QString::fromUtf8(c.list));
        EXPECT_EQ(payment::marksPaid(c.code), c.paid);
    }
}

TEST(DocumentRemarkLines, CutIntoThreePrintLines)
{
    const QString long150 = QString(105, u'a') + QString(45, u'b');
    // The result has three entries whatever the memo holds. A line longer than 105 characters runs
    // on in the next entry, so 150 characters become 105 and 45 and push the next memo line to the
    // third entry. What does not fit is dropped: of 400 characters 315 remain. A line of exactly
    // 105 adds no empty entry after it, but an empty memo line does take one.
    struct Case
    {
        const char *name;
        QString memo;
        QStringList expected;
    };
    const Case cases[] = {
            {"empty", "", {"", "", ""}},
            {"long first line",
             long150 + "\r\n" + QString(20, u'c'),
             {QString(105, u'a'), QString(45, u'b'), QString(20, u'c')}},
            {"four short lines", "een\r\ntwee\r\ndrie\r\nvier", {"een", "twee", "drie"}},
            {"one line", "alleen", {"alleen", "", ""}},
            {"empty line counts", "een\r\n\r\ndrie", {"een", "", "drie"}},
            {"bare line feeds", "een\ntwee", {"een", "twee", ""}},
            {"beyond 315 characters",
             QString(400, u'x'),
             {QString(105, u'x'), QString(105, u'x'), QString(105, u'x')}},
            {"exactly 105", QString(105, u'y') + "\r\nz", {QString(105, u'y'), "z", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(remarkPrintLines(c.memo), c.expected);
    }
}

TEST(DocumentBook, Switch)
{
    app::SharedVars vars;
    // Variables that were never switched stand on the invoice book.
    EXPECT_EQ(currentBook(vars), Book::Invoices);
    // Both table names have to change together; with only one of them switched, headers of one
    // book would be combined with lines of the other.
    switchBook(vars, Book::Quotes);
    EXPECT_EQ(vars.factdb, QStringLiteral("offerte"));
    EXPECT_EQ(vars.verkdb, QStringLiteral("offverk"));
    EXPECT_TRUE(inQuoteBook(vars));
    switchBook(vars, Book::Invoices);
    EXPECT_EQ(vars.factdb, QStringLiteral("factuur"));
    EXPECT_EQ(vars.verkdb, QStringLiteral("verkoop"));
    EXPECT_FALSE(inQuoteBook(vars));
}

} // namespace

namespace {

// The live line records of each number as a fresh open of the file finds them, record by
// record: what the line tag must agree with.
QList<quint32> linesOnDisk(const QString &path, qint64 number)
{
    store::Error e;
    // A second, shared open of the file reads the records without the work area and its tag, so
    // the two results are independent. If the open fails, the list is empty.
    const auto table = store::Table::open(path, store::OpenMode::Shared, &e);
    QList<quint32> found;
    if (!table)
        return found;
    const int nr = table->fieldIndex(u"factnr");
    // Record numbers start at 1 and run up to and including the count, which makes the result
    // ascending; the comparison with lineRecords() depends on that order.
    for (quint32 r = 1; r <= table->recordCount(); ++r) {
        if (!table->isDeleted(r) && table->value(r, nr).toInt() == number)
            found.append(r);
    }
    return found;
}

} // namespace

// The changes run one after another on the same table, and each builds on what the earlier ones
// left. After each change the lookup must give the same records, in the same order, as the file.
// Adding or moving a case therefore changes the starting point of those behind it.
TEST_F(DocumentBooks, LineTagAgreesWithTheRecordsAfterEveryKindOfChange)
{
    const QString path = dir.filePath(QStringLiteral("verkoop.dbf"));
    const QDate date(2024, 3, 1);
    const auto lines = [](std::initializer_list<const char *> codes) {
        QList<DocumentLine> out;
        for (const char *c : codes)
            out.append(doctest::Line{c, "1", "10", "0", "21"}.toDocumentLine());
        return out;
    };
    struct Case
    {
        const char *name;
        std::function<void(WorkArea &)> change;
    };
    const Case cases[] = {
            {"lines appended for several documents in turn",
             [&](WorkArea &l) {
                 // Adds six records with the numbers 1, 2, 3, 1, 2, 3, so each document owns two
                 // records that are not next to each other. Number 4 stays without lines and tests
                 // the empty result.
                 for (int i = 0; i < 6; ++i)
                     addLine(l, 1 + i % 3, {"A", "1", "1", "0", "21"});
             }},
            {"a document's lines stored again",
             [&](WorkArea &l) {
                 ASSERT_TRUE((storeLines(l, 2, date, lines({"X", "Y", "Z"}))).ok());
             }},
            {"a document's lines deleted",
             [&](WorkArea &l) { ASSERT_TRUE((storeLines(l, 1, date, {})).ok()); }},
            {"a deleted line recalled",
             [&](WorkArea &l) {
                 store::WorkAreas &a = areas;
                 // Hiding is switched off while the deleted record is visited and recalled, and on
                 // again before the lookups are compared.
                 a.setHideDeleted(false);
                 // Record 1 was the first line of document 1, which the previous case deleted; the
                 // check below confirms that before the recall.
                 l.go(1);
                 ASSERT_TRUE(l.isDeleted());
                 ASSERT_TRUE((l.recall()).ok());
                 a.setHideDeleted(true);
             }},
            {"a line moved to another number",
             [&](WorkArea &l) {
                 const QList<quint32> of3 = lineRecords(l, 3);
                 ASSERT_FALSE(of3.isEmpty());
                 // One replace has to change two lists: the record must leave those of number 3
                 // and appear among those of number 2 at its place in record order.
                 l.go(of3.first());
                 ASSERT_TRUE((l.replace(u"factnr", store::Decimal::fromInt(2))).ok());
             }},
            {"the table packed",
             [&](WorkArea &l) {
                 // Packing rewrites the file, so the area takes it exclusively for that and goes
                 // back to shared use, which the second open in linesOnDisk() and in the next case
                 // counts on. Packing also renumbers the records behind a removed one, so record
                 // numbers kept from before are no longer valid.
                 ASSERT_TRUE((areas.use(4, QStringLiteral("verkoop"), store::OpenMode::Exclusive))
                                     .ok());
                 ASSERT_TRUE((l.pack()).ok());
                 ASSERT_TRUE(
                         (areas.use(4, QStringLiteral("verkoop"), store::OpenMode::Shared)).ok());
                 lineRecords(l, 1); // the tag built again before the next change
             }},
            {"lines appended by another process",
             [&](WorkArea &) {
                 store::Error e;
                 // A separate table object on the same file plays the other process. Its records
                 // do not pass through the work area, which must notice by itself that the file
                 // has grown.
                 const auto other = store::Table::open(path, store::OpenMode::Shared, &e);
                 ASSERT_TRUE(other) << e.reason.toStdString();
                 const int nr = other->fieldIndex(u"factnr");
                 for (int i = 0; i < 3; ++i) {
                     quint32 r = 0;
                     ASSERT_TRUE((other->appendBlank(&r)).ok());
                     // The record is appended blank and gets its number in a second step, so it
                     // belongs to document 3 only from here on.
                     ASSERT_TRUE((other->setValue(r, nr, store::Decimal::fromInt(3))).ok());
                 }
             }},
    };
    WorkArea &l = invoiceLines();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.change(l);
        for (qint64 number : {1, 2, 3, 4})
            EXPECT_EQ(lineRecords(l, number), linesOnDisk(path, number)) << number;
        // This must also hold after the case that deletes the lines of number 1, so a true result
        // does not mean that live lines were found.
        EXPECT_TRUE(l.recordsWithKey(QStringLiteral("factnr"), store::Decimal::fromInt(1)));
    }
}
