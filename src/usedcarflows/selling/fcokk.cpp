/*
 * Runs a used-car sale in three ways: as a new sale, as an edit of an earlier one and as one more
 * print. The steps work on the records current in the shared table slots, so each table has to be
 * opened and positioned before the step that reads it. The shared `zoekfc` carries the invoice
 * number and `printnum` the copies. A step that fails or stops ends the flow at that point, and
 * records written before it are kept.
 */
#include "usedcarflows/selling/fcokk.h"

#include "app/clock.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "config/fcvar.h"
#include "config/fcvarrecord.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "documents/docstore.h"
#include "printing/documentoutput.h"
#include "usedcarflows/print/saleprinters.h"
#include "usedcarflows/sale/garantieform.h"
#include "usedcarflows/sale/okkverk.h"
#include "usedcarflows/selling/saleflow.h"
#include "usedcarflows/selling/salesteps.h"

namespace usedcars {

namespace {

using customers::flowStops;

// The firm whose own sales skip the warranty form; the record is made all the same.
const QString noWarrantyFormFirm = QStringLiteral("vinterholm");

// runSale() makes one object for one run and calls one of the three public methods; the private
// ones are the steps they share or that belong to a new sale.
class Sale : public SaleFlow
{
public:
    using SaleFlow::SaleFlow;

    void newSale()
    {
        if (openSaleTables(config::readFcVar(area(app::slot::fcvar)).autobeh))
            sell();
    }

    // Stamps the buyer with the car's own invoice date instead of today's, so a later edit keeps
    // the date of the sale.
    void edit()
    {
        m_fc = config::readFcVar(area(app::slot::fcvar));
        if (!findCar())
            return;
        store::WorkArea &car = area(app::slot::okkazie);
        store::WorkArea &klanten = area(app::slot::klanten);
        // The buyer's plate may be gone since (a placeholder replaced, the customer deleted):
        // then there is no customer to stamp and the invoice is edited all the same.
        if (klanten.isOpen() && !klanten.eof()
            && failed(stampBuyer(klanten, car, car.date(u"factdat"))))
            return;
        // One copy is the starting value. Escaping the form leaves 0, which skips the warranty
        // step but does not end the edit: the header is still filled from the car and printSale()
        // still runs.
        m_ctx.vars.printnum = 1;
        m_areas.select(app::slot::okkazie);
        okkverk(m_ctx);
        if (m_ctx.vars.printnum > 0 && warrantyDue(m_fc, car, area(app::slot::header))
            && !editedWarranty())
            return;
        // Read after the form, so a fuel changed there counts; a stored "D " reaches the header as
        // "D".
        QString fuel = car.text(u"brandstof").trimmed().toUpper();
        store::WorkArea &header = area(app::slot::header);
        const std::pair<const char16_t *, store::Value> fields[] = {
                {u"chassisnr", car.text(u"chassis")},
                {u"merk", car.text(u"merk")},
                {u"type", saleType(car)},
                {u"numcodes", store::Decimal::fromInt(1)},
                {u"ingebruik", car.date(u"ingebruik")},
                {u"fckm", car.number(u"kmstand")},
                {u"self", fuel},
        };
        // A failed write ends the edit before printing, so no paper is made from a half-filled
        // header.
        for (const auto &[name, value] : fields) {
            if (failed(header.replace(name, value)))
                return;
        }
        m_ctx.vars.her = false;
        m_areas.select(app::slot::header);
        printSale(m_ctx, m_fc, SalePrint::EditedSale);
    }

    // The plate on the header leads to the customer and `zoekfc` to the car. The order on
    // `nummerpl` has to be set before the seek, which searches by it. A plate that isn't found
    // does not stop the print.
    void print()
    {
        m_fc = config::readFcVar(area(app::slot::fcvar));
        m_ctx.vars.her = false;
        const QString plate = area(app::slot::header).text(u"nummerpl");
        if (!use(app::slot::klanten, QStringLiteral("klanten"))
            || failed(area(app::slot::klanten).setOrder(QStringLiteral("nummerpl"))))
            return;
        area(app::slot::klanten).seek(plate);
        if (!findCar())
            return;
        // Makes the sale's warranty record current if there is one; unlike an edit, a print adds
        // none.
        if (warrantyDue(m_fc, area(app::slot::okkazie), area(app::slot::header))) {
            if (!use(app::slot::garantie, QStringLiteral("garantie")))
                return;
            findWarranty();
        }
        m_ctx.vars.printnum = 1;
        printing::DocumentOutput &output = printing::documentOutput(m_ctx);
        m_areas.select(app::slot::header);
        // Printing and finishing depend on the printer being selected, while the reset below runs
        // in both cases.
        if (output.select(m_ctx, printing::OutputDevice::configuredPrinter(m_fc.printnaam))) {
            SalePrinters &printers = salePrinters(m_ctx);
            printers.print(m_ctx,
                           saleVariant(area(app::slot::header).logical(u"frans"), m_fc.eserver));
            printers.finish(m_ctx);
        }
        output.reset(m_ctx);
    }

private:
    // Both texts are eight characters long; the second has two blanks before its 0.
    static QString saleType(const store::WorkArea &car)
    {
        return car.logical(u"btwwagen") ? QStringLiteral("okkazbtw") : QStringLiteral("okkaz  0");
    }

