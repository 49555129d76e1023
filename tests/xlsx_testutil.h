#pragma once

// Reads back the first sheet of a workbook as rows of cell texts, for the export tests.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

namespace xlsxtest {

inline QByteArray member(const QString &xlsx, const char *name)
{
    int err = 0;
    zip_t *z = zip_open(xlsx.toLocal8Bit().constData(), ZIP_RDONLY, &err);
    QByteArray out;
    if (!z)
        return out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        if (zip_file_t *f = zip_fopen(z, name, 0)) {
            out.resize(qsizetype(st.size));
            out.resize(qsizetype(zip_fread(f, out.data(), st.size)));
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

// Shared strings by their index, numbers and logicals as written ("1" for TRUE); the first
// sheet unless another is named ("sheet2").
inline QList<QStringList> rows(const QString &xlsx, const char *sheet = "sheet1")
{
    QStringList strings;
    QXmlStreamReader s(member(xlsx, "xl/sharedStrings.xml"));
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == u"si")
            strings << QString();
        else if (s.isStartElement() && s.name() == u"t" && !strings.isEmpty())
            strings.last() += s.readElementText();
    }
    QList<QStringList> out;
    QXmlStreamReader x(member(xlsx, (QByteArray("xl/worksheets/") + sheet + ".xml").constData()));
    bool shared = false;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            out << QStringList();
        } else if (x.name() == u"c" && !out.isEmpty()) {
            shared = x.attributes().value(QStringLiteral("t")) == u"s";
            // Cells left out of a row are empty: fill up to the cell's column letter.
            const QString ref = x.attributes().value(QStringLiteral("r")).toString();
            int col = 0;
            for (QChar c : ref) {
                if (!c.isLetter())
                    break;
                col = col * 26 + (c.unicode() - u'A' + 1);
            }
            while (out.last().size() < col - 1)
                out.last() << QString();
            out.last() << QString();
        } else if (x.name() == u"v" && !out.isEmpty() && !out.last().isEmpty()) {
            const QString v = x.readElementText();
            out.last().last() = shared ? strings.value(v.toInt()) : v;
        }
    }
    return out;
}

} // namespace xlsxtest
