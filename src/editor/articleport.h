#pragma once

#include "store/decimal.h"

#include <QList>
#include <QString>

#include <optional>

// What the line grid needs of the article codes and of the dialogs it opens, kept narrow so that
// the grid's handlers run without tables or windows in the tests.
namespace editor {

struct Article
{
    QString artikel;
    QString beschrijf; // as stored: trailing blanks up to the field's width included
    store::Decimal arteuros;
    store::Decimal artstock;
    bool voorraad = false; // stock-managed
};

// The width of an article's description as stored; a code that is not an article reads as
// this many blanks.
constexpr int articleDescriptionWidth = 50;

class ArticleCodes
{
public:
    virtual ~ArticleCodes() = default;
    // By the code's 16-character key; deleted articles are never found.
    virtual std::optional<Article> find(const QString &code) = 0;
    // Written at once; a code that is not an article writes nothing.
    virtual void setDescription(const QString &code, const QString &beschrijf) = 0;
    virtual void setPrice(const QString &code, const store::Decimal &arteuros) = 0;
    // The members of a group that exist, in the order of their numbers.
    virtual QList<Article> groupMembers(const QString &name) = 0;
};

class EditorDialogs
{
public:
    virtual ~EditorDialogs() = default;
    // The search form that asks for the words; nullopt when it, its pick list or a new-article
    // form opened from there was cancelled.
    virtual std::optional<Article> searchAsking(const QString &codeCell) = 0;
    // The pick list of the articles whose description holds the words (upper case).
    virtual std::optional<Article> searchWords(const QString &words, const QString &codeCell) = 0;
    // The new-article form for the typed code; nullopt when cancelled.
    virtual std::optional<Article> newArticle(const QString &codeCell) = 0;
    virtual void message(const QString &text) = 0;
};

} // namespace editor
