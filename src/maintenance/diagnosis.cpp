/*
 * Checks the main tables in sections: each opens and orders one table through openSection, walks
 * it comparing neighbouring records, prints what it finds and closes its slot. dbdiag2 runs the
 * sections on the program's own tables, dbdiag on a fresh copy of another directory, which it
 * makes the whole search path for that time. The Walk value handed down carries the differences
 * between the two. Customers and codes that break a rule go through DeletionReport, while
 * duplicate invoice and chassis numbers are only printed. Both entry points read the report path
 * and the screen language before they close the work areas.
 */
#include "maintenance/diagnosis.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "maintenance/maintenanceentries.h"
#include "platform/fileutil.h"
#include "store/damagetext.h"
#include "store/tableops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace maintenance {

namespace {

constexpr int windowRows = 40;
constexpr int windowCols = 120;
constexpr int numberWidth = 10;

const QString waitPrompt = QStringLiteral("druk op toets om verder te gaan");

// Pads on the left to ten columns so that numbers line up: 20240017 gets two spaces in front. A
// number longer than ten digits is printed whole, not cut.
QString number10(qint64 n)
{
    return QString::number(n).rightJustified(numberWidth, u' ');
}

void heading(app::Screen &screen, const QString &text, int hyphens)
{
    screen.print(text);
    screen.print(QString(hyphens, u'-'));
}

// The wait keeps the section's lines in view until the user has read them; openSection uses it too
// after a table that did not open.
void endSection(app::Screen &screen, int emptyLines)
{
    for (int i = 0; i < emptyLines; ++i)
        screen.print();
    screen.waitKey(waitPrompt);
}

// A field of nothing but spaces counts as blank.
bool blank(const store::WorkArea &area, QStringView field)
{
    return area.text(field).trimmed().isEmpty();
}

// The order of the table's tag; a table of another layout without the tag is given a
// temporary index on the field instead.
store::Error orderBy(store::WorkArea &area, const QString &tag, const QString &field)
{
    // Whatever setOrder fails on, the index is tried next, so the caller only ever sees the error
    // of indexOn.
    if (area.setOrder(tag).ok())
        return {};
    return store::indexOn(area, field, tag);
}

// Every record the diagnosis deletes is written to the report file first, with its contents,
// so that it can be found and typed in again; a record that cannot be written down stays.
class DeletionReport
{
public:
    // Only keeps the path. The file is opened again for each deletion, so a run that deletes
    // nothing does not create it.
    explicit DeletionReport(QString path)
        : m_path(std::move(path))
    {}

    void remove(store::WorkArea &area,
                const QString &reason,
                app::Screen &screen,
                store::TextLanguage language) const
    {
        // One moment for both lines, so that the reason and the contents below it carry the same
        // time.
        const QDateTime now = QDateTime::currentDateTime();
        const QString path = QDir::toNativeSeparators(area.table()->path());
        const QByteArray lines = app::eventLine(
                                         QStringLiteral("%1 record %2 verwijderd: %3")
                                                 .arg(path, QString::number(area.recno()), reason),
                                         now)
                                 + app::eventLine(QStringLiteral("    ") + contents(area), now);
        // Opened for appending, so the records of earlier runs stay in the file.
        QFile file(m_path);
        // All three must succeed before the record may go: a short write counts as a failure, and
        // flush pushes out what QFile still buffers, so that a full disk shows here and not after
        // the deletion.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)
            || file.write(lines) != lines.size() || !file.flush()) {
            screen.print(QStringLiteral("De record werd niet verwijderd: het verslag ")
                         + QDir::toNativeSeparators(m_path)
                         + QStringLiteral(" kan niet geschreven worden"));
            return;
        }
        if (const store::Error e = area.deleteRecord())
            screen.print(QStringLiteral("De record kon niet verwijderd worden: ")
                         + app::storeReason(e, language));
    }

private:
    // Gives the record as "field=value; field=value". A field that does not appear in the line was
    // null, false or empty.
    static QString contents(const store::WorkArea &area)
    {
        QStringList parts;
        for (const store::Field &f : area.table()->fields()) {
            const store::Value v = area.value(f.name);
            if (v.isNull() || v == store::Value(false))
                continue;
            QString text = v.toText().trimmed();
            if (text.isEmpty())
                continue;
            // The pair goes first, so that one Windows line break gives one " / ". With the single
            // characters first, it would give two. No line break is left, so the record stays on
            // one line of the report.
            text.replace(QLatin1String("\r\n"), QLatin1String(" / "));
            text.replace(u'\r', QLatin1String(" / "));
            text.replace(u'\n', QLatin1String(" / "));
            parts.append(f.name.toLower() + u'=' + text);
        }
        return parts.join(QLatin1String("; "));
    }

