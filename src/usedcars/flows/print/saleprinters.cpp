/*
 * Picks the variant of a sale document and the object that prints it. saleVariant combines the
 * language with a setting, and salePrinters gives the scoped printers if there are any, else a
 * shared default that reports the variant's name and returns false.
 */
#include "usedcars/flows/print/saleprinters.h"

#include "app/notyet.h"

namespace usedcars {

SaleVariant saleVariant(bool frans, const QString &eserver)
{
    // Only the first two characters count: "00", blanks and "x1" give a report variant, as toInt
    // yields 0 for text that is no number; "01" gives a Print one.
    const QString pos = eserver.mid(0, 2).trimmed();
    const bool report = pos.isEmpty() || pos.toInt() == 0;
    if (frans)
        return report ? SaleVariant::Rptocf : SaleVariant::Printocf;
    return report ? SaleVariant::Rptocc : SaleVariant::Printocc;
}

QString saleVariantName(SaleVariant variant)
{
    switch (variant) {
    case SaleVariant::Printocc:
        return QStringLiteral("printocc");
    case SaleVariant::Printocf:
        return QStringLiteral("printocf");
    case SaleVariant::Rptocc:
        return QStringLiteral("rptocc");
    case SaleVariant::Rptocf:
        return QStringLiteral("rptocf");
    }
    return {};
}

namespace {

class PendingSalePrinters : public SalePrinters
{
public:
    bool print(app::RunContext &ctx, SaleVariant variant) override
    {
        app::notYetAvailable(ctx, saleVariantName(variant));
        return false;
    }
    void eject(app::RunContext &) override {}
    bool okkarchive(app::RunContext &ctx) override
    {
        app::notYetAvailable(ctx, QStringLiteral("okkarchive"));
        return false;
    }
};

} // namespace

SalePrinters &salePrinters()
{
    static PendingSalePrinters pending;
    SalePrinters *scoped = ScopedSalePrinters::current();
    return scoped ? *scoped : pending;
}

} // namespace usedcars
