#pragma once

#include <QString>

namespace config {

// Which of the two flag strings of the configuration record a setting lives in.
enum class FlagField { Eserver, Eadres };

inline QString flagFieldName(FlagField field)
{
    return field == FlagField::Eserver ? QStringLiteral("eserver") : QStringLiteral("eadres");
}

// One setting of a flag string: its first character position (1-based) and its width.
struct FlagSlot
{
    FlagField field;
    int position;
    int width = 1;
};

// Every position that has a meaning, in one place. Positions not named here are kept as they
// are by every writer.
namespace eserver {
inline constexpr FlagSlot PrintFirstLine{FlagField::Eserver, 1, 2}; // 0: report templates
inline constexpr FlagSlot PrintLastLine{FlagField::Eserver, 3, 2};
inline constexpr FlagSlot EnterInvoiceTotal{FlagField::Eserver, 5};
inline constexpr FlagSlot PaymentTermDays{FlagField::Eserver, 6, 2};
inline constexpr FlagSlot PrintLeftMargin{FlagField::Eserver, 8};
inline constexpr FlagSlot OldCarPassTransfer{FlagField::Eserver, 9};
inline constexpr FlagSlot ArticleCodesOnDocument{FlagField::Eserver, 10};
inline constexpr FlagSlot ConditionsOfSalePage{FlagField::Eserver, 11};
inline constexpr FlagSlot ProposedCopies{FlagField::Eserver, 12};
inline constexpr FlagSlot InstalledAbroad{FlagField::Eserver, 13};
inline constexpr FlagSlot VatPerLine{FlagField::Eserver, 14};
inline constexpr FlagSlot IdCardReader{FlagField::Eserver, 15};
inline constexpr FlagSlot FixedArticles{FlagField::Eserver, 16};
inline constexpr FlagSlot Rental{FlagField::Eserver, 17};
inline constexpr FlagSlot MailDocuments{FlagField::Eserver, 18};
inline constexpr FlagSlot LayoutLetter{FlagField::Eserver, 19};
inline constexpr FlagSlot OldTransferEncrypted{FlagField::Eserver, 20};
inline constexpr FlagSlot OdometerMandatory{FlagField::Eserver, 21};
inline constexpr FlagSlot UsedCarWarrantyConditions{FlagField::Eserver, 22};
inline constexpr FlagSlot DeliveryNoteInsteadOfEstimate{FlagField::Eserver, 23};
inline constexpr FlagSlot DeleteOldQuotes{FlagField::Eserver, 24};
} // namespace eserver

namespace eadres {
inline constexpr FlagSlot PreprintedPaper{FlagField::Eadres, 1};
inline constexpr FlagSlot DefaultPayment{FlagField::Eadres, 2};
inline constexpr FlagSlot PricesIncludeVat{FlagField::Eadres, 3};
inline constexpr FlagSlot Motorbikes{FlagField::Eadres, 4};
inline constexpr FlagSlot BarcodeScanner{FlagField::Eadres, 6};
inline constexpr FlagSlot DataInCloud{FlagField::Eadres, 7};
inline constexpr FlagSlot FederationOrderForm{FlagField::Eadres, 8};
inline constexpr FlagSlot CloseInvoiceListAfterNew{FlagField::Eadres, 9};
inline constexpr FlagSlot HistoryWithWorkOrder{FlagField::Eadres, 10};
inline constexpr FlagSlot WorkOrderShownFirst{FlagField::Eadres, 11};
inline constexpr FlagSlot CarPassJson{FlagField::Eadres, 12};
} // namespace eadres

} // namespace config
