#pragma once

namespace app {
class RunContext;
}
namespace store {
struct Error;
class Decimal;
class WorkArea;
} // namespace store

namespace newcars {

// Says a refused write in the screen's language with a stop icon; false when there was one.
bool writeSucceeded(app::RunContext &ctx, const store::Error &error);

// Appends a blank car to `cars` as the record forms start one: the VAT rate, the clauses off and
// a warranty of 5 years. False, after the message, when the store refused; no half-made car stays.
bool appendNewCar(app::RunContext &ctx, store::WorkArea &cars, const store::Decimal &rate);

} // namespace newcars
