#include "app/clock.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "documents/amounts.h"
#include "newcarflows/newcarflows.h"
#include "newcarflows/storeerror.h"
#include "newcars/optionpricing.h"

namespace newcars {

// The new car becomes a VAT car of the used-car stock: a garage buys a new car with VAT, so it
// is sold with VAT at its price including VAT (as the stock form priced it, options and
// discounts included), at the car's own rate. Its purchase value, as every VAT car's, includes
// VAT at that rate: the yearly balance takes the VAT out.
void mv2okk(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    store::WorkArea &used = areas.area(app::slot::okkazie);
    const auto fail = [&](const store::Error &e) {
        writeSucceeded(ctx, e);
        areas.select(app::slot::gvdwagen);
    };
    if (!used.isOpen() || used.alias() != u"okkazie") {
        if (const store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie")))
            return fail(e);
    }
    const CarPrice price = priceOf(car);
    std::vector<std::pair<QString, store::Value>> values;
    for (const char16_t *field : {u"merk",
                                  u"chassis",
                                  u"cilinder",
                                  u"kw",
                                  u"brandstof",
                                  u"motornr",
                                  u"sleutelnr",
                                  u"kleur",
                                  u"kmstand",
                                  u"bandenmaat"}) {
        const QString name = QString::fromUtf16(field);
        const store::Value v = car.value(name);
        values.emplace_back(name,
                            std::holds_alternative<QString>(v.data())
                                    ? store::Value(used.fitted(name, v.toText()))
                                    : v);
    }
    values.emplace_back(QStringLiteral("catprijs"), documents::round2(price.tebetalen));
    const store::Decimal rate = car.number(u"btwnw").rounded(0);
    values.emplace_back(
            QStringLiteral("aankoopeur"),
            (price.subtot * (store::Decimal(100) + rate)).divided(store::Decimal(100), 2));
    values.emplace_back(QStringLiteral("btwwagen"), true);
    values.emplace_back(QStringLiteral("btw"), rate);
    values.emplace_back(QStringLiteral("indatum"), app::today(ctx));
    if (const store::Error e = used.appendBlank())
        return fail(e);
    for (const auto &[field, value] : values) {
        if (const store::Error e = used.replace(field, value)) {
            // No half-made used car stays behind; the new car is untouched.
            used.deleteRecord();
            return fail(e);
        }
    }
    areas.select(app::slot::gvdwagen);
    if (const store::Error e = car.deleteRecord())
        return fail(e);
}

} // namespace newcars
