/*
 * Runs the transfer window from opening the queue to acting on the answer. carpass2 takes the
 * queue exclusively, settles a batch sent earlier, then shows the list and passes the user's
 * choice to sendBatch, which closes the batch, writes and prepares its file and uploads it. The
 * outcome travels through ftpout.txt: send writes one line there, and carpass3 reads it back and
 * tells the user. After a complete transfer carpass3 marks the invoices and empties the queue, or
 * notes on the trailer that the marks are still due; after any other outcome it takes the trailer
 * off again.
 */
#include "carpass/batchtransfer.h"

#include "app/clock.h"
#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "carpass/batchlist.h"
#include "carpass/batchmarks.h"
#include "carpass/batchqueue.h"
#include "carpass/batchreport.h"
#include "carpass/carpassini.h"
#include "carpass/chainmessages.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "platform/ftps.h"
#include "platform/process.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace carpass {

namespace {

constexpr int textColumn = 5;
const QString anyKey = QStringLiteral("Druk op om het even welke toets om uit dit scherm te gaan");
const QString anyKeyFr = QStringLiteral("Press sur une bouton pour continuer");

QString ftpOutPath(const app::RunContext &ctx)
{
    return QDir(ctx.tarvdir()).filePath(QStringLiteral("ftpout.txt"));
}

void show(app::Screen &screen, const std::vector<std::pair<int, QString>> &lines)
{
    // Only the listed rows are written, so text that stands on other rows of the window stays.
    for (const auto &[row, text] : lines)
        screen.say(row, textColumn, text);
}

// Says what went wrong on the window and waits for a key.
void fail(app::Screen &screen, const QString &text)
{
    screen.say(5, textColumn, text);
    screen.waitKey();
}

void writeFtpOut(const app::RunContext &ctx, const QByteArray &line)
{
    // The file is replaced as a whole at the commit, so that it holds the line of one send and not
    // a growing log.
    QSaveFile f(ftpOutPath(ctx));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(line + "\r\n");
        f.commit();
    }
}

// The outside preparation program, when one is set: false after saying why it failed.
bool prepare(app::RunContext &ctx,
             app::Screen &screen,
             const CarPassIni &ini,
             const QString &batchName,
             const QString &sender,
             const QString &password,
             bool french)
{
    // Without a program the file is uploaded just as batchBytes made it.
    if (ini.preparationProgram.isEmpty())
        return true;
    platform::process::Options options;
    options.workingDir = ctx.tarvdir();
    options.timeoutMs = ini.preparationTimeoutMs;
    // The password goes in as a line on standard input and stays out of the argument list, which
    // carries the configured arguments followed by the batch name, the sender and the working
    // directory.
    options.standardInput = password.toUtf8() + '\n';
    const platform::process::Result r = platform::process::run(
            ini.preparationProgram,
            ini.preparationArguments + QStringList{batchName, sender, ctx.tarvdir()},
            options);
    options.standardInput.fill('\0');
    // An exit code says something only about a program that started and ended by itself, so all
    // three are tested, and the reason below is picked in the same order.
    if (r.started && r.finished && r.exitCode == 0)
        return true;
    const QString why = !r.started    ? QStringLiteral("not started")
                        : !r.finished ? QStringLiteral("stopped after %1 ms")
                                                .arg(ini.preparationTimeoutMs)
                                      : QStringLiteral("exit code %1").arg(r.exitCode);
    fail(screen,
         (french ? QStringLiteral("Préparation du fichier échouée (%1): %2")
                 : QStringLiteral("Voorbereiding van het bestand mislukt (%1): %2"))
                 .arg(ini.preparationProgram, why));
    return false;
}

QString marksLater(bool french, const QString &why)
{
    return french ? QStringLiteral("Car-Pass a reçu les données, mais les factures n'ont pas pu "
                                   "être marquées comme envoyées (%1). Elles le seront à la "
                                   "prochaine ouverture de la fenêtre carpass; les données ne "
                                   "seront pas renvoyées.")
                            .arg(why)
                  : QStringLiteral("Car-Pass heeft de gegevens ontvangen, maar de facturen "
                                   "konden niet als verstuurd gemarkeerd worden (%1). Dat "
                                   "gebeurt bij de volgende opening van het carpass venster; de "
                                   "gegevens worden niet opnieuw verstuurd.")
                            .arg(why);
}

