#pragma once

#include "editor/articleport.h"

namespace app {
class RunContext;
}

namespace editor {

// The article codes of the `codes` table open in slot 3.
class TableArticleCodes : public ArticleCodes
{
public:
    explicit TableArticleCodes(app::RunContext &ctx);

    std::optional<Article> find(const QString &code) override;
    void setDescription(const QString &code, const QString &beschrijf) override;
    void setPrice(const QString &code, const store::Decimal &arteuros) override;
    QList<Article> groupMembers(const QString &name) override;

private:
    app::RunContext &m_ctx;
};

// The article search and new-article forms of the codes module, and the program's messages.
class FormEditorDialogs : public EditorDialogs
{
public:
    explicit FormEditorDialogs(app::RunContext &ctx);

    std::optional<Article> searchAsking(const QString &codeCell) override;
    std::optional<Article> searchWords(const QString &words, const QString &codeCell) override;
    std::optional<Article> newArticle(const QString &codeCell) override;
    void message(const QString &text) override;

private:
    std::optional<Article> currentUnlessCancelled() const;

    app::RunContext &m_ctx;
};

} // namespace editor
