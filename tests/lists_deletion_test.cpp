/*
 * Deletes invoices through lists::verwijderfact and lists::fcdel and checks every table that hangs
 * on the number, the archived PDF and the numbering afterwards. SetUp fills a small set of books;
 * a test queues its answers in the order the questions come, makes an invoice current and deletes
 * it through deleteCurrent. The fixture's find and live then read the tables back from disk.
 * Answers, messages and stock build up within one test, so the order of its cases matters.
 */
#include "app/newmonth.h"
#include "lists/invoicelist.h"
#include "lists_deletion_fixture.h"

#include <QDir>
#include <QFile>

namespace {

using lists::DeletionMode;

class DeletionTest : public liststest::DeletionFixture
{
protected:
    // A used-car sale 20260005 with two lines and its car, activities and warranty; a plain
    // invoice 20260006 with a line of the same code.
    void SetUp() override
    {
        DeletionFixture::SetUp();
        configure([](config::FcVar &fc) {
            fc.autobeh = true;
            fc.stockbeh = true;
        });
        addCode(QStringLiteral("OLIE"), 5, true);
        addCode(QStringLiteral("WERK"), 0, false);
        add({20260005, "Koper", "1-OKK-001", {}, {}, "okkaz  0"});
        add({20260006, "Ander", "1-AND-001"});
        addLine(20260005, QStringLiteral("OLIE"), 200);
        addLine(20260005, QStringLiteral("WERK"), 150);
        addLine(20260006, QStringLiteral("OLIE"), 100);
        addCar(QStringLiteral("okkazie"), 20260005, QStringLiteral("Volvo"));
        addCar(QStringLiteral("okkazie"),
               20260006,
               QStringLiteral("Saab")); // sold on a plain invoice
        addKeyed(QStringLiteral("cp3"), 20260005);
        addKeyed(QStringLiteral("cp3"), 20260006);
        addKeyed(QStringLiteral("garantie"), 20260005);
    }