    QString m_path;
};

// Own is the walk over the program's own tables, Previous the one over the copy dbdiag makes. Own
// marks cash invoices as paid, rebuilds the indexes of codes and deletes customers with neither
// name nor data; Previous does none of these and rebuilds the indexes of factuur instead.
enum class Walk { Own, Previous };

// Opens the table of a section and puts it in order: false when the section is skipped, for
// a table that is missing or holds no record, or one that does not open (said on the screen
// with the store's reason and, on the next line, why in the screen's language, then the wait,
// so that the user sees it).
QString uniqueDir(const QString &base);

// A header that counts fewer records than its file holds whole: the table's files are copied
// aside first, then the records held are counted in and its tags rebuilt. False when that
// could not be done; the screen says why.
bool countRecordsIn(app::RunContext &ctx,
                    app::Screen &screen,
                    store::TextLanguage language,
                    const QString &name,
                    const store::Error &damage)
{
    const bool french = language == store::TextLanguage::French;
    const QFileInfo table(damage.file);
    const QString copy = uniqueDir(ctx.path(QStringLiteral("diagnose")));
    // Set beforehand for the case that mkpath fails, which gives no reason of its own; copyTable
    // receives the same string for its reason.
    QString error = QStringLiteral("%1 cannot be created").arg(copy);
    // The copy comes before any change to the table: when either step fails, the function returns
    // with the table as it was.
    if (!QDir().mkpath(copy)
        || !platform::files::copyTable(table.absolutePath(),
                                       table.completeBaseName(),
                                       copy,
                                       {},
                                       platform::files::tableExtensions,
                                       &error)) {
        screen.print((french ? QStringLiteral("%1 n'a pas été réparé : la copie a échoué : ")
                             : QStringLiteral("%1 werd niet hersteld: de kopie is mislukt: "))
                             .arg(table.fileName())
                     + error);
        return false;
    }
    qint64 counted = 0, held = 0;
    // The qualified name calls the store's function, which works on the file itself; the function
    // around it only adds the copy and the messages. Both counts are kept for the lines printed
    // and logged below.
    if (const store::Error e = store::countRecordsIn(damage.file, &counted, &held)) {
        screen.print((french ? QStringLiteral("%1 n'a pas été réparé : ")
                             : QStringLiteral("%1 werd niet hersteld: "))
                             .arg(table.fileName())
                     + store::damageText(e, language));
        app::tolog(ctx,
                   QStringLiteral("diagnosis: %1 not repaired: %2").arg(damage.file, e.reason));
        return false;
    }
    const QString copyShown = QDir::toNativeSeparators(copy);
    screen.print(french ? QStringLiteral("%1 réparé : l'en-tête comptait %2 enregistrements, le "
                                         "fichier en contient %3 ; copie d'avant dans %4")
                                  .arg(table.fileName())
                                  .arg(counted)
                                  .arg(held)
                                  .arg(copyShown)
                        : QStringLiteral("%1 hersteld: de kop telde %2 records, het bestand bevat "
                                         "er %3; kopie van ervoor in %4")
                                  .arg(table.fileName())
                                  .arg(counted)
                                  .arg(held)
                                  .arg(copyShown));
    app::tolog(ctx,
               QStringLiteral("diagnosis: table %1, file %2: the header counted %3 records, the "
                              "file holds %4; counted in, copy before in %5")
                       .arg(name, damage.file)
                       .arg(counted)
                       .arg(held)
                       .arg(copy));
    return true;
}

