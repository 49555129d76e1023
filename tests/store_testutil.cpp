/*
 * Compares a table as the store reads it with a JSON description of the same table made by another
 * reader, and gives the differences as lines of text for a test to report. compareTable checks the
 * structure first and then each record, and leaves every single value to differs, which picks its
 * way of comparing by the field's type letter. The other functions parse the JSON, copy a table's
 * files and let the test framework print a Value. Nothing is kept between calls.
 */
#include "store_testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace store {
// Has to be in the namespace of Value, because GoogleTest finds a PrintTo through its argument's
// namespace. Without it, a failed comparison of rows would not show readable values.
void PrintTo(const Value &value, std::ostream *os)
{
    // Indexed by the variant's alternative, so the names must stay in the order of the
    // alternatives and grow with them.
    static const char *const kinds[] = {
            "null", "text", "decimal", "date", "bool", "integer", "double", "datetime", "bytes"};
    *os << kinds[value.data().index()] << " \"" << value.toText().toStdString() << '"';
}
} // namespace store

namespace storetest {

using store::Decimal;
using store::Value;

// Unreadable text gives an empty object. The error pointer may be null; otherwise it receives the
// message, or an empty string on success.
QJsonObject parseJson(const QByteArray &bytes, QString *error)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &e);
    if (error)
        *error = e.error == QJsonParseError::NoError ? QString() : e.errorString();
    return doc.object();
}

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseJson(f.readAll(), nullptr);
}

// Takes off spaces only. Tabs and the line ends of a memo stay, so a difference there is still
// found.
static QString rightTrimmed(QString s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    s.truncate(end);
    return s;
}

// JSON numbers arrive as doubles; their shortest text is the decimal the writer meant.
static std::optional<Decimal> jsonDecimal(const QJsonValue &v)
{
    // A number given as text is parsed digit by digit, without passing through a double. For a
    // real JSON number, the fixed notation keeps exponents out: 0.1 becomes "0.1".
    if (v.isString())
        return Decimal::parse(v.toString());
    return Decimal::parse(QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest));
}

// Gives nothing when the two agree and an explanation when they don't, so the caller can use the
// result directly as its condition.
std::optional<QString> differs(const Value &value, char type, const QJsonValue &expected)
{
    auto shortened = [](QString text) {
        return text.size() > 120 ? text.left(120) + QStringLiteral("...") : text;
    };
    auto mismatch = [&](const QString &got) -> std::optional<QString> {
        // The expected value is put in an array because a JSON document can't hold a bare value;
        // it therefore appears in square brackets.
        return QStringLiteral("store read %1, expected %2")
                .arg(shortened(got),
                     shortened(QString::fromUtf8(
                             QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact))));
    };
    switch (type) {
    case 'C':
    case 'M': {
        // Only the store's text is trimmed; the JSON is expected to come without spaces at the
        // end.
        const QString got = rightTrimmed(value.toText());
        if (got != expected.toString())
            return mismatch(QLatin1Char('"') + got + QLatin1Char('"'));
        return std::nullopt;
    }
    case 'N':
    case 'F':
    case 'Y': {
        // A blank number is not zero: null in the JSON matches only a null value.
        if (expected.isNull())
            return value.isNull() ? std::nullopt : mismatch(value.toText());
        const auto want = jsonDecimal(expected);
        if (value.isNull() || !want || value.toDecimal() != *want)
            return mismatch(value.isNull() ? QStringLiteral("blank") : value.toText());
        return std::nullopt;
    }
    case 'B':
        // Compared exactly, without a margin. 17 digits are enough to tell any two doubles apart
        // in the message.
        if (value.toDouble() != expected.toDouble())
            return mismatch(QString::number(value.toDouble(), 'g', 17));
        return std::nullopt;
    case 'I':
        if (value.toInt() != expected.toInteger())
            return mismatch(QString::number(value.toInt()));
        return std::nullopt;
    case 'D': {
        // A blank date becomes an empty text, and so does a null in the JSON, so the two match.
        // Dates with a time, below, work the same way and are compared to the second.
        const QDate d = value.toDate();
        const QString got = d.isValid() ? d.toString(Qt::ISODate) : QString();
        if (got != expected.toString())
            return mismatch(got.isEmpty() ? QStringLiteral("empty") : got);
        return std::nullopt;
    }
    case 'T': {
        const QDateTime dt = value.toDateTime();
        const QString got = dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                         : QString();
        if (got != expected.toString())
            return mismatch(got.isEmpty() ? QStringLiteral("empty") : got);
        return std::nullopt;
    }
    case 'L':
        // Keeps a blank logical field apart from false, which toBool alone could not do.
        if (expected.isNull())
            return value.isNull() ? std::nullopt : mismatch(value.toText());
        if (value.isNull() || value.toBool() != expected.toBool())
            return mismatch(value.isNull() ? QStringLiteral("blank") : value.toText());
        return std::nullopt;
    default:
        // Other types are compared as raw bytes, written in hexadecimal.
        if (QString::fromLatin1(value.toBytes().toHex()) != expected.toString())
            return mismatch(QString::fromLatin1(value.toBytes().toHex()));
        return std::nullopt;
    }
}

