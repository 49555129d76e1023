/*
 * Gathers what the document printers need into one PrintContext: shared variables from the run
 * context and field values from the open work areas. The printers can then work from this value
 * without reading the tables themselves. An area that is not open is skipped, which leaves the
 * defaults of PrintContext in place.
 */
#include "printing/printcontext.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "documents/docstore.h"

#include <QDir>

namespace printing {

namespace {

PrintHeader readHeader(const store::WorkArea &area)
{
    PrintHeader h;
    h.factnr = area.number(u"factnr").toInt();
    h.factdatum = area.date(u"factdatum");
    h.type = area.text(u"type");
    h.klantnaam = area.text(u"klantnaam");
    h.klantext = area.text(u"klantext");
    h.straat = area.text(u"straat");
    h.plaats = area.text(u"plaats");
    h.klantbtw = area.text(u"klantbtw");
    h.nummerpl = area.text(u"nummerpl");
    h.merk = area.text(u"merk");
    h.chassisnr = area.text(u"chassisnr");
    h.fckm = area.number(u"fckm").toInt();
    h.ingebruik = area.date(u"ingebruik");
    h.self = area.text(u"self");
    h.veld1 = area.text(u"veld1");
    h.betaling = area.text(u"betaling");
    h.factopm = area.text(u"factopm");
    h.fcopm1 = area.text(u"fcopm1");
    h.fcopm2 = area.text(u"fcopm2");
    h.fcopm3 = area.text(u"fcopm3");
    h.frans = area.logical(u"frans");
    h.btw6 = area.logical(u"btw6");
    h.btwvoet = area.number(u"btwvoet");
    return h;
}

} // namespace

QString PrintContext::bitmapPath(const QString &file) const
{
    return QDir(tarvdir).filePath(QStringLiteral("bitmaps/") + file);
}

PrintContext printContext(app::RunContext &ctx)
{
    const app::SharedVars &v = ctx.vars;
    store::WorkAreas &areas = ctx.workAreas();
    PrintContext pc;
    pc.tarvdir = ctx.tarvdir();
    pc.factdb = v.factdb;
    pc.verkdb = v.verkdb;
    pc.zoekfc = v.zoekfc;
    pc.off = v.off;
    pc.her = v.her;
    pc.email = v.email;
    pc.header2 = v.header2;
    pc.header3 = v.header3;
    pc.printheader = v.printheader;
    pc.printnum = v.printnum;
    // Set only when a plate is given: an empty string stored here would count as a value, and
    // printedPlate() would return it instead of the header's plate.
    if (!v.printplate.isEmpty())
        pc.plate = v.printplate;

    // The header must be read before the lines, because its factnr selects them. If the area is
    // closed or at its end, factnr stays 0 and the lines are asked for under that number.
    const store::WorkArea &header = areas.area(app::slot::header);
    if (header.isOpen() && !header.eof())
        pc.header = readHeader(header);
    const store::WorkArea &lines = areas.area(app::slot::lines);
    if (lines.isOpen())
        pc.lines = documents::documentLines(lines, pc.header.factnr);
    const store::WorkArea &customer = areas.area(app::slot::klanten);
    if (customer.isOpen() && !customer.eof())
        pc.customerFrench = customer.logical(u"frans");
    const store::WorkArea &fcvar = areas.area(app::slot::fcvar);
    if (fcvar.isOpen())
        pc.fcvar = config::readFcVar(fcvar);
    return pc;
}

} // namespace printing
