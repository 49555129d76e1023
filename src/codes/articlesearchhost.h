#pragma once

namespace app {
class RunContext;
}

namespace codes {

class CodePickList;
class NewArticleForm;

// Shows the two forms of the article search modally and returns when they have closed.
class ArticleSearchHost
{
public:
    virtual ~ArticleSearchHost() = default;
    // `codezoek`: the pick list.
    virtual void pick(CodePickList &list) = 0;
    // `nieuwecode`: the new-article form.
    virtual void newArticle(NewArticleForm &form) = 0;
};

// The host in the run's services, which the program fills at start with its dialogs. A run
// without one (the tests) gets the forms through its Ui: the pick list as a fixed-pitch pick
// list of the rows followed by one entry for "Nieuwe code"; the new-article form as its boxes
// asked one after another (the stock check box as a Yes/No question), a cancelled input
// cancelling the form and a refused code asking for the code again.
ArticleSearchHost &articleSearchHost(app::RunContext &ctx);

} // namespace codes
