#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The bookkeeping reports and the VAT-number clean-up, as the menus start them.
namespace printing {

// The VAT declaration.
void boekh1(app::RunContext &ctx);
// The yearly VAT listing.
void boekh2(app::RunContext &ctx);
// The cash register.
void boekk1(app::RunContext &ctx);
// The articles used in a period.
void boekcp(app::RunContext &ctx);
// VAT numbers of customers and invoices to enterprise numbers.
void btwtoond(app::RunContext &ctx);

} // namespace printing
