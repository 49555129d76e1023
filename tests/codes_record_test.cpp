/*
 * Checks the rules around article codes without any window: booking stock, seeking a code,
 * expanding a group code, write-back and VAT-free codes, and the stock value. Tests that need
 * records use a fixture that creates a fresh codes table in a temporary directory and opens it in
 * code order with deleted records hidden. They add articles, call the function and then look at
 * its result, the records, the selected area or the messages.
 */
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "articles_fixture.h"
#include "codes/artlogp.h"
#include "codes/coderules.h"
#include "codes/codeseek.h"
#include "codes/codestable.h"
#include "codes/groupcodes.h"
#include "codes/stockwa.h"
#include "config/fcvar.h"
#include "store/table.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace codes;
using store::Decimal;

namespace {

using articlestest::Article;

class Codes : public ::testing::Test
{
protected:
    // The steps build on each other: the file is created from the definition's fields, the
    // definition is registered, the area opens the file, and only then can its order be set to the
    // code tag.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("codes.dbf"));
        store::Error error;
        ASSERT_TRUE(store::Table::create(path, codesTable().fields, &error)) << s(error.reason);
        areas.define(codesTable());
        areas.setHideDeleted(true);
        error = areas.use(app::slot::codes, path);
        ASSERT_TRUE(error.ok()) << s(error.reason);
        ASSERT_TRUE(codes().setOrder(QStringLiteral("artikel")).ok());
    }

    store::WorkArea &codes() { return areas.area(app::slot::codes); }

    // Each article is described by its code and priced at its record number; the purchase
    // price is always written, 0 unless given.
    quint32 add(Article a)
    {
        // An article holds bare char pointers, so these two arrays have to live until writeArticle
        // has returned. The price is the record count plus one, so the first article costs 1 and
        // the ninth 9.
        const QByteArray description = "Art " + QByteArray(a.code);
        const QByteArray price = QByteArray::number(codes().table()->recordCount() + 1);
        a.description = description.constData();
        a.price = price.constData();
        if (!a.purchase)
            a.purchase = "0";
        return articlestest::writeArticle(codes(), a);
    }

    // Members are destroyed in reverse order, so the work areas go before the directory that holds
    // their open table.
    QTemporaryDir dir;
    QString path;
    store::WorkAreas areas;
    app::ScriptedUi ui;
};

// --------------------------------------------------------------------------- artlogp

struct BookingCase
{
    const char *type;
    const char *stock;
    const char *quantity;
    const char *after;
};

class Bookings : public Codes, public ::testing::WithParamInterface<BookingCase>
{};

// The expected stock is stock plus quantity for ADD and stock minus quantity for the other types.
// With FCT, 0 and -3.00 that is 0 - (-3) = 3, so a negative quantity raises the stock.
TEST_P(Bookings, AddAddsEveryOtherTypeSubtracts)
{
    const BookingCase &c = GetParam();
    const quint32 other = add({.code = "FILTER1", .stock = "7", .managed = true});
    const quint32 booked = add({.code = "OLIE5W30", .stock = c.stock, .managed = true});
    const QDate today(2024, 6, 11);
    codes().go(other); // the booking finds its code itself
    // Whatever area was selected before, the booking ends with the codes area selected.
    areas.select(1);

    EXPECT_TRUE(artlogp(areas,
                        QStringLiteral("olie5w30"),
                        QString::fromLatin1(c.type),
                        dec(c.quantity),
                        QStringLiteral("20240017"),
                        today));

    EXPECT_EQ(areas.selected(), app::slot::codes);
    codes().go(booked);
    EXPECT_EQ(codes().number(u"artstock"), dec(c.after));
    EXPECT_EQ(codes().date(u"artlast"), today);
    codes().go(other);
    EXPECT_EQ(codes().number(u"artstock"), dec("7"));
    EXPECT_FALSE(codes().date(u"artlast").isValid());
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         Bookings,
                         ::testing::Values(BookingCase{"ADD", "1", "2.50", "3.50"},
                                           BookingCase{"FCT", "0", "-3.00", "3"},
                                           BookingCase{"FCT", "0", "1.00", "-1"},
                                           BookingCase{"GAR", "5", "2", "3"},
                                           BookingCase{"VER", "5", "2", "3"},
                                           BookingCase{"ADD", "4", "0", "4"},
                                           // what overflowed seven positions as text
                                           BookingCase{"FCT", "0", "-1000.00", "1000"},
                                           BookingCase{"ADD", "-2", "12345.67", "12343.67"}));

