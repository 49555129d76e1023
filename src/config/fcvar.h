#pragma once

#include "config/flagslots.h"
#include "config/garagename.h"
#include "store/decimal.h"

#include <QString>

namespace config {

// Preselected payment method of a new invoice, as stored in its flag position.
enum class DefaultPayment { None = 1, Cash = 2, BankTransfer = 3, Card = 4, NotFinished = 5 };

// The installation's one configuration record, as plain data. Members carry the field names.
// Read it again from the record whenever a value is needed: other screens write the record
// directly, so a copy kept around goes stale.
struct FcVar
{
    QString fcnaam;         // garage name; see garagename.h
    QString btwnummer;      // enterprise number, ten digits
    QString cpsenderid;     // Car-Pass sender id; blank: no Car-Pass reporting
    QString cppass;         // only as older versions left it; see carpasspassword.h
    store::Decimal btwvoet; // standard VAT percentage
    QString printnaam;      // paper printer; blank: the default printer
    QString backupdir;      // blank: backupdata under the install directory
    QString datadir;        // cloud data directory; blank: none
    QString eaccount;       // transfer directory of the workshop module
    bool fcimport = false;
    bool autobeh = false; // vehicle mode
    bool nw = false;      // new-car trade
    bool stockbeh = false;
    bool betwijze = false;   // payment method on invoices
    bool fcdepannag = false; // view first through the PDF printer
    bool frans = false;
    bool fconscrfrm = false; // commission sale in the document editor
    QString boodschap;       // general remark of new documents
    int logow = 0;           // letterhead bitmap width in columns of the direct print
    QString eserver;
    QString eadres;

    // One setting of a flag string, always slot.width characters (blank beyond the string).
    QString flag(FlagSlot slot) const;
    bool isOn(FlagSlot slot) const; // the character is "1"
    bool isBlank(FlagSlot slot) const;
    int number(FlagSlot slot) const; // blank and non-digits count as 0
    // Rewrites the whole flag string around the slot; value is padded or cut to the width.
    void setFlag(FlagSlot slot, const QString &value);
    void setSwitch(FlagSlot slot, bool on);   // "1" or "0"
    void setNumber(FlagSlot slot, int value); // zero-padded to the width

    // eserver
    bool printsThroughReports() const; // positions 1-2 read 0
    int directPrintFirstLine() const;  // 20 when 0
    int directPrintLastLine() const;   // 55 when blank
    bool enterInvoiceTotal() const;
    int paymentTermDays() const;       // 30 when 0 or blank
    int directPrintLeftMargin() const; // 2 when blank
    bool oldCarPassTransfer() const;
    bool articleCodesOnDocument() const;
    bool conditionsOfSalePage() const;
    int proposedCopies() const; // 2 when blank
    bool installedAbroad() const;
    bool vatPerLine() const;        // any digit but 0
    bool showsIdCardReader() const; // only "0" hides it
    bool fixedArticles() const;
    bool rental() const;
    bool mailDocuments() const;
    QString layoutLetter() const; // empty for the standard layout
    bool oldTransferEncrypted() const;
    bool odometerMandatory() const;
    bool usedCarWarrantyConditions() const;
    bool deliveryNoteInsteadOfEstimate() const;
    bool deleteOldQuotes() const; // blank counts as on

    // eadres
    bool preprintedPaper() const;          // reads as the number 1
    DefaultPayment defaultPayment() const; // anything but "1" to "5" gives cash
    bool pricesIncludeVat() const;
    bool motorbikes() const;
    bool barcodeScanner() const;
    bool dataInCloud() const;
    bool federationOrderForm() const;
    bool closeInvoiceListAfterNew() const;
    bool historyWithWorkOrder() const;
    bool workOrderShownFirst() const;
    bool carPassJson() const;

    QString printedName() const { return printedGarageName(fcnaam); }
    QString letterheadCode() const { return config::letterheadCode(fcnaam); }
    bool isVariant(GarageVariant variant) const { return isGarageVariant(fcnaam, variant); }
};

// A layout letter rules out article codes and the VAT per line on the document: with a letter
// in position 19, positions 10 and 14 become "0". Run at every start.
QString withLayoutLetterRule(const QString &flags);

// The record of a fresh installation.
FcVar defaultFcVar();

} // namespace config