// On true the table is open in its slot, in order and at its first record, and the caller has to
// close the slot. On false there is nothing to close: the slot was either not opened here or
// closed again. Without a mode, the default of WorkAreas::use applies.
bool openSection(app::RunContext &ctx,
                 app::Screen &screen,
                 store::TextLanguage language,
                 int slot,
                 const QString &name,
                 std::optional<store::OpenMode> mode,
                 const std::function<store::Error(store::WorkArea &)> &prepare)
{
    store::WorkAreas &areas = ctx.workAreas();
    // A table that is not found is passed over without a line or a wait.
    if (areas.resolve(name).isEmpty())
        return false;
    store::Error e = mode ? areas.use(slot, name, *mode) : areas.use(slot, name);
    // Only a header that counts too few is repaired. Counted 120 and held 123 leads to the repair;
    // counted 123 and held 120 goes on to the error lines below, as does a repair that failed.
    if (e.damage == store::Error::Damage::RecordCountMismatch && e.held > e.counted
        && countRecordsIn(ctx, screen, language, name, e)) {
        // The first attempt ended in an error, so the repaired file is opened anew. Its tags were
        // made for the lower count, hence the reindex before anything walks in their order.
        e = mode ? areas.use(slot, name, *mode) : areas.use(slot, name);
        if (!e)
            e = areas.area(slot).reindex();
    }
    store::WorkArea &area = areas.area(slot);
    // Runs only on a table that opened without error; an error from prepare ends the section in
    // the same way as one from opening.
    if (!e)
        e = prepare(area);
    if (e) {
        areas.close(slot);
        screen.print(QStringLiteral("database ") + name
                     + QStringLiteral(" kon niet nagekeken worden: ") + e.reason);
        screen.print(store::damageText(e, language));
        endSection(screen, 2);
        return false;
    }
    area.goTop();
    // An empty table is closed here without a heading, so the sections can count on at least one
    // record.
    if (area.eof()) {
        areas.close(slot);
        return false;
    }
    return true;
}

// Walks in the order of factnr set when the section opened. The field changed is not the one the
// walk is ordered on, so a record keeps its place and skip goes on to the next invoice.
void markCashPaid(store::WorkArea &invoices, app::Screen &screen, store::TextLanguage language)
{
    heading(screen,
            QStringLiteral("facturen die cash of met bancontact betaald zijn op aanvinken als "
                           "betaald (error 20200829)"),
            78);
    for (invoices.goTop(); !invoices.eof(); invoices.skip()) {
        // Trimmed and put in upper case, so "c " counts as "C".
        const QString payment = invoices.text(u"betaling").trimmed().toUpper();
        // Invoices already marked as paid are passed over, so a second run does not report them
        // again.
        if ((payment != QLatin1String("C") && payment != QLatin1String("T"))
            || invoices.logical(u"betaald"))
            continue;
        const qint64 number = invoices.number(u"factnr").toInt();
        // An invoice that cannot be changed is reported by number and the walk goes on with the
        // next.
        if (const store::Error e = invoices.replace(u"betaald", store::Value(true))) {
            screen.print(QStringLiteral("Factuur nr ") + number10(number)
                         + QStringLiteral(" kon niet gewijzigd worden: ")
                         + app::storeReason(e, language));
            continue;
        }
        screen.print(QStringLiteral("Factuur nr ") + number10(number)
                     + QStringLiteral(" is gewijzigd in status betaald omdat het cash of met "
                                      "bancontact is betaald "));
    }
}

