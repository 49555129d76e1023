#pragma once

#include "store/decimal.h"

#include <QDate>

namespace usedcars {

enum class DeliveryPayment { Transfer, Cheque, Cash }; // `betover`, `betcheq`, `betcash`

// What a delivery note states, for the length of its flow; nothing of it is stored.
struct DeliveryTerms
{
    QDate zdatum;           // delivery date
    bool levdocg = true;    // certificate of conformity handed over
    bool levdoci = true;    // registration certificate
    bool levdock = true;    // inspection certificate
    bool levdocc = true;    // Car-Pass certificate
    bool levdoco = true;    // maintenance book
    store::Decimal besteur; // agreed price, never written back to the car
    DeliveryPayment payment = DeliveryPayment::Transfer;
    int sleutels = 2; // keys handed over
};

} // namespace usedcars
