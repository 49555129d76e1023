/*
 * Checks the Dutch invoice print by drawing on a recorder and comparing exact texts at exact rows
 * and columns. txtprinb draws the page header and returns the row where the body starts, txtprine
 * draws the totals footer from a row and the VAT bases, and printDutch runs a whole document. Most
 * tests are tables of cases, each with a new recorder, because texts of an earlier case would
 * otherwise still be found. Rows are sums of steps such as 1.2, so a changed step in the header
 * moves the expected rows of everything below it. Header, Body and Footer are aliases of one
 * fixture and differ only in the suite name.
 */
#include "printing_dutch_fixture.h"

#include "documents/payment.h"

#include <QImage>
#include <QTemporaryDir>

using namespace dutchtest;
using printing::PrintContext;

// Structured payment reference

TEST(StructuredReference, CheckDigitsAndPadding)
{
    // The number is filled with zeros to ten digits and followed by two check digits, its
    // remainder modulo 97, with 97 standing in for 0. So 20240001 = 97 x 208659 + 78 gives
    // 0020240001 and 78, grouped as 3, 4 and 5 digits.
    const struct
    {
        qint64 number;
        const char *reference;
    } cases[] = {
            {20240001, "+++002/0240/00178+++"}, // remainder 78
            {20240027, "+++002/0240/02707+++"}, // remainder 7: a leading zero
            {20240020, "+++002/0240/02097+++"}, // a multiple of 97: 97
            {4711, "+++000/0004/71155+++"},     // padded with zeros to eight digits
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(documents::structuredReference(c.number), QString::fromLatin1(c.reference));
    }
}

// Page header

using Header = DutchPrint;

TEST_F(Header, AddressAndFirstBodyRowFollowRegel1)
{
    // The body starts 8.2 below regel1 in each case. The address stands 7 above regel1 at 20 and
    // 24, but at row 11 for both 19 and 12.
    const struct
    {
        int regel1;
        double addressTop;
        double bodyRow;
    } cases[] = {{20, 13, 28.2}, {19, 11, 27.2}, {24, 17, 32.2}, {12, 11, 20.2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.regel1);
        fresh();
        PrintContext pc = invoice();
        printing::DirectLayout layout = printing::dutchLayout(pc.fcvar);
        layout.regel1 = c.regel1;
        EXPECT_DOUBLE_EQ(printing::txtprinb(pc, layout, *job), c.bodyRow);
        EXPECT_EQ(at(c.addressTop, 50), "Jan Peeters");
        EXPECT_EQ(at(c.addressTop + 2, 50), "Kerkstraat 1");
        EXPECT_EQ(at(c.addressTop + 4, 50), "2000 Antwerpen");
        // textAt takes the recorder's column, so the margin is added by hand here: 50 + 2.
        EXPECT_EQ(recorder->textAt(1, c.addressTop, 52)->font.face, "arial alternative");
        EXPECT_EQ(at(c.regel1, 2), "Factuur nr ");
    }
}

TEST_F(Header, RegelOneFromTheConfiguration)
{
    config::FcVar fc = config::defaultFcVar();
    EXPECT_EQ(printing::dutchLayout(fc).regel1, 20); // "00" prints from row 20
    // The layout is computed from the configuration when dutchLayout is called, so the settings
    // must be changed before that call.
    fc.setNumber(config::eserver::PrintFirstLine, 19);
    fc.setFlag(config::eserver::PrintLeftMargin, QStringLiteral("0"));
    fc.setFlag(config::eserver::PrintLastLine, QStringLiteral("  "));
    const printing::DirectLayout l = printing::dutchLayout(fc);
    EXPECT_EQ(l.regel1, 19);
    // A blank last line falls back to 55.
    EXPECT_EQ(l.regel2, 55);
    EXPECT_EQ(l.q, 0);
    // The same configuration, with its left margin set to 0, still gives the French layout a
    // margin of 2.
    EXPECT_EQ(printing::frenchLayout(fc).q, 2);
}

