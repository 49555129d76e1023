#include "config/fcvar.h"

namespace config {

FcVar defaultFcVar()
{
    FcVar fc;
    fc.fcnaam = QStringLiteral("Garage Demo");
    fc.btwvoet = store::Decimal::fromInt(21);
    fc.autobeh = true;
    fc.fconscrfrm = true; // commission sales in the document editor, not the old text editor
    fc.logow = 40;        // a letterhead over about half the width of the direct-print page

    // Every position spelled out with the value its blank would give, so the configuration
    // screen opens showing what the program does.
    fc.setNumber(eserver::PrintFirstLine, 0);
    fc.setNumber(eserver::PrintLastLine, 55);
    fc.setSwitch(eserver::EnterInvoiceTotal, false);
    fc.setNumber(eserver::PaymentTermDays, 30);
    fc.setNumber(eserver::PrintLeftMargin, 2);
    fc.setSwitch(eserver::OldCarPassTransfer, false);
    fc.setSwitch(eserver::ArticleCodesOnDocument, false);
    fc.setSwitch(eserver::ConditionsOfSalePage, false);
    fc.setNumber(eserver::ProposedCopies, 2);
    fc.setSwitch(eserver::InstalledAbroad, false);
    fc.setSwitch(eserver::VatPerLine, false);
    fc.setSwitch(eserver::IdCardReader, true);
    fc.setSwitch(eserver::FixedArticles, false);
    fc.setSwitch(eserver::Rental, false);
    fc.setSwitch(eserver::MailDocuments, false);
    fc.setFlag(eserver::LayoutLetter, QStringLiteral(" "));
    fc.setSwitch(eserver::OldTransferEncrypted, false);
    fc.setSwitch(eserver::OdometerMandatory, false);
    fc.setSwitch(eserver::UsedCarWarrantyConditions, false);
    fc.setSwitch(eserver::DeliveryNoteInsteadOfEstimate, false);
    fc.setSwitch(eserver::DeleteOldQuotes, true);

    fc.setSwitch(eadres::PreprintedPaper, false);
    fc.setNumber(eadres::DefaultPayment, static_cast<int>(DefaultPayment::Cash));
    fc.setSwitch(eadres::PricesIncludeVat, false);
    fc.setSwitch(eadres::Motorbikes, false);
    fc.setSwitch(eadres::BarcodeScanner, false);
    fc.setSwitch(eadres::DataInCloud, false);
    fc.setSwitch(eadres::FederationOrderForm, false);
    fc.setSwitch(eadres::CloseInvoiceListAfterNew, false);
    fc.setSwitch(eadres::HistoryWithWorkOrder, false);
    fc.setSwitch(eadres::WorkOrderShownFirst, false);
    // The current Car-Pass generation; nothing is sent while the sender id is blank.
    fc.setSwitch(eadres::CarPassJson, true);
    return fc;
}

} // namespace config
