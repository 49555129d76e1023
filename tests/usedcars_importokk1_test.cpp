// The last step of the import of the previous version: the sold used cars linked to their
// invoices.

#include "usedcars/importokk1.h"
#include "usedcars_selling_fixture.h"

#include <QDir>
#include <QFile>

namespace {

using namespace sellingtest;

class ImportOkk1 : public SellingFixture
{
protected:
    // A used-car sale of the old program: its header and its sale line.
    void oldSale(qint64 number, const char *chassis, const char *name)
    {
        store::WorkAreas &areas = ctx->workAreas();
        addInvoice(number);
        ASSERT_TRUE(headers().replace(u"type", QStringLiteral("okkaz  0")).ok());
        ASSERT_TRUE(headers().replace(u"chassisnr", QString::fromLatin1(chassis)).ok());
        ASSERT_TRUE(headers().replace(u"klantnaam", QString::fromLatin1(name)).ok());
        ASSERT_TRUE(headers().replace(u"factdatum", QDate(2019, 5, 14)).ok());
        if (!areas.area(app::slot::lines).isOpen()) {
            ASSERT_TRUE(areas.use(app::slot::lines, QStringLiteral("verkoop")).ok());
        }
        store::WorkArea &lines = areas.area(app::slot::lines);
        ASSERT_TRUE(lines.appendBlank().ok());
        ASSERT_TRUE(lines.replace(u"factnr", Decimal::fromInt(number)).ok());
        ASSERT_TRUE(lines.replace(u"beschrijf", QStringLiteral("okkazie op 14/05/2019")).ok());
    }
    // The old stock, replaced by one whose invoice numbers hold six digits.
    void narrowStock(const QStringList &chassis)
    {
        ctx->workAreas().closeAll();
        for (const QString &file : QDir(dir.path()).entryList({QStringLiteral("okkazie.*")}))
            ASSERT_TRUE(QFile::remove(dir.filePath(file)));
        store::Error error;
        ASSERT_TRUE(store::Table::create(dir.filePath(QStringLiteral("okkazie.dbf")),
                                         {{"chassis", 'C', 17},
                                          {"indatum", 'D', 8},
                                          {"factnr", 'N', 6},
                                          {"klantnaam", 'C', 32},
                                          {"factdat", 'D', 8}},
                                         &error))
                << s(error.reason);
        auto t = store::Table::open(
                dir.filePath(QStringLiteral("okkazie.dbf")), store::OpenMode::Shared, &error);
        ASSERT_TRUE(t);
        for (const QString &c : chassis) {
            ASSERT_TRUE(t->appendBlank().ok());
            ASSERT_TRUE(t->setValue(t->recordCount(), t->fieldIndex(u"chassis"), c).ok());
        }
        ASSERT_TRUE(ctx->workAreas().use(app::slot::header, QStringLiteral("factuur")).ok());
    }
};

TEST_F(ImportOkk1, AHeaderWithABlankChassisLinksNoCar)
{
    const quint32 blank = addCar({{"merk", "Toyota Yaris"}});
    oldSale(20190001, "", "Jan Peeters");
    oldSale(20190002, "VF1AAAAA000000001", "Piet Maes");
    usedcars::importokk1(*ctx);
    EXPECT_EQ(value("okkazie", blank, "factnr").toDecimal(), dec("0"));
    EXPECT_EQ(text("okkazie", blank, "klantnaam"), "");
    EXPECT_EQ(value("okkazie", other, "factnr").toDecimal(), dec("20190002"));
    EXPECT_EQ(text("okkazie", other, "klantnaam"), "Piet Maes");
    EXPECT_EQ(value("okkazie", other, "factdat").toDate(), QDate(2019, 5, 14));
    EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u'|'));
}

TEST_F(ImportOkk1, AFailedWriteIsSaidAndThatCarGoesNoFurther)
{
    oldSale(20190001, "WVW1", "Jan Peeters");
    oldSale(190002, "WVW2", "Piet Maes");
    narrowStock({QStringLiteral("WVW1"), QStringLiteral("WVW2")});
    usedcars::importokk1(*ctx);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("WVW1 20190001: ")))
            << s(ui.messages().first());
    EXPECT_EQ(text("okkazie", 1, "klantnaam"), "") << "stopped at the number";
    EXPECT_EQ(value("okkazie", 1, "factdat").toDate(), QDate());
    EXPECT_FALSE(ui.printed().contains(QStringLiteral("WVW1 20190001 14/05/2019 Jan Peeters")));
    EXPECT_EQ(value("okkazie", 2, "factnr").toDecimal(), dec("190002")) << "the next car is linked";
    EXPECT_EQ(text("okkazie", 2, "klantnaam"), "Piet Maes");
    EXPECT_EQ(value("okkazie", 2, "factdat").toDate(), QDate(2019, 5, 14));
    EXPECT_TRUE(ui.printed().contains(QStringLiteral("WVW2 190002 14/05/2019 Piet Maes")))
            << s(ui.printed().join(u'|'));
}

} // namespace
