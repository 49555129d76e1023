/*
 * Prints the top of a Dutch page: letterhead, address, title, date, VAT number and, for some
 * document types, the vehicle data. The body calls it for the first page and again after each
 * eject, so every page carries the same top. Its height depends on the document type and garage
 * variant, so the caller must go on from the returned row, where it puts the column heads.
 */
#include "config/garagename.h"
#include "documents/typecode.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"
#include "printing/directtext.h"

namespace printing {

namespace {

using config::GarageVariant;
using config::isGarageVariant;

} // namespace

double txtprinb(const PrintContext &pc, const DirectLayout &layout, print::PrintJob &job)
{
    const PrintHeader &h = pc.header;
    const double q = layout.q;
    auto put = [&](double row, double col, const QString &text) {
        job.text(row, col + q, text, layout.font);
    };
    direct::letterhead(pc, 3 + q, job);

    const print::Font address{QStringLiteral("arial alternative"), 13};
    // The address moves with the title: at regel1 24 its lines stand on 17, 19 and 21. Up to
    // regel1 19 it stays at 11, 13 and 15.
    const double top = layout.regel1 <= 19 ? 11 : layout.regel1 - 7;
    job.text(top, 50 + q, h.klantnaam, address);
    job.text(top + 2, 50 + q, h.straat, address);
    job.text(top + 4, 50 + q, h.plaats, address);

    double row = layout.regel1;
    const QString number = QString::number(h.factnr);
    // The order of the tests decides: credit and cost notes are recognised before the quote and
    // copy flags, so a reprint of one carries no COPY mark. Those two print zoekfc, the invoice
    // titles factnr.
    if (documents::documentKind(h.type) == documents::DocumentKind::CreditNote) {
        put(row, 2, QStringLiteral("Credit-nota "));
        put(row, 14, QString::number(pc.zoekfc));
    } else if (h.type.startsWith(u"kosten", Qt::CaseInsensitive)) {
        put(row, 2, QStringLiteral("Kosten-nota ") + QString::number(pc.zoekfc));
    } else if (pc.off) {
        put(row, 2, h.type);
    } else if (pc.her) {
        put(row, 2, QStringLiteral("COPY Fact nr") + number);
    } else {
        put(row, 2, QStringLiteral("Factuur nr "));
        put(row, 14, number);
    }
    if (!h.veld1.trimmed().isEmpty()) {
        put(row, 51, QStringLiteral("Opdracht"));
        put(row, 62, h.veld1);
    }

    row += 1.2;
    put(row, 2, QStringLiteral("Datum"));
    put(row, 14, direct::dmy(h.factdatum));
    put(row, 51, QStringLiteral("BTW nr."));
    put(row, 62, h.klantbtw.trimmed().isEmpty() ? QStringLiteral("Particulier") : h.klantbtw);
    row += 1.2;
    job.text(row, 2 + q, direct::doubleRule(), direct::ruleFont());

    const QString type = h.type.toLower();
    // These types get no vehicle block and return the row of the double rule itself, without the
    // extra row added at the end.
    if (type.startsWith(u"grond"))
        return row;
    if (documents::isTradeSale(h.type)) {
        row += 2;
    } else {
        row += 1.2;
        put(row, 2, QStringLiteral("Wagen "));
        put(row, 14, h.merk.trimmed());
        put(row, 51, QStringLiteral("Chassisnr  "));
        put(row, 62, h.chassisnr);
        row += 1.2;
        const QString plate = pc.printedPlate();
        put(row, 2, QStringLiteral("Nummerpl"));
        put(row, 14, plate.startsWith(u"@@") ? QString() : plate);
        if (h.fckm != 0) {
            put(row, 51, QStringLiteral("Kmstand"));
            put(row, 62, QString::number(h.fckm));
        }
        if (!isGarageVariant(pc.fcvar.fcnaam, GarageVariant::Bremvolt)) {
            row += 1.2;
            put(row, 2, QStringLiteral("1") + QChar(0x00BA) + QStringLiteral(" inschr."));
            put(row, 14, direct::dmy(h.ingebruik));
            put(row, 51, QStringLiteral("Brandstof"));
            put(row, 62, direct::fuelName(h.self, false));
        }
        row += 1.2;
        job.text(row, 2 + q, direct::doubleRule(), direct::ruleFont());
    }
    // With regel1 at 20 the first rule is at 22.4; a trade sale returns 25.4, a vehicle document
    // 28.2, or 27 for the variant without the registration and fuel row.
    return row + 1;
}

} // namespace printing
