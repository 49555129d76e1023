/*
 * Runs lists::fcrenum on a small invoice book and checks what it leaves behind. RenumberTest fills
 * the tables and puts recorders in place of the printer and the pause, while Fcadd7Script plays
 * the person at the form. A test loads the script with a date and a number, queues the Enter that
 * fcrenum waits for, calls it, and then reads back tables, messages, print log and PDF files. The
 * queueing has to come before the call, because fcrenum runs the form and the key prompt to their
 * end before it returns.
 */
#include "app/scriptedui.h"
#include "lists/invoicerenumber.h"
#include "lists_deletion_fixture.h"
#include "lists_reprint_fixture.h"

namespace {

// Plays `fcadd7`: the date and number typed, then OK or Cancel.
class Fcadd7Script : public app::FormScript
{
public:
    // The title is taken first, so a test can tell which form was opened even after Cancel. A
    // field is left alone when its value is unset: an invalid date or an empty number means the
    // form keeps what it proposed.
    void run(app::FormModel &form) override
    {
        title = form.title();
        if (date.isValid())
            form.leaveDate(QStringLiteral("fcdat"), date);
        if (!number.isEmpty())
            form.leave(QStringLiteral("zoekfc"), number);
        form.press(ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
    }
    // The form is the one dialog played here; a list, if shown, gets no input.
    void run(app::ListModel &) override {}

    QDate date;
    QString number;
    bool ok = true;
    QString title;
};

class RenumberTest : public liststest::DeletionFixture
{
protected:
    // Invoice 20260005, a used-car sale with its car, two lines (one deleted),
    // activities and warranty; a deleted invoice 20260020; a live 20260030.
    void SetUp() override
    {
        // The base goes first because it makes the ctx and ui that the lines below change.
        DeletionFixture::SetUp();
        output = std::make_shared<liststest::RecordingOutput>(log);
        ctx->services.documentOutput = output;
        ctx->services.pdfPause = std::make_shared<liststest::RecordingPause>(log);
        ui.setFormScript(&script);
        // 20 is the value the reprint fixture sets for Tech::Direct, so the print after a
        // renumbering runs as a direct print.
        configure([](config::FcVar &fc) {
            fc.autobeh = true;
            fc.setNumber(config::eserver::PrintFirstLine, 20);
        });
        add({20260005, "Koper", "1-ABC-123"});
        add({20260020, "Weg", "1-WEG-001"});
        // Deletes the invoice added just before it, so this has to stand between the two add
        // calls. The record remains in the table, marked as deleted, and gives the compaction test
        // a number that is held but not live.
        ASSERT_TRUE(book().deleteRecord().ok());
        add({20260030, "Ander", "1-AND-001"});
        // Three lines go in and OUD is deleted again, which is why the tests expect two live
        // lines, and one more once deleted records are shown.
        addLine(20260005, QStringLiteral("OLIE"), 100);
        addLine(20260005, QStringLiteral("WERK"), 100);
        addLine(20260005, QStringLiteral("OUD"), 100);
        deleteLine(QStringLiteral("OUD"));
        addCar(QStringLiteral("okkazie"), 20260005, QStringLiteral("Volvo"));
        addKeyed(QStringLiteral("cp3"), 20260005);
        addKeyed(QStringLiteral("garantie"), 20260005);
        ASSERT_TRUE(book().setOrder(QStringLiteral("factnr")).ok());
    }

    void deleteLine(const QString &artikel)
    {
        // Works in area 30, apart from the invoice book, and ends by selecting the header slot
        // again so that later calls find the book as the current area. The helper returns void
        // because the ASSERT macros need that.
        store::WorkAreas &areas = ctx->workAreas();
        ASSERT_TRUE(areas.use(30, QStringLiteral("verkoop")).ok());
        ASSERT_TRUE(areas[30].locate(
                [&](const store::WorkArea &a) { return a.text(u"artikel") == artikel; }));
        ASSERT_TRUE(areas[30].deleteRecord().ok());
        areas.close(30);
        areas.select(app::slot::header);
    }

    // The date field of the table's records holding the number, live ones.
    QList<QDate> dates(const QString &table, const char16_t *field, qint64 factnr)
    {
        store::WorkAreas &areas = ctx->workAreas();
        QList<QDate> result;
        // A table that can't be opened gives an empty list, so a comparison with expected dates
        // fails instead of passing unnoticed.
        if (!areas.use(31, table).ok())
            return result;
        // One date is added per matching record, in table order: an invoice with two live lines
        // gives the same date twice. The loop has no test for deleted records; leaving them out
        // depends on the hide-deleted setting.
        for (areas[31].goTop(); !areas[31].eof(); areas[31].skip())
            if (areas[31].number(u"factnr").toInt() == factnr)
                result << areas[31].date(field);
        areas.close(31);
        areas.select(app::slot::header);
        return result;
    }
    // Counts deleted records as well, so a drop by one shows that the table was compacted.
    quint32 headerRecords() const { return book().table()->recordCount(); }

