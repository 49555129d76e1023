#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QString>

namespace app {
class RunContext;
class Screen;
} // namespace app

// Two pick lists of used cars for a text-mode flow, on the pop-up list of its character window,
// over `okkazie` in slot 9 in record order. No screen calls them yet.
namespace usedcars {

enum class StockPick {
    None,       // Escape: nothing chosen, the record pointer back where it was
    Positioned, // a car chosen: the first record with its chassis and intake date is current
    Appended,   // the last bar: a new blank record was appended and is current
};

// `zoekokk`: the unsold cars (no `factdat`), with a make filter asked first when there are more
// than 10 of them, and a last bar to take a new car in.
StockPick zoekokk(app::RunContext &ctx, app::Screen &screen);

struct TodayPick
{
    enum class Kind {
        None,    // Escape
        Car,     // a car chosen; `recno` is its record
        NewSale, // the last bar
    };
    Kind kind = Kind::None;
    quint32 recno = 0;
    QString bar; // the chosen bar as the list showed it
};

// `zoekokk2`: the cars taken in today and not sold (`factnr` 0), and a last bar for a new
// sale. Leaves the record pointer where it was.
TodayPick zoekokk2(app::RunContext &ctx, app::Screen &screen);

// One car's bar of both lists, from its running number.
QString stockPickBar(int number,
                     const QDate &ingebruik,
                     const store::Decimal &aankoopeur,
                     const store::Decimal &catprijs,
                     const QString &merk,
                     const QString &chassis,
                     const QDate &indatum);

} // namespace usedcars
