// The work order book: its rows, the next working day, deleting, and a new work order.

#include "workorders/werkprint.h"
#include "lists_werk_fixture.h"

namespace {

using werktest::WerkBench;

// Tests the list without opening the sheet itself: the record number that would be opened ends up
// in `sheets`. Dialogs that come before the sheet are answered by scripts queued on `host`.
class WerkBook : public WerkBench
{
protected:
    // The sheet is left with "Opslaan" and noted.
    lists::WerkBookActions actions()
    {
        lists::WerkBookActions a;
        // Stands in for the sheet and just notes the record. It holds a pointer to the fixture, so
        // a list given these actions must not outlive the test.
        a.sheet = [this](app::RunContext &, quint32 recno) { sheets << recno; };
        return a;
    }

    QList<quint32> sheets;
};

TEST_F(WerkBook, TheNextWorkingDayIsTheFirstDateAfterToday)
{
    struct Case
    {
        const char *name;
        QList<int> days; // from today, one work order each; 100 + n: deleted, n days
        int expected;    // -1: none
        int count;
    };
    // In the second case the days 3, 5, 3, -1 and 0 give day 3 with two work orders: today and
    // earlier days do not count, and day 5 is later. With nothing after today the date is invalid
    // and no work orders belong to it.
    const Case cases[] = {
            {"tomorrow and the day after", {2, 1, 1}, 1, 2},
            {"none tomorrow, some in three days", {3, 5, 3, -1, 0}, 3, 2},
            {"only today and earlier", {0, -2}, -1, 0},
            {"a deleted one tomorrow", {101, 2}, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clear(werk());
        for (int d : c.days) {
            // The remainder takes the marker off: 101 becomes day 1. Negative days keep their
            // sign, as -2 % 100 is -2 in C++.
            addWork(today().addDays(d % 100), QStringLiteral("P%1").arg(d));
            if (d >= 100) {
                // appendBlank in addWork left the new record current, so this deletes the one just
                // added.
                ASSERT_TRUE(werk().deleteRecord().ok());
            }
        }
        const QDate next = lists::nextWorkDate(werk(), today());
        // A default QDate is invalid, and that is how nextWorkDate reports that there is no such
        // day.
        EXPECT_EQ(next, c.expected < 0 ? QDate() : today().addDays(c.expected));
        EXPECT_EQ(lists::workOrdersOn(werk(), next).size(), c.count);
    }
}

TEST_F(WerkBook, TheNextDayPrintGoesOnPaperAlsoWithPdfOnly)
{
    configure([](config::FcVar &fc) {
        // This is the PDF-only switch. It is on here to show that the next day's print ignores it,
        // unlike the print of a single row.
        fc.fcdepannag = true;
        fc.printnaam = QStringLiteral("Werkplaats");
    });
    addWork(today().addDays(1), QStringLiteral("1AAA111"), QStringLiteral("olie verversen"));
    // The later day is added between the two wanted ones, so the selection has to go by date and
    // not by place in the file.
    addWork(today().addDays(2), QStringLiteral("1CCC333"), QStringLiteral("banden"));
    addWork(today().addDays(1), QStringLiteral("1BBB222"), QStringLiteral("remmen"));
    lists::WerkList list(*ctx, actions());
    list.press(lists::werklistname::NextDay);
    // Both work orders of the day go into a single print job.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.asked, QStringList{"Werkplaats"});
    const QStringList texts = printed();
    EXPECT_TRUE(texts.contains("1AAA111"));
    EXPECT_TRUE(texts.contains("1BBB222"));
    EXPECT_FALSE(texts.contains("1CCC333"));
    EXPECT_TRUE(texts.contains("remmen"));
    EXPECT_FALSE(QFile::exists(lists::workOrderPdf(*ctx)));
    EXPECT_TRUE(viewer.shown.isEmpty());
    // Back on the newest date first.
    EXPECT_EQ(list.cell(list.currentRow(), 1), QStringLiteral("1CCC333"));
}

// A row's print follows the PDF-only switch: the one work order PDF, shown, and no paper; or
// the configured printer and no PDF.
TEST_F(WerkBook, ARowPrintsToTheWorkOrderPdfWithPdfOnlyElseOnPaper)
{
    for (const bool pdfOnly : {true, false}) {
        SCOPED_TRACE(pdfOnly ? "PDF only" : "paper");
        // What the first pass left must go. Its PDF would otherwise still exist in the paper pass,
        // where none is expected.
        QFile::remove(lists::workOrderPdf(*ctx));
        printers.jobs.clear();
        printers.asked.clear();
        viewer.shown.clear();
        clear(werk());
        configure([pdfOnly](config::FcVar &fc) {
            fc.fcdepannag = pdfOnly;
            fc.printnaam = QStringLiteral("Werkplaats");
        });
        addWork(today(), QStringLiteral("1AAA111"), QStringLiteral("olie verversen"));
        // The list is made anew in each pass, after the switch has been set and the work order
        // added.
        lists::WerkList list(*ctx, actions());
        list.trigger(0, lists::werkop::Print);
        // The four checks mirror each other: either the PDF exists and was shown with no job and
        // no printer asked for, or there is one job on the configured printer and neither PDF nor
        // viewer is involved.
        EXPECT_EQ(QFile::exists(lists::workOrderPdf(*ctx)), pdfOnly);
        EXPECT_EQ(viewer.shown, pdfOnly ? QStringList{lists::workOrderPdf(*ctx)} : QStringList{});
        EXPECT_EQ(printers.jobs.size(), pdfOnly ? 0u : 1u);
        EXPECT_EQ(printers.asked, pdfOnly ? QStringList{} : QStringList{"Werkplaats"});
        if (!pdfOnly) {
            EXPECT_TRUE(printed().contains("1AAA111"));
        }
    }
}

TEST_F(WerkBook, NoWorkOrderAfterTodaySaysSo)
{
    // A work order for today does not count as a next day, so this book has nothing to print.
    addWork(today(), QStringLiteral("1AAA111"));
    lists::WerkList list(*ctx, actions());
    list.press(lists::werklistname::NextDay);
    EXPECT_TRUE(printers.jobs.empty());
    ASSERT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).size(), 1);
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).front().text,
              lists::NoWorkOrdersMessage);
}

