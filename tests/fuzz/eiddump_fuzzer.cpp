// libFuzzer target for the identity-card dump: the input is what the card tool printed,
// read item by item as a card read does.

#include "fuzzfiles.h"

#include "customers/eid.h"

#include <QDir>

#include <cstdint>

using namespace customers;

namespace {

const EidItem Items[] = {eid::NationalNumber,
                         eid::Surname,
                         eid::FirstNames,
                         eid::BirthDate,
                         eid::Street,
                         eid::Postcode,
                         eid::Municipality};

// The 19 lines `eidenv -p` prints; the items at their lines, the other lines filled.
QByteArray dump(const QString &surname, const QString &firstNames, const QString &eol)
{
    QStringList lines(19, QStringLiteral("BELPIC_OTHER: x"));
    for (const EidItem &item : Items) {
        QString line = QString::fromLatin1(item.key) + u':';
        line = line.leftJustified(item.column - 1, u' ');
        line += &item == &Items[1]   ? surname
                : &item == &Items[2] ? firstNames
                                     : QStringLiteral("1000");
        lines[item.line - 1] = line;
    }
    return (lines.join(eol) + eol).toUtf8();
}

void writeSeeds(const QString &folder)
{
    const QDir out(folder);
    fuzzfiles::writeFile(out.filePath(QStringLiteral("seed1")),
                         dump(QStringLiteral("Peeters"), QStringLiteral("Jan Karel"), "\n"));
    fuzzfiles::writeFile(out.filePath(QStringLiteral("seed2")),
                         dump(QStringLiteral("  Vandenbroucke-Dupont de la Tour d'Auvergne  "),
                              QStringLiteral("Élise Françoise Marie-Thérèse"),
                              "\r\n"));
    fuzzfiles::writeFile(out.filePath(QStringLiteral("seed3")), "BELPIC_NAME: x\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzfiles::writeSeedsIfAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The tool's output is taken as UTF-8, as the card read does.
    const EidDump card(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const EidItem &item : Items) {
        const std::optional<QString> v = card.value(item);
        if (v && v->size() > 2 * item.width) // a character is at most two UTF-16 units
            __builtin_trap();
    }
    const QString name = eidCustomerName(card.value(eid::Surname).value_or(QString()),
                                         card.value(eid::FirstNames).value_or(QString()));
    if (name.size() > 32)
        __builtin_trap();
    return 0;
}
