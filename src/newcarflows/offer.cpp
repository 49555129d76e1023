/*
 * Makes an offer for the current new car: asks for the buyer, presets the VAT rate, shows the sale
 * form, and prints an archive copy and paper copies. The car's record number is the thread through
 * the flow, because the steps between may move slot 3. Whatever the user does, `offerFlow` ends by
 * reopening on that car.
 */
#include "newcarflows/offer.h"

#include "app/formmodel.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "customers/eid.h"
#include "newcarflows/carprintlines.h"
#include "newcarflows/ordercopies.h"
#include "newcarflows/orderprinting.h"
#include "newcarflows/saleform.h"
#include "newcarflows/storeerror.h"
#include "platform/report/data.h"
#include "store/workareas.h"
#include "usedcarflows/order/orderflow.h"
#include "usedcarflows/print/conditionspages.h"

namespace newcars {

bool printOfferCopy(app::RunContext &ctx,
                    print::PrintJob &job,
                    bool moreCopies,
                    const usedcars::ConditionsPages *conditions)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &car = areas.area(app::slot::gvdwagen);
    const config::FcVar fc = config::currentFcVar(ctx);
    // The offer has no invoice header, so the sale is computed at the car's own `btwnw`, the rate
    // `offerFlow` wrote there. The result only feeds the print variables and is not stored here.
    const NewCarSale sale = newCarSale(car, car.number(u"btwnw"));
    const auto set = [&](report::Variables &v) {
        setCarPrintVariables(v, car, areas.area(app::slot::klanten), sale, fc.preprintedPaper());
        v.set(QStringLiteral("garagenaam"), fc.printedName());
    };
    if (!renderOnCar(ctx, job, QStringLiteral("wagenoff"), set))
        return false;
    // Null means a copy without conditions. They follow only when the offer page was drawn, and
    // start with the car's area selected.
    if (conditions) {
        areas.select(app::slot::gvdwagen);
        (*conditions)(ctx, job, moreCopies);
    }
    return true;
}

void printOffer(app::RunContext &ctx, const usedcars::ConditionsPages &conditions)
{
    const store::WorkArea &klanten = ctx.workAreas().area(app::slot::klanten);
    const bool withConditions = config::currentFcVar(ctx).isVariant(
            config::GarageVariant::Vinterholm);
    // The archive copy is always without conditions, whatever the garage, and it ignores the flag
    // for further copies.
    const usedcars::CopyPrinter archive = [](app::RunContext &c, print::PrintJob &job, bool) {
        return printOfferCopy(c, job, false, nullptr);
    };
    // Holds references to locals and parameters of this function, so it may be used only while
    // `printOffer` is running.
    const usedcars::CopyPrinter paper = [&](app::RunContext &c, print::PrintJob &job, bool more) {
        return printOfferCopy(c, job, more, withConditions ? &conditions : nullptr);
    };
    printArchiveAndCopies(ctx,
                          archive,
                          paper,
                          customerPdfName(QStringLiteral("wagenofferte"),
                                          klanten.text(u"klantnaam"),
                                          ctx.vars.zdatum));
}

void offerFlow(app::RunContext &ctx,
               customers::IdCardReader &reader,
               const usedcars::ConditionsPages &conditions)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    const quint32 offered = car.recno();
    // The tests run from left to right: without an open table and a current car the buyer is not
    // asked for at all.
    if (car.isOpen() && !car.eof() && usedcars::askOrderBuyer(ctx, reader)) {
        areas.select(app::slot::gvdwagen);
        // Asking for the buyer may leave another area or record current, so the car is looked up
        // again before its rate is written.
        car.go(offered);
        ctx.vars.printnum = 2;
        const store::Decimal rate = presetRate(areas.area(app::slot::klanten),
                                               config::currentFcVar(ctx).btwvoet);
        // The rate must be on the car before the form opens, as the form and the print both work
        // on this record. If the store refuses, neither follows.
        if (writeSucceeded(ctx, car.replace(u"btwnw", rate))) {
            const app::FormExit exit = gvdwagen(ctx, offered, QStringLiteral("offerte"));
            // Leaving the form with Escape, or with `stopfactuur` set, skips the printing but
            // still reaches the reopening below.
            if (exit != app::FormExit::Escape && !ctx.vars.stopfactuur) {
                areas.select(app::slot::gvdwagen);
                car.go(offered);
                printOffer(ctx, conditions);
            }
        }
    }
    reopenOnCar(ctx, offered);
}

void offertewagen(app::RunContext &ctx, const QString &)
{
    // The card probe is dereferenced at once, so `ctx.probes.idCard` must be set even when no card
    // is read. The reader lives until the whole flow has ended.
    customers::EidenvReader reader(*ctx.probes.idCard);
    offerFlow(ctx, reader, usedcars::printvwd);
}

} // namespace newcars
