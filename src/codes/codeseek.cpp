/*
 * Seeks articles by a normalised key, switching to code order for the seek and back afterwards.
 */
#include "codes/codeseek.h"

#include "store/workareas.h"

namespace codes {

QString codeKey(const QString &code)
{
    return code.toUpper().leftJustified(codeLength, u' ', true);
}

bool seekCode(store::WorkArea &codes, const QString &code)
{
    const QString previous = codes.order();
    const bool other = previous != QStringLiteral("artikel");
    if (other && !codes.setOrder(QStringLiteral("artikel")).ok())
        return false;
    const bool found = codes.seek(codeKey(code), store::WorkArea::SeekMode::Exact);
    if (other) {
        // The record number carries the result across the change of order, so it must be read
        // before the old order returns.
        const quint32 at = codes.recno();
        codes.setOrder(previous);
        codes.go(found ? at : 0); // 0: end of file
    }
    return found;
}

} // namespace codes
