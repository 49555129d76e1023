/*
 * Finds an article by the words of its description and leaves it current in slot 3. zoekcode()
 * asks for the text and shares its words, pickByWords() turns the shared words into a filter, and
 * codezoek() builds a CodePickList from the articles that pass and hands it to the host. Results
 * come back through shared state instead of return values: the current record for a pick,
 * zoekcodecancel for a cancel. The code here only ever sets that flag to true, so a caller has to
 * clear it before starting a search.
 */
#include "codes/articlesearch.h"

#include "app/runcontext.h"
#include "codes/articlesearchhost.h"
#include "codes/newarticle.h"
#include "config/fcvarrecord.h"
#include "store/workareas.h"

namespace codes {

namespace {

// No description is longer, so a longer text could never be found.
constexpr int searchLength = 50;

// Only the blank character counts: a tab at the end stays, and so does a leading blank. A text of
// nothing but blanks comes back empty, which zoekcode() and descriptionMatches() rely on.
QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

store::WorkArea &codesArea(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::codes);
}

config::FcVar fcvar(app::RunContext &ctx)
{
    return config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
}

} // namespace

// "houten deur wit 80 " gives zoekbes1 "houten", zoekbes2 "deur wit 80", zoekbes3 "deur" and
// zoekbes4 "wit 80".
SearchWords splitSearchText(const QString &text)
{
    const QString t = withoutTrailingBlanks(text);
    const qsizetype blank = t.indexOf(u' ');
    // The single word is repeated as words 2 and 3 because descriptionMatches() rejects an empty
    // word; left empty, they would make a one-word search find nothing.
    if (blank < 0)
        return {t, QString(), t, t};
    SearchWords w;
    w.zoekbes1 = t.left(blank);
    w.zoekbes2 = t.mid(blank + 1);
    const qsizetype next = w.zoekbes2.indexOf(u' ');
    if (next < 0) {
        w.zoekbes3 = w.zoekbes4 = w.zoekbes2;
    } else {
        w.zoekbes3 = w.zoekbes2.left(next);
        w.zoekbes4 = w.zoekbes2.mid(next + 1);
    }
    return w;
}

void setSearchWords(app::SharedVars &vars, const SearchWords &words)
{
    vars.zoekbes1 = words.zoekbes1;
    vars.zoekbes2 = words.zoekbes2;
    vars.zoekbes3 = words.zoekbes3;
    vars.zoekbes4 = words.zoekbes4;
}

SearchWords searchWords(const app::SharedVars &vars)
{
    return {vars.zoekbes1, vars.zoekbes2, vars.zoekbes3, vars.zoekbes4};
}