TEST_F(WerkBook, OlderThanAMonthMeansMoreThanThirtyDays)
{
    // The dates stand on both sides of the limit: exactly 30 days old stays, 31 goes. A work order
    // without a date has no age and stays too.
    const quint32 thirty = addWork(today().addDays(-30), QStringLiteral("1AAA030"));
    const quint32 thirtyOne = addWork(today().addDays(-31), QStringLiteral("1AAA031"));
    const quint32 undated = addWork(QDate(), QStringLiteral("1AAA000"));
    const quint32 old = addWork(today().addDays(-400), QStringLiteral("1AAA400"));
    lists::WerkList list(*ctx, actions());
    ASSERT_EQ(list.rowCount(), 4);
    // The action works on the whole book. The row only says where the menu was opened, and the
    // newest work order there is itself kept.
    list.trigger(0, lists::werkop::DeleteOld);
    // Deleting only marks a record, so the numbers noted above still lead to the same records
    // afterwards.
    const store::Table *t = werk().table();
    EXPECT_FALSE(t->isDeleted(thirty));
    EXPECT_TRUE(t->isDeleted(thirtyOne));
    EXPECT_FALSE(t->isDeleted(undated));
    EXPECT_TRUE(t->isDeleted(old));
    // The list drops the deleted rows by itself, without being made again.
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_TRUE(ui.log(app::ScriptedUi::Shown::Kind::Message).isEmpty()); // no question
}

TEST_F(WerkBook, NewestDateFirstAndTheCursorAfterADelete)
{
    struct Case
    {
        const char *name;
        int row;      // deleted
        int expected; // current afterwards
    };
    // The row below moves up into the place of the deleted one, so the index stays the same.
    // Deleting the last of three, row 2, leaves nothing below and the cursor goes to row 1.
    const Case cases[] = {{"the first", 0, 0}, {"a middle one", 1, 1}, {"the last", 2, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clear(werk());
        // Added out of date order, so the list has to sort them to pass.
        addWork(today().addDays(-1), QStringLiteral("MIDDLE"));
        addWork(today().addDays(-5), QStringLiteral("OLDEST"));
        addWork(today().addDays(3), QStringLiteral("NEWEST"));
        lists::WerkList list(*ctx, actions());
        ASSERT_EQ(list.rowCount(), 3);
        EXPECT_EQ(list.cell(0, 1), QStringLiteral("NEWEST"));
        EXPECT_EQ(list.cell(2, 1), QStringLiteral("OLDEST"));
        const QStringList before{list.cell(0, 1), list.cell(1, 1), list.cell(2, 1)};
        list.trigger(c.row, lists::werkop::Delete);
        // The expected list is the one before with the deleted row taken out, so the plate under
        // the cursor can be checked as well as its index.
        QStringList after = before;
        after.removeAt(c.row);
        ASSERT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.currentRow(), c.expected);
        EXPECT_EQ(list.cell(list.currentRow(), 1), after[c.expected]);
        // The work area must stand on the same record as the list's cursor, as code that works on
        // the current record would otherwise change another work order.
        EXPECT_EQ(werk().text(u"nummerpl"), after[c.expected]);
        EXPECT_TRUE(ui.log(app::ScriptedUi::Shown::Kind::Message).isEmpty());
    }
}

