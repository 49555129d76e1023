/*
 * Prints the top of a French page and returns the row from which the body goes on. Letterhead and
 * address are placed first, then the title, date and VAT number downwards from regel1, and for
 * most paths through the code a vehicle block closed by a second double rule. The body calls it
 * for each new page, so it reads only the context and layout and keeps nothing between calls.
 */
#include "printing/directprint.h"
#include "printing/directtext.h"

#include "documents/typecode.h"
#include "platform/print/printjob.h"

namespace printing {

namespace {

// The first match wins, so a credit or cost note keeps its own title even when the quote or copy
// flag is set. Those two show zoekfc; the copy and the plain invoice show factnr, and a quote
// shows no number.
QString frenchTitle(const PrintContext &pc)
{
    const QString &type = pc.header.type;
    if (documents::documentKind(type) == documents::DocumentKind::CreditNote)
        return QStringLiteral("Note credit ") + QString::number(pc.zoekfc);
    if (type.toLower().startsWith(u"kosten"))
        return QStringLiteral("Kosten-nota ") + QString::number(pc.zoekfc);
    if (pc.off)
        return QStringLiteral("Offre");
    if (pc.her)
        return QStringLiteral("COPY facture") + QString::number(pc.header.factnr);
    return QStringLiteral("Facture nr  ") + QString::number(pc.header.factnr);
}

} // namespace

double fraprinb(const PrintContext &pc, const DirectLayout &layout, print::PrintJob &job)
{
    const PrintHeader &header = pc.header;
    const double q = layout.q;
    const print::Font &font = layout.font;
    auto say = [&](double row, double col, const QString &text) {
        // Empty values send nothing to the job, so a missing address line leaves its row blank and
        // the rows below stay in place.
        if (!text.isEmpty())
            job.text(row, col + q, text, font);
    };

    // The picture stands at a fixed column; the layout offset q shifts the texts and rules but not
    // this image.
    const QString letterhead = pc.bitmapPath(QStringLiteral("header.bmp"));
    // Always the first letterhead: the French print knows no letterhead choice.
    job.image(3, 3, 20, letterheadWidth(pc.fcvar), letterhead, print::Fit::Keep);

    // Up to regel1 20 the address stays on rows 11, 13 and 15; above that it follows the title, so
    // regel1 21 gives 14, 16 and 18.
    const bool high = layout.regel1 <= 20;
    const double addressRows[] = {high ? 11 : layout.regel1 - 7,
                                  high ? 13 : layout.regel1 - 5,
                                  high ? 15 : layout.regel1 - 3};
    say(addressRows[0], 50, header.klantnaam);
    say(addressRows[1], 50, header.straat);
    say(addressRows[2], 50, header.plaats);

    const QString &type = header.type;
    double row = layout.regel1;
    say(row, 2, frenchTitle(pc));
    row += 1.2;
    say(row, 2, QStringLiteral("Date"));
    say(row, 14, direct::dmy(header.factdatum));
    if (!header.klantbtw.trimmed().isEmpty()) {
        say(row, 51, QStringLiteral("TVA nr:"));
        say(row, 62, header.klantbtw);
    }
    row += 1.2;
    job.text(row, 2 + q, direct::doubleRule(), direct::ruleFont());

    if (type.toLower().startsWith(u"grond"))
        return row;
    if (documents::isTradeSale(type)) {
        row += 2;
    } else {
        row += 1.2;
        say(row, 2, QStringLiteral("Voiture"));
        say(row, 14, header.merk.trimmed());
        say(row, 51, QStringLiteral("Chassis"));
        say(row, 62, header.chassisnr);
        row += 1.2;
        say(row, 2, QStringLiteral("Nr.plaque"));
        const QString plate = pc.printedPlate();
        // A plate starting with "@@" is left blank, though its label is still printed.
        say(row, 14, plate.startsWith(u"@@") ? QString() : plate);
        if (header.fckm != 0) {
            say(row, 51, QStringLiteral("Kilomètr."));
            say(row, 62, QString::number(header.fckm));
        }
        if (!pc.fcvar.isVariant(config::GarageVariant::Bremvolt)) {
            row += 1.2;
            say(row, 2, QStringLiteral("Mis-en-cir."));
            say(row, 14, direct::dmy(header.ingebruik));
            say(row, 51, QStringLiteral("Carburant"));
            say(row, 62, direct::fuelName(header.self, true));
        }
        row += 1.2;
        job.text(row, 2 + q, direct::doubleRule(), direct::ruleFont());
    }
    // With regel1 at 20 a trade sale returns 25.4 and a full vehicle block 28.2; the variant
    // without the registration row returns 27.
    return row + 1;
}

} // namespace printing