TEST_F(Codes, BookingOfAnUnknownCodeChangesNothing)
{
    add({.code = "FILTER1", .stock = "7", .managed = true});
    codes().goTop();
    // FILTER is only the beginning of FILTER1 and must not match it. The call returns false, yet
    // the codes area is still selected afterwards.
    EXPECT_FALSE(artlogp(areas,
                         QStringLiteral("FILTER"),
                         QStringLiteral("ADD"),
                         dec("1"),
                         QString(),
                         QDate(2024, 6, 11)));
    EXPECT_EQ(areas.selected(), app::slot::codes);
    codes().go(1);
    EXPECT_EQ(codes().number(u"artstock"), dec("7"));
    EXPECT_FALSE(codes().date(u"artlast").isValid());
}

// ------------------------------------------------------------------------ seek by code

TEST_F(Codes, SeekTakesWholeCodesInUpperCaseAndKeepsTheOrder)
{
    add({.code = "OLIE1", .stock = "1", .managed = true});
    const quint32 filter = add({.code = "FILTER!", .stock = "9", .managed = true});
    add({.code = "GONE", .stock = "0", .managed = true, .deleted = true});
    // The stock tag is in force when the seek by code starts, and it has to be in force again
    // afterwards.
    ASSERT_TRUE(codes().setOrder(QStringLiteral("artstock")).ok());

    EXPECT_TRUE(seekCode(codes(), QStringLiteral("filter!")));
    EXPECT_EQ(codes().recno(), filter);
    EXPECT_EQ(s(codes().order()), "artstock");

    // A partial code fails and leaves the area at end of file, so a caller must check the result
    // before reading a field. GONE fails because deleted records are hidden.
    EXPECT_FALSE(seekCode(codes(), QStringLiteral("OLIE")));
    EXPECT_TRUE(codes().eof());
    EXPECT_FALSE(seekCode(codes(), QStringLiteral("gone")));
    // The key is in upper case and padded to 16 characters, OLIE1 plus 11 blanks, which lets a
    // seek match whole codes only.
    EXPECT_EQ(s(codeKey(QStringLiteral("olie1"))), "OLIE1           ");
}

TEST(CodesTable, StockTagRunsHighestFirst)
{
    const store::TableDef def = codesTable();
    ASSERT_EQ(def.tags.size(), 2);
    EXPECT_EQ(s(def.tags[0].name), "artikel");
    EXPECT_FALSE(def.tags[0].descending);
    EXPECT_EQ(s(def.tags[1].name), "artstock");
    EXPECT_TRUE(def.tags[1].descending);
}

// ------------------------------------------------------------------------- group codes

TEST_F(Codes, GroupMembersComeInTheOrderOfTheirNumbers)
{
    // Record order and the order of the code tag both differ from the numbers' order.
    for (const char *code : {"OLIE10",
                             "OLIE2",
                             "OLIE5",
                             "OLIE01",
                             "OLIE0",
                             "OLIE9",
                             "OLIEX",
                             "OLIE180",
                             "OLIE1",
                             "OLIE179",
                             "FILTER1"})
        add({.code = code, .managed = true});
    // OLIE3 has a fitting number but is deleted, so it stays out. So do OLIE0, OLIE01 and OLIEX,
    // which are not plain numbers from 1 up, and OLIE180, while OLIE179 is still a member.
    add({.code = "OLIE3", .stock = "0", .managed = true, .deleted = true});

    const QList<GroupMember> members = expandGroupCode(ui, codes(), QStringLiteral("$olie"));
    QStringList found;
    for (const GroupMember &m : members)
        found << m.artikel;
    // By code the order would be OLIE1, OLIE10, OLIE179, OLIE2, so the members cannot simply be
    // read along the tag.
    EXPECT_EQ(found, (QStringList{"OLIE1", "OLIE2", "OLIE5", "OLIE9", "OLIE10", "OLIE179"}));
    ASSERT_FALSE(members.isEmpty());
    EXPECT_EQ(s(members[0].beschrijf), "Art OLIE1");
    // OLIE1 was added ninth, and add prices an article at its record number.
    EXPECT_EQ(members[0].arteuros, Decimal(9));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Codes, GroupWithoutMembersSaysSo)
{
    add({.code = "OLIE1", .managed = true});
    EXPECT_TRUE(expandGroupCode(ui, codes(), QStringLiteral("$remmen")).isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{"de groepscode REMMEN werd niet gevonden"});
}

