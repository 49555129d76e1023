/*
 * Connects the line grid to the article table and to the search and new-article forms. Both
 * adapters work through the current record of the codes work area: a seek or a form places it, and
 * currentArticle then copies it out. The forms report a cancel through two shared flags, which are
 * cleared before a form opens and read after it closes.
 */
#include "editor/articleadapters.h"

#include "app/runcontext.h"
#include "codes/articlesearch.h"
#include "codes/codeseek.h"
#include "codes/groupcodes.h"
#include "codes/newarticle.h"

namespace editor {

namespace {

store::WorkArea &codesArea(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::codes);
}

// The current article; its description as stored, blanks up to the field's width included.
Article currentArticle(const store::WorkArea &codes)
{
    Article a;
    a.artikel = codes.text(u"artikel");
    // A description of 3 characters gets 47 blanks here. The grid compares its row text with this
    // padded form to see whether a row already holds the article.
    a.beschrijf = codes.text(u"beschrijf").leftJustified(articleDescriptionWidth, u' ');
    a.arteuros = codes.number(u"arteuros");
    a.artstock = codes.number(u"artstock");
    a.voorraad = codes.logical(u"voorraad");
    return a;
}

} // namespace

TableArticleCodes::TableArticleCodes(app::RunContext &ctx)
    : m_ctx(ctx)
{}

std::optional<Article> TableArticleCodes::find(const QString &code)
{
    store::WorkArea &codes = codesArea(m_ctx);
    // The seek moves the table to the article, so it has to succeed before currentArticle reads
    // the record.
    if (!codes::seekCode(codes, code))
        return std::nullopt;
    return currentArticle(codes);
}

void TableArticleCodes::setDescription(const QString &code, const QString &beschrijf)
{
    store::WorkArea &codes = codesArea(m_ctx);
    if (codes::seekCode(codes, code))
        codes.replace(u"beschrijf", beschrijf);
}

void TableArticleCodes::setPrice(const QString &code, const store::Decimal &arteuros)
{
    store::WorkArea &codes = codesArea(m_ctx);
    if (codes::seekCode(codes, code))
        codes.replace(u"arteuros", arteuros);
}

QList<Article> TableArticleCodes::groupMembers(const QString &name)
{
    QList<Article> members;
    for (const codes::GroupMember &m : codes::groupMembers(codesArea(m_ctx), name)) {
        // Only code, description and price are filled; artstock and voorraad keep their defaults,
        // so a stock question needs a find of its own.
        Article a;
        a.artikel = m.artikel;
        a.beschrijf = m.beschrijf.leftJustified(articleDescriptionWidth, u' ');
        a.arteuros = m.arteuros;
        members.append(a);
    }
    return members;
}

FormEditorDialogs::FormEditorDialogs(app::RunContext &ctx)
    : m_ctx(ctx)
{}

std::optional<Article> FormEditorDialogs::currentUnlessCancelled() const
{
    const app::SharedVars &vars = m_ctx.vars;
    const store::WorkArea &codes = codesArea(m_ctx);
    // Either flag counts, because a search can lead on to the new-article form. At end of file
    // there is no record to copy.
    if (vars.zoekcodecancel || vars.nieuwecodecancel || codes.eof())
        return std::nullopt;
    return currentArticle(codes);
}

std::optional<Article> FormEditorDialogs::searchAsking(const QString &codeCell)
{
    // A flag left set by an earlier form would make this search look cancelled.
    m_ctx.vars.zoekcodecancel = false;
    m_ctx.vars.nieuwecodecancel = false;
    {
        // The block ends the life of the search order object before the chosen record is read.
        codes::SearchOrder order(m_ctx);
        codes::zoekcode(m_ctx, codeCell);
    }
    return currentUnlessCancelled();
}

std::optional<Article> FormEditorDialogs::searchWords(const QString &words, const QString &codeCell)
{
    app::SharedVars &vars = m_ctx.vars;
    vars.zoekcodecancel = false;
    vars.nieuwecodecancel = false;
    vars.zoekbes = words;
    // pickByWords is not given the words; it is called after they are placed in the shared
    // variables.
    codes::setSearchWords(vars, codes::splitSearchText(words));
    {
        codes::SearchOrder order(m_ctx);
        codes::pickByWords(m_ctx, codeCell);
    }
    return currentUnlessCancelled();
}

std::optional<Article> FormEditorDialogs::newArticle(const QString &codeCell)
{
    m_ctx.vars.zoekcodecancel = false;
    m_ctx.vars.nieuwecodecancel = false;
    codes::nieuwecode(m_ctx, codeCell);
    return currentUnlessCancelled();
}

void FormEditorDialogs::message(const QString &text)
{
    m_ctx.ui().message(text);
}

} // namespace editor
