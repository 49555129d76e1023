// The purchase deed and the margin-scheme attestation as drawn on a recorder: where the lines
// start, which lines a car's blanks leave out, what the memo and the VAT status add, and the
// images of the letterhead and footer.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "config/flagslots.h"
#include "customers/klantentable.h"
#include "documents_testutil.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "testutil.h"
#include "usedcarflows/purchase/marginattest.h"
#include "usedcarflows/purchase/purchasedeed.h"
#include "usedcars/okkazietable.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using store::Decimal;
using Printer = bool (*)(app::RunContext &, print::PrintJob &);

// Ties a print function to its language, so that one loop can run over several papers and still
// pick the right labels, columns and words.
struct Paper
{
    const char *name;
    Printer printer;
    bool french;
};

const Paper dutchDeed{"printaank", usedcars::printaank, false};
const Paper frenchDeed{"printaanf", usedcars::printaanf, true};
const Paper dutchAttest{"printbtw", usedcars::printbtw, false};
const Paper frenchAttest{"printbtwf", usedcars::printbtwf, true};

// Builds a small garage in a temporary folder: one settings record, one seller, one car and four
// bitmaps. A test changes a few fields, calls `print` and then asks the recorder what was drawn
// and where. The expected texts in the tests come from the values set here, so a change to them
// breaks many checks at once.
class PurchasePapers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        store::WorkAreas &areas = ctx->workAreas();
        doctest::openNew(dir, areas, app::slot::klanten, customers::klantenTable());
        doctest::openNew(dir, areas, app::slot::okkazie, usedcars::okkazieTable());
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        // `configure` only overwrites the current settings record, so one has to exist before its
        // first call.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        // QImage::save does not create folders, so this one must be there before the pictures are
        // written.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bitmaps")));
        for (const char *file : {"header.bmp", "header2.bmp", "footer.bmp", "footer2.bmp"})
            ASSERT_TRUE(image().save(dir.filePath(QStringLiteral("bitmaps/") + file)));

        configure("Garage Lindeboom", "");
        store::WorkArea &seller = area(app::slot::klanten);
        ASSERT_TRUE(seller.appendBlank().ok());
        setText(seller, u"klantnaam", "Jan Peeters");
        setText(seller, u"straat", "Kerkstraat 1");
        setText(seller, u"postcode", "2000");
        setText(seller, u"plaats", "Antwerpen");
        setText(seller, u"land", "Belgie");
        store::WorkArea &car = area(app::slot::okkazie);
        ASSERT_TRUE(car.appendBlank().ok());
        // Every paper prints this intake date as its date of sale, 09/03/2026, and the date of
        // first use below as 02/05/2019.
        ASSERT_TRUE(car.replace(u"indatum", QDate(2026, 3, 9)).ok());
        ASSERT_TRUE(car.replace(u"ingebruik", QDate(2019, 5, 2)).ok());
        setText(car, u"merk", "Peugeot 208");
        setText(car, u"chassis", "VF3AAAAA000000007");
        setText(car, u"cilinder", "1199");
        setText(car, u"kw", "75");
        setText(car, u"brandstof", "B");
        ASSERT_TRUE(car.replace(u"kmstand", Decimal::fromInt(112000)).ok());
        ASSERT_TRUE(car.replace(u"aankoopeur", dec("6500")).ok());
        // A VAT car is the starting point, so the margin-scheme declaration appears on a deed only
        // when a test clears this field.
        ASSERT_TRUE(car.replace(u"btwwagen", true).ok());
    }

    static QImage image()
    {
        QImage picture(60, 20, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled before it is saved.
        picture.fill(Qt::gray);
        return picture;
    }

    store::WorkArea &area(int slot) const { return ctx->workAreas()[slot]; }
    store::WorkArea &car() const { return area(app::slot::okkazie); }
    // ASSERT_TRUE works only in a function that returns void, and it leaves this function alone:
    // after a failure here the calling test is marked as failed but runs on.
    static void setText(store::WorkArea &a, QStringView field, const char *text)
    {
        ASSERT_TRUE(a.replace(field, QString::fromUtf8(text)).ok());
    }

    // The garage name and positions 1-2 and 19 of `eserver`.
    void configure(const char *fcnaam, const char *firstLine, const char *layoutLetter = " ")
    {
        // Starts from the defaults on each call, so nothing set for an earlier case is carried
        // into the next one.
        config::FcVar fc = config::defaultFcVar();
        fc.fcnaam = QString::fromUtf8(fcnaam);
        fc.setFlag(config::eserver::PrintFirstLine, QString::fromLatin1(firstLine));
        fc.setFlag(config::eserver::LayoutLetter, QString::fromLatin1(layoutLetter));
        ASSERT_TRUE(config::writeFcVar(area(app::slot::fcvar), fc).ok());
    }

    // Prints the paper on a fresh recorder, with slot 2 selected beforehand.
    void print(const Paper &paper)
    {
        // Drops what the previous print drew; otherwise the searches below could find a line of an
        // earlier paper. Pointers that `find` gave before this call are no longer valid after it.
        recorder = print::Recorder();
        // Another slot is selected on purpose, so that finding okkazie selected afterwards proves
        // the print function did it.
        ctx->workAreas().select(app::slot::klanten);
        print::PrintJob job(recorder);
        EXPECT_TRUE(paper.printer(*ctx, job));
        EXPECT_TRUE(job.finish());
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::okkazie) << "okkazie left selected";
        EXPECT_EQ(recorder.pages, 1);
    }

    // The first text that begins so.
    const print::TextItem *find(const QString &start) const
    {
        // The comparison is by prefix and case-sensitive, and the first match in drawing order
        // wins, so a start that several lines share finds the earliest of them. The pointer refers
        // into the recorder and lasts until the next print.
        auto it = std::find_if(recorder.texts.begin(),
                               recorder.texts.end(),
                               [&](const print::TextItem &t) { return t.text.startsWith(start); });
        return it == recorder.texts.end() ? nullptr : &*it;
    }
    // An absent line gives no value, which keeps it apart from a line at some row; callers assert
    // on it before using the row.
    std::optional<double> rowOf(const QString &start) const
    {
        const print::TextItem *t = find(start);
        return t ? std::optional<double>(t->row) : std::nullopt;
    }
    // Gives an empty string both where nothing was drawn and where an empty text was drawn. A
    // comparison with an empty string therefore accepts either.
    QString at(double row, double col) const
    {
        const print::TextItem *t = recorder.textAt(1, row, col);
        return t ? t->text : QString();
    }
    // Whole texts, for tests that need an exact match where `find` would accept a longer line with
    // the same start.
    QStringList texts() const
    {
        QStringList all;
        for (const print::TextItem &t : recorder.texts)
            all << t.text;
        return all;
    }
    // In drawing order and without the folder, which differs from run to run.
    QStringList imageFiles() const
    {
        QStringList files;
        for (const print::ImageItem &i : recorder.images)
            files << QFileInfo(i.source).fileName();
        return files;
    }

    // `ctx` is built on the folder and on `ui`, so both are declared before it: members are
    // destroyed in reverse order, and the context must go first.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
    print::Recorder recorder;
};

