#pragma once

// Small helpers the tests share: amounts and strings from literals, and whole files.

#include "store/decimal.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <string>

// An amount from its text, as "12.50"; the text is always a valid amount.
inline store::Decimal dec(const char *text)
{
    return store::Decimal::parse(QString::fromLatin1(text)).value();
}

// For the messages of failed assertions.
inline std::string s(const QString &text)
{
    return text.toStdString();
}

// The bytes of a file; `missing` when it cannot be read.
inline QByteArray readFile(const QString &path, const QByteArray &missing = {})
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : missing;
}

// Writes the file whole, making its folder first.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}
