#pragma once

#include "platform/print/printjob.h"
#include "platform/print/recorder.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace report {

// Draws a document into the job it is given; it may be called more than once (the preview
// draws again for printing).
using Drawing = std::function<void(print::PrintJob &job)>;

// Shows a document on screen before it is printed.
class Previewer
{
public:
    virtual ~Previewer() = default;
    virtual void show(const QString &title, const Drawing &drawing) = 0;
};

// Keeps what would have been shown, for tests.
class RecordingPreviewer : public Previewer
{
public:
    struct Shown
    {
        QString title;
        std::shared_ptr<print::Recorder> pages;
    };
    void show(const QString &title, const Drawing &drawing) override;
    QList<Shown> shown;
};

} // namespace report
