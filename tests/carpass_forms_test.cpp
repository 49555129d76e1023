/*
 * Tests how a user's choices in the Car-Pass entry forms become rows of the activity table. The
 * fixture adds the catalogue tables cp1 and cp2 to the base run; the forms list from them and
 * append to cp3, which rows() reads back for comparison. The Dutch form searches one list, while
 * the two-list form goes from a main activity to its sub-activities. Later tests cover the grid
 * that takes activities off an invoice, the services that open the forms, and the menu entry for
 * the send log. Each test starts from newly made tables.
 */
#include "carpass/activities.h"
#include "carpass/activityforms.h"
#include "carpass/carpassentries.h"
#include "carpass/sendlog.h"
#include "carpass_fixture.h"
#include "config/fcvarrecord.h"
#include "platform/textviewer.h"

namespace {

using carpass::EntryForm;

class CarPassForms : public CarPassRun
{
protected:
    // The base SetUp() has to run first, as it makes the data directory and opens the invoice and
    // activity tables.
    void SetUp() override
    {
        CarPassRun::SetUp();
        for (const store::TableDef &def : {carpass::cp1Table(), carpass::cp2Table()}) {
            store::Error error;
            ASSERT_TRUE(store::Table::create(
                    QDir(data).filePath(def.name + QStringLiteral(".dbf")), def.fields, &error));
            ctx.workAreas().define(def);
        }
        // The catalogue is put in after the empty tables exist and before they are opened below.
        // The shipped rows and the one appended here make four sub-activities, the count the Dutch
        // form test expects.
        const store::Error shipped = carpass::shipCatalogue(data);
        ASSERT_TRUE(shipped.ok()) << s(shipped.reason);
        ASSERT_TRUE(ctx.workAreas().use(carpass::slot::cp1, QStringLiteral("cp1")).ok());
        ASSERT_TRUE(ctx.workAreas().use(carpass::slot::cp2, QStringLiteral("cp2")).ok());
        // One row whose French main name would match the tyre main activity: the link goes by
        // the Dutch name only.
        store::WorkArea &cp2 = area(carpass::slot::cp2);
        ASSERT_TRUE(cp2.appendBlank().ok());
        for (const auto &[f, v] : {std::pair{u"nl1", "onderhoud"},
                                   {u"nl2", "olie verversen"},
                                   {u"fr1", "pneus"},
                                   {u"fr2", "vidange d'huile"},
                                   {u"en1", "MAINTENANCE"},
                                   {u"en2", "OIL_CHANGE"}})
            ASSERT_TRUE(cp2.replace(f, QString::fromUtf8(v)).ok());
        // The invoice header is selected again, as the base SetUp() left it.
        ctx.workAreas().select(app::slot::header);
    }

    store::WorkArea &area(int slot) { return ctx.workAreas()[slot]; }

public:
    // One activity record as the tests compare it, in the order in which rows() fills it. It is
    // public because PrintTo() outside the class names it.
    struct Row
    {
        QString en2, nl1, nl2, fr1, fr2, tmerk;
        int tr;
        QString tt;
        int tn;
        QString werk1;
        bool send;
        bool operator==(const Row &) const = default;
    };

protected:
    // Walks the whole activity table, whatever the invoice or the send mark, and leaves its record
    // position at the end.
    QList<Row> rows()
    {
        QList<Row> out;
        store::WorkArea &a = activities();
        for (a.goTop(); !a.eof(); a.skip())
            out.append({a.text(u"en2"),
                        a.text(u"nl1"),
                        a.text(u"nl2"),
                        a.text(u"fr1"),
                        a.text(u"fr2"),
                        a.text(u"tmerk"),
                        int(a.number(u"tr").toInt()),
                        a.text(u"tt"),
                        int(a.number(u"tn").toInt()),
                        a.text(u"werk1"),
                        a.logical(u"send")});
        return out;
    }

