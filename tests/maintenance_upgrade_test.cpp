/*
 * Runs the structure upgrades on a throwaway installation and checks the files, the screen output
 * and what is left behind. dbreorg2 and dbreorg read a work list from data/fcdb, pour the old
 * records into the structures in datanew and copy the result back; upgrade converts klanten alone,
 * from a template in the root. A test builds the old tables, calls listTables(), adds templates,
 * queues key presses and only then starts the program. Hashes taken before the run show which
 * files stayed the same, and expectEndState() closes the dbreorg and dbreorg2 tests.
 */
#include "maintenance_fixture.h"

#include "maintenance/maintenanceentries.h"
#include "maintenance/upgrade.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using mainttest::Install;
using mainttest::Record;

namespace {

const QString noTemplates = QStringLiteral(
        "de nieuwe database-structuur-map datanew werd niet gevonden");
const QString conversionWait = QStringLiteral("druk op toets om verder te gaan met de conversie");

// The list comes in by value, so the caller's definition is untouched. A name that does not occur
// removes nothing.
QList<store::FieldDef> withoutField(QList<store::FieldDef> fields, const QString &name)
{
    fields.removeIf([&](const store::FieldDef &f) { return f.name == name; });
    return fields;
}

// Works on a copy as withoutField() does, and passes over a name that does not occur. Only the
// length changes, so the type and place of the field stay.
QList<store::FieldDef> widened(QList<store::FieldDef> fields, const QString &name, int length)
{
    for (store::FieldDef &f : fields) {
        if (f.name == name)
            f.length = length;
    }
    return fields;
}

QList<store::FieldDef> fieldsOf(const char *name)
{
    return mainttest::definition(QString::fromLatin1(name)).fields;
}

// The work list in data, naming the tables, and the template folder made.
void listTables(const Install &install, const QStringList &names)
{
    // The list has one record for a table, with its name in olddbf. An empty names still gives a
    // valid list, one that converts nothing.
    install.create(QStringLiteral("data/fcdb"), maintenance::fcdbTable().fields);
    QList<Record> records;
    for (const QString &n : names)
        records.append({{QStringLiteral("olddbf"), n}});
    install.append(QStringLiteral("data/fcdb"), records);
    // Made even when nothing is listed, because the programs refuse to start converting without
    // this folder.
    QDir().mkpath(install.path(QStringLiteral("datanew")));
}

// The safety copies made beside the data folder.
QStringList safetyCopies(const Install &install)
{
    QStringList out;
    // Exactly fourteen digits must follow, so data itself and datanew do not match.
    static const QRegularExpression name(QStringLiteral(R"(^data\d{14}$)"));
    for (const QString &d : QDir(install.dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.match(d).hasMatch())
            out.append(install.path(d));
    }
    return out;
}

// Working folders of an upgrade, known by their prefix. None may remain, whether the run finished
// or was stopped.
QStringList leftOver(const Install &install)
{
    return QDir(install.dir).entryList({QStringLiteral("upgrade*")}, QDir::Dirs);
}

// What holds after dbreorg and dbreorg2 however they end: converted, refused or stopped halfway.
void expectEndState(const Install &install)
{
    // Slots count from 1. The configuration has to be open again in its own slot, and the other
    // slots closed.
    for (int slot = 1; slot <= store::WorkAreas::SlotCount; ++slot)
        EXPECT_EQ(install.ctx->workAreas().area(slot).isOpen(), slot == app::slot::fcvar) << slot;
    EXPECT_TRUE(install.ui.problems().isEmpty()) << install.ui.problems().join(u'\n').toStdString();
    // A key left in the queue means that the program asked less often than the test expects.
    EXPECT_EQ(install.ui.pendingAnswers(), 0);
    EXPECT_TRUE(leftOver(install).isEmpty());
}

// Builds a progress line as the programs print it: line("cp1", " is gecopieerd naar local") gives
// "database cp1 is gecopieerd naar local". The text brings its own leading space.
QString line(const char *name, const char *text)
{
    return QStringLiteral("database ") + QLatin1String(name) + QLatin1String(text);
}

// Follows klanten through a full conversion with the awkward cases together: a value that no
// longer fits, a field that goes, a field that comes, a deleted record and a template that is not
// empty.
TEST(StructureUpgrade, PoursTheDataIntoATemplateThatAddsAndDropsFields)
{
    Install install;
    const QString plate = QStringLiteral("nummerpl"), name = QStringLiteral("klantnaam");
    install.create(QStringLiteral("data/klanten"),
                   {{plate, 'C', 10}, {name, 'C', 32}, {QStringLiteral("oudveld"), 'C', 10}});
    install.append(QStringLiteral("data/klanten"),
                   {{{plate, "1ABC001"}, {name, "Peeters"}, {QStringLiteral("oudveld"), "weg"}},
                    {{plate, "1ABC002"}, {name, "Janssens-Vandenbroucke"}},
                    {{plate, "1ABC003"}, {name, "Gewist"}}});
    // Records marked deleted are not poured over, so 1ABC003 is missing from the result.
    install.markDeleted(QStringLiteral("data/klanten"), 3);
    install.append(
            QStringLiteral("data/factuur"),
            {{{QStringLiteral("factnr"), 20240001}}, {{QStringLiteral("factnr"), 20240001}}});
    listTables(install, {QStringLiteral("klanten")});
    // The new structure: the name shorter, oudveld gone, nieuwveld new; a stray record in it.
    install.create(QStringLiteral("datanew/klanten"),
                   {{plate, 'C', 10}, {name, 'C', 10}, {QStringLiteral("nieuwveld"), 'C', 10}});
    install.append(QStringLiteral("datanew/klanten"), {{{plate, "OUD"}}});
    // Taken before the run and compared with klanten.dbf in the safety copy, which has to hold the
    // old structure and not the converted one.
    const QByteArray oldCustomers = install.hashes().value(QStringLiteral("data/klanten.dbf"));
    // Four key presses are used up here. The vehicle-mode and cloud runs below, which have no
    // doubled invoice number, use three.
    install.enterKeys(4);

    maintenance::dbreorg2(*install.ctx);

    // The fields follow the template: oudveld and its contents are gone, and nieuwveld is there
    // but empty in the records that were poured over.
    EXPECT_EQ(install.fieldNames(QStringLiteral("data/klanten")),
              (QStringList{plate, name, QStringLiteral("nieuwveld")}));
    EXPECT_EQ(install.column(QStringLiteral("data/klanten"), plate),
              (QStringList{"1ABC001", "1ABC002"}));
    // klantnaam shrinks from 32 to 10 characters, so the 22 of Janssens-Vandenbroucke are cut to
    // Janssens-V. The cut does not stop the conversion; it is reported with the record number in
    // the printed lines.
    EXPECT_EQ(install.column(QStringLiteral("data/klanten"), name),
              (QStringList{"Peeters", "Janssens-V"}));
    EXPECT_EQ(install.column(QStringLiteral("data/klanten"), QStringLiteral("nieuwveld")),
              (QStringList{"", ""}));
    // The template ends up empty: the stray OUD record is gone and so are the poured ones, which
    // leaves a bare structure for a next run.
    EXPECT_TRUE(install.column(QStringLiteral("datanew/klanten"), plate).isEmpty());
    // The duplicate invoice is reported, not deleted.
    EXPECT_EQ(install.column(QStringLiteral("data/factuur"), QStringLiteral("factnr")),
              (QStringList{"20240001", "20240001"}));

    const QStringList copies = safetyCopies(install);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(install.hashes().value(QDir(install.dir).relativeFilePath(copies[0])
                                     + QStringLiteral("/klanten.dbf")),
              oldCustomers);
    // The whole output, in order: the invoice check, the fuel conversion, the safety copy and then
    // the lines of klanten. The name of the safety copy differs from run to run, so it is taken
    // from the folder found above.
    EXPECT_EQ(
            install.ui.printed(),
            (QStringList{QStringLiteral("Er zijn dubbele factuurnummers gevonden :  20240001"),
                         {},
                         {},
                         conversionWait,
                         QStringLiteral("brandstof is aangepast voor okkazie database"),
                         QStringLiteral("brandstof is aangepast voor klanten database"),
                         QStringLiteral("brandstof is aangepast voor nieuwe wagen database"),
                         QStringLiteral("Er werd een backup van de data map genomen in ")
                                 + QDir::toNativeSeparators(copies[0]) + u'.',
                         QStringLiteral("database klanten record 2: de waarde van klantnaam past "
                                        "niet in het nieuwe veld en werd ingekort of leeg gelaten"),
                         line("klanten", " is getransfereerd naar datanew"),
                         line("klanten", " is gecopieerd naar local"),
                         line("klanten",
                              " is succesvol ge-upgrade-d en is opgeschoond in de datanew map")}));
    EXPECT_EQ(install.waits(), 4);
    expectEndState(install);
}

// Covers two ways to a fuel letter: okkazie gets it from the word in brandstof itself, klanten and
// gvdwagen from separate yes/no fields.
TEST(StructureUpgrade, VehicleModeWritesFuelLettersFromTheOlderFields)
{
    Install install;
    const QString fuel = QStringLiteral("brandstof");
    // The used cars in the older layout, with room for a fuel word.
    install.create(QStringLiteral("data/okkazie"), widened(fieldsOf("okkazie"), fuel, 10));
    QList<Record> cars;
    // A word is reduced to one capital letter: benzine gives B, although written small, and
    // Electrisch gives E. The single letters D and C and the empty value stay as they are.
    // Electrisch is 10 characters, just what the widened field holds.
    for (const char *value : {"D", "Diesel", "C", "benzine", "LPG", "Hybride", "Electrisch", ""})
        cars.append({{fuel, value}});
    install.append(QStringLiteral("data/okkazie"), cars);
    const QString diesel = QStringLiteral("diesel"), benzine = QStringLiteral("benzine"),
                  hibride = QStringLiteral("hibride"), electr = QStringLiteral("electr");
    // When two fields are set, one goes first: diesel before benzine gives D, hibride before
    // electr gives H. The record with only X in brandstof keeps its X.
    install.append(QStringLiteral("data/klanten"),
                   {{{diesel, true}, {benzine, true}},
                    {{fuel, "X"}},
                    {{electr, true}},
                    {{hibride, true}, {electr, true}}});
    install.append(QStringLiteral("data/gvdwagen"), {{{benzine, true}}, {{fuel, "D"}}});
    listTables(install, {}); // nothing to convert: the safety copy and the three waits stay
    install.enterKeys(3);

    maintenance::dbreorg2(*install.ctx);

    EXPECT_EQ(install.column(QStringLiteral("data/okkazie"), fuel),
              (QStringList{"D", "D", "C", "B", "L", "H", "E", ""}));
    EXPECT_EQ(install.column(QStringLiteral("data/klanten"), fuel),
              (QStringList{"D", "X", "E", "H"}));
    EXPECT_EQ(install.column(QStringLiteral("data/gvdwagen"), fuel), (QStringList{"B", "D"}));
    EXPECT_EQ(safetyCopies(install).size(), 1);
    EXPECT_EQ(install.waits(), 3);
    expectEndState(install);
}

// The two upgrade programs, so that one test can put both through the same cases.
enum class Program { Vehicle, General };

void runProgram(Program p, app::RunContext &ctx)
{
    if (p == Program::Vehicle)
        maintenance::dbreorg2(ctx);
    else
        maintenance::dbreorg(ctx);
}

// The Car-Pass catalogues of the general-mode upgrade: one text field.
const QList<store::FieldDef> catalogue{{QStringLiteral("code"), 'C', 10}};

// The templates have to be looked for before the first write. If the check came later, the invoice
// check, the fuel conversion or the catalogue refresh could already have changed a file when the
// program refuses.
TEST(StructureUpgrade, WithoutEveryTemplateNeitherProgramChangesAFile)
{
    struct Case
    {
        const char *title;
        bool withTemplates;
        QString message;
    };
    const QList<Case> cases{
            {"no template folder", false, noTemplates},
            {"a listed template missing",
             true,
             QStringLiteral("database klanten werd niet gevonden in de map datanew, er werd niets "
                            "geconverteerd")},
    };
    for (const Program program : {Program::Vehicle, Program::General}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(program == Program::Vehicle ? "dbreorg2: " : "dbreorg: ")
                         + c.title);
            Install install;
            // What the invoice check, the fuel conversion, the catalogues and the passes would
            // change.
            install.append(QStringLiteral("data/factuur"),
                           {{{QStringLiteral("factnr"), 20240001}},
                            {{QStringLiteral("factnr"), 20240001}}});
            install.create(QStringLiteral("data/okkazie"),
                           widened(fieldsOf("okkazie"), QStringLiteral("brandstof"), 10));
            install.append(QStringLiteral("data/okkazie"),
                           {{{QStringLiteral("brandstof"), "Diesel"}}});
            install.append(QStringLiteral("data/klanten"), {{{QStringLiteral("diesel"), true}}});
            for (const char *cp : {"data/cp1", "data/cp2"})
                install.create(QString::fromLatin1(cp), catalogue);
            // Only codes gets a template below, which leaves klanten as the missing one. codes
            // comes first in the list, so a program that checked table by table while converting
            // would already have changed it.
            listTables(install, {QStringLiteral("codes"), QStringLiteral("klanten")});
            if (c.withTemplates) {
                // The catalogues and fcvar do have their templates, so dbreorg too has only
                // klanten to stop at.
                for (const char *t : {"datanew/cp1", "datanew/cp2", "datanew/cp3"})
                    install.create(QString::fromLatin1(t), catalogue);
                install.create(QStringLiteral("datanew/fcvar"), fieldsOf("fcvar"));
                install.create(QStringLiteral("datanew/codes"), fieldsOf("codes"));
            } else {
                // listTables() made the folder, so it has to go again for this case.
                QDir(install.path(QStringLiteral("datanew"))).removeRecursively();
            }
            // Hashed once the set-up is complete; otherwise the set-up itself would count as a
            // change.
            const auto before = install.hashes();

            runProgram(program, *install.ctx);

            EXPECT_EQ(install.changedSince(before), QStringList());
            // dbreorg first announces that it is starting, so its refusal is the second message,
            // and that of dbreorg2 the first. value() gives an empty string when there is no such
            // message, so the comparison fails without reading outside the list.
            EXPECT_EQ(install.ui.messages().value(program == Program::General ? 1 : 0), c.message);
            EXPECT_EQ(install.waits(), 0);
            expectEndState(install);
        }
    }
}