// zoekbes2 is not tested, as zoekbes3 and zoekbes4 cover its text. Words match anywhere, so "deur"
// finds "Voordeurslot", while a last word such as "wit 80" must occur as one piece. The explicit
// test for an empty word is needed because contains() is true for an empty string.
bool descriptionMatches(const QString &beschrijf, const SearchWords &words)
{
    for (const QString *word : {&words.zoekbes1, &words.zoekbes3, &words.zoekbes4}) {
        const QString w = withoutTrailingBlanks(*word);
        if (w.isEmpty() || !beschrijf.contains(w, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

SearchOrder::SearchOrder(app::RunContext &ctx)
    : m_codes(codesArea(ctx))
{
    // Without stock management the order is left as the caller set it, yet the destructor sets
    // code order in both cases.
    if (fcvar(ctx).stockbeh)
        m_codes.setOrder(QStringLiteral("artstock"));
}

SearchOrder::~SearchOrder()
{
    m_codes.setOrder(QStringLiteral("artikel"));
}

void pickByWords(app::RunContext &ctx, const QString &codeCell)
{
    store::WorkArea &codes = codesArea(ctx);
    const SearchWords words = searchWords(ctx.vars);
    // The words are captured by value, so the filter keeps testing the same words even if the
    // shared ones change while the list is open.
    codes.setFilter([words](const store::WorkArea &area) {
        return descriptionMatches(area.text(u"beschrijf"), words);
    });
    // CodePickList returns to the position set here after reading its rows, so a cancelled pick
    // does not bring back the article that was current before the search.
    codes.goTop();
    codezoek(ctx, codeCell);
    codes.clearFilter();
}

void zoekcode(app::RunContext &ctx, const QString &codeCell)
{
    app::SharedVars &vars = ctx.vars;
    const bool french = fcvar(ctx).frans;
    const app::TextInput input{french ? QStringLiteral("cherchez sur description")
                                      : QStringLiteral("Zoeken op beschrijving van het artikel :"),
                               QStringLiteral("zoekcode"),
                               withoutTrailingBlanks(vars.zoekbes),
                               QString(),
                               searchLength};
    const std::optional<QString> typed = ctx.ui().askText(input);
    if (!typed) {
        vars.zoekcodecancel = true;
        return;
    }
    // Stored before the check for an empty text, so a blank entry also replaces the text offered
    // next time, whereas Escape keeps the old one.
    vars.zoekbes = *typed;
    // Nothing to search for: the line must not be filled from whatever article is current.
    if (withoutTrailingBlanks(*typed).isEmpty()) {
        vars.zoekcodecancel = true;
        return;
    }
    // The words must be shared first: pickByWords() takes them from the shared variables, not from
    // an argument.
    setSearchWords(vars, splitSearchText(*typed));
    pickByWords(ctx, codeCell);
}

void codezoek(app::RunContext &ctx, const QString &codeCell)
{
    CodePickList list(ctx, codeCell);
    articleSearchHost(ctx).pick(list);
}

CodePickList::CodePickList(app::RunContext &ctx, const QString &codeCell)
    : m_ctx(ctx)
    , m_codeCell(codeCell)
{
    const config::FcVar fc = fcvar(ctx);
    m_stockShown = fc.stockbeh;
    m_french = fc.frans;
    store::WorkArea &codes = codesArea(ctx);
    const quint32 at = codes.recno();
    // The walk follows the filter and order in force on the table, so both must be set before the
    // list is built. An index in m_rows is the row number that choose() and line() expect.
    for (codes.goTop(); !codes.eof(); codes.skip())
        m_rows.append({codes.recno(),
                       codes.text(u"artikel"),
                       codes.text(u"beschrijf"),
                       codes.number(u"arteuros"),
                       codes.number(u"artstock")});
    codes.go(at);
}

QStringList CodePickList::captions() const
{
    QStringList c = m_french ? QStringList{QStringLiteral("Article"),
                                           QStringLiteral("Description"),
                                           QStringLiteral("Prix de vente")}
                             : QStringList{QStringLiteral("Artikel"),
                                           QStringLiteral("Beschrijf"),
                                           QStringLiteral("Arteuros")};
    if (m_stockShown)
        c.append(m_french ? QStringLiteral("En stock") : QStringLiteral("Artstock"));
    return c;
}

QString CodePickList::newCodeCaption() const
{
    return m_french ? QStringLiteral("Nouvelle code") : QStringLiteral("Nieuwe code");
}

QString CodePickList::cancelCaption() const
{
    return m_french ? QStringLiteral("Retour") : QStringLiteral("Cancel");
}

// The columns take 16, 50 and 8 characters with a blank between them, 76 in all, or 85 with the
// stock. Justifying pads but does not cut, so a longer value pushes the rest of its line to the
// right.
QString CodePickList::line(int row) const
{
    const Row &r = m_rows.at(row);
    QString out = r.artikel.leftJustified(16) + u' ' + r.beschrijf.leftJustified(searchLength)
                  + u' ' + r.arteuros.toString(2).rightJustified(8);
    if (m_stockShown)
        out += u' ' + r.artstock.toString(2).rightJustified(8);
    return out;
}

void CodePickList::choose(int row)
{
    if (row < 0 || row >= m_rows.size()) {
        cancel();
        return;
    }
    // Goes by the record number kept when the rows were read, so the row's place in the table's
    // present order does not matter.
    codesArea(m_ctx).go(m_rows.at(row).recno);
}

void CodePickList::cancel()
{
    m_ctx.vars.zoekcodecancel = true;
}

void CodePickList::newCode()
{
    nieuwecode(m_ctx, m_codeCell);
}

} // namespace codes
