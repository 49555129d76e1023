#pragma once

#include <QString>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

// The payment reminder letter: the invoice current in slot 1 (`fcvar` in slot 10) through the
// template `herinner`, or `herinnerf` for a French invoice, onto the open job, which goes on
// with the invoice's copy. It draws from the stored header only and stores nothing.
namespace printing {

QString reminderTemplate(bool frenchInvoice);

// The letterhead bitmap of the letter: `header2` or `header3` of the print's shared
// variables pick the second or third one; the footer is always the first.
QString reminderHeaderBitmap(int header2, int header3);

// A template that is missing or faulty is named to the user; then nothing is drawn.
bool herinner(app::RunContext &ctx, print::PrintJob &job);

} // namespace printing
