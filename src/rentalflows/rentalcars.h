#pragma once

#include "store/error.h"

#include <QDate>
#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The rental fleet and the contracts' hold on its cars. A contract names its car by chassis
// number alone; a car is rented for the period its two dates hold.
namespace rental {

store::WorkArea &contracts(app::RunContext &ctx); // `huurcont`, slot 15
store::WorkArea &fleet(app::RunContext &ctx);     // `huurauto`, slot 16

// Past the last record: no record current.
void toEnd(store::WorkArea &area);

// The chassis as the fleet compares it: without outer blanks, in upper case.
QString chassisKey(const QString &chassis);

// Makes the first kept car with the chassis current; false (the fleet at its end) when there
// is none. A blank chassis names no car.
bool findCar(store::WorkArea &cars, const QString &chassis);

// Rented on the day: from ≤ day ≤ to, both dates set.
bool rentedOn(const QDate &from, const QDate &to, const QDate &day);

// The contract's car gets the contract's period; no car with its chassis changes nothing.
store::Error markRented(store::WorkArea &cars, const store::WorkArea &contract);
// Empties the car's dates, but only while they are this contract's period: a car rented again
// under a newer contract since stays rented.
store::Error releaseCar(store::WorkArea &cars, const store::WorkArea &contract);

// The car copy: the current car's data into the contract, its day price over the contract's;
// the lights flag only with `withLights`.
store::Error copyCar(const store::WorkArea &car, store::WorkArea &contract, bool withLights);

// The contract's car changed to the fleet's record `picked`: the former car, when another,
// is released first (its chassis is read from the contract before the copy overwrites it),
// then the picked one copied. The fleet ends on `picked`.
store::Error changeCar(store::WorkArea &cars,
                       store::WorkArea &contract,
                       quint32 picked,
                       bool withLights);

} // namespace rental
