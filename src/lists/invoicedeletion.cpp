/*
 * Removes an invoice together with the records that carry its number, either interactively for the
 * current header (verwijderfact) or by number for a caller that keeps the header (fcdel). Both
 * open the tables they need before they start a unit of work, treat the car table first and the
 * lines, cp3 and garantie next, then commit or roll back. The interactive path settles its
 * questions in a CarPlan beforehand and renames the PDF only after the commit. The work areas are
 * shared and addressed by slot number, so both paths select the header slot again once they have
 * opened tables.
 */
#include "lists/invoicedeletion.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "codes/artlogp.h"
#include "codes/codeseek.h"
#include "config/fcvarrecord.h"
#include "docflow/pdfnames.h"
#include "documents/docstore.h"
#include "documents/typecode.h"
#include "store/unitofwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace lists {

namespace {

namespace slot {
constexpr int codes = app::slot::codes;
constexpr int lines = app::slot::lines;
constexpr int okkazie = app::slot::okkazie;
constexpr int garantie = app::slot::garantie;
constexpr int cp3 = 14;
constexpr int gvdwagen = 17;
} // namespace slot

using store::Error;

// The one test for belonging to an invoice; deleteHolding and the car search in planCar share it,
// so both compare the number in the same way.
bool holds(const store::WorkArea &a, qint64 factnr)
{
    return a.number(u"factnr").toInt() == factnr;
}

// Opens the table in its slot unless it is open there already.
Error openIn(store::WorkAreas &areas, int slot, const QString &table)
{
    // A table found open keeps its position and order. That is why deleteHolding goes to the top
    // itself and openCommon sets the order of codes each time.
    if (areas[slot].isOpen() && areas[slot].alias().compare(table, Qt::CaseInsensitive) == 0)
        return {};
    return areas.use(slot, table);
}

// A table that an installation may lack: missing means nothing hangs on the invoice there.
Error openOptional(store::WorkAreas &areas, int slot, const QString &table)
{
    Error e = openIn(areas, slot, table);
    // Closing the slot is what deleteHolding later relies on: it takes a closed area as nothing to
    // delete and reports success.
    if (e.kind == Error::Kind::Missing) {
        areas.close(slot);
        return {};
    }
    return e;
}

// Deletes every live record of the open table in the slot holding the number.
Error deleteHolding(store::WorkArea &a, qint64 factnr)
{
    if (!a.isOpen())
        return {};
    // The scan runs to the end of the table because more than one record may carry the number. It
    // stops at the first failure and leaves the undoing to the caller's unit of work.
    for (a.goTop(); !a.eof(); a.skip())
        if (holds(a, factnr))
            if (Error e = a.deleteRecord())
                return e;
    return {};
}

// The sold car of the open table back in stock: no number, no sale date, no buyer.
Error backInStock(store::WorkArea &cars, bool usedCar)
{
    // The default Decimal, QDate and QString are the cleared values. A failure part way leaves
    // some fields already cleared, so this must run inside a unit of work.
    for (const auto &[field, value] :
         {std::pair<const char16_t *, store::Value>{u"factnr", store::Decimal()},
          {u"factdat", QDate()},
          {u"klantnaam", QString()}})
        if (Error e = cars.replace(field, value))
            return e;
    if (usedCar)
        return cars.replace(u"klantext", QString());
    return {};
}

// The invoice's lines deleted, with stock management their stock given back.
Error deleteLines(app::RunContext &ctx, qint64 factnr, bool stock, app::Screen *screen)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &lines = areas[slot::lines];
    const QDate today = app::today(ctx);
    // The record numbers are gathered before the first deletion, so the walk does not depend on
    // where deleteRecord or artlogp leaves the areas.
    for (quint32 r : documents::lineRecords(lines, factnr)) {
        lines.go(r);
        if (Error e = lines.deleteRecord())
            return e;
        if (!stock)
            continue;
        // The delete is soft and the record stays current, so article and quantity can still be
        // read from it.
        const QString code = lines.text(u"artikel");
        store::WorkArea &codes = areas[slot::codes];
        // A line whose code is unknown, or whose article has voorraad off, is deleted without
        // touching stock. Otherwise a line of 3 pieces passes -3 to artlogp, and subtracting -3
        // raises the stock by 3.
        if (!codes::seekCode(codes, code) || !codes.logical(u"voorraad"))
            continue;
        // "FCT" subtracts: the negated quantity gives it back.
        if (!codes::artlogp(areas,
                            code,
                            QStringLiteral("FCT"),
                            -lines.number(u"aantal"),
                            QString::number(factnr),
                            today))
            return Error::make(Error::Kind::Invalid,
                               QStringLiteral("de voorraad van %1 kon niet aangepast worden")
                                       .arg(code.trimmed()));
        if (screen)
            screen->print(code.trimmed() + QStringLiteral(" voorraad werd aangepast"));
    }
    return {};
}

