/*
 * Runs the diagnosis on small tables and compares the printed lines, the key waits, the delete
 * marks and the written report with literal expectations. A test fills tables through Install,
 * queues the Enter keys the run will ask for, starts maintenance::dbdiag2 or maintenance::dbdiag,
 * and then reads the tables back from disk. Diagnosis lets the customer tests put the same records
 * before both programs, one working on data and the other on a copy of oud. The Dutch texts must
 * match to the space, because cases that look alike differ in their punctuation.
 */
#include "maintenance_fixture.h"

#include "maintenance/diagnosis.h"
#include "maintenance/maintenanceentries.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using mainttest::Install;
using mainttest::Record;

namespace {

// This line closes a printed section, and section() relies on it to find the end.
const QString wait = QStringLiteral("druk op toets om verder te gaan");
const QString paidHeading = QStringLiteral("facturen die cash of met bancontact betaald zijn op "
                                           "aanvinken als betaald (error 20200829)");
const QString invoiceHeading = QStringLiteral("Nakijken van factuur database");
const QString noInvoiceFaults = QStringLiteral(
        "Er zijn geen onregelmatigheden gevonden in de factuur database");

// The rule is as long as its heading for the table sections, 29 or 34 characters, but 78 under the
// longer paidHeading, so the callers give the number.
QString hyphens(int n)
{
    return QString(n, u'-');
}

QString readText(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty string, so a missing report shows up as a failed
    // comparison in the caller.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The lines of the section that begins with the heading, up to its wait.
QStringList section(const QStringList &printed, const QString &heading)
{
    // A heading that was not printed gives an empty list, which then differs from the expected
    // section.
    const qsizetype from = printed.indexOf(heading);
    if (from < 0)
        return {};
    // The search starts at the heading because earlier sections end in the same line. With the
    // heading at 4 and the wait at 9, six lines are taken; without a wait, -1 takes the rest.
    const qsizetype to = printed.indexOf(wait, from);
    return printed.mid(from, to < 0 ? -1 : to - from + 1);
}

QStringList invoiceSection(const QStringList &lines)
{
    // Two blank lines come before the wait of a section, while the closing wait of the whole run
    // has one of its own.
    return QStringList{invoiceHeading, hyphens(29)} + lines + QStringList{{}, {}, wait};
}

QList<Record> invoices(const QList<qint64> &numbers)
{
    QList<Record> out;
    for (qint64 n : numbers)
        out.append({{QStringLiteral("factnr"), store::Decimal::fromInt(n)}});
    return out;
}

// The two programs of the diagnosis on the same records: the program's own tables, and the
// previous version's tables, checked in a copy.
enum class Program { Own, Previous };

// Tests use it in a fixed order: prepare(), append to table(), queue keys, run(), and then read
// checked(). For Previous, checked() depends on copy, which stays empty until run() has filled it.
struct Diagnosis
{
    Install install;
    Program program;
    QString copy; // the previous version's copy that was checked

    explicit Diagnosis(Program p)
        : program(p)
    {}

    // Where the tables to check are made.
    QString tables() const
    {
        return program == Program::Own ? QStringLiteral("data") : QStringLiteral("oud");
    }
    QString table(const QString &name) const { return tables() + u'/' + name; }
    // Where the checked tables are afterwards.
    QString checked(const QString &name) const
    {
        // Install::column() takes names relative to the install directory, so the full path of the
        // copy is turned into something like fcdata20240101120000/klanten.
        return program == Program::Own ? table(name)
                                       : QDir(install.dir).relativeFilePath(copy) + u'/' + name;
    }

    void prepare()
    {
        // Install has already made the program's own tables in data; the folder oud and its four
        // tables have to be made here, with the current field definitions.
        if (program == Program::Previous) {
            for (const char *name : {"factuur", "klanten", "codes", "okkazie"}) {
                const QString n = QString::fromLatin1(name);
                install.create(table(n), mainttest::definition(n).fields);
            }
        }
    }

    void run()
    {
        if (program == Program::Own) {
            maintenance::dbdiag2(*install.ctx);
        } else {
            auto screen = install.ui.openScreen(25, 80);
            // The returned folder name carries the time of the run, so it has to be kept to find
            // the checked tables.
            copy = maintenance::dbdiag(*install.ctx, *screen, install.path(QStringLiteral("oud")));
        }
    }
};

struct InvoiceCase
{
    const char *title;
    QList<qint64> numbers;
    QStringList lines;
};

// Numbers are compared with their neighbour in number order. The test also proves that the invoice
// check reports without marking a record deleted.
TEST(InvoiceDiagnosis, ReportsDuplicatesAndGapsWithinAYearAndDeletesNothing)
{
    // In the first case 20240002 follows itself, and 20240005 does not follow 20240002 directly.
    // In the second, 20230412 to 20240001 is a jump of 9589, but the leading four digits change,
    // so it is no gap. In the third, the order 1, 1, 2, 3 leaves one duplicate and no gap, though
    // the records lie as 3, 1, 2, 1.
    const QList<InvoiceCase> cases{
            {"duplicate and gap",
             {20240001, 20240002, 20240002, 20240005},
             {QStringLiteral("Er zijn dubbele factuurnummers gevonden :  20240002"),
              QStringLiteral("Er ontbreken facturen tussen   20240002 en   20240005")}},
            {"year change", {20230412, 20240001, 20240002}, {noInvoiceFaults}},
            {"number order, not record order",
             {20240003, 20240001, 20240002, 20240001},
             {QStringLiteral("Er zijn dubbele factuurnummers gevonden :  20240001")}},
    };
    for (const InvoiceCase &c : cases) {
        SCOPED_TRACE(c.title);
        Install install;
        install.append(QStringLiteral("data/factuur"), invoices(c.numbers));
        // One Enter is for the invoice section and one for the wait that ends the run.
        install.enterKeys(2);

        maintenance::dbdiag2(*install.ctx);

        // The other tables are empty: their sections and waits are left out.
        const QStringList expected = QStringList{paidHeading, hyphens(78)} + invoiceSection(c.lines)
                                     + QStringList{{}, wait};
        // The complete output is compared, so an extra line from an empty table would fail too.
        EXPECT_EQ(install.ui.printed(), expected);
        EXPECT_EQ(install.waits(), 2);
        EXPECT_TRUE(install.ui.problems().isEmpty());
        // column() puts an asterisk before the value of a deleted record, so a leading asterisk
        // would betray a deletion.
        for (const QString &n :
             install.column(QStringLiteral("data/factuur"), QStringLiteral("factnr")))
            EXPECT_FALSE(n.startsWith(u'*')) << n.toStdString();
        // Slots count from 1. The diagnosis opens fcvar itself, as this test does not, and leaves
        // that one area open while closing the others.
        for (int slot = 1; slot <= store::WorkAreas::SlotCount; ++slot)
            EXPECT_EQ(install.ctx->workAreas().area(slot).isOpen(), slot == app::slot::fcvar)
                    << slot;
    }
}

// Payment letters t and C lead to paid whatever their case, while B and W leave the record alone.
TEST(InvoiceDiagnosis, MarksCashAndCardPaymentsPaid)
{
    Install install;
    const QString f = QStringLiteral("factnr"), pay = QStringLiteral("betaling"),
                  paid = QStringLiteral("betaald");
    // The fourth invoice is already paid, so it keeps its mark but gets no line in the report.
    install.append(QStringLiteral("data/factuur"),
                   {{{f, 20240001}, {pay, "t"}},
                    {{f, 20240002}, {pay, "B"}},
                    {{f, 20240003}, {pay, "W"}},
                    {{f, 20240004}, {pay, "C"}, {paid, true}},
                    {{f, 20240005}, {pay, "c"}}});
    install.enterKeys(2);

    maintenance::dbdiag2(*install.ctx);

    const QStringList printed = install.ui.printed();
    const QString changed = QStringLiteral(
            " is gewijzigd in status betaald omdat het cash of met bancontact is betaald ");
    // Numbers are printed ten wide, so eight digits get two spaces in front besides the one after
    // "nr". The first four lines are the whole paid step: heading, rule and two changes.
    EXPECT_EQ(printed.mid(0, 4),
              (QStringList{paidHeading,
                           hyphens(78),
                           QStringLiteral("Factuur nr   20240001") + changed,
                           QStringLiteral("Factuur nr   20240005") + changed}));
    // A logical field that was never set reads as empty text, which tells an untouched invoice
    // from one marked T.
    EXPECT_EQ(install.column(QStringLiteral("data/factuur"), paid),
              (QStringList{"T", "", "", "T", "T"}));
}

// The parameter chooses the program, so the expectations can differ where the two programs do.
class CustomerDiagnosis : public ::testing::TestWithParam<Program>
{};

// Customers are walked in plate order and a record falls under the first case that fits, so it
// gets one line at most. Dirk's 1abc001 counts as equal to Claes's 1ABC001, which shows that
// plates are compared without regard to case.
TEST_P(CustomerDiagnosis, DeletesByTheFirstFittingCaseAndWritesEachDeletionDown)
{
    const bool own = GetParam() == Program::Own;
    Diagnosis run(GetParam());
    run.prepare();
    const QString plate = QStringLiteral("nummerpl"), name = QStringLiteral("klantnaam");
    // In plate order: the blank plates Anna and Bert, 1ABC001 Claes and Dirk, 1ABC002 with
    // nothing, 1ABC003 Eva without data, 1ABC004 with nothing and then Gust complete.
    run.install.append(
            run.table(QStringLiteral("klanten")),
            {{{plate, "1ABC001"}, {name, "Claes"}, {QStringLiteral("straat"), "Kerkstraat 1"}},
             {{plate, ""}, {name, "Anna"}},
             {{plate, "1ABC003"}, {name, "Eva"}},
             {{plate, "1ABC004"}},
             {{plate, "1abc001"}, {name, "Dirk"}, {QStringLiteral("plaats"), "Gent"}},
             {{plate, ""}, {name, "Bert"}, {QStringLiteral("straat"), "Dorp 2"}},
             {{plate, "1ABC002"}},
             {{plate, "1ABC004"}, {name, "Gust"}, {QStringLiteral("merk"), "Volvo"}}});
    // The other tables are empty, so the waits are those of the customer section and of the end.
    run.install.enterKeys(2);

    run.run();

    // Anna is first in plate order and is handled apart from the customers after her; hence the
    // colon stands against the bracket in her line and after a space in Bert's.
    QStringList lines{QStringLiteral("Er is een klant gevonden zonder nummerplaat (leeg): Anna"),
                      QStringLiteral("Er is een klant gevonden zonder nummerplaat (leeg) :Bert"),
                      QStringLiteral("Er zijn klanten met gelijke nummerplaten: 1abc001")};
    if (own) {
        lines << QStringLiteral("Er zijn lege nummerplaten gevonden :1ABC002")
              << QStringLiteral(
                         "Er is een klant gevonden zonder gegevens (adres, merk, chassisnr) :Eva")
              << QStringLiteral("Er zijn lege nummerplaten gevonden :1ABC004");
    } else {
        // No case for a plate alone: the second 1ABC004 is the same plate as one kept.
        lines << QStringLiteral(
                "Er is een klant gevonden zonder gegevens (adres, merk, chassisnr): Eva")
              << QStringLiteral("Er zijn klanten met gelijke nummerplaten: 1ABC004");
    }
    const QString heading = QStringLiteral("Nakijken van klanten database");
    EXPECT_EQ(section(run.install.ui.printed(), heading),
              (QStringList{heading, hyphens(29)} + lines + QStringList{{}, {}, wait}));
    // The lists are in record order, not plate order. The own program deletes the bare 1ABC004 and
    // so keeps Gust, who has data. The previous one keeps the bare record and then deletes Gust as
    // a repeat of it, and it also keeps the bare 1ABC002.
    EXPECT_EQ(run.install.column(run.checked(QStringLiteral("klanten")), name),
              own ? (QStringList{"Claes", "*Anna", "*Eva", "*", "*Dirk", "*Bert", "*", "Gust"})
                  : (QStringList{"Claes", "*Anna", "*Eva", "", "*Dirk", "*Bert", "", "*Gust"}));
    EXPECT_TRUE(run.install.ui.problems().isEmpty());

    // Beside the event log, which lies in the install directory without a cloud directory.
    const QString report = readText(run.install.path(QStringLiteral("diagnose.txt")));
    // A deletion is logged as date, time, table path, record number and reason, and ends in CR LF.
    // In multiline mode the dollar sign matches before the LF, so the CR has to be matched by
    // itself to stay out of the captured reason.
    static const QRegularExpression deletion(
            QStringLiteral(
                    R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d \S+klanten\.dbf record \d+ verwijderd: (.*)\r$)"),
            QRegularExpression::MultilineOption);
    QStringList written;
    for (auto it = deletion.globalMatch(report); it.hasNext();)
        written.append(it.next().captured(1));
    // The reasons in the file must be the same texts in the same order as on the screen.
    EXPECT_EQ(written, lines);
    // The field values are written down too, so a deleted customer can still be read from the
    // report.
    EXPECT_TRUE(report.contains(QStringLiteral("nummerpl=1abc001; klantnaam=Dirk")))
            << report.toStdString();
}

// Neither customer has an address, make or chassis number. Eerst comes first by plate and stays,
// while Tweede, with the same lack, is deleted.
TEST_P(CustomerDiagnosis, TheFirstCustomerIsOnlyTestedForABlankPlate)
{
    Diagnosis run(GetParam());
    run.prepare();
    const QString plate = QStringLiteral("nummerpl"), name = QStringLiteral("klantnaam");
    run.install.append(
            run.table(QStringLiteral("klanten")),
            {{{plate, "1ABC002"}, {name, "Tweede"}}, {{plate, "1ABC001"}, {name, "Eerst"}}});
    run.install.enterKeys(2);

    run.run();

    // Tweede is record 1 in the file although it is second by plate, so it heads this list.
    EXPECT_EQ(run.install.column(run.checked(QStringLiteral("klanten")), name),
              (QStringList{"*Tweede", "Eerst"}));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms,
                         CustomerDiagnosis,
                         ::testing::Values(Program::Own, Program::Previous),
                         [](const auto &info) {
                             // The names become part of the test names, where googletest accepts
                             // letters and digits but no spaces or punctuation.
                             return info.param == Program::Own ? "Own" : "Previous";
                         });

// In article order the blank code comes first, then FILTER, then OLIE, OLIE and olie. The blank
// one and both repeats go, which leaves one record per article.
TEST(CodeDiagnosis, DeletesBlankAndRepeatedCodesAndPacks)
{
    Install install;
    const QString a = QStringLiteral("artikel");
    install.append(QStringLiteral("data/codes"),
                   {{{a, "OLIE"}}, {{a, "FILTER"}}, {{a, "OLIE"}}, {{a, ""}}, {{a, "olie"}}});
    install.enterKeys(2);

    maintenance::dbdiag2(*install.ctx);

    const QString heading = QStringLiteral("Nakijken van de code database");
    EXPECT_EQ(section(install.ui.printed(), heading),
              (QStringList{heading,
                           hyphens(29),
                           QStringLiteral(
                                   "Er is een leeg artikel gevonden, de lege code werd verwijderd"),
                           QStringLiteral("Er zijn gelijke codes/artikels gevonden :OLIE, laatste "
                                          "code is verwijderd!"),
                           QStringLiteral("Er zijn gelijke codes/artikels gevonden :olie, laatste "
                                          "code is verwijderd!"),
                           {},
                           {},
                           wait}));
    // Deleted records would show here with an asterisk; their absence means that the table was
    // packed and not just marked.
    EXPECT_EQ(install.column(QStringLiteral("data/codes"), a), (QStringList{"OLIE", "FILTER"}));
    // Packed away, but written down.
    const QString report = readText(install.path(QStringLiteral("diagnose.txt")));
    // The blank code and the two repeats each leave an entry, the only trace of them after
    // packing.
    EXPECT_EQ(report.count(QStringLiteral(" verwijderd: ")), 3);
    EXPECT_TRUE(report.contains(QStringLiteral("artikel=olie"))) << report.toStdString();
}

// A record may be deleted only after it has been written to the report, so a failed write has to
// leave the repeated OLIE where it is.
TEST(CodeDiagnosis, ARecordThatCannotBeWrittenDownStays)
{
    Install install;
    const QString a = QStringLiteral("artikel");
    install.append(QStringLiteral("data/codes"), {{{a, "OLIE"}}, {{a, "OLIE"}}});
    // A folder with the name of the report makes it impossible to open as a file.
    ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("diagnose.txt"))));
    install.enterKeys(2);

    maintenance::dbdiag2(*install.ctx);

    // Two values without an asterisk: nothing was marked and nothing was packed away.
    EXPECT_EQ(install.column(QStringLiteral("data/codes"), a), (QStringList{"OLIE", "OLIE"}));
    EXPECT_TRUE(install.ui.printed().contains(
            QStringLiteral("De record werd niet verwijderd: het verslag ")
            + QDir::toNativeSeparators(install.path(QStringLiteral("diagnose.txt")))
            + QStringLiteral(" kan niet geschreven worden")));
}

