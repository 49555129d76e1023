#pragma once

#include "app/formmodel.h"
#include "store/error.h"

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
// box holds a copy, which only a new article takes over. The boxes are named after their
// fields; the buttons are "ok" and "cancel".
class ArticleForm : public app::FormModel
{
public:
    using Box = app::Box;

    static constexpr const char *amountLimit = "9999.99";

    // 0 appends a blank record and works on it as a new article; otherwise that record. A
    // record that cannot be appended leaves the form closed.
    ArticleForm(app::RunContext &ctx, quint32 recno);

    QString title() const override { return QStringLiteral("codeedit"); }
    QList<Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString checkCaption() const; // of the check box itself

    bool isNew() const { return m_new; }
    // The record the form works on; 0 when the new one was deleted again.
    quint32 recno() const { return m_recno; }

    QString code() const { return m_code; }
    // Leaving the code box with what it holds. For a new article: empty deletes the new record,
    // another article's code switches to that article (with a message), anything else is
    // stored in upper case. For an existing article nothing is stored.
    void leaveCode(const QString &typed);

    QString text(const QString &field) const override;
    // Leaving a bound box; false when the text is refused (not a number, beyond the limit),
    // and the focus goes back to it.
    bool leave(const QString &field, const QString &text) override;
    bool isChecked(const QString &field) const override;
    void setChecked(const QString &field, bool on) override;

    void press(const QString &button) override;
    void ctrlW() override { ok(); }
    void escape() override { finish(app::FormExit::Escape); }

    // OK and Ctrl+W: the code goes to upper case and the form closes.
    void ok();
    // Cancel and Escape: the form closes; what was stored stays. A new article closed before
    // its code was accepted leaves nothing, under OK as well.
    void cancel() { finish(app::FormExit::Cancel); }

private:
    store::WorkArea &codes() const;
    bool onRecord() const;
    // Another live record holding the code; 0 when none.
    quint32 otherHolder(const QString &code) const;
    void dropNewRecord();
    void finish(app::FormExit exit);
    void refused(const store::Error &e); // a refused write, said in the screen's language

    app::RunContext &m_ctx;
    bool m_stockShown;
    bool m_french;
    bool m_new;
    quint32 m_recno = 0;
    QString m_code;
};

// `codeedit`: the article form over the record (0 for a new article), run modally through the
// Ui.
void codeedit(app::RunContext &ctx, quint32 recno);

} // namespace codes
