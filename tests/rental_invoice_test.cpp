// The rental invoice: the dialog, the header and lines handed to the editor, and what only the
// editor's save does to the contract and its car.

#include "rental_fixture.h"
#include "rentalflows/rentalinvoice.h"
#include "store/unitofwork.h"

namespace rentaltest {
namespace {

using app::FormModel;

// Each test starts from one car out from 3 to 5 March and one open contract with the same chassis
// and period, so that a saved invoice has a car to free. A test first hands over the dialog's
// answers with `dialog()`, then calls `run()`, then `reopen()` before it reads the tables again.
// `editorFake` takes the editor's place: it keeps the header type and lines it was given and saves
// unless told not to.
class RentalInvoice : public RentalFixture
{
protected:
    void SetUp() override
    {
        // gtest calls just this override, so the base set-up has to be called by hand, and before
        // records are added.
        RentalFixture::SetUp();
        car = addCar(QStringLiteral("VIN1"), QDate(2026, 3, 3), QDate(2026, 3, 5));
        // The blanks around the driver's street and the car's make are on purpose: the line texts
        // expected below have them trimmed. The day price of 60 includes VAT, and 10000 km is the
        // odometer at the start.
        contract = addContract(20260001,
                               {{"huurnplt", QStringLiteral("1-XYZ-987")},
                                {"huuradres", QStringLiteral("Kerkstraat 1")},
                                {"huurpost", QStringLiteral("2000")},
                                {"huurplaats", QStringLiteral("Antwerpen")},
                                {"huurbtw", QStringLiteral("BE0123456749")},
                                {"bstrnaam", QStringLiteral("Els Janssens")},
                                {"bstradres", QStringLiteral(" Veldstraat 12 ")},
                                {"bstrplaats", QStringLiteral("Gent")},
                                {"automerk", QStringLiteral(" Opel Corsa ")},
                                {"autochass", QStringLiteral("VIN1")},
                                {"autokm", Decimal(10000)},
                                {"autodatu", QDate(2026, 3, 3)},
                                {"autodati", QDate(2026, 3, 5)},
                                {"contduur", 2},
                                {"contdag", Decimal(60)},
                                {"contkort", Decimal(10)},
                                {"voorschot", Decimal(250)},
                                {"voorschotd", QDate(2026, 3, 2)}});
    }
    // The dialog: the km at return typed, then OK or Cancel.
    void dialog(const QString &kmBack, const QString &button = QStringLiteral("OK"))
    {
        // Hands over the answers before the dialog exists, so it must be called before `run()`.
        // The lambda copies both strings because it is called after this helper has returned.
        host.form([kmBack, button](FormModel &f) {
            EXPECT_EQ(f.title(), QStringLiteral("fcadd9"));
            // Leaving the field is what stores the km on the contract: after a Cancel the contract
            // still has them.
            f.leave(QStringLiteral("autokmback"), kmBack);
            f.press(button);
        });
    }
    // True once the editor has saved; a Cancel in the dialog, a Cancel in the editor and a failed
    // save all give false.
    bool run() { return rental::fchuur(*ctx, 20260001, reader); }
    // The slot has to be open: after a run, call `reopen()` before reading through it.
    store::WorkArea &area(int slot) const { return ctx->workAreas()[slot]; }
    // The tables are closed after the run: read them again.
    void reopen()
    {
        // ASSERT_TRUE needs a function without a result; on a failure it leaves this helper, not
        // the test that called it.
        store::WorkAreas &areas = ctx->workAreas();
        ASSERT_TRUE(areas.use(app::slot::huurauto, QStringLiteral("huurauto")).ok());
        ASSERT_TRUE(areas.use(app::slot::huurcont, QStringLiteral("huurcont")).ok());
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("factuur")).ok());
        ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("verkoop")).ok());
    }
    // Deleted records still count in `recordCount()`, so they are skipped one by one. A header
    // that was added and then deleted again therefore gives 0 here. Record numbers start at 1.
    int liveHeaders() const
    {
        const store::Table *t = area(app::slot::header).table();
        int n = 0;
        for (quint32 r = 1; r <= t->recordCount(); ++r)
            n += t->isDeleted(r) ? 0 : 1;
        return n;
    }

    // Record numbers of the car and the contract that `SetUp()` added, for `field()` and `go()`.
    quint32 car = 0;
    quint32 contract = 0;
};

