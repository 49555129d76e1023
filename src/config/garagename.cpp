/*
 * Splits the configured garage name at its first "#" and looks for variant tokens in it. The
 * printed name and the letterhead code are cut from the two sides of the "#" independently of each
 * other. isGarageVariant takes the token and the place to look from tokenOf and searches the whole
 * name, so text after the "#" can switch a variant on as well.
 */
#include "config/garagename.h"

namespace config {

namespace {

constexpr int LetterheadCodeLength = 8;

struct VariantToken
{
    enum class Match { Anywhere, StartOfName, StartOfTrimmedName };
    const char16_t *token;
    Match match = Match::Anywhere;
};

VariantToken tokenOf(GarageVariant variant)
{
    using M = VariantToken::Match;
    switch (variant) {
    case GarageVariant::Zepa:
        return {u"zepa"};
    case GarageVariant::Vesk:
        return {u"vesk"};
    case GarageVariant::Zorvek:
        return {u"zorvek"};
    case GarageVariant::Q9:
        return {u"q9"};
    case GarageVariant::Tosvelk:
        return {u"tosvelk"};
    case GarageVariant::Bremvolt:
        return {u"bremvolt"};
    case GarageVariant::Ostenbrak:
        return {u"ostenbrak"};
    case GarageVariant::Rumolt:
        return {u"rumolt"};
    case GarageVariant::Quelo:
        return {u"quelo"};
    case GarageVariant::VanBrok:
        // A blank in front of the name defeats this match; StartOfTrimmedName below tolerates one.
        return {u"van brok", M::StartOfName};
    case GarageVariant::Vinterholm:
        return {u"vinterholm"};
    case GarageVariant::Quendorp:
        return {u"quendorp"};
    case GarageVariant::Brimo:
        return {u"brimo"};
    case GarageVariant::Morvel:
        return {u"morvel"};
    case GarageVariant::KenD:
        return {u"k&d"};
    case GarageVariant::PfWagens:
        return {u"pf wagens"};
    case GarageVariant::GarageKervel:
        return {u"garage kervel"};
    case GarageVariant::PWielen:
        return {u"p-wielen", M::StartOfTrimmedName};
    }
    return {u""};
}

} // namespace

QString printedGarageName(const QString &fcnaam)
{
    const qsizetype hash = fcnaam.indexOf(u'#');
    // A "#" at position 0 is kept with the rest: "#AB" prints as "#AB", while "Garage #AB" prints
    // as "Garage".
    const QString name = hash > 0 ? fcnaam.left(hash) : fcnaam;
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == u' ')
        --end;
    return name.left(end);
}

QString letterheadCode(const QString &fcnaam)
{
    const qsizetype hash = fcnaam.indexOf(u'#');
    if (hash < 0)
        return {};
    // The cut comes before the trim, so blanks after the "#" use up part of the eight characters:
    // three blanks and "abcdefgh" give "ABCDE".
    return fcnaam.mid(hash + 1, LetterheadCodeLength).toUpper().trimmed();
}

bool isGarageVariant(const QString &fcnaam, GarageVariant variant)
{
    const VariantToken t = tokenOf(variant);
    const QString token = QString::fromUtf16(t.token);
    // Only the name is lowered here, so a token in tokenOf has to be written in lower case to
    // match.
    const QString name = fcnaam.toLower();
    switch (t.match) {
    case VariantToken::Match::Anywhere:
        return name.contains(token);
    case VariantToken::Match::StartOfName:
        return name.startsWith(token);
    case VariantToken::Match::StartOfTrimmedName:
        return name.trimmed().startsWith(token);
    }
    return false;
}

} // namespace config
