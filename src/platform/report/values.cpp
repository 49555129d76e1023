/*
 * Sorts the alternatives a store value can hold into the five report types and derives emptiness,
 * truth and printed text from that one sorting. The other functions switch on typeOf() before
 * converting, so each conversion is asked only of a value of the fitting type.
 */
#include "platform/report/values.h"

namespace report {

Type typeOf(const Value &value)
{
    const auto &d = value.data();
    if (std::holds_alternative<std::monostate>(d))
        return Type::Null;
    if (std::holds_alternative<QString>(d) || std::holds_alternative<QByteArray>(d))
        return Type::Text;
    if (std::holds_alternative<store::Decimal>(d) || std::holds_alternative<qint64>(d)
        || std::holds_alternative<double>(d))
        return Type::Number;
    if (std::holds_alternative<QDate>(d) || std::holds_alternative<QDateTime>(d))
        return Type::Date;
    // Whatever the tests above do not name counts as a logical, so a new alternative in the
    // store's value needs its own test before this line.
    return Type::Logical;
}

bool isNumber(const Value &value)
{
    return typeOf(value) == Type::Number;
}

bool isEmpty(const Value &value)
{
    switch (typeOf(value)) {
    case Type::Null:
        return true;
    case Type::Text:
        // Text of spaces alone is empty too, so isTrue() gives false for it.
        return value.toText().trimmed().isEmpty();
    case Type::Number:
        return value.toDecimal().isZero();
    case Type::Date:
        return !value.toDate().isValid();
    case Type::Logical:
        return !value.toBool();
    }
    return true;
}

bool isTrue(const Value &value)
{
    if (typeOf(value) == Type::Logical)
        return value.toBool();
    return !isEmpty(value);
}

QString display(const Value &value, bool decimalComma)
{
    switch (typeOf(value)) {
    case Type::Null:
        return {};
    case Type::Text:
        return value.toText();
    case Type::Number: {
        QString s = value.toDecimal().toString();
        if (decimalComma)
            s.replace(u'.', u',');
        return s;
    }
    case Type::Date: {
        const QDate d = value.toDate();
        // An invalid date gives no text at all here, whereas applyPicture() gives blanks of the
        // picture's width.
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    case Type::Logical:
        return value.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    }
    return {};
}

} // namespace report
