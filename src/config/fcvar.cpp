/*
 * Reads and rewrites settings packed at fixed character positions in the strings `eserver` and
 * `eadres`. A FlagSlot picks the string, the 1-based position and the width; the named getters
 * build on flag(), isOn(), isBlank() and number(), and several add the value a blank or 0 stands
 * for. The setters rebuild the whole string around one slot, in memory only. Storing the record is
 * left to the caller.
 */
#include "config/fcvar.h"

#include "config/flagstring.h"

namespace config {

namespace fs = flagstring;

QString FcVar::flag(FlagSlot slot) const
{
    return fs::slice(
            slot.field == FlagField::Eserver ? eserver : eadres, slot.position, slot.width);
}

bool FcVar::isOn(FlagSlot slot) const
{
    // Exact match with one character: a blank, a "0" or any other digit is off, and a slot wider
    // than 1 can never be on.
    return flag(slot) == u"1";
}

bool FcVar::isBlank(FlagSlot slot) const
{
    return fs::isBlank(flag(slot), 1, slot.width);
}

int FcVar::number(FlagSlot slot) const
{
    return fs::number(flag(slot), 1, slot.width);
}

void FcVar::setFlag(FlagSlot slot, const QString &value)
{
    QString &flags = slot.field == FlagField::Eserver ? eserver : eadres;
    // Padding or cutting to exactly the slot's width keeps the later positions in place; an empty
    // value therefore blanks the slot.
    flags = fs::with(flags, slot.position, value.leftJustified(slot.width, u' ', true));
}

void FcVar::setSwitch(FlagSlot slot, bool on)
{
    setFlag(slot, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void FcVar::setNumber(FlagSlot slot, int value)
{
    QString &flags = slot.field == FlagField::Eserver ? eserver : eadres;
    flags = fs::withNumber(flags, slot.position, slot.width, value);
}

bool FcVar::printsThroughReports() const
{
    return number(eserver::PrintFirstLine) == 0;
}

int FcVar::directPrintFirstLine() const
{
    // A blank slot also counts as 0, so both "00" and "  " give 20, while "08" gives 8.
    const int line = number(eserver::PrintFirstLine);
    return line == 0 ? 20 : line;
}

int FcVar::directPrintLastLine() const
{
    // Tests for blank, not for 0: a stored "00" is returned as 0, and only an empty slot gives 55.
    return isBlank(eserver::PrintLastLine) ? 55 : number(eserver::PrintLastLine);
}

bool FcVar::enterInvoiceTotal() const
{
    return isOn(eserver::EnterInvoiceTotal);
}

int FcVar::paymentTermDays() const
{
    // Unlike the last print line, 0 cannot be expressed here: "00" and blank both give 30, "07"
    // gives 7.
    const int days = number(eserver::PaymentTermDays);
    return days == 0 ? 30 : days;
}

int FcVar::directPrintLeftMargin() const
{
    return isBlank(eserver::PrintLeftMargin) ? 2 : number(eserver::PrintLeftMargin);
}

bool FcVar::oldCarPassTransfer() const
{
    return isOn(eserver::OldCarPassTransfer);
}

bool FcVar::articleCodesOnDocument() const
{
    return isOn(eserver::ArticleCodesOnDocument);
}

bool FcVar::conditionsOfSalePage() const
{
    return isOn(eserver::ConditionsOfSalePage);
}

int FcVar::proposedCopies() const
{
    return isBlank(eserver::ProposedCopies) ? 2 : number(eserver::ProposedCopies);
}

bool FcVar::installedAbroad() const
{
    return isOn(eserver::InstalledAbroad);
}

bool FcVar::vatPerLine() const
{
    return number(eserver::VatPerLine) != 0;
}

bool FcVar::showsIdCardReader() const
{
    return flag(eserver::IdCardReader) != u"0";
}

bool FcVar::fixedArticles() const
{
    return isOn(eserver::FixedArticles);
}

bool FcVar::rental() const
{
    return isOn(eserver::Rental);
}

bool FcVar::mailDocuments() const
{
    return isOn(eserver::MailDocuments);
}

QString FcVar::layoutLetter() const
{
    return flag(eserver::LayoutLetter).trimmed();
}

bool FcVar::oldTransferEncrypted() const
{
    return isOn(eserver::OldTransferEncrypted);
}

bool FcVar::odometerMandatory() const
{
    return isOn(eserver::OdometerMandatory);
}

bool FcVar::usedCarWarrantyConditions() const
{
    return isOn(eserver::UsedCarWarrantyConditions);
}

bool FcVar::deliveryNoteInsteadOfEstimate() const
{
    return isOn(eserver::DeliveryNoteInsteadOfEstimate);
}

bool FcVar::deleteOldQuotes() const
{
    // The blank test makes this setting on by default; only a character other than "1" and blank,
    // such as "0", turns it off.
    return isOn(eserver::DeleteOldQuotes) || isBlank(eserver::DeleteOldQuotes);
}

bool FcVar::preprintedPaper() const
{
    return number(eadres::PreprintedPaper) == 1;
}

DefaultPayment FcVar::defaultPayment() const
{
    // Taking the first character relies on flag() returning the slot's full width even when the
    // string is short or empty.
    const QChar c = flag(eadres::DefaultPayment).at(0);
    // The range check must precede the cast, because the digit itself is the enum value: "3" gives
    // 3, BankTransfer, while "0", "6" or a blank falls through to Cash.
    if (c >= u'1' && c <= u'5')
        return static_cast<DefaultPayment>(c.unicode() - u'0');
    return DefaultPayment::Cash;
}

bool FcVar::pricesIncludeVat() const
{
    return isOn(eadres::PricesIncludeVat);
}

bool FcVar::motorbikes() const
{
    return isOn(eadres::Motorbikes);
}

bool FcVar::barcodeScanner() const
{
    return isOn(eadres::BarcodeScanner);
}

bool FcVar::dataInCloud() const
{
    return isOn(eadres::DataInCloud);
}

bool FcVar::federationOrderForm() const
{
    return isOn(eadres::FederationOrderForm);
}

bool FcVar::closeInvoiceListAfterNew() const
{
    return isOn(eadres::CloseInvoiceListAfterNew);
}

bool FcVar::historyWithWorkOrder() const
{
    return isOn(eadres::HistoryWithWorkOrder);
}

bool FcVar::workOrderShownFirst() const
{
    return isOn(eadres::WorkOrderShownFirst);
}

bool FcVar::carPassJson() const
{
    return isOn(eadres::CarPassJson);
}

// Works on a bare flag string, so it needs no FcVar. For example, with "b" in position 19 and "1"
// in 10 and 14, both come back as "0"; without a letter the string is returned unchanged.
QString withLayoutLetterRule(const QString &flags)
{
    if (fs::isBlank(flags, eserver::LayoutLetter.position))
        return flags;
    const QString result = fs::withSwitch(flags, eserver::ArticleCodesOnDocument.position, false);
    // Starts from the result of the first switch, not from the argument, or position 10 would get
    // its old value back.
    return fs::withSwitch(result, eserver::VatPerLine.position, false);
}

} // namespace config
