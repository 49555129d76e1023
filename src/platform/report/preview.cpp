/*
 * Draws the document at once into a recorder of its own and keeps the finished pages with the
 * title.
 */
#include "platform/report/preview.h"

namespace report {

void RecordingPreviewer::show(const QString &title, const Drawing &drawing)
{
    auto pages = std::make_shared<print::Recorder>();
    print::PrintJob job(*pages);
    drawing(job);
    job.finish();
    shown.append({title, pages});
}

} // namespace report
