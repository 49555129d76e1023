#pragma once

#include "platform/print/target.h"

#include <QList>
#include <QStringList>

namespace print {

// Positioned text as a plain text file: every row is a line and every column a character.
// Rows and columns are rounded to whole ones; fonts, images and boxes play no part; a
// horizontal line becomes dashes. Pages after the first begin with a form feed.
class TextTarget : public Target
{
public:
    bool begin(QString *) override;
    void newPage() override;
    void drawText(const TextItem &item) override;
    void drawImage(const ImageItem &) override {}
    void drawLine(const LineItem &item) override;
    void drawBox(const BoxItem &) override {}
    bool finish(QString *) override { return true; }

    // The lines without their trailing blanks.
    QStringList lines() const;

private:
    void put(double row, double col, const QString &text);
    QList<QStringList> m_pages;
};

} // namespace print
