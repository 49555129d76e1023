/*
 * Defines the layouts of the Car-Pass tables and the activity catalogue shipped with the program.
 * The catalogue goes into cp1 (main activities) and cp2 (sub-activities), each filled only while
 * it has no records. The tyre tests at the end recognise the shipped tyre rows by their exact
 * texts, so those rows and the tests must change together.
 */
#include "carpass/carpasstables.h"

#include "store/workareas.h"

#include <QDir>

namespace carpass {

// The widths up to volgnr add up to the batch line: 1 + 17 + 7 + 3 + 8 + 10 + 10 + 10 + 8 + 4 =
// 78. A changed width or order no longer matches that line. The name eersteregi has ten
// characters, the most a dBASE field name can hold.
store::TableDef carpassTable()
{
    // Text fields at the widths of the fixed batch line (78 characters), in line order, then the
    // invoice number.
    return {QStringLiteral("carpass"),
            {
                    {"recid", 'C', 1},
                    {"chassis", 'C', 17},
                    {"km", 'C', 7},
                    {"type", 'C', 3},
                    {"datum", 'C', 8},
                    {"ent1", 'C', 10},
                    {"ent2", 'C', 10},
                    {"ent3", 'C', 10},
                    {"eersteregi", 'C', 8},
                    {"volgnr", 'C', 4},
                    // Not in the batch line: the invoice the reading belongs to.
                    {"factnr", 'N', 8},
            },
            {}};
}

store::TableDef cpRequestTable()
{
    // Two digits for volgnr leave room for numbers up to 99.
    return {QStringLiteral("cpreq"),
            {{"factnr", 'N', 8},
             {"soort", 'C', 4},
             {"requestid", 'C', 60},
             {"datum", 'D', 8},
             {"volgnr", 'N', 2}},
            {}};
}

// Names up to 60 characters and codes up to 40: the longest shipped ones are 48 and 34.
store::TableDef cp1Table()
{
    return {QStringLiteral("cp1"), {{"nl0", 'C', 60}, {"fr0", 'C', 60}}, {}};
}

store::TableDef cp2Table()
{
    return {QStringLiteral("cp2"),
            {{"nl1", 'C', 60},
             {"nl2", 'C', 60},
             {"fr1", 'C', 60},
             {"fr2", 'C', 60},
             {"en1", 'C', 40},
             {"en2", 'C', 40}},
            {}};
}

store::TableDef cp3Table()
{
    // The language and code fields have the same widths as in cp2, so a catalogue row fits here
    // without being cut.
    return {QStringLiteral("cp3"),
            {{"factnr", 'N', 8},
             {"en1", 'C', 40},
             {"en2", 'C', 40},
             {"nl1", 'C', 60},
             {"nl2", 'C', 60},
             {"fr1", 'C', 60},
             {"fr2", 'C', 60},
             {"send", 'L', 1},
             {"tmerk", 'C', 20},
             {"tr", 'N', 2},
             {"tt", 'C', 11},
             {"tn", 'N', 1},
             {"werk1", 'C', 100}},
            {}};
}

QList<MainActivity> shippedMainActivities()
{
    // The first-level names of the sub-activities below repeat these pairs letter for letter;
    // rename them in both lists.
    return {{QStringLiteral("onderhoud"), QStringLiteral("entretien")},
            {QStringLiteral("banden"), QStringLiteral("pneus")}};
}

QList<CatalogueRow> shippedSubActivities()
{
    // The strings go in by position: Dutch main and sub name, French main and sub name, then the
    // two codes.
    return {{QStringLiteral("onderhoud"),
             QStringLiteral("jaarlijks onderhoud"),
             QStringLiteral("entretien"),
             QStringLiteral("entretien annuel"),
             QStringLiteral("MAINTENANCE"),
             QStringLiteral("PERIODIC_MAINTENANCE")},
            {QStringLiteral("banden"),
             QStringLiteral("monteren nieuwe banden"),
             QStringLiteral("pneus"),
             QStringLiteral("montage nouveau pneus"),
             QStringLiteral("TYRES"),
             QStringLiteral("NEW_TYRES")},
            {QStringLiteral("banden"),
             QStringLiteral("seizoenswissel banden met monteren nieuwe banden"),
             QStringLiteral("pneus"),
             QStringLiteral("changement saisonnier avec montage nouveau pneus"),
             QStringLiteral("TYRES"),
             QStringLiteral("SEASON_CHANGE_TYRES_WITH_NEW_TYRES")}};
}

// Expects cp1.dbf and cp2.dbf to exist in the directory and returns the first error met. The work
// areas are its own, so the slots of a running program are not touched.
store::Error shipCatalogue(const QString &dir)
{
    store::WorkAreas areas;
    for (int slot : {1, 2}) {
        const QString name = slot == 1 ? QStringLiteral("cp1.dbf") : QStringLiteral("cp2.dbf");
        // Both tables are opened before a row is written: when cp2 cannot be opened, cp1 is still
        // unchanged.
        if (store::Error e = areas.use(slot, QDir(dir).filePath(name), store::OpenMode::Exclusive))
            return e;
    }
    store::WorkArea &main = areas.area(1);
    store::WorkArea &sub = areas.area(2);
    // A single existing record is enough to skip the table, so a filled catalogue is neither
    // overwritten nor doubled. The two tables are judged apart: a filled cp1 does not stop an
    // empty cp2 from being filled.
    if (main.table()->recordCount() == 0) {
        for (const MainActivity &m : shippedMainActivities()) {
            // The blank record comes first, because the replaces that follow fill its fields.
            if (store::Error e = main.appendBlank())
                return e;
            if (store::Error e = main.replace(u"nl0", m.nl0))
                return e;
            if (store::Error e = main.replace(u"fr0", m.fr0))
                return e;
        }
    }
    if (sub.table()->recordCount() == 0) {
        for (const CatalogueRow &r : shippedSubActivities()) {
            if (store::Error e = sub.appendBlank())
                return e;
            // Pairs each field name with a pointer into the row, not a copy; the pointers are used
            // only while this row is current.
            const std::pair<const char16_t *, const QString *> fields[] = {{u"nl1", &r.nl1},
                                                                           {u"nl2", &r.nl2},
                                                                           {u"fr1", &r.fr1},
                                                                           {u"fr2", &r.fr2},
                                                                           {u"en1", &r.en1},
                                                                           {u"en2", &r.en2}};
            for (const auto &[field, value] : fields)
                if (store::Error e = sub.replace(field, *value))
                    return e;
        }
    }
    return store::Error::none();
}

bool isTyreActivityNl(const QString &nl2)
{
    // Fixed-width fields come padded with blanks, hence the trim. The comparison is otherwise
    // exact, case included: "Monteren nieuwe banden" does not match, nor does a season change
    // without new tyres.
    const QString n = nl2.trimmed();
    return n == u"monteren nieuwe banden"
           || n == u"seizoenswissel banden met monteren nieuwe banden";
}

bool isTyreActivityFr(const QString &fr2)
{
    const QString n = fr2.trimmed();
    return n == u"montage nouveau pneus"
           || n == u"changement saisonnier avec montage nouveau pneus";
}

bool isTyreActivityCode(const QString &en2)
{
    // Compares the second-level code: the main code TYRES alone gives false, as do
    // PERIODIC_MAINTENANCE and an empty field.
    const QString n = en2.trimmed();
    return n == u"NEW_TYRES" || n == u"SEASON_CHANGE_TYRES_WITH_NEW_TYRES";
}

} // namespace carpass
