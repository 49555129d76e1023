/*
 * Keeps, per invoice and service, the id of a request whose final answer is still awaited. Each
 * public function builds its own Requests object, which creates the table if it cannot be found,
 * opens it in private work areas and holds on to the first error. find() then makes the matching
 * record current, and the caller reads, overwrites or deletes it.
 */
#include "carpass/pendingrequests.h"

#include "app/runcontext.h"
#include "carpass/carpasstables.h"
#include "store/table.h"
#include "store/workareas.h"

#include <QDir>
#include <QFileInfo>

namespace carpass {

namespace {

// These texts are stored in `soort` and compared by find(), so changing one would leave existing
// records unfound.
QString kindOf(Service service)
{
    return service == Service::Json ? QStringLiteral("JSON") : QStringLiteral("SOAP");
}

// The table in its own areas, so that no slot of the run changes; made next to the invoice
// book when an older install lacks it.
class Requests
{
public:
    explicit Requests(app::RunContext &ctx)
    {
        const store::WorkAreas &run = ctx.workAreas();
        const store::TableDef def = cpRequestTable();
        m_areas.setSearchPath(run.searchPath());
        m_areas.define(def);
        if (run.resolve(def.name).isEmpty()) {
            const QString book = run.resolve(QStringLiteral("factuur"));
            // Folder for a new table: that of the invoice book, else the first entry of the search
            // path, else `data` under tarvdir.
            const QString dir
                    = book.isEmpty()
                              ? (run.searchPath().isEmpty()
                                         ? QDir(ctx.tarvdir()).filePath(QStringLiteral("data"))
                                         : run.searchPath().first())
                              : QFileInfo(book).path();
            store::Error e;
            if (!store::Table::create(
                        QDir(dir).filePath(def.name + QStringLiteral(".dbf")), def.fields, &e)) {
                // The table is not opened after this, so error() or find() must be consulted
                // before area() is used.
                m_error = e;
                return;
            }
        }
        // Slot 1 of the private areas, unrelated to slot 1 of the run.
        m_error = m_areas.use(1, def.name);
    }
    store::Error error() const { return m_error; }
    store::WorkArea &area() { return m_areas[1]; }
    bool find(qint64 factnr, Service service)
    {
        const QString kind = kindOf(service);
        // An open error gives false without touching the area. Deleted records are skipped, and
        // both invoice number and service must match, so one invoice can have a request open with
        // each service.
        return m_error.ok() && area().locate([&](const store::WorkArea &a) {
            return !a.isDeleted() && a.number(u"factnr").toInt() == factnr
                   && a.text(u"soort") == kind;
        });
    }

private:
    store::WorkAreas m_areas;
    store::Error m_error;
};

} // namespace

std::optional<PendingRequest> pendingRequest(app::RunContext &ctx, qint64 factnr, Service service)
{
    Requests requests(ctx);
    if (!requests.find(factnr, service))
        return std::nullopt;
    store::WorkArea &a = requests.area();
    PendingRequest out{a.text(u"requestid"), a.date(u"datum"), int(a.number(u"volgnr").toInt())};
    // A record without an id counts as none, since no status could be asked with it.
    if (out.requestId.trimmed().isEmpty())
        return std::nullopt;
    return out;
}

store::Error keepPendingRequest(app::RunContext &ctx,
                                qint64 factnr,
                                Service service,
                                const PendingRequest &request)
{
    Requests requests(ctx);
    if (!requests.error().ok())
        return requests.error();
    store::WorkArea &a = requests.area();
    // A live record is overwritten and a new one added only when none is found, which avoids a
    // second one for the same invoice and service. Each later step runs only if the one before
    // succeeded, so the first error is returned.
    store::Error e = requests.find(factnr, service) ? store::Error{} : a.appendBlank();
    if (e.ok())
        e = a.replace(u"factnr", store::Value(store::Decimal::fromInt(factnr)));
    if (e.ok())
        e = a.replace(u"soort", store::Value(kindOf(service)));
    if (e.ok())
        e = a.replace(u"requestid", store::Value(request.requestId));
    if (e.ok())
        e = a.replace(u"datum", store::Value(request.day));
    if (e.ok())
        e = a.replace(u"volgnr", store::Value(store::Decimal::fromInt(request.number)));
    return e;
}

store::Error endPendingRequest(app::RunContext &ctx, qint64 factnr, Service service)
{
    Requests requests(ctx);
    // Repeats until find() sees no live record, so duplicates go too. A failed delete must return
    // at once, or the same record would be found again without end.
    while (requests.find(factnr, service))
        if (store::Error e = requests.area().deleteRecord(); !e.ok())
            return e;
    // Finding nothing to delete is no error, but a table that could not be opened is reported
    // here.
    return requests.error();
}

} // namespace carpass
