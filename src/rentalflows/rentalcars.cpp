/*
 * Ties a contract to its car through the normalised chassis number and keeps the two rental dates
 * on the car in step with the contract. The functions work on the current record of the areas they
 * are given. Those that look up a car move the fleet's record pointer through findCar, so a caller
 * that needs its old position must go back to it. Store errors are returned to the caller.
 */
#include "rentalflows/rentalcars.h"

#include "app/runcontext.h"
#include "store/workareas.h"

namespace rental {

store::WorkArea &contracts(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::huurcont);
}

store::WorkArea &fleet(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::huurauto);
}

// goBottom stops on the last record and one skip passes it; when the area is already at its end,
// the skip is left out.
void toEnd(store::WorkArea &area)
{
    area.goBottom();
    if (!area.eof())
        area.skip();
}

QString chassisKey(const QString &chassis)
{
    return chassis.trimmed().toUpper();
}

bool findCar(store::WorkArea &cars, const QString &chassis)
{
    const QString key = chassisKey(chassis);
    // A blank key would otherwise match a car record whose own chassis is blank.
    if (key.isEmpty()) {
        toEnd(cars);
        return false;
    }
    return cars.locate([&key](const store::WorkArea &car) {
        return !car.isDeleted() && chassisKey(car.text(u"chassis")) == key;
    });
}

bool rentedOn(const QDate &from, const QDate &to, const QDate &day)
{
    // Qt sorts an invalid date before valid ones, so without the checks a missing start would
    // count as already begun.
    return from.isValid() && to.isValid() && from <= day && day <= to;
}

// Success and "no such car" both come back as an empty error, so the caller cannot tell them
// apart.
store::Error markRented(store::WorkArea &cars, const store::WorkArea &contract)
{
    if (!findCar(cars, contract.text(u"autochass")))
        return {};
    if (store::Error e = cars.replace(u"dathuur1", contract.date(u"autodatu")))
        return e;
    return cars.replace(u"dathuur2", contract.date(u"autodati"));
}

store::Error releaseCar(store::WorkArea &cars, const store::WorkArea &contract)
{
    if (!findCar(cars, contract.text(u"autochass")))
        return {};
    // Both dates must match; one differing date means the car's period belongs to another
    // contract.
    if (cars.date(u"dathuur1") != contract.date(u"autodatu")
        || cars.date(u"dathuur2") != contract.date(u"autodati"))
        return {};
    if (store::Error e = cars.replace(u"dathuur1", QDate()))
        return e;
    return cars.replace(u"dathuur2", QDate());
}

store::Error copyCar(const store::WorkArea &car, store::WorkArea &contract, bool withLights)
{
    struct Pair
    {
        const char16_t *from;
        const char16_t *to;
    };
    static const Pair pairs[] = {
            {u"merk", u"automerk"},       {u"huurdag", u"contdag"},    {u"huurweek", u"contweek"},
            {u"schadeint", u"opminter"},  {u"schadeext", u"opmexter"}, {u"opmerking", u"autoopm"},
            {u"huurnplt", u"autonplt"},   {u"chassis", u"autochass"},  {u"kilometer", u"autokm"},
            {u"brandstof", u"autobrand"}, {u"tankperc", u"autotank"},  {u"boorddoc", u"autodoc"},
            {u"tool", u"autotool"},       {u"reservew", u"autowiel"},  {u"water", u"autowater"},
            {u"olie", u"autoolie"},       {u"gps", u"autogps"},        {u"verznaam", u"verznaam"},
            {u"verzvrij", u"verzvrij"},   {u"verzpech", u"verzpech"},
    };
    for (const Pair &p : pairs) {
        // Stops at the first failure; fields copied before it stay in the contract.
        if (store::Error e = contract.replace(p.to, car.value(p.from)))
            return e;
    }
    if (withLights)
        return contract.replace(u"autolicht", car.logical(u"lichten"));
    return {};
}

store::Error changeCar(store::WorkArea &cars,
                       store::WorkArea &contract,
                       quint32 picked,
                       bool withLights)
{
    cars.go(picked);
    const QString chosen = chassisKey(cars.text(u"chassis"));
    const QString former = chassisKey(contract.text(u"autochass"));
    if (!former.isEmpty() && former != chosen) {
        store::Error e = releaseCar(cars, contract);
        // releaseCar has moved the fleet to the former car, so the pointer goes back before the
        // copy, and also before an error is returned.
        cars.go(picked);
        if (e)
            return e;
    }
    return copyCar(cars, contract, withLights);
}

} // namespace rental
