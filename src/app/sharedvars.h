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

    // Article search and creation while a document is edited.
    QString zoekbes;               // search text
    QString zoekbes1;              // its first word
    QString zoekbes2;              // the text after the first word
    QString zoekbes3;              // the second word
    QString zoekbes4;              // the third word: the rest after the second, as one phrase
    bool zoekcodecancel = false;   // the search or its pick list was cancelled
    bool nieuwecodecancel = false; // the new-article form was cancelled
    store::Decimal artvar1;        // stock change typed on the article screen; 0 when none
    QString artvar1o;              // its remark: 20 blanks, the screen never asks for one

    // Name, plate and VIN typed in the start dialog of the document flows.
    QString zklant;
    QString znplt;
    QString zchass;
    bool zklanteid = false; // `zklant` holds the name read from an identity card, not typed
    QString nnplt;          // the placeholder plate a customer lookup drew
    bool nieuweklant = false; // a lookup's pick list has just made the current customer
    // The dealer's data, copied from its master record and written into its vehicles.
    QString xklant;
    QString xstraat;
    QString xpostcode;
    QString xplaats;
    QString xland;
    QString xklantbtw;
    QString xtelefoon;
    QString xgsm;
    bool xfrans = false;
    QString xemail;
};

} // namespace app
