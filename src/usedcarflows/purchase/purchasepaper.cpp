/*
 * Gathers what a purchase paper prints into one set of facts and puts text on a print job.
 * readFacts takes the values from the current car, the current seller and the configuration, so
 * both records must be current before it is called. The formatters turn single values into text,
 * and a Page keeps the row and the font while lines are added. A Page refers to the job without
 * owning it, so the job must outlive the page.
 */
#include "usedcarflows/purchase/purchasepaper.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "config/garagename.h"
#include "platform/print/printjob.h"
#include "printing/directtext.h"
#include "store/workareas.h"

#include <QDir>

namespace usedcars::purchasepaper {

Facts readFacts(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &car = areas.area(app::slot::okkazie);
    const store::WorkArea &seller = areas.area(app::slot::klanten);
    const config::FcVar fc = config::currentFcVar(ctx);
    Facts f;
    f.indatum = car.date(u"indatum");
    f.ingebruik = car.date(u"ingebruik");
    f.merk = car.text(u"merk");
    f.chassis = car.text(u"chassis");
    f.cilinder = car.text(u"cilinder");
    f.kw = car.text(u"kw");
    f.brandstof = car.text(u"brandstof");
    f.factopm = car.text(u"factopm");
    f.kmstand = car.number(u"kmstand");
    f.aankoopeur = car.number(u"aankoopeur");
    f.btwwagen = car.logical(u"btwwagen");
    f.klantnaam = seller.text(u"klantnaam");
    f.straat = seller.text(u"straat");
    f.postcode = seller.text(u"postcode");
    f.plaats = seller.text(u"plaats");
    f.land = seller.text(u"land");
    f.fcnaam = fc.fcnaam;
    f.garage = config::printedGarageName(fc.fcnaam);
    f.regel1 = fc.directPrintFirstLine();
    f.layoutLetter = fc.layoutLetter();
    f.bitmaps = QDir(ctx.tarvdir()).filePath(QStringLiteral("bitmaps"));
    return f;
}

QString date(const QDate &date)
{
    return printing::direct::dmy(date);
}

QString price(const store::Decimal &value)
{
    return printing::direct::amount(value).trimmed();
}

QString odometer(const store::Decimal &value)
{
    // Rounded to a whole number before it becomes text, so a reading of 85000 prints as "85000
    // km".
    return value.rounded(0).toString(0) + QStringLiteral(" km");
}

Page::Page(print::PrintJob &job, double firstRow, print::Font font)
    : m_job(job)
    , m_row(firstRow)
    , m_font(std::move(font))
{}

void Page::line(double advance, double col, const QString &text)
{
    // The row moves before the text is put: from row 10 an advance of 1.5 prints on 11.5, and a
    // following put stays on that row.
    m_row += advance;
    put(col, text);
}

void Page::put(double col, const QString &text)
{
    m_job.text(m_row, col, text, m_font);
}

} // namespace usedcars::purchasepaper
