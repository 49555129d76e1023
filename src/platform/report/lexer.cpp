/*
 * Splits one line into tokens in a single pass from left to right, noting for each the column
 * where it starts. A successful list closes with an End token, even for a blank line, so an empty
 * list can only mean an error; the parsers rely on both.
 */
#include "platform/report/lexer.h"

namespace report {

QList<Token> tokenize(const QString &line, QString *error)
{
    QList<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    // Drops the tokens read so far, since callers recognize an error by the empty list.
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return QList<Token>();
    };
    while (i < n) {
        const QChar c = line[i];
        const int column = int(i) + 1;
        if (c.isSpace()) {
            ++i;
        } else if (c == u'#') {
            // Leaves the loop only; the End token is still added below.
            break;
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (line[i].isLetterOrNumber() || line[i] == u'_'))
                ++i;
            tokens.append({Token::Type::Name, line.mid(start, i - start), column});
        } else if (c.isDigit()
                   || (c == u'.' && i + 1 < n && line[i + 1].isDigit()
                       && (tokens.isEmpty() || tokens.last().type != Token::Type::Name))) {
            // A leading dot gets here only with a digit after it and no name before it: .5 is a
            // number, but in a.5 the dot stays a symbol.
            const qsizetype start = i;
            while (i < n && line[i].isDigit())
                ++i;
            // The dot is taken only when a digit follows, so "12." gives the number 12 and a
            // separate dot.
            if (i + 1 < n && line[i] == u'.' && line[i + 1].isDigit()) {
                ++i;
                while (i < n && line[i].isDigit())
                    ++i;
            }
            tokens.append({Token::Type::Number, line.mid(start, i - start), column});
        } else if (c == u'"' || c == u'\'') {
            QString text;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == c) {
                    // A doubled quote adds one quote and the string goes on: 'it''s' becomes it's.
                    // The other kind of quote needs no doubling.
                    if (i + 1 < n && line[i + 1] == c) {
                        text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                text += line[i++];
            }
            if (!closed)
                return fail(QStringLiteral("tekst zonder afsluitend aanhalingsteken"));
            tokens.append({Token::Type::String, text, column});
        } else {
            static const QStringList two = {QStringLiteral("=="),
                                            QStringLiteral("!="),
                                            QStringLiteral("<>"),
                                            QStringLiteral("<="),
                                            QStringLiteral(">=")};
            // Pairs are tried before single characters, otherwise <= would fall apart into < and
            // =. A lone ! is in neither list and is an error.
            const QString pair = line.mid(i, 2);
            if (two.contains(pair)) {
                tokens.append({Token::Type::Symbol, pair, column});
                i += 2;
            } else if (QStringLiteral("+-(),.=<>").contains(c)) {
                tokens.append({Token::Type::Symbol, QString(c), column});
                ++i;
            } else {
                return fail(QStringLiteral("onverwacht teken '%1'").arg(c));
            }
        }
    }
    tokens.append({Token::Type::End, QString(), int(n) + 1});
    return tokens;
}

} // namespace report
