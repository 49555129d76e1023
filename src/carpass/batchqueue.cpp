/*
 * Keeps the queue as records told apart by recid, 1 for the header, 2 for a reading and 3 for the
 * trailer, and turns them into the text of a batch file. queueReading adds readings one at a time;
 * closeBatch puts a trailer behind them, after which batchBytes renders the lines. A failed send
 * goes back through reopenBatch. When the invoices of a received batch cannot be marked,
 * recordBatchSent marks the trailer instead, and sentBatchInvoices and dropSentBatch later work on
 * the records up to it. The searches and loops move the queue's current record and do not put it
 * back.
 */
#include "carpass/batchqueue.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "carpass/carpassservices.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "store/workareas.h"

#include <QDir>
#include <QFileInfo>

namespace carpass {

namespace {

struct LineField
{
    const char16_t *name;
    int width;
};
// The entries stand in the order of the line's columns and their widths add up to 78. batchBytes
// pads or cuts each field to its width, so a change here changes the file format.
constexpr LineField lineFields[] = {{u"recid", 1},
                                    {u"chassis", 17},
                                    {u"km", 7},
                                    {u"type", 3},
                                    {u"datum", 8},
                                    {u"ent1", 10},
                                    {u"ent2", 10},
                                    {u"ent3", 10},
                                    {u"eersteregi", 8},
                                    {u"volgnr", 4}};

// Only pads: 1234 at width 7 gives 0001234, while longer input keeps all its digits.
QString zeros(const QString &digits, int width)
{
    return digits.trimmed().rightJustified(width, QLatin1Char('0'));
}

// Writes to the current record and stops at the first field that fails; the fields before it stay
// written.
store::Error set(store::WorkArea &a,
                 std::initializer_list<std::pair<const char16_t *, QString>> values)
{
    for (const auto &[field, value] : values) {
        const store::Error e = a.replace(QStringView(field), store::Value(value));
        if (!e.ok())
            return e;
    }
    return {};
}

// Whether the queue holds a live reading of the invoice.
bool queued(store::WorkArea &queue, qint64 factnr)
{
    return queue.locate([factnr](const store::WorkArea &a) {
        return a.text(u"recid") == u"2" && a.number(u"factnr").toInt() == factnr;
    });
}

} // namespace

QString batchFileName(const QDate &day, int n)
{
    return QStringLiteral("P") + day.toString(QStringLiteral("yyMMdd")) + QString::number(n)
           + QStringLiteral(".txt");
}

std::optional<int> freeBatchNumber(const QString &dir, const QDate &day)
{
    for (int n = 1; n <= 9; ++n)
        if (!QFileInfo::exists(QDir(dir).filePath(batchFileName(day, n))))
            return n;
    return std::nullopt;
}

store::Error writeHeader(store::WorkArea &queue, const QString &senderId, const QDate &day, int n)
{
    // Fills the current record, so the caller has to stand on the header first. Sender 1234 on 5
    // March 2024 with n 2 gives chassis R0000001234202403, exactly 17 characters, and km 05002: in
    // the line the date runs on from one field into the next.
    return set(
            queue,
            {{u"recid", QStringLiteral("1")},
             {u"chassis",
              QStringLiteral("R") + zeros(senderId, 10) + day.toString(QStringLiteral("yyyyMM"))},
             {u"km",
              day.toString(QStringLiteral("dd")) + QStringLiteral("00") + QString::number(n)}});
}

void queueReading(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    store::WorkArea &h = areas[app::slot::header];
    const qint64 km = h.number(u"fckm").toInt();
    const QString vin = h.text(u"chassisnr").trimmed();
    const QString sender = fc.cpsenderid.trimmed();
    const qint64 factnr = h.number(u"factnr").toInt();
    const QDate date = h.date(u"factdatum");
    if (km == 0 || vin.isEmpty() || sender.isEmpty())
        return;
    store::WorkArea &queue = areas[app::slot::transferJobs];
    // The slot may hold another table, so an open area is taken for the queue only when its alias
    // fits.
    if (!queue.isOpen() || queue.alias().compare(u"carpass", Qt::CaseInsensitive) != 0) {
        const store::Error e = areas.use(app::slot::transferJobs, QStringLiteral("carpass"));
        if (!e.ok()) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            areas.select(app::slot::header);
            return;
        }
    }
    // A reading of a sent batch that still waits for its marks counts as queued too.
    if (queued(queue, factnr)) {
        areas.select(app::slot::header);
        return;
    }
    queue.goTop();
    store::Error e;
    if (queue.eof()) {
        e = queue.appendBlank();
        // The invoice date and the number 1 are provisional: closeBatch rewrites the header with
        // the day and number of the send.
        if (e.ok())
            e = writeHeader(queue, sender, date, 1);
    }
    const QString btw = fc.btwnummer.trimmed();
    if (e.ok())
        e = queue.appendBlank();
    if (e.ok())
        e = set(queue,
                {{u"recid", QStringLiteral("2")},
                 {u"chassis", vin},
                 {u"km", zeros(QString::number(km), 7)},
                 {u"type", QStringLiteral("120")},
                 {u"datum", date.toString(QStringLiteral("yyyyMMdd"))},
                 {u"ent1", zeros(btw.isEmpty() ? sender : btw, 10)},
                 {u"ent2", zeros(sender, 10)},
                 {u"ent3", QStringLiteral("0000000001")},
                 {u"volgnr", QStringLiteral("0001")}});
    // factnr is not a column of the batch line; it ties the reading to the invoice that is marked
    // after the send.
    if (e.ok())
        e = queue.replace(u"factnr", store::Value(store::Decimal::fromInt(factnr)));
    if (!e.ok()) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    } else if (queue.count() > 10
               && ctx.ui().askYesNo(QStringLiteral("Meer dan 10 wagens voor transfert naar "
                                                   "carpass, mag carpass venster geopend "
                                                   "worden?"))) {
        carPassServices(ctx).carpass2(ctx);
    }
    // The exits after the queue was looked up all select the header slot again; the first return
    // comes before any area is changed.
    areas.select(app::slot::header);
}

