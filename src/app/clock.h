#pragma once

#include <QDate>
#include <QTime>

namespace app {

class RunContext;

// What day it is, for the routines whose proposals and limits follow today; tests fix it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // The time of day, for the few numbers made from the moment; a test fixes it as well.
    virtual QTime timeOfDay() const { return QTime::currentTime(); }
};

// The system's date.
class SystemClock : public Clock
{
public:
    QDate today() const override { return QDate::currentDate(); }
};

// Today by the run's clock: the system's unless the services hold another.
QDate today(RunContext &ctx);
// The time of day by the run's clock.
QTime timeOfDay(RunContext &ctx);

} // namespace app