// Sets the marks of a batch sent earlier whose invoices could not be marked then, and takes
// it out of the queue; false (nothing to be sent now) after saying why it still cannot.
bool finishSentBatch(app::RunContext &ctx, store::WorkArea &queue, bool french)
{
    // True also stands for having nothing to settle, so the caller can go on to the list.
    if (!holdsSentBatch(queue))
        return true;
    store::Error e;
    {
        // The book is opened before the unit so that the marks and the deletions are committed
        // together. Were the records dropped without the marks, the invoice numbers would be lost
        // with them.
        InvoiceBook book(ctx);
        store::UnitOfWork unit(ctx.workAreas());
        // The numbers are read from the queue's live readings, so marking has to come before
        // dropSentBatch deletes those.
        e = book.error().ok() ? book.mark(sentBatchInvoices(queue), true) : book.error();
        if (e.ok())
            e = dropSentBatch(queue);
        if (e.ok())
            e = unit.commit();
    }
    // Packing waits until the unit and the book have gone out of scope, and is done only when
    // everything before it succeeded.
    if (e.ok())
        e = queue.pack();
    if (!e.ok()) {
        ctx.ui().message(
                french ? QStringLiteral("Les factures de l'envoi précédent vers Car-Pass ne "
                                        "peuvent toujours pas être marquées (%1); rien n'est "
                                        "envoyé, réessayez plus tard.")
                                 .arg(app::storeReason(ctx.ui(), e))
                       : QStringLiteral("De facturen van de vorige verzending naar Car-Pass "
                                        "kunnen nog steeds niet gemarkeerd worden (%1); er wordt "
                                        "niets verstuurd, probeer later opnieuw.")
                                 .arg(app::storeReason(ctx.ui(), e)),
                app::Icon::Exclamation);
        return false;
    }
    ctx.ui().message(french ? QStringLiteral("Les factures de l'envoi précédent vers Car-Pass "
                                             "sont maintenant marquées comme envoyées.")
                            : QStringLiteral("De facturen van de vorige verzending naar "
                                             "Car-Pass zijn nu als verstuurd gemarkeerd."),
                     app::Icon::Information);
    return true;
}

// Writes the message on rows 5 to 9 and the key hint on row 12, then waits for a key. Row 10 is
// left alone, because send puts the cause there when the server could not be reached.
void sayResult(app::Screen &screen, FtpOutcome outcome, bool french)
{
    switch (outcome) {
    case FtpOutcome::UnknownHost:
        if (french)
            show(screen,
                 {{5, QStringLiteral("Vous n'etes pas ONLINE, pas de connection avec car-pass")},
                  {8, QStringLiteral("Verifier le reseau")},
                  {12, anyKeyFr}});
        else
            show(screen,
                 {{5, QStringLiteral("U bent niet ONLINE en er kan geen verbinding gemaakt")},
                  {6, QStringLiteral("worden met de carpass server")},
                  {8, QStringLiteral("Controleer uw internet verbinding")},
                  {12, anyKey}});
        break;
    case FtpOutcome::NotLoggedIn:
        if (french)
            show(screen,
                 {{5, QStringLiteral("Votre Car-Pass sender-id et/ou mot-de-passe sont")},
                  {6, QStringLiteral("pas correct (majuscules /minuscules)")},
                  {8, QStringLiteral("Verifier CPSENDERID et mot-de-passe dans ")},
                  {9, QStringLiteral("                Administration/configuration)")},
                  {12, anyKeyFr}});
        else
            show(screen,
                 {{5, QStringLiteral("Uw Car-Pass sender-id en/of uw paswoord zijn")},
                  {6, QStringLiteral("niet correct ingevuld (let op grote en kleine letters)")},
                  {8, QStringLiteral("Controleer uw CPSENDERID en Paswoord in het panel: ")},
                  {9, QStringLiteral("                Administratie/Systeemconfiguratie")},
                  {12, anyKey}});
        break;
    case FtpOutcome::Complete:
        if (french)
            show(screen,
                 {{5, QStringLiteral("Les données sont transferrer vers Car-Pass")},
                  {12, anyKeyFr}});
        else
            show(screen,
                 {{5,
                   QStringLiteral("De gegevens werden succesvol getransfereerd naar de "
                                  "car-pass server")},
                  {12, QStringLiteral("Druk op om het even welke toets")}});
        break;
    // After a failed or cancelled upload, send has already shown the reason and waited for a key,
    // so nothing is added here.
    case FtpOutcome::None:
        return;
    }
    screen.waitKey();
}

