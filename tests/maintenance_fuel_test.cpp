/*
 * Fills three vehicle tables with the same combinations of fuel flags, runs maintenance::brandstof
 * and reads the fuel letters back in record order. One list of vehicles supplies both the input
 * and the expected result, so a new case needs one line there. The customer table gets one record
 * more, with the fuel written as a word.
 */
#include "maintenance/fuelconversion.h"
#include "maintenance_install.h"

using namespace maintenancetest;

namespace {

struct Vehicle
{
    // More than one flag can be set; diesel goes before benzine, benzine before hibride, hibride
    // before electr.
    bool diesel, benzine, hibride, electr;
    const char *before;
    const char *after;
};

// The first flag set decides; without a flag the letter stays.
const QList<Vehicle> vehicles = {
        {true, false, true, false, "", "D"},
        {false, true, false, false, "D", "B"},
        {false, true, false, true, "", "B"},
        {false, false, true, true, "", "H"},
        {false, false, false, true, "B", "E"},
        {false, false, false, false, "L", "L"},
        {false, false, false, false, "", ""},
};

const QStringList converted = {"okkazie", "klanten", "gvdwagen"};

class FuelConversion : public Install
{
protected:
    void SetUp() override
    {
        Install::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so this one has to
        // stop by itself.
        if (HasFatalFailure())
            return;
        for (const QString &name : converted) {
            for (const Vehicle &v : vehicles)
                add(name,
                    {{"diesel", v.diesel},
                     {"benzine", v.benzine},
                     {"hibride", v.hibride},
                     {"electr", v.electr},
                     {"brandstof", v.before}});
        }
        // A customer record of old holds the fuel as a word.
        add("klanten", {{"benzine", true}, {"brandstof", "Benzine"}});
        // The tables are closed so that the conversion finds them written and free to open.
        ctx->workAreas().closeAll();
    }

    QStringList letters(const QString &name) const
    {
        store::Error e;
        const auto t = store::Table::open(table(name), store::OpenMode::Shared, &e);
        QStringList out;
        // A table that did not open gives an empty list, which fails the comparison in the test.
        for (quint32 r = 1; t && r <= t->recordCount(); ++r)
            out << t->value(r, t->fieldIndex(u"brandstof")).toText();
        return out;
    }
};

TEST_F(FuelConversion, TurnsTheFlagsIntoLettersInEveryTable)
{
    maintenance::brandstof(*ctx);
    QStringList expected;
    for (const Vehicle &v : vehicles)
        expected << QString::fromLatin1(v.after);
    EXPECT_EQ(letters("okkazie"), expected);
    EXPECT_EQ(letters("gvdwagen"), expected);
    // The additional customer record comes last; its word "Benzine" has become the letter B.
    EXPECT_EQ(letters("klanten"), expected + QStringList{"B"});
    EXPECT_EQ(ui.messages(),
              QStringList({"brandstof is aangepast voor OKKAZIE database",
                           "brandstof is aangepast voor KLANTEN database",
                           "brandstof is aangepast voor Nieuwe Wagens database"}));
    // The conversion leaves the configuration open and closes the area it worked in.
    EXPECT_TRUE(configOpen());
    EXPECT_FALSE(area(1).isOpen());
}

// After the first run the flags and letters agree, so a second run has to leave the files the same
// byte for byte.
TEST_F(FuelConversion, ASecondRunChangesNothing)
{
    maintenance::brandstof(*ctx);
    QMap<QString, QByteArray> first;
    for (const QString &name : converted)
        first[name] = readFile(table(name), "<missing>");
    maintenance::brandstof(*ctx);
    for (const QString &name : converted)
        EXPECT_EQ(readFile(table(name), "<missing>"), first[name]) << s(name);
}

} // namespace