// Without verkoop and codes there is no deletion, while cp3 and garantie may be missing. Both
// callers run this before their unit of work, so a failure here needs no rollback.
Error openCommon(store::WorkAreas &areas)
{
    if (Error e = openIn(areas, slot::lines, QStringLiteral("verkoop")))
        return e;
    if (Error e = openIn(areas, slot::codes, QStringLiteral("codes")))
        return e;
    if (Error e = areas[slot::codes].setOrder(QStringLiteral("artikel")))
        return e;
    if (Error e = openOptional(areas, slot::cp3, QStringLiteral("cp3")))
        return e;
    return openOptional(areas, slot::garantie, QStringLiteral("garantie"));
}

// What hangs on the number besides the car: lines, activities, warranty.
Error deleteDependents(app::RunContext &ctx, qint64 factnr, bool stock, app::Screen *screen)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (Error e = deleteLines(ctx, factnr, stock, screen))
        return e;
    if (Error e = deleteHolding(areas[slot::cp3], factnr))
        return e;
    return deleteHolding(areas[slot::garantie], factnr);
}

// What becomes of the car sold on the invoice, asked before anything changes.
struct CarPlan
{
    int slot = 0; // 0: no car table takes part
    // When false, applyCar deletes the cars holding the number instead.
    bool backInStock = false;
    bool usedCar = false;
    quint32 recno = 0; // the car put back; 0 when there is none
};

// An empty optional means the car table could not be opened and the deletion must stop. A plan
// with slot 0 means no car is involved and the deletion goes on.
std::optional<CarPlan> planCar(app::RunContext &ctx,
                               DeletionMode mode,
                               const QString &type,
                               qint64 factnr)
{
    store::WorkAreas &areas = ctx.workAreas();
    CarPlan plan;
    const bool used = documents::isUsedCarSale(type);
    const bool newCar = documents::isNewCarSale(type);
    // General mode does not look at the invoice type: okkazie always takes part, and backInStock
    // stays false, so its matching records are deleted.
    if (mode == DeletionMode::General) {
        plan.slot = slot::okkazie;
        plan.usedCar = true;
    } else if (used || newCar) {
        plan.slot = used ? slot::okkazie : slot::gvdwagen;
        plan.usedCar = used;
    } else {
        return plan;
    }
    if (Error e = openIn(areas,
                         plan.slot,
                         plan.usedCar ? QStringLiteral("okkazie") : QStringLiteral("gvdwagen"))) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return std::nullopt;
    }
    if (mode == DeletionMode::General)
        return plan;
    plan.backInStock = ctx.ui().askYesNo(used ? UsedCarBackQuestion : NewCarBackQuestion);
    if (plan.backInStock) {
        store::WorkArea &cars = areas[plan.slot];
        // A car that is not found does not stop the deletion. The user is told, recno stays 0 and
        // applyCar then leaves the car table alone.
        if (cars.locate([factnr](const store::WorkArea &a) { return holds(a, factnr); }))
            plan.recno = cars.recno();
        else
            ctx.ui().message(used ? UsedCarMissingMessage : NewCarMissingMessage);
    }
    return plan;
}

Error applyCar(store::WorkAreas &areas, const CarPlan &plan, qint64 factnr)
{
    if (plan.slot == 0)
        return {};
    store::WorkArea &cars = areas[plan.slot];
    // Answering no deletes every record holding the number; answering yes changes just the one
    // record that planCar located.
    if (!plan.backInStock)
        return deleteHolding(cars, factnr);
    if (plan.recno == 0)
        return {};
    cars.go(plan.recno);
    return backInStock(cars, plan.usedCar);
}

} // namespace

