#pragma once

// A run for the new-car offer and orders: the used-car order's run (the buyer Jan Peeters in
// `klanten`, `okkazie`, a fixed day, every job drawn on a recorder) with `gvdwagen` open in
// slot 3 on a priced car and the offer and order templates of the source tree.

#include "newcars/gvdwagentable.h"
#include "usedcars_order_fixture.h"

namespace nwordertest {

using namespace ordertest;

class NewCarOrderFixture : public OrderFixture
{
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        store::WorkAreas &areas = ctx->workAreas();
        const store::TableDef def = newcars::gvdwagenTable();
        store::Error error;
        ASSERT_TRUE(store::Table::create(
                dir.filePath(QStringLiteral("gvdwagen.dbf")), def.fields, &error))
                << s(error.reason);
        areas.define(def);
        ASSERT_TRUE(areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen")).ok());
        for (const char *name :
             {"wagenbestel.rpt", "vwdbestelbon.rpt", "nwtraxio2.rpt", "wagenoff.rpt"})
            ASSERT_TRUE(QFile::copy(
                    QStringLiteral(TARV_TEST_SCRIPTS "/../reports/") + QString::fromLatin1(name),
                    dir.filePath(QStringLiteral("reports/")) + QString::fromLatin1(name)));
        newCar = addNewCar({{"merk", "Skoda Octavia"},
                            {"chassis", "tmbaaaaa000000001"},
                            {"brandstof", "B"},
                            {"catprijs", dec("20000")},
                            {"kortcat", "5%"},
                            {"pop1", dec("1000")},
                            {"op1", "Trekhaak"},
                            {"btwnw", dec("21")},
                            {"bestnw", dec("1234.56")},
                            {"jaargar", dec("1.5")},
                            {"garantie", true}});
        areas.select(app::slot::gvdwagen);
    }

    store::WorkArea &newCars() const { return ctx->workAreas().area(app::slot::gvdwagen); }

    quint32 addNewCar(const QList<std::pair<QString, store::Value>> &fields)
    {
        store::WorkArea &c = newCars();
        EXPECT_TRUE(c.appendBlank().ok());
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(c.replace(name, value).ok()) << s(name);
        return c.recno();
    }
    void setNewCar(const QList<std::pair<QString, store::Value>> &fields)
    {
        newCars().go(newCar);
        for (const auto &[name, value] : fields)
            ASSERT_TRUE(newCars().replace(name, value).ok()) << s(name);
    }
    // The flow starts with the car current, as the list leaves it.
    void onNewCar()
    {
        store::WorkAreas &areas = ctx->workAreas();
        areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
        areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen"));
        newCars().go(newCar);
        areas.select(app::slot::gvdwagen);
    }
    // The buyer picked from the lookup and confirmed, then `screen` on the order form, which
    // presses `button` unless it closed it.
    void scriptOrder(const std::function<void(FormModel &)> &screen, const char *button = "print")
    {
        startDialog({{"zklant", "Peeters"}});
        host.list([](ListModel &l) { l.click(0); });
        press("verder");
        host.form([screen, button](FormModel &f) {
            screen(f);
            if (!f.isClosed())
                f.press(QString::fromLatin1(button));
        });
    }

    quint32 newCar = 0;
};

} // namespace nwordertest
