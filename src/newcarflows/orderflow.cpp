/*
 * Takes an order for a new car from choosing the buyer to the printed copies. The steps share the
 * work areas: the car current in slot 3 and the customer current in slot 2 are what the forms edit
 * and the print functions read. For that reason the car's record number is kept and the car is
 * made current again after steps that may move the table. The configuration picks one of two
 * forms, each with its own print function, and both go through printArchiveAndCopies. The
 * callbacks handed over there read the tables when they run, not when they are created.
 */
#include "newcarflows/orderflow.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "customers/eid.h"
#include "newcarflows/carprintlines.h"
#include "newcarflows/ordercopies.h"
#include "newcarflows/orderform.h"
#include "newcarflows/orderprinting.h"
#include "newcarflows/storeerror.h"
#include "platform/print/printjob.h"
#include "platform/report/data.h"
#include "store/workareas.h"
#include "usedcarflows/order/orderflow.h"
#include "usedcarflows/order/orderlines.h"
#include "usedcarflows/print/conditionspages.h"
#include "usedcarflows/tradein/tradein.h"

namespace newcars {

namespace {

// What every order page reads beside the record: the garage's printed name, the order date,
// the buyer's signature line and the name lines.
void setOrderVariables(app::RunContext &ctx, report::Variables &v)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &klanten = areas.area(app::slot::klanten);
    v.set(QStringLiteral("garagenaam"), config::currentFcVar(ctx).printedName());
    v.set(QStringLiteral("zdatum"), ctx.vars.zdatum);
    v.set(QStringLiteral("vlijn1"), depositLine(areas.area(app::slot::gvdwagen)));
    v.set(QStringLiteral("vlijn2"),
          QStringLiteral("Handtekening koper, ") + klanten.text(u"klantnaam").trimmed());
}

// The buyer on the car, kept whatever follows. Another buyer makes another order: the key of
// the one before no longer applies.
store::Error writeCustomer(store::WorkArea &car, const store::WorkArea &klanten)
{
    // The names must be compared before the loop below overwrites the car's `klantnaam`;
    // afterwards they would match and the old order key would stay.
    if (car.text(u"klantnaam").trimmed() != klanten.text(u"klantnaam").trimmed()) {
        if (store::Error e = car.replace(u"bestelid", QString()))
            return e;
    }
    // Postcode and town share one field of the car: "9000" and "Gent" become "9000 Gent", cut to
    // the field by `fitted` below.
    const QString town = klanten.text(u"postcode").trimmed() + u' ' + klanten.text(u"plaats");
    const std::pair<const char16_t *, QString> fields[] = {
            {u"klantnaam", klanten.text(u"klantnaam")},
            {u"klantstraa", klanten.text(u"straat")},
            {u"klantplaat", town},
            {u"klantland", klanten.text(u"land")},
            {u"klantmail", klanten.text(u"email")},
            {u"klantgsm", klanten.text(u"gsm")},
            {u"klantbtw", klanten.text(u"klantbtw")},
    };
    // The first field that fails ends the copying; fields written before it keep their new values.
    for (const auto &[field, value] : fields) {
        if (store::Error e = car.replace(field, car.fitted(field, value)))
            return e;
    }
    return {};
}

void order(app::RunContext &ctx,
           customers::IdCardReader &reader,
           const usedcars::ConditionsPages &conditions)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    // The record number outlives the dialogs and forms that follow, while the current record may
    // not.
    const quint32 ordered = car.recno();
    if (!car.isOpen() || car.eof() || !usedcars::askOrderBuyer(ctx, reader))
        return;
    areas.select(app::slot::gvdwagen);
    car.go(ordered);
    // The garage's form replaces this with the configured number of copies when it is constructed.
    ctx.vars.printnum = 2;
    const store::WorkArea &klanten = areas.area(app::slot::klanten);
    const config::FcVar fc = config::currentFcVar(ctx);
    // The rate is preset as for a sale; the garage's form shows it and the order prints it.
    if (!writeSucceeded(ctx, writeCustomer(car, klanten))
        || !writeSucceeded(ctx, car.replace(u"btwnw", presetRate(klanten, fc.btwvoet))))
        return;
    const bool federation = fc.federationOrderForm();
    FederationAmounts amounts;
    const app::FormExit exit = federation ? nwbestel(ctx, amounts)
                                          : bestelwagenForm(ctx, ordered, QStringLiteral("bestel"));
    // Cancel is not tested here: the garage's form sets `printnum` to 0 on cancel, and
    // printArchiveAndCopies then prints nothing.
    if (exit == app::FormExit::Escape || ctx.vars.stopfactuur)
        return;
    areas.select(app::slot::gvdwagen);
    car.go(ordered);
    // The name is built after the form has closed, so it follows a customer name corrected through
    // the form's customer button.
    const QString pdfName = customerPdfName(
            QStringLiteral("wagenbestel"), klanten.text(u"klantnaam"), ctx.vars.zdatum);
    if (federation) {
        // The callback holds `amounts` and `conditions` by reference, so both must live until
        // printArchiveAndCopies returns. It serves for the archive as well as the copies.
        const usedcars::CopyPrinter copy =
                [&](app::RunContext &c, print::PrintJob &job, bool more) {
                    return printFederationOrder(c, job, amounts, more, conditions);
                };
        printArchiveAndCopies(ctx, copy, copy, pdfName);
        areas.select(app::slot::gvdwagen);
        car.go(ordered);
        const usedcars::TradeIn tradeIn = usedcars::tradeInOf(car);
        // Only a trade-in with an amount above 0 that also counts as a real one goes into stock,
        // tied to this order by its key.
        if (tradeIn.excluding > store::Decimal() && usedcars::isRealTradeIn(tradeIn))
            usedcars::tradeInIntoStock(
                    ctx, tradeIn, usedcars::orderKeyOf(ctx, car, QStringLiteral("nw")));
    } else {
        // The flag for further copies is dropped because the garage's form prints no conditions
        // pages that would need it.
        const usedcars::CopyPrinter copy = [](app::RunContext &c, print::PrintJob &job, bool) {
            return printGarageOrder(c, job);
        };
        printArchiveAndCopies(ctx, copy, copy, pdfName);
    }
}

} // namespace

