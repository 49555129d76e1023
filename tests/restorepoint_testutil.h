#pragma once

// What a restore point holds, read back for the tests.

#include "platform/archive.h"
#include "store/table.h"

#include <QStringList>
#include <QTemporaryDir>

namespace restorepointtest {

// The Car-Pass password field of every record of the configuration the point holds.
inline QStringList passwords(const QString &zip)
{
    QTemporaryDir out;
    if (!platform::archive::extract(
                zip, out.path(), {QStringLiteral("fcvar.dbf"), QStringLiteral("fcvar.fpt")}))
        return {QStringLiteral("<not extracted>")};
    store::Error error;
    auto table = store::Table::open(
            out.filePath(QStringLiteral("fcvar.dbf")), store::OpenMode::Shared, &error);
    if (!table)
        return {error.reason};
    QStringList values;
    const int field = table->fieldIndex(u"cppass");
    for (quint32 r = 1; r <= table->recordCount(); ++r)
        values.append(table->value(r, field).toText());
    return values;
}

} // namespace restorepointtest
