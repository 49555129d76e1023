/*
 * Translates between the stored flag strings and the plain values the configuration screen edits.
 * loadFlagEdits() unpacks an FcVar when the screen opens, filling in defaults and switching off
 * what the installed software or a layout letter rules out. applyFlagEdits() packs the values back
 * into an FcVar, which the caller must still write to the record. Both functions pair each value
 * with the same slot, so a new setting belongs in both.
 */
#include "config/flagedits.h"

#include "config/flagstring.h"

namespace config {

FlagEdits loadFlagEdits(const FcVar &fc, const InstalledSoftware &installed)
{
    FlagEdits e;
    e.enterTotal = fc.isOn(eserver::EnterInvoiceTotal);
    // Only a blank becomes 30; a stored "00" is loaded as 0, although paymentTermDays() would read
    // it as 30.
    e.paymentDays = fc.isBlank(eserver::PaymentTermDays) ? 30 : fc.number(eserver::PaymentTermDays);
    e.codesOnDocument = fc.isOn(eserver::ArticleCodesOnDocument);
    e.conditionsOfSale = fc.isOn(eserver::ConditionsOfSalePage);
    e.copies = fc.isBlank(eserver::ProposedCopies) ? 2 : fc.number(eserver::ProposedCopies);
    e.abroad = fc.isOn(eserver::InstalledAbroad);
    e.vatPerLine = fc.isOn(eserver::VatPerLine);
    // Without the ID card software this loads as off whatever is stored, and applying the edits
    // then stores "0". The mail setting below follows the same pattern with the mail client.
    e.idCardReader = fc.isOn(eserver::IdCardReader) && installed.idCardSoftware;
    e.fixedArticles = fc.isOn(eserver::FixedArticles);
    e.rental = fc.isOn(eserver::Rental);
    e.mail = fc.isOn(eserver::MailDocuments) && installed.mailClient;
    e.layoutLetter = fc.isBlank(eserver::LayoutLetter) ? QString() : fc.flag(eserver::LayoutLetter);
    e.oldTransferEncrypted = fc.isOn(eserver::OldTransferEncrypted);
    e.odometerMandatory = fc.isOn(eserver::OdometerMandatory);
    e.warrantyConditions = fc.isOn(eserver::UsedCarWarrantyConditions);
    e.deliveryNote = fc.isOn(eserver::DeliveryNoteInsteadOfEstimate);
    // Uses the getter instead of isOn() because a blank position counts as on here.
    e.deleteOldQuotes = fc.deleteOldQuotes();

    e.preprintedPaper = fc.isOn(eadres::PreprintedPaper);
    // The getter turns anything outside "1" to "5" into Cash, so a stored "0" loads as option 2,
    // never as 0.
    e.defaultPayment = static_cast<int>(fc.defaultPayment());
    e.vatIncluded = fc.isOn(eadres::PricesIncludeVat);
    e.motorbikes = fc.isOn(eadres::Motorbikes);
    e.barcodeScanner = fc.isOn(eadres::BarcodeScanner);
    e.cloud = fc.isOn(eadres::DataInCloud);
    e.federationOrderForm = fc.isOn(eadres::FederationOrderForm);
    e.closeInvoiceList = fc.isOn(eadres::CloseInvoiceListAfterNew);
    e.historyWithWorkOrder = fc.isOn(eadres::HistoryWithWorkOrder);
    e.workOrderShownFirst = fc.isOn(eadres::WorkOrderShownFirst);
    e.carPassJson = fc.isOn(eadres::CarPassJson);

    // Has to come after both values are loaded, since it overrides them. Only the edit values
    // change; the stored string keeps its positions until the edits are applied.
    if (!e.layoutLetter.isEmpty()) {
        e.codesOnDocument = false;
        e.vatPerLine = false;
    }
    return e;
}

void applyFlagEdits(FcVar &fc, const FlagEdits &e)
{
    // In increasing order of position, each written around the others.
    fc.setSwitch(eserver::EnterInvoiceTotal, e.enterTotal);
    // Zero-padded to two characters, so 7 days is stored as "07".
    fc.setNumber(eserver::PaymentTermDays, e.paymentDays);
    fc.setSwitch(eserver::ArticleCodesOnDocument, e.codesOnDocument);
    fc.setSwitch(eserver::ConditionsOfSalePage, e.conditionsOfSale);
    fc.setNumber(eserver::ProposedCopies, e.copies);
    fc.setSwitch(eserver::InstalledAbroad, e.abroad);
    fc.setSwitch(eserver::VatPerLine, e.vatPerLine);
    fc.setSwitch(eserver::IdCardReader, e.idCardReader);
    fc.setSwitch(eserver::FixedArticles, e.fixedArticles);
    fc.setSwitch(eserver::Rental, e.rental);
    fc.setSwitch(eserver::MailDocuments, e.mail);
    // Reduces the entry to one lower-case character: " Bx" becomes "b". An empty entry is padded
    // by setFlag() to a blank, which means the standard layout.
    fc.setFlag(eserver::LayoutLetter, e.layoutLetter.trimmed().left(1).toLower());
    fc.setSwitch(eserver::OldTransferEncrypted, e.oldTransferEncrypted);
    fc.setSwitch(eserver::OdometerMandatory, e.odometerMandatory);
    fc.setSwitch(eserver::UsedCarWarrantyConditions, e.warrantyConditions);
    fc.setSwitch(eserver::DeliveryNoteInsteadOfEstimate, e.deliveryNote);
    fc.setSwitch(eserver::DeleteOldQuotes, e.deleteOldQuotes);

    fc.setSwitch(eadres::PreprintedPaper, e.preprintedPaper);
    fc.setNumber(eadres::DefaultPayment, e.defaultPayment);
    fc.setSwitch(eadres::PricesIncludeVat, e.vatIncluded);
    fc.setSwitch(eadres::Motorbikes, e.motorbikes);
    fc.setSwitch(eadres::BarcodeScanner, e.barcodeScanner);
    fc.setSwitch(eadres::DataInCloud, e.cloud);
    fc.setSwitch(eadres::FederationOrderForm, e.federationOrderForm);
    fc.setSwitch(eadres::CloseInvoiceListAfterNew, e.closeInvoiceList);
    fc.setSwitch(eadres::HistoryWithWorkOrder, e.historyWithWorkOrder);
    fc.setSwitch(eadres::WorkOrderShownFirst, e.workOrderShownFirst);
    fc.setSwitch(eadres::CarPassJson, e.carPassJson);
    // Derived from the last named slot: 12 + 1 = 13, and with 24 positions the width below is 24 -
    // 13 + 1 = 12, covering 13 to 24 inclusive. A slot added after CarPassJson must move this
    // start, or its value is blanked right after being written.
    constexpr int firstUnused = eadres::CarPassJson.position + 1;
    fc.setFlag({FlagField::Eadres, firstUnused, flagstring::Length - firstUnused + 1}, QString());

    // Without the cloud no directory may stay behind, as a blank `datadir` is what stands for
    // none.
    if (!e.cloud)
        fc.datadir.clear();
}

} // namespace config