    // The car of the invoice `zoekfc`, current in slot 9; says so when there is none.
    bool findCar()
    {
        if (!use(app::slot::okkazie, QStringLiteral("okkazie")))
            return false;
        const store::Decimal number = store::Decimal::fromInt(m_ctx.vars.zoekfc);
        if (area(app::slot::okkazie).locate([&](const store::WorkArea &a) {
                return a.number(u"factnr") == number;
            }))
            return true;
        // The number is padded to eight places: 1234 gets four blanks in front.
        m_ctx.ui().message(QStringLiteral("de okkazie met factuurnummer ")
                           + QString::number(m_ctx.vars.zoekfc).rightJustified(8)
                           + QStringLiteral(" is niet gevonden in de okkazie database"));
        return false;
    }

    // Goes by the invoice number of the car current in slot 9, so the car has to be found first
    // and `garantie` be open.
    bool findWarranty()
    {
        const store::Decimal number = area(app::slot::okkazie).number(u"factnr");
        return area(app::slot::garantie).locate([&](const store::WorkArea &a) {
            return a.number(u"factnr") == number;
        });
    }

    // The firm's name is lowered and searched for the text, so extra words or capitals in it don't
    // matter; the constant itself has to stay in lower case. The return comes before the select,
    // so `okkazie` is current after the form, and the slot is unchanged when the form is skipped.
    void showWarrantyForm()
    {
        if (m_fc.fcnaam.toLower().contains(noWarrantyFormFirm))
            return;
        m_areas.select(app::slot::garantie);
        garantie(m_ctx);
        m_areas.select(app::slot::okkazie);
    }

    // An edited sale keeps its warranty record; one is made when it has none yet.
    bool editedWarranty()
    {
        if (!use(app::slot::garantie, QStringLiteral("garantie")))
            return false;
        // Looking first keeps a second edit from adding a second warranty record for the same
        // invoice.
        if (!findWarranty()) {
            store::WorkArea &car = area(app::slot::okkazie);
            if (failed(appendWarranty(area(app::slot::garantie),
                                      car.number(u"factnr").toInt(),
                                      car.number(u"kmstand").toInt(),
                                      app::today(m_ctx))))
                return false;
        }
        showWarrantyForm();
        return true;
    }

    // The car is marked sold only after the sale form lets the flow go on, and the warranty, the
    // completed header and the print follow from the values as edited there.
    bool sell()
    {
        app::SharedVars &v = m_ctx.vars;
        if (!askBuyer())
            return false;

        store::WorkArea &klanten = area(app::slot::klanten);
        store::WorkArea &car = area(app::slot::okkazie);
        store::WorkArea &header = area(app::slot::header);
        // Without a stock the car is described on the sale form, on a record made for it; the
        // stamps go onto that record, the make not being known yet.
        if (!m_fc.autobeh && failed(car.appendBlank()))
            return false;
        // The order in this chain matters: takeUpNextHeader() puts the new number in `zoekfc`,
        // which the buyer's header data then uses. The first failure skips the rest.
        if (failed(stampBuyer(m_fc.autobeh ? klanten : car, car, v.fcdat))
            || failed(documents::takeUpNextHeader(header, documents::Book::Invoices, &v.zoekfc))
            || failed(writeBuyerIntoSaleHeader(header, klanten, v.zoekfc, v.fcdat))
            || failed(header.replace(u"betaald", true)) || failed(presetSoldCar(car, v.fcdat)))
            return false;

        v.printnum = 1;
        m_areas.select(app::slot::okkazie);
        if (flowStops(m_ctx, okkverk(m_ctx)))
            return false;
        if (failed(markCarSold(car, klanten, v.zoekfc, v.fcdat)))
            return false;
        // The record is made for each sale that is due a warranty; only the form depends on the
        // firm.
        if (warrantyDue(m_fc, car, header)) {
            if (!use(app::slot::garantie, QStringLiteral("garantie"))
                || failed(appendWarranty(area(app::slot::garantie),
                                         v.zoekfc,
                                         car.number(u"kmstand").toInt(),
                                         app::today(m_ctx))))
                return false;
            showWarrantyForm();
        }
        // The paid mark was set before the form and is read back here, so a change made to the
        // header since then is kept.
        if (failed(completeSaleHeader(header, car, m_fc.btwvoet, header.logical(u"betaald")))
            || failed(copyCarToBuyer(car, klanten)))
            return false;
        // Cleared before printing and added up after it for the sale line, so amounts of an
        // earlier sale can't get into this one.
        v.excbtw = {};
        v.nulbtw = {};
        v.her = false;
        m_areas.select(app::slot::header);
        printSale(m_ctx, m_fc, SalePrint::NewSale);
        return !failed(
                appendSaleLine(area(app::slot::lines), v.zoekfc, v.fcdat, v.excbtw + v.nulbtw));
    }
};

} // namespace

// The menu bar object lives until the function returns, so it spans the whole flow. Edit and Print
// return from the switch; a new sale goes on to the stock list, even when it was broken off, as
// newSale() reports nothing back.
void runSale(app::RunContext &ctx, SaleMode mode, customers::IdCardReader &reader)
{
    app::MenuBarOff menuBarOff(ctx.ui());
    Sale driver(ctx, reader);
    switch (mode) {
    case SaleMode::Edit:
        driver.edit();
        return;
    case SaleMode::Print:
        driver.print();
        return;
    case SaleMode::New:
        break;
    }
    driver.newSale();
    showStockListAgain(ctx);
}

void TradeSaleDriver::fcokk(app::RunContext &ctx, SaleMode mode)
{
    // The reader is a local passed by reference, so it outlives the run; runSale() itself works
    // with whichever reader it is given.
    customers::EidenvReader reader(*ctx.probes.idCard);
    runSale(ctx, mode, reader);
}

} // namespace usedcars