// Copying back may start only after the listed tables have been poured over. Here codes succeeds
// in datanew, klanten fails after it, and neither may reach data.
TEST(StructureUpgrade, AFailedTableLeavesEveryTableAsItWas)
{
    Install install;
    install.append(QStringLiteral("data/codes"), {{{QStringLiteral("artikel"), "OLIE"}}});
    listTables(install, {QStringLiteral("codes"), QStringLiteral("klanten")});
    install.create(QStringLiteral("datanew/codes"), fieldsOf("codes"));
    install.create(QStringLiteral("datanew/klanten"), fieldsOf("klanten"));
    // The fixed part of a DBF header alone takes 32 bytes, so a file of 20 bytes cannot be read as
    // a table.
    ASSERT_TRUE(QFile::resize(install.dbf(QStringLiteral("data/klanten")), 20));
    const auto before = install.hashes();
    // The stopped run uses a single key; a second one would be left in the queue and fail
    // expectEndState().
    install.enterKeys(1);

    maintenance::dbreorg2(*install.ctx);

    auto after = install.hashes();
    // Goes through the files known beforehand, so files that the run added, such as a safety copy,
    // play no part.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    const QStringList printed = install.ui.printed();
    EXPECT_TRUE(printed.contains(line("codes", " is getransfereerd naar datanew")));
    // The reason after the colon depends on the error, so only the start of the line is compared.
    EXPECT_TRUE(std::any_of(printed.cbegin(), printed.cend(), [](const QString &l) {
        return l.startsWith(line("klanten", " kon niet getransfereerd worden: "));
    })) << printed.join(u'\n').toStdString();
    EXPECT_EQ(printed.last(),
              QStringLiteral("De upgrade werd gestopt, er werd niets gecopieerd: de data staat nog "
                             "zoals voordien"));
    EXPECT_FALSE(printed.contains(line("codes", " is gecopieerd naar local")));
    expectEndState(install);
}