TEST_F(Header, TitleByTypeQuoteBookAndCopy)
{
    // Where the number is part of the title text, as for a cost note or a copy, column 14 stays
    // empty. With `off` set the type itself is the title and no number is printed in either place.
    // The credit types are recognised in any of the spellings listed.
    const struct
    {
        const char *type;
        bool off;
        bool her;
        const char *col2;
        const char *col14;
    } cases[] = {
            {"", false, false, "Factuur nr ", "20240001"},
            {"Credit", false, false, "Credit-nota ", "20240001"},
            {"CREDIT", false, false, "Credit-nota ", "20240001"},
            {"credZEPA", false, false, "Credit-nota ", "20240001"}, // letterhead credit type
            {"Kosten", false, false, "Kosten-nota 20240001", "<none>"},
            {"Offerte", true, false, "Offerte", "<none>"},
            {"bestZEPA", true, false, "bestZEPA", "<none>"},
            {"", false, true, "COPY Fact nr20240001", "<none>"},
            {"FactZEPA", false, false, "Factuur nr ", "20240001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        fresh();
        PrintContext pc = invoice();
        pc.header.type = QString::fromLatin1(c.type);
        pc.off = c.off;
        pc.her = c.her;
        printing::txtprinb(pc, printing::dutchLayout(pc.fcvar), *job);
        EXPECT_EQ(at(20, 2), QString::fromLatin1(c.col2));
        EXPECT_EQ(at(20, 14), QString::fromLatin1(c.col14));
    }
}

TEST_F(Header, CustomerAndVehicleBlock)
{
    // A blank VAT number prints as a private customer, and the order row is filled from veld1. The
    // text rows step by 1.2 from row 20, and the double rules at 22.4 and 27.2 enclose the vehicle
    // block.
    PrintContext pc = invoice();
    pc.header.veld1 = QStringLiteral("PO-77");
    pc.header.klantbtw.clear();
    pc.header.ingebruik = QDate(2019, 5, 2);
    printing::txtprinb(pc, printing::dutchLayout(pc.fcvar), *job);
    EXPECT_EQ(at(20, 51), "Opdracht");
    EXPECT_EQ(at(20, 62), "PO-77");
    EXPECT_EQ(at(21.2, 2), "Datum");
    EXPECT_EQ(at(21.2, 14), "15/03/2024");
    EXPECT_EQ(at(21.2, 51), "BTW nr.");
    EXPECT_EQ(at(21.2, 62), "Particulier");
    EXPECT_EQ(at(22.4, 2), QString(74, QChar(0x2550)));
    EXPECT_EQ(at(23.6, 2), "Wagen ");
    // The fixture's make ends in two blanks; the printed text has none.
    EXPECT_EQ(at(23.6, 14), "Opel Astra");
    EXPECT_EQ(at(23.6, 62), "W0L000051T2123456");
    EXPECT_EQ(at(24.8, 2), "Nummerpl");
    EXPECT_EQ(at(24.8, 14), "1-ABC-123");
    EXPECT_EQ(at(24.8, 51), "Kmstand");
    EXPECT_EQ(at(24.8, 62), "85000");
    EXPECT_EQ(at(26, 2), QStringLiteral("1\u00BA inschr."));
    EXPECT_EQ(at(26, 14), "02/05/2019");
    EXPECT_EQ(at(26, 62), "Diesel");
    EXPECT_EQ(at(27.2, 2), QString(74, QChar(0x2550)));
}

TEST_F(Header, PlateOdometerAndFuel)
{
    // A plate starting with @@ is not printed, but an alternative plate given in the context is.
    // An odometer of 0 drops its label too, while 1 is enough to bring it back. The fuel letter
    // also works in lower case, and L, C and a blank print no fuel text.
    const struct
    {
        const char *plate;
        std::optional<QString> alternative;
        qint64 km;
        const char *self;
        const char *printedPlate;
        const char *kmLabel;
        const char *fuel;
    } cases[] = {
            // an empty text is not drawn
            {"@@123456", std::nullopt, 0, "E", "<none>", "<none>", "LPG"},
            {"@@123456", QStringLiteral(".2-XYZ-999"), 1, "b", ".2-XYZ-999", "Kmstand", "Benzine"},
            {"1-ABC-123", std::nullopt, 999999, "L", "1-ABC-123", "Kmstand", "<none>"},
            {"1-ABC-123", std::nullopt, 10, "C", "1-ABC-123", "Kmstand", "<none>"},
            {"1-ABC-123", std::nullopt, 10, "H", "1-ABC-123", "Kmstand", "Hibride"},
            {"1-ABC-123", std::nullopt, 10, "", "1-ABC-123", "Kmstand", "<none>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plate);
        SCOPED_TRACE(c.self);
        fresh();
        PrintContext pc = invoice();
        pc.header.nummerpl = QString::fromLatin1(c.plate);
        pc.plate = c.alternative;
        pc.header.fckm = c.km;
        pc.header.self = QString::fromLatin1(c.self);
        printing::txtprinb(pc, printing::dutchLayout(pc.fcvar), *job);
        EXPECT_EQ(at(24.8, 14), QString::fromLatin1(c.printedPlate));
        EXPECT_EQ(at(24.8, 51), QString::fromLatin1(c.kmLabel));
        EXPECT_EQ(at(26, 62), QString::fromLatin1(c.fuel));
    }
}

TEST_F(Header, BodyRowBySaleKindAndFirm)
{
    // The second firm's header has no fuel row, so its body starts one step of 1.2 higher: 28.2
    // becomes 27. The sale types without a vehicle block start higher still, at 25.4 or 22.4.
    const struct
    {
        const char *type;
        const char *fcnaam;
        double bodyRow;
        bool vehicle;
    } cases[] = {
            {"", "Garage Demo", 28.2, true},
            {"", "Bremvolt Motors", 27, true},
            {"okkaz  0", "Garage Demo", 25.4, false},
            {"wagen  6", "Garage Demo", 25.4, false},
            {"grondwrk", "Garage Demo", 22.4, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.fcnaam);
        fresh();
        PrintContext pc = invoice();
        pc.header.type = QString::fromLatin1(c.type);
        pc.fcvar.fcnaam = QString::fromLatin1(c.fcnaam);
        EXPECT_DOUBLE_EQ(printing::txtprinb(pc, printing::dutchLayout(pc.fcvar), *job), c.bodyRow);
        // find compares the whole text, so the trailing blank of the label must be kept here.
        EXPECT_EQ(find(QStringLiteral("Wagen ")) != nullptr, c.vehicle);
        EXPECT_EQ(find(QStringLiteral("Brandstof")) != nullptr,
                  c.vehicle && QString::fromLatin1(c.fcnaam) == "Garage Demo");
    }
}

TEST_F(Header, LetterheadChoiceAndMissingBitmap)
{
    // Only the first two bitmaps are written to disk; the third is left out so that the case
    // choosing it meets a missing file.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bitmaps")));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const char *name : {"header.bmp", "header2.bmp"})
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("bitmaps/") + name), "BMP"));

    // The first firm gets the plain header although header2 is set; the choice only takes effect
    // for the second firm's name, where header3 goes before header2.
    const struct
    {
        const char *fcnaam;
        int header2;
        int header3;
        const char *file;
        bool drawn;
    } cases[] = {
            {"Garage Demo", 1, 0, "header.bmp", true}, // no letterhead choice
            {"Garage Zepa", 1, 0, "header2.bmp", true},
            {"Garage Zepa", 1, 1, "header3.bmp", false}, // the third wins; not installed
            {"Tosvelk", 0, 0, "header.bmp", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fcnaam);
        fresh();
        PrintContext pc = invoice();
        pc.tarvdir = dir.path();
        pc.fcvar.fcnaam = QString::fromLatin1(c.fcnaam);
        pc.fcvar.logow = 0; // counts as 40
        pc.header2 = c.header2;
        pc.header3 = c.header3;
        printing::txtprinb(pc, printing::dutchLayout(pc.fcvar), *job);
        const QString path = dir.filePath(QStringLiteral("bitmaps/") + c.file);
        // Must be an ASSERT: the next checks index the first image, which does not exist if
        // nothing was drawn.
        ASSERT_EQ(recorder->images.size(), c.drawn ? 1 : 0);
        if (c.drawn) {
            EXPECT_EQ(recorder->images[0].source, path);
            EXPECT_EQ(recorder->images[0].box, (print::Area{3, 5, 20, 40}));
        } else {
            // A bitmap that cannot be read does not stop the print; its path is kept on the job
            // for the caller to report.
            EXPECT_EQ(job->unreadableImages(), QStringList{path});
            EXPECT_EQ(at(20, 2), "Factuur nr "); // the page goes on without it
        }
    }
}

