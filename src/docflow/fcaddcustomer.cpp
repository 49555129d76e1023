#include "docflow/fcaddcustomer.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/dealers.h"
#include "customers/formconfig.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"
#include "customers/vincheck.h"

namespace documents {

using customers::flowStops;
using customers::withoutOuterBlanks;

namespace {

constexpr int nameLength = 32;

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype from = 0;
    while (from < text.size() && text[from] == u' ')
        ++from;
    return text.mid(from);
}

store::WorkArea &klanten(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::klanten);
}

enum class Search { Plate, Phone };

// Whether a live customer holds the typed name and the typed plate (or telephone number).
bool anyMatch(store::Table &table, const QString &name, const QString &other, Search search)
{
    table.refresh(); // customers that other workstations stored count too
    auto text = [&table](quint32 r, const char16_t *field) {
        const int index = table.fieldIndex(field);
        return index >= 0 ? table.value(r, index).toText() : QString();
    };
    for (quint32 r = 1; r <= table.recordCount(); ++r) {
        if (table.isDeleted(r) || !customers::matchesSearch(text(r, u"klantnaam"), name))
            continue;
        const bool matches = search == Search::Plate
                                     ? customers::matchesSearch(text(r, u"nummerpl"), other)
                                     : customers::matchesSearch(text(r, u"telefoon"), other)
                                               || customers::matchesSearch(text(r, u"gsm"), other);
        if (matches)
            return true;
    }
    return false;
}

// A name typed in the dialog that no customer holds: the customer is made at once. A name from
// a card, or typed beginning with "%" as a card's name is marked, goes to the lookup instead.
bool makesNewCustomer(app::RunContext &ctx, Search search)
{
    const app::SharedVars &v = ctx.vars;
    const QString name = withoutOuterBlanks(v.zklant);
    return !v.zklanteid && !name.isEmpty() && !name.startsWith(u'%')
           && !anyMatch(*klanten(ctx).table(), v.zklant, v.znplt, search);
}

// The plate of a new customer in vehicle mode: the typed one in upper case, unless the box
// was empty or another customer holds it; a placeholder then.
QString newCustomerPlate(app::RunContext &ctx)
{
    const store::Table &table = *klanten(ctx).table();
    const QString typed = withoutOuterBlanks(ctx.vars.znplt);
    if (typed.isEmpty())
        return customers::newPlaceholderPlate(table);
    const QString plate = typed.toUpper();
    if (customers::plateTaken(table, plate)) {
        ctx.ui().message(plateOfOtherCustomerMessage(typed));
        return customers::newPlaceholderPlate(table);
    }
    return plate;
}

bool appendCustomer(app::RunContext &ctx, const QString &plate, bool withChassis)
{
    store::WorkArea &k = klanten(ctx);
    app::SharedVars &v = ctx.vars;
    QList<std::pair<const char16_t *, store::Value>> fields{
            {u"nummerpl", plate},
            {u"klantnaam", withoutLeadingBlanks(v.zklant).left(nameLength)},
            {u"frans", customers::formConfig(ctx).french},
    };
    if (withChassis)
        fields.append({u"chassisnr", withoutLeadingBlanks(v.zchass).left(customers::vinLength)});
    store::Error e = k.appendBlank();
    for (qsizetype i = 0; !e && i < fields.size(); ++i)
        e = k.replace(fields[i].first, fields[i].second);
    if (e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    v.nnplt = plate;
    v.nieuweklant = true;
    return true;
}

} // namespace

bool vehicleCustomerStep(app::RunContext &ctx, customers::IdCardReader &reader)
{
    bool newCustomer = true;
    if (makesNewCustomer(ctx, Search::Plate)) {
        if (!appendCustomer(ctx, newCustomerPlate(ctx), true))
            return false;
    } else {
        const customers::LookupResult found = customers::fczoekk(
                ctx, reader, customers::lookupRequestFromStartDialog(ctx.vars));
        if (found.stops() || klanten(ctx).eof())
            return false;
        newCustomer = found.newCustomer;
        if (customers::makeMarksDealer(klanten(ctx).text(u"merk"))
            && !customers::dealerFlow(ctx, customers::DealerStart::Master))
            return false;
    }
    return !flowStops(ctx,
                      customers::klantedit2(ctx,
                                            newCustomer ? customers::CustomerMode::JustMade
                                                        : customers::CustomerMode::Known));
}

bool generalCustomerStep(app::RunContext &ctx, customers::IdCardReader &reader)
{
    if (makesNewCustomer(ctx, Search::Phone)) {
        // The typed telephone number is no plate: a placeholder always.
        if (!appendCustomer(ctx, customers::newPlaceholderPlate(*klanten(ctx).table()), false))
            return false;
    } else if (customers::fczoekka(ctx, reader, customers::lookupRequestFromStartDialog(ctx.vars))
                       .stops()
               || klanten(ctx).eof()) {
        return false;
    }
    return !flowStops(ctx, customers::klantedit3(ctx));
}

} // namespace documents
