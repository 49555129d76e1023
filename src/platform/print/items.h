#pragma once

#include <QImage>
#include <QString>

// What a print job draws, in grid units (rows and columns, fractions allowed).
namespace print {

// A face as the layouts name it ("aSwIt Mono 437", "arial alternative"); the font table maps
// it to an installed font.
struct Font
{
    QString face = QStringLiteral("aSwIt Mono 437");
    double size = 11; // points
    bool bold = false;

    bool operator==(const Font &) const = default;
};

enum class Align { Left, Right, Center };

// How an image fills its box: kept in proportion from the box's top-left corner, or stretched
// over the whole box.
enum class Fit { Keep, Stretch };

struct Area
{
    double row = 0;
    double col = 0;
    double rows = 0;
    double cols = 0;

    bool operator==(const Area &) const = default;
};

struct TextItem
{
    int page = 0;
    double row = 0;
    double col = 0;
    QString text;
    Font font;
    Align align = Align::Left;
    double width = 0; // columns; right and centred text align within col .. col + width
};

struct ImageItem
{
    int page = 0;
    Area box;   // as asked
    Area drawn; // where the picture lands after fitting
    Fit fit = Fit::Keep;
    QString source; // the file it was read from, when it came from one
    QImage image;
};

struct LineItem
{
    int page = 0;
    double row1 = 0;
    double col1 = 0;
    double row2 = 0;
    double col2 = 0;
    double weight = 0.5; // points
};

struct BoxItem
{
    int page = 0;
    Area area;
    double weight = 0.5; // points
};

} // namespace print
