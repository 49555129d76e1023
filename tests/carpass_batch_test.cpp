/*
 * Checks how odometer readings wait in a queue table until they are sent together. An invoice is
 * queued through the service while the header area is selected; closing the batch gives the bytes
 * of the file to send, and reopening it restores the queue. The fixture keeps the queue open in
 * its own slot throughout. Closing needs that table opened exclusively first, because it packs the
 * records.
 */
#include "carpass/batchqueue.h"
#include "carpass_fixture.h"

namespace {

const QDate sendDay(2026, 12, 29);

class CarPassBatch : public CarPassRun
{
protected:
    void SetUp() override
    {
        CarPassRun::SetUp();
        open(app::slot::transferJobs, carpass::carpassTable());
        // Each test starts with the header selected, the state that queueing has to leave as it
        // found it.
        ctx.workAreas().select(app::slot::header);
    }
    store::WorkArea &queue() { return ctx.workAreas()[app::slot::transferJobs]; }
    void queueInvoice(qint64 factnr, const QString &chassis, qint64 km)
    {
        store::WorkArea &h = header();
        ASSERT_TRUE(h.appendBlank().ok());
        ASSERT_TRUE(h.replace(u"factnr", store::Decimal::fromInt(factnr)).ok());
        ASSERT_TRUE(h.replace(u"chassisnr", chassis).ok());
        ASSERT_TRUE(h.replace(u"fckm", store::Decimal::fromInt(km)).ok());
        ASSERT_TRUE(h.replace(u"factdatum", QDate(2024, 3, 8)).ok());
        carpass::carPassServices(ctx).carpass(ctx);
    }
    // Shows the queue as its record types in order, "1" for the header and "2" for a reading. It
    // moves the queue's record pointer to the end.
    QStringList recids()
    {
        QStringList out;
        for (queue().goTop(); !queue().eof(); queue().skip())
            out << queue().text(u"recid");
        return out;
    }
};

TEST_F(CarPassBatch, SecondSendOfTheDayMatchesTheGoldenFile)
{
    ASSERT_TRUE(ctx.workAreas()[app::slot::fcvar].replace(u"btwnummer", QString()).ok());
    queueInvoice(20240100, QStringLiteral("ABCDEFGHJ12"), 1234);
    EXPECT_FALSE(marked()); // nothing sent yet
    // The send window holds the queue for itself: packing needs it.
    ASSERT_TRUE(ctx.workAreas()
                        .use(app::slot::transferJobs,
                             QStringLiteral("carpass"),
                             store::OpenMode::Exclusive)
                        .ok());
    ASSERT_TRUE(carpass::closeBatch(queue(), QStringLiteral("S0042"), sendDay, 2).ok());
    EXPECT_EQ(carpass::batchBytes(queue()),
              readFile(QStringLiteral(TARV_TEST_DATA "/carpass/batch_second_send.txt")));
    ASSERT_TRUE(carpass::reopenBatch(queue()).ok());
    // Back to the header and the single reading, so anything that closing added is gone and the
    // batch can be closed again.
    EXPECT_EQ(recids(), (QStringList{"1", "2"}));
}

TEST_F(CarPassBatch, QueuesEachInvoiceOnceAndOnlyWithKmVinAndSender)
{
    struct Case
    {
        const char *name;
        qint64 factnr;
        QString vin;
        qint64 km;
        QStringList recids;
    };
    // The cases share one queue, so their order matters and the expected list is cumulative. Only
    // the first invoice brings a header along; a refused one leaves the list as it was.
    const std::vector<Case> cases = {
            {"first: header and reading", 1, QStringLiteral("VIN1"), 100, {"1", "2"}},
            {"second: a reading only", 2, QStringLiteral("VIN2"), 200, {"1", "2", "2"}},
            {"the same invoice again", 2, QStringLiteral("VIN2"), 200, {"1", "2", "2"}},
            {"no km", 3, QStringLiteral("VIN3"), 0, {"1", "2", "2"}},
            {"no VIN", 4, QStringLiteral("  "), 400, {"1", "2", "2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        queueInvoice(c.factnr, c.vin, c.km);
        EXPECT_EQ(recids(), c.recids);
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
    }
    ASSERT_TRUE(ctx.workAreas()[app::slot::fcvar].replace(u"cpsenderid", QString()).ok());
    queueInvoice(5, QStringLiteral("VIN5"), 500);
    EXPECT_EQ(recids().size(), 3);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(CarPassBatch, TheTenthReadingAsksToOpenTheSendWindow)
{
    for (int i = 1; i <= 10; ++i) {
        // The answer is prepared only for the tenth reading, since the nine before it must not ask
        // anything.
        if (i == 10)
            ui.answer(app::Answer::No);
        queueInvoice(i, QStringLiteral("VIN%1").arg(i), 1000 + i);
        EXPECT_EQ(ui.messages().size(), i == 10 ? 1 : 0) << i;
    }
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(CarPassBatch, ATenthSendOfADayFindsNoName)
{
    const QString dir = install.filePath(QStringLiteral("tmp"));
    QDir().mkpath(dir);
    for (int n = 1; n <= 9; ++n) {
        // Each file written takes its number, so the next free one is one higher. The name has a
        // single digit for it, after the date: 26 12 29 and 2 give P2612292. After 9 there is none
        // left.
        EXPECT_EQ(carpass::freeBatchNumber(dir, sendDay), std::optional<int>(n));
        writeFile(QDir(dir).filePath(carpass::batchFileName(sendDay, n)), "x");
    }
    EXPECT_EQ(carpass::freeBatchNumber(dir, sendDay), std::nullopt);
    EXPECT_EQ(carpass::batchFileName(sendDay, 2), QStringLiteral("P2612292.txt"));
}

} // namespace
