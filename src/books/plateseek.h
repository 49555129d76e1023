#pragma once

#include <QString>

namespace store {
class WorkArea;
}

namespace lists {

// A plate as the books compare it: trimmed, in upper case.
QString plateKey(const QString &plate);

// Makes the first live customer with the plate current in `klanten`; false leaves eof().
bool goToCustomerOfPlate(store::WorkArea &klanten, const QString &plate);

} // namespace lists
