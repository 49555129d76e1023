/*
 * Finishes the sale form: the print and store buttons and Ctrl-W go through save(), which checks,
 * writes the form's own boxes and stops at the first refusal, leaving the form open. The shared
 * `printnum` tells the caller how many copies to print, so storing without printing and escaping
 * set it to 0. okkverk() runs the form on the car current in its slot and returns how it ended.
 */
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/klantedit.h"
#include "documents/betveld.h"
#include "usedcarflows/sale/buyerheader.h"
#include "usedcarflows/sale/okkverk.h"
#include "usedcarflows/sale/okkverkform.h"

namespace usedcars {

namespace {

// Months12, Export and NotMentioned share the default '0', so the choice can't be told back from
// the flag alone.
QChar warrantyFlag(Warranty warranty)
{
    switch (warranty) {
    case Warranty::Months24:
        return u'1';
    case Warranty::Dealer:
        return u'2';
    default:
        return u'0';
    }
}

// Conformity counts 1 and inspection 2, so both give "3 " and neither "0 ".
QString documentsCode(bool conformity, bool inspection)
{
    const QChar digit = conformity && inspection ? u'3'
                        : conformity             ? u'1'
                        : inspection             ? u'2'
                                                 : u'0';
    return QString(digit) + u' ';
}

} // namespace

bool OkkverkForm::save()
{
    store::WorkArea &car = record();
    if (!sellingPriceGiven(car.number(u"catprijs")))
        return false;
    const QString chassis = car.text(u"chassis").toUpper();
    if (!store(QStringLiteral("chassis"), chassis))
        return false;
    if (chassis.size() < 10 && !m_ctx.ui().askYesNo(chassisShortQuestion))
        return false;

    namespace flag = documents::betveld;
    const Bound betveld = bound(QStringLiteral("factuur.betveld"));
    // Reads the field afresh at each call, so the timing belt flag is set in the text that already
    // holds the warranty flag.
    const auto flags = [&] { return betveld.area->value(betveld.field).toText(); };
    if (!put(betveld, flag::withFlag(flags(), flag::Warranty, warrantyFlag(m_warranty))))
        return false;
    if (!put(betveld, flag::withFlag(flags(), flag::TimingBelt, m_timingBelt ? u'1' : u'0')))
        return false;
    if (!store(QStringLiteral("sel"), documentsCode(m_conformity, m_inspection)))
        return false;
    if (m_statistics && !put(bound(QStringLiteral("klanten.bc")), buyerKinds.at(m_buyerKind)))
        return false;
    if (!store(QStringLiteral("brandstof"), customers::fuelOnSave(m_fuel, car.text(u"brandstof"))))
        return false;
    // Read back from the car after the store above, so header and car carry the same fuel letter.
    return put(bound(QStringLiteral("factuur.self")), car.text(u"brandstof"));
}

void OkkverkForm::press(const QString &button)
{
    if (isClosed())
        return;
    if (button == u"print") {
        if (save())
            close(app::FormExit::Ok);
    } else if (button == u"opslaan") {
        // Only a save that goes through gives up the copies: after a refusal the user may
        // still choose to print.
        if (save()) {
            m_ctx.vars.printnum = 0;
            close(app::FormExit::Ok);
        }
    } else if (button == u"klant") {
        editCustomer();
    }
}

void OkkverkForm::ctrlW()
{
    if (isClosed())
        return;
    // Stricter than the buttons: 16 characters stop here and the form stays open.
    if (record().text(u"chassis").size() != 17) {
        m_ctx.ui().message(chassisMissingMessage, app::Icon::Stop);
        return;
    }
    if (save())
        close(app::FormExit::CtrlW);
}

void OkkverkForm::escape()
{
    m_ctx.vars.printnum = 0;
    RecordForm::escape();
}

void OkkverkForm::editCustomer()
{
    store::WorkAreas &areas = m_ctx.workAreas();
    areas.select(app::slot::klanten);
    customers::klantedit2(m_ctx);
    const store::WorkArea &buyer = areas.area(app::slot::klanten);
    if (buyer.isOpen() && !buyer.eof()) {
        if (store::Error e = copyBuyerIntoHeader(areas.area(app::slot::header), buyer))
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    }
    areas.select(app::slot::okkazie);
}

app::FormExit okkverk(app::RunContext &ctx)
{
    const store::WorkArea &car = ctx.workAreas().area(app::slot::okkazie);
    // Without a current car the caller gets what an escaped form gives.
    if (!car.isOpen() || car.eof()) {
        ctx.vars.printnum = 0;
        return app::FormExit::Escape;
    }
    OkkverkForm form(ctx);
    ctx.ui().runForm(form);
    // A form still open after its run counts as escaped, which also clears the copies.
    if (!form.isClosed())
        form.escape();
    return form.exit();
}

} // namespace usedcars
