#pragma once

#include "platform/report/lexer.h"
#include "platform/report/values.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace report {

// What names mean while a template runs.
class Scope
{
public:
    virtual ~Scope() = default;
    // nullopt: the name means nothing here. A known name without a value gives an empty value.
    virtual std::optional<Value> name(const QString &name) const = 0;     // a bare name
    virtual std::optional<Value> variable(const QString &name) const = 0; // m.name
    virtual std::optional<Value> field(const QString &alias, const QString &field) const = 0;
    virtual bool isArray(const QString &name) const = 0;
    // nullopt when the index (from 1) is out of range.
    virtual std::optional<Value> element(const QString &array, qint64 index) const = 0;
    virtual int page() const = 0;
    virtual bool decimalComma() const = 0;
};

struct Node;

// The template's small, pure expression language: field names (bare for the driving rows,
// alias.field for the current records of other tables), variables (bare, or m.name), array
// elements name(n), literals ("text", 'text', 12.50, true, false), + (sum of two numbers,
// otherwise concatenation), - (numbers), comparisons (= == != <> < <= > >=, exact), and, or,
// not, and the functions if(c, a, b), trim, ltrim, rtrim, upper, lower, empty, format(value,
// picture), replicate(text, count), left(text, count), at(part, text) (the position of part in
// text counted from 1, 0 when absent) and page().
class Expression
{
public:
    Expression() = default;
    bool isNull() const { return !m_root; }

    // Parses from tokens[pos] and leaves pos on the first token that cannot continue it.
    static std::optional<Expression> parse(const QList<Token> &tokens, int &pos, QString *error);
    // Parses a whole text.
    static std::optional<Expression> parse(const QString &text, QString *error);

    // A message naming the first name that means nothing in the scope; empty when every name
    // is known.
    QString unknownName(const Scope &scope) const;
    // The value; on a failure (an index out of range, '-' on texts) an empty value and the
    // reason in error, when that is still empty.
    Value evaluate(const Scope &scope, QString *error) const;

private:
    std::shared_ptr<const Node> m_root;
};

} // namespace report