// With datadir filled in, the tables are read from the cloud folder and copied back to it. The
// klanten in data must keep its hash, and the safety copy must hold the cloud file, not the local
// one.
TEST(StructureUpgrade, WithTheCloudDirectoryInUseTheCloudTablesAreConverted)
{
    Install install;
    const QString cloud = install.tmp.filePath(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    install.append(QStringLiteral("data/fcvar"), {{{QStringLiteral("datadir"), cloud}}});
    const QString plate = QStringLiteral("nummerpl");
    const QList<store::FieldDef> old{{plate, 'C', 10}};
    ASSERT_TRUE(store::createTable(cloud + QStringLiteral("/klanten.dbf"), old).ok());
    {
        // These work areas live only in this block, so they are gone before the file is read as
        // raw bytes and before the upgrade opens it.
        store::WorkAreas areas;
        ASSERT_TRUE(areas.use(1, cloud + QStringLiteral("/klanten.dbf")).ok());
        ASSERT_TRUE(areas.area(1).appendBlank().ok());
        ASSERT_TRUE(areas.area(1).replace(plate, store::Value("1ABC001")).ok());
    }
    QFile cloudFile(cloud + QStringLiteral("/klanten.dbf"));
    ASSERT_TRUE(cloudFile.open(QIODevice::ReadOnly));
    const QByteArray oldCloud = cloudFile.readAll();
    cloudFile.close();
    listTables(install, {QStringLiteral("klanten")});
    install.create(QStringLiteral("datanew/klanten"),
                   {{plate, 'C', 10}, {QStringLiteral("nieuw"), 'C', 5}});
    const QByteArray localBefore = install.hashes().value(QStringLiteral("data/klanten.dbf"));
    install.enterKeys(3);

    maintenance::dbreorg2(*install.ctx);

    store::Error e;
    auto converted = store::Table::open(
            cloud + QStringLiteral("/klanten.dbf"), store::OpenMode::Shared, &e);
    ASSERT_TRUE(converted) << e.reason.toStdString();
    // One record and the field nieuw together show that the structure is new and that the existing
    // customer came along.
    EXPECT_EQ(converted->recordCount(), 1u);
    EXPECT_GE(converted->fieldIndex(u"nieuw"), 0);
    EXPECT_EQ(install.hashes().value(QStringLiteral("data/klanten.dbf")), localBefore);
    const QStringList copies = safetyCopies(install);
    ASSERT_EQ(copies.size(), 1);
    QFile saved(copies[0] + QStringLiteral("/klanten.dbf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), oldCloud);
    EXPECT_TRUE(install.ui.printed().contains(line("klanten", " is gecopieerd naar de cloud")));
    expectEndState(install);
}

// cp1 and cp2 are replaced by their templates, but cp3 is taken from its template only when data
// has none: an existing cp3 keeps "oud" although its template says "nieuw". The configuration gets
// the new structure and keeps its contents.
TEST(StructureUpgrade, GeneralModeRefreshesTheCataloguesAndConvertsTheConfiguration)
{
    for (const bool ownActivities : {true, false}) {
        SCOPED_TRACE(ownActivities ? "cp3 present" : "cp3 missing");
        Install install;
        const QString code = QStringLiteral("code");
        // The configuration in an older structure, without the cloud directory field.
        install.create(QStringLiteral("data/fcvar"),
                       withoutField(fieldsOf("fcvar"), QStringLiteral("datadir")));
        install.append(QStringLiteral("data/fcvar"), {{{QStringLiteral("fcnaam"), "Garage Test"}}});
        for (const char *cp : {"cp1", "cp2", "cp3"}) {
            // In this case cp3 is set up after the loop, with "sjabloon" in its template, so that
            // its origin can be told from that of cp1 and cp2.
            if (QLatin1String(cp) == QLatin1String("cp3") && !ownActivities)
                continue;
            install.create(QStringLiteral("data/") + QLatin1String(cp), catalogue);
            install.append(QStringLiteral("data/") + QLatin1String(cp), {{{code, "oud"}}});
            install.create(QStringLiteral("datanew/") + QLatin1String(cp), catalogue);
            install.append(QStringLiteral("datanew/") + QLatin1String(cp), {{{code, "nieuw"}}});
        }
        if (!ownActivities) {
            // A fresh installation already has a cp3, which has to go before this case means
            // anything.
            ASSERT_TRUE(QFile::remove(install.dbf(QStringLiteral("data/cp3"))));
            install.create(QStringLiteral("datanew/cp3"), catalogue);
            install.append(QStringLiteral("datanew/cp3"), {{{code, "sjabloon"}}});
        }
        install.create(QStringLiteral("datanew/fcvar"), fieldsOf("fcvar"));
        // Nothing is listed, so the conversion of fcvar checked below does not come from the work
        // list.
        listTables(install, {});
        install.enterKeys(3);

        maintenance::dbreorg(*install.ctx);

        EXPECT_EQ(install.column(QStringLiteral("data/cp1"), code), QStringList{"nieuw"});
        EXPECT_EQ(install.column(QStringLiteral("data/cp2"), code), QStringList{"nieuw"});
        EXPECT_EQ(install.column(QStringLiteral("data/cp3"), code),
                  QStringList{ownActivities ? "oud" : "sjabloon"});
        EXPECT_TRUE(install.fieldNames(QStringLiteral("data/fcvar"))
                            .contains(QStringLiteral("datadir")));
        EXPECT_EQ(install.column(QStringLiteral("data/fcvar"), QStringLiteral("fcnaam")),
                  QStringList{"Garage Test"});
        // The poured configuration is cleared from the template again, as happens with klanten in
        // the first test.
        EXPECT_TRUE(install.column(QStringLiteral("datanew/fcvar"), QStringLiteral("fcnaam"))
                            .isEmpty());

        const QString data = QDir::toNativeSeparators(install.path(QStringLiteral("data")));
        EXPECT_EQ(install.ui.messages(),
                  (QStringList{QStringLiteral("dbreorg programma wordt opgestart in ")
                                       + QDir::toNativeSeparators(install.dir),
                               QStringLiteral("FCVAR database in ") + data
                                       + QStringLiteral(
                                               " converteren en variabele datadir toevoegen")}));
        QStringList first{line("cp1", " is gecopieerd naar local"),
                          line("cp2", " is gecopieerd naar local")};
        if (!ownActivities)
            first.append(line("cp3", " is gecopieerd naar local"));
        first << line("fcvar", " is getransfereerd naar datanew")
              << line("fcvar", " is gecopieerd naar local")
              << line("fcvar", " is succesvol ge-upgrade-d en is opgeschoond in de datanew map")
              << QStringLiteral("de data is lokaal in directory ") + data;
        // Only the first lines are compared; what the program prints after them is left open.
        EXPECT_EQ(install.ui.printed().mid(0, first.size()), first);
        expectEndState(install);
    }
}

// upgrade() uses neither the work list nor datanew: its template newklanten lies in the root,
// beside data. Without it the program says so and changes no file, and it uses two keys either
// way.
TEST(CustomerTableUpgrade, TakesTheNewStructureFromNewklanten)
{
    for (const bool withTemplate : {true, false}) {
        SCOPED_TRACE(withTemplate ? "with newklanten" : "without newklanten");
        Install install;
        const QString plate = QStringLiteral("nummerpl");
        install.append(QStringLiteral("data/klanten"),
                       {{{plate, "1ABC001"}}, {{plate, "1ABC002"}}});
        install.markDeleted(QStringLiteral("data/klanten"), 2);
        if (withTemplate) {
            // The present structure plus one field, so nieuw appearing in data shows that the
            // template was used.
            auto fields = fieldsOf("klanten");
            fields.append({QStringLiteral("nieuw"), 'C', 5});
            install.create(QStringLiteral("newklanten"), fields);
        }
        const auto before = install.hashes();
        install.enterKeys(2);

        maintenance::upgrade(*install.ctx);

        QStringList expected{QStringLiteral("de factuurdatabases wordt aangepast"),
                             QStringLiteral("Dit programma wordt gebruikt om de bestaande database "
                                            "bestanden"),
                             QStringLiteral("terug op te bouwen vanaf de new databases in de root "
                                            "directory"),
                             QStringLiteral("om de nieuwe structuur in de database te zetten"),
                             {},
                             QStringLiteral("druk op enter om verder te gaan")};
        if (!withTemplate)
            expected.append(QStringLiteral("newklanten is niet gevonden"));
        EXPECT_EQ(install.ui.printed(), expected);
        if (withTemplate) {
            EXPECT_TRUE(install.fieldNames(QStringLiteral("data/klanten"))
                                .contains(QStringLiteral("nieuw")));
            EXPECT_EQ(install.column(QStringLiteral("data/klanten"), plate),
                      QStringList{"1ABC001"});
        } else {
            EXPECT_EQ(install.changedSince(before), QStringList());
        }
        EXPECT_EQ(install.ui.pendingAnswers(), 0);
        // Stricter than expectEndState(): the slot of the configuration has to be closed as well.
        for (int slot = 1; slot <= store::WorkAreas::SlotCount; ++slot)
            EXPECT_FALSE(install.ctx->workAreas().area(slot).isOpen()) << slot;
    }
}

} // namespace