// Document body

using Body = DutchPrint;

TEST_F(Body, LinesWithDiscountsAndTextLines)
{
    PrintContext pc = invoice();
    // The amounts are 100 less 5 %, 200 less 15 % and 100 less 100 %: 95 + 170 + 0 = 265. The last
    // line has quantity 0, which makes it a text line, so its price of 999 and discount of 50 must
    // have no effect.
    pc.lines = {line("1", "100", "5"),
                line("2", "100", "15"),
                line("1", "100", "100"),
                line("0", "999", "50", "21", "Werk volgt")};
    const documents::DocumentTotals t = printing::printDutch(pc, *job).totals;
    EXPECT_EQ(at(28.2, 2), "Aantal");
    EXPECT_EQ(at(28.2, 75), "Bedrag");
    EXPECT_EQ(at(29.4, 2), QString(74, QChar(0x2500)));
    // The minus sign moves one column left for each extra digit, so that the percent sign stays in
    // the same column: 5% starts at 70, 15% at 69 and 100% at 68.
    const struct
    {
        double row;
        const char *quantity;
        double minusCol;
        const char *percent;
        const char *amount;
    } cases[] = {
            {30.4, "  1.00", 69, "5%", "   95.00"},
            {31.6, "  2.00", 68, "15%", "  170.00"},
            {32.8, "  1.00", 67, "100%", "    0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(at(c.row, 2), c.quantity);
        EXPECT_EQ(at(c.row, 10), "Onderdeel");
        EXPECT_EQ(at(c.row, 57), "  100.00");
        EXPECT_EQ(at(c.row, c.minusCol), "-");
        EXPECT_EQ(at(c.row, c.minusCol + 1), c.percent);
        EXPECT_EQ(at(c.row, 73), c.amount);
    }
    EXPECT_EQ(recorder->textAt(1, 30.4, 12)->font.face, "Swis721 SWA");
    // A text line: its description alone, nothing in the totals.
    EXPECT_EQ(at(34, 10), "Werk volgt");
    // The columns of quantity, price, minus sign and amount; 68 is where the minus of this line's
    // 50 % would stand.
    for (double col : {2., 57., 68., 73.})
        EXPECT_EQ(at(34, col), "<none>") << col;
    EXPECT_EQ(t.excluding, dec("265"));
}

TEST_F(Body, PageBreakRepeatsTheHeader)
{
    PrintContext pc = invoice();
    // The body starts its lines at 30.4 and adds 1.2 for each: 21 lines end at 55.6, still within
    // 56, so the break comes after the 22nd and the 23rd proves that printing goes on.
    for (int i = 1; i <= 23; ++i)
        pc.lines << line("1", "1", "0", "21", qPrintable(QStringLiteral("Lijn %1").arg(i)));
    printing::printDutch(pc, *job);
    EXPECT_EQ(find(QStringLiteral("Lijn 22"))->page, 1); // brings the row to 56.8, beyond 56
    // The notice stands 2 below the row where the lines stopped: 56.8 + 2.
    EXPECT_EQ(at(58.8, 10), "Vervolg factuur op volgende bladzijde");
    EXPECT_EQ(at(20, 2, 2), "Factuur nr ");
    EXPECT_EQ(at(13, 50, 2), "Jan Peeters");
    EXPECT_EQ(at(28.2, 2, 2), "Aantal");
    // On a continuation page the rule under the column titles is at 29.3, not at 29.4 as on the
    // first page, while the first line starts at 30.4 on both.
    EXPECT_EQ(at(29.3, 2, 2), QString(74, QChar(0x2500)));
    EXPECT_EQ(at(30.4, 10, 2), "Lijn 23");
    EXPECT_EQ(count(QStringLiteral("Vervolg factuur op volgende bladzijde")), 1);
}

TEST_F(Body, MemoInPiecesOf110)
{
    PrintContext pc = invoice();
    pc.lines = {line("1", "10")};
    // The leading newline is dropped, and the 250 characters are cut into 110, 110 and 30. The
    // single line ends at 31.6 and the memo starts 2.5 below it, at 34.1.
    pc.header.factopm = QStringLiteral("\n") + QString(250, u'x');
    printing::printDutch(pc, *job);
    EXPECT_EQ(at(34.1, 2), QString(110, u'x'));
    EXPECT_EQ(at(35.3, 2), QString(110, u'x'));
    EXPECT_EQ(at(36.5, 2), QString(30, u'x'));
    EXPECT_EQ(recorder->textAt(1, 34.1, 4)->font.face, "Swis721 SWA");
}

TEST_F(Body, RemarksThatDoNotFitMoveToANewPage)
{
    PrintContext pc = invoice();
    // 30.4 + 19 x 1.2 = 53.2, while a single remark may start no lower than 52.8.
    for (int i = 0; i < 19; ++i) // the lines end at row 53.2, beyond 55 minus the reserve 2.2
        pc.lines << line("1", "1");
    pc.header.factopm = QStringLiteral("Met dank");
    printing::printDutch(pc, *job);
    EXPECT_EQ(at(55.2, 10), "Vervolg factuur op volgende bladzijde");
    // This page has the rule at 29.2, the continuation notice 2 below it and the remark another
    // 2.5 below that, at 33.7.
    EXPECT_EQ(at(29.2, 2, 2), QString(74, QChar(0x2500)));
    EXPECT_EQ(at(31.2, 10, 2), "Vervolg factuur van vorige bladzijde");
    EXPECT_EQ(at(33.7, 2, 2), "Met dank");
}

TEST_F(Body, PaymentBlockByCode)
{
    // The block starts at row 50, five above regel2, however few lines there are. A term of 00 or
    // blanks counts as 30 days, so 15/03/2024 becomes 14/04/2024; a term of 15 gives 30/03/2024.
    // Other payment codes print nothing, and without betwijze no code does.
    const struct
    {
        bool betwijze;
        const char *betaling;
        const char *term; // eserver 6-7
        QList<std::tuple<double, double, const char *>> texts;
    } cases[] = {
            {true, "C", "30", {{50, 19, "Voldaan op datum "}, {50, 40, "15/03/2024"}}},
            {true,
             "t",
             "30",
             {{50, 19, "Voldaan met bancontact op datum "}, {50, 54, "15/03/2024"}}},
            {true,
             "B",
             "15",
             {{50, 19, "Betaling met bankverrichting / Overschrijving"},
              {51.2, 19, "Structurele mededeling bij betaling:"},
              {51.2, 59, "+++002/0240/00178+++"},
              {52.4, 19, "Uiterste datum van betaling: 30/03/2024"}}},
            {true, "B", "00", {{52.4, 19, "Uiterste datum van betaling: 14/04/2024"}}},
            {true, "B", "  ", {{52.4, 19, "Uiterste datum van betaling: 14/04/2024"}}},
            {true, "W", "30", {{50, 19, "<none>"}}},
            {true, " ", "30", {{50, 19, "<none>"}}},
            {false, "B", "30", {{50, 19, "<none>"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.betaling);
        SCOPED_TRACE(c.term);
        fresh();
        PrintContext pc = invoice();
        pc.fcvar.betwijze = c.betwijze;
        pc.fcvar.setFlag(config::eserver::PaymentTermDays, QString::fromLatin1(c.term));
        pc.header.betaling = QString::fromLatin1(c.betaling);
        pc.lines = {line("1", "10")};
        printing::printDutch(pc, *job);
        for (const auto &[row, col, text] : c.texts)
            EXPECT_EQ(at(row, col), QString::fromUtf8(text)) << row << " " << col;
    }
}

TEST_F(Body, ReserveKeepsRemarksAbovePaymentBlock)
{
    // n lines end at row 30.4 + 1.2 n; one remark reserves 2.2, a cash payment 1 more, a
    // transfer 3.6 more: the limits are 52.8, 51.8 and 49.2 below regel2 55.
    const struct
    {
        const char *what;
        bool betwijze;
        const char *betaling;
        int lines;
        int page;
    } cases[] = {
            {"cash: 18 lines end at 52.0, beyond 51.8", true, "C", 18, 2},
            {"cash in lower case", true, "c", 18, 2},
            {"cash: 17 lines end at 50.8", true, "C", 17, 1},
            {"card: no reserve", true, "T", 18, 1},
            {"cash without the payment block", false, "C", 18, 1},
            {"transfer: 16 lines end at 49.6, beyond 49.2", true, "B", 16, 2},
            {"transfer without the payment block", false, "B", 16, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        PrintContext pc = invoice();
        pc.fcvar.betwijze = c.betwijze;
        pc.header.betaling = QString::fromLatin1(c.betaling);
        pc.header.factopm = QStringLiteral("Opmerking");
        for (int i = 0; i < c.lines; ++i)
            pc.lines << line("1", "1");
        printing::printDutch(pc, *job);
        // Stops the test when the remark is missing, since the next check dereferences the
        // pointer.
        ASSERT_NE(find(QStringLiteral("Opmerking")), nullptr);
        EXPECT_EQ(find(QStringLiteral("Opmerking"))->page, c.page);
    }
}

// Totals footer

using Footer = DutchPrint;

TEST_F(Footer, RowsByBucket)
{
    // The bases are given in the order zero rate, 6 %, standard rate. In the second case 200 at 21
    // % is 42 and 100 at 6 % is 6, so 310 + 48 = 358. The standard column takes its percentage
    // from btwvoet, and a bucket without a base gets no heading. The bases of a credit note go in
    // positive; the totals come back negative.
    const struct
    {
        const char *type;
        const char *rate;
        documents::VatSums bases;
        QList<std::tuple<double, double, const char *>> texts;
        const char *excluding;
        const char *vat;
        const char *including;
    } cases[] = {
            {"",
             "21",
             {dec("100"), {}, {}},
             {{56, 30, "0%"},
              {56, 15, "<none>"},
              {58, 25, "  100.00"},
              {58, 63, "BTW Excl"},
              {58, 73, "  100.00"},
              {60.4, 25, "   00.00"},
              {60.4, 68, "BTW"},
              {60.4, 73, "    0.00"},
              {62.6, 48, "Te betalen EUR"},
              {62.6, 70, "  100.00"}},
             "100",
             "0",
             "100"},
            {"",
             "21",
             {dec("10"), dec("100"), dec("200")},
             {{56, 15, "21%"},
              {56, 30, "0%"},
              {56, 45, "6%"},
              {58, 11, "  200.00"},
              {58, 40, "  100.00"},
              {58, 73, "  310.00"},
              {60.4, 11, "   42.00"},
              {60.4, 40, "    6.00"},
              {60.4, 73, "   48.00"},
              {62.6, 70, "  358.00"}},
             "310",
             "48",
             "358"},
            {"",
             "6",
             {{}, {}, dec("50")},
             {{56, 15, " 6%"}, {60.4, 11, "    3.00"}},
             "50",
             "3",
             "53"},
            {"Credit",
             "21",
             {{}, {}, dec("100")},
             {{58, 11, "  100.00"},
              {58, 73, "  100.00"},
              {60.4, 11, "   21.00"},
              {60.4, 73, "  -21.00"},
              {62.6, 70, " -121.00"}},
             "-100",
             "-21",
             "-121"},
            // A sale at 6 %: its standard base is taxed at 6 %, in the 6 % column.
            {"wagen  6",
             "21",
             {{}, {}, dec("1000")},
             {{56, 45, "6%"},
              {56, 15, "<none>"},
              {58, 40, " 1000.00"},
              {60.4, 40, "   60.00"},
              {60.4, 73, "   60.00"},
              {62.6, 70, " 1060.00"}},
             "1000",
             "60",
             "1060"},
            {"wagen  6", "21", {}, {{56, 45, "6%"}}, "0", "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.rate);
        fresh();
        PrintContext pc = invoice();
        pc.header.type = QString::fromLatin1(c.type);
        pc.fcvar.btwvoet = dec(c.rate);
        // Called without a header or body: txtprine needs only the row reached and the bases, and
        // 30 is far enough above regel2 for the footer to keep its fixed rows.
        const printing::FooterResult r = printing::txtprine(
                pc, printing::dutchLayout(pc.fcvar), *job, 30, c.bases);
        EXPECT_EQ(at(56, 2), "BTW %");
        for (const auto &[row, col, text] : c.texts)
            EXPECT_EQ(at(row, col), QString::fromLatin1(text)) << row << " " << col;
        EXPECT_EQ(r.totals.excluding, dec(c.excluding));
        EXPECT_EQ(r.totals.vat, dec(c.vat));
        EXPECT_EQ(r.totals.including, dec(c.including));
    }
}

TEST_F(Footer, StartsAtRegel2OrBelowTheLastRow)
{
    // The footer starts one row below the larger of regel2 and the last row used: 30 and 55 both
    // give 55 + 1, while 58.6 passes regel2 and gives 59.6.
    const struct
    {
        double row;
        double rateRow;
    } cases[] = {{30, 56}, {55, 56}, {58.6, 59.6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        fresh();
        const PrintContext pc = invoice();
        printing::txtprine(pc, printing::dutchLayout(pc.fcvar), *job, c.row, {});
        EXPECT_EQ(at(c.rateRow, 2), "BTW %");
    }
}

TEST_F(Footer, FirmLines)
{
    PrintContext pc = invoice();
    pc.fcvar.fcnaam = QStringLiteral("Garage Quelo");
    printing::txtprine(pc, printing::dutchLayout(pc.fcvar), *job, 30, {{}, {}, dec("1")});
    // The date is 14 days after the invoice date of 15/03/2024, and this sentence replaces the
    // usual label at column 48.
    EXPECT_EQ(at(62.6, 15), "Betaalbaar voor 29/03/2024 het totale bedrag in EUR");
    EXPECT_EQ(at(62.6, 48), "<none>");

    // Without a new recorder the footer texts of the first firm would still be found.
    fresh();
    pc.fcvar.fcnaam = QStringLiteral("Van Brok bv");
    printing::txtprine(pc, printing::dutchLayout(pc.fcvar), *job, 30, {{}, {}, dec("1")});
    EXPECT_EQ(at(63.8, 2), "Verkoopsvoorwaarden: zie keerzijde");
    // The dots are printed as they are; this line takes no date from the invoice.
    EXPECT_EQ(at(63.8, 46), "Uiterste betaaldatum: ../../..");
}
