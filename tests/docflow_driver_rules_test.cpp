/*
 * Checks the rules that decide a document's type, letterhead, Car-Pass flag, PDF name and mail
 * texts, using plain values without tables or dialogs. Most tests loop over a local table of cases
 * and name the row with SCOPED_TRACE, so a failure points at its input. The type rules build on
 * each other: typeForNewDocument picks a type from the document letter and the book,
 * withLetterheadType may replace it, and letterheadsOf works back from a stored type to the
 * letterhead switches. PDF names and mail texts depend on that same type, so a changed type code
 * has to be followed through all of these tables.
 */
#include "config/fcvar.h"
#include "docflow/drivermail.h"
#include "docflow/driverrules.h"
#include "docflow/pdfnames.h"
#include "documents_testutil.h"

#include <gtest/gtest.h>

using namespace documents;

namespace {

// Starts from the default configuration and changes just the firm name and the delivery-note
// switch. The firm name matters because the rules look for words such as "zepa" or a part after
// "#" in it.
config::FcVar garage(const char *fcnaam, bool deliveryNotes = false)
{
    config::FcVar fc = config::defaultFcVar();
    fc.fcnaam = QString::fromUtf8(fcnaam);
    fc.setSwitch(config::eserver::DeliveryNoteInsteadOfEstimate, deliveryNotes);
    return fc;
}

// New is the fallback mode: a missing second part ("vdu") or an incomplete one ("vdu,ed") adds a
// document, while "off,editing" still counts as edit. The book is recognised by its beginning, so
// "offerte" works like "off".
TEST(DriverParameter, BookAndModeInAnyCase)
{
    struct Case
    {
        const char *parameter;
        Book book;
        bool add;
    };
    for (const Case &c : {Case{"vdu,add", Book::Invoices, true},
                          Case{"vdu,edit", Book::Invoices, false},
                          Case{"off,add", Book::Quotes, true},
                          Case{"OFF,EDIT", Book::Quotes, false},
                          Case{"Off,Edit", Book::Quotes, false},
                          Case{"offerte,edit", Book::Quotes, false},
                          Case{"vdu", Book::Invoices, true},
                          Case{"off,editing", Book::Quotes, false},
                          Case{"vdu,ed", Book::Invoices, true}}) {
        SCOPED_TRACE(c.parameter);
        const driver::Parameter p = driver::parseParameter(QString::fromLatin1(c.parameter));
        EXPECT_EQ(p.book, c.book);
        // Compares two booleans, so a row with add false accepts any mode other than New.
        EXPECT_EQ(p.mode == DocumentMode::New, c.add);
    }
}

// The letter alone does not settle the type. "O" is "Kosten" in the invoice book and "Offerte" in
// the quote book, "B" has a type only among quotes, and "C" gives a credit type in both. An empty
// type stands for an ordinary invoice or for a letter without a type in that book.
TEST(DriverTypeCode, NewDocumentTypeAndPaidMark)
{
    struct Case
    {
        const char *zdoc;
        Book book;
        const char *fcnaam;
        int header2, header3;
        bool deliveryNotes;
        const char *type;
        bool paid;
    };
    const Book I = Book::Invoices, Q = Book::Quotes;
    // With both letterheads set, header2 wins here: "C" with 1 and 1 gives "credZEPA". The
    // delivery-note switch goes before the letterhead, so "B" with header2 gives "Levering" and
    // not "bestZEPA". "Kosten" has no letterhead variant.
    for (const Case &c : {
                 Case{"C", I, "Garage Demo", 0, 0, false, "Credit", true},
                 Case{"c", Q, "Garage Demo", 1, 0, false, "Credit", true},
                 Case{"C", I, "Garage zepa", 1, 0, false, "credZEPA", true},
                 Case{"C", I, "Garage ZEPA", 0, 1, false, "credNERU", true},
                 Case{"C", I, "Garage zepa", 1, 1, false, "credZEPA", true},
                 Case{"O", I, "Garage Demo", 1, 0, false, "Kosten", true},
                 Case{"o", I, "Garage zepa", 1, 0, false, "Kosten", true},
                 Case{"B", Q, "Garage Demo", 0, 0, false, "Bestek", false},
                 Case{"b", Q, "Garage zepa", 1, 0, false, "bestZEPA", false},
                 Case{"B", Q, "Garage zepa", 0, 1, false, "bestNERU", false},
                 Case{"B", Q, "Garage zepa", 1, 0, true, "Levering", false},
                 Case{"O", Q, "Garage Demo", 0, 0, false, "Offerte", false},
                 Case{"O", Q, "Garage zepa", 1, 0, false, "offeZEPA", false},
                 Case{"O", Q, "Garage zepa", 0, 1, false, "offeNERU", false},
                 Case{"B", I, "Garage Demo", 0, 0, false, "", false},
                 Case{"F", I, "Garage zepa", 1, 0, false, "", false},
                 Case{"F", Q, "Garage Demo", 0, 0, false, "", false},
                 Case{"", I, "Garage Demo", 0, 0, false, "", false},
         }) {
        SCOPED_TRACE(std::string(c.zdoc) + " " + c.fcnaam + " " + std::to_string(c.header2)
                     + std::to_string(c.header3) + (c.book == Q ? " quote" : " invoice"));
        const driver::NewType t = driver::typeForNewDocument(QString::fromLatin1(c.zdoc),
                                                             c.book,
                                                             garage(c.fcnaam, c.deliveryNotes),
                                                             c.header2,
                                                             c.header3);
        EXPECT_EQ(t.type, QString::fromLatin1(c.type));
        // The credit and "Kosten" rows start as paid; the quote types and the empty type do not.
        EXPECT_EQ(t.paid, c.paid);
    }
}

// The rules run in sequence and a later match overwrites an earlier one, so their order is part of
// the result. With both letterheads set this gives "FactNERU", the opposite preference to
// typeForNewDocument. For "Garage q9 vesk #bis" three rules apply and "BVBAVESK" is what remains.
TEST(DriverTypeCode, LetterheadOverridesInOrder)
{
    struct Case
    {
        const char *type;
        const char *zdoc;
        Book book;
        const char *fcnaam;
        int header2, header3;
        const char *result;
    };
    const Book I = Book::Invoices, Q = Book::Quotes;
    // The part of the firm name after "#" is trimmed, upper-cased and cut to eight characters:
    // "tweede firma" becomes "TWEEDE F". It needs header2, as do the q9, zorvek and vesk names, so
    // those rows keep an empty type when header2 is 0. Credit and quote types that already carry a
    // letterhead are left alone.
    for (const Case &c : {
                 Case{"", "F", I, "Garage zepa", 1, 0, "FactZEPA"},
                 Case{"", "F", I, "Garage zepa", 0, 1, "FactNERU"},
                 Case{"", "F", I, "Garage zepa", 1, 1, "FactNERU"}, // the later one wins
                 Case{"Kosten", "O", I, "Garage zepa", 0, 1, "FactNERU"},
                 Case{"credZEPA", "C", I, "Garage zepa", 1, 0, "credZEPA"},
                 Case{"offeZEPA", "O", Q, "Garage zepa", 1, 0, "offeZEPA"},
                 Case{"", "F", I, "Garage Demo #tweede firma", 1, 0, "TWEEDE F"},
                 Case{"Credit", "C", I, "Garage Demo # bis ", 1, 0, "BIS"},
                 Case{"Offerte", "O", Q, "Garage Demo#Bis", 1, 0, "BIS"},
                 Case{"Credit", "C", I, "Garage Demo #", 1, 0, "Credit"}, // no name: no type
                 Case{"", "F", I, "Garage Demo #bis", 0, 0, ""},
                 Case{"", "F", I, "Garage q9", 1, 0, "OKKSTUK"},
                 Case{"", "F", I, "Garage zorvek", 1, 0, "LASWERK"},
                 Case{"", "F", I, "Garage vesk", 1, 0, "BVBAVESK"},
                 Case{"", "F", I, "Garage q9 vesk #bis", 1, 0, "BVBAVESK"},
                 Case{"", "F", I, "zepa zorvek", 1, 0, "LASWERK"},
                 Case{"", "F", I, "Garage q9", 0, 1, ""},
         }) {
        SCOPED_TRACE(std::string(c.fcnaam) + " / " + c.type);
        EXPECT_EQ(driver::withLetterheadType(QString::fromLatin1(c.type),
                                             QString::fromLatin1(c.zdoc),
                                             c.book,
                                             garage(c.fcnaam),
                                             c.header2,
                                             c.header3),
                  QString::fromLatin1(c.result));
    }
}

// The way back from a stored type. The firm name must still support the type: "OKKSTUK" switches
// header2 on for "Garage q9" but not for "Garage Demo", and "FactZEPA" means nothing to a firm
// without zepa.
TEST(DriverTypeCode, LetterheadsFromTheStoredType)
{
    struct Case
    {
        const char *type;
        const char *fcnaam;
        int header2, header3;
    };
    // The row with an empty type and "Garage #" guards an edge: the name after "#" is empty too,
    // and two empty strings must not count as a match.
    for (const Case &c : {Case{"FactZEPA", "Garage zepa", 1, 0},
                          Case{"credNERU", "Garage zepa", 0, 1},
                          Case{"FactZEPA", "Garage Demo", 0, 0},
                          Case{"BIS", "Garage #bis", 1, 0},
                          Case{"OKKSTUK", "Garage q9", 1, 0},
                          Case{"OKKSTUK", "Garage Demo", 0, 0},
                          Case{"LASWERK", "zorvek", 1, 0},
                          Case{"BVBAVESK", "vesk", 1, 0},
                          Case{"", "Garage #", 0, 0},
                          Case{"Credit", "Garage zepa", 0, 0}}) {
        SCOPED_TRACE(std::string(c.fcnaam) + " / " + c.type);
        const driver::Letterheads l = driver::letterheadsOf(QString::fromLatin1(c.type),
                                                            QString::fromLatin1(c.fcnaam));
        EXPECT_EQ(l.header2, c.header2);
        EXPECT_EQ(l.header3, c.header3);
    }
}

// Starts from facts that satisfy every condition and changes one field per case, so a wrong flag
// points at a single condition.
TEST(DriverCarPass, FlagNeedsEveryCondition)
{
    // The last field holds ticks by position. The fourth character is the one that counts: "0  1"
    // is ticked, "0  0" is not.
    const driver::CarPassFacts ok{Book::Invoices,
                                  false,
                                  1,
                                  QStringLiteral("WVWZZZ1JZXW000001"),
                                  dec("1500"),
                                  QStringLiteral("0  1        ")};
    EXPECT_TRUE(driver::carPassFlag(ok));
    struct Case
    {
        const char *name;
        std::function<void(driver::CarPassFacts &)> change;
        bool flag;
    };
    // Copies must be above zero, so 0 and -1 refuse and 9 passes; the odometer likewise passes
    // from 1. Blanks around the chassis number do not count: eleven characters between blanks
    // pass, while a shorter number padded to thirteen is refused. A tick string that ends before
    // the fourth position counts as not ticked.
    const std::vector<Case> cases = {
            {"quote book", [](auto &f) { f.book = Book::Quotes; }, false},
            {"already reported", [](auto &f) { f.fccarpass = true; }, false},
            {"save only", [](auto &f) { f.printnum = 0; }, false},
            {"cancelled", [](auto &f) { f.printnum = -1; }, false},
            {"nine copies", [](auto &f) { f.printnum = 9; }, true},
            {"VIN of 10", [](auto &f) { f.chassisnr = QStringLiteral("  WVWZZZ1JZ  "); }, false},
            {"VIN of 11", [](auto &f) { f.chassisnr = QStringLiteral(" WVWZZZ1JZXW "); }, true},
            {"odometer 0", [](auto &f) { f.fckm = dec("0"); }, false},
            {"odometer 1", [](auto &f) { f.fckm = dec("1"); }, true},
            {"not ticked", [](auto &f) { f.betveld = QStringLiteral("0  0"); }, false},
            {"blank position", [](auto &f) { f.betveld = QStringLiteral("0"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one change from leaking into the next.
        driver::CarPassFacts f = ok;
        c.change(f);
        EXPECT_EQ(driver::carPassFlag(f), c.flag);
    }
}

// The purpose makes a difference in two places. A "Levering" is named "lev..." for mail but
// "bestek..." for viewing, and the archive has names for invoices only; a quote gets an empty
// string, meaning no file.
TEST(DriverPdfNames, NamesByPurposeBookAndType)
{
    using pdfnames::Purpose;
    const QDate date(2026, 5, 12);
    const QString name = QStringLiteral("Jan Peeters");
    struct Case
    {
        Purpose purpose;
        Book book;
        const char *type;
        const char *file;
    };
    const Book I = Book::Invoices, Q = Book::Quotes;
    // Quotes other than estimates and deliveries share the one name offerte.pdf, so a later one
    // lands on the same path. Estimate names join customer and date: "Jan Peeters" on 12 May 2026
    // gives bestekJanPeeters20260512.pdf. Invoices use the year folder and the number, whatever
    // their type.
    for (const Case &c : {
                 Case{Purpose::Mail, Q, "Bestek", "facturen/bestekJanPeeters20260512.pdf"},
                 Case{Purpose::Mail, Q, "bestZEPA", "facturen/bestekJanPeeters20260512.pdf"},
                 Case{Purpose::Mail, Q, "Levering", "facturen/levJanPeeters20260512.pdf"},
                 Case{Purpose::Mail, Q, "Offerte", "facturen/offerte.pdf"},
                 Case{Purpose::Mail, Q, "offeNERU", "facturen/offerte.pdf"},
                 Case{Purpose::Mail, Q, "BIS", "facturen/offerte.pdf"},
                 Case{Purpose::Mail, I, "", "facturen/2026/factuur20260042.pdf"},
                 Case{Purpose::Mail, I, "Credit", "facturen/2026/factuur20260042.pdf"},
                 Case{Purpose::Mail, I, "BIS", "facturen/2026/factuur20260042.pdf"},
                 Case{Purpose::ViewFirst, Q, "Bestek", "facturen/bestekJanPeeters20260512.pdf"},
                 Case{Purpose::ViewFirst, Q, "Levering", "facturen/bestekJanPeeters20260512.pdf"},
                 Case{Purpose::ViewFirst, Q, "Offerte", "facturen/offerte.pdf"},
                 Case{Purpose::ViewFirst, Q, "BIS", "facturen/offerte.pdf"},
                 Case{Purpose::ViewFirst, I, "Credit", "facturen/2026/factuur20260042.pdf"},
                 Case{Purpose::ViewFirst, I, "", "facturen/2026/factuur20260042.pdf"},
                 Case{Purpose::Archive, I, "Kosten", "facturen/2026/factuur20260042.pdf"},
                 Case{Purpose::Archive, Q, "Offerte", ""},
                 Case{Purpose::Archive, Q, "BIS", ""},
         }) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(pdfnames::pdfFile(
                          c.purpose, c.book, QString::fromLatin1(c.type), name, date, 20260042),
                  QString::fromLatin1(c.file));
    }
}

TEST(DriverPdfNames, CustomerNameMadeFitForAFileName)
{
    struct Case
    {
        const char *klantnaam;
        const char *part;
    };
    for (const Case &c : {Case{"Jan Peeters", "JanPeeters"},
                          Case{"  BVBA  De Smet & Zn. ", "BVBADeSmet&Zn"},
                          Case{"../../etc/passwd", "....etcpasswd"},
                          Case{"a\\b:c*d?e\"f<g>h|i", "abcdefghi"},
                          Case{"Garage\tLéon\n", "GarageLéon"},
                          Case{"..", ""},
                          Case{"", ""}}) {
        SCOPED_TRACE(c.klantnaam);
        EXPECT_EQ(pdfnames::fileNamePart(QString::fromUtf8(c.klantnaam)),
                  QString::fromUtf8(c.part));
    }
    // A name that tries to climb out of the folder stays a file in it.
    const QString file = pdfnames::pdfFile(pdfnames::Purpose::Mail,
                                           Book::Quotes,
                                           QStringLiteral("Bestek"),
                                           QStringLiteral("../../x/"),
                                           QDate(2026, 1, 2),
                                           1);
    // Dropping the three slashes from "../../x/" leaves "....x", which ends up between the prefix
    // and the date. The dots are then part of a file name and no longer a path.
    EXPECT_EQ(file, QStringLiteral("facturen/bestek....x20260102.pdf"));
    // The one slash left is the one after facturen.
    EXPECT_EQ(file.count(u'/'), 1);
}

// The type selects the word by group: the "best" and "offe" variants share the word of their plain
// form, and the empty type and "Credit" both speak of an invoice. The language then picks the
// Dutch or French sentence.
TEST(DriverMailTexts, DutchAndFrenchByType)
{
    struct Case
    {
        const char *type;
        bool french;
        const char *subject;
        const char *body;
    };
    for (const Case &c : {
                 Case{"", false, "Factuur Garage Demo", "In bijlage Factuur 20260042 van €242.00"},
                 Case{"", true, "Facture Garage Demo", "En annexe Facture 20260042 de €242.00"},
                 Case{"Bestek",
                      false,
                      "Bestek Garage Demo",
                      "In bijlage Bestek 20260042 van €242.00"},
                 Case{"bestZEPA", true, "Devis Garage Demo", "En annexe Devis 20260042 de €242.00"},
                 Case{"Offerte",
                      false,
                      "Offerte Garage Demo",
                      "In bijlage Offerte 20260042 van €242.00"},
                 Case{"offeNERU", true, "Offre Garage Demo", "En annexe Offre 20260042 de €242.00"},
                 Case{"Levering",
                      false,
                      "Levering Garage Demo",
                      "In bijlage Levering 20260042 van €242.00"},
                 Case{"Levering",
                      true,
                      "Livraison Garage Demo",
                      "En annexe Livraison 20260042 de €242.00"},
                 Case{"Credit",
                      false,
                      "Factuur Garage Demo",
                      "In bijlage Factuur 20260042 van €242.00"},
         }) {
        SCOPED_TRACE(c.type);
        // The firm name is padded on purpose: the subject must hold it trimmed.
        const drivermail::Texts t = drivermail::mailTexts(QString::fromLatin1(c.type),
                                                          c.french,
                                                          QStringLiteral("  Garage Demo  "),
                                                          20260042,
                                                          dec("242"));
        EXPECT_EQ(t.subject, QString::fromUtf8(c.subject));
        EXPECT_EQ(t.body, QString::fromUtf8(c.body));
    }
    // The amount gets two decimals with a point, and a minus sign comes after the euro sign: -10.5
    // reads €-10.50.
    EXPECT_EQ(drivermail::mailTexts({}, false, QStringLiteral("G"), 7, dec("-10.5")).body,
              QStringLiteral("In bijlage Factuur 7 van €-10.50"));
    // The "#" and what follows it select a letterhead and do not belong in a mail, so the subject
    // stops before them, without the blank in between.
    EXPECT_EQ(drivermail::mailTexts({}, false, QStringLiteral("Garage Demo #BVBA"), 7, dec("1"))
                      .subject,
              QStringLiteral("Factuur Garage Demo"));
}

} // namespace