TEST_F(PurchasePapers, FirstRowFollowsTheConfiguredRowAttestationAlwaysAtTen)
{
    struct Case
    {
        const char *eserver;
        double dutch;
        double french;
    };
    // Blanks and "00" both mean the standard start, row 19 in Dutch. Any other number starts the
    // Dutch deed one row above it, so "25" gives 24 and "08" gives 7. The French deed begins two
    // rows higher each time: 17, 22 and 5.
    const std::vector<Case> cases{{"  ", 19, 17}, {"00", 19, 17}, {"25", 24, 22}, {"08", 7, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.eserver);
        configure("Garage Lindeboom", c.eserver);
        print(dutchDeed);
        EXPECT_EQ(at(c.dutch, 4), QStringLiteral("Datum van de verkoop:"));
        EXPECT_EQ(at(c.dutch, 28), QStringLiteral("09/03/2026"));
        // Each text on the deed must carry the one font; the French deed is held to a different
        // one further down.
        for (const print::TextItem &t : recorder.texts)
            EXPECT_EQ(t.font, (print::Font{QStringLiteral("aSwIt Mono 437"), 11})) << s(t.text);
        print(frenchDeed);
        EXPECT_EQ(at(c.french, 4), QStringLiteral("BORDEREUA DE REPRISE"));
        EXPECT_EQ(at(c.french + 1.5, 27), QStringLiteral("09/03/2026"));
        for (const print::TextItem &t : recorder.texts)
            EXPECT_EQ(t.font, (print::Font{QStringLiteral("courier new"), 11})) << s(t.text);
        // Runs under each configured row as well, to show that the attestations start at row 10
        // whatever that setting says.
        for (const Paper &paper : {dutchAttest, frenchAttest}) {
            SCOPED_TRACE(paper.name);
            print(paper);
            // Stops here when nothing was drawn, because first() may not be called on an empty
            // list.
            ASSERT_FALSE(recorder.texts.isEmpty());
            EXPECT_EQ(recorder.texts.first().row, 10);
            EXPECT_EQ(recorder.texts.first().col, 15);
            EXPECT_TRUE(recorder.images.isEmpty()) << "no letterhead, no footer";
        }
    }
}