QString deletionQuestion(qint64 factnr, bool french)
{
    // Shorter numbers are padded with spaces: 1234 gets six in front. A number longer than ten
    // digits is kept whole.
    const QString number = QString::number(factnr).rightJustified(10);
    return french ? QStringLiteral("Supprimer Facture ") + number + QStringLiteral("?")
                  : QStringLiteral("Factuur ") + number + QStringLiteral(" verwijderen?");
}

bool verwijderfact(app::RunContext &ctx, DeletionMode mode)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas[app::slot::header];
    if (!header.isOpen() || header.eof())
        return false;
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    const qint64 factnr = header.number(u"factnr").toInt();
    const QString type = header.text(u"type");
    const QDate date = header.date(u"factdatum");
    // Kept because the header is visited again only after the other tables have been handled.
    const quint32 recno = header.recno();
    if (!ctx.ui().askYesNo(deletionQuestion(factnr, fc.frans), false))
        return false;

    const auto done = [&](bool deleted) {
        areas.select(app::slot::header);
        return deleted;
    };
    if (Error e = openCommon(areas)) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return done(false);
    }
    const std::optional<CarPlan> car = planCar(ctx, mode, type, factnr);
    if (!car)
        return done(false);

    // Opened after the last question, so no dialog waits while changes are pending. From here each
    // step runs only if the ones before it succeeded.
    store::UnitOfWork unit(areas);
    Error e = applyCar(areas, *car, factnr);
    if (!e)
        e = deleteDependents(ctx, factnr, fc.stockbeh, nullptr);
    if (!e) {
        // The header goes last. Emptying its type belongs to the same unit of work, so a rollback
        // restores it too.
        header.go(recno);
        e = header.replace(u"type", QString());
    }
    if (!e)
        e = header.deleteRecord();
    if (!e)
        e = unit.commit();
    if (e) {
        unit.rollBack();
        ctx.ui().message(QStringLiteral("De factuur werd niet verwijderd: ")
                                 + app::storeReason(ctx.ui(), e),
                         app::Icon::Stop);
        return done(false);
    }
    // A renamed file cannot be rolled back, so this waits for the commit. A failed rename only
    // gives a warning, since the invoice is already gone and the result stays true.
    if (!retireArchiveCopy(
                ctx, documents::pdfnames::invoiceFile(date, factnr), QStringLiteral("-verwijderd")))
        ctx.ui().message(QStringLiteral("De PDF van de verwijderde factuur kon niet hernoemd "
                                        "worden."),
                         app::Icon::Exclamation);
    return done(true);
}

// Unlike verwijderfact this shows no message itself but hands the error to the caller. It needs
// okkazie to open whatever the invoice type, and deletes the matching cars there without a
// CarPlan.
Error fcdel(app::RunContext &ctx, qint64 factnr, app::Screen *screen)
{
    store::WorkAreas &areas = ctx.workAreas();
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    Error e = openCommon(areas);
    if (!e)
        e = openIn(areas, slot::okkazie, QStringLiteral("okkazie"));
    if (e) {
        areas.select(app::slot::header);
        return e;
    }
    store::UnitOfWork unit(areas);
    e = deleteHolding(areas[slot::okkazie], factnr);
    if (!e)
        e = deleteDependents(ctx, factnr, fc.stockbeh, screen);
    if (!e)
        e = unit.commit();
    if (e)
        unit.rollBack();
    areas.select(app::slot::header);
    return e;
}

bool retireArchiveCopy(app::RunContext &ctx, const QString &relative, const QString &suffix)
{
    const QString path = ctx.path(relative);
    // No archive copy means nothing to retire, which counts as success.
    if (!QFile::exists(path))
        return true;
    const QFileInfo info(path);
    // completeBaseName drops only the last extension: factuur12.pdf with the suffix -verwijderd
    // becomes factuur12-verwijderd.pdf in the same directory.
    const QString target = info.dir().filePath(info.completeBaseName() + suffix
                                               + QStringLiteral(".pdf"));
    // QFile::rename never replaces an existing file.
    return !QFile::exists(target) && QFile::rename(path, target);
}

} // namespace lists
