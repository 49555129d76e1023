#pragma once

#include "store/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <variant>

namespace store {

// One field value as the store hands it out. A blank field reads as its type's blank:
// text empty, numbers 0, dates invalid (empty), logicals false; isNull() tells a blank
// number or date from a stored zero where the file makes the difference.
class Value
{
public:
    using Data = std::variant<std::monostate, QString, Decimal, QDate, bool, qint64, double,
                              QDateTime, QByteArray>;

    Value() = default;
    Value(const QString &v) : m_data(v) {}
    Value(const char *v) : m_data(QString::fromUtf8(v)) {}
    Value(const Decimal &v) : m_data(v) {}
    Value(int v) : m_data(Decimal(v)) {}
    Value(const QDate &v) : m_data(v) {}
    Value(bool v) : m_data(v) {}
    Value(const QDateTime &v) : m_data(v) {}
    static Value integer(qint64 v) { Value r; r.m_data = v; return r; }
    static Value real(double v) { Value r; r.m_data = v; return r; }
    static Value bytes(const QByteArray &v) { Value r; r.m_data = v; return r; }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    const Data &data() const { return m_data; }

    QString toText() const;
    Decimal toDecimal() const;
    QDate toDate() const;
    bool toBool() const;
    qint64 toInt() const;
    double toDouble() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

    bool operator==(const Value &o) const = default;

private:
    Data m_data;
};

} // namespace store