TEST_F(Codes, GroupNumbersThatDoNotFitTheCodeAreNoMembers)
{
    // With a name of 15 characters only the numbers 1 to 9 fit; cutting "…O10" to 16
    // characters must not find "…O1" again.
    add({.code = "ABCDEFGHIJKLMNO1", .managed = true});
    const QList<GroupMember> members = groupMembers(codes(), QStringLiteral("ABCDEFGHIJKLMNO"));
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(s(members[0].artikel), "ABCDEFGHIJKLMNO1");
}

// ----------------------------------------------------------------- "!" and "0BTW"

TEST(CodeRules, PriceWriteBackAndVatFreeCodes)
{
    config::FcVar open = config::defaultFcVar();
    open.setSwitch(config::eserver::FixedArticles, false);
    config::FcVar fixed = open;
    fixed.setSwitch(config::eserver::FixedArticles, true);

    struct Case
    {
        const char *code;
        bool price;
    };
    // An exclamation mark at either end of the code, or a blank code, stops the price from being
    // written back. With fixed articles neither price nor description is written back.
    for (const Case &c : {Case{"OLIE1", true},
                          Case{"FILTER!", false},
                          Case{"!KORTING", false},
                          Case{"", false},
                          Case{"   ", false}}) {
        EXPECT_EQ(priceWritesBack(QString::fromLatin1(c.code), open), c.price) << c.code;
        EXPECT_FALSE(priceWritesBack(QString::fromLatin1(c.code), fixed)) << c.code;
    }
    EXPECT_TRUE(descriptionWritesBack(open));
    EXPECT_FALSE(descriptionWritesBack(fixed));

    // The mark counts only at the end of the code, with trailing blanks ignored: TAKS0BTW passes
    // and 0BTWKEURING does not.
    for (const char *code : {"KEURING0BTW", "0BTW", "TAKS0BTW   "})
        EXPECT_TRUE(isVatFreeCode(QString::fromLatin1(code))) << code;
    for (const char *code : {"0BTWKEURING", "KEURING", "BTW0"})
        EXPECT_FALSE(isVatFreeCode(QString::fromLatin1(code))) << code;
}

// --------------------------------------------------------------------------- stockwa

TEST_F(Codes, StockValueOfStockManagedLiveArticles)
{
    add({.code = "OLIE1", .stock = "4", .managed = true, .purchase = "2.50"});
    add({.code = "FILTER1", .stock = "-3", .managed = true, .purchase = "1.20"});
    add({.code = "ARBEID", .stock = "5", .purchase = "10"});
    add({.code = "GONE", .stock = "5", .managed = true, .purchase = "10", .deleted = true});

    // ARBEID is not stock managed and GONE is deleted, so two rows remain: 4 x 2.50 = 10 for OLIE1
    // and -3 x 1.20 = -3.6 for FILTER1. The rows follow the records; by code FILTER1 would come
    // first.
    const QList<StockValue> rows = stockwa(*codes().table());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(s(rows[0].artikel), "OLIE1");
    EXPECT_EQ(rows[0].waarde, dec("10"));
    EXPECT_EQ(rows[0].arteuros, Decimal(1));
    EXPECT_EQ(s(rows[1].artikel), "FILTER1");
    EXPECT_EQ(rows[1].artstock, dec("-3"));
    EXPECT_EQ(rows[1].waarde, dec("-3.6"));
}

} // namespace