// A deposit of 0 or less gives the sentence that none was received. Otherwise the amount is
// rounded to whole euro and the date printed day first, 5 March 2024 as 05/03/2024.
QString depositLine(const store::WorkArea &car)
{
    const store::Decimal deposit = car.number(u"voorschot");
    if (deposit <= store::Decimal())
        return QStringLiteral("Er werd geen voorschot ontvangen");
    return QStringLiteral("Voorschot van ") + usedcars::roundedWhole(deposit)
           + QStringLiteral(" euro ontvangen op datum van ")
           + car.date(u"voordat").toString(QStringLiteral("dd/MM/yyyy"));
}

bool printGarageOrder(app::RunContext &ctx, print::PrintJob &job)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &car = areas.area(app::slot::gvdwagen);
    const config::FcVar fc = config::currentFcVar(ctx);
    const NewCarSale sale = newCarSale(car, car.number(u"btwnw"));
    // The setter runs once for each template, filling a fresh set of variables each time. It reads
    // the car, so it depends on renderOnCar calling it while the car is still current.
    const VariableSetter set = [&](report::Variables &v) {
        setCarPrintVariables(v, car, areas.area(app::slot::klanten), sale, fc.preprintedPaper());
        setOrderVariables(ctx, v);
    };
    // When the order page fails, the conditions page is not attempted and the copy counts as
    // failed.
    if (!renderOnCar(ctx, job, QStringLiteral("wagenbestel"), set))
        return false;
    if (fc.conditionsOfSalePage())
        return renderOnCar(ctx, job, QStringLiteral("vwdbestelbon"), set);
    return true;
}

bool printFederationOrder(app::RunContext &ctx,
                          print::PrintJob &job,
                          const FederationAmounts &amounts,
                          bool moreCopies,
                          const usedcars::ConditionsPages &conditions)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &car = areas.area(app::slot::gvdwagen);
    // The order's totals come from the `amounts` filled in by the form and are not calculated
    // again from the car; the fuel, warranty and remarks are read from the record.
    const VariableSetter set = [&](report::Variables &v) {
        setOrderVariables(ctx, v);
        const QStringList names = customerNameLines(areas.area(app::slot::klanten));
        v.set(QStringLiteral("k1"), names.at(0));
        v.set(QStringLiteral("k2"), names.at(1));
        v.set(QStringLiteral("ordexcl"), amounts.excl);
        v.set(QStringLiteral("ordbtw"), amounts.vat);
        v.set(QStringLiteral("ordnw"), amounts.total);
        v.set(QStringLiteral("ordnet"), amounts.net);
        v.set(QStringLiteral("ordsaldo"), amounts.saldo);
        v.set(QStringLiteral("brandstofwoord"), usedcars::dutchFuelWord(car.text(u"brandstof")));
        v.set(QStringLiteral("garantiejaren"), warrantyYears(car.number(u"jaargar")));
        // Each remark line becomes its own element of the array `opm`, so the template can place
        // the lines one by one.
        QList<report::Value> remarks;
        for (const QString &line : remarkLines(car.text(u"bestopm")))
            remarks << report::Value(line);
        v.setArray(QStringLiteral("opm"), remarks);
    };
    if (!renderOnCar(ctx, job, QStringLiteral("nwtraxio2"), set))
        return false;
    // The conditions pages follow only a rendered order page, and they alone receive `moreCopies`.
    areas.select(app::slot::gvdwagen);
    conditions(ctx, job, moreCopies);
    return true;
}

void orderFlow(app::RunContext &ctx,
               customers::IdCardReader &reader,
               const usedcars::ConditionsPages &conditions)
{
    // Read first, because `order` moves through the tables and can return at several points;
    // reopening here covers all those exits.
    const quint32 car = ctx.workAreas().area(app::slot::gvdwagen).recno();
    order(ctx, reader, conditions);
    reopenOnCar(ctx, car);
}

void bestelwagen(app::RunContext &ctx, const QString &)
{
    // The reader is a local that `orderFlow` uses by reference, and the card probe of the context
    // must be set because it is dereferenced here.
    customers::EidenvReader reader(*ctx.probes.idCard);
    orderFlow(ctx, reader, usedcars::printvwd);
}

} // namespace newcars
