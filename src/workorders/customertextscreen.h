#pragma once

#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}

// The older character-screen form of the current customer with its vehicle. It shows the
// customer in the previous version's layout (the VAT number in one entry behind "BE 0", the
// remark as four lines) and carries a new plate over to the invoice and quote books.
namespace lists {

inline const QString PlateTooShortMessage = QStringLiteral(
        "De nummerplaat moet minstens 5 karakter bevatten");
inline const QString PlateTakenMessage = QStringLiteral(
        "De nummerplaat bestaat reeds in de database voor klant ");

// The VAT entry of a stored number: "BE 0" for none. What to store of a typed entry: the whole
// entry, trimmed; nothing when it holds no more than that prefix.
QString vatEntry(const QString &klantbtw);
QString vatToStore(const QString &entry);

// The remark's first four lines, blank ones for lines it lacks; and the remark with those four
// replaced, its later lines kept, empty lines at its end dropped.
QStringList remarkLines(const QString &klantopm);
QString withRemarkLines(const QString &klantopm, const QStringList &lines);

// `haaltoon` on the customer current in slot 2, `factuur` in slot 1 (opened when it is not).
void haaltoon(app::RunContext &ctx);

} // namespace lists
