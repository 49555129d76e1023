/*
 * Prints French documents onto a recorder, which keeps the texts and images with their page, row
 * and column, and checks where they land and which totals the print leaves in the header record. A
 * test adjusts fc, then addDocument writes fc to the configuration table and adds the header and
 * its lines, print runs fraprint on a job, and at, find and count read the recorder. Table-driven
 * tests call restart before each case, because the work areas, the recorder and the flags in
 * ctx.vars are shared by the whole fixture. Expected rows follow from the configured first row 20
 * and last row 55 unless a case changes them.
 */
#include "printing/directprint.h"

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "config/flagslots.h"
#include "documents/doctables.h"
#include "documents/totals.h"
#include "documents_testutil.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <memory>

using doctest::Line;
using print::TextItem;
using namespace Qt::StringLiterals;

namespace {

// The transfer reference is derived from this number too: padded to ten digits it is 0020240001,
// and 20240001 modulo 97 is 78, which gives +++002/0240/00178+++. Changing the number changes the
// titles and that reference.
constexpr qint64 number = 20240001;
constexpr double q = 2; // the French body's margin, added to every column

// One value of a header field as a test writes it.
using Fields = std::map<QString, store::Value>;

// A French document in slot 1 with its lines in slot 4 and the configuration in slot 10,
// printed on a recorder.
class FrenchPrint : public testing::Test
{
protected:
    void SetUp() override { restart(); }

    // A fresh set of tables, for each case of a table.
    void restart()
    {
        store::WorkAreas &areas = ctx.workAreas();
        // The tables are closed before data is replaced, because the assignment below deletes the
        // previous temporary directory with the table files in it.
        areas.closeAll();
        data = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(data->isValid());
        const QTemporaryDir &dir = *data;
        // The recorder outlives a case, so it is emptied by hand. Otherwise find could return a
        // text of the previous case and the page count would keep growing.
        recorder.texts.clear();
        recorder.images.clear();
        recorder.pages = 0;
        // TitleOfEveryKind sets these two flags per case; without the reset a quote or a copy
        // would pass its title on to the next case.
        ctx.vars.off = false;
        ctx.vars.her = false;
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        // These settings exist only in memory until addDocument writes them. A test can therefore
        // still change fc between restart and addDocument.
        fc = config::defaultFcVar();
        fc.btwvoet = dec("21");
        fc.fcnaam = QStringLiteral("Garage Test");
        // Most expected positions hang on these two rows: the title stands on row 20, the date on
        // 21.2, and the footer of a short document starts on 56, one row below the last.
        fc.setNumber(config::eserver::PrintFirstLine, 20);
        fc.setNumber(config::eserver::PrintLastLine, 55);
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        doctest::openNew(dir, areas, app::slot::lines, documents::verkoopTable());
        ctx.vars.factdb = QStringLiteral("factuur");
        ctx.vars.verkdb = QStringLiteral("verkoop");
        // The same number goes into the header and the lines that addDocument adds, so the print,
        // its header and its lines agree on one document.
        ctx.vars.zoekfc = number;
    }

    store::WorkArea &header() { return ctx.workAreas()[app::slot::header]; }

    // The document: an invoice of 5 March 2024 at 21 % unless the fields say otherwise.
    void addDocument(const Fields &fields, const std::vector<Line> &lines)
    {
        // fraprint receives ctx and the job but not fc, so a change to fc counts only if it is
        // made before this write.
        ASSERT_TRUE(config::writeFcVar(ctx.workAreas()[app::slot::fcvar], fc).ok());
        doctest::addHeader(header(), number);
        Fields all{{u"factdatum"_s, QDate(2024, 3, 5)},
                   {u"btwvoet"_s, dec("21")},
                   {u"klantnaam"_s, "Dupont SPRL"},
                   {u"straat"_s, "Rue Haute 1"},
                   {u"plaats"_s, "1000 Bruxelles"},
                   {u"merk"_s, "Peugeot 208"},
                   {u"chassisnr"_s, "VF3ABCDEFGH123456"},
                   {u"nummerpl"_s, "1-ABC-123"},
                   {u"fckm"_s, 123456},
                   {u"ingebruik"_s, QDate(2019, 6, 1)},
                   {u"self"_s, "D"}};
        // A test's own value replaces the default of the same name, and a field without a default,
        // such as fcopm1 or type, is added.
        for (const auto &[field, value] : fields)
            all[field] = value;
        // A failing ASSERT leaves only this helper, not the test that called it, so the field name
        // in the message shows where a later mismatch began.
        for (const auto &[field, value] : all)
            ASSERT_TRUE(header().replace(field, value).ok()) << s(field);
        for (const Line &l : lines)
            doctest::addLine(ctx.workAreas()[app::slot::lines], number, l);
        // Filling the tables ends with the header area selected, which is the state print expects
        // to find again after fraprint.
        ctx.workAreas().select(app::slot::header);
    }