// Repeated chassis numbers are reported but stay in the table, unlike repeated codes.
TEST(CarDiagnosis, ReportsRepeatedChassisNumbersAndKeepsTheCars)
{
    Install install;
    const QString c = QStringLiteral("chassis");
    const QString vin = QStringLiteral("WVWZZZ1KZAW000001");
    // The equal numbers are records 1 and 3 with another between them, so comparing neighbours in
    // record order would miss them.
    install.append(QStringLiteral("data/okkazie"),
                   {{{c, vin}}, {{c, "VF1BR0B0H12345678"}}, {{c, vin}}});
    // This chassis number is also in okkazie, yet it gives no line: the two car tables are checked
    // apart from each other.
    install.append(QStringLiteral("data/gvdwagen"), {{{c, "VF1BR0B0H12345678"}}});
    install.enterKeys(2);

    maintenance::dbdiag2(*install.ctx);

    // With no invoices the paid step prints nothing either. The new car section has no wait of its
    // own and runs into the closing one, so two sections still take two keys.
    EXPECT_EQ(
            install.ui.printed(),
            (QStringList{
                    QStringLiteral("Nakijken van okkazie database"),
                    hyphens(29),
                    QStringLiteral("Er zijn dubbele chassisnummers gevonden :") + vin,
                    {},
                    {},
                    wait,
                    QStringLiteral("Nakijken van nieuwe wagen database"),
                    hyphens(34),
                    QStringLiteral(
                            "Er zijn geen onregelmatigheden gevonden in de nieuwe wagens database"),
                    {},
                    wait}));
    EXPECT_EQ(install.column(QStringLiteral("data/okkazie"), c),
              (QStringList{vin, "VF1BR0B0H12345678", vin}));
}

