/*
 * Fills the fuel letter of three tables from their older logical fuel flags. One table at a time
 * goes through the same work area, and each reports its own success or failure, so a table that
 * fails does not keep the next from being converted. The tables' areas are closed at the end and
 * the configuration is opened again.
 */
#include "maintenance/fuelconversion.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/fuel.h"

#include <array>

namespace maintenance {

namespace {

struct ConvertedTable
{
    const char *name;
    const char *caption; // as the message names it
};

constexpr std::array<ConvertedTable, 3> convertedTables{{
        {"okkazie", "OKKAZIE"},
        {"klanten", "KLANTEN"},
        {"gvdwagen", "Nieuwe Wagens"},
}};

// Leaves at the first record that cannot be written, without the flush; records before it have
// already been replaced. A record with no flag, or with the right letter already, is not written,
// so a second run changes nothing more.
store::Error convert(store::WorkArea &area)
{
    for (area.goTop(); !area.eof(); area.skip()) {
        const QString letter = fuelFromFlags(area.logical(u"diesel"),
                                             area.logical(u"benzine"),
                                             area.logical(u"hibride"),
                                             area.logical(u"electr"));
        if (letter.isEmpty() || area.text(u"brandstof") == letter)
            continue;
        if (store::Error e = area.replace(u"brandstof", store::Value(letter)))
            return e;
    }
    return area.table()->flush();
}

} // namespace

// The order of the tests decides when several flags are set: diesel and electr both true give the
// letter of Fuel::Diesel.
QString fuelFromFlags(bool diesel, bool benzine, bool hibride, bool electr)
{
    using customers::Fuel;
    if (diesel)
        return customers::fuelLetter(Fuel::Diesel);
    if (benzine)
        return customers::fuelLetter(Fuel::Benzine);
    if (hibride)
        return customers::fuelLetter(Fuel::Hybride);
    if (electr)
        return customers::fuelLetter(Fuel::Elektr);
    return {};
}

void brandstof(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    constexpr int slot = 1;
    for (const ConvertedTable &t : convertedTables) {
        const QString name = QString::fromLatin1(t.name);
        store::Error e = areas.use(
                slot, ctx.path(QStringLiteral("data/") + name + QStringLiteral(".dbf")));
        if (!e)
            e = convert(areas.area(slot));
        // Closed on failure too, before the message, so the slot is free for the next table and no
        // table stays open while the user reads.
        areas.close(slot);
        if (e)
            ctx.ui().message(name + QStringLiteral(": ") + app::storeReason(ctx.ui(), e),
                             app::Icon::Stop);
        else
            ctx.ui().message(QStringLiteral("brandstof is aangepast voor %1 database")
                                     .arg(QLatin1String(t.caption)));
    }
    // This closes every area, the configuration's included, which is why fcvar is opened again in
    // its own slot afterwards.
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace maintenance
