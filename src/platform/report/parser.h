#pragma once

#include "platform/report/template.h"

#include <QString>

#include <optional>

// The template files in reports/, one statement a line, '#' starting a comment:
//
//   report "Title"
//   page top 2 bottom 76                  rows the bands may use (default the whole grid)
//   font "arial alternative" 10 [bold]    the items' font unless they name one
//   labels across 3 down 8 width 33 height 10.5 [left 0] [top 0]
//   group NAME on EXPR [repeat] [newpage]  outermost first
//   total NAME sum EXPR [reset NAME|page|report]
//   total NAME count [reset ...]
//   band title|pageheader|detail|summary|pagefooter [height N] [when EXPR]
//   band groupheader NAME | groupfooter NAME [height N] [when EXPR]
//     text ROW COL EXPR [font "face" SIZE] [bold] [picture "..."] [width N]
//                       [left|right|center] [when EXPR]
//     image ROW COL ROWS COLS EXPR [keep|stretch] [when EXPR]
//     line ROW COL ROW2 COL2 [weight N] [when EXPR]
//     box ROW COL ROWS COLS [weight N] [when EXPR]
//   end
//
// Rows and columns are those of the print grid, fractions allowed, counted from the band's top.
namespace report {

// Errors read "file:line: why".
std::optional<Template> parseTemplate(const QString &text, const QString &file, QString *error);
std::optional<Template> loadTemplate(const QString &path, QString *error);
// The template `name` (name.rpt, the file name's letter case not mattering) in the folder.
std::optional<Template> findTemplate(const QString &reportsDir,
                                     const QString &name,
                                     QString *error);

} // namespace report