    // Finds a row by the text in its first column, so a test does not depend on where the
    // catalogue puts it. The first match wins, and -1 means the text is not listed at the moment.
    static int rowOf(const app::ListModel &list, const QString &text)
    {
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.cell(r, 0) == text)
                return r;
        return -1;
    }
    // Gives the cells the list shows now, so a search or a chosen main activity narrows the
    // result.
    static QStringList column(const app::ListModel &list, int c = 0)
    {
        QStringList out;
        for (int r = 0; r < list.rowCount(); ++r)
            out << list.cell(r, c);
        return out;
    }
    // A button that the form does not have counts as hidden, the same as one that is present but
    // not visible.
    static bool shown(const QList<app::FormButton> &buttons, const char *name)
    {
        for (const app::FormButton &b : buttons)
            if (b.name == QLatin1String(name))
                return b.visible;
        return false;
    }
};

// GoogleTest finds this function through the namespace of Row and uses it when a comparison fails.
// The main names nl1 and fr1 are not printed, so two rows that print alike can still differ there.
void PrintTo(const CarPassForms::Row &r, std::ostream *os)
{
    *os << r.en2.toStdString() << "|" << r.nl2.toStdString() << "|" << r.fr2.toStdString() << "|"
        << r.tmerk.toStdString() << "|" << r.tr << "|" << r.tt.toStdString() << "|" << r.tn << "|"
        << r.werk1.toStdString() << "|" << r.send;
}

