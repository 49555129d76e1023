#pragma once

#include "platform/print/items.h"

#include <QString>

namespace print {

// Where a print job's pages go: a printer, a PDF file, a preview, a text grid or a recorder.
// The job calls begin() before the first page, newPage() between pages, and finish() or
// abandon() at the end.
class Target
{
public:
    virtual ~Target() = default;

    virtual bool begin(QString *error) = 0;
    virtual void newPage() = 0;
    virtual void drawText(const TextItem &item) = 0;
    virtual void drawImage(const ImageItem &item) = 0;
    virtual void drawLine(const LineItem &item) = 0;
    virtual void drawBox(const BoxItem &item) = 0;
    // Completes the output; false with the reason when it could not be made.
    virtual bool finish(QString *error) = 0;
    // Drops what was drawn: nothing of an unfinished job reaches the output.
    virtual void abandon() {}
    // A file target makes its file even for a job that drew nothing (one blank page); a
    // printer prints nothing then.
    virtual bool outputsEmptyJob() const { return false; }
};

} // namespace print
