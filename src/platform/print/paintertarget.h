#pragma once

#include "platform/print/target.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointF>

namespace print {

// Draws the grid's items with a painter on a paged device whose origin is the paper's corner
// (A4, no margins); positions are worked out in points and scaled to the device's resolution,
// so fonts keep their point sizes.
class PainterTarget : public Target
{
public:
    void newPage() override;
    void drawText(const TextItem &item) override;
    void drawImage(const ImageItem &item) override;
    void drawLine(const LineItem &item) override;
    void drawBox(const BoxItem &item) override;

    // Lays the device out as A4 portrait without margins.
    static void setUpPage(QPagedPaintDevice &device);

protected:
    bool beginPainting(QPagedPaintDevice *device, QString *error);
    bool endPainting(); // false when the painter reports a failed device
    bool painting() const { return m_painter.isActive(); }

private:
    QPointF map(double row, double col) const;
    double scale() const { return m_scale; }
    QPagedPaintDevice *m_device = nullptr;
    QPainter m_painter;
    double m_scale = 1;
};

// Paints on a device that someone else owns and ends, such as the printer a preview hands out.
class DeviceTarget : public PainterTarget
{
public:
    explicit DeviceTarget(QPagedPaintDevice &device)
        : m_device(device)
    {}
    bool begin(QString *error) override { return beginPainting(&m_device, error); }
    bool finish(QString *) override { return endPainting(); }
    void abandon() override { endPainting(); }

private:
    QPagedPaintDevice &m_device;
};

} // namespace print
