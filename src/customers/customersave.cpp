/*
 * Writes the derived fields of the current vehicle record one after another and hands the first
 * store error back to the caller.
 */
#include "customers/customersave.h"

#include "customers/recordkinds.h"
#include "customers/taxflags.h"
#include "store/workareas.h"

namespace customers {

store::Error saveVehicleRecord(store::WorkArea &klanten, bool vatExemptTicked, Fuel fuel)
{
    if (store::Error e = klanten.replace(u"nummerpl", klanten.text(u"nummerpl").toUpper().left(10)))
        return e;
    if (store::Error e = klanten.replace(u"chassisnr",
                                         klanten.text(u"chassisnr").toUpper().left(17)))
        return e;
    if (store::Error e = klanten.replace(u"model", modelForVatExempt(vatExemptTicked)))
        return e;
    // This follows the upper-casing above, which would otherwise turn the mark in `chassisnr` into
    // "HANDELAAR".
    if (isDealerMaster(klanten)) {
        if (store::Error e = klanten.replace(u"merk", dealerMark))
            return e;
        if (store::Error e = klanten.replace(u"chassisnr", dealerMark))
            return e;
    }
    return klanten.replace(u"brandstof", fuelOnSave(fuel, klanten.text(u"brandstof")));
}

} // namespace customers