TEST_F(PurchasePapers, DutchDeedLinesAndColumns)
{
    print(dutchDeed);
    // The car block from row 22.2, one line each 1.2 rows.
    const std::vector<std::pair<QString, QString>> car{
            {"Wagenmerk      :", "Peugeot 208"},
            {"Chassisnummer  :", "VF3AAAAA000000007"},
            {"1ste ingebruik :", "02/05/2019"},
            {"KMstand        :", "112000 km"},
            {"Brandstof      :", "Benzine"},
            {"Cilinderinhoud :", "1199"},
            {"Vermogen       :", "75"},
    };
    // Two rows below the deed's first line at 19; the rule of dashes follows 1.2 lower.
    EXPECT_EQ(at(21, 4), QStringLiteral("Gegevens van de wagen:"));
    EXPECT_EQ(at(22.2, 4), QString(20, u'-'));
    // Starts on the row of the dashes and moves on before each check, so the first pair is
    // expected at 23.4 and the seventh at 30.6.
    double row = 22.2;
    for (const auto &[label, value] : car) {
        row += 1.2;
        SCOPED_TRACE(s(label));
        EXPECT_EQ(at(row, 4), label);
        EXPECT_EQ(at(row, 22), value);
    }
    // After the loop `row` stands on the power line, so the cylinder capacity with its "cc" is one
    // step of 1.2 back.
    EXPECT_EQ(at(row - 1.2, 27), QStringLiteral("cc"));
    EXPECT_EQ(at(row, 26), QStringLiteral("kWatt"));
    // From here `row` is 32.1, the heading of the sale text, and the rows below are counted from
    // it.
    row += 1.5;
    EXPECT_EQ(at(row, 4), QStringLiteral("Voor verkoop van een tweedehandswagen."));
    EXPECT_EQ(at(row + 1.2, 4), QStringLiteral("Hierbij verklaart de verkoper,Jan Peeters, "));
    EXPECT_EQ(at(row + 2.4, 4),
              QStringLiteral("het voertuig te verkopen aan de koper,Garage Lindeboom,"));
    EXPECT_EQ(at(row + 3.6, 4), QStringLiteral("voor de overeengekomen prijs van 6500.00 EURO."));
    EXPECT_EQ(at(row + 5.6, 4), QStringLiteral("De verkoper, Jan Peeters,"));
    EXPECT_EQ(at(row + 5.6 + 4.8, 4),
              QStringLiteral(
                      "zij waarborgt de koper Garage Lindeboom tegen elke eis van deze aard."));
    // A VAT car, no memo: 1.5 + 0.5, then the closing lines and the signatures.
    const double closing = row + 5.6 + 4.8 + 2 + 1.5;
    EXPECT_EQ(at(closing, 4),
              QStringLiteral("Opgemaakt in twee exemplaren op datum van 09/03/2026."));
    // With `row` at 32.1 the closing line falls at 46 and the signatures at 48.7. A change in the
    // spacing higher up moves all of these.
    const double signs = closing + 1.2 + 1.5;
    EXPECT_EQ(at(signs, 4), QStringLiteral("Handtekening koper"));
    EXPECT_EQ(at(signs, 42), QStringLiteral("Handtekening verkoper"));
    EXPECT_EQ(at(signs + 4, 4), QStringLiteral("Garage Lindeboom"));
    EXPECT_EQ(at(signs + 4, 42), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(at(signs + 5.2, 42), QStringLiteral("Kerkstraat 1"));
    EXPECT_EQ(at(signs + 6.4, 42), QStringLiteral("2000 Antwerpen  Belgie"));
    // A text of one blank is really drawn here; had nothing been drawn, `at` would give an empty
    // string and the check would fail.
    EXPECT_EQ(at(signs + 7.6, 42), QStringLiteral(" "));
}

TEST_F(PurchasePapers, FrenchDeedLinesAndColumns)
{
    // A lower-case letter, which must give the same fuel word as the capital.
    setText(car(), u"brandstof", "e");
    print(frenchDeed);
    const std::vector<std::pair<QString, QString>> car{
            {"Marque du véhicule", "Peugeot 208"},
            {"Chassis", "VF3AAAAA000000007"},
            {"1ere mis en circul.", "02/05/2019"},
            {"Kilometrage", "112000 km"},
            {"Carburant", "Electr."},
            {"Cylindree", "1199"},
            {"Puissance", "75"},
    };
    // The French deed starts at 17, with the date 1.5 lower and the car block after another 2.
    // That makes 20.5, so the first pair is at 21.7 and the last at 28.9.
    double row = 17 + 1.5 + 2;
    for (const auto &[label, value] : car) {
        row += 1.2;
        SCOPED_TRACE(s(label));
        EXPECT_EQ(at(row, 4), label);
        EXPECT_EQ(at(row, 27), value);
    }
    EXPECT_EQ(at(row - 1.2, 32), QStringLiteral("cc"));
    EXPECT_EQ(at(row, 31), QStringLiteral("kWatt"));
    EXPECT_EQ(at(row + 2, 4), QStringLiteral("Vente d'une voiture d'occasion."));
    EXPECT_EQ(at(row + 3.5, 4), QStringLiteral("Par la présente, le vendeur,Jan Peeters, "));
    EXPECT_EQ(at(row + 5.9, 4), QStringLiteral("pour le prix convenu de 6500.00 EURO."));
    // Only the start of this line is checked, up to the seller's name.
    EXPECT_TRUE(at(row + 7.9, 4).startsWith(QStringLiteral("Le vendeur, Jan Peeters, ")));
    // With `row` at 28.9 this is 42.4; the signature captions then come at 46.6 and the seller's
    // name at 53.6.
    const double closing = row + 7.9 + 3.6 + 2;
    EXPECT_EQ(at(closing, 4),
              QStringLiteral("Etabli en deux exemplaires à la date du 09/03/2026."));
    EXPECT_EQ(at(closing + 4.2, 4), QStringLiteral("Signature de l'acheteur,"));
    EXPECT_EQ(at(closing + 4.2, 42), QStringLiteral("Signature du vendeur,"));
    EXPECT_EQ(at(closing + 11.2, 42), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(at(closing + 13.6, 42), QStringLiteral("2000 Antwerpen")) << "no country";
    EXPECT_FALSE(find(QStringLiteral("Belgie")));
}

// What the blanks of a car leave out, and how its empty values print, on all four papers.
TEST_F(PurchasePapers, BlankCarValues)
{
    for (const char *field : {"merk", "chassis", "cilinder", "kw", "brandstof"})
        setText(car(), QString::fromLatin1(field), "");
    ASSERT_TRUE(car().replace(u"ingebruik", QDate()).ok());
    ASSERT_TRUE(car().replace(u"kmstand", Decimal()).ok());
    // Splits the lines of a paper in two: those whose label stays although the value is empty,
    // found by `firstUse`, `odometer` and `fuel`, and those that disappear altogether, listed in
    // `absent`.
    struct Labels
    {
        Paper paper;
        double valueCol;
        QString firstUse, odometer, fuel;
        QStringList absent;
    };
    // Only the beginnings of the labels, which is enough because `find` compares prefixes.
    const QStringList dutchAbsent{"Wagenmerk", "Chassisnummer", "Cilinderinhoud", "Vermogen"};
    const QStringList frenchAbsent{"Marque du", "Chassis", "Cylindree", "Puissance"};
    const std::vector<Labels> cases{
            {dutchDeed,
             22,
             "1ste ingebruik :",
             "KMstand        :",
             "Brandstof      :",
             dutchAbsent},
            {dutchAttest,
             22,
             "1ste ingebruik :",
             "KMstand        :",
             "Brandstof      :",
             dutchAbsent},
            {frenchDeed, 27, "1ere mis en circul.", "Kilometrage", "Carburant", frenchAbsent},
            {frenchAttest, 27, "1ere mis en circul.", "Kilometrage", "Carburant", frenchAbsent},
    };
    for (const Labels &c : cases) {
        SCOPED_TRACE(c.paper.name);
        print(c.paper);
        const std::optional<double> firstUse = rowOf(c.firstUse);
        // The row is used on the next line, so the test has to stop here if the label is missing.
        ASSERT_TRUE(firstUse);
        EXPECT_EQ(at(*firstUse, c.valueCol), QString()) << "an empty date prints empty";
        const std::optional<double> km = rowOf(c.odometer);
        ASSERT_TRUE(km);
        // The odometer has no blank form: an empty number prints as zero with its unit.
        EXPECT_EQ(at(*km, c.valueCol), QStringLiteral("0 km"));
        const std::optional<double> fuel = rowOf(c.fuel);
        ASSERT_TRUE(fuel);
        EXPECT_EQ(at(*fuel, c.valueCol), QString()) << "no fuel word";
        for (const QString &label : c.absent)
            EXPECT_FALSE(find(label)) << s(label);
    }
}

TEST_F(PurchasePapers, FuelWordsByLanguage)
{
    struct Case
    {
        const char *letter;
        const char *dutch;
        const char *french;
    };
    // Upper and lower case are mixed because both must work. The last row is a letter without a
    // fuel: its label still prints, with nothing behind it. The Dutch papers spell out
    // "Elektrisch", where the purchase form's button says "Elektr.".
    const std::vector<Case> cases{{"D", "Diesel", "Diesel"},
                                  {"b", "Benzine", "Essence"},
                                  {"H", "Hybride", "Hybride"},
                                  {"E", "Elektrisch", "Electr."},
                                  {"C", "CNG", "CNG"},
                                  {"L", "LPG", "LPG"},
                                  {"X", "", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.letter);
        setText(car(), u"brandstof", c.letter);
        for (const Paper &paper : {dutchDeed, dutchAttest, frenchDeed, frenchAttest}) {
            SCOPED_TRACE(paper.name);
            print(paper);
            // The value is looked for on whatever row the label was found, so this test does not
            // depend on the different line spacing of deed and attestation.
            const std::optional<double> row = rowOf(paper.french ? QStringLiteral("Carburant")
                                                                 : QStringLiteral("Brandstof"));
            ASSERT_TRUE(row);
            EXPECT_EQ(at(*row, paper.french ? 27 : 22),
                      QString::fromUtf8(paper.french ? c.french : c.dutch));
        }
    }
}

TEST_F(PurchasePapers, GarageNameAsPrinted)
{
    struct Case
    {
        const char *fcnaam;
        const char *printed;
    };
    // The name is cut at a "#" and loses its trailing blanks, so "Garage Lindeboom  #X" prints as
    // "Garage Lindeboom". A "#" in the first position cuts nothing, as that would leave no name at
    // all.
    const std::vector<Case> cases{
            {"Garage Lindeboom#LOGO2", "Garage Lindeboom"},
            {"Garage Lindeboom  #X", "Garage Lindeboom"},
            {"#Garage Lindeboom", "#Garage Lindeboom"},
            {"Garage Lindeboom   ", "Garage Lindeboom"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fcnaam);
        configure(c.fcnaam, "");
        const QString name = QString::fromUtf8(c.printed);
        print(dutchDeed);
        // The comma straight after the name is part of the check: a leftover blank or "#" part
        // between them would make the search fail.
        EXPECT_TRUE(find(QStringLiteral("het voertuig te verkopen aan de koper,") + name + u','));
        EXPECT_TRUE(find(QStringLiteral("zij waarborgt de koper ") + name + u' '));
        EXPECT_TRUE(texts().contains(name)) << "under the buyer's signature";
        print(frenchDeed);
        EXPECT_TRUE(find(QStringLiteral("déclare vendre la voiture à l'acheteur,") + name + u','));
        EXPECT_TRUE(find(QStringLiteral("elle assure l'acheteur ") + name + u' '));
        EXPECT_TRUE(texts().contains(name));
    }
}

// The remarks memo moves the rest of the Dutch deed down a row per line; the French deed
// prints none. The VAT declaration of a margin-scheme car adds its lines without moving the
// signatures of the Dutch deed further than its own rows.
TEST_F(PurchasePapers, MemoAndVatDeclaration)
{
    // Each case is measured against a print of the same paper without memo for a VAT car, so the
    // numbers are differences and do not depend on the deed's own length.
    struct Case
    {
        const char *name;
        Paper paper;
        const char *memo;
        bool btwwagen;
        int extraLines;   // against a VAT car without memo
        double extraRows; // of the closing line
    };
    // Three lines parted by CR LF; each must become a text of its own, without the line-break
    // characters.
    const char *memo = "Kras op de deur\r\nReservewiel ontbreekt\r\nEen sleutel";
    // The two additions are independent in Dutch: 3 memo lines over 3 rows and 5 declaration lines
    // over 4.8 rows make 8 lines over 7.8 rows together. In French the memo adds nothing and the
    // declaration 4 lines over 5.6 rows.
    const std::vector<Case> cases{
            {"Dutch, memo", dutchDeed, memo, true, 3, 3},
            {"Dutch, margin scheme", dutchDeed, "", false, 5, 4.8},
            {"Dutch, both", dutchDeed, memo, false, 8, 7.8},
            {"French, memo", frenchDeed, memo, true, 0, 0},
            {"French, margin scheme", frenchDeed, "", false, 4, 5.6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString closing = c.paper.french ? QStringLiteral("Etabli en deux")
                                               : QStringLiteral("Opgemaakt in twee");
        // Both fields are set back first, because the previous case left its own memo and VAT
        // status in the car.
        setText(car(), u"factopm", "");
        ASSERT_TRUE(car().replace(u"btwwagen", true).ok());
        print(c.paper);
        const qsizetype plainLines = recorder.texts.size();
        const double plainRow = rowOf(closing).value_or(-1);

        setText(car(), u"factopm", c.memo);
        ASSERT_TRUE(car().replace(u"btwwagen", c.btwwagen).ok());
        print(c.paper);
        EXPECT_EQ(recorder.texts.size() - plainLines, c.extraLines);
        // Compared with a tolerance, since the rows are sums of fractions such as 1.2 that a
        // double cannot hold exactly.
        EXPECT_NEAR(rowOf(closing).value_or(-1) - plainRow, c.extraRows, 1e-9);
        // `*c.memo` is the first character of the memo, so it counts as false for an empty one.
        EXPECT_EQ(bool(find(QStringLiteral("Reservewiel ontbreekt"))), !c.paper.french && *c.memo);
        if (!c.paper.french && *c.memo) {
            const double first = rowOf(QStringLiteral("Kras op de deur")).value_or(-1);
            // Memo lines stand a full row apart, closer than the 1.2 rows between the lines of the
            // car block.
            EXPECT_EQ(rowOf(QStringLiteral("Reservewiel")).value_or(-1) - first, 1);
            EXPECT_EQ(rowOf(QStringLiteral("Een sleutel")).value_or(-1) - first, 2);
        }
        const QString declaration = c.paper.french ? QStringLiteral("TVA")
                                                   : QStringLiteral(
                                                           "belasting over de toegevoegde waarde");
        // Searched anywhere in a line, because the words need not stand at its start. They must be
        // present exactly when the car is not a VAT car.
        EXPECT_EQ(
                std::any_of(recorder.texts.begin(),
                            recorder.texts.end(),
                            [&](const print::TextItem &t) { return t.text.contains(declaration); }),
                !c.btwwagen);
    }
}

TEST_F(PurchasePapers, LetterheadAndFooterImages)
{
    struct Case
    {
        const char *fcnaam;
        const char *layoutLetter;
        Paper paper;
        QStringList files;
        // The only measure of the two boxes that varies between the cases.
        double headerCols;
    };
    const QStringList plain{"header.bmp", "footer.bmp"};
    const QStringList kervel{"header2.bmp", "footer2.bmp"};
    // Letter "e" widens the letterhead of the Dutch deed from 30 to 90 columns. With the name
    // Kervel and the same letter, the Dutch deed takes the second pair of images and stays at 30.
    // The French deed keeps the plain pair at 30 in both of its cases, whatever the name or the
    // letter.
    const std::vector<Case> cases{
            {"Garage Lindeboom", " ", dutchDeed, plain, 30},
            {"Garage Lindeboom", "e", dutchDeed, plain, 90},
            {"Garage Kervel bv", "e", dutchDeed, kervel, 30},
            {"Garage Kervel bv", " ", frenchDeed, plain, 30},
            {"Garage Lindeboom", "e", frenchDeed, plain, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fcnaam) + " " + c.layoutLetter + " " + c.paper.name);
        configure(c.fcnaam, "", c.layoutLetter);
        print(c.paper);
        // Also checks the order, letterhead before footer, and stops the test if an image is
        // missing, because the two are fetched by index below.
        ASSERT_EQ(imageFiles(), c.files);
        const print::ImageItem &header = recorder.images.at(0);
        EXPECT_EQ(header.box, (print::Area{1, 5, 20, c.headerCols}));
        // The letterhead keeps its proportions inside its box, while the footer is stretched to
        // fill one that is the same in all cases.
        EXPECT_EQ(header.fit, print::Fit::Keep);
        const print::ImageItem &footer = recorder.images.at(1);
        EXPECT_EQ(footer.box, (print::Area{66, 5, 9, 90}));
        EXPECT_EQ(footer.fit, print::Fit::Stretch);
    }
}

TEST_F(PurchasePapers, AttestationLines)
{
    struct Case
    {
        Paper paper;
        QStringList title;
        QString opening;
        double valueCol;
        QString power;
        QString done;
        QString signature;
    };
    // Besides the words, the papers differ in the value column, 22 against 27, and in the unit of
    // power. The French attestation writes "KW", although the French deed has "kWatt".
    const std::vector<Case> cases{
            {dutchAttest,
             {"BTW : Bijzonder regime van de marge",
              " voor tweedehandse vervoermiddelen",
              QString(35, u'='),
              QString(15, u' ') + "ATTEST" + QString(14, u' ')},
             "Ik ondergetekende, Jan Peeters, handel als",
             22,
             "kWatt",
             "Gedaan op 09/03/2026",
             "Handtekening ondergetekende, Jan Peeters"},
            {frenchAttest,
             {"  TVA: Regime Particulier de la marge  ",
              "pour les moyens de transport d'occasion",
              QString(39, u'='),
              QString(15, u' ') + "ATTESTATION" + QString(13, u' ')},
             "Je soussigné, Jan Peeters, agissant comme",
             27,
             "KW",
             "Fait le 09/03/2026",
             "Signature, Jan Peeters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.paper.name);
        print(c.paper);
        EXPECT_EQ(at(10, 15), c.title[0]);
        EXPECT_EQ(at(11.5, 15), c.title[1]);
        EXPECT_EQ(at(13, 15), c.title[2]);
        EXPECT_EQ(at(15.5, 15), c.title[3]);
        EXPECT_EQ(at(20.5, 4), c.opening);
        // Three lines of statuses, the last with its note mark, then the sale line.
        EXPECT_TRUE(at(25, 4).endsWith(QStringLiteral("(*)")));
        EXPECT_TRUE(at(26.5, 4).endsWith(u':'));
        // Lines are 1.5 rows apart here, so the four values are expected at 30, 31.5, 33 and 34.5.
        double row = 28.5;
        for (const char *value : {"Peugeot 208", "VF3AAAAA000000007", "02/05/2019", "112000 km"}) {
            row += 1.5;
            EXPECT_EQ(at(row, c.valueCol), QString::fromUtf8(value)) << row;
        }
        // Two steps at once: the row at 36 is passed over and the cylinder capacity is expected at
        // 37.5.
        row += 3;
        EXPECT_EQ(at(row, c.valueCol + 5), QStringLiteral("cc"));
        row += 1.5;
        EXPECT_EQ(at(row, c.valueCol + 4), c.power);
        // From the power line at 39 to the footnote at 42. Its mark is the one that ends the line
        // at row 25, so the two have to stay the same.
        row += 3;
        EXPECT_TRUE(at(row, 4).startsWith(QStringLiteral("(*) ")));
        EXPECT_FALSE(at(row + 4.5, 4).isEmpty()) << "four lines of footnote";
        // With the footnote at 42, the date of signing stands at 51.5 and the signature at 56.5.
        EXPECT_EQ(at(row + 9.5, 4), c.done);
        EXPECT_EQ(at(row + 14.5, 4), c.signature);
    }
}

} // namespace
