#pragma once

#include "store/decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace app {
class RunContext;
struct SharedVars;
} // namespace app
namespace store {
class WorkArea;
}

// Finding an article by the words of its description while a document is edited. Every form
// here works on the article table open in slot 3 and leaves the article it found current.
namespace codes {

// The words of a search text, under the names the editors share them by.
struct SearchWords
{
    QString zoekbes1; // word 1: the text before the first blank
    QString zoekbes2; // the text after the first blank
    QString zoekbes3; // word 2
    QString zoekbes4; // word 3: everything after word 2, further blanks included
    bool operator==(const SearchWords &) const = default;
};

// Trailing blanks are ignored, leading ones are not: a leading blank or two blanks in a row
// give an empty word. A text without a blank is all three words; with two words the second
// is words 2 and 3 alike.
SearchWords splitSearchText(const QString &text);
void setSearchWords(app::SharedVars &vars, const SearchWords &words);
SearchWords searchWords(const app::SharedVars &vars);

// Whether the description holds the three words, each without its trailing blanks, in any
// case. An empty word matches no description.
bool descriptionMatches(const QString &beschrijf, const SearchWords &words);

// The order the search lists the articles in while it lives: highest stock first when stock
// management is on; code order again afterwards.
class SearchOrder
{
public:
    explicit SearchOrder(app::RunContext &ctx);
    ~SearchOrder();
    SearchOrder(const SearchOrder &) = delete;
    SearchOrder &operator=(const SearchOrder &) = delete;

private:
    store::WorkArea &m_codes;
};

// Restricts the articles to those matching the shared search words, goes to the first, opens
// the pick list and lifts the restriction when it closes. `codeCell` is the line's code, for
// a new article made from the pick list.
void pickByWords(app::RunContext &ctx, const QString &codeCell);

// The search dialog: asks for the search text (offered from `zoekbes`) and picks from the
// articles holding its words. Escape, or a text left empty, sets `zoekcodecancel`.
void zoekcode(app::RunContext &ctx, const QString &codeCell);

// The pick list of the articles that the caller's restriction lets through, in the caller's
// order, shown by the services' article-search host (see articlesearchhost.h).
void codezoek(app::RunContext &ctx, const QString &codeCell);

// The state and actions of the pick list, without widgets.
class CodePickList
{
public:
    struct Row
    {
        quint32 recno;
        QString artikel;
        QString beschrijf;
        store::Decimal arteuros;
        store::Decimal artstock;
    };

    // Reads the rows and puts the table back where it stood.
    CodePickList(app::RunContext &ctx, const QString &codeCell);

    const QList<Row> &rows() const { return m_rows; }
    bool stockShown() const { return m_stockShown; }
    // Three captions, or four with the stock.
    QStringList captions() const;
    QString newCodeCaption() const;
    QString cancelCaption() const;
    // A row as one fixed-pitch line, for the plain pick list.
    QString line(int row) const;

    // Enter or a click: the row's article becomes current. With no row under the cursor (an
    // empty list) it counts as a cancel.
    void choose(int row);
    // The Cancel button and Escape.
    void cancel();
    // "Nieuwe code": the new-article form for the line's code.
    void newCode();

private:
    app::RunContext &m_ctx;
    QString m_codeCell;
    QList<Row> m_rows;
    bool m_stockShown;
    bool m_french;
};

} // namespace codes
