// The rental fleet: the car form's chassis rules, the picker and the management list.

#include "rental_fixture.h"
#include "rentalflows/carform.h"
#include "rentalflows/carlist.h"

namespace rentaltest {
namespace {

using app::FormModel;
using app::ListModel;

// Tests here queue the steps for a window with `host.form` or `host.list` first and call the flow
// afterwards; the steps are played when the flow opens that window.
class Fleet : public RentalFixture
{
protected:
    // Deleted records keep their place in the table and still count in `recordCount`, so they are
    // skipped one by one. Record numbers start at 1. Going through the table leaves the current
    // car alone, which tests check afterwards.
    int liveCars() const
    {
        int n = 0;
        for (quint32 r = 1; r <= cars().table()->recordCount(); ++r)
            n += cars().table()->isDeleted(r) ? 0 : 1;
        return n;
    }
};

TEST_F(Fleet, TheChassisBoxTakesAScannedCodeAndKeepsSeventeenCharactersInUpperCase)
{
    host.form([](FormModel &f) {
        const std::optional<app::Box> chassis = f.box(QStringLiteral("chassis"));
        ASSERT_TRUE(chassis);
        EXPECT_EQ(chassis->scan, app::ScanRule::Restart);
        EXPECT_EQ(chassis->maxLength, 17);
        // Leaving the box applies its rules: of the 22 characters typed, the first 17 remain, in
        // upper case.
        EXPECT_TRUE(f.leave(QStringLiteral("chassis"), QStringLiteral("wvwzzz1jzxw000001xyzab")));
        EXPECT_TRUE(f.leave(QStringLiteral("huurnplt"), QStringLiteral("1-abc-123")));
        EXPECT_EQ(f.text(QStringLiteral("chassis")), QStringLiteral("WVWZZZ1JZXW000001"));
        EXPECT_EQ(f.text(QStringLiteral("huurnplt")), QStringLiteral("1-ABC-123"));
        f.press(QStringLiteral("ok"));
    });
    // An empty chassis asks for a new car; after OK that car is the current record, which the next
    // check reads.
    EXPECT_TRUE(rental::huurauto(*ctx, {}));
    EXPECT_EQ(cars().text(u"chassis"), QStringLiteral("WVWZZZ1JZXW000001"));
    EXPECT_EQ(host.problems, QStringList());
}

TEST_F(Fleet, OkRefusesABlankAndADuplicateChassisAndTheFormStaysOpen)
{
    addCar(QStringLiteral("VIN0001"));
    struct Case
    {
        const char *name;
        QString chassis;
        QString message;
    };
    // The second case types the chassis in lower case and expects the message in upper case, so
    // the comparison is made on the converted text and `vin0001` collides with VIN0001.
    const Case cases[] = {
            {"blank", QStringLiteral("   "), rental::blankChassisMessage},
            {"another car's",
             QStringLiteral("vin0001"),
             rental::duplicateChassisMessage(QStringLiteral("VIN0001"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The message log runs on through both cases; `mid(before)` keeps this round's message
        // apart.
        const qsizetype before = ui.messages().size();
        host.form([&](FormModel &f) {
            f.leave(QStringLiteral("merk"), QStringLiteral("Fiat Panda"));
            f.leave(QStringLiteral("chassis"), c.chassis);
            f.press(QStringLiteral("ok"));
            // The refusal leaves the same form open, so the script goes on in it, and the make
            // typed before the refusal must still be there at the end.
            EXPECT_FALSE(f.isClosed());
            // Corrected, the car is kept with what was typed.
            f.leave(QStringLiteral("chassis"), QStringLiteral("vin0002"));
            f.press(QStringLiteral("ok"));
            EXPECT_TRUE(f.isClosed());
        });
        rental::huurauto(*ctx, {});
        EXPECT_EQ(ui.messages().mid(before), QStringList{c.message});
        EXPECT_EQ(cars().text(u"merk"), QStringLiteral("Fiat Panda"));
        // The car just stored holds VIN0002, which the next round types again. Renaming it, for
        // example to OTHER2 when it is record 2, keeps that round from meeting a duplicate of its
        // own making.
        ASSERT_TRUE(cars().replace(u"chassis", QStringLiteral("OTHER%1").arg(cars().recno())).ok());
    }
}

// Cancel does not mean discard here: a new car with a chassis is kept together with its other
// edits, and only the one left without a chassis is removed.
TEST_F(Fleet, CancelRemovesANewCarWithoutChassisAndKeepsOneWithIt)
{
    host.form([](FormModel &f) {
        f.leave(QStringLiteral("merk"), QStringLiteral("Fiat Panda"));
        f.press(QStringLiteral("cancel"));
    });
    rental::huurauto(*ctx, {});
    EXPECT_EQ(liveCars(), 0);
    // Removing the new car leaves no current record, rather than moving to some other car.
    EXPECT_TRUE(cars().eof());

    host.form([](FormModel &f) {
        f.leave(QStringLiteral("chassis"), QStringLiteral("vin9"));
        f.leave(QStringLiteral("huurdag"), QStringLiteral("55.5"));
        f.press(QStringLiteral("cancel"));
    });
    rental::huurauto(*ctx, {});
    EXPECT_EQ(liveCars(), 1);
    EXPECT_EQ(cars().number(u"huurdag").toString(2), "55.50");
}

// The close box is stricter than the Cancel button: it drops a new car even when a chassis was
// typed. A car that was already in the fleet stays, with the edits made so far.
TEST_F(Fleet, OnlyOkStoresANewCarAndTheEscapeKeyDoesNothing)
{
    struct Case
    {
        const char *name;
        const char *chassis; // typed on the new car
        bool stored;         // a car of the fleet before
    };
    const Case cases[] = {
            {"a new car without chassis", "", false},
            {"a new car with its chassis", "VIN7", false},
            {"a stored car", "VIN8", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = liveCars();
        host.form([&c](FormModel &f) {
            // This covers the key, which must not close the form; `escape` further down plays the
            // window's close box instead.
            EXPECT_FALSE(f.escapeKeyCloses());
            f.leave(QStringLiteral("merk"), QStringLiteral("Fiat Panda"));
            // For the case without chassis the box is not touched at all, instead of being left
            // with an empty text.
            if (*c.chassis)
                f.leave(QStringLiteral("chassis"), QString::fromLatin1(c.chassis));
            f.escape(); // the window's close box
        });
        if (c.stored) {
            // Added after `before` was counted, hence the `before + 1` below: the first two cases
            // leave the fleet empty, so the count goes from 0 to 1.
            addCar(QString::fromLatin1(c.chassis));
            rental::huurauto(*ctx, QString::fromLatin1(c.chassis));
            EXPECT_EQ(liveCars(), before + 1);
            EXPECT_EQ(cars().text(u"merk"), QStringLiteral("Fiat Panda")) << "the edits are kept";
        } else {
            rental::huurauto(*ctx, {});
            EXPECT_EQ(liveCars(), before);
            EXPECT_TRUE(cars().eof());
        }
    }
    EXPECT_EQ(host.problems, QStringList());
    // Shows that each queued script was played, so no case passed without its form having opened.
    EXPECT_EQ(host.pending(), 0);
}

TEST_F(Fleet, TheFormShowsTheRentalPeriodOnlyWhileItIsSetAndAnUnknownChassisOpensNothing)
{
    addCar(QStringLiteral("FREE"));
    addCar(QStringLiteral("ENDED"), QDate(2026, 2, 1), QDate(2026, 3, 3));
    // The lower-case names must find FREE and ENDED. ENDED was over on 3 March, a day before the
    // fixed day, and still shows its dates: what counts is that they are filled in, not that the
    // rental is running.
    for (const auto &[chassis, shown] : {std::pair{"free", false}, std::pair{"ended", true}}) {
        SCOPED_TRACE(chassis);
        host.form([shown](FormModel &f) {
            EXPECT_EQ(f.box(QStringLiteral("dathuur1"))->visible, shown);
            EXPECT_EQ(f.box(QStringLiteral("dathuur2"))->visible, shown);
            f.press(QStringLiteral("ok"));
        });
        EXPECT_TRUE(rental::huurauto(*ctx, QString::fromLatin1(chassis)));
    }
    EXPECT_FALSE(rental::huurauto(*ctx, QStringLiteral("NOSUCH")));
    EXPECT_EQ(ui.messages(), QStringList{rental::unknownChassisMessage(QStringLiteral("NOSUCH"))});
    // The unknown chassis gave a message and no window, so the count stays at the two forms from
    // the loop.
    EXPECT_EQ(host.shown.size(), 2);
}

TEST_F(Fleet, CarsRentedTodayAreGrey)
{
    const QDate today = clock.day;
    struct Case
    {
        const char *name;
        QDate from;
        QDate to;
        bool grey;
    };
    // Both ends of the period count as rented, which the "today only" case pins down: from and to
    // are 4 March, and the row is grey. Null dates are never grey.
    const Case cases[] = {
            {"yesterday to tomorrow", today.addDays(-1), today.addDays(1), true},
            {"today only", today, today, true},
            {"tomorrow on", today.addDays(1), today.addDays(3), false},
            {"ended yesterday", today.addDays(-3), today.addDays(-1), false},
            {"not rented", {}, {}, false},
    };
    for (const Case &c : cases)
        addCar(QString::fromLatin1(c.name), c.from, c.to);
    rental::CarList list(*ctx, rental::CarListMode::Manage, true);
    // Stops the test on a wrong count, because the loop uses the row as index into `cases`; this
    // also relies on the list showing cars in the order they were added.
    ASSERT_EQ(list.rowCount(), int(std::size(cases)));
    for (int row = 0; row < list.rowCount(); ++row) {
        SCOPED_TRACE(cases[row].name);
        EXPECT_EQ(list.rowColour(row), cases[row].grey ? QColor(192, 192, 192) : QColor(Qt::white));
    }
    // Row 0 is rented from 3 to 5 March, so this column holds the start of the period.
    EXPECT_EQ(list.cell(0, 5), QStringLiteral("03/03/2026"));
}

TEST_F(Fleet, DeleteAsksAndTheNextCarBecomesCurrent)
{
    // The spaces around the make are deliberate: the question must show it trimmed.
    addCar(QStringLiteral("A"), {}, {}, QStringLiteral(" Opel Corsa "));
    const quint32 b = addCar(QStringLiteral("B"));
    rental::CarList list(*ctx, rental::CarListMode::Manage, true);
    ui.answer(app::Answer::No);
    list.trigger(0, QStringLiteral("verwijder"));
    EXPECT_EQ(list.rowCount(), 2);
    ui.answer(app::Answer::Yes);
    // Row 0 is still car A, as the answer No left the list unchanged.
    list.trigger(0, QStringLiteral("verwijder"));
    EXPECT_EQ(list.rowCount(), 1);
    // With A gone, the current record must be B and not the deleted one.
    EXPECT_EQ(cars().recno(), b);
    const QList<app::ScriptedUi::Shown> asked = ui.log(app::ScriptedUi::Shown::Kind::Message);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, rental::deleteCarQuestion(QStringLiteral("Opel Corsa")));
    // Checked literally as well, so a change of wording inside `deleteCarQuestion` is noticed; the
    // comparison above would follow it silently.
    EXPECT_EQ(asked[0].text, QStringLiteral("Wagen Opel Corsa verwijderen ?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Verwijder wagen"));
}

TEST_F(Fleet, ThePickerPicksByClickEnterOrItsMenuAndOnlyItsMenuCopiesTheLights)
{
    addCar(QStringLiteral("A"));
    const quint32 b = addCar(QStringLiteral("B"));
    // `addCar` left B current, so B alone gets the lights.
    ASSERT_TRUE(cars().replace(u"lichten", true).ok());
    // The menu entry writes into the current contract, so there has to be one.
    addContract(1);
    struct Case
    {
        const char *name;
        std::function<void(ListModel &)> step;
        quint32 picked;
        bool lights;
    };
    // Row 1 is car B. Leaving without a choice gives 0, which cannot be a car because record
    // numbers start at 1. Click and Enter return the record and leave the contract untouched; the
    // menu entry also fills in its lights and chassis.
    const Case cases[] = {
            {"click", [](ListModel &l) { l.click(1); }, b, false},
            {"enter", [](ListModel &l) { l.enter(1); }, b, false},
            {"menu", [](ListModel &l) { l.trigger(1, QStringLiteral("selecteer")); }, b, true},
            {"cancel", [](ListModel &l) { l.press(QStringLiteral("cancel")); }, 0, false},
            {"escape", [](ListModel &l) { l.escape(); }, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The lights are reset before each case and the chassis after it, otherwise what the menu
        // case wrote would show up in the cancel and escape cases.
        ASSERT_TRUE(contracts().replace(u"autolicht", false).ok());
        host.list(c.step);
        EXPECT_EQ(rental::huuralijst1(*ctx), c.picked);
        EXPECT_EQ(contracts().logical(u"autolicht"), c.lights);
        EXPECT_EQ(contracts().text(u"autochass"), c.lights ? QStringLiteral("B") : QString());
        ASSERT_TRUE(contracts().replace(u"autochass", QString()).ok());
    }
    EXPECT_EQ(host.shown.first(), QStringLiteral("huuralijst1"));
}

TEST_F(Fleet, TheManagementListEditsOnAClickAndHasNoSelectEntry)
{
    addCar(QStringLiteral("A"));
    host.list([](ListModel &l) {
        EXPECT_EQ(l.menu(0).size(), 2);
        // The click opens the car form while the list remains open, so the list still needs its
        // own Cancel afterwards; the two entries in `shown` confirm that it was opened once.
        l.click(0);
        l.press(QStringLiteral("cancel"));
    });
    // Queued after the list's steps because the list is the first window to open; the form's steps
    // wait for the click.
    host.form([](FormModel &f) {
        EXPECT_EQ(f.text(QStringLiteral("chassis")), QStringLiteral("A"));
        f.press(QStringLiteral("ok"));
    });
    rental::huuralijst2(*ctx);
    EXPECT_EQ(host.shown, (QStringList{"huuralijst2", "huurauto"}));
    EXPECT_EQ(host.problems, QStringList());
}

} // namespace
} // namespace rentaltest
