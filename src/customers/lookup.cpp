/*
 * Finds or makes the customer for a document flow. The public entries meet in lookup(), which
 * builds a condition from the typed fields or, for a card name, goes through cardPath(). Both lead
 * to runList() and its pick list, except that a card name no customer holds goes to newFromCard().
 * The steps share the `klanten` cursor, filter and order, and the run's variables: `nnplt` is
 * filled before a list is shown or a record made, and `stopfactuur` is read at the end.
 */
#include "customers/lookup.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/eid.h"
#include "customers/formconfig.h"
#include "customers/lookuplists.h"
#include "customers/placeholder.h"
#include "customers/vincheck.h"

#include <memory>

namespace customers {

// Two indexes close in from both ends: "  AB " gives from 2 and to 4, so mid(2, 2) is "AB". In a
// text of blanks `from` reaches `to`, the second loop does not run and the result is empty.
QString withoutOuterBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

namespace {

// Equals the width of `klantnaam` in klantenTable(); the two have to change together, or whole
// names no longer compare equal in holdsName().
constexpr int nameLength = 32;
const QString nameOrder = QStringLiteral("klantnaam");

store::WorkArea &klanten(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::klanten);
}

enum class ListKind { Vehicles, Customers };

void report(app::RunContext &ctx, const store::Error &e)
{
    ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// Name order, the filter and the pick list; afterwards the filter is gone and the chosen or
// new record is current.
LookupResult runList(app::RunContext &ctx,
                     IdCardReader &reader,
                     const LookupRequest &request,
                     ListKind kind,
                     store::WorkArea::Condition condition)
{
    store::WorkArea &k = klanten(ctx);
    // Deleted records stay out even when the run shows them elsewhere.
    k.setFilter([condition = std::move(condition)](const store::WorkArea &a) {
        return !a.isDeleted() && condition(a);
    });
    // A failure here is reported, but the list is still shown.
    if (store::Error e = k.setOrder(nameOrder))
        report(ctx, e);
    std::unique_ptr<KlantenzoekBase> list;
    if (kind == ListKind::Vehicles)
        list = std::make_unique<KlantenzoekList>(ctx, reader, request);
    else
        list = std::make_unique<Klantenzoek3List>(ctx, reader, request);
    LookupResult result;
    result.exit = ctx.ui().runList(*list);
    result.newCustomer = list->madeNew();
    // The filter goes before the move to the chosen record, since a customer made from the list
    // need not match the search. A chosen() of 0 means no choice, as record numbers start at 1.
    k.clearFilter();
    if (list->chosen() != 0)
        k.go(list->chosen());
    return result;
}

// A name as `klantnaam` holds it: cut or blank-padded to the field's width.
QString fullName(const QString &name)
{
    // A name of 3 characters gets 29 blanks; one of 40 loses its last 8.
    return name.leftJustified(nameLength, u' ', true);
}

// Expects `name` to have been through fullName() already, so that both sides are 32 characters and
// a longer card name equals its stored, cut form. It reads by record number, so the cursor stays
// put and no filter hides a customer.
bool holdsName(store::Table &table, const QString &name)
{
    table.refresh(); // customers that other workstations stored count too
    const int field = table.fieldIndex(u"klantnaam");
    for (quint32 r = 1; field >= 0 && r <= table.recordCount(); ++r) {
        if (!table.isDeleted(r)
            && fullName(table.value(r, field).toText()).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A customer unknown by the card's name is made from the card at once, without a list.
LookupResult newFromCard(app::RunContext &ctx, IdCardReader &reader, const QString &vin)
{
    store::WorkArea &k = klanten(ctx);
    if (store::Error e = k.setOrder(nameOrder))
        report(ctx, e);
    if (store::Error e = k.appendBlank()) {
        report(ctx, e);
        // Without a new record the replacements below would overwrite the customer that happened
        // to be current.
        return {};
    }
    // The plate is the placeholder that cardPath() has just drawn, so it must be set before this
    // method is called.
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"nummerpl", ctx.vars.nnplt},
            {u"frans", formConfig(ctx).french},
            {u"chassisnr", withoutOuterBlanks(vin).left(vinLength)},
    };
    for (const auto &[name, value] : fields) {
        // The first field that cannot be stored ends the filling, but the record stays and the
        // result is still New.
        if (store::Error e = k.replace(name, value)) {
            report(ctx, e);
            break;
        }
    }
    // An unreadable card leaves the record as it is; the caller's form shows it.
    eidlees(ctx, reader);
    return {app::FormExit::New};
}

LookupResult cardPath(app::RunContext &ctx, IdCardReader &reader, LookupRequest request)
{
    app::SharedVars &v = ctx.vars;
    const QString name = fullName(request.name);
    request.name = name;
    // The flow's later forms show the name as matched, no longer as read from the card.
    v.zklant = name;
    v.zklanteid = false;
    store::WorkArea &k = klanten(ctx);
    const bool known = holdsName(*k.table(), name);
    // Drawn before the two ways part, because both the new record and the list's flow rely on it.
    v.nnplt = newPlaceholderPlate(*k.table());
    if (!known)
        return newFromCard(ctx, reader, request.vin);
    const ListKind kind = formConfig(ctx).vehicleMode ? ListKind::Vehicles : ListKind::Customers;
    // Wider than holdsName(), which wants the whole name: "ABC" also lists "Abcd". The padding
    // does no harm, as matchesSearch() strips it.
    return runList(ctx, reader, request, kind, [name](const store::WorkArea &a) {
        return matchesSearch(a.text(u"klantnaam"), name);
    });
}

enum class Search { Vehicle, Phone };

LookupResult lookup(app::RunContext &ctx,
                    IdCardReader &reader,
                    const LookupRequest &request,
                    Search search)
{
    LookupResult result;
    if (request.nameFromCard) {
        result = cardPath(ctx, reader, request);
    } else {
        const QString name = request.name;
        const QString plate = request.plate;
        const QString vin = request.vin.left(vinLength);
        store::WorkArea::Condition condition;
        ListKind kind = ListKind::Customers;
        if (search == Search::Vehicle) {
            // All three have to match, but a blank one matches everything, so a plate with no name
            // or VIN searches by plate alone. The texts are captured by value because the
            // condition is moved into the filter.
            condition = [=](const store::WorkArea &a) {
                return matchesSearch(a.text(u"nummerpl"), plate)
                       && matchesSearch(a.text(u"klantnaam"), name)
                       && matchesSearch(a.text(u"chassisnr"), vin);
            };
            if (formConfig(ctx).vehicleMode)
                kind = ListKind::Vehicles;
        } else {
            // `plate` carries the phone number here. Either number will do, and when it is blank
            // the name alone decides.
            condition = [=](const store::WorkArea &a) {
                return matchesSearch(a.text(u"klantnaam"), name)
                       && (matchesSearch(a.text(u"telefoon"), plate)
                           || matchesSearch(a.text(u"gsm"), plate));
            };
        }
        ctx.vars.nnplt = newPlaceholderPlate(*klanten(ctx).table());
        result = runList(ctx, reader, request, kind, std::move(condition));
    }
    ctx.workAreas().select(app::slot::klanten);
    // The flag decides, not the list's exit, so a `stopfactuur` still set from before the call
    // would count as a cancel.
    result.cancelled = ctx.vars.stopfactuur;
    return result;
}

} // namespace

bool matchesSearch(const QString &field, const QString &search)
{
    // Both sides are put in lower case: " abc" becomes "abc" and is found in "1-ABC-234".
    const QString text = withoutOuterBlanks(search).toLower();
    return text.isEmpty() || field.toLower().contains(text);
}

LookupResult fczoekk(app::RunContext &ctx, IdCardReader &reader, const LookupRequest &request)
{
    return lookup(ctx, reader, request, Search::Vehicle);
}

LookupResult fczoekka(app::RunContext &ctx, IdCardReader &reader, const LookupRequest &request)
{
    return lookup(ctx, reader, request, Search::Phone);
}

LookupResult fczoekk(app::RunContext &ctx, const LookupRequest &request)
{
    // The run's identity-card probe must be set, as it is dereferenced here; the reader lasts for
    // this one lookup.
    EidenvReader reader(*ctx.probes.idCard);
    return fczoekk(ctx, reader, request);
}

} // namespace customers
