#pragma once

#include "platform/print/printjob.h"
#include "platform/print/recorder.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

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

// Qt's print preview, modal; its print button opens the printer dialog and prints what the
// preview shows.
class QtPreviewer : public Previewer
{
public:
    explicit QtPreviewer(QWidget *parent = nullptr)
        : m_parent(parent)
    {}
    void show(const QString &title, const Drawing &drawing) override;

    // The dialog show() runs, with its printer; for tests that look at the pages.
    struct Dialog
    {
        std::unique_ptr<QPrinter> printer;
        std::unique_ptr<QPrintPreviewDialog> dialog; // destroyed first
    };
    static Dialog makeDialog(const QString &title, const Drawing &drawing, QWidget *parent);

private:
    QWidget *m_parent;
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
