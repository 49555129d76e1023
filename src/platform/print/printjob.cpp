/*
 * Passes drawing calls on to a Target, opening its pages only when an item needs them. The drawing
 * methods go through prepare, which begins the target for the first item and turns a pending eject
 * into newPage. A failed begin sticks: later items are dropped and finish reports the reason.
 * finish and abandon both set m_done, after which nothing more is drawn.
 */
#include "platform/print/printjob.h"

#include "platform/print/grid.h"

#include <QImageReader>

namespace print {

PrintJob::PrintJob(Target &target)
    : m_target(target)
{}

PrintJob::~PrintJob()
{
    if (!m_done)
        abandon();
}

bool PrintJob::prepare()
{
    if (m_done || m_failed)
        return false;
    if (!m_begun) {
        m_begun = true;
        if (!m_target.begin(&m_error)) {
            m_failed = true;
            return false;
        }
        m_page = 1;
    } else if (m_ejectPending) {
        m_target.newPage();
        ++m_page;
    }
    m_ejectPending = false;
    m_pageHasContent = true;
    return true;
}

void PrintJob::text(
        double row, double col, const QString &text, const Font &font, Align align, double width)
{
    // Empty text returns before prepare, so it opens no page.
    if (text.isEmpty() || !prepare())
        return;
    m_target.drawText(TextItem{m_page, row, col, text, font, align, width});
}

bool PrintJob::image(double row, double col, double rows, double cols, const QString &path, Fit fit)
{
    auto it = m_images.find(path);
    if (it == m_images.end()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // A null image is stored too, so an unreadable file is tried once and listed once.
        it = m_images.insert(path, reader.read());
        if (it->isNull())
            m_unreadable << path;
    }
    if (it->isNull())
        return false;
    image(Area{row, col, rows, cols}, *it, fit, path);
    return true;
}

void PrintJob::image(const Area &box, const QImage &image, Fit fit, const QString &source)
{
    if (image.isNull() || !prepare())
        return;
    m_target.drawImage(ImageItem{m_page, box, fitted(box, image.size(), fit), fit, source, image});
}

void PrintJob::line(double row1, double col1, double row2, double col2, double weight)
{
    if (!prepare())
        return;
    m_target.drawLine(LineItem{m_page, row1, col1, row2, col2, weight});
}

void PrintJob::box(double row, double col, double rows, double cols, double weight)
{
    if (!prepare())
        return;
    m_target.drawBox(BoxItem{m_page, Area{row, col, rows, cols}, weight});
}

void PrintJob::eject()
{
    if (m_pageHasContent) {
        // The page is only marked here; an eject after the last item therefore adds no blank page.
        m_ejectPending = true;
        m_pageHasContent = false;
    }
}

// The side that runs out first sets the size. A box of 10 rows by 20 columns is 120 by 105 points;
// a 200 by 100 picture has ratio 2, wider than the box's 1.14, so it takes all 20 columns and 60
// points of height, 5.71 rows.
Area PrintJob::fitted(const Area &box, const QSize &pictureSize, Fit fit)
{
    if (fit == Fit::Stretch || pictureSize.isEmpty())
        return box;
    // Compare in points: a cell is not square.
    const QSizeF room = grid::sizeInPoints(box.rows, box.cols);
    const double ratio = double(pictureSize.width()) / pictureSize.height();
    QSizeF size = room;
    if (room.width() / room.height() > ratio)
        size.setWidth(room.height() * ratio);
    else
        size.setHeight(room.width() / ratio);
    return Area{box.row, box.col, size.height() / grid::cellHeight, size.width() / grid::cellWidth};
}

bool PrintJob::finish(QString *error)
{
    // A second finish repeats the result of the first without touching the target.
    if (m_done) {
        if (error)
            *error = m_error;
        return !m_failed;
    }
    if (!m_begun && !m_failed && m_target.outputsEmptyJob()) {
        m_begun = true;
        if (!m_target.begin(&m_error))
            m_failed = true;
        else
            m_page = 1;
    }
    m_done = true;
    // A target that failed to begin is abandoned, not finished. One that was never begun is left
    // alone, and the job counts as a success.
    if (m_failed) {
        m_target.abandon();
    } else if (m_begun && !m_target.finish(&m_error)) {
        m_failed = true;
    }
    if (error)
        *error = m_error;
    return !m_failed;
}

void PrintJob::abandon()
{
    if (m_done)
        return;
    m_done = true;
    // Reached even when begin was never called, so a target's abandon has to cope with that.
    m_target.abandon();
}

} // namespace print
