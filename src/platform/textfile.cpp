/*
 * Turns lists of lines into Windows-1252 bytes and puts bytes on disk, reporting failure as false
 * plus an optional Dutch message. Whole files go through QSaveFile, additions to a log through a
 * plain QFile opened for appending.
 */
#include "platform/textfile.h"

#include "store/codepage.h"

#include <QFile>
#include <QSaveFile>

namespace platform::textfile {

QByteArray encode(const QStringList &lines, LineBreak breaks)
{
    const store::CodePage &cp = store::CodePage::windows1252();
    QByteArray out;
    for (const QString &line : lines) {
        // Lines "a" and "b" give a CRLF b CRLF with After, and CRLF a CRLF b with Before; an empty
        // list gives no bytes either way.
        if (breaks == LineBreak::Before)
            out += "\r\n";
        out += cp.encode(line);
        if (breaks == LineBreak::After)
            out += "\r\n";
    }
    return out;
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // A failed open or short write skips commit(), so the old file stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1 kon niet geschreven worden: %2").arg(path, file.errorString());
    return false;
}

bool append(const QString &path, const QStringList &lines, QString *error)
{
    QFile file(path);
    const QByteArray bytes = encode(lines, LineBreak::After);
    // Flushing here lets a late write error reach the result instead of passing unnoticed in the
    // destructor.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size()
        && file.flush())
        return true;
    if (error)
        *error = QStringLiteral("%1 kon niet geschreven worden: %2").arg(path, file.errorString());
    return false;
}

bool write(const QString &path, const QStringList &lines, LineBreak breaks, QString *error)
{
    return writeBytes(path, encode(lines, breaks), error);
}

} // namespace platform::textfile
