/*
 * Turns a store error into one sentence for the user, in Dutch or French. The choice goes from
 * precise to general: a damaged file gets the text of its damage, another error the text of its
 * cause, and without a cause that of its kind. The tables hold both languages with numbered
 * markers; pick takes the language, and fill puts in the five arguments that damageText lines up,
 * so a marker means the same in all the tables.
 */
#include "store/damagetext.h"

#include <QFileInfo>

namespace store {

namespace {

// Both strings are UTF-8 literals, so pick has to read them with fromUtf8. A null dutch means that
// there is no text.
struct Texts
{
    const char *dutch;
    const char *french;
};

// %1 the file's name, %2 and %3 the numbers of the damage.
Texts damageTexts(Error::Damage damage)
{
    using D = Error::Damage;
    switch (damage) {
    case D::HeaderInvalid:
        return {"de kop van %1 is onleesbaar", "l'en-tête de %1 est illisible"};
    case D::FileTruncated:
        return {"%1 is afgekapt: het bestand is korter dan zijn kop",
                "%1 est tronqué : le fichier est plus court que son en-tête"};
    case D::RecordCountMismatch:
        return {"de kop telt %2 records, het bestand bevat er %3",
                "l'en-tête compte %2 enregistrements, le fichier en contient %3"};
    case D::RecordUnreadable:
        return {"record %2 van %1 kan niet gelezen worden",
                "l'enregistrement %2 de %1 ne peut pas être lu"};
    case D::MemoMissing:
        return {"het memobestand %1 ontbreekt", "le fichier mémo %1 est manquant"};
    case D::MemoHeaderInvalid:
        return {"de kop van het memobestand %1 is onleesbaar",
                "l'en-tête du fichier mémo %1 est illisible"};
    case D::MemoCut:
        return {"het memobestand %1 is afgekapt", "le fichier mémo %1 est tronqué"};
    case D::MemoPointerOutOfRange:
        return {"record %2 verwijst naar een plaats buiten het memobestand %1",
                "l'enregistrement %2 renvoie hors du fichier mémo %1"};
    case D::MemoBlockInvalid:
        return {"record %2 verwijst naar een blok van het memobestand %1 dat geen memo bevat",
                "l'enregistrement %2 renvoie à un bloc du fichier mémo %1 qui ne contient pas "
                "de mémo"};
    case D::JournalInvalid:
        return {"het herstelbestand %1 is onleesbaar", "le fichier de reprise %1 est illisible"};
    case D::None:
        break;
    }
    // Reached with None or with a value the switch does not name, so a damaged file still gets a
    // sentence.
    return {"%1 is beschadigd", "%1 est endommagé"};
}

// %1 the file's name, %4 the field, %5 the value refused.
Texts causeTexts(Error::Cause cause)
{
    using C = Error::Cause;
    switch (cause) {
    case C::SymbolicLink:
        return {"%1 is een symbolische link, die het programma niet volgt",
                "%1 est un lien symbolique, que le programme ne suit pas"};
    case C::ReadOnly:
        return {"%1 kan enkel gelezen worden, niet geschreven",
                "%1 peut seulement être lu, pas écrit"};
    case C::InUse:
        return {"%1 is in gebruik door een ander programma",
                "%1 est utilisé par un autre programme"};
    case C::HeldExclusively:
        return {"%1 wordt exclusief gebruikt door een ander programma",
                "%1 est utilisé en exclusivité par un autre programme"};
    case C::Busy:
        return {"een ander programma houdt %1 bezig", "un autre programme occupe %1"};
    case C::NotANumber:
        return {"\"%5\" is geen getal (veld %4)", "« %5 » n'est pas un nombre (champ %4)"};
    case C::NotADate:
        return {"\"%5\" is geen datum (veld %4)", "« %5 » n'est pas une date (champ %4)"};
    case C::NotALogical:
        return {"\"%5\" is geen ja of nee (veld %4)", "« %5 » n'est ni oui ni non (champ %4)"};
    case C::DoesNotFit:
        return {"%5 past niet in het veld %4", "%5 ne tient pas dans le champ %4"};
    case C::NoRecord:
        return {"er is geen record gekozen in %1", "aucun enregistrement n'est choisi dans %1"};
    case C::NumberTaken:
        return {"het nummer %5 is al in gebruik in %1", "le numéro %5 est déjà utilisé dans %1"};
    case C::None:
        break;
    }
    // Null, unlike the empty strings of kindTexts, tells damageText to fall back on the kind.
    return {nullptr, nullptr};
}

// %1 the file's name; the texts without a file when none is known.
Texts kindTexts(Error::Kind kind, bool withFile)
{
    using K = Error::Kind;
    // A text with %1 would show a gap where the name belongs, so an error without a file gets
    // whole sentences of its own.
    switch (kind) {
    case K::Missing:
        return withFile ? Texts{"%1 ontbreekt", "%1 est manquant"}
                        : Texts{"het bestand ontbreekt", "le fichier est manquant"};
    case K::Locked:
        return withFile ? Texts{"een ander programma gebruikt %1", "un autre programme utilise %1"}
                        : Texts{"een ander programma gebruikt het bestand",
                                "un autre programme utilise le fichier"};
    case K::Io:
        return withFile ? Texts{"%1 kan niet gelezen of geschreven worden",
                                "%1 ne peut pas être lu ou écrit"}
                        : Texts{"het bestand kan niet gelezen of geschreven worden",
                                "le fichier ne peut pas être lu ou écrit"};
    case K::Invalid:
        return {"de bewerking past niet bij het bestand", "l'opération ne convient pas au fichier"};
    case K::Damaged:
    case K::None:
        break;
    }
    return {"", ""};
}

QString pick(const Texts &texts, TextLanguage language)
{
    return QString::fromUtf8(language == TextLanguage::French ? texts.french : texts.dutch);
}

// Fills the markers %1 to %9 in one pass, so that a marker within a name stays as it is.
QString fill(const QString &text, const QStringList &args)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A % at the end, or one not followed by 1 to 9, is copied as it stands, as in "50%".
        if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            // The digit counts from 1 and the list from 0: %4 takes args[3], the field. A marker
            // beyond the list gives nothing.
            const int n = text[i + 1].digitValue() - 1;
            out += n < args.size() ? args[n] : QString();
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString damageText(const Error &error, TextLanguage language)
{
    // Just the last part of the path is shown. An empty file gives an empty name, which selects
    // the texts without a file.
    const QString name = QFileInfo(error.file).fileName();
    // %2 is the header's count for a count mismatch and the record number otherwise. With counted
    // 12 and held 9 the Dutch text reads "de kop telt 12 records, het bestand bevat er 9".
    const QString recno = QString::number(
            error.damage == Error::Damage::RecordCountMismatch ? error.counted : error.recno);
    const QStringList args{name, recno, QString::number(error.held), error.field, error.value};
    // The cause comes before the kind because it says more: an Invalid error with cause
    // NumberTaken names the number and the file, where the kind would just say that the operation
    // does not suit the file.
    if (error.kind != Error::Kind::Damaged) {
        const Texts cause = causeTexts(error.cause);
        if (cause.dutch)
            return fill(pick(cause, language), args);
        return fill(pick(kindTexts(error.kind, !name.isEmpty()), language), args);
    }
    QString text = fill(pick(damageTexts(error.damage), language), args);
    // The MemoCut text has no %2, since the record may be unknown. Number 0 stands for that;
    // another number is added in brackets.
    if (error.damage == Error::Damage::MemoCut && error.recno != 0)
        text += language == TextLanguage::French
                        ? QStringLiteral(" (enregistrement %1)").arg(error.recno)
                        : QStringLiteral(" (record %1)").arg(error.recno);
    return text;
}

} // namespace store
