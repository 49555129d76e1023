/*
 * Prints queued readings on a fax sheet and takes them out of the queue. takeFaxReadings()
 * soft-deletes each reading as it fills the sheet's variables and returns the record numbers.
 * carpassfax() opens the queue, loads the template, prints, and uses those numbers to recall the
 * readings if printing fails or the user answers No. The template is looked up before anything is
 * taken, so a missing one leaves the queue as it was.
 */
#include "carpass/faxsheet.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/services.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "platform/print/directprinter.h"
#include "platform/print/printjob.h"
#include "platform/report/data.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "store/workareas.h"

namespace carpass {

namespace {

// The last digit is the column: row 1, column 2 is "n12" and row 11, column 1 is "n111". This
// stays unambiguous while columns have one digit.
QString var(int row, int column)
{
    return QStringLiteral("n%1%2").arg(row).arg(column);
}

QString spacedDate(const QDate &d)
{
    return d.toString(QStringLiteral("dd MM yyyy"));
}

} // namespace

QList<quint32> takeFaxReadings(store::WorkArea &queue, const QDate &day, report::Variables &vars)
{
    QList<quint32> taken;
    for (queue.goTop(); !queue.eof() && taken.size() < faxRows; queue.skip()) {
        if (queue.isDeleted() || queue.text(u"recid") != u"2")
            continue;
        const int row = static_cast<int>(taken.size()) + 1;
        QString chassis;
        // Cut or padded to exactly 17 characters, with a blank before each, so every row is 34
        // long: "ABC" starts as " A B C".
        for (const QChar c : queue.text(u"chassis").leftJustified(17, QLatin1Char(' '), true))
            chassis += QLatin1Char(' ') + c;
        vars.set(var(row, 1), chassis);
        vars.set(var(row, 2),
                 QString::number(queue.text(u"km").trimmed().toLongLong()).rightJustified(10));
        const QDate d = QDate::fromString(queue.text(u"datum"), QStringLiteral("yyyyMMdd"));
        // "20240503" prints as "03 05 2024"; a text that is no date is printed as it stands.
        vars.set(var(row, 3), d.isValid() ? spacedDate(d) : queue.text(u"datum"));
        // The number is noted before the deletion and dropped again if that fails. The next
        // reading then reuses the row, or the blanks below overwrite it.
        taken << queue.recno();
        if (!queue.deleteRecord().ok())
            taken.removeLast();
    }
    // Unused rows get a blank, so all variables of the sheet have a value: after four readings
    // these are rows 5 to 15.
    for (int row = static_cast<int>(taken.size()) + 1; row <= faxRows; ++row)
        for (int column = 1; column <= 3; ++column)
            vars.set(var(row, column), QStringLiteral(" "));
    vars.set(QStringLiteral("faxdate"), spacedDate(day));
    return taken;
}

void carpassfax(app::RunContext &ctx, print::Target &target)
{
    store::WorkAreas &areas = ctx.workAreas();
    // A queue already open in this slot is used as it is.
    if (areas.slotOf(QStringLiteral("carpass")) != app::slot::transferJobs) {
        const store::Error e = areas.use(app::slot::transferJobs, QStringLiteral("carpass"));
        if (!e.ok()) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), QStringLiteral("carpassfax2"), &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return;
    }
    store::WorkArea &queue = areas[app::slot::transferJobs];
    report::Data data;
    const QList<quint32> taken = takeFaxReadings(queue, app::today(ctx), data.variables);
    print::PrintJob job(target);
    // finish() runs only after a successful render, so error holds the message of the step that
    // failed.
    const bool printed = report::render(*tpl, data, job, {}, &error) && job.finish(&error);
    // After a failed print the user is not asked whether the sheet is good; the readings go
    // straight back.
    if (!printed) {
        job.abandon();
        ctx.ui().message(error, app::Icon::Stop);
    }
    // Only this sheet's readings come back: those removed before stay removed.
    if (!printed || !ctx.ui().askYesNo(QStringLiteral("Is het Faxblad goed afgedrukt?"))) {
        // Going back by record number works because the deletion was soft and the records kept
        // their places.
        for (const quint32 recno : taken) {
            queue.go(recno);
            queue.recall();
        }
    }
    areas.close(app::slot::transferJobs);
}

void carpassfax(app::RunContext &ctx)
{
    if (!ctx.services.directPrinter) {
        app::serviceMissing(ctx, QStringLiteral("carpassfax"));
        return;
    }
    // Held in a local so that the target lives until the sheet is done.
    const std::shared_ptr<print::Target> target = ctx.services.directPrinter->target(
            QStringLiteral("carpassfax"));
    carpassfax(ctx, *target);
}

} // namespace carpass