void checkInvoices(app::RunContext &ctx,
                   app::Screen &screen,
                   store::TextLanguage language,
                   Walk walk)
{
    const auto prepare = [walk](store::WorkArea &area) -> store::Error {
        // Rebuilt before the order is set, since the number check compares neighbours and a stale
        // index would put the wrong ones side by side.
        if (walk == Walk::Previous) {
            if (store::Error e = area.reindex())
                return e;
        }
        return orderBy(area, QStringLiteral("factnr"), QStringLiteral("factnr"));
    };
    if (!openSection(ctx,
                     screen,
                     language,
                     app::slot::header,
                     QStringLiteral("factuur"),
                     store::OpenMode::Exclusive,
                     prepare))
        return;
    store::WorkArea &invoices = ctx.workAreas().area(app::slot::header);
    if (walk == Walk::Own)
        markCashPaid(invoices, screen, language);
    heading(screen, QStringLiteral("Nakijken van factuur database"), 29);
    // Sets the order on factnr again itself and leaves printing an error to its caller, which
    // happens just below.
    const InvoiceCheck check = checkInvoiceNumbers(invoices, screen);
    if (check.error)
        screen.print(QStringLiteral("database factuur kon niet nagekeken worden: ")
                     + app::storeReason(check.error, language));
    // Before the wait, so that the paid marks do not depend on when the user presses a key.
    invoices.table()->flush();
    endSection(screen, 2);
    ctx.workAreas().close(app::slot::header);
}