// Sends the closed batch off the screen's thread; ftpout.txt gets the outcome.
void send(app::RunContext &ctx,
          app::Screen &screen,
          const CarPassIni &ini,
          const QString &batchPath,
          const QString &sender,
          const QString &password,
          bool french)
{
    platform::ftps::Upload up;
    up.host = ini.ftpHost;
    up.port = ini.ftpPort;
    // When the ini names no separate user, the sender id is the login name.
    up.user = ini.ftpUser.isEmpty() ? sender : ini.ftpUser;
    up.password = password;
    up.remoteDir = ini.ftpDir;
    up.localFile = batchPath;
    up.remoteName = QFileInfo(batchPath).fileName();
    platform::ftps::Settings settings;
    settings.caBundle = ini.caBundle;
    settings.connectTimeoutMs = ini.connectTimeoutMs;
    settings.totalTimeoutMs = ini.ftpTimeoutMs;
    platform::ftps::Result r;
    // Without a host no upload is tried: r keeps its initial outcome and only gets the error text.
    if (ini.ftpHost.isEmpty()) {
        r.error = QStringLiteral("ftphost not set in carpass.ini");
    } else {
        // The work fills r by reference and r is read right after this call, so the code relies on
        // runWithProgress returning only when the upload has ended.
        ctx.ui().runWithProgress(messages::sendingBatch(french),
                                 [&](const platform::CancelFlag &cancelled) {
                                     // The flag comes by reference from the progress run, so the
                                     // pointer to it is cleared again once that run is over.
                                     settings.cancelled = &cancelled;
                                     r = platform::ftps::upload(up, settings);
                                 });
        settings.cancelled = nullptr;
    }
    up.password.fill(QLatin1Char('\0'));
    if (r.outcome != platform::ftps::Outcome::Sent)
        app::tolog(ctx,
                   QStringLiteral("Car-Pass bestand %1: %2")
                           .arg(up.remoteName, messages::logCause(r.failure, r.error)));
    // The phrases start after the line's first character, as the reader wants them.
    switch (r.outcome) {
    case platform::ftps::Outcome::Sent:
        writeFtpOut(ctx, "226 Transfer complete");
        return;
    case platform::ftps::Outcome::Unreachable:
        writeFtpOut(ctx, "ftp: Unknown host: " + r.error.toUtf8());
        // Does not wait for a key: sayResult adds its text around this row later and waits then.
        screen.say(10,
                   textColumn,
                   messages::cause(french,
                                   r.failure,
                                   QStringLiteral("%1:%2").arg(ini.ftpHost).arg(ini.ftpPort),
                                   ini.ftpTimeoutMs));
        return;
    case platform::ftps::Outcome::LoginRefused:
        // Nothing is shown here, because sayResult has its own text for a refused login.
        writeFtpOut(ctx, "530 Not logged in: " + r.error.toUtf8());
        return;
    case platform::ftps::Outcome::Cancelled:
        writeFtpOut(ctx, "ftp: cancelled");
        // The line just written holds none of the phrases readFtpOutcome knows, so the user has to
        // be told here.
        fail(screen, messages::cancelled(french));
        return;
    case platform::ftps::Outcome::Failed:
        writeFtpOut(ctx, "ftp: " + r.error.toUtf8());
        fail(screen,
             (french ? QStringLiteral("Le transfert a échoué: %1")
                     : QStringLiteral("De overdracht is mislukt: %1"))
                     .arg(r.error));
        return;
    }
}