// The repairs go into a new folder inside the install directory. The test holds both sides against
// each other: hashes for the original, field values for the copy.
TEST(PreviousVersionDiagnosis, WorksOnACopyAndLeavesTheOriginalAsItWas)
{
    Diagnosis run(Program::Previous);
    run.prepare();
    Install &install = run.install;
    install.append(QStringLiteral("oud/factuur"),
                   {{{QStringLiteral("factnr"), 20240001}, {QStringLiteral("betaling"), "C"}},
                    {{QStringLiteral("factnr"), 20240001}}});
    install.append(QStringLiteral("oud/klanten"), {{{QStringLiteral("klantnaam"), "Anna"}}});
    install.append(QStringLiteral("oud/codes"),
                   {{{QStringLiteral("artikel"), "OLIE"}}, {{QStringLiteral("artikel"), "OLIE"}}});
    // The hashes are taken after the tables are filled and before the run, so a difference can
    // only come from the diagnosis.
    const auto before = install.hashes();
    install.enterKeys(4);

    run.run();

    // The original folder is byte for byte what it was; the copy holds the repairs.
    auto after = install.hashes();
    // The loop goes over the earlier files, so the new copy and report are allowed. A file that
    // vanished yields an empty hash and fails.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    // The folder name is fcdata followed by fourteen digits.
    EXPECT_TRUE(
            QRegularExpression(QStringLiteral(R"(/tarv/fcdata\d{14}$)")).match(run.copy).hasMatch())
            << run.copy.toStdString();
    // Anna has no plate; she is marked deleted in the copy and, unlike the codes, not packed away.
    EXPECT_EQ(install.column(run.checked(QStringLiteral("klanten")), QStringLiteral("klantnaam")),
              QStringList{"*Anna"});
    EXPECT_EQ(install.column(run.checked(QStringLiteral("codes")), QStringLiteral("artikel")),
              QStringList{"OLIE"});
    // No paid-status step, and the duplicate stays.
    EXPECT_EQ(install.column(run.checked(QStringLiteral("factuur")), QStringLiteral("betaald")),
              (QStringList{"", ""}));
    const QStringList printed = install.ui.printed();
    EXPECT_FALSE(printed.contains(paidHeading));
    EXPECT_EQ(section(printed, invoiceHeading),
              invoiceSection(
                      {QStringLiteral("Er zijn dubbele factuurnummers gevonden :  20240001")}));
    // Invoices, customers, codes, the empty used cars skipped, and the final wait.
    EXPECT_EQ(printed.mid(printed.size() - 3), (QStringList{{}, {}, wait}));
    // A wait that is added or dropped in the program shows up here, and a key left in the queue
    // shows up in the next check.
    EXPECT_EQ(install.waits(), 4);
    EXPECT_EQ(install.ui.pendingAnswers(), 0);

    const QStringList own{install.path(QStringLiteral("data")),
                          install.path(QStringLiteral("forms")),
                          install.path(QStringLiteral("prgs")),
                          install.path(QStringLiteral("reports")),
                          install.path(QStringLiteral("menus"))};
    // The fixture starts with data alone on the search path. After the run it holds the program's
    // five folders and no trace of the copy.
    EXPECT_EQ(install.ctx->workAreas().searchPath(), own);
    // Here fcvar is closed as well, whereas dbdiag2 leaves it open.
    for (int slot = 1; slot <= store::WorkAreas::SlotCount; ++slot)
        EXPECT_FALSE(install.ctx->workAreas().area(slot).isOpen()) << slot;
}

// The caller recognizes a folder that could not be checked by the empty path that comes back.
TEST(PreviousVersionDiagnosis, AMissingFolderIsSaidAndGivesNoCopy)
{
    Install install;
    install.enterKeys(1);
    auto screen = install.ui.openScreen(25, 80);

    const QString copy = maintenance::dbdiag(
            *install.ctx, *screen, install.path(QStringLiteral("geen")));

    EXPECT_TRUE(copy.isEmpty());
    // The rest of the line is not compared; value(0) gives an empty string when nothing was
    // printed.
    EXPECT_TRUE(install.ui.printed().value(0).startsWith(
            QStringLiteral("de map van het oude programma ")));
    EXPECT_EQ(install.waits(), 1);
}

} // namespace
