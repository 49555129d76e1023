/*
 * Turns amounts, dates and fuel letters into printable text and puts the letterhead bitmap on the
 * job. No state is kept between calls: letterhead draws, while the other public functions return
 * text or a font for the caller to use.
 */
#include "printing/directtext.h"

#include "config/garagename.h"
#include "documents/amounts.h"
#include "platform/print/printjob.h"
#include "printing/directlayout.h"
#include "printing/printcontext.h"

namespace printing::direct {

namespace {

constexpr int RuleWidth = 74;

QString letterheadFile(const PrintContext &pc)
{
    const QString &fcnaam = pc.fcvar.fcnaam;
    using config::GarageVariant;
    using config::isGarageVariant;
    // These three garage variants can switch letterheads; with both flags at 1 header3 wins, and
    // other garages get header.bmp whatever the flags say.
    const bool choice = isGarageVariant(fcnaam, GarageVariant::Zepa)
                        || isGarageVariant(fcnaam, GarageVariant::Tosvelk)
                        || isGarageVariant(fcnaam, GarageVariant::Zorvek);
    if (choice && pc.header3 == 1)
        return QStringLiteral("header3.bmp");
    if (choice && pc.header2 == 1)
        return QStringLiteral("header2.bmp");
    return QStringLiteral("header.bmp");
}

} // namespace

print::Font ruleFont()
{
    return {QStringLiteral("aSwIt Mono 437"), 11};
}

QString doubleRule()
{
    return QString(RuleWidth, QChar(0x2550));
}

QString singleRule()
{
    return QString(RuleWidth, QChar(0x2500));
}

QString amount(const store::Decimal &value, int width)
{
    // Pads but never cuts: 12.5 in width 8 becomes three spaces and "12.50", while a longer text
    // comes out whole and pushes past its column.
    return documents::round2(value).toString(2).rightJustified(width);
}

QString dmy(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void letterhead(const PrintContext &pc, double col, print::PrintJob &job)
{
    job.image(3,
              col,
              20,
              letterheadWidth(pc.fcvar),
              pc.bitmapPath(letterheadFile(pc)),
              print::Fit::Keep);
}

QString fuelName(const QString &self, bool french)
{
    // Just the first letter counts, in either case, so "d" and "Diesel" give the same name; an
    // empty text becomes 0 and ends in the default.
    switch (self.isEmpty() ? 0 : self.at(0).toUpper().unicode()) {
    case u'D':
        return QStringLiteral("Diesel");
    case u'B':
        return QStringLiteral("Benzine");
    case u'E':
        return QStringLiteral("LPG");
    case u'H':
        return french ? QStringLiteral("Hibrid") : QStringLiteral("Hibride");
    default:
        return {};
    }
}

} // namespace printing::direct
