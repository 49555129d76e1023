#pragma once

#include "store/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace store {
class WorkArea;
}

namespace usedcars {

// What the yearly balance reads of a used car.
struct BalanceCar
{
    QDate indatum;
    QDate factdat; // empty: in stock
    store::Decimal aankoopeur;
    store::Decimal catprijs;
    store::Decimal btw; // percentage in both prices; 0 for a margin-scheme car
    store::Decimal okkbtw;
    QString merk;
    QString chassis;
    store::Decimal factnr;
};

// Both days included. An empty date lies before every other.
struct BalancePeriod
{
    QDate start;
    QDate end;
};

// The car of the current record of the area.
BalanceCar balanceCar(const store::WorkArea &car);

// The lines of the report for the cars, given in record order: the stock at the start, the
// cars bought and the cars sold in the period (with the result), the stock at the end.
QStringList balanceLines(const QList<BalanceCar> &cars, const BalancePeriod &period);

// The bytes of `print.txt`: Windows-1252, each line after a CR LF, a form feed at the end.
QByteArray balanceFile(const QStringList &lines);

} // namespace usedcars
