#pragma once

#include "app/formmodel.h"
#include "store/value.h"

#include <QMap>

#include <optional>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// "Verkoop": a plain maintenance view of the invoice line table, one record at a time, with
// none of the editor's rules. What is typed is held until "Opslaan" writes it or "Herstel"
// drops it; moving to another record or closing with held edits asks first, so nothing is
// lost or written unasked.
namespace lists {

// The slot the form opens the line table in, apart from the document flows' line slot.
constexpr int LineTableSlot = 13;

class LineTableForm : public app::FormModel
{
public:
    // Over the line table open in the slot, from its first record in record order.
    LineTableForm(app::RunContext &ctx, int slot);

    QString title() const override;
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;

    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    void press(const QString &button) override;
    // Closes after the question about held edits; a failed write keeps the form open.
    void escape() override;
    // What is being typed counts as held once its box is left, or the form is left without
    // leaving the box first (Escape).
    void edited(const QString &box, const QString &text) override;

    bool hasEdits() const { return !m_edits.isEmpty() || !m_typing.isEmpty(); }
    bool store(); // "Opslaan"; false after a message, the edits not written kept
    void drop();  // "Herstel"
    void first();
    void previous();
    void next();
    void last();

private:
    store::WorkArea &area() const;
    store::Value shown(const QString &field) const;
    void hold(const QString &field, const store::Value &value);
    // Takes what was typed into boxes not left yet as leaving them would.
    void takeTyping();
    // Asks about held edits before the record is left; false: stay on it.
    bool mayLeave();

    app::RunContext &m_ctx;
    int m_slot;
    QMap<QString, store::Value> m_edits;
    QMap<QString, QString> m_typing; // typed into a box not left yet
};

// A number typed into a box whose picture may group thousands with commas ("99,999,999");
// nullopt when it does not fit the picture.
std::optional<store::Decimal> parseGrouped(const QString &picture, const QString &typed);

// Opens `verkoop` in LineTableSlot and shows the form; the slot is closed afterwards.
void verkoop(app::RunContext &ctx);

} // namespace lists
