/*
 * Draws text, images, lines and boxes, placed in grid cells, with a QPainter on a paged device.
 * beginPainting stores the device and the number of dots per point, which map and the draw methods
 * rely on, so it has to come before any drawing. endPainting closes the painter and may be called
 * again.
 */
#include "platform/print/paintertarget.h"

#include "platform/print/fonts.h"
#include "platform/print/grid.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>

namespace print {

void PainterTarget::setUpPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point));
}

bool PainterTarget::beginPainting(QPagedPaintDevice *device, QString *error)
{
    m_device = device;
    // The grid works in points of 1/72 inch: at 1200 dots per inch one point is 16.67 dots. The
    // factor serves both axes.
    m_scale = device->logicalDpiX() / 72.0;
    if (!m_painter.begin(device)) {
        if (error)
            *error = QStringLiteral("Het afdrukken kon niet beginnen");
        return false;
    }
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::black);
    return true;
}

bool PainterTarget::endPainting()
{
    // Lets finish and abandon call this even when painting never began or has already ended.
    if (!m_painter.isActive())
        return true;
    return m_painter.end();
}

QPointF PainterTarget::map(double row, double col) const
{
    return grid::toPoints(row, col) * m_scale;
}

void PainterTarget::newPage()
{
    if (m_device)
        m_device->newPage();
}

void PainterTarget::drawText(const TextItem &item)
{
    m_painter.setFont(fonts::font(item.font));
    // Measured for the device, so advance and ascent are in the same dots as the result of map.
    const QFontMetricsF metrics(m_painter.font(), m_device);
    QPointF at = map(item.row, item.col);
    if (item.align != Align::Left && item.width > 0) {
        // At scale 1 a width of 10 columns is 60 points; a text 24 points wide moves right by 36
        // when right-aligned and by 18 when centred.
        const double room = item.width * grid::cellWidth * m_scale;
        const double used = metrics.horizontalAdvance(item.text);
        at.rx() += item.align == Align::Right ? room - used : (room - used) / 2;
    }
    // The row is the top of the text; the painter wants the baseline.
    at.ry() += metrics.ascent();
    m_painter.drawText(at, item.text);
}

void PainterTarget::drawImage(const ImageItem &item)
{
    const QRectF rect(map(item.drawn.row, item.drawn.col),
                      grid::sizeInPoints(item.drawn.rows, item.drawn.cols) * m_scale);
    m_painter.drawImage(rect, item.image);
}

void PainterTarget::drawLine(const LineItem &item)
{
    // The pen stays set for later items; text takes only its colour, which is black throughout.
    m_painter.setPen(QPen(Qt::black, item.weight * m_scale));
    m_painter.drawLine(map(item.row1, item.col1), map(item.row2, item.col2));
}

void PainterTarget::drawBox(const BoxItem &item)
{
    m_painter.setPen(QPen(Qt::black, item.weight * m_scale));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(map(item.area.row, item.area.col),
                              grid::sizeInPoints(item.area.rows, item.area.cols) * m_scale));
}

} // namespace print
