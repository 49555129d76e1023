// The line table form "Verkoop": held edits written by "Opslaan", dropped by "Herstel", and
// the question before a record with held edits is left or the form closed.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "documents/doctables.h"
#include "lists/linetableform.h"
#include "store/table.h"
#include "store/workareas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using lists::LineTableForm;

// Compared as a whole with the last message shown, so a change in the form's wording has to be
// made here too.
const QString Question = QStringLiteral("De wijzigingen aan deze lijn zijn nog niet opgeslagen. "
                                        "Wilt u ze opslaan?");

// Works on a real table in a temporary directory, with three records that differ only in article.
// Fields not filled here stay blank, which is why refused entries further down show "0.00" or "0",
// while the VAT box falls back to 21.
class LineTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx = std::make_unique<app::RunContext>(ui, dir.path());
        store::WorkAreas &areas = ctx->workAreas();
        areas.setSearchPath({dir.path()});
        const store::TableDef def = documents::verkoopTable();
        areas.define(def);
        store::Error error;
        ASSERT_TRUE(store::Table::create(
                dir.filePath(QStringLiteral("verkoop.dbf")), def.fields, &error));
        ASSERT_TRUE(areas.use(lists::LineTableSlot, QStringLiteral("verkoop")).ok());
        store::WorkArea &a = line();
        // Each append makes the new record current, so the replaces that follow fill that record.
        // The loop ends with the pointer on ARBEID.
        for (const char *code : {"OLIE", "FILTER", "ARBEID"}) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.replace(u"factnr", store::Decimal::fromInt(20260001)).ok());
            ASSERT_TRUE(a.replace(u"artikel", QString::fromLatin1(code)).ok());
            ASSERT_TRUE(a.replace(u"artbtw", store::Decimal(21)).ok());
        }
        // Built after the records exist. The pointer still stands on ARBEID, yet the tests expect
        // OLIE at the start, so the form has to go to the first record itself.
        form = std::make_unique<LineTableForm>(*ctx, lists::LineTableSlot);
    }

    // This is the work area the form itself uses, so it reads the record the form stands on, and
    // moving it here moves it for the form as well.
    store::WorkArea &line() { return ctx->workAreas().area(lists::LineTableSlot); }
    QString stored(const char16_t *field) { return line().text(field); }

    // Members are destroyed in reverse order: the form goes before the context it refers to, the
    // context before the user interface, and the directory with the table file last.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
    std::unique_ptr<LineTableForm> form;
};

TEST_F(LineTable, MovesThroughTheRecordsAndStopsAtTheEnds)
{
    EXPECT_EQ(form->title(), QStringLiteral("Verkoop"));
    EXPECT_EQ(form->boxes().size(), 9);
    EXPECT_EQ(form->text(QStringLiteral("artikel")), QStringLiteral("OLIE"));
    struct Step
    {
        const char *button;
        const char *shows;
    };
    // The steps form one chain, each starting where the one before stopped. "vorige" on OLIE and
    // the second "volgende" on ARBEID test the ends: the form stays on the record and neither
    // wraps nor shows a blank one.
    const std::vector<Step> steps{{"vorige", "OLIE"},
                                  {"volgende", "FILTER"},
                                  {"laatste", "ARBEID"},
                                  {"volgende", "ARBEID"},
                                  {"vorige", "FILTER"},
                                  {"eerste", "OLIE"}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.button);
        form->press(QString::fromLatin1(s.button));
        EXPECT_EQ(form->text(QStringLiteral("artikel")), QString::fromLatin1(s.shows));
    }
    EXPECT_TRUE(ui.log().isEmpty()) << "no edits, no question";
}

