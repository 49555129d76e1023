#pragma once

#include "platform/print/items.h"

namespace config {
struct FcVar;
}

namespace printing {

// The page plan of a direct text print: left margin added to every column, the font of the
// positioned texts, the title row of the page header and the row where the footer starts.
struct DirectLayout
{
    double q = 2;
    print::Font font;
    double regel1 = 20;
    double regel2 = 55;
};

DirectLayout dutchLayout(const config::FcVar &fcvar);
DirectLayout frenchLayout(const config::FcVar &fcvar);

// Width in columns of the letterhead bitmap; 0 configured counts as 40.
int letterheadWidth(const config::FcVar &fcvar);

} // namespace printing