    // One whole job with a single document. A caller that passes a list gets the paths of the
    // images that could not be read; the list is overwritten, not extended.
    void print(QStringList *unreadable = nullptr)
    {
        print::PrintJob job(recorder);
        EXPECT_TRUE(printing::fraprint(ctx, job));
        if (unreadable)
            *unreadable = job.unreadableImages();
        EXPECT_TRUE(job.finish());
        // The print works on several areas but has to hand back the selection it was given.
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
    }

    // The first text that is exactly `text`, or nullptr.
    const TextItem *find(const QString &text) const
    {
        // The recorder's list is searched in order, so a text that occurs on two pages yields its
        // first entry. The pointer refers into recorder.texts and is invalid once restart clears
        // that list.
        for (const TextItem &t : recorder.texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }
    // Literals are read as UTF-8, which the accented French texts need to compare equal.
    const TextItem *find(const char *text) const { return find(QString::fromUtf8(text)); }
    // Columns are given as the print body counts them, without the margin: at(1, 20, 2) looks at
    // recorded column 4. Code that compares TextItem::col directly has to add q itself.
    QString at(int page, double row, double col) const
    {
        const TextItem *t = recorder.textAt(page, row, col + q);
        // An empty position comes back as a visible marker, so a table can expect "<nothing>" like
        // an ordinary text.
        return t ? t->text : QStringLiteral("<nothing>");
    }
    int count(const char *text) const
    {
        int n = 0;
        // The comparison is evaluated first and adds 1 for a match and 0 otherwise.
        for (const TextItem &t : recorder.texts)
            n += t.text == QString::fromUtf8(text);
        return n;
    }

    QTemporaryDir dir; // the install directory
    // The tables live apart from the install directory, so restart can replace them while ctx
    // keeps its path. Being declared before ctx, this directory is also destroyed after it.
    std::unique_ptr<QTemporaryDir> data;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
    config::FcVar fc;
    print::Recorder recorder;
};

// The values are code, quantity, unit price, discount percentage and VAT rate. This line gives 1 x
// 100 = 100.00 without VAT, 21.00 VAT and 121.00 in all.
const std::vector<Line> oneLine{{"A", "1", "100", "0", "21"}};

// The title depends on the type field and on the two flags together. Texts are compared exactly,
// including the double space after "nr" and the missing space in the copy's title; a quote carries
// no number.
TEST_F(FrenchPrint, TitleOfEveryKind)
{
    struct Case
    {
        const char *name;
        const char *type;
        bool off;
        bool her;
        const char *title;
    };
    const Case cases[] = {
            {"invoice", "", false, false, "Facture nr  20240001"},
            {"credit note", "Credit", false, false, "Note credit 20240001"},
            {"letterhead credit note", "credZEPA", false, false, "Note credit 20240001"},
            {"cost note", "Kosten", false, false, "Kosten-nota 20240001"},
            {"quote", "Offerte", true, false, "Offre"},
            {"copy", "", false, true, "COPY facture20240001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The flags come after restart, which clears them.
        ctx.vars.off = c.off;
        ctx.vars.her = c.her;
        addDocument({{u"type"_s, c.type}}, oneLine);
        print();
        EXPECT_EQ(at(1, 20, 2), QString::fromUtf8(c.title));
    }
}

// The address does not move in step with the first row: rows 19 and 20 both put the name on 11,
// while 21 puts it on 14. Street and town follow two rows apart. The date does move in step,
// always 1.2 below the first row, so 19 gives 20.2 and 21 gives 22.2.
TEST_F(FrenchPrint, AddressRowsFollowTheFirstRow)
{
    struct Case
    {
        int regel1;
        double name, street, town;
    };
    for (const Case &c : {Case{19, 11, 13, 15}, Case{20, 11, 13, 15}, Case{21, 14, 16, 18}}) {
        SCOPED_TRACE(c.regel1);
        restart();
        fc.setNumber(config::eserver::PrintFirstLine, c.regel1);
        addDocument({}, oneLine);
        print();
        EXPECT_EQ(at(1, c.name, 50), u"Dupont SPRL"_s);
        EXPECT_EQ(at(1, c.street, 50), u"Rue Haute 1"_s);
        EXPECT_EQ(at(1, c.town, 50), u"1000 Bruxelles"_s);
        EXPECT_EQ(at(1, c.regel1 + 1.2, 14), u"05/03/2024"_s);
    }
}

// With first row 20 the date stands on 21.2, the vehicle on 23.6, the plate on 24.8, the
// registration on 26 and the column heads on 28.2. Leaving out the registration row pulls the
// heads up by 1.2 to 27.
TEST_F(FrenchPrint, DateRowAndVehicleBlock)
{
    struct Case
    {
        const char *name;
        Fields fields;
        // Written to fcnaam before the document is added; the case without a registration row uses
        // another firm name together with its own value of self.
        const char *garage;
        const char *vatNumber; // at column 62 of the date row, nullptr: no label
        const char *plate;
        const char *km; // nullptr: no odometer
        // Two kinds of absence are kept apart here: "<nothing>" means the registration row is
        // printed with its fuel position empty, nullptr means the whole row is missing. The codes
        // D and E print Diesel and LPG, and L prints no fuel.
        const char *fuel;
        double bodyRow; // the column heads' row
    };
    const Case cases[] = {
            {"ordinary", {}, "Garage Test", nullptr, "1-ABC-123", "123456", "Diesel", 28.2},
            {"VAT number, LPG",
             {{u"klantbtw"_s, "BE0123456749"}, {u"self"_s, "E"}},
             "Garage Test",
             "BE0123456749",
             "1-ABC-123",
             "123456",
             "LPG",
             28.2},
            {"placeholder plate, odometer 0, fuel L",
             {{u"nummerpl"_s, "@@123456"}, {u"fckm"_s, 0}, {u"self"_s, "L"}},
             "Garage Test",
             nullptr,
             "<nothing>",
             nullptr,
             "<nothing>",
             28.2},
            {"firm without the registration row",
             {{u"self"_s, "H"}},
             "Bremvolt bvba",
             nullptr,
             "1-ABC-123",
             "123456",
             nullptr,
             27},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        fc.fcnaam = QString::fromLatin1(c.garage);
        addDocument(c.fields, oneLine);
        print();
        EXPECT_EQ(at(1, 21.2, 2), u"Date"_s);
        if (c.vatNumber) {
            EXPECT_EQ(at(1, 21.2, 51), u"TVA nr:"_s);
            EXPECT_EQ(at(1, 21.2, 62), QString::fromLatin1(c.vatNumber));
        } else {
            EXPECT_EQ(find("TVA nr:"), nullptr);
        }
        EXPECT_EQ(at(1, 23.6, 2), u"Voiture"_s);
        EXPECT_EQ(at(1, 23.6, 14), u"Peugeot 208"_s);
        EXPECT_EQ(at(1, 23.6, 62), u"VF3ABCDEFGH123456"_s);
        EXPECT_EQ(at(1, 24.8, 2), u"Nr.plaque"_s);
        // A plate that starts with the placeholder signs is suppressed, yet its label on the line
        // above must still be there.
        EXPECT_EQ(at(1, 24.8, 14), QString::fromLatin1(c.plate));
        if (c.km) {
            EXPECT_EQ(at(1, 24.8, 62), QString::fromLatin1(c.km));
        } else {
            // For odometer 0 the label disappears as well, so the whole recording is searched
            // instead of one position.
            EXPECT_EQ(find("Kilomètr."), nullptr);
        }
        if (c.fuel) {
            EXPECT_EQ(at(1, 26, 2), u"Mis-en-cir."_s);
            EXPECT_EQ(at(1, 26, 14), u"01/06/2019"_s);
            EXPECT_EQ(at(1, 26, 62), QString::fromLatin1(c.fuel));
        } else {
            EXPECT_EQ(find("Mis-en-cir."), nullptr);
        }
        EXPECT_EQ(at(1, c.bodyRow, 2), u"Quant."_s);
        EXPECT_EQ(at(1, c.bodyRow, 59), u"Prix unité"_s);
    }
}

// Without the vehicle block the column heads move up from 28.2, to 25.4 for the one type and to
// 22.4 for the other.
TEST_F(FrenchPrint, SalesAndGroundWorkHaveNoVehicleBlock)
{
    for (const auto &[type, bodyRow] : {std::pair{"okkazbtw", 25.4}, std::pair{"grond", 22.4}}) {
        SCOPED_TRACE(type);
        restart();
        addDocument({{u"type"_s, type}}, oneLine);
        print();
        EXPECT_EQ(find("Voiture"), nullptr);
        // Stops the test here if the heads are missing, since the next line dereferences the
        // result.
        ASSERT_NE(find("Quant."), nullptr);
        EXPECT_DOUBLE_EQ(find("Quant.")->row, bodyRow);
    }
}

TEST_F(FrenchPrint, LetterheadAndFooterBitmaps)
{
    // The install directory has no bitmaps yet. The print must still succeed and report both
    // paths, the header before the footer.
    addDocument({}, oneLine);
    QStringList unreadable;
    print(&unreadable);
    EXPECT_EQ(unreadable,
              QStringList({dir.filePath(u"bitmaps/header.bmp"_s),
                           dir.filePath(u"bitmaps/footer.bmp"_s)}));

    restart();
    // The bitmaps go into the install directory, which restart leaves alone; files placed in data
    // would disappear with the next restart.
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"bitmaps"_s));
    for (const char *file : {"bitmaps/header.bmp", "bitmaps/footer.bmp"}) {
        QImage picture(80, 40, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(dir.filePath(QString::fromLatin1(file)), "BMP"));
    }
    addDocument({}, oneLine);
    print(&unreadable);
    EXPECT_TRUE(unreadable.isEmpty());
    ASSERT_EQ(recorder.images.size(), 2);
    // No margin on either; a configured width of 0 counts as 40 columns.
    EXPECT_EQ(recorder.images[0].box, (print::Area{3, 3, 20, 40}));
    EXPECT_EQ(recorder.images[0].fit, print::Fit::Keep);
    // The footer picture is placed relative to the amount to pay. In this short document that text
    // stands on 56 + 6.6 = 62.6, so the picture starts on 64.6.
    const TextItem *pay = find("Montant a Payer EUR");
    ASSERT_NE(pay, nullptr);
    const print::Area footer = recorder.images[1].box;
    EXPECT_DOUBLE_EQ(footer.row, pay->row + 2);
    // The row was compared above with a tolerance for floating point. Here it is replaced by 0 on
    // both sides, so that column, height and width can be compared exactly.
    EXPECT_EQ((print::Area{0, footer.col, footer.rows, footer.cols}), (print::Area{0, 3, 9, 90}));
    EXPECT_EQ(recorder.images[1].fit, print::Fit::Stretch);
}

// Two calls on one job must give two full pages in the same output, each with its own title. A
// call without a current header record returns false and leaves the recorder empty.
TEST_F(FrenchPrint, CopiesOnOneJobAndNoDocument)
{
    addDocument({}, oneLine);
    print::PrintJob job(recorder);
    EXPECT_TRUE(printing::fraprint(ctx, job));
    EXPECT_TRUE(printing::fraprint(ctx, job));
    EXPECT_TRUE(job.finish());
    EXPECT_EQ(recorder.pages, 2);
    for (int page : {1, 2})
        EXPECT_EQ(at(page, 20, 2), u"Facture nr  20240001"_s) << page;

    // Past the last header record there is no document: nothing printed.
    restart();
    header().goBottom();
    header().skip(1);
    print::PrintJob empty(recorder);
    EXPECT_FALSE(printing::fraprint(ctx, empty));
    EXPECT_TRUE(recorder.texts.isEmpty());
}

// The amounts are 2 x 50 less 5 % = 95, nothing for the text line, 40 less 15 % = 34, and 30 less
// 100 % = 0. Together they make the 129.00 stored as total without VAT.
TEST_F(FrenchPrint, LinesTextLinesAndDiscounts)
{
    addDocument({},
                {{"A", "2", "50", "5", "21"},
                 {"", "0", "0", "0", "0"},
                 {"B", "1", "40", "15", "21"},
                 {"C", "1", "30", "100", "21"}});
    // Record 2 is the line with an empty code and zero values. Giving it a description turns it
    // into a pure text line.
    ctx.workAreas()[app::slot::lines].go(2);
    ASSERT_TRUE(ctx.workAreas()[app::slot::lines].replace(u"beschrijf", "Texte seul").ok());
    print();
    // The heads stand on 28.2 and the first line on 30.4. Each following line is 1.2 lower, so the
    // fourth stands on 34.
    const double first = 28.2 + 1.2 + 1;
    EXPECT_EQ(at(1, first, 2), u"  2.00"_s);
    EXPECT_EQ(at(1, first, 57), u"   50.00"_s);
    EXPECT_EQ(at(1, first, 68), u"-"_s);
    // The percentage is padded to three characters, so 5 and 15 end in the same column. 100 takes
    // four characters and fills columns 69 to 72, just before the amount at 73.
    EXPECT_EQ(at(1, first, 69), u" 5%"_s);
    EXPECT_EQ(at(1, first, 73), u"   95.00"_s);
    // A text line prints its description alone.
    EXPECT_EQ(at(1, first + 1.2, 10), u"Texte seul"_s);
    for (double col : {2.0, 57.0, 73.0})
        EXPECT_EQ(at(1, first + 1.2, col), u"<nothing>"_s) << col;
    // Every discount has its minus sign at column 68.
    EXPECT_EQ(at(1, first + 2.4, 69), u"15%"_s);
    EXPECT_EQ(at(1, first + 3.6, 68), u"-"_s);
    EXPECT_EQ(at(1, first + 3.6, 69), u"100%"_s);
    EXPECT_EQ(at(1, first + 3.6, 73), u"    0.00"_s);
    EXPECT_EQ(header().number(u"fcexc"), dec("129.00"));
}

// The footer splits the amounts into three groups with fixed columns: the standard rate from 11, 0
// % from 25 and 6 % from 40, with the totals at 73. The cases check which group a line falls into,
// how the VAT is worked out, and what is written back to the header.
TEST_F(FrenchPrint, FooterBucketsAndStoredTotals)
{
    struct Printed
    {
        double row; // from the footer's first row
        double col;
        const char *text;
    };
    struct Case
    {
        const char *name;
        Fields fields;
        std::vector<Line> lines;
        std::vector<Printed> printed;
        // An unused rate must leave its heading blank, so these columns are checked for the
        // absence of text, not for a zero.
        std::vector<double> emptyRateColumns; // nothing on the rate row there
        // Expected header totals without VAT, VAT alone and with VAT. For credit notes they are
        // negative although the page shows positive amounts.
        const char *exc, *btw, *inc;
        const char *standardRate = "21"; // configured
    };
    // The footer's rows: rate, base two below, VAT 2.4 further, amount 2.2 further.
    const double rate = 0, base = 2, vat = 4.4, pay = 6.6;
    // The line's own rate and the configured rate decide, not the header's btwvoet or btw6. A line
    // at 21 is taxed at the configured standard rate: with 5.5 configured, 100 gives 5.50. A code
    // with 0BTW goes to the 0 % group despite its 21, and type "wagen  6" puts a 21 % line at 6 %.
    // VAT is rounded on the sum: 0.24 x 21 % = 0.0504 gives 0.05, while rounding 0.0252 per line
    // would give 0.06.
    const Case cases[] = {
            {"one line at the document's 21 %",
             {},
             oneLine,
             {{rate, 2, "TVA %"},
              {rate, 15, "21%"},
              {base, 2, "Base"},
              {base, 11, "  100.00"},
              {base, 63, "    HTVA"},
              {base, 73, "  100.00"},
              {vat, 11, "   21.00"},
              {vat, 68, "TVA"},
              {vat, 73, "   21.00"},
              {pay, 50, "Montant a Payer EUR"},
              {pay, 73, "  121.00"}},
             {30, 45},
             "100.00",
             "21.00",
             "121.00"},
            {"configured rate 5.5",
             {},
             oneLine,
             {{rate, 13, " 5.50%"}, {vat, 11, "    5.50"}, {pay, 73, "  105.50"}},
             {15},
             "100.00",
             "5.50",
             "105.50",
             "5.5"},
            {"the document's own rate 6 re-rates no line",
             {{u"btwvoet"_s, dec("6")}},
             oneLine,
             {{rate, 15, "21%"}, {base, 11, "  100.00"}, {vat, 11, "   21.00"}},
             {45},
             "100.00",
             "21.00",
             "121.00"},
            {"the document's own rate 0 re-rates no line",
             {{u"btwvoet"_s, dec("0")}},
             oneLine,
             {{rate, 15, "21%"}, {vat, 73, "   21.00"}, {pay, 73, "  121.00"}},
             {30, 45},
             "100.00",
             "21.00",
             "121.00"},
            {"the 6 % mark re-rates no line",
             {{u"btw6"_s, true}},
             oneLine,
             {{rate, 15, "21%"}, {base, 11, "  100.00"}, {vat, 11, "   21.00"}},
             {45},
             "100.00",
             "21.00",
             "121.00"},
            {"6 % customer's lines at 6 %",
             {{u"btw6"_s, true}, {u"btwvoet"_s, dec("6")}},
             {{"A", "1", "100", "0", "6"}},
             {{rate, 45, "6%"},
              {base, 40, "  100.00"},
              {vat, 40, "    6.00"},
              {pay, 73, "  106.00"}},
             {15, 30},
             "100.00",
             "6.00",
             "106.00"},
            {"new-car sale at 6 %",
             {{u"type"_s, "wagen  6"}},
             oneLine,
             {{rate, 45, "6%"}, {base, 40, "  100.00"}, {vat, 73, "    6.00"}},
             {15},
             "100.00",
             "6.00",
             "106.00"},
            {"a line at 0 % is not taxed",
             {},
             {{"A", "1", "100", "0", "0"}, {"B", "1", "50", "0", "21"}},
             {{rate, 15, "21%"},
              {rate, 30, "0%"},
              {base, 11, "   50.00"},
              {base, 25, "  100.00"},
              {base, 73, "  150.00"},
              {vat, 11, "   10.50"},
              {vat, 25, "   00.00"},
              {pay, 73, "  160.50"}},
             {45},
             "150.00",
             "10.50",
             "160.50"},
            {"0BTW code at 21 % is free",
             {},
             {{"TAKS0BTW", "1", "100", "0", "21"}},
             {{rate, 30, "0%"},
              {base, 25, "  100.00"},
              {vat, 11, "    0.00"},
              {pay, 73, "  100.00"}},
             {15, 45},
             "100.00",
             "0.00",
             "100.00"},
            {"a 6 % line on a 21 % document",
             {},
             {{"A", "1", "100", "0", "6"}, {"B", "1", "100", "0", "21"}},
             {{rate, 15, "21%"}, {rate, 45, "6%"}, {base, 40, "  100.00"}, {vat, 40, "    6.00"}},
             {30},
             "200.00",
             "27.00",
             "227.00"},
            {"VAT rounded once on the sum",
             {},
             {{"A", "1", "0.12", "0", "21"}, {"B", "1", "0.12", "0", "21"}},
             {{vat, 73, "    0.05"}},
             {},
             "0.24",
             "0.05",
             "0.29"},
            {"credit note printed positive, stored negative",
             {{u"type"_s, "Credit"}},
             oneLine,
             {{base, 73, "  100.00"}, {vat, 73, "   21.00"}, {pay, 73, "  121.00"}},
             {},
             "-100.00",
             "-21.00",
             "-121.00"},
            {"letterhead credit note stored negative",
             {{u"type"_s, "credZEPA"}},
             oneLine,
             {{pay, 73, "  121.00"}},
             {},
             "-100.00",
             "-21.00",
             "-121.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Replaces the 21 that restart configured, before addDocument writes the record.
        fc.btwvoet = dec(c.standardRate);
        addDocument(c.fields, c.lines);
        print();
        // The first footer text serves as the origin: the rows in the cases are offsets from it,
        // so 4.4 means row 60.4 when the footer starts on 56.
        const TextItem *first = find("TVA %");
        ASSERT_NE(first, nullptr);
        // A short document: the footer starts below the last body row.
        EXPECT_DOUBLE_EQ(first->row, 56);
        for (const Printed &p : c.printed) {
            SCOPED_TRACE(p.text);
            EXPECT_EQ(at(1, first->row + p.row, p.col), QString::fromUtf8(p.text));
        }
        for (double col : c.emptyRateColumns)
            EXPECT_EQ(at(1, first->row, col), u"<nothing>"_s) << col;
        EXPECT_EQ(header().number(u"fcexc"), dec(c.exc));
        EXPECT_EQ(header().number(u"fcbtw"), dec(c.btw));
        EXPECT_EQ(header().number(u"fcinc"), dec(c.inc));
    }
}

// The print and fcincbtw each compute the totals, and both must reach the same result. The lines
// give 8.49 at 21 %, 10 at 6 %, and 2.50 and 7 free of VAT: 27.99 plus 1.78 and 0.60 VAT makes
// 30.37.
TEST_F(FrenchPrint, StoredTotalsAgreeWithTheTotalsRoutine)
{
    addDocument({},
                {{"A", "3", "3.33", "15", "21"},
                 {"B", "1", "10", "0", "6"},
                 {"TAKS0BTW", "1", "2.5", "0", "21"},
                 {"C", "1", "7", "0", "0"}});
    print();
    // The print's results are copied before fcincbtw runs, because the checks afterwards read the
    // same three header fields again.
    const store::Decimal printed[] = {
            header().number(u"fcexc"), header().number(u"fcbtw"), header().number(u"fcinc")};
    // If the footer is missing, the comparison fails against an empty string instead of
    // dereferencing a null pointer.
    EXPECT_EQ(find("TVA %") ? at(1, find("TVA %")->row + 6.6, 73) : QString(), u"   30.37"_s);
    ASSERT_TRUE(documents::fcincbtw(ctx).ok());
    EXPECT_EQ(header().number(u"fcexc"), printed[0]);
    EXPECT_EQ(header().number(u"fcbtw"), printed[1]);
    EXPECT_EQ(header().number(u"fcinc"), printed[2]);
}

// Lines from 30.4 down in steps of 1.2 reach 54.4 with the 21st, so 38 lines cannot fit above row
// 55 and the rest moves to a second page. Title and heads are repeated there, while the footer
// appears on the last page only.
TEST_F(FrenchPrint, LongDocumentBreaksBeforeTheFooter)
{
    std::vector<Line> lines(38, Line{"A", "1", "1", "0", "21"});
    addDocument({{u"fcopm1"_s, "Merci"}}, lines);
    print();
    ASSERT_EQ(recorder.pages, 2);
    EXPECT_EQ(count("Suite de la facture à la page suivante"), 1);
    EXPECT_EQ(count("Facture nr  20240001"), 2);
    EXPECT_EQ(count("Quant."), 2);
    const TextItem *footer = find("TVA %");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->page, 2);
    int linesSeen = 0;
    // Counts the line amounts by text and column together, because the unit price 1.00 is printed
    // as well, in another column. Both paddings of the amount are accepted.
    for (const TextItem &t : recorder.texts) {
        if (t.text != u"   1.00" && t.text != u"    1.00")
            continue;
        if (t.col != 73 + q)
            continue;
        ++linesSeen;
        // On the first page a line may reach one row past the configured last row; on the second
        // it has to stay above the footer.
        if (t.page == 1)
            EXPECT_LE(t.row, 55 + 1);
        else
            EXPECT_LT(t.row, footer->row);
    }
    // Proves that the page break neither drops nor repeats a line.
    EXPECT_EQ(linesSeen, 38);
    // The continuation page repeats the header, then the heads one row lower.
    EXPECT_EQ(at(2, 29.2, 2), u"Quant."_s);
    EXPECT_EQ(header().number(u"fcexc"), dec("38.00"));
}

TEST_F(FrenchPrint, FooterStartsBelowTheLastRowOfAFullPage)
{
    // 21 lines end the body just above the break: the footer moves down instead of overlapping.
    std::vector<Line> lines(21, Line{"A", "1", "1", "0", "21"});
    addDocument({}, lines);
    print();
    ASSERT_EQ(recorder.pages, 1);
    double lastLine = 0;
    for (const TextItem &t : recorder.texts) {
        if (t.col == 73 + q && t.text == u"    1.00")
            lastLine = std::max(lastLine, t.row);
    }
    const TextItem *footer = find("TVA %");
    ASSERT_NE(footer, nullptr);
    // Confirms that the setup reaches the edge: the 21st line stands on 30.4 + 20 x 1.2 = 54.4,
    // and the next row, 55.6, lies past 55.
    EXPECT_GT(lastLine + 1.2, 55);
    // That gives 56.6 instead of the usual 56. The footer follows the body as soon as the fixed
    // row would be too close.
    EXPECT_DOUBLE_EQ(footer->row, lastLine + 1.2 + 1);
}

// Payment code C prints a receipt with the document date, B prints the transfer block, and T
// prints neither. The block also needs betwijze in the configuration. Remarks and payment that no
// longer fit above the footer move to a new page together.
TEST_F(FrenchPrint, RemarksAndPayment)
{
    struct Case
    {
        const char *name;
        int lines;
        Fields fields;
        bool betwijze;
        std::vector<const char *> expected;
        std::vector<const char *> absent;
        int pages;
    };
    // The due date is the document date plus 15 days, 5 March to 20 March. In the last case 20
    // lines end on 53.2, too low for three remarks and the transfer block. "Prix unite" without
    // its accent belongs to the continuation heads, so finding it shows that this page was opened
    // by the remarks and not by the lines.
    const Case cases[] = {
            {"cash",
             1,
             {{u"betaling"_s, "C"}, {u"fcopm1"_s, "Garantie 1 an"}},
             true,
             {"Garantie 1 an", "Acquitté la date du", "05/03/2024"},
             {"Paiement par virement"},
             1},
            {"transfer: reference and due date 15 days on",
             1,
             {{u"betaling"_s, "B"}},
             true,
             {"Paiement par virement",
              "Communication structuelle lors du paiement",
              "+++002/0240/00178+++",
              "Payer avant le 20/03/2024"},
             {"Acquitté la date du"},
             1},
            {"card: nothing",
             1,
             {{u"betaling"_s, "T"}},
             true,
             {},
             {"Acquitté la date du", "Paiement par virement"},
             1},
            {"payment block off",
             1,
             {{u"betaling"_s, "B"}},
             false,
             {},
             {"Paiement par virement"},
             1},
            {"remarks moved to a new page",
             20,
             {{u"betaling"_s, "B"},
              {u"fcopm1"_s, "Un"},
              {u"fcopm2"_s, "Deux"},
              {u"fcopm3"_s, "Trois"}},
             true,
             {"Suite de la facture à la page suivante",
              "Suite de la facture de la page précédente",
              "Prix unite"},
             {},
             2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        fc.betwijze = c.betwijze;
        addDocument(c.fields, std::vector<Line>(c.lines, Line{"A", "1", "1", "0", "21"}));
        print();
        EXPECT_EQ(recorder.pages, c.pages);
        for (const char *text : c.expected)
            EXPECT_NE(find(text), nullptr) << text;
        for (const char *text : c.absent)
            EXPECT_EQ(find(text), nullptr) << text;
        const TextItem *footer = find("TVA %");
        ASSERT_NE(footer, nullptr);
        // Remarks and payment texts stay above the footer.
        for (const char *text : c.expected) {
            // Rows are comparable only within a page: the note that the invoice continues stands
            // on page 1, while the footer is on page 2.
            const TextItem *t = find(text);
            if (t && t->page == footer->page) {
                EXPECT_LT(t->row, footer->row) << text;
            }
        }
    }
}

// Only the first and third remarks are filled. They must follow each other directly, on 32 and
// 33.2, so an empty remark takes up no row.
TEST_F(FrenchPrint, RemarksMovedOnOpenTheNextPage)
{
    fc.betwijze = true;
    addDocument({{u"betaling"_s, "B"}, {u"fcopm1"_s, "Un"}, {u"fcopm3"_s, "Trois"}},
                std::vector<Line>(20, Line{"A", "1", "1", "0", "21"}));
    print();
    ASSERT_EQ(recorder.pages, 2);
    // Header, heads at 28.2, a rule one row lower, the continuation text two rows further.
    EXPECT_EQ(at(2, 28.2, 59), u"Prix unite"_s);
    EXPECT_EQ(at(2, 31.2, 10), u"Suite de la facture de la page précédente"_s);
    EXPECT_EQ(at(2, 32, 10), u"Un"_s);
    EXPECT_EQ(at(2, 33.2, 10), u"Trois"_s);
    // The transfer block from regel2 - 5.
    EXPECT_EQ(at(2, 50, 11), u"Paiement par virement"_s);
    EXPECT_EQ(at(2, 51.2, 59), u"+++002/0240/00178+++"_s);
}

} // namespace
