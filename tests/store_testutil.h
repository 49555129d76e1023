#pragma once

// Helpers shared by the table store's tests.

#include "store/table.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <ostream>

namespace store {
// Shows a Value in test failures.
void PrintTo(const Value &value, std::ostream *os);
} // namespace store

namespace storetest {

// The JSON a sidecar file or tests/dbf_to_json.py holds.
QJsonObject readJson(const QString &path);
QJsonObject parseJson(const QByteArray &bytes, QString *error);

// Compares what the store read with a value of the sidecar format; the difference in words,
// or nothing when they agree.
std::optional<QString> differs(const store::Value &value, char type, const QJsonValue &expected);

// Every field and record of table against the sidecar; the differences found.
QStringList compareTable(const store::Table &table, const QJsonObject &json);

// Copies every file of dir whose base name is base (any extension) into target.
void copyTableFiles(const QString &dir, const QString &base, const QString &target);

// Numbers written into a file's bytes, to damage a header or a memo block.
inline void putLe16(QByteArray &b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

inline void putBe32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

} // namespace storetest
