#pragma once

#include "newcarflows/newcarinvoice.h"
#include "newcars/newcarsaledriver.h"

#include <memory>

namespace customers {
class IdCardReader;
}

namespace newcars {

// Prints the new-car invoice of the header current in slot 1 on the device chosen through
// `printing::documentOutput(ctx)`, with its car current in slot 3.
class InvoicePrinters
{
public:
    virtual ~InvoicePrinters() = default;
    // One copy; stores what every print stores (newcarinvoice.h).
    virtual bool print(app::RunContext &ctx, InvoiceVariant variant) = 0;
    // Between two copies in line layout.
    virtual void eject(app::RunContext &ctx) = 0;
    // `nwarchive`: the archive copy "facturen/<year>/factuur<number>.pdf", not shown. Sets
    // `printnum` to 1; the caller keeps its own count. True when the file was written.
    virtual bool nwarchive(app::RunContext &ctx) = 0;
};

// A reprint of a sale whose car was changed since prints nothing and says so.
inline const QString changedAfterSale = QStringLiteral(
        "De wagen werd na de verkoop gewijzigd: pas de factuur aan met Wijzig factuur");
inline const QString changedAfterSaleFrench = QStringLiteral(
        "La voiture a été modifiée après la vente : adaptez la facture avec Modifier facture");

// The program's printers, on the run's document output.
std::unique_ptr<InvoicePrinters> programInvoicePrinters();

// `fcnw` with its printers and card reader given: "print" prints one paper copy of the invoice
// current in slot 1, "edit" shows its sale again on the sale form and prints it, anything else
// sells the car current in slot 3 on a new invoice.
void runFcnw(app::RunContext &ctx,
             const QString &mode,
             InvoicePrinters &printers,
             customers::IdCardReader &reader);

// The program's driver, filled into the services at start.
class FcnwDriver : public NewCarSaleDriver
{
public:
    void fcnw(app::RunContext &ctx, const QString &mode) override;
};

} // namespace newcars