    lists::RenumberOutcome renumber(const QDate &date, const QString &number)
    {
        current(20260005);
        script.date = date;
        script.number = number;
        // Answers the prompt that precedes the new print. It is queued in advance since fcrenum
        // doesn't return in between.
        ui.answerKey(app::KeyPress{app::Key::Enter});
        return lists::fcrenum(*ctx);
    }

    Fcadd7Script script;
    // The recorders hold a reference to this list, so prints and pauses land in it in the order
    // they happen.
    QStringList log;
    std::shared_ptr<liststest::RecordingOutput> output;
};

TEST_F(RenumberTest, CancelChangesNothingAndPrintsNothing)
{
    // Doesn't go through renumber(), which would queue a key that a cancelled form has no use for.
    // A number is typed all the same, so that Cancel has something to throw away.
    current(20260005);
    script.number = QStringLiteral("20260040");
    script.ok = false;
    EXPECT_FALSE(lists::fcrenum(*ctx).renumbered);
    EXPECT_EQ(script.title, QStringLiteral("fcadd7"));
    EXPECT_EQ(live(QStringLiteral("factuur"), 20260005), 1);
    EXPECT_EQ(live(QStringLiteral("verkoop"), 20260005), 2);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(RenumberTest, EveryTableFollowsTheNewNumberAndDate)
{
    // Date and number both move to another year. Day 4 and month 1 differ, so the printed
    // 04/01/2027 also proves that the day comes first.
    const QDate date(2027, 1, 4);
    const quint32 records = headerRecords();
    const lists::RenumberOutcome outcome = renumber(date, QStringLiteral("20270001"));
    EXPECT_TRUE(outcome.renumbered);
    EXPECT_FALSE(outcome.compacted);
    EXPECT_EQ(headerRecords(), records); // a number nobody held: no compaction
    EXPECT_EQ(dates(QStringLiteral("factuur"), u"factdatum", 20270001), QList<QDate>({date}));
    EXPECT_EQ(dates(QStringLiteral("okkazie"), u"factdat", 20270001), QList<QDate>({date}));
    EXPECT_EQ(dates(QStringLiteral("verkoop"), u"factdatum", 20270001), QList<QDate>({date, date}));
    EXPECT_EQ(live(QStringLiteral("cp3"), 20270001), 1);
    EXPECT_EQ(live(QStringLiteral("garantie"), 20270001), 1);
    for (const char *table : {"factuur", "okkazie", "verkoop", "cp3", "garantie"})
        EXPECT_EQ(live(QString::fromLatin1(table), 20260005), 0) << table;
    // The deleted line keeps the old number.
    ctx->workAreas().setHideDeleted(false);
    // With deleted records shown, live() counts them too; the one still found under 20260005 is
    // OUD.
    EXPECT_EQ(live(QStringLiteral("verkoop"), 20260005), 1);
    ctx->workAreas().setHideDeleted(true);

    const QStringList printed = ui.printed();
    // Guards the fixed indexes below, which would otherwise read past the end of a short list.
    ASSERT_GE(printed.size(), 6);
    // The date message already names the new number, although the message about the number itself
    // comes second.
    EXPECT_EQ(printed[0],
              QStringLiteral("FACTUUR aangepast: datum factuur 20270001 is nu 04/01/2027"));
    EXPECT_EQ(printed[1],
              QStringLiteral("FACTUUR aangepast: factuur 20260005 werd vervangen door 20270001"));
    EXPECT_EQ(printed[2],
              QStringLiteral("OKKAZIE is aangepast: datum factuur 20270001 is nu 04/01/2027"));
    EXPECT_EQ(printed[4],
              QStringLiteral("VERKOOP aangepast: factuur 20260005 werd vervangen door 20270001"));
    EXPECT_TRUE(printed.contains(lists::RenumberPrintKeyMessage));
    // Printed again under the new number, after the key.
    ASSERT_FALSE(output->contexts.isEmpty());
    EXPECT_EQ(output->contexts.last().header.factnr, 20270001);
    EXPECT_EQ(output->contexts.last().header.factdatum, date);
    EXPECT_EQ(book().number(u"factnr").toInt(), 20270001);
    // Zero means the queued Enter was used, so the prompt really was shown.
    EXPECT_EQ(ui.pendingAnswers(), 0);
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join('\n'));
}

TEST_F(RenumberTest, CompactionOnlyWhenADeletedInvoiceHoldsTheNewNumber)
{
    struct Case
    {
        const char *name;
        QString number; // empty: kept
        qint64 result;
        bool compacted;
    };
    // The order of the rows matters, as both work on the same book. The first changes the date and
    // keeps 20260005; the second then moves that invoice to 20260020, after which the old number
    // is gone.
    const Case cases[] = {
            {"date only", {}, 20260005, false},
            {"a deleted invoice's number", "20260020", 20260020, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, because compaction changes the count.
        const quint32 records = headerRecords();
        const QDate date(2026, 4, 1);
        const lists::RenumberOutcome outcome = renumber(date, c.number);
        if (c.number.isEmpty())
            current(20260005);
        EXPECT_TRUE(outcome.renumbered);
        EXPECT_EQ(outcome.compacted, c.compacted);
        // Compaction drops the deleted 20260020 for good, hence one record fewer even though the
        // renumbered invoice now bears that number.
        EXPECT_EQ(headerRecords(), c.compacted ? records - 1 : records);
        EXPECT_EQ(dates(QStringLiteral("factuur"), u"factdatum", c.result), QList<QDate>({date}));
        EXPECT_EQ(dates(QStringLiteral("okkazie"), u"factdat", c.result), QList<QDate>({date}));
        EXPECT_EQ(dates(QStringLiteral("verkoop"), u"factdatum", c.result),
                  QList<QDate>({date, date}));
        // The live neighbour has to survive the compaction.
        EXPECT_EQ(live(QStringLiteral("factuur"), 20260030), 1);
    }
}

TEST_F(RenumberTest, TheArchiveFollowsWithoutOverwriting)
{
    writeFile(QStringLiteral("facturen/2026/factuur20260005.pdf"), "old page");
    renumber(QDate(2027, 1, 4), QStringLiteral("20270001"));
    // The old page is kept under a retired name; the text of the new file is what RecordingOutput
    // writes, number and date.
    EXPECT_EQ(readFile(QStringLiteral("facturen/2026/factuur20260005-hernummerd.pdf")), "old page");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("facturen/2026/factuur20260005.pdf"))));
    EXPECT_EQ(readFile(QStringLiteral("facturen/2027/factuur20270001.pdf")),
              QByteArray("20270001 2027-01-04"));

