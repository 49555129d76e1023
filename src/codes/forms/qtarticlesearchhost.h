#pragma once

#include "codes/articlesearchhost.h"

namespace codes::forms {

// Runs the pick list and the new-article dialog modally over the active window.
class QtArticleSearchHost : public ArticleSearchHost
{
public:
    void pick(CodePickList &list) override;
    void newArticle(NewArticleForm &form) override;
};

} // namespace codes::forms
