#include "customers/lookup.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/eid.h"
#include "customers/formconfig.h"
#include "customers/lookuplists.h"
#include "customers/placeholder.h"
#include "customers/vincheck.h"

#include <memory>

namespace customers {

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

constexpr int nameLength = 32;
const QString nameOrder = QStringLiteral("klantnaam");

store::WorkArea &klanten(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::klanten);
}

enum class ListKind { Vehicles, Customers };

void report(app::RunContext &ctx, const store::Error &e)
{
    ctx.ui().message(e.reason, app::Icon::Stop);
}

// Name order, the filter and the pick list; afterwards the filter is gone and the chosen or
// new record is current.
app::FormExit runList(app::RunContext &ctx,
                      IdCardReader &reader,
                      ListKind kind,
                      store::WorkArea::Condition condition)
{
    store::WorkArea &k = klanten(ctx);
    // Deleted records stay out even when the run shows them elsewhere.
    k.setFilter([condition = std::move(condition)](const store::WorkArea &a) {
        return !a.isDeleted() && condition(a);
    });
    if (store::Error e = k.setOrder(nameOrder))
        report(ctx, e);
    std::unique_ptr<KlantenzoekBase> list;
    if (kind == ListKind::Vehicles)
        list = std::make_unique<KlantenzoekList>(ctx, reader);
    else
        list = std::make_unique<Klantenzoek3List>(ctx, reader);
    const app::FormExit exit = ctx.ui().runList(*list);
    k.clearFilter();
    if (list->chosen() != 0)
        k.go(list->chosen());
    return exit;
}

// A name as `klantnaam` holds it: cut or blank-padded to the field's width.
QString fullName(const QString &name)
{
    return name.leftJustified(nameLength, u' ', true);
}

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
app::FormExit newFromCard(app::RunContext &ctx, IdCardReader &reader)
{
    store::WorkArea &k = klanten(ctx);
    if (store::Error e = k.setOrder(nameOrder))
        report(ctx, e);
    if (store::Error e = k.appendBlank()) {
        report(ctx, e);
        return app::FormExit::Escape;
    }
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"nummerpl", ctx.vars.nnplt},
            {u"frans", formConfig(ctx).french},
            {u"chassisnr", withoutOuterBlanks(ctx.vars.zchass).left(vinLength)},
    };
    for (const auto &[name, value] : fields) {
        if (store::Error e = k.replace(name, value)) {
            report(ctx, e);
            break;
        }
    }
    // An unreadable card leaves the record as it is; the caller's form shows it.
    eidlees(ctx, reader);
    return app::FormExit::New;
}

app::FormExit cardPath(app::RunContext &ctx, IdCardReader &reader)
{
    app::SharedVars &v = ctx.vars;
    const QString name = fullName(v.zklant);
    v.zklant = name;
    v.zklanteid = false;
    store::WorkArea &k = klanten(ctx);
    const bool known = holdsName(*k.table(), name);
    v.nnplt = newPlaceholderPlate(*k.table());
    if (!known)
        return newFromCard(ctx, reader);
    const ListKind kind = formConfig(ctx).vehicleMode ? ListKind::Vehicles : ListKind::Customers;
    return runList(ctx, reader, kind, [name](const store::WorkArea &a) {
        return matchesSearch(a.text(u"klantnaam"), name);
    });
}

enum class Search { Vehicle, Phone };

app::FormExit lookup(app::RunContext &ctx, IdCardReader &reader, Search search)
{
    app::FormExit exit;
    if (ctx.vars.zklanteid) {
        exit = cardPath(ctx, reader);
    } else {
        // The texts are taken as values now: the filter never sees later changes.
        const QString name = ctx.vars.zklant;
        const QString plate = ctx.vars.znplt;
        const QString vin = ctx.vars.zchass.left(vinLength);
        store::WorkArea::Condition condition;
        ListKind kind = ListKind::Customers;
        if (search == Search::Vehicle) {
            condition = [=](const store::WorkArea &a) {
                return matchesSearch(a.text(u"nummerpl"), plate)
                       && matchesSearch(a.text(u"klantnaam"), name)
                       && matchesSearch(a.text(u"chassisnr"), vin);
            };
            if (formConfig(ctx).vehicleMode)
                kind = ListKind::Vehicles;
        } else {
            condition = [=](const store::WorkArea &a) {
                return matchesSearch(a.text(u"klantnaam"), name)
                       && (matchesSearch(a.text(u"telefoon"), plate)
                           || matchesSearch(a.text(u"gsm"), plate));
            };
        }
        ctx.vars.nnplt = newPlaceholderPlate(*klanten(ctx).table());
        exit = runList(ctx, reader, kind, std::move(condition));
    }
    ctx.workAreas().select(app::slot::klanten);
    return exit;
}

} // namespace

bool matchesSearch(const QString &field, const QString &search)
{
    const QString text = withoutOuterBlanks(search).toLower();
    return text.isEmpty() || field.toLower().contains(text);
}

app::FormExit fczoekk(app::RunContext &ctx, IdCardReader &reader)
{
    return lookup(ctx, reader, Search::Vehicle);
}

app::FormExit fczoekka(app::RunContext &ctx, IdCardReader &reader)
{
    return lookup(ctx, reader, Search::Phone);
}

app::FormExit fczoekk(app::RunContext &ctx)
{
    EidenvReader reader(*ctx.probes.idCard);
    return fczoekk(ctx, reader);
}

app::FormExit fczoekka(app::RunContext &ctx)
{
    EidenvReader reader(*ctx.probes.idCard);
    return fczoekka(ctx, reader);
}

} // namespace customers
