#pragma once

#include "config/fcvar.h"

#include <QString>

namespace config {

// What the configuration screen finds installed when it opens.
struct InstalledSoftware
{
    bool pdfPrinter = false;
    bool mailClient = false;
    bool idCardSoftware = false;
};

// The flag positions the configuration screen edits, loaded when it opens and written back by
// its OK only. Comments give the position in `eserver` or `eadres`.
struct FlagEdits
{
    bool enterTotal = false;           // eserver 5
    int paymentDays = 30;              // eserver 6-7
    bool codesOnDocument = false;      // eserver 10
    bool conditionsOfSale = false;     // eserver 11
    int copies = 2;                    // eserver 12
    bool abroad = false;               // eserver 13
    bool vatPerLine = false;           // eserver 14
    bool idCardReader = false;         // eserver 15
    bool fixedArticles = false;        // eserver 16
    bool rental = false;               // eserver 17
    bool mail = false;                 // eserver 18
    QString layoutLetter;              // eserver 19; empty for the standard layout
    bool oldTransferEncrypted = false; // eserver 20, shown by no control
    bool odometerMandatory = false;    // eserver 21
    bool warrantyConditions = false;   // eserver 22
    bool deliveryNote = false;         // eserver 23
    bool deleteOldQuotes = true;       // eserver 24
    bool preprintedPaper = false;      // eadres 1
    int defaultPayment = 2;            // eadres 2: the option 1 to 5; 0 for none selected
    bool vatIncluded = false;          // eadres 3
    bool motorbikes = false;           // eadres 4
    bool barcodeScanner = false;       // eadres 6
    bool cloud = false;                // eadres 7
    bool federationOrderForm = false;  // eadres 8
    bool closeInvoiceList = false;     // eadres 9
    bool historyWithWorkOrder = false; // eadres 10
    bool workOrderShownFirst = false;  // eadres 11
    bool carPassJson = false;          // eadres 12

    bool operator==(const FlagEdits &) const = default;
};

// The edit values as the screen loads them from the stored flags. A layout letter turns the
// codes on the document and the VAT per line off, whatever their positions hold.
FlagEdits loadFlagEdits(const FcVar &fc, const InstalledSoftware &installed);

// OK's rebuild of both flag strings (and `datadir`, cleared when the cloud is off): every
// position the screen edits is written, `eserver` 1-4, 8 and 9 and `eadres` 5 are kept,
// `eadres` 13-24 end blank.
void applyFlagEdits(FcVar &fc, const FlagEdits &edits);

} // namespace config
