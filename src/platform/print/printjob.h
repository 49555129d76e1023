#pragma once

#include "platform/print/items.h"
#include "platform/print/target.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace print {

// One print job: positioned text, images, lines and boxes on pages of the character grid,
// sent to a target. A job may hold several documents and copies one after the other; each
// starts on a page of its own. Pages begin when something is drawn on them, so an eject on an
// empty page changes nothing. A job destroyed without finish() is abandoned.
class PrintJob
{
public:
    explicit PrintJob(Target &target);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    void text(double row,
              double col,
              const QString &text,
              const Font &font = {},
              Align align = Align::Left,
              double width = 0);
    // A BMP or JPEG file in a box of rows by columns. False, drawing nothing, when the file
    // cannot be read.
    bool image(double row, double col, double rows, double cols, const QString &path, Fit fit);
    void image(const Area &box, const QImage &image, Fit fit, const QString &source = {});
    void line(double row1, double col1, double row2, double col2, double weight = 0.5);
    void box(double row, double col, double rows, double cols, double weight = 0.5);

    // What follows goes on a new page, when the current page has anything on it.
    void eject();
    // The next document or copy of the job starts on a page of its own.
    void beginDocument() { eject(); }

    // The image files asked for that could not be read, in the order first asked.
    QStringList unreadableImages() const { return m_unreadable; }

    int pageCount() const { return m_page; } // pages begun; the last one is being drawn
    bool pageHasContent() const { return m_pageHasContent; }

    // Ends the job and completes the output. False with the reason when the target could not
    // be started (a printer that is not there) or the output not be made.
    bool finish(QString *error = nullptr);
    void abandon();
    bool failed() const { return m_failed; }
    QString error() const { return m_error; }

    // Where a picture of width:height lands in the box.
    static Area fitted(const Area &box, const QSize &pictureSize, Fit fit);

private:
    bool prepare(); // begins the target and the page that the next item goes on
    Target &m_target;
    int m_page = 0;
    bool m_begun = false;
    bool m_pageHasContent = false;
    bool m_ejectPending = false;
    bool m_done = false;
    bool m_failed = false;
    QString m_error;
    QHash<QString, QImage> m_images; // letterheads repeat on every page
    QStringList m_unreadable;
};

} // namespace print