// Edits stay out of the table until "Opslaan"; "Herstel" shows the stored record again.
TEST_F(LineTable, OpslaanWritesTheHeldEditsAndHerstelDropsThem)
{
    ASSERT_TRUE(form->leave(QStringLiteral("artikel"), QStringLiteral("BAND")));
    // With a point present the comma only groups thousands, so this is held as 1234.50 and shown
    // without the comma.
    ASSERT_TRUE(form->leave(QStringLiteral("arteuros"), QStringLiteral("1,234.50")));
    form->leaveDate(QStringLiteral("factdatum"), QDate(2026, 3, 20));
    EXPECT_EQ(form->text(QStringLiteral("artikel")), QStringLiteral("BAND"));
    EXPECT_EQ(form->text(QStringLiteral("arteuros")), QStringLiteral("1234.50"));
    // The table still gives the old article while the box shows the new one, which proves that the
    // edit lives in the form alone.
    EXPECT_EQ(stored(u"artikel"), QStringLiteral("OLIE"));
    EXPECT_TRUE(form->hasEdits());

    form->press(QStringLiteral("opslaan"));
    EXPECT_FALSE(form->hasEdits());
    EXPECT_EQ(stored(u"artikel"), QStringLiteral("BAND"));
    // 123450 units with two decimals is 1234.50, the amount typed above.
    EXPECT_EQ(line().number(u"arteuros"), store::Decimal::fromUnits(123450, 2));
    EXPECT_EQ(line().date(u"factdatum"), QDate(2026, 3, 20));

    // This edit is made after a save, so "Herstel" has to fall back to the saved BAND and not to
    // the OLIE the form first loaded.
    ASSERT_TRUE(form->leave(QStringLiteral("artikel"), QStringLiteral("KETTING")));
    form->press(QStringLiteral("herstel"));
    EXPECT_FALSE(form->hasEdits());
    EXPECT_EQ(form->text(QStringLiteral("artikel")), QStringLiteral("BAND"));
    EXPECT_EQ(stored(u"artikel"), QStringLiteral("BAND"));
    // Typing back what is stored holds nothing to ask about.
    ASSERT_TRUE(form->leave(QStringLiteral("artikel"), QStringLiteral("BAND")));
    // Held edits are judged by comparison with the stored value, not by whether a box was visited.
    EXPECT_FALSE(form->hasEdits());
}

