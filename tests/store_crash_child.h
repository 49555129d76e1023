#pragma once

// What the crash test's child writes and the test checks: the tables, and the texts every
// record of them must carry, so that a torn write shows.

#include <QString>

namespace crashcase {

constexpr int Documents = 5;

// In the primary directory: log (plain appends and replaces), docs, lines, stock; in the
// secondary directory: pay. A unit of work saves one document over all but log.
inline QString logText(quint32 seq, int version)
{
    return QStringLiteral("%1:%2").arg(seq).arg(version);
}
inline QString logMemo(quint32 seq, int version)
{
    return QStringLiteral("%1/%2 ").arg(seq).arg(version).repeated(
            1 + int(seq * 7 + version * 13) % 60);
}
inline QString docMemo(int doc, int version)
{
    return QStringLiteral("doc %1 v%2 ")
            .arg(doc)
            .arg(version)
            .repeated(1 + (doc + version * 5) % 40);
}
inline QString lineMemo(int doc, int version, int line)
{
    return QStringLiteral("%1.%2.%3 ")
            .arg(doc)
            .arg(version)
            .arg(line)
            .repeated(1 + (version + line * 11) % 30);
}

} // namespace crashcase
