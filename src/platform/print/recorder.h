#pragma once

#include "platform/print/target.h"

#include <QList>

namespace print {

// Keeps every item drawn, with its page, for tests to read back.
class Recorder : public Target
{
public:
    bool begin(QString *) override;
    void newPage() override { ++pages; }
    void drawText(const TextItem &item) override { texts << item; }
    void drawImage(const ImageItem &item) override { images << item; }
    void drawLine(const LineItem &item) override { lines << item; }
    void drawBox(const BoxItem &item) override { boxes << item; }
    bool finish(QString *) override;
    void abandon() override { abandoned = true; }

    // The texts of one page, in drawing order.
    QList<TextItem> textsOn(int page) const;
    // The first text drawn at that spot, or nullptr.
    const TextItem *textAt(int page, double row, double col) const;

    int pages = 0;
    bool finished = false;
    bool abandoned = false;
    QList<TextItem> texts;
    QList<ImageItem> images;
    QList<LineItem> lines;
    QList<BoxItem> boxes;
};

} // namespace print
