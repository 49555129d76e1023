#pragma once

// Fakes of the article codes and the dialogs for the line grid's tests, and small builders.

#include "editor/articleport.h"
#include "editor/linegrid.h"
#include "gtest_printers.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include <deque>
#include <ostream>

namespace gridtest {

// An article as the table gives it: the description padded to the field's width.
inline editor::Article article(const char *code,
                               const char *description,
                               const char *price,
                               const char *stock = "0",
                               bool voorraad = false)
{
    return {QString::fromLatin1(code).leftJustified(16),
            QString::fromLatin1(description).leftJustified(editor::articleDescriptionWidth),
            dec(price),
            dec(stock),
            voorraad};
}

class FakeCodes : public editor::ArticleCodes
{
public:
    void add(const editor::Article &a) { articles[a.artikel.trimmed().toUpper()] = a; }

    std::optional<editor::Article> find(const QString &code) override
    {
        const auto it = articles.constFind(code.trimmed().toUpper());
        if (it == articles.cend())
            return std::nullopt;
        return *it;
    }
    void setDescription(const QString &code, const QString &beschrijf) override
    {
        descriptionWrites.append(code + u'=' + beschrijf.trimmed());
    }
    void setPrice(const QString &code, const store::Decimal &arteuros) override
    {
        priceWrites.append(code + u'=' + arteuros.toString(2));
    }
    QList<editor::Article> groupMembers(const QString &name) override
    {
        QList<editor::Article> members;
        for (int p = 1; p <= 179; ++p) {
            if (const auto a = find(name + QString::number(p)))
                members.append(*a);
        }
        return members;
    }

    QMap<QString, editor::Article> articles;
    QStringList descriptionWrites;
    QStringList priceWrites;
};

// Each dialog answers from a script: an article code to pick (from the codes, or one the form
// creates), or an empty string to cancel.
class FakeDialogs : public editor::EditorDialogs
{
public:
    explicit FakeDialogs(FakeCodes &codes)
        : m_codes(codes)
    {}

    std::optional<editor::Article> searchAsking(const QString &) override
    {
        calls.append(QStringLiteral("zoekcode"));
        return answer();
    }
    std::optional<editor::Article> searchWords(const QString &words, const QString &) override
    {
        calls.append(QStringLiteral("codezoek:") + words);
        return answer();
    }
    std::optional<editor::Article> newArticle(const QString &codeCell) override
    {
        calls.append(QStringLiteral("nieuwecode:") + codeCell);
        return answer();
    }
    void message(const QString &text) override { messages.append(text); }

    std::deque<QString> answers;
    QMap<QString, editor::Article> toCreate; // made by the new-article form when it answers
    QStringList calls;
    QStringList messages;

private:
    std::optional<editor::Article> answer()
    {
        if (answers.empty())
            return std::nullopt;
        const QString code = answers.front();
        answers.pop_front();
        if (code.isEmpty())
            return std::nullopt;
        if (toCreate.contains(code))
            m_codes.add(toCreate.take(code));
        return m_codes.find(code);
    }
    FakeCodes &m_codes;
};

// A stored line: code, description, quantity, unit price, discount, VAT.
inline documents::DocumentLine line(const char *code,
                                    const char *quantity = "1",
                                    const char *price = "10",
                                    const char *vat = "21",
                                    const char *discount = "0",
                                    const char *description = "line")
{
    documents::DocumentLine l;
    l.artikel = QString::fromLatin1(code).leftJustified(16);
    l.beschrijf = QString::fromLatin1(description);
    l.aantal = dec(quantity);
    l.arteuros = dec(price);
    l.artkort = dec(discount);
    l.artbtw = dec(vat);
    return l;
}

inline config::FcVar baseFcVar()
{
    config::FcVar fc = config::defaultFcVar();
    fc.btwvoet = store::Decimal(21);
    fc.fcnaam = QStringLiteral("Garage Test");
    fc.frans = false;
    fc.stockbeh = true;
    return fc;
}

// A grid over the fakes, with the settings and document a test chooses.
struct Grid
{
    explicit Grid(config::FcVar fc = baseFcVar(), editor::GridDocument doc = {{}, 21, false})
        : dialogs(codes)
        , fcvar(std::move(fc))
        , document(std::move(doc))
        , grid(codes, dialogs, fcvar, document)
    {}

    FakeCodes codes;
    FakeDialogs dialogs;
    config::FcVar fcvar;
    editor::GridDocument document;
    editor::LineGrid grid;
};

} // namespace gridtest
