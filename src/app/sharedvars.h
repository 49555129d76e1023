#pragma once

#include "store/decimal.h"

#include <QString>

namespace app {

// The public variables the modules share, under the names they are known by.
struct SharedVars
{
    QString tarvdir;    // install directory: the current directory at start, no closing separator
    int flijn = 0;      // print line of the direct printers; input row of the text-mode editor
    store::Decimal btw; // VAT rate of a print
    // Name of the table being opened by the start-up reorganisation, "error" after a failure,
    // empty when it ended well.
    QString tablestatus;
    QString pcinusefile; // full path of the lock file; empty when the cloud was not in use at start
    QString pcingebruik; // the lock holder's workstation id, or "geen"

    qint64 zoekfc = 0;        // number of the document being made or worked on
    QString factdb;           // header table of the current document: "factuur" or "offerte"
    QString verkdb;           // its line table: "verkoop" or "offverk"
    bool stopfactuur = false; // a flow was cancelled
    int printnum = 0;         // below 0 cancel, 0 save only, above 0 copies to print
    QString x;                // current editor row, as text
    int n = 0;                // current editor row, as a number
};

} // namespace app