    // A file under the new number stays; so does an earlier retired copy; both are said.
    current(20270001);
    writeFile(QStringLiteral("facturen/2027/factuur20270002.pdf"), "someone else's");
    writeFile(QStringLiteral("facturen/2027/factuur20270001-hernummerd.pdf"), "older");
    // Set by hand instead of through renumber(), which would first go to 20260005, a number that
    // no longer exists here.
    script.date = QDate(2027, 1, 4);
    script.number = QStringLiteral("20270002");
    ui.answerKey(app::KeyPress{app::Key::Enter});
    // Taken file names don't stop the renumbering of the records; they are just reported.
    EXPECT_TRUE(lists::fcrenum(*ctx).renumbered);
    EXPECT_EQ(readFile(QStringLiteral("facturen/2027/factuur20270002.pdf")), "someone else's");
    EXPECT_EQ(readFile(QStringLiteral("facturen/2027/factuur20270001-hernummerd.pdf")), "older");
    // Its retired name was occupied, so the page of 20270001 stays where it was.
    EXPECT_EQ(readFile(QStringLiteral("facturen/2027/factuur20270001.pdf")),
              QByteArray("20270001 2027-01-04"));
    const QStringList said = ui.messages();
    // Two messages are needed for the indexes below: first the one on the old number's file, then
    // the one on the new number's.
    ASSERT_GE(said.size(), 2);
    EXPECT_TRUE(said[said.size() - 2].contains(QStringLiteral("oude nummer")));
    EXPECT_TRUE(said.last().contains(QStringLiteral("nieuwe nummer")));
}

TEST_F(RenumberTest, AFailureHalfWayLeavesEveryTableAsItWas)
{
    // This installation's new-car table has no sale date: the header and the used car,
    // renumbered before it, are put back.
    QFile::remove(dir.filePath(QStringLiteral("gvdwagen.dbf")));
    store::Error error;
    // Leaves out the date field on purpose, so that fcrenum fails at this table after others have
    // been changed.
    ASSERT_TRUE(store::Table::create(dir.filePath(QStringLiteral("gvdwagen.dbf")),
                                     {{"factnr", 'N', 8}, {"merk", 'C', 32}},
                                     &error));
    addKeyed(QStringLiteral("gvdwagen"), 20260005);
    writeFile(QStringLiteral("facturen/2026/factuur20260005.pdf"), "old page");
    const lists::RenumberOutcome outcome = renumber(QDate(2027, 1, 4), QStringLiteral("20270001"));
    EXPECT_FALSE(outcome.renumbered);
    for (const char *table : {"factuur", "okkazie", "verkoop", "cp3", "garantie", "gvdwagen"})
        EXPECT_EQ(live(QString::fromLatin1(table), 20270001), 0) << table;
    // 20260005 % 28 is 17, so the invoice's date before the attempt was 18 March 2026.
    EXPECT_EQ(dates(QStringLiteral("factuur"), u"factdatum", 20260005),
              QList<QDate>({QDate(2026, 3, 1).addDays(20260005 % 28)}));
    EXPECT_EQ(dates(QStringLiteral("okkazie"), u"factdat", 20260005),
              QList<QDate>({QDate(2026, 3, 5)}));
    EXPECT_EQ(live(QStringLiteral("verkoop"), 20260005), 2);
    EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("De factuur werd niet hernummerd")));
    EXPECT_TRUE(log.isEmpty()); // nothing printed
    // The archive has to be untouched as well: the page keeps both its name and its content.
    EXPECT_EQ(readFile(QStringLiteral("facturen/2026/factuur20260005.pdf")), "old page");
}

} // namespace
