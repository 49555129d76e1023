#pragma once

#include <QDate>

namespace app {

class RunContext;

// What day it is, for the routines whose proposals and limits follow today; tests fix it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

// The system's date.
class SystemClock : public Clock
{
public:
    QDate today() const override { return QDate::currentDate(); }
};

// Today by the run's clock: the system's unless the services hold another.
QDate today(RunContext &ctx);

} // namespace app