// Follows one contract into the editor's lines and then into the stored header, which is read back
// from the reopened table.
TEST_F(RentalInvoice, TheEditorGetsTheHeaderAndTheLinesOfTheContract)
{
    dialog(QStringLiteral("10350"));
    EXPECT_TRUE(run());
    ASSERT_EQ(editorFake.opened, 1);
    EXPECT_EQ(editorFake.headerType, QStringLiteral("huurauto"));
    const QStringList texts = [&] {
        QStringList out;
        for (const documents::DocumentLine &l : editorFake.lines)
            out << l.beschrijf;
        return out;
    }();
    // The km line shows its own sum: 10350 at return less 10000 at the start is 350 km. The
    // driver's street and place share a line, and the dates are written day first.
    EXPECT_EQ(texts,
              (QStringList{"Factuur van huurcontract nummer 20260001",
                           "Bestuurder:",
                           "  Els Janssens",
                           "  Veldstraat 12 Gent",
                           "Huurwagen: ",
                           "  Opel Corsa",
                           "  met chassisnr VIN1",
                           "Huurperiode in dagen :",
                           "  van: 03/03/2026 tot en met 05/03/2026",
                           "Aantal kilometers afgelegd in de huurperiode :",
                           "  10350-10000 =  350 km",
                           "Waarborg van 250euro betaald op 02/03/2026"}));
    // Asserted, not just expected, because the next line takes an element by its index.
    ASSERT_EQ(editorFake.lines.size(), 12);
    // The line with the dates carries the price: 2 days at 60 / 1.21 = 49.59 without VAT, with the
    // contract's 10 % discount and the 21 % rate.
    const documents::DocumentLine &period = editorFake.lines[8];
    EXPECT_EQ(period.aantal.toString(0), "2");
    EXPECT_EQ(period.arteuros.toString(2), "49.59");
    EXPECT_EQ(period.artkort.toString(0), "10");
    EXPECT_EQ(period.artbtw.toString(0), "21");
    // The lines are free text, without an article code.
    for (const documents::DocumentLine &l : editorFake.lines)
        EXPECT_EQ(l.artikel, QString());

    reopen();
    store::WorkArea &h = area(app::slot::header);
    // Asserted because the reads below need the area to stand on this header.
    ASSERT_TRUE(documents::findDocument(h, 20260001));
    EXPECT_EQ(h.text(u"klantnaam"), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(h.text(u"plaats"), QStringLiteral("2000 Antwerpen"));
    EXPECT_EQ(h.text(u"straat"), QStringLiteral("Kerkstraat 1"));
    EXPECT_EQ(h.text(u"nummerpl"), QStringLiteral("1-XYZ-987"));
    EXPECT_EQ(h.number(u"btwvoet").toString(0), "21");
    // The deposit is kept as text, right-aligned in six places: 250 becomes three blanks and three
    // digits.
    EXPECT_EQ(h.value(u"veld1").toText(), QStringLiteral("   250"));
    EXPECT_EQ(h.date(u"factdatum"), clock.day);
    EXPECT_FALSE(h.logical(u"betaald"));
}

// One contract is invoiced four times, with the km, deposit and duration changed in between, to
// see which lines come and go.
TEST_F(RentalInvoice, KmAndDepositLinesOnlyWhenThereIsSomethingToSay)
{
    struct Case
    {
        const char *name;
        const char *kmBack;
        const char *deposit;
        int contduur;
        int lines;
        const char *veld1;
    };
    // Nine lines are always there. Km that rose add a heading and a sum, and a deposit adds one
    // line: 9 + 2 + 1 = 12. Equal or fewer km add nothing, and a deposit of 0.40 counts as 0, both
    // in the lines and in `veld1`.
    const Case cases[] = {
            {"km rose, a deposit", "10350", "250", 2, 12, "   250"},
            {"the same km, no deposit", "10000", "0", 2, 9, "     0"},
            {"fewer km, a deposit below half a unit", "9000", "0.40", 2, 9, "     0"},
            {"a same-day rental", "0", "0", 1, 9, "     0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        store::WorkArea &k = area(app::slot::huurcont);
        k.go(contract);
        // The save of the case before closed the contract, so it is opened again here.
        ASSERT_TRUE(k.replace(u"afgesloten", false).ok());
        ASSERT_TRUE(k.replace(u"voorschot", *Decimal::parse(QString::fromLatin1(c.deposit))).ok());
        ASSERT_TRUE(k.replace(u"contduur", c.contduur).ok());
        dialog(QString::fromLatin1(c.kmBack));
        EXPECT_TRUE(run());
        // The fake editor holds the lines of the last run alone, so the count doesn't grow from
        // case to case.
        EXPECT_EQ(editorFake.lines.size(), c.lines);
        EXPECT_EQ(editorFake.lines[8].aantal.toString(0), QString::number(c.contduur));
        reopen();
        store::WorkArea &h = area(app::slot::header);
        // Every run adds a header, and the newest one is the last record.
        h.goBottom();
        EXPECT_EQ(h.value(u"veld1").toText(), QString::fromLatin1(c.veld1));
    }
}

// The checks in `afterSave` run while `run()` is still busy; those after `reopen()` look at what
// was left in the tables.
TEST_F(RentalInvoice, ASaveClosesTheContractAndFreesTheCarWithItsKm)
{
    // Closed by the save itself, not after the editor.
    editorFake.afterSave = [this](bool saved) {
        EXPECT_TRUE(saved);
        EXPECT_TRUE(field(contracts(), contract, "afgesloten").toBool());
        EXPECT_EQ(field(cars(), car, "kilometer").toDecimal().toString(0), "10350");
    };
    dialog(QStringLiteral("10350"));
    EXPECT_TRUE(run());
    reopen();
    EXPECT_TRUE(field(contracts(), contract, "afgesloten").toBool());
    // A car without valid rental dates is free.
    EXPECT_FALSE(field(cars(), car, "dathuur1").toDate().isValid());
    EXPECT_FALSE(field(cars(), car, "dathuur2").toDate().isValid());
    EXPECT_EQ(field(cars(), car, "kilometer").toDecimal().toString(0), "10350");
    // The run closes the tables it worked on, but the settings must still be open in their slot.
    EXPECT_EQ(ctx->workAreas()[app::slot::fcvar].alias(), QStringLiteral("fcvar"));
}

TEST_F(RentalInvoice, AFailedCloseOfTheContractUndoesTheWholeSave)
{
    // Another unit holds the contracts while the editor saves: the car is freed first, then
    // the contract cannot take part, and the save goes back whole.
    std::unique_ptr<store::UnitOfWork> other;
    QStringList linesBefore;
    // Reads the stored lines of the document, not those held by the editor, so that the state
    // before and after the save can be compared.
    auto texts = [this] {
        QStringList out;
        for (const documents::DocumentLine &l :
             documents::documentLines(area(app::slot::lines), 20260001))
            out << l.beschrijf;
        return out;
    };
    // Deleting a line in the grid gives the save a change of its own to undo, besides the car and
    // the contract. `other` is declared outside the callback so that it still holds the table
    // while the save runs.
    editorFake.beforeSave = [&](editor::DocumentEditor &e) {
        linesBefore = texts();
        e.grid().clickDelete(1);
        other = std::make_unique<store::UnitOfWork>();
        ASSERT_TRUE(other->join(*contracts().table()).ok());
    };
    editorFake.afterSave = [&](bool saved) {
        EXPECT_FALSE(saved);
        EXPECT_EQ(texts(), linesBefore);
        EXPECT_FALSE(field(contracts(), contract, "afgesloten").toBool());
        EXPECT_EQ(field(cars(), car, "dathuur1").toDate(), QDate(2026, 3, 3));
        EXPECT_EQ(field(cars(), car, "kilometer").toDecimal().toString(0), "10000");
        // Let go only after the checks, so that the contracts stayed held for the whole save and
        // are free for the rest of the run.
        other.reset();
    };
    dialog(QStringLiteral("10350"));
    EXPECT_FALSE(run());
    // Without this, a callback that never ran would leave both lists empty and the comparison
    // above would prove nothing.
    EXPECT_FALSE(linesBefore.isEmpty());
    ASSERT_FALSE(ui.messages().isEmpty());
    // Checks just the fixed start of the message; the store's reason follows it.
    EXPECT_TRUE(ui.messages().constFirst().startsWith(
            QStringLiteral("Het document werd niet opgeslagen: ")))
            << s(ui.messages().join(u'|'));
    reopen();
    EXPECT_FALSE(field(contracts(), contract, "afgesloten").toBool());
    EXPECT_EQ(field(cars(), car, "dathuur2").toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(field(cars(), car, "kilometer").toDecimal().toString(0), "10000");
    // The header was written before the editor opened, and a run that ends without a save must not
    // leave it behind.
    EXPECT_EQ(liveHeaders(), 0);
}

// A 0 means that no km were noted at return: the contract closes as usual, but the car keeps 10000
// instead of dropping to 0.
TEST_F(RentalInvoice, NoKmAtReturnKeepsTheCarsOdometer)
{
    dialog(QStringLiteral("0"));
    EXPECT_TRUE(run());
    reopen();
    EXPECT_EQ(field(cars(), car, "kilometer").toDecimal().toString(0), "10000");
    EXPECT_TRUE(field(contracts(), contract, "afgesloten").toBool());
}

TEST_F(RentalInvoice, ACancelledDialogChangesNothingButTheKm)
{
    dialog(QStringLiteral("10350"), QStringLiteral("Cancel"));
    EXPECT_FALSE(run());
    EXPECT_EQ(editorFake.opened, 0);
    reopen();
    EXPECT_EQ(field(contracts(), contract, "autokmback").toDecimal().toString(0), "10350");
    EXPECT_FALSE(field(contracts(), contract, "afgesloten").toBool());
    EXPECT_EQ(field(cars(), car, "dathuur1").toDate(), QDate(2026, 3, 3));
    EXPECT_EQ(field(cars(), car, "kilometer").toDecimal().toString(0), "10000");
    // Counts all records, deleted ones too: no header or line was even added.
    EXPECT_EQ(area(app::slot::header).table()->recordCount(), 0u);
    EXPECT_EQ(area(app::slot::lines).table()->recordCount(), 0u);
}

// Here the header and lines were already written when the editor opened. The test therefore counts
// live headers instead of records, because a deleted one may stay in the table.
TEST_F(RentalInvoice, ACancelInTheEditorLeavesTheTablesAsTheyWereButTheKm)
{
    editorFake.save = false;
    dialog(QStringLiteral("10350"));
    EXPECT_FALSE(run());
    EXPECT_EQ(editorFake.opened, 1);
    reopen();
    EXPECT_EQ(field(contracts(), contract, "autokmback").toDecimal().toString(0), "10350");
    EXPECT_FALSE(field(contracts(), contract, "afgesloten").toBool());
    EXPECT_EQ(field(cars(), car, "dathuur1").toDate(), QDate(2026, 3, 3));
    EXPECT_EQ(field(cars(), car, "kilometer").toDecimal().toString(0), "10000");
    EXPECT_EQ(liveHeaders(), 0);
    EXPECT_TRUE(documents::documentLines(area(app::slot::lines), 20260001).isEmpty());
}

// A deleted header with the contract's number is used again, and nothing of its former customer
// may show through.
TEST_F(RentalInvoice, AHeaderDeletedBeforeIsRecalledWithoutItsOldFields)
{
    store::WorkAreas &areas = ctx->workAreas();
    ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("factuur")).ok());
    store::WorkArea &h = areas[app::slot::header];
    add(h,
        {{"factnr", QStringLiteral("20260001")},
         {"klantnaam", QStringLiteral("Oude Klant")},
         {"chassisnr", QStringLiteral("OLDVIN")},
         {"betaling", QStringLiteral("cash")},
         {"fcinc", Decimal(999)}});
    ASSERT_TRUE(h.deleteRecord().ok());
    // Closed so that the run opens the table itself, as it would in use.
    areas.close(app::slot::header);
    // The proposal skips the deleted number; the dialog takes it back.
    host.form([](FormModel &f) {
        f.leave(QStringLiteral("zoekfc"), QStringLiteral("20260001"));
        f.press(QStringLiteral("OK"));
    });
    EXPECT_TRUE(rental::fchuur(*ctx, 20260001, reader));
    reopen();
    store::WorkArea &again = area(app::slot::header);
    // Still one record: the deleted header was recalled and no second one added.
    EXPECT_EQ(again.table()->recordCount(), 1u);
    ASSERT_TRUE(documents::findDocument(again, 20260001));
    EXPECT_EQ(again.text(u"klantnaam"), QStringLiteral("Jan Peeters"));
    // The contract puts nothing in these two fields, so an old value would stay if the record were
    // not blanked first.
    EXPECT_EQ(again.text(u"chassisnr"), QString());
    EXPECT_EQ(again.text(u"betaling"), QString());
}

TEST_F(RentalInvoice, TheUnitPriceFollowsTheConfiguredStandardRate)
{
    // With a rate of 6 the same day price of 60 gives 60 / 1.06 = 56.60, where 21 gave 49.59.
    configure([](config::FcVar &fc) { fc.btwvoet = 6; });
    dialog(QStringLiteral("0"));
    EXPECT_TRUE(run());
    EXPECT_EQ(editorFake.lines[8].arteuros.toString(2), "56.60");
    EXPECT_EQ(editorFake.lines[8].artbtw.toString(0), "6");
}

} // namespace
} // namespace rentaltest
