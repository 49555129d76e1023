#pragma once

#include <QList>
#include <QString>

namespace report {

struct Token
{
    enum class Type { Name, Number, String, Symbol, End };
    Type type = Type::End;
    QString text;   // a string's content without its quotes
    int column = 0; // 1-based

    bool is(Type t, QStringView s) const
    {
        return type == t && text.compare(s, Qt::CaseInsensitive) == 0;
    }
    bool isName(QStringView s) const { return is(Type::Name, s); }
    bool isSymbol(QStringView s) const { return type == Type::Symbol && text == s; }
};

// The tokens of one line of a template: names, numbers, strings in double or single quotes (a
// doubled quote stands for one), and the symbols + - ( ) , . = == != <> < <= > >=. A '#'
// outside a string ends the line. The list ends with an End token; on a lexical error it is
// empty and the error says why.
QList<Token> tokenize(const QString &line, QString *error);

} // namespace report