TEST_F(WerkBook, AnEmptyListHasNoMenuAndOpensNothing)
{
    // Row 0 does not exist in an empty list, so the menu, the click and the delete must each cope
    // with a row that is out of range.
    lists::WerkList list(*ctx, actions());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_TRUE(list.menu(0).isEmpty());
    list.click(0);
    list.trigger(0, lists::werkop::Delete);
    EXPECT_TRUE(sheets.isEmpty());
}

TEST_F(WerkBook, OpeningFindsTheCustomerOfThePlate)
{
    // Another customer comes first, so a customer area that simply stands at its first record does
    // not pass.
    add(QStringLiteral("1OTHER1"), {{"klantnaam", QStringLiteral("Iemand")}});
    const quint32 peeters = add(QStringLiteral("1ABC123"),
                                {{"klantnaam", QStringLiteral("Peeters")}});
    const quint32 w = addWork(today(), QStringLiteral("1ABC123"));
    lists::WerkList list(*ctx, actions());
    list.click(0);
    EXPECT_EQ(sheets, QList<quint32>{w});
    // Opening the row also moves the customer area to the owner of the plate, besides handing over
    // the work order.
    EXPECT_EQ(klanten().recno(), peeters);
}

// ------------------------------------------------------------------ a new work order

// The start dialog with the typed plate and name, the dealer box as given, then OK.
void startDialog(customerstest::ScriptedHost &host,
                 const QString &plate,
                 const QString &name,
                 bool dealer = false)
{
    // This only queues the answers; they are played when the dialog opens. The plate, name and box
    // are captured by value because the arguments are gone by then.
    host.form([=](app::FormModel &f) {
        EXPECT_EQ(f.title(), QStringLiteral("fcadd4"));
        EXPECT_TRUE(f.leave(QStringLiteral("znplt"), plate));
        EXPECT_TRUE(f.leave(QStringLiteral("zklant"), name));
        f.setChecked(QStringLiteral("zhand"), dealer);
        f.press(QStringLiteral("OK"));
    });
}

