#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QString>

namespace app {

// The public variables the modules share, under the names they are known by.
struct SharedVars
{
    QString tarvdir;    // install directory: the current directory at start, no closing separator
    int flijn = 0;      // print line of the direct printers; input row of the text-mode editor
    store::Decimal btw; // VAT rate of a print
    // VAT buckets a print leaves: net amounts at the standard rate, at 6 % and at 0 %.
    store::Decimal excbtw;
    store::Decimal zesbtw;
    store::Decimal nulbtw;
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
    bool email = false;       // the editor closed with "save and mail"
    bool off = false;         // the current document is in the quote book
    bool typeadd = false;     // the driver is making a new document (add mode)
    bool her = false;         // the printers print the copy layout, not the document itself
    bool printheader = true;  // false: pre-printed paper, the templates leave the letterhead out
    int header2 = 0;          // 1: the document prints on letterhead 2
    int header3 = 0;          // 1: the document prints on letterhead 3
    QString printplate;       // printed in place of the stored plate when not empty
    QString status;           // the status-bar text of the document flows

    // The start dialogs of the document flows.
    QString zdoc = QStringLiteral("F"); // kind for the driver: "F", "C", "O", "B"
    QDate fcdat;                        // date of the document to write
    QDate zdatum;                       // date of an order form, delivery note or offer
    int zkkm = 0;                       // odometer reading typed
    QString zveld1;                     // order number typed
    bool zhand = false;                 // the customer is a dealer with several vehicles
    int zfact = 1;                      // 1: an invoice
    int zcred = 0;                      // 1: a credit note

    // Parameters of the customer history queries.
    QString code1;
    QString code2;
    QString x; // current editor row, as text
    int n = 0; // current editor row, as a number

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
    bool zklanteid = false;   // `zklant` holds the name read from an identity card, not typed
    QString nnplt;            // the placeholder plate a customer lookup drew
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
