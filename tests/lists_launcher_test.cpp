// The invoice management launcher: its buttons by configuration, and where they lead.

#include "lists_fcimp_fixture.h"

#include "lists/launcher.h"

namespace {

// Presses the launcher's buttons in turn, then leaves it with Escape.
class Presses : public app::FormScript
{
public:
    explicit Presses(QStringList buttons)
        : m_buttons(std::move(buttons))
    {}
    void run(app::FormModel &form) override
    {
        // Captions are taken before the first press. A hidden button leaves an empty string
        // instead of being skipped, so positions and count stay comparable: with the import off
        // the result is "Beheer facturen" and "".
        for (const app::FormButton &b : form.buttons())
            shown << (b.visible ? b.caption : QString());
        for (const QString &b : m_buttons)
            form.press(b);
        form.escape();
    }
    void run(app::ListModel &list) override { list.escape(); }
    QStringList shown;

private:
    QStringList m_buttons;
};

TEST(Launcher, ButtonsFollowTheConfigurationAndLeadOn)
{
    struct Case
    {
        const char *name;
        bool fcimport;
        bool frans;
        QStringList shown;
    };
    const QList<Case> cases{
            {"import on", true, false, {"Beheer facturen", "Import facturen van garage"}},
            {"French: the import keeps its Dutch caption",
             true,
             true,
             {"Gestion factures", "Import facturen van garage"}},
            {"import off", false, false, {"Beheer facturen", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        importtest::Bench t;
        t.setUp();
        t.configure([&](config::FcVar &fc) {
            fc.fcimport = c.fcimport;
            fc.frans = c.frans;
        });
        QStringList seen;
        lists::LauncherActions actions;
        // Indexing the header slot here relies on the launcher having opened the invoice table
        // before it calls the action. The alias and open mode go into the text so that the
        // comparison below covers both.
        actions.invoiceList = [&](app::RunContext &ctx) {
            const store::WorkArea &h = ctx.workAreas()[app::slot::header];
            seen << QStringLiteral("list on %1 %2")
                            .arg(h.alias(),
                                 h.table()->mode() == store::OpenMode::Exclusive ? "exclusive"
                                                                                 : "shared");
            // The list closes all tables as it goes.
            ctx.workAreas().closeAll();
        };
        actions.import = [&](app::RunContext &) { seen << QStringLiteral("import"); };
        // The second "beheer" comes after the first action has closed all tables, so it passes
        // only if the launcher opens the table again for each press. "import" is pressed in all
        // three cases and must reach its action even where the button is hidden, since the
        // expected list below does not vary.
        Presses script({"beheer", "beheer", "import"});
        t.ui.setFormScript(&script);
        lists::FactuurbehForm launcher(*t.ctx, actions);
        EXPECT_EQ(t.ui.runForm(launcher), app::FormExit::Escape);
        EXPECT_EQ(script.shown, c.shown);
        EXPECT_EQ(
                seen,
                QStringList({"list on factuur exclusive", "list on factuur exclusive", "import"}));
        EXPECT_EQ(t.ui.messages(), QStringList());
    }
}

} // namespace