// Closes the batch, writes and prepares its file, sends it and acts on the outcome.
void sendBatch(app::RunContext &ctx,
               app::Screen &screen,
               store::WorkArea &queue,
               const ChainHelpers &helpers,
               bool printReport)
{
    const config::FcVar fc = config::readFcVar(ctx.workAreas()[app::slot::fcvar]);
    const bool french = fc.frans;
    const QString sender = fc.cpsenderid.trimmed();
    const QDate day = app::today(ctx);
    const QString dir = QDir(ctx.tarvdir()).filePath(QStringLiteral("carpass/tmp"));
    QDir().mkpath(dir);
    // Nine names a day: a tenth send would overwrite a file already sent.
    const std::optional<int> n = freeBatchNumber(dir, day);
    if (!n) {
        fail(screen,
             french ? QStringLiteral("Déjà 9 envois vers Car-Pass aujourd'hui: le prochain demain")
                    : QStringLiteral("Vandaag werden al 9 bestanden naar Car-Pass gestuurd: de "
                                     "volgende kan morgen"));
        return;
    }
    // The number and the password are settled before closeBatch touches the queue, so a failure of
    // either can return with nothing to undo.
    std::optional<QString> password = helpers.password(ctx);
    if (!password) {
        fail(screen,
             french ? QStringLiteral("Le mot de passe Car-Pass ne peut pas être lu")
                    : QStringLiteral("Het Car-Pass paswoord kan niet gelezen worden"));
        return;
    }
    const CarPassIni ini = readCarPassIni(ctx.tarvdir());
    const QString name = batchFileName(day, *n);
    const QString path = QDir(dir).filePath(name);
    // From here on the queue may carry a trailer, so each way out either calls reopenBatch or
    // leaves the queue to carpass3.
    store::Error e = closeBatch(queue, sender, day, *n);
    if (e.ok()) {
        // The file gets its name only at the commit. A failed write therefore leaves the name
        // free, and freeBatchNumber, which goes by the files present, can give out the same number
        // again. Once written, the file is not deleted here, even when the preparation or the
        // upload fails, so the next try normally gets the next number.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(batchBytes(queue)) < 0 || !file.commit())
            e = store::Error::make(store::Error::Kind::Io, file.errorString());
    }
    if (!e.ok()) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        reopenBatch(queue);
    } else if (!prepare(ctx, screen, ini, name, sender, *password, french)) {
        reopenBatch(queue);
    } else {
        screen.say(2,
                   textColumn,
                   fc.oldTransferEncrypted()
                           ? QStringLiteral("carpass file transfert initiated, encryption on")
                           : QStringLiteral("carpass file transfert initiated, encryption off"));
        // send returns nothing; carpass3 learns from ftpout.txt how it went, which is why the two
        // must run in this order.
        send(ctx, screen, ini, path, sender, *password, french);
        screen.say(3, textColumn, QStringLiteral("carpass file transfert executed"));
        carpass3(ctx, screen, queue, printReport);
    }
    password->fill(QLatin1Char('\0'));
}

} // namespace

// The first line that holds a known phrase decides. A phrase counts only with something in front
// of it: in 226 Transfer complete it is found at position 4 and accepted, while a line that begins
// with the phrase gives 0 and is passed over. The search is case-sensitive, and lines without a
// phrase give None.
FtpOutcome readFtpOutcome(const QStringList &lines)
{
    static const std::pair<QString, FtpOutcome> phrases[] = {
            {QStringLiteral("Unknown host"), FtpOutcome::UnknownHost},
            {QStringLiteral("Not logged in"), FtpOutcome::NotLoggedIn},
            {QStringLiteral("Transfer complete"), FtpOutcome::Complete}};
    for (const QString &line : lines)
        for (const auto &[phrase, outcome] : phrases)
            if (line.indexOf(phrase) > 0)
                return outcome;
    return FtpOutcome::None;
}

