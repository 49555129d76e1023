#pragma once

#include "platform/print/grid.h"
#include "platform/print/items.h"
#include "platform/report/expression.h"

#include <QList>
#include <QString>

#include <optional>

namespace report {

struct Item
{
    enum class Kind { Text, Image, Line, Box };
    Kind kind = Kind::Text;
    int line = 0;   // in the template file
    double row = 0; // from the top of the band
    double col = 0;
    double rows = 0; // image and box: the size; line: the end point's row and column
    double cols = 0;
    Expression value; // text: what is printed; image: the file
    Expression when;  // print-when condition; null: always
    print::Font font;
    QString picture;
    print::Align align = print::Align::Left;
    double width = 0;
    print::Fit fit = print::Fit::Keep;
    double weight = 0.5;
};

struct Band
{
    enum class Kind { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };
    Kind kind = Kind::Detail;
    QString group; // of a group header or footer
    double height = 1;
    Expression when;
    QList<Item> items;
    int line = 0;
};

struct Group
{
    QString name;
    Expression key;
    bool repeat = false;  // its header again at the top of every new page
    bool newPage = false; // every group starts on a new page
    int line = 0;
};

struct Total
{
    enum class Kind { Sum, Count };
    QString name;
    Kind kind = Kind::Sum;
    Expression value;
    QString reset; // "report", "page" or a group's name
    int line = 0;
};

// Address labels: the detail band is one label, laid out across, then down.
struct Labels
{
    int across = 1;
    int down = 1;
    double width = 0; // the step from one label to the next, in columns and rows
    double height = 0;
    double left = 0;
    double top = 0;
};

struct Template
{
    QString file; // for the messages
    QString title;
    double top = 0; // the rows a page's bands may use
    double bottom = print::grid::rows;
    print::Font font;
    std::optional<Labels> labels;
    QList<Group> groups; // outermost first
    QList<Total> totals;
    QList<Band> bands;

    const Band *band(Band::Kind kind, const QString &group = {}) const;
};

} // namespace report