// An empty list means the two agree. Most differences are collected rather than ending the
// comparison, so one run shows them all.
QStringList compareTable(const store::Table &table, const QJsonObject &json)
{
    QStringList problems;
    if (table.version() != json.value(u"version").toInt())
        problems << QStringLiteral("version 0x%1").arg(table.version(), 0, 16);
    const QJsonArray fields = json.value(u"fields").toArray();
    if (table.fields().size() != fields.size()) {
        problems << QStringLiteral("%1 fields, expected %2")
                            .arg(table.fields().size())
                            .arg(fields.size());
        // The fields below are matched by position, so with unequal counts there is nothing
        // sensible left to compare.
        return problems;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QJsonObject f = fields[i].toObject();
        const store::Field &got = table.fields()[i];
        if (got.name != f.value(u"name").toString()
            || got.type != f.value(u"type").toString().toLatin1().at(0)
            || got.length != f.value(u"length").toInt()
            || got.decimals != f.value(u"decimals").toInt())
            problems << QStringLiteral("field %1 is %2 %3(%4,%5)")
                                .arg(i)
                                .arg(got.name)
                                .arg(QLatin1Char(got.type))
                                .arg(got.length)
                                .arg(got.decimals);
    }
    const QJsonArray records = json.value(u"records").toArray();
    if (table.recordCount() != quint32(records.size()))
        problems << QStringLiteral("%1 records, expected %2")
                            .arg(table.recordCount())
                            .arg(records.size());
    // Goes no further than the shorter side; the difference in count has already been noted.
    const quint32 n = qMin<quint32>(table.recordCount(), quint32(records.size()));
    for (quint32 r = 1; r <= n; ++r) {
        // The store counts records from 1, the JSON array from 0.
        const QJsonObject rec = records[r - 1].toObject();
        if (table.isDeleted(r) != rec.value(u"deleted").toBool())
            problems << QStringLiteral("record %1: deleted flag").arg(r);
        const QJsonObject values = rec.value(u"values").toObject();
        for (qsizetype i = 0; i < table.fields().size(); ++i) {
            const store::Field &f = table.fields()[i];
            if (auto why = differs(table.value(r, int(i)), f.type, values.value(f.name)))
                problems << QStringLiteral("record %1, %2: %3").arg(r).arg(f.name, *why);
        }
    }
    return problems;
}

void copyTableFiles(const QString &dir, const QString &base, const QString &target)
{
    const QDir d(dir);
    for (const QString &name : d.entryList(QDir::Files)) {
        // Looks at everything before the last dot, so "werkbon.dbf" and "werkbon.fpt" belong to
        // "werkbon", but "werkbon.dbf.new" does not. The base name must match in case too.
        if (QFileInfo(name).completeBaseName() == base)
            QFile::copy(d.filePath(name), QDir(target).filePath(name));
    }
}

} // namespace storetest