    // The deletion works on the record that is current in the book, so the invoice is looked up
    // first. The result is false when the user refuses or when the deletion fails.
    bool deleteCurrent(qint64 factnr, DeletionMode mode = DeletionMode::Vehicle)
    {
        current(factnr);
        return lists::verwijderfact(*ctx, mode);
    }
};

TEST_F(DeletionTest, TheQuestionShowsTheNumberTenWideAndCancelChangesNothing)
{
    // The number is padded on the left to ten places: eight digits get two spaces, and with the
    // space after the word that makes three.
    EXPECT_EQ(lists::deletionQuestion(20260005, false),
              QStringLiteral("Factuur   20260005 verwijderen?"));
    EXPECT_EQ(lists::deletionQuestion(20260005, true),
              QStringLiteral("Supprimer Facture   20260005?"));
    ui.answer(app::Answer::No);
    EXPECT_FALSE(deleteCurrent(20260005));
    // A single message means that the question about the car is not asked once the invoice itself
    // is kept.
    EXPECT_EQ(ui.messages(), QStringList({"Factuur   20260005 verwijderen?"}));
    EXPECT_EQ(live(QStringLiteral("factuur"), 20260005), 1);
    EXPECT_EQ(live(QStringLiteral("verkoop"), 20260005), 2);
    EXPECT_EQ(find(QStringLiteral("codes"), QStringLiteral("artikel"), "OLIE").artstock, "5.00");
}

TEST_F(DeletionTest, AUsedCarSaleGoesWithItsLinesStockActivitiesAndWarranty)
{
    // The two types, one in small letters and one in capitals with another ending, must both count
    // as a used-car sale. The answer to the second question decides about the car: Yes puts it
    // back in stock, No deletes its record.
    struct Case
    {
        qint64 factnr;
        QString merk;
        app::Answer car;
        bool carInStock; // else deleted
        QString stock;   // of OLIE after
    };
    add({20260011, "Koper", "1-OKK-002", {}, {}, "OKKAZBTW"});
    addLine(20260011, QStringLiteral("OLIE"), 200);
    addLine(20260011, QStringLiteral("WERK"), 100);
    addCar(QStringLiteral("okkazie"), 20260011, QStringLiteral("Fiat"));
    addKeyed(QStringLiteral("garantie"), 20260011);
    // The cases share one stock of OLIE, so their order counts: 5.00 plus the 2.00 of the first
    // invoice gives 7.00, and the 2.00 of the second gives 9.00.
    const Case cases[] = {{20260005, "Volvo", app::Answer::Yes, true, "7.00"},
                          {20260011, "Fiat", app::Answer::No, false, "9.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.factnr);
        // Answers are used up in order: the first is for deleting the invoice, the second for the
        // car.
        ui.answer(app::Answer::Yes);
        ui.answer(c.car);
        ASSERT_TRUE(deleteCurrent(c.factnr));
        EXPECT_EQ(live(QStringLiteral("factuur"), c.factnr), 0);
        EXPECT_EQ(live(QStringLiteral("verkoop"), c.factnr), 0);
        EXPECT_EQ(live(QStringLiteral("cp3"), c.factnr), 0);
        EXPECT_EQ(live(QStringLiteral("garantie"), c.factnr), 0);
        const auto olie = find(QStringLiteral("codes"), QStringLiteral("artikel"), "OLIE");
        EXPECT_EQ(olie.artstock, c.stock);
        EXPECT_EQ(olie.artlast, QDate(2026, 6, 15));
        const auto werk = find(QStringLiteral("codes"), QStringLiteral("artikel"), "WERK");
        // WERK is not kept in stock, so its 1.50 and 1.00 are not booked back and its date stays
        // the old one.
        EXPECT_EQ(werk.artstock, QStringLiteral("0.00"));
        EXPECT_EQ(werk.artlast, QDate(2025, 1, 2));
        const auto car = find(QStringLiteral("okkazie"), QStringLiteral("merk"), c.merk);
        EXPECT_EQ(car.found, c.carInStock);
        if (c.carInStock) {
            // A car back in stock looks unsold: number 0, no sale date and no customer.
            EXPECT_EQ(car.factnr, 0);
            EXPECT_FALSE(car.factdat.isValid());
            EXPECT_TRUE(car.klantnaam.isEmpty());
            EXPECT_TRUE(car.klantext.isEmpty());
        }
        // The deletion visits several tables and must end with the header slot selected, since its
        // caller goes on working there.
        EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
    }
    // What hangs on the other invoice stays.
    EXPECT_EQ(live(QStringLiteral("verkoop"), 20260006), 1);
    EXPECT_EQ(live(QStringLiteral("cp3"), 20260006), 1);
    EXPECT_TRUE(find(QStringLiteral("okkazie"), QStringLiteral("merk"), "Saab").found);
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(DeletionTest, StockByTheSwitchAndTheLargestQuantityInFull)
{
    struct Case
    {
        const char *name;
        bool stockbeh;
        qint64 factnr;
        QString stock;
    };
    add({20260012, "Groot", "1-GRT-001"});
    addLine(20260012, QStringLiteral("OLIE"), 99999);
    // With the switch off the 1.00 of 20260006 is not booked and OLIE stays at 5.00. The second
    // case builds on that: 5.00 plus 999.99 is 1004.99, which a quantity cut to fewer digits would
    // miss.
    const Case cases[] = {{"stock off", false, 20260006, "5.00"},
                          {"999.99", true, 20260012, "1004.99"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configure([&](config::FcVar &fc) {
            fc.autobeh = true;
            fc.stockbeh = c.stockbeh;
        });
        // One answer is enough, as neither invoice has the type of a car sale.
        ui.answer(app::Answer::Yes);
        ASSERT_TRUE(deleteCurrent(c.factnr));
        EXPECT_EQ(find(QStringLiteral("codes"), QStringLiteral("artikel"), "OLIE").artstock,
                  c.stock);
        // The lines go whether stock is kept or not; the switch governs the booking alone.
        EXPECT_EQ(live(QStringLiteral("verkoop"), c.factnr), 0);
    }
}

TEST_F(DeletionTest, NewCarsAndTheGeneralMode)
{
    add({20260007, "Nieuw", "1-NEW-001", {}, {}, "wagen  6"});
    addCar(QStringLiteral("gvdwagen"), 20260007, QStringLiteral("Audi"));
    // The first Yes deletes the invoice, the second puts the car back in stock.
    ui.answer(app::Answer::Yes);
    ui.answer(app::Answer::Yes);
    ASSERT_TRUE(deleteCurrent(20260007));
    const auto audi = find(QStringLiteral("gvdwagen"), QStringLiteral("merk"), "Audi");
    ASSERT_TRUE(audi.found);
    EXPECT_EQ(audi.factnr, 0);
    EXPECT_FALSE(audi.factdat.isValid());
    EXPECT_TRUE(audi.klantnaam.isEmpty());
    EXPECT_EQ(ui.messages().size(), 2);

    // A sale whose car is gone: said, and the invoice goes all the same.
    add({20260008, "Nieuw", "1-NEW-002", {}, {}, "wagen  6"});
    ui.answer(app::Answer::Yes);
    ui.answer(app::Answer::Yes);
    ASSERT_TRUE(deleteCurrent(20260008));
    EXPECT_EQ(ui.messages().last(), lists::NewCarMissingMessage);
    EXPECT_EQ(live(QStringLiteral("factuur"), 20260008), 0);

    // General mode: one question, the used car sold on the number deleted whatever the type.
    ui.answer(app::Answer::Yes);
    // Messages add up over the whole test, so the count before the call is kept to show that just
    // one question follows.
    const int asked = ui.messages().size();
    ASSERT_TRUE(deleteCurrent(20260006, DeletionMode::General));
    EXPECT_EQ(ui.messages().size(), asked + 1);
    // The Saab hangs on 20260006, a plain invoice. Vehicle mode leaves such a car alone, as an
    // earlier test shows, while General mode goes by the number only.
    EXPECT_FALSE(find(QStringLiteral("okkazie"), QStringLiteral("merk"), "Saab").found);
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(DeletionTest, ANewCarSaleDeletedWithNoTakesTheCarOutOfStock)
{
    add({20260009, "Nieuw", "1-NEW-003", {}, {}, "wagenbtw"});
    addCar(QStringLiteral("gvdwagen"), 20260009, QStringLiteral("Skoda"));
    // Number 0 marks a car in stock. This one must survive, which shows that the deletion takes
    // only the car carrying the invoice's own number.
    addCar(QStringLiteral("gvdwagen"), 0, QStringLiteral("Kia")); // unsold, in stock
    ui.answer(app::Answer::Yes);                                  // delete the invoice
    ui.answer(app::Answer::No);                                   // the car not back in the sale
    ASSERT_TRUE(deleteCurrent(20260009));
    EXPECT_EQ(ui.messages().last(), lists::NewCarBackQuestion);
    EXPECT_FALSE(find(QStringLiteral("gvdwagen"), QStringLiteral("merk"), "Skoda").found);
    EXPECT_TRUE(find(QStringLiteral("gvdwagen"), QStringLiteral("merk"), "Kia").found);
    EXPECT_EQ(live(QStringLiteral("factuur"), 20260009), 0);
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(DeletionTest, TheArchiveCopyStepsAsideAndTheNumberIsProposedAgain)
{
    add({20260009, "Laatste", "1-LST-001"});
    writeFile(QStringLiteral("facturen/2026/factuur20260009.pdf"), "deleted one");
    ui.answer(app::Answer::Yes);
    // Deleting renames the archived PDF with -verwijderd behind the number, so the plain name is
    // free when the number is used again.
    ASSERT_TRUE(deleteCurrent(20260009));
    EXPECT_EQ(readFile(QStringLiteral("facturen/2026/factuur20260009-verwijderd.pdf")),
              QByteArray("deleted one"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("facturen/2026/factuur20260009.pdf"))));
    // The deleted header keeps its number with its type blanked, for the numbering to reuse.
    ASSERT_TRUE(book().setOrder(QStringLiteral("factnr")).ok());
    // A normal search passes over deleted records, hence this variant; it searches by the current
    // order, which is why factnr is set just before.
    ASSERT_TRUE(book().seekIncludingDeleted(store::Decimal::fromInt(20260009)));
    EXPECT_TRUE(book().isDeleted());
    EXPECT_TRUE(book().text(u"type").isEmpty());

    // Never over another file: the older retired copy stays, and the user is told.
    add({20260010, "Nog een", "1-LST-002"});
    writeFile(QStringLiteral("facturen/2026/factuur20260010.pdf"), "new");
    writeFile(QStringLiteral("facturen/2026/factuur20260010-verwijderd.pdf"), "old");
    ui.answer(app::Answer::Yes);
    // The PDF that cannot be renamed does not stop the deletion: the call still succeeds, and both
    // files keep their contents.
    ASSERT_TRUE(deleteCurrent(20260010));
    EXPECT_EQ(readFile(QStringLiteral("facturen/2026/factuur20260010-verwijderd.pdf")), "old");
    EXPECT_EQ(readFile(QStringLiteral("facturen/2026/factuur20260010.pdf")), "new");
    EXPECT_TRUE(ui.messages().last().contains(QStringLiteral("PDF")));
}

TEST_F(DeletionTest, AFailureHalfWayLeavesEveryTableAsItWas)
{
    // The third line's stock overflows its field: the car, the first line and its stock,
    // changed before it, are put back.
    addCode(QStringLiteral("VOL"), 9999999, true);
    // 9999999 plus the 2.00 of this line would be 10000001, one digit longer than the stock now
    // stored. The line is added last so that the other two are handled before it fails.
    addLine(20260005, QStringLiteral("VOL"), 200);
    ui.answer(app::Answer::Yes);
    // With No the car's record is deleted early in the run, so finding the Volvo again below
    // proves that even a deletion is undone.
    ui.answer(app::Answer::No);
    EXPECT_FALSE(deleteCurrent(20260005));
    EXPECT_EQ(live(QStringLiteral("factuur"), 20260005), 1);
    EXPECT_EQ(live(QStringLiteral("verkoop"), 20260005), 3);
    EXPECT_EQ(live(QStringLiteral("cp3"), 20260005), 1);
    EXPECT_EQ(live(QStringLiteral("garantie"), 20260005), 1);
    EXPECT_TRUE(find(QStringLiteral("okkazie"), QStringLiteral("merk"), "Volvo").found);
    EXPECT_EQ(find(QStringLiteral("codes"), QStringLiteral("artikel"), "OLIE").artstock, "5.00");
    // The date is checked besides the stock because booking changes both; putting back the
    // quantity alone would leave the date of today.
    EXPECT_EQ(find(QStringLiteral("codes"), QStringLiteral("artikel"), "OLIE").artlast,
              QDate(2025, 1, 2));
    // Two questions and then the failure, which names the article that could not be booked.
    ASSERT_EQ(ui.messages().size(), 3);
    EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("De factuur werd niet verwijderd")));
    EXPECT_TRUE(ui.messages().last().contains(QStringLiteral("VOL")));
}

TEST_F(DeletionTest, FcdelLeavesTheHeaderAndNamesEachArticleBooked)
{
    auto screen = ui.openScreen(25, 80);
    // Gets the number as an argument and asks nothing, so no invoice is made current and no answer
    // is queued.
    ASSERT_TRUE(lists::fcdel(*ctx, 20260005, screen.get()).ok());
    EXPECT_EQ(live(QStringLiteral("factuur"), 20260005), 1);
    EXPECT_EQ(live(QStringLiteral("verkoop"), 20260005), 0);
    EXPECT_EQ(live(QStringLiteral("cp3"), 20260005), 0);
    EXPECT_EQ(live(QStringLiteral("garantie"), 20260005), 0);
    // Without a question there is no way back into stock: the car sold on the number is deleted.
    EXPECT_FALSE(find(QStringLiteral("okkazie"), QStringLiteral("merk"), "Volvo").found);
    EXPECT_EQ(find(QStringLiteral("codes"), QStringLiteral("artikel"), "OLIE").artstock, "7.00");
    // WERK is not kept in stock, so nothing is booked and no line is printed for it.
    EXPECT_EQ(ui.printed(), QStringList({"OLIE voorraad werd aangepast"}));
    EXPECT_EQ(ctx->workAreas().selected(), app::slot::header);
}

} // namespace

namespace {

TEST_F(DeletionTest, TheHighestNumberDeletedIsProposedAgain)
{
    ui.answer(app::Answer::Yes);
    ASSERT_TRUE(deleteCurrent(20260006));
    ASSERT_TRUE(book().setOrder(QStringLiteral("factnr")).ok());
    // The next number is asked with the book in number order and on its last record. After the
    // deletion that is 20260005, so 20260006 comes out again instead of 20260007.
    book().goBottom();
    EXPECT_EQ(app::nextDocumentNumber(book(), QDate(2026, 6, 15)), 20260006);
}

} // namespace
