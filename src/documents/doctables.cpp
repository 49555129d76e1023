#include "documents/doctables.h"

namespace documents {

namespace {

QList<store::FieldDef> headerFields()
{
    // The totals take eight integer digits with the sign; a line count takes four digits
    // because creators that write lines themselves do not stop at 160.
    // clang-format off
    return {
            {"factnr", 'N', 8}, // YYYYnnnn
            {"factdatum", 'D', 8},
            {"nummerpl", 'C', 10},
            {"self", 'C', 2}, // fuel letter
            {"numcodes", 'N', 4},
            {"fckm", 'N', 6},
            {"type", 'C', 8}, // document type code
            {"klantnaam", 'C', 32},
            {"klantext", 'C', 32},
            {"fcopm1", 'C', 105}, // the remark cut into print lines
            {"fcopm2", 'C', 105},
            {"fcopm3", 'C', 105},
            {"fccarpass", 'L', 1},
            {"fcexc", 'N', 12, 2},
            {"fcinc", 'N', 12, 2},
            {"fcbtw", 'N', 12, 2},
            {"betaling", 'C', 1}, // payment code
            {"chassisnr", 'C', 17},
            {"merk", 'C', 32},
            {"bouwjaar", 'C', 4},
            {"betaald", 'L', 1},
            {"straat", 'C', 32},
            {"plaats", 'C', 32}, // postcode, a blank and the town
            {"klantbtw", 'C', 15},
            {"ingebruik", 'D', 8},
            {"veld1", 'C', 12}, // order number; the deposit on a rental invoice
            {"frans", 'L', 1},
            {"bettype", 'C', 1},
            {"betveld", 'C', 12}, // flag positions
            {"factopm", 'M', 4},
            {"btw6", 'L', 1},
            {"btwvoet", 'N', 5, 2},
            {"land", 'C', 32},
    };
    // clang-format on
}

QList<store::FieldDef> lineFields()
{
    return {
            {"factnr", 'N', 8},
            {"artikel", 'C', 16},
            {"aantal", 'N', 6, 2},
            {"beschrijf", 'M', 4},
            {"arteuros", 'N', 9, 2},
            {"artkort", 'N', 3},
            {"factdatum", 'D', 8},
            {"pagina", 'N', 1},
            {"artbtw", 'N', 5, 2},
    };
}

QList<store::TagDef> numberTags()
{
    return {{"factnr", {{"factnr"}}}};
}

} // namespace

bool NumberRange::holds(const store::Decimal &value) const
{
    return value >= lowest && value <= highest && value.rounded(decimals) == value;
}

NumberRange lineNumberRange(QStringView field)
{
    for (const store::FieldDef &f : lineFields()) {
        if (f.type != 'N' || f.name != field)
            continue;
        // The minus sign takes a position of the whole part.
        const int whole = f.length - (f.decimals > 0 ? f.decimals + 1 : 0);
        const QString fraction = f.decimals > 0 ? u'.' + QString(f.decimals, u'9') : QString();
        const QString lowest = whole > 1 ? QString(whole - 1, u'9') : QStringLiteral("0");
        NumberRange range;
        range.highest = store::Decimal::parse(QString(whole, u'9') + fraction)
                                .value_or(store::Decimal());
        range.lowest = -store::Decimal::parse(lowest + fraction).value_or(store::Decimal());
        range.decimals = f.decimals;
        return range;
    }
    return {};
}

store::TableDef factuurTable()
{
    return {QStringLiteral("factuur"), headerFields(), numberTags()};
}

store::TableDef verkoopTable()
{
    // A document's lines are found through the number tag and kept in record order.
    return {QStringLiteral("verkoop"), lineFields(), numberTags()};
}

store::TableDef offerteTable()
{
    return {QStringLiteral("offerte"), headerFields(), numberTags()};
}

store::TableDef offverkTable()
{
    return {QStringLiteral("offverk"), lineFields(), numberTags()};
}

} // namespace documents