// Which rule, if any, deletes the customer; empty when it stays.
QString customerFault(const store::WorkArea &c, Walk walk, bool first, const QString &lastKept)
{
    // The rules run in a fixed order and the first that applies gives the text, which serves both
    // as the line on the screen and as the reason in the report file.
    const QString name = c.text(u"klantnaam");
    const QString plate = c.text(u"nummerpl");
    if (plate.trimmed().isEmpty()) {
        return first ? QStringLiteral("Er is een klant gevonden zonder nummerplaat (leeg): ") + name
                     : QStringLiteral("Er is een klant gevonden zonder nummerplaat (leeg) :")
                               + name;
    }
    // The first record in plate order is judged on its plate alone; the rules on missing data and
    // equal plates start at the second.
    if (first)
        return {};
    // All four must be blank: a customer with only a street filled in has data and stays.
    const bool noData = blank(c, u"straat") && blank(c, u"plaats") && blank(c, u"chassisnr")
                        && blank(c, u"merk");
    const bool noName = name.trimmed().isEmpty();
    // In the Previous walk such a record is not deleted for being empty, but goes on to the
    // comparison of plates.
    if (walk == Walk::Own && noData && noName)
        return QStringLiteral("Er zijn lege nummerplaten gevonden :") + plate;
    if (noData && !noName) {
        return walk == Walk::Own
                       ? QStringLiteral("Er is een klant gevonden zonder gegevens (adres, merk, "
                                        "chassisnr) :")
                                 + name
                       : QStringLiteral("Er is een klant gevonden zonder gegevens (adres, merk, "
                                        "chassisnr): ")
                                 + name;
    }
    // Compared with the last customer kept, not the last one seen. Of three later records with the
    // same plate, where the first has a name but no data, that one goes for its missing data, the
    // second stays and the third goes as a duplicate. Upper and lower case count as equal.
    if (plate.trimmed().compare(lastKept, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Er zijn klanten met gelijke nummerplaten: ") + plate;
    return {};
}

void checkCustomers(app::RunContext &ctx,
                    app::Screen &screen,
                    store::TextLanguage language,
                    const DeletionReport &report,
                    Walk walk)
{
    if (!openSection(ctx,
                     screen,
                     language,
                     app::slot::klanten,
                     QStringLiteral("klanten"),
                     store::OpenMode::Exclusive,
                     [](store::WorkArea &area) {
                         return orderBy(
                                 area, QStringLiteral("nummerpl"), QStringLiteral("nummerpl"));
                     }))
        return;
    store::WorkArea &customers = ctx.workAreas().area(app::slot::klanten);
    heading(screen, QStringLiteral("Nakijken van klanten database"), 29);
    bool found = false;
    bool first = true;
    QString lastKept;
    for (customers.goTop(); !customers.eof(); customers.skip()) {
        const QString fault = customerFault(customers, walk, first, lastKept);
        // Cleared after the first record even when that one is deleted.
        first = false;
        if (fault.isEmpty()) {
            // Stored trimmed because customerFault compares it with a trimmed plate. A deleted
            // record leaves it unchanged.
            lastKept = customers.text(u"nummerpl").trimmed();
            continue;
        }
        // Tells that a fault was met, not that a record went: remove leaves the record in place
        // when the report cannot be written.
        found = true;
        screen.print(fault);
        report.remove(customers, fault, screen, language);
    }
    if (!found)
        screen.print(
                QStringLiteral("Er zijn geen onregelmatigheden gevonden in de klanten database"));
    // Unlike the codes section, this one does not pack the table after deletions.
    customers.table()->flush();
    endSection(screen, 2);
    ctx.workAreas().close(app::slot::klanten);
}

void checkCodes(app::RunContext &ctx,
                app::Screen &screen,
                store::TextLanguage language,
                const DeletionReport &report,
                Walk walk)
{
    const auto prepare = [walk](store::WorkArea &area) -> store::Error {
        // Here it is the Own walk that rebuilds first, the reverse of checkInvoices; the codes of
        // the copy are walked with the index they came with.
        if (walk == Walk::Own) {
            if (store::Error e = area.reindex())
                return e;
        }
        return orderBy(area, QStringLiteral("artikel"), QStringLiteral("artikel"));
    };
    if (!openSection(ctx,
                     screen,
                     language,
                     app::slot::codes,
                     QStringLiteral("codes"),
                     store::OpenMode::Exclusive,
                     prepare))
        return;
    store::WorkArea &codes = ctx.workAreas().area(app::slot::codes);
    heading(screen, QStringLiteral("Nakijken van de code database"), 29);
    bool found = false;
    bool first = true;
    QString before;
    for (codes.goTop(); !codes.eof(); codes.skip()) {
        const QString code = codes.text(u"artikel");
        QString fault;
        if (code.trimmed().isEmpty()) {
            // Empty codes are deleted wherever they stand; being first only changes the wording.
            fault = first ? QStringLiteral(
                            "Er is een leeg artikel gevonden, de lege code werd verwijderd")
                          : QStringLiteral(
                                  "Er is leeg artikel gevonden, deze code werd verwijderd!");
        } else if (!first && code.compare(before, Qt::CaseInsensitive) == 0) {
            // In the order of artikel equal codes follow each other, so of "AB1", "AB1", "AB1" the
            // first stays and the other two are deleted.
            fault = QStringLiteral("Er zijn gelijke codes/artikels gevonden :") + code
                    + QStringLiteral(", laatste code is verwijderd!");
        }
        first = false;
        // Also set after a deletion, unlike lastKept for customers. It changes no outcome: a
        // deleted code is either blank, which no filled code equals, or equal to the one that was
        // kept.
        before = code;
        if (fault.isEmpty())
            continue;
        found = true;
        screen.print(fault);
        report.remove(codes, fault, screen, language);
    }
    if (!found) {
        // The table is packed only when a fault was found. A pack that fails is reported, and the
        // section then ends as usual.
        screen.print(QStringLiteral(
                "Er zijn geen onregelmatigheden gevonden in de codes/artikel database"));
    } else if (const store::Error e = codes.pack()) {
        screen.print(QStringLiteral("database codes kon niet gepackt worden: ")
                     + app::storeReason(e, language));
    }
    endSection(screen, 2);
    ctx.workAreas().close(app::slot::codes);
}

// Duplicate chassis numbers are only reported: which of the cars is the right one is for the
// user to say. False when the table's section was skipped.
bool checkChassis(app::RunContext &ctx,
                  app::Screen &screen,
                  store::TextLanguage language,
                  int slot,
                  const QString &name,
                  const QString &tempIndex,
                  const QString &title,
                  int hyphens,
                  const QString &noneFound)
{
    // No mode is given, and the index is built anew under the caller's temporary name without
    // first looking for a tag.
    if (!openSection(ctx,
                     screen,
                     language,
                     slot,
                     name,
                     std::nullopt,
                     [&tempIndex](store::WorkArea &area) {
                         return store::indexOn(area, QStringLiteral("chassis"), tempIndex);
                     }))
        return false;
    store::WorkArea &cars = ctx.workAreas().area(slot);
    heading(screen, title, hyphens);
    bool found = false;
    bool first = true;
    QString before;
    for (cars.goTop(); !cars.eof(); cars.skip()) {
        const QString chassis = cars.text(u"chassis");
        // An exact comparison, case included, unlike the one for plates and codes. Each car is
        // held against the one before, so three with the same number give two lines.
        if (!first && chassis == before) {
            found = true;
            screen.print(QStringLiteral("Er zijn dubbele chassisnummers gevonden :") + chassis);
        }
        first = false;
        before = chassis;
    }
    if (!found)
        screen.print(noneFound);
    // There is no wait here: the two callers end the section differently, one of them depending on
    // the result.
    ctx.workAreas().close(slot);
    return true;
}

void checkUsedCars(app::RunContext &ctx, app::Screen &screen, store::TextLanguage language)
{
    // The wait follows only a section that ran. A table that failed to open has already had its
    // own wait, and a missing or empty one needs none.
    if (checkChassis(
                ctx,
                screen,
                language,
                app::slot::okkazie,
                QStringLiteral("okkazie"),
                QStringLiteral("okktemp"),
                QStringLiteral("Nakijken van okkazie database"),
                29,
                QStringLiteral("Er zijn geen onregelmatigheden gevonden in de okkazie database")))
        endSection(screen, 2);
}

// Only picks a name that does not exist yet; creating the directory is left to the caller.
QString uniqueDir(const QString &base)
{
    QDateTime when = QDateTime::currentDateTime();
    QString dir;
    // The name is assigned inside the condition. When the one for the current second is taken, the
    // next second is tried, until a name is free.
    while (QFileInfo::exists(dir = base + platform::files::timeStamp14(when)))
        when = when.addSecs(1);
    return dir;
}

} // namespace

QString diagnosisReportPath(const app::RunContext &ctx)
{
    return QFileInfo(app::eventLogPath(ctx)).dir().filePath(QStringLiteral("diagnose.txt"));
}

InvoiceCheck checkInvoiceNumbers(store::WorkArea &invoices, app::Screen &screen)
{
    InvoiceCheck result;
    // Set here and not left to the caller, because every comparison below depends on equal and
    // following numbers being neighbours. On an error the result goes back with found false and
    // nothing printed.
    result.error = orderBy(invoices, QStringLiteral("factnr"), QStringLiteral("factnr"));
    if (result.error)
        return result;
    bool first = true;
    qint64 before = 0;
    for (invoices.goTop(); !invoices.eof(); invoices.skip()) {
        const qint64 number = invoices.number(u"factnr").toInt();
        if (!first) {
            if (number == before) {
                result.found = true;
                screen.print(QStringLiteral("Er zijn dubbele factuurnummers gevonden :")
                             + number10(number));
            } else if (number > before + 1 && number / 10000 == before / 10000) {
                // Division by 10000 drops the last four digits. 20240007 followed by 20240009
                // gives 2024 twice and is reported as a gap; 20240051 followed by 20250001 gives
                // 2024 and 2025 and is not. A gap of several numbers gets one line, with the
                // invoices on either side.
                result.found = true;
                screen.print(QStringLiteral("Er ontbreken facturen tussen ") + number10(before)
                             + QStringLiteral(" en ") + number10(number));
            }
        }
        first = false;
        before = number;
    }
    // Also printed when there is no invoice or just one, since there is then nothing to compare.
    if (!result.found)
        screen.print(
                QStringLiteral("Er zijn geen onregelmatigheden gevonden in de factuur database"));
    return result;
}

void dbdiag2(app::RunContext &ctx)
{
    // Before the configuration closes: it tells where the event log lies.
    const DeletionReport report(diagnosisReportPath(ctx));
    store::WorkAreas &areas = ctx.workAreas();
    // Read from the configuration's area, so it has to come before closeAll.
    const store::TextLanguage language = config::screenLanguage(areas.area(app::slot::fcvar));
    // The sections use fixed slots and open several tables exclusively, so they start with nothing
    // open.
    areas.closeAll();
    {
        // The window lives until the end of this block, so it is still there while the
        // configuration is opened again.
        const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
        checkInvoices(ctx, *screen, language, Walk::Own);
        checkCustomers(ctx, *screen, language, report, Walk::Own);
        checkCodes(ctx, *screen, language, report, Walk::Own);
        checkUsedCars(ctx, *screen, language);
        // Uses the slot of codes for gvdwagen, which is free because checkCodes has closed it by
        // now.
        checkChassis(
                ctx,
                *screen,
                language,
                app::slot::codes,
                QStringLiteral("gvdwagen"),
                QStringLiteral("nwtemp"),
                QStringLiteral("Nakijken van nieuwe wagen database"),
                34,
                QStringLiteral(
                        "Er zijn geen onregelmatigheden gevonden in de nieuwe wagens database"));
        // The result of checkChassis is not looked at, so this last wait comes even when the
        // section was skipped.
        endSection(*screen, 1);
        areas.closeAll();
        areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    }
}

QString dbdiag(app::RunContext &ctx, app::Screen &screen, const QString &previousDir)
{
    // As in dbdiag2, the path and the language are settled while the configuration is still open.
    const DeletionReport report(diagnosisReportPath(ctx));
    store::WorkAreas &areas = ctx.workAreas();
    const store::TextLanguage language = config::screenLanguage(areas.area(app::slot::fcvar));
    // Built once for both ways out, so that the search path is the same after a failure as after a
    // full run.
    const QStringList ownPath{ctx.path(QStringLiteral("data")),
                              ctx.path(QStringLiteral("forms")),
                              ctx.path(QStringLiteral("prgs")),
                              ctx.path(QStringLiteral("reports")),
                              ctx.path(QStringLiteral("menus"))};
    areas.closeAll();

    // Stays empty, or is cleared again, when there is no usable copy; the test below rests on
    // that. The else-if assigns this variable in its opening part and does not declare another.
    QString copy;
    QString error;
    if (!QFileInfo(previousDir).isDir()) {
        screen.print(QStringLiteral("de map van het oude programma ")
                     + QDir::toNativeSeparators(previousDir)
                     + QStringLiteral(" werd niet gevonden"));
    } else if (copy = uniqueDir(ctx.path(QStringLiteral("fcdata")));
               !platform::files::copyAllFiles(previousDir, copy, &error)) {
        screen.print(QStringLiteral("de map van het oude programma kon niet gecopieerd worden: ")
                     + error);
        copy.clear();
    }
    if (copy.isEmpty()) {
        // Holds the line with the reason on the screen before the import's window goes on.
        screen.waitKey(waitPrompt);
        areas.setSearchPath(ownPath);
        return {};
    }

    screen.print(QStringLiteral("de databases van het oude programma worden nagekeken in de kopie ")
                 + QDir::toNativeSeparators(copy));
    // The copy is the only directory searched, so the sections find their tables there and their
    // deletions do not reach the program's own data.
    areas.setSearchPath({copy});
    // The same sections in the same order as dbdiag2, but without the one for new cars.
    checkInvoices(ctx, screen, language, Walk::Previous);
    checkCustomers(ctx, screen, language, report, Walk::Previous);
    checkCodes(ctx, screen, language, report, Walk::Previous);
    checkUsedCars(ctx, screen, language);
    endSection(screen, 2);
    // Closes the copy's tables before the search path goes back, so nothing from the copy stays
    // open for the caller.
    areas.closeAll();
    areas.setSearchPath(ownPath);
    return copy;
}

} // namespace maintenance