store::Error closeBatch(store::WorkArea &queue, const QString &senderId, const QDate &day, int n)
{
    // A trailer left by a send that never got its answer would be counted and sent twice.
    store::Error e = reopenBatch(queue); // packs as well
    if (!e.ok())
        return e;
    queue.goTop();
    e = queue.eof() ? queue.appendBlank() : store::Error{};
    if (e.ok())
        e = writeHeader(queue, senderId, day, n);
    // Counted before the trailer is appended, hence the 1 added for it: a header and three
    // readings give 5, written as 00000005.
    const quint32 records = queue.count() + 1;
    if (e.ok())
        e = queue.appendBlank();
    if (e.ok())
        e = set(queue,
                {{u"recid", QStringLiteral("3")},
                 {u"chassis", QString::number(records).rightJustified(8, QLatin1Char('0'))}});
    return e;
}

namespace {

const QString sentMark = QStringLiteral("OK");

bool isTrailer(const store::WorkArea &a)
{
    return !a.isDeleted() && a.text(u"recid") == u"3";
}

bool isSentTrailer(const store::WorkArea &a)
{
    return isTrailer(a) && a.text(u"type") == sentMark;
}

} // namespace

store::Error recordBatchSent(store::WorkArea &queue)
{
    // Trailers already marked are passed over, so the mark goes to the batch just sent.
    if (!queue.locate([](const store::WorkArea &a) { return isTrailer(a) && !isSentTrailer(a); }))
        return store::Error::make(store::Error::Kind::Invalid,
                                  QStringLiteral("carpass: the batch has no trailer"));
    return queue.replace(u"type", store::Value(sentMark));
}

bool holdsSentBatch(store::WorkArea &queue)
{
    return queue.locate(isSentTrailer);
}

QList<qint64> sentBatchInvoices(store::WorkArea &queue)
{
    QList<qint64> out;
    // Stops at the first sent trailer, as readings behind it belong to a later batch. Reaching the
    // end means there is no such trailer, and the numbers collected so far are then thrown away.
    for (queue.goTop(); !queue.eof() && !isSentTrailer(queue); queue.skip())
        if (!queue.isDeleted() && queue.text(u"recid") == u"2")
            out << queue.number(u"factnr").toInt();
    return queue.eof() ? QList<qint64>{} : out;
}

store::Error dropSentBatch(store::WorkArea &queue)
{
    if (!holdsSentBatch(queue))
        return {};
    const quint32 trailer = queue.recno();
    bool later = false;
    // Looks for live readings behind the trailer, which still need the header. With a header, two
    // readings, the sent trailer and one later reading, the two readings and the trailer are
    // deleted and the header stays.
    for (queue.skip(); !queue.eof(); queue.skip())
        later = later || (!queue.isDeleted() && queue.text(u"recid") == u"2");
    for (queue.goTop(); !queue.eof() && queue.recno() <= trailer; queue.skip()) {
        if (queue.isDeleted() || (later && queue.text(u"recid") == u"1"))
            continue;
        if (store::Error e = queue.deleteRecord(); !e.ok())
            return e;
    }
    return {};
}

store::Error reopenBatch(store::WorkArea &queue)
{
    // isTrailer ignores deleted records, so each round finds another trailer and the loop comes to
    // an end. Sent trailers are kept.
    while (queue.locate(
            [](const store::WorkArea &a) { return isTrailer(a) && !isSentTrailer(a); })) {
        const store::Error e = queue.deleteRecord();
        if (!e.ok())
            return e;
    }
    return queue.pack();
}

QByteArray batchBytes(store::WorkArea &queue)
{
    QByteArray out;
    for (queue.goTop(); !queue.eof(); queue.skip()) {
        if (queue.isDeleted())
            continue;
        QString line;
        for (const LineField &f : lineFields)
            line += queue.text(QStringView(f.name)).leftJustified(f.width, QLatin1Char(' '), true);
        out += line.toLatin1() + "\r\n";
    }
    return out;
}

} // namespace carpass
