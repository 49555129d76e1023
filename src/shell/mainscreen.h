#pragma once

#include "config/fcvar.h"

#include <QList>
#include <QString>

#include <optional>

namespace app {
class RunContext;
}

namespace shell {

// The buttons of the main screen `main`, in the order they are shown.
enum class MainButton { Invoices, UsedCars, Quotes, NewCars, Exit, Rental };

struct MainButtonSpec
{
    MainButton button;
    QString caption;
};

// The buttons shown for the configuration as it is when the screen opens, with their captions
// in its language.
QList<MainButtonSpec> mainButtons(const config::FcVar &fc);

// Opens `fcvar` again in slot 10 and reads it; nullopt, after a message, when it cannot be
// opened.
std::optional<config::FcVar> reopenFcvar(app::RunContext &ctx);

// What is left for the screen once a button's work is done.
enum class AfterButton { Nothing, MenuBarOn };

// A button's work, the configuration read afresh first (but for Exit).
AfterButton pressMainButton(app::RunContext &ctx, MainButton button);

// Step 1 of the invoice button, when the workshop import is on: true when the transfer table
// holds a job that waits, and it is left open in slot 7; otherwise the user has been told why
// there is none.
bool workshopJobWaiting(app::RunContext &ctx, const config::FcVar &fc);

} // namespace shell
