#include "store/damagetext.h"

#include <QFileInfo>

namespace store {

namespace {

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
    case D::JournalInvalid:
        return {"het herstelbestand %1 is onleesbaar", "le fichier de reprise %1 est illisible"};
    case D::None:
        break;
    }
    return {"%1 is beschadigd", "%1 est endommagé"};
}

Texts kindTexts(Error::Kind kind)
{
    using K = Error::Kind;
    switch (kind) {
    case K::Missing:
        return {"het bestand ontbreekt", "le fichier est manquant"};
    case K::Locked:
        return {"een ander programma gebruikt het bestand",
                "un autre programme utilise le fichier"};
    case K::Io:
        return {"het bestand kan niet gelezen of geschreven worden",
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

} // namespace

QString damageText(const Error &error, TextLanguage language)
{
    if (error.kind != Error::Kind::Damaged)
        return pick(kindTexts(error.kind), language);
    QString text = pick(damageTexts(error.damage), language);
    // Only the markers a text holds are filled: QString::arg warns about missing ones.
    const QString name = QFileInfo(error.file).fileName();
    text.replace(QLatin1String("%1"), name);
    text.replace(QLatin1String("%2"),
                 QString::number(error.damage == Error::Damage::RecordCountMismatch ? error.counted
                                                                                    : error.recno));
    text.replace(QLatin1String("%3"), QString::number(error.held));
    if (error.damage == Error::Damage::MemoCut && error.recno != 0)
        text += language == TextLanguage::French
                        ? QStringLiteral(" (enregistrement %1)").arg(error.recno)
                        : QStringLiteral(" (record %1)").arg(error.recno);
    return text;
}

} // namespace store