bool carpass3(app::RunContext &ctx, app::Screen &screen, store::WorkArea &queue, bool printReport)
{
    const config::FcVar fc = config::readFcVar(ctx.workAreas()[app::slot::fcvar]);
    QStringList lines;
    QFile f(ftpOutPath(ctx));
    // When the file cannot be opened there are no lines, the outcome is None and the batch is
    // reopened as not sent.
    if (f.open(QIODevice::ReadOnly))
        lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    const FtpOutcome outcome = readFtpOutcome(lines);
    sayResult(screen, outcome, fc.frans);
    store::Error e;
    bool marked = true;
    if (outcome == FtpOutcome::Complete) {
        // The report reads the live readings, so it has to come before the deletions below. Its
        // result is not looked at: a report that could not be printed does not hold back the
        // marks.
        if (printReport)
            printTransferReport(
                    ctx,
                    {app::today(ctx), fc.cpsenderid.trimmed(), fc.btwnummer, sentReadings(queue)});
        {
            InvoiceBook book(ctx); // opened before the unit, so that it takes part
            store::UnitOfWork unit(ctx.workAreas());
            // The registry has the batch: when the invoices cannot be marked now, the queue
            // remembers that it went, so that it never goes again.
            marked = book.error().ok();
            if (marked) {
                // The numbers are collected before the loop deletes the records that hold them.
                // The loop then takes header, readings and trailer alike, and stops at the first
                // error so that nothing is committed.
                e = book.mark(queuedInvoices(queue), true);
                for (queue.goTop(); e.ok() && !queue.eof(); queue.skip())
                    e = queue.deleteRecord();
            } else {
                // The records stay in the queue with the trailer marked, and finishSentBatch takes
                // them up the next time carpass2 runs.
                e = recordBatchSent(queue);
            }
            if (e.ok())
                e = unit.commit();
            // Said only after the commit, because the text promises that the data will not be sent
            // again, and that rests on the stored mark.
            if (e.ok() && !marked)
                ctx.ui().message(marksLater(fc.frans, app::storeReason(ctx.ui(), book.error())),
                                 app::Icon::Exclamation);
        }
        if (e.ok() && marked)
            e = queue.pack();
    } else {
        // Any outcome but Complete ends here, so the header and readings are ready for another
        // try.
        e = reopenBatch(queue);
    }
    if (!e.ok())
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    // False does not have to mean that the transfer failed: a received batch whose invoices still
    // have to be marked gives false as well.
    return outcome == FtpOutcome::Complete && e.ok() && marked;
}

void carpass2(app::RunContext &ctx, const ChainHelpers &helpers)
{
    store::WorkAreas &areas = ctx.workAreas();
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    const bool french = fc.frans;
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(
            25, 80, QStringLiteral("carpass2"));
    // The queue is held exclusively from here to reopenShared, so that no reading can be added by
    // someone else between closing the batch and emptying the queue.
    store::Error e = areas.use(
            app::slot::transferJobs, QStringLiteral("carpass"), store::OpenMode::Exclusive);
    if (!e.ok()) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return;
    }
    store::WorkArea &queue = areas[app::slot::transferJobs];
    const QString sender = fc.cpsenderid.trimmed();
    e = queue.pack();
    // Called at the end of every path on which the exclusive opening succeeded, so that the slot
    // goes back to shared use whatever happened in between.
    auto reopenShared = [&] {
        areas.use(app::slot::transferJobs, QStringLiteral("carpass"), store::OpenMode::Shared);
    };
    // The order of these tests matters. An earlier batch is settled before the account is looked
    // at, so its invoices can be marked even when the sender id has been emptied since. The count
    // comes after that, as settling may have taken records out.
    if (!e.ok()) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    } else if (!finishSentBatch(ctx, queue, french)) {
        // Said why: the sent batch stays until its invoices can be marked.
    } else if (sender.isEmpty()) {
        fail(*screen, QStringLiteral("Carpass is gedesactiveerd, carpass account is leeg"));
    } else if (queue.count() < 2) {
        // The header alone makes a count of 1, so below 2 there is no reading to send.
        fail(*screen, QStringLiteral("Er zijn geen carpass gegevens in de database"));
    } else {
        const QueueChoice choice = carplijst1(ctx, queue, french);
        // Without the send choice the window closes here; readings removed in the list stay
        // removed, since each removal was committed on its own.
        if (choice.send)
            sendBatch(ctx, *screen, queue, helpers, choice.printReport);
    }
    reopenShared();
}

} // namespace carpass
