#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files (listings, logs, exports): Windows-1252 with CR LF line breaks.
namespace platform::textfile {

// Where each line's break stands: after it (the file ends with a break), or before it (the
// file begins with an empty line and ends without a break).
enum class LineBreak { After, Before };

// Characters that Windows-1252 lacks become '?'.
QByteArray encode(const QStringList &lines, LineBreak breaks = LineBreak::After);

// Writes the file whole, replacing an existing one only once the new one is complete.
bool write(const QString &path,
           const QStringList &lines,
           LineBreak breaks = LineBreak::After,
           QString *error = nullptr);
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// Adds lines at the end of a log, each ended by CR LF; makes the file when missing. What is
// there already is never rewritten.
bool append(const QString &path, const QStringList &lines, QString *error = nullptr);

// Line by line, for files written while a run goes on; nothing is written before commit().
class Writer
{
public:
    explicit Writer(QString path, LineBreak breaks = LineBreak::After)
        : m_path(std::move(path))
        , m_breaks(breaks)
    {}
    void line(const QString &text) { m_lines << text; }
    bool commit(QString *error = nullptr) const { return write(m_path, m_lines, m_breaks, error); }
    const QStringList &lines() const { return m_lines; }

private:
    QString m_path;
    LineBreak m_breaks;
    QStringList m_lines;
};

} // namespace platform::textfile