// Moving or closing with held edits asks; Yes writes them, No drops them.
TEST_F(LineTable, LeavingWithHeldEditsAsksFirst)
{
    struct Case
    {
        const char *what;
        const char *button; // empty: Escape
        app::Answer answer;
        // Article expected in the first record afterwards: BAND where the answer wrote the edit,
        // OLIE where it was dropped.
        const char *firstStored;
        bool closed;
    };
    const std::vector<Case> cases{
            {"next, yes", "volgende", app::Answer::Yes, "BAND", false},
            {"next, no", "volgende", app::Answer::No, "OLIE", false},
            {"last, yes", "laatste", app::Answer::Yes, "BAND", false},
            {"Terug, yes", "terug", app::Answer::Yes, "BAND", true},
            {"Terug, no", "terug", app::Answer::No, "OLIE", true},
            {"Escape, yes", "", app::Answer::Yes, "BAND", true},
            {"Escape, no", "", app::Answer::No, "OLIE", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have left the pointer on another record and BAND in the first one.
        // Both are put back before the new form is built, because the form reads the stored value.
        // A new form is needed each time since some cases close it.
        line().goTop();
        ASSERT_TRUE(line().replace(u"artikel", QStringLiteral("OLIE")).ok());
        LineTableForm f(*ctx, lists::LineTableSlot);
        ASSERT_TRUE(f.leave(QStringLiteral("artikel"), QStringLiteral("BAND")));
        // The answer is queued before the press because the question is put and answered during
        // that call.
        ui.answer(c.answer);
        if (*c.button)
            f.press(QString::fromLatin1(c.button));
        else
            f.escape();
        // No answer left over means the question really was asked. Without this check a form that
        // silently saved could pass the Yes cases.
        EXPECT_EQ(ui.pendingAnswers(), 0);
        EXPECT_EQ(ui.messages().last(), Question);
        EXPECT_FALSE(f.hasEdits());
        EXPECT_EQ(f.isClosed(), c.closed);
        // The move buttons have taken the shared pointer to FILTER or ARBEID, while the edit
        // belonged to the first record.
        line().goTop();
        EXPECT_EQ(stored(u"artikel"), QString::fromLatin1(c.firstStored));
    }
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();
}

// Escape while a box is still being typed in: what it holds is asked about as a held edit;
// what the box refuses was never taken and is not asked about.
TEST_F(LineTable, EscapeTakesWhatIsStillBeingTyped)
{
    // Reports the text while the box still has the focus, without a leave. The later text replaces
    // the earlier, so BAND is what gets stored and not BAN.
    form->edited(QStringLiteral("artikel"), QStringLiteral("BAN"));
    form->edited(QStringLiteral("artikel"), QStringLiteral("BAND"));
    EXPECT_TRUE(form->hasEdits());
    ui.answer(app::Answer::Yes);
    form->escape();
    EXPECT_TRUE(form->isClosed());
    EXPECT_EQ(stored(u"artikel"), QStringLiteral("BAND"));

    LineTableForm again(*ctx, lists::LineTableSlot);
    // Three digits do not fit the box, so nothing is held and Escape closes at once. No answer is
    // queued for it, and the message list at the end still has only the question from the first
    // form.
    again.edited(QStringLiteral("artbtw"), QStringLiteral("100"));
    again.escape();
    EXPECT_TRUE(again.isClosed());
    EXPECT_EQ(line().number(u"artbtw"), store::Decimal(21));
    EXPECT_EQ(ui.messages(), QStringList{Question});
}

// The boxes take what their pictures allow; a refused entry holds nothing.
TEST_F(LineTable, TheBoxesTakeWhatTheirPicturesAllow)
{
    struct Case
    {
        const char *box;
        const char *typed;
        bool taken;
        // For a taken entry this is the value in the box's own format; for a refused one it is the
        // stored value, unchanged.
        const char *shows;
    };
    // A comma is read by its place: "20,260,002" groups thousands, while "2,5" and "12,50" are
    // decimals and show as 2.50 and 12.50. Too many digits or decimals are refused, not cut or
    // rounded: "1.255" leaves 0.00. The VAT box takes whole numbers from 0 to 99, with both limits
    // and their neighbours tried.
    const std::vector<Case> cases{
            {"factnr", "20,260,002", true, "20260002"},
            {"factnr", "20260002", true, "20260002"},
            {"factnr", "123,456,789", false, "20260001"},
            {"aantal", "2,5", true, "2.50"},
            {"aantal", "1000", false, "0.00"},
            {"arteuros", "12,50", true, "12.50"},
            {"arteuros", "1,000,000.00", false, "0.00"},
            {"artkort", "10", true, "10"},
            {"pagina", "12", false, "0"},
            {"artbtw", "6", true, "6"},
            {"artbtw", "0", true, "0"},
            {"artbtw", "99", true, "99"},
            {"artbtw", "100", false, "21"},
            {"artbtw", "-6", false, "21"},
            {"artbtw", "zes", false, "21"},
            {"artbtw", "6.5", false, "21"},
            {"aantal", "1.255", false, "0.00"},
            {"artikel", "ABCDEFGHIJKLMNOPQ", false, "OLIE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // Clears what the previous case held. Without it the refused "123,456,789" would show
        // 20260002 from the case before instead of the stored 20260001.
        form->drop();
        const QString box = QString::fromLatin1(c.box);
        EXPECT_EQ(form->leave(box, QString::fromLatin1(c.typed)), c.taken);
        EXPECT_EQ(form->text(box), QString::fromLatin1(c.shows));
    }
}

// On an empty table there is nothing to edit, so nothing is held or asked.
TEST(LineTableEmpty, AnEmptyTableTakesNoEdits)
{
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx(ui, dir.path());
    store::WorkAreas &areas = ctx.workAreas();
    areas.setSearchPath({dir.path()});
    const store::TableDef def = documents::verkoopTable();
    areas.define(def);
    store::Error error;
    ASSERT_TRUE(
            store::Table::create(dir.filePath(QStringLiteral("verkoop.dbf")), def.fields, &error));
    ASSERT_TRUE(areas.use(lists::LineTableSlot, QStringLiteral("verkoop")).ok());
    LineTableForm form(ctx, lists::LineTableSlot);
    // A text the box would normally take is refused here because there is no record to hold it
    // for.
    EXPECT_FALSE(form.leave(QStringLiteral("artikel"), QStringLiteral("X")));
    // Moving and closing must also cope with having no record. The empty log shows that neither
    // put a question or a message.
    form.press(QStringLiteral("volgende"));
    form.escape();
    EXPECT_TRUE(form.isClosed());
    EXPECT_TRUE(ui.log().isEmpty());
}

} // namespace
