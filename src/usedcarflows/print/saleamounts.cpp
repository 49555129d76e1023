#include "usedcarflows/print/saleamounts.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "documents/amounts.h"
#include "documents/typecode.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

namespace usedcars {

using documents::percentOf;
using documents::round2;
using store::Decimal;
using store::Error;

namespace {

// The net of a price that includes VAT at the rate, kept exact enough for the cents after it.
Decimal netOf(const Decimal &price, const Decimal &rate)
{
    return (price * Decimal(100)).divided(Decimal(100) + rate, 10);
}

SaleTaxing taxing(const SaleFacts &f)
{
    if (!f.btwwagen)
        return SaleTaxing::Margin;
    // Sales within the EU and exports are both exempt.
    if (f.verkocht || f.aankbtww)
        return SaleTaxing::Exempt;
    return f.buyerBtw6 ? SaleTaxing::Six : SaleTaxing::Standard;
}

} // namespace

SaleFacts saleFacts(store::WorkAreas &areas)
{
    const store::WorkArea &car = areas[app::slot::okkazie];
    SaleFacts f;
    f.btwwagen = car.logical(u"btwwagen");
    f.verkocht = car.logical(u"verkocht");
    f.aankbtww = car.logical(u"aankbtww");
    f.catprijs = car.number(u"catprijs");
    f.aankoopeur = car.number(u"aankoopeur");
    f.buyerBtw6 = areas[app::slot::klanten].logical(u"btw6");
    f.invoiceRate = areas[app::slot::header].number(u"btwvoet");
    f.standardRate = config::readFcVar(areas[app::slot::fcvar]).btwvoet;
    return f;
}

namespace {

Error write(store::WorkArea &header, store::WorkArea &car, const SaleAmounts &a)
{
    if (Error e = documents::storeTotals(header, a.totals))
        return e;
    if (Error e = header.replace(u"type", a.type))
        return e;
    if (Error e = car.replace(u"btw", a.carBtw))
        return e;
    return car.replace(u"okkbtw", a.okkbtw);
}

} // namespace

Decimal marginVat(const Decimal &price, const Decimal &purchase, const Decimal &rate)
{
    if (purchase.isZero())
        return {};
    const Decimal margin = price - purchase;
    if (!(Decimal() < margin))
        return {};
    // The margin includes its VAT, so the VAT is taken out of it, not added to it.
    return round2((margin * rate).divided(Decimal(100) + rate, 10));
}

SaleAmounts saleAmounts(const SaleFacts &f)
{
    SaleAmounts a;
    a.taxing = taxing(f);
    a.exportNote = f.btwwagen && f.aankbtww && !f.verkocht;
    a.marginNote = !f.btwwagen;
    switch (a.taxing) {
    case SaleTaxing::Margin:
    case SaleTaxing::Exempt:
        a.nulbtw = f.catprijs;
        a.type = documents::typecode::Okkaz0;
        break;
    case SaleTaxing::Six:
        a.rate = Decimal(6);
        a.type = documents::typecode::Okkaz6;
        break;
    case SaleTaxing::Standard:
        a.rate = f.invoiceRate;
        a.type = documents::typecode::OkkazBtw;
        break;
    }
    // One flag decides both the net and the rate of its VAT, so the total is the price.
    if (a.taxing == SaleTaxing::Six || a.taxing == SaleTaxing::Standard) {
        a.excbtw = netOf(f.catprijs, a.rate);
        a.vat = round2(percentOf(a.excbtw, a.rate));
        a.carBtw = a.rate;
        a.okkbtw = a.vat;
    }
    const Decimal net = a.excbtw + a.nulbtw;
    const Decimal total = net + a.vat;
    a.totals = {round2(net), a.vat, round2(total)};
    a.printedNet = a.totals.excluding;

    if (a.taxing == SaleTaxing::Margin) {
        const Decimal vat = marginVat(f.catprijs, f.aankoopeur, f.standardRate);
        a.totals.vat = vat;
        a.totals.excluding = a.totals.including - vat;
        a.okkbtw = vat;
    }
    return a;
}

Error storeSaleAmounts(app::RunContext &ctx, SaleAmounts *computed)
{
    store::WorkAreas &areas = ctx.workAreas();
    const SaleAmounts a = saleAmounts(saleFacts(areas));
    ctx.vars.excbtw = a.excbtw;
    ctx.vars.nulbtw = a.nulbtw;
    if (computed)
        *computed = a;

    store::WorkArea &header = areas[app::slot::header];
    store::WorkArea &car = areas[app::slot::okkazie];
    store::UnitOfWork unit;
    for (store::WorkArea *area : {&header, &car}) {
        // A slot without a table makes the write below fail and the unit put everything back.
        if (area->isOpen()) {
            if (Error e = unit.join(*area->table()))
                return e;
        }
    }
    if (Error e = write(header, car, a))
        return e;
    return unit.commit();
}

} // namespace usedcars