TEST(CarPassEntryRules, TypeLettersAndJobDescriptionsFollowTheForm)
{
    struct Case
    {
        EntryForm form;
        const char *letter;
        const char *type;
    };
    // Case does not matter, but the letter for winter depends on the language: W in both Dutch
    // forms and H in the French one. A stands for all seasons in either language. Other input,
    // including an empty box, falls back to SUMMER, which is why H in Dutch and W in French give
    // that type.
    for (const Case &c : std::vector<Case>{{EntryForm::Dutch, "w", "WINTER"},
                                           {EntryForm::Dutch, "A", "ALL_SEASONS"},
                                           {EntryForm::Dutch, "z", "SUMMER"},
                                           {EntryForm::Dutch, "", "SUMMER"},
                                           {EntryForm::Dutch, "h", "SUMMER"},
                                           {EntryForm::French, "h", "WINTER"},
                                           {EntryForm::French, "W", "SUMMER"},
                                           {EntryForm::French, "a", "ALL_SEASONS"},
                                           {EntryForm::OlderDutch, "W", "WINTER"}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(carpass::tyreType(c.form, QString::fromLatin1(c.letter)), QLatin1String(c.type));
    }
    // The members are the Dutch main and sub names, the French pair and the English pair. The
    // blank after onderhoud checks that joining the names does not leave two blanks.
    const carpass::CatalogueRow row{"onderhoud ",
                                    "olie verversen",
                                    "entretien",
                                    "vidange d'huile à chaud",
                                    "MAINTENANCE",
                                    "OIL"};
    struct Text
    {
        EntryForm form;
        QString typed;
        QString werk1;
    };
    // Typed text replaces the catalogue names unless it is empty or all blanks. The Dutch forms
    // keep it as typed. The French form turns apostrophes into blanks and drops accents, in typed
    // text and catalogue names alike: "vidange d'huile à chaud" becomes "vidange d huile a chaud".
    for (const Text &t :
         std::vector<Text>{{EntryForm::Dutch, "", "onderhoud olie verversen"},
                           {EntryForm::Dutch, "  ", "onderhoud olie verversen"},
                           {EntryForm::Dutch, "d'olie", "d'olie"},
                           {EntryForm::OlderDutch, "", "onderhoud olie verversen"},
                           {EntryForm::French,
                            "remplacement d'huile à froid",
                            "remplacement d huile a froid"},
                           {EntryForm::French, "", "entretien vidange d huile a chaud"},
                           {EntryForm::French, "côté gîte reçu très", "cote gite recu tres"}}) {
        SCOPED_TRACE(t.typed.toStdString());
        EXPECT_EQ(carpass::jobDescription(t.form, t.typed, row), t.werk1);
    }
}

TEST_F(CarPassForms, DutchFormSearchesChoosesAndSavesATyreActivity)
{
    // This form lists the sub-activities of the whole catalogue at once, without a main activity
    // to choose first.
    carpass::Carpassw3Form form(ctx, area(carpass::slot::cp2), activities(), invoice);
    EXPECT_EQ(column(form).size(), 4);
    EXPECT_FALSE(shown(form.buttons(), "save"));

    // The search text is trimmed, matched without regard to case and found inside words: BAND
    // between blanks finds both rows with banden. Pressing zoek applies it.
    form.editBox(QStringLiteral("zoek"), QStringLiteral("  BAND "));
    form.press(QStringLiteral("zoek"));
    EXPECT_EQ(column(form),
              (QStringList{"monteren nieuwe banden",
                           "seizoenswissel banden met monteren nieuwe banden"}));
    form.editBox(QStringLiteral("zoek"), QStringLiteral("verv"));
    form.press(QStringLiteral("zoek"));
    EXPECT_EQ(column(form), QStringList{"olie verversen"});
    // Clearing empties the search box and also brings the full list back, without a second press
    // of zoek.
    form.press(QStringLiteral("clear"));
    EXPECT_EQ(form.boxText(QStringLiteral("zoek")), QString());
    EXPECT_EQ(column(form).size(), 4);

    // An oil change needs no tyre data, so choosing it offers save at once and keeps the tyre
    // boxes hidden.
    form.click(rowOf(form, QStringLiteral("olie verversen")));
    EXPECT_TRUE(shown(form.buttons(), "save"));
    EXPECT_FALSE(form.tyreInputsShown());
    form.click(rowOf(form, QStringLiteral("monteren nieuwe banden")));
    EXPECT_TRUE(form.tyreInputsShown());
    // The letter z is not a special case in the Dutch form; it gives SUMMER like other unknown
    // letters.
    for (const auto &[box, text] :
         {std::pair{"merk", "Michelin"}, {"size", "17"}, {"type", "z"}, {"aantal", "4"}})
        form.editBox(QLatin1String(box), QLatin1String(text));
    // This text is typed but not searched for. Saving must still empty the box, along with
    // dropping the choice and hiding the tyre boxes.
    form.editBox(QStringLiteral("zoek"), QStringLiteral("band"));
    form.press(QStringLiteral("save"));
    EXPECT_FALSE(shown(form.buttons(), "save"));
    EXPECT_FALSE(form.tyreInputsShown());
    EXPECT_EQ(form.boxText(QStringLiteral("zoek")), QString());
    EXPECT_EQ(column(form).size(), 4);
    // The texts stay for the next save; the same row saved twice gives two rows.
    EXPECT_EQ(form.boxText(QStringLiteral("merk")), QStringLiteral("Michelin"));
    // The tyre boxes still hold Michelin and its numbers from the first save. They must not reach
    // this row, because an oil change is not a tyre activity.
    form.click(rowOf(form, QStringLiteral("olie verversen")));
    form.editBox(QStringLiteral("werk1"), QStringLiteral("5W30 \"long life\""));
    form.press(QStringLiteral("save"));
    // The description is not typed again: the box kept it, so the third row gets the same werk1 as
    // the second.
    form.click(rowOf(form, QStringLiteral("olie verversen")));
    form.press(QStringLiteral("save"));

    // The first row was saved with an empty description box, so its werk1 is made of the two Dutch
    // names. The French names stay empty in this form, even for the oil change, whose catalogue
    // row has them.
    const QList<Row> expected{{"NEW_TYRES",
                               "banden",
                               "monteren nieuwe banden",
                               "",
                               "",
                               "Michelin",
                               17,
                               "SUMMER",
                               4,
                               "banden monteren nieuwe banden",
                               true},
                              {"OIL_CHANGE",
                               "onderhoud",
                               "olie verversen",
                               "",
                               "",
                               "",
                               0,
                               "",
                               0,
                               "5W30 \"long life\"",
                               true},
                              {"OIL_CHANGE",
                               "onderhoud",
                               "olie verversen",
                               "",
                               "",
                               "",
                               0,
                               "",
                               0,
                               "5W30 \"long life\"",
                               true}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(CarPassForms, TheSearchIgnoresCaseInTheMainAndTheSubActivity)
{
    carpass::Carpassw3Form form(ctx, area(carpass::slot::cp2), activities(), invoice);
    struct Case
    {
        const char *typed;
        QStringList found;
    };
    const std::vector<Case> cases = {
            {"JAARLIJKS", {"jaarlijks onderhoud"}},                   // in the sub-activity only
            {"ONDERHOUD", {"jaarlijks onderhoud", "olie verversen"}}, // the main one for the oil
            {"Olie", {"olie verversen"}},
    };
    // The searches follow each other without a press of clear. Each must look through the whole
    // catalogue: the first leaves one row, yet the second also finds the oil change.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        form.editBox(QStringLiteral("zoek"), QLatin1String(c.typed));
        form.press(QStringLiteral("zoek"));
        EXPECT_EQ(column(form), c.found);
    }
}

TEST_F(CarPassForms, FrenchFormNarrowsTheSubActivitiesByTheDutchLink)
{
    // This form shows one list at a time: main activities from cp1 first, then the matching
    // sub-activities from cp2.
    carpass::TwoListForm form(ctx,
                              area(carpass::slot::cp1),
                              area(carpass::slot::cp2),
                              activities(),
                              invoice,
                              EntryForm::French);
    EXPECT_EQ(form.title(), QStringLiteral("carpasst"));
    EXPECT_EQ(column(form), (QStringList{"entretien", "pneus"}));
    EXPECT_FALSE(form.saveEnabled());
    EXPECT_FALSE(form.cancelEnabled());

    // The oil change has pneus as its French main name but onderhoud as its Dutch one. It must be
    // missing here and turn up under entretien further down.
    form.click(rowOf(form, QStringLiteral("pneus")));
    EXPECT_TRUE(form.showsSubActivities());
    EXPECT_EQ(column(form),
              (QStringList{"montage nouveau pneus",
                           "changement saisonnier avec montage nouveau pneus"}));
    EXPECT_FALSE(form.saveEnabled());
    EXPECT_TRUE(form.cancelEnabled());
    // Cancelling goes back to the main activities and writes nothing.
    form.press(QStringLiteral("cancel"));
    EXPECT_FALSE(form.showsSubActivities());
    EXPECT_TRUE(rows().isEmpty());

    // The first click picks the main activity and the second, on the list that replaced it, picks
    // the sub-activity.
    form.click(rowOf(form, QStringLiteral("pneus")));
    form.click(rowOf(form, QStringLiteral("montage nouveau pneus")));
    EXPECT_TRUE(form.tyreInputsShown());
    EXPECT_FALSE(form.saveEnabled()); // until the brand box is typed in
    // Pressing save while it is disabled must have no effect. The chosen tyre row stays chosen, so
    // typing the brand below is enough to enable it.
    form.press(QStringLiteral("save"));
    EXPECT_TRUE(rows().isEmpty());
    form.editBox(QStringLiteral("merk"), QStringLiteral("Kléber"));
    form.editBox(QStringLiteral("size"), QStringLiteral("9"));
    // In French h gives WINTER; the Dutch forms would make SUMMER of it.
    form.editBox(QStringLiteral("type"), QStringLiteral("h"));
    form.editBox(QStringLiteral("aantal"), QStringLiteral("2"));
    EXPECT_TRUE(form.saveEnabled());
    form.press(QStringLiteral("save"));
    EXPECT_FALSE(form.showsSubActivities());
    EXPECT_FALSE(form.saveEnabled());

    form.click(rowOf(form, QStringLiteral("entretien")));
    EXPECT_EQ(column(form), (QStringList{"entretien annuel", "vidange d'huile"}));
    // Outside the tyre activities no brand is asked for, so the click alone enables save.
    form.click(rowOf(form, QStringLiteral("entretien annuel")));
    EXPECT_TRUE(form.saveEnabled());
    form.editBox(QStringLiteral("werk1"), QStringLiteral("contrôle d'été"));
    form.press(QStringLiteral("save"));

    // The French form stores the Dutch names next to the French ones. The second row has no tyre
    // data although the boxes were filled for the first, and its typed text has lost its accents
    // and apostrophes.
    const QList<Row> expected{{"NEW_TYRES",
                               "banden",
                               "monteren nieuwe banden",
                               "pneus",
                               "montage nouveau pneus",
                               "Kléber",
                               9,
                               "WINTER",
                               2,
                               "pneus montage nouveau pneus",
                               true},
                              {"PERIODIC_MAINTENANCE",
                               "onderhoud",
                               "jaarlijks onderhoud",
                               "entretien",
                               "entretien annuel",
                               "",
                               0,
                               "",
                               0,
                               "controle d ete",
                               true}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(CarPassForms, OlderDutchFormWritesNoFrenchNames)
{
    // The same two-list form as in French, here with Dutch texts and the Dutch rules for letters
    // and descriptions.
    carpass::TwoListForm form(ctx,
                              area(carpass::slot::cp1),
                              area(carpass::slot::cp2),
                              activities(),
                              invoice,
                              EntryForm::OlderDutch);
    EXPECT_EQ(form.title(), QStringLiteral("carpassw"));
    EXPECT_EQ(column(form), (QStringList{"onderhoud", "banden"}));
    form.click(rowOf(form, QStringLiteral("onderhoud")));
    EXPECT_EQ(column(form), (QStringList{"jaarlijks onderhoud", "olie verversen"}));
    form.click(rowOf(form, QStringLiteral("olie verversen")));
    // The apostrophe must survive, since it is the French form that replaces it.
    form.editBox(QStringLiteral("werk1"), QStringLiteral("olie d'r uit"));
    form.press(QStringLiteral("save"));
    form.click(rowOf(form, QStringLiteral("banden")));
    form.click(rowOf(form, QStringLiteral("monteren nieuwe banden")));
    // Size and number are left empty and must be stored as 0. The description typed for the oil
    // change is still in its box, so the tyre row gets it too.
    form.editBox(QStringLiteral("merk"), QStringLiteral("Vredestein"));
    form.editBox(QStringLiteral("type"), QStringLiteral("w"));
    form.press(QStringLiteral("save"));
    // The French names are empty although the catalogue row of the oil change has them.
    const QList<Row> expected{{"OIL_CHANGE",
                               "onderhoud",
                               "olie verversen",
                               "",
                               "",
                               "",
                               0,
                               "",
                               0,
                               "olie d'r uit",
                               true},
                              {"NEW_TYRES",
                               "banden",
                               "monteren nieuwe banden",
                               "",
                               "",
                               "Vredestein",
                               0,
                               "WINTER",
                               0,
                               "olie d'r uit",
                               true}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(CarPassForms, UntickingSendTakesTheActivityOffTheInvoice)
{
    addActivity(QStringLiteral("NEW_TYRES"),
                QStringLiteral("monteren nieuwe banden"),
                QStringLiteral("een"));
    addActivity(QStringLiteral("OIL"), QStringLiteral("olie"), QStringLiteral("twee"));
    addActivity(QStringLiteral("OLD"), QStringLiteral("weg"), QStringLiteral("drie"), false);
    store::WorkArea &a = activities();
    // A ticked row of the next invoice, 20240018, checks that the grid selects by invoice number
    // as well as by the send mark.
    ASSERT_TRUE(a.appendBlank().ok());
    ASSERT_TRUE(a.replace(u"factnr", store::Decimal::fromInt(invoice + 1)).ok());
    ASSERT_TRUE(a.replace(u"send", true).ok());

    // Of the four rows two qualify: the third has send off and the fourth belongs to another
    // invoice. Column 0 holds the tick, column 1 the invoice number and column 2 the sub-activity.
    carpass::ActivityGrid grid(a, invoice, EntryForm::Dutch);
    EXPECT_EQ(column(grid, 2), (QStringList{"monteren nieuwe banden", "olie"}));
    EXPECT_EQ(column(grid, 1), (QStringList{"20240017", "20240017"}));
    EXPECT_TRUE(grid.isChecked(0, 0));
    // Clicking a ticked row takes the tick off, and the row leaves the grid at once, so olie moves
    // up to row 0. invoiceActivities() must agree with what the grid shows.
    grid.click(0);
    EXPECT_EQ(column(grid, 2), QStringList{"olie"});
    EXPECT_EQ(carpass::invoiceActivities(a, invoice).size(), 1);
    EXPECT_EQ(carpass::invoiceActivities(a, invoice).first().werk1.trimmed(),
              QStringLiteral("twee"));
}

// Plays the entry form the services open: saves the first catalogue row.
class SaveFirst : public app::FormScript
{
public:
    void run(app::FormModel &) override {}
    void run(app::ListModel &list) override
    {
        titles << list.title();
        list.click(0);
        // In carpassw3 one click chooses the activity. The two-list form needs a second one,
        // because the first click just replaces the main activities by their sub-activities. The
        // first sub-activity is maintenance, so save works without a brand.
        if (list.title() != u"carpassw3")
            list.click(0);
        list.press(QStringLiteral("save"));
        list.press(QStringLiteral("back"));
    }
    QStringList titles;
};

TEST_F(CarPassForms, TheServicesOpenTheFormOfTheLanguageOnTheInvoice)
{
    SaveFirst script;
    ui.setFormScript(&script);
    // The slots of the catalogue and the activities are closed so that the services have to open
    // them themselves. They must also leave the invoice header selected, which is checked after
    // each call.
    ctx.workAreas().close(carpass::slot::cp2);
    ctx.workAreas().close(carpass::slot::cp3);
    carpass::carPassServices(ctx).carpassw3(ctx);
    EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
    carpass::carPassServices(ctx).carpasst(ctx);
    EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
    EXPECT_EQ(script.titles, (QStringList{"carpassw3", "carpasst"}));
    // Reading the rows relies on the services leaving the activity table open in its slot.
    const QList<Row> saved = rows();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].en2, QStringLiteral("PERIODIC_MAINTENANCE"));
    EXPECT_EQ(saved[1].fr2, QStringLiteral("entretien annuel"));
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

// Stands in for the text viewer: it keeps the paths it is asked to show, so a test can compare
// them.
class RecordingViewer : public platform::TextViewer
{
public:
    void show(const QString &path) override { shownPaths << path; }
    QStringList shownPaths;
};

TEST_F(CarPassForms, TheMenuEntryShowsTheSendLogOrSaysThereIsNone)
{
    RecordingViewer viewer;
    // The viewer lives on the stack, so the shared pointer gets a deleter that does nothing.
    ctx.services.textViewer = std::shared_ptr<platform::TextViewer>(&viewer, [](auto *) {});
    store::WorkArea &fcvar = area(app::slot::fcvar);
    config::FcVar fc = config::readFcVar(fcvar);
    struct Case
    {
        const char *name;
        bool oldTransfer;
        bool log;
        QStringList messages;
        QStringList shownPaths;
    };
    const QString log = carpass::sendLogPath(install.path());
    // The order of the cases matters: a log once written stays in the install directory, so the
    // case without one has to come first.
    for (const Case &c :
         std::vector<Case>{{"none sent yet",
                            false,
                            false,
                            {"Er zijn nog geen kilometerstanden verstuurd naar Car-pass"},
                            {}},
                           {"the send log", false, true, {}, {log}},
                           {"the old transfer, even with a send log", true, true, {}, {}}}) {
        SCOPED_TRACE(c.name);
        // The switch is written to the configuration table for each case, so it does not carry
        // over from the case before.
        fc.setSwitch(config::eserver::OldCarPassTransfer, c.oldTransfer);
        ASSERT_TRUE(config::writeFcVar(fcvar, fc).ok());
        if (c.log) {
            ASSERT_TRUE(carpass::appendToSendLog(install.path(), QStringLiteral("x")));
        }
        // The scripted interface keeps its messages and opened screens over all cases. The counts
        // taken here let the checks below look at what this case added.
        const qsizetype before = ui.messages().size();
        viewer.shownPaths.clear();
        const qsizetype screens = ui.log(app::ScriptedUi::Shown::Kind::ScreenOpened).size();
        carpass::carpasrap(ctx);
        // The old transfer opens its send window instead of the log.
        EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::ScreenOpened).size() - screens,
                  c.oldTransfer ? 1 : 0);
        if (!c.oldTransfer) {
            EXPECT_EQ(ui.messages().mid(before), c.messages);
        }
        // With the old transfer switched on, the log exists but must not be shown.
        EXPECT_EQ(viewer.shownPaths, c.shownPaths);
    }
}

} // namespace
