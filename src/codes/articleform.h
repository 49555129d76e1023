#pragma once

#include <QList>
#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

namespace codes {

// The article form `codeedit` without widgets. Its boxes are bound to the fields of the current
// record of `codes` (slot 3), so what a box holds when it is left is stored at once; the code
// box holds a copy, which only a new article takes over.
class ArticleForm
{
public:
    enum class Kind { Text, Amount, Number, Check };
    struct Box
    {
        QString field;
        Kind kind = Kind::Text;
        QString label;
        int maxLength = 0; // of a text box; 0: the field's width
        bool visible = true;
    };

    static constexpr const char *amountLimit = "9999.99";

    // 0 appends a blank record and works on it as a new article; otherwise that record.
    ArticleForm(app::RunContext &ctx, quint32 recno);

    QString title() const { return QStringLiteral("codeedit"); }
    QList<Box> boxes() const;
    QString checkCaption() const; // of the check box itself
    QString okCaption() const { return QStringLiteral("OK"); }
    QString cancelCaption() const { return QStringLiteral("Cancel"); }

    bool isNew() const { return m_new; }
    // The record the form works on; 0 when the new one was deleted again.
    quint32 recno() const { return m_recno; }
    bool isClosed() const { return m_closed; }

    QString code() const { return m_code; }
    // Leaving the code box with what it holds. For a new article: empty deletes the new record,
    // another article's code switches to that article (with a message), anything else is
    // stored in upper case. For an existing article nothing is stored.
    void leaveCode(const QString &typed);

    QString text(const QString &field) const;
    // Leaving a bound box; false when the text is refused (not a number, beyond the limit),
    // and the focus goes back to it.
    bool leave(const QString &field, const QString &text);
    bool isChecked(const QString &field) const;
    void setChecked(const QString &field, bool on);

    // OK and Ctrl+W: the code goes to upper case and the form closes.
    void ok();
    // Cancel and Escape: the form closes; what was stored stays. A new article closed before
    // its code was accepted leaves nothing, under OK as well.
    void cancel() { close(); }

private:
    store::WorkArea &codes() const;
    bool onRecord() const;
    // Another live record holding the code; 0 when none.
    quint32 otherHolder(const QString &code) const;
    void dropNewRecord();
    void close();

    app::RunContext &m_ctx;
    bool m_stockShown;
    bool m_french;
    bool m_new;
    quint32 m_recno = 0;
    QString m_code;
    bool m_closed = false;
};

// `codeedit`: the article form over the record (0 for a new article), modal. Under the
// program's own Ui it is the dialog of forms/articleformdialog.h; under any other Ui nothing is
// shown: the tests drive ArticleForm directly.
void codeedit(app::RunContext &ctx, quint32 recno);

} // namespace codes
