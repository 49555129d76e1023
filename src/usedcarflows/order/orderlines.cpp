/*
 * Turns the terms, the car and the buyer into the text lines of the Dutch order form, without
 * printing anything. `orderLines` first fills three arrays to their standard lengths, then lets
 * one helper per block write into them; the filling must come first, because the helpers also
 * index straight into the arrays. `Lines` writes on from a given place, so optional lines close up
 * instead of leaving gaps. The old order form shares the rounding of amounts and the clause on the
 * conditions.
 */
#include "usedcarflows/order/orderlines.h"

#include "config/garagename.h"
#include "customers/fuel.h"
#include "platform/print/fonts.h"
#include "store/workareas.h"
#include "usedcarflows/tradein/ordervat.h"

namespace usedcars {

namespace {

constexpr int memoLineLength = 254; // a longer memo line is read back as several
constexpr int pieceLength = 84;

// An invalid date gives an empty text, so a label can print with nothing behind it.
QString dutchDate(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy") : QString();
}

// Puts the line at the next place of the array, growing it when it is full.
class Lines
{
public:
    // `from` counts from 1: starting at 3, the first line goes to index 2.
    Lines(QStringList &lines, int from)
        : m_lines(lines)
        , m_next(from)
    {}
    void add(const QString &line)
    {
        // With 27 lines and the next place at 29, two blank lines are added and the text goes to
        // index 28. Within the array the line replaces what stood there.
        while (m_lines.size() < m_next)
            m_lines.append(QString());
        m_lines[m_next - 1] = line;
        ++m_next;
    }
    // Leaves the place as it was filled beforehand, which gives a blank line.
    void skip() { ++m_next; }
    int next() const { return m_next; }

private:
    QStringList &m_lines;
    int m_next;
};

// Label and value take a place each. All eight pairs fill places 3 to 18, one short of the blank
// place before the heading that `priceLines` sets at place 20; a ninth pair would use that up and
// run into the heading.
void carLines(QStringList &flijn, const store::WorkArea &car)
{
    Lines out(flijn, 3);
    auto pair = [&out](const QString &label, const QString &value) {
        out.add(label);
        out.add(value);
    };
    const QString merk = car.text(u"merk").trimmed();
    const QString chassis = car.text(u"chassis").trimmed();
    if (!merk.isEmpty())
        pair(QStringLiteral("Wagenmerk"), merk);
    if (!chassis.isEmpty())
        pair(QStringLiteral("Chassisnummer"), chassis);
    // The first registration prints also when it is empty, as the odometer does at 0.
    pair(QStringLiteral("1") + print::fonts::cp437(0xF8) + QStringLiteral(" ingebruik"),
         dutchDate(car.date(u"ingebruik")));
    // Rounded to whole kilometres and held to the last six characters: 98765.4 gives 98765.
    pair(QStringLiteral("Kilometerstand"), roundedWhole(car.number(u"kmstand")).right(6));
    // Only a blank field drops the pair; a letter without a fuel word prints the label with an
    // empty value.
    if (!car.text(u"brandstof").trimmed().isEmpty())
        pair(QStringLiteral("Brandstof"), dutchFuelWord(car.text(u"brandstof")));
    const std::pair<const char16_t *, const char16_t *> rest[] = {
            {u"Cilinderinhoud", u"cilinder"},
            {u"Vermogen in kW", u"kw"},
            {u"Kleurcode", u"kleur"},
    };
    for (const auto &[label, field] : rest) {
        const QString value = car.text(field).trimmed();
        if (!value.isEmpty())
            pair(QString::fromUtf16(label), value);
    }
}

void priceLines(QStringList &flijn, const OrderTerms &t, bool vatCar)
{
    // Index 19 and 20 are places 20 and 21, hence the start at 22 below. With every optional line
    // present the block ends at place 27, within the 30 of `flijn`.
    flijn[19] = QStringLiteral(
            "Bestelbon/ontvangsbewijs voor de verkoop van een tweedehandsvoertuig:");
    flijn[20] = QString(69, u'=');
    Lines out(flijn, 22);
    if (!t.besteur.isZero()) {
        QString line = QStringLiteral("Verkoopprijs ") + roundedWhole(t.besteur);
        // The agreed price includes VAT. The amount without it is found by subtracting the
        // contained VAT, and both print with two decimals while the price itself prints as a whole
        // number.
        if (vatCar) {
            // The VAT the agreed price holds, at the fixed rate of the order forms.
            const store::Decimal vat = orderVatContained(t.besteur);
            line += QStringLiteral("Euro(InclBtw) = ") + (t.besteur - vat).toString(2)
                    + QStringLiteral("Euro(ExclBtw) + ") + vat.toString(2)
                    + QStringLiteral("Euro(BTW)");
        } else {
            line += QStringLiteral("Euro");
        }
        out.add(line);
    }
    if (!t.bestvoor.isZero())
        out.add(QStringLiteral("Voorschot van ") + roundedWhole(t.bestvoor)
                + QStringLiteral("Euro ontvangen op ") + dutchDate(t.zdatum));
    // This blank line is added even without price and deposit, so the conditions stay apart from
    // the heading.
    out.add(QString());
    if (t.bestdat.isValid())
        out.add(QStringLiteral("Uiterste datum van afhaling door koper: ") + dutchDate(t.bestdat));
    out.add(QStringLiteral("Voorwaarden:"));
    if (t.bestdoc)
        out.add(QStringLiteral("   * De wagen wordt gekeurd voor verkoop"));
}

// Carries on the list of conditions that `priceLines` began at the end of `flijn`, so the two
// arrays have to print one after the other.
void conditionLines(QStringList &glijn, const OrderTerms &t, const QString &memo)
{
    Lines out(glijn, 1);
    if (t.bestgar)
        out.add(QStringLiteral("   * Garantie 1 jaar"));
    if (t.bestexp)
        out.add(QStringLiteral("   * Geen garantie, wagen is voor export"));
    out.add(QStringLiteral("Beschrijving van het voertuig:"));
    out.add(QStringLiteral(
            "   Het voertuig en al zijn onderdelen verkeren in een normale staat van"));
    out.add(QStringLiteral(
            "   gebruiksslijtage, rekening houdend met de leeftijd en de km-stand."));
    // Keeps one blank line before the remarks. Without a guarantee or export line the description
    // fills places 1 to 3, the heading of the remarks stands at 5, and 22 remark lines fit up to
    // place 27 before the array grows.
    out.skip();
    if (memo.trimmed().isEmpty())
        return;
    out.add(QStringLiteral("Opmerkingen bij de verkoop"));
    for (const QString &line : orderRemarkLines(memo))
        out.add(line);
}

// The buyer's lines and the seller's lines have fixed starts. The three contacts fill at most
// index 3 to 5, so they cannot reach the seller's lines at index 8.
void signatureLines(QStringList &hlijn, const store::WorkArea &klanten, const QString &fcnaam)
{
    hlijn[0] = QStringLiteral("Handtekening koper voor ontvangen");
    hlijn[1] = QStringLiteral("bestelbon, gelezen en goedgekeurd");
    hlijn[2] = klanten.text(u"klantnaam").trimmed();
    Lines out(hlijn, 4);
    const std::pair<const char16_t *, const char16_t *> contacts[] = {
            {u"tel:", u"telefoon"},
            {u"GSM:", u"gsm"},
            {u"email:", u"email"},
    };
    // Missing contacts close up: with only a mobile number, that line stands at index 3.
    for (const auto &[label, field] : contacts) {
        const QString value = klanten.text(field).trimmed();
        if (!value.isEmpty())
            out.add(QString::fromUtf16(label) + value);
    }
    hlijn[8] = QStringLiteral("Handtekening verkoper voor ontvangen");
    hlijn[9] = QStringLiteral("voorschot");
    hlijn[10] = config::printedGarageName(fcnaam).trimmed();
    if (config::isGarageVariant(fcnaam, config::GarageVariant::KenD)) {
        const QStringList clause = backConditionsClause();
        hlijn[11] = clause.at(0);
        hlijn[12] = clause.at(1);
    }
}

} // namespace

QStringList backConditionsClause()
{
    return {QStringLiteral(
                    "Met ondertekening van deze bestelbon aanvaardt de klant uitdrukkelijk de op"),
            QStringLiteral("de achterzijde van deze bestelbon weergegeven voorwaarden.")};
}

QString dutchFuelWord(const QString &brandstof)
{
    return customers::fuelWord(brandstof, false);
}

// The French order form spells a hybrid "Hibrid".
QString frenchFuelWord(const QString &brandstof)
{
    // Only the first letter counts, in either case. This test must come before the shared fuel
    // words, which would otherwise supply the hybrid's name.
    if (brandstof.startsWith(u'H', Qt::CaseInsensitive))
        return QStringLiteral("Hibrid");
    return customers::fuelWord(brandstof, true);
}

QString roundedWhole(const store::Decimal &amount)
{
    // Rounds before formatting, so the result does not depend on how `toString` treats decimals:
    // 7.8 gives 8.
    return amount.rounded(0).toString(0);
}

QStringList orderRemarkLines(const QString &memo)
{
    QString text = memo;
    // The pair of characters is replaced first; otherwise each such line end would count twice and
    // leave a blank line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList memoLines = text.split(u'\n');
    while (!memoLines.isEmpty() && memoLines.last().trimmed().isEmpty())
        memoLines.removeLast();
    QStringList out;
    for (const QString &memoLine : memoLines) {
        // The test for 0 lets an empty memo line through once, which keeps blank lines between
        // remarks. A line of 600 characters is read from 0, 254 and 508.
        for (qsizetype at = 0; at == 0 || at < memoLine.size(); at += memoLineLength) {
            const QString line = memoLine.mid(at, memoLineLength).trimmed();
            // The limits lie just above one and two pieces, so that a character or two does not
            // get a line to itself: 85 characters stay one piece, 170 become 84 and 86, 200 become
            // 84, 84 and 32. At 254 the last piece is 86, the longest there can be.
            const int pieces = line.size() > 170 ? 3 : line.size() > 85 ? 2 : 1;
            for (int p = 0; p < pieces; ++p) {
                const QString piece = p + 1 < pieces ? line.mid(p * pieceLength, pieceLength)
                                                     : line.mid(p * pieceLength);
                out << QStringLiteral("   ") + piece;
            }
        }
    }
    return out;
}

OrderLines orderLines(const OrderTerms &terms,
                      const store::WorkArea &car,
                      const store::WorkArea &klanten,
                      const QString &fcnaam)
{
    OrderLines l;
    // Filling up front gives each fixed index used by the helpers a line to write to. The lines of
    // `glijn` start as three blanks, so code that looks for unused ones has to trim them.
    for (int i = 0; i < orderFlijnLines; ++i)
        l.flijn << QString();
    for (int i = 0; i < orderGlijnLines; ++i)
        l.glijn << QStringLiteral("   ");
    for (int i = 0; i < orderHlijnLines; ++i)
        l.hlijn << QString();
    if (terms.zdatum.isValid())
        l.flijn[0] = QStringLiteral("Datum bestelbon ") + dutchDate(terms.zdatum);
    l.flijn[1] = QStringLiteral("Gegevens van de okkazie");
    carLines(l.flijn, car);
    // The VAT wording follows the car's own flag, not a field of the terms.
    priceLines(l.flijn, terms, car.logical(u"btwwagen"));
    conditionLines(l.glijn, terms, car.value(u"factopm").toText());
    signatureLines(l.hlijn, klanten, fcnaam);
    return l;
}

} // namespace usedcars