TEST_F(WerkBook, ANewWorkOrderForACustomerIsDatedTodayWithTheCustomersFields)
{
    // The name is stored with leading blanks to show that the copy in the work order is trimmed.
    add(QStringLiteral("1ABC123"),
        {{"klantnaam", QStringLiteral("  Jan Peeters")}, {"merk", QStringLiteral("Opel Astra")}});
    // Part of the plate in small letters and part of the name are typed; the work order must still
    // get the full plate of the customer picked, 1ABC123.
    startDialog(host, QStringLiteral("1abc"), QStringLiteral("peeters"));
    // The answers are queued in the order in which the dialogs open, and all of them before the
    // button is pressed.
    host.list([](app::ListModel &l) { l.click(0); });                          // klantenzoek
    host.form([](app::FormModel &f) { f.press(QStringLiteral("volgende")); }); // klantedit2
    lists::WerkList list(*ctx, actions());
    list.press(lists::werklistname::New);
    // The order of the dialogs is checked as well as the outcome, so an extra or a skipped dialog
    // shows.
    EXPECT_EQ(host.shown, QStringList({"fcadd4", "klantenzoek", "klantedit2"}));
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
    ASSERT_EQ(sheets.size(), 1);
    const quint32 w = sheets.front();
    EXPECT_EQ(werk().table()->value(w, werk().table()->fieldIndex(u"wdatum")).toDate(), today());
    EXPECT_EQ(werkText(w, u"nummerpl"), QStringLiteral("1ABC123"));
    EXPECT_EQ(werkText(w, u"klantnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(werkText(w, u"merkmodel"), QStringLiteral("Opel Astra"));
    // The new work order is in the list and under the cursor although the list was made before it
    // existed.
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.currentRow(), 0);
}

TEST_F(WerkBook, ANewWorkOrderForADealersNewVehicleCarriesTheDealersData)
{
    add(QStringLiteral("@@100001"),
        {{"klantnaam", QStringLiteral("Garage Noord")},
         {"handelaar", true},
         {"straat", QStringLiteral("Noordlaan 1")},
         {"postcode", QStringLiteral("2000")},
         {"plaats", QStringLiteral("Antwerpen")},
         {"land", QStringLiteral("Nederland")},
         {"frans", true}});
    // No plate is typed, as the vehicle is new. The dealer box sends the search to the dealers in
    // place of the customers.
    startDialog(host, QString(), QStringLiteral("noord"), true);
    host.list([](app::ListModel &l) { l.click(0); });                       // handelzoek
    host.form([](app::FormModel &f) { f.press(QStringLiteral("ok")); });    // handedit
    // "nieuw" in the vehicle list asks for a new vehicle, whose record then starts with the
    // dealer's data.
    host.list([](app::ListModel &l) { l.press(QStringLiteral("nieuw")); }); // wagenzoek
    host.form([](app::FormModel &f) { f.press(QStringLiteral("ok")); });    // autoedit
    lists::WerkList list(*ctx, actions());
    list.press(lists::werklistname::New);
    EXPECT_EQ(host.shown,
              QStringList({"fcadd4", "handelzoek", "handedit", "wagenzoek", "autoedit"}));
    EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
    ASSERT_EQ(sheets.size(), 1);
    // The dealer is record 1 and the new vehicle is appended as record 2, so nothing else was
    // added on the way.
    ASSERT_EQ(klanten().table()->recordCount(), 2u);
    const quint32 car = 2;
    EXPECT_EQ(text(car, "straat"), QStringLiteral("Noordlaan 1"));
    EXPECT_EQ(text(car, "plaats"), QStringLiteral("Antwerpen"));
    EXPECT_EQ(text(car, "land"), QStringLiteral("Nederland"));
    EXPECT_TRUE(field(car, "frans").toBool());
    // The new vehicle's plate is compared with what its own record holds, since none was typed.
    EXPECT_EQ(werkText(sheets.front(), u"nummerpl"), text(car, "nummerpl"));
    EXPECT_EQ(werkText(sheets.front(), u"klantnaam"), QStringLiteral("Garage Noord"));
}

TEST_F(WerkBook, EveryCancelStopsWithoutAWorkOrder)
{
    struct Case
    {
        const char *name;
        std::function<void(customerstest::ScriptedHost &)> script;
    };
    // One way out for each dialog on the path: the start dialog by button and by Escape, the
    // customer lookup, the customer form, and the dealer lookup. No dealer is added, so that last
    // lookup also has to open without one.
    const Case cases[] = {
            {"start dialog cancelled",
             [](customerstest::ScriptedHost &h) {
                 h.form([](app::FormModel &f) { f.press(QStringLiteral("Cancel")); });
             }},
            {"start dialog escaped",
             [](customerstest::ScriptedHost &h) { h.form([](app::FormModel &f) { f.escape(); }); }},
            {"lookup escaped",
             [](customerstest::ScriptedHost &h) {
                 startDialog(h, QString(), QStringLiteral("peeters"));
                 h.list([](app::ListModel &l) { l.escape(); });
             }},
            {"customer form Terug",
             [](customerstest::ScriptedHost &h) {
                 startDialog(h, QString(), QStringLiteral("peeters"));
                 h.list([](app::ListModel &l) { l.click(0); });
                 h.form([](app::FormModel &f) { f.press(QStringLiteral("terug")); });
             }},
            {"dealer lookup escaped",
             [](customerstest::ScriptedHost &h) {
                 startDialog(h, QString(), QStringLiteral("noord"), true);
                 h.list([](app::ListModel &l) { l.escape(); });
             }},
    };
    add(QStringLiteral("1ABC123"), {{"klantnaam", QStringLiteral("Jan Peeters")}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a script of its own, so answers left over from one case cannot be played
        // in the next.
        customerstest::ScriptedHost script;
        ui.setFormScript(&script);
        c.script(script);
        lists::WerkList list(*ctx, actions());
        list.press(lists::werklistname::New);
        EXPECT_TRUE(sheets.isEmpty());
        // The work order may be appended only after the last dialog is accepted. An empty table
        // shows that no blank record was left behind by a cancel.
        EXPECT_EQ(werk().table()->recordCount(), 0u);
        // Nothing pending means that each queued dialog did open; a path that stopped too early
        // would pass the checks above.
        EXPECT_EQ(script.pending(), 0);
    }
    // The scripts above end with the loop, so the user interface must not keep pointing at the
    // last one.
    ui.setFormScript(&host);
}

} // namespace
