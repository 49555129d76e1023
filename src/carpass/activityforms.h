#pragma once

#include "app/formmodel.h"
#include "carpass/carpasstables.h"

#include <QList>
#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The forms on which the work done on the invoice current in slot 1 is picked from the
// registry's catalogue and stored in `cp3`: as lists over the catalogue with the tyre inputs
// and the job description in boxes above the rows; the invoice's activities are a list of
// their own, opened from a button, where a click unticks "Send".
namespace carpass {

void carpassw3(app::RunContext &ctx); // Dutch, with a search
void carpasst(app::RunContext &ctx);  // French, main activity then sub-activity
void carpassw(app::RunContext &ctx);  // the older Dutch two-list form, which nothing opens

// The boxes of a new activity; they keep their text between two saves.
struct ActivityInputs
{
    QString brand, size, type, count, text;
};

// Which form saves: the type letters, the names copied and how `werk1` is made.
enum class EntryForm { Dutch, French, OlderDutch };

// "WINTER", "ALL_SEASONS" or "SUMMER" for the letter typed on the form.
QString tyreType(EntryForm form, const QString &letter);
// `werk1` of a new activity: the text, else the main and the sub-activity's names.
QString jobDescription(EntryForm form, const QString &text, const CatalogueRow &row);

// The invoice's activities that count, with "Send" to untick.
class ActivityGrid : public app::ListModel
{
public:
    ActivityGrid(store::WorkArea &cp3, qint64 factnr, EntryForm form);
    QString title() const override;
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    bool isChecked(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    void press(const QString &button) override;
    // Unticks "Send": the activity no longer counts and leaves the list.
    void click(int row) override;
    void enter(int row) override { click(row); }

private:
    void refresh();
    store::WorkArea &m_cp3;
    qint64 m_factnr;
    EntryForm m_form;
    QList<quint32> m_rows;
};

// What the entry forms share: the invoice, the catalogue row chosen, the boxes, the save.
class ActivityEntry : public app::ListModel
{
public:
    QList<app::Box> boxes() const override;
    QString boxText(const QString &box) const override;
    void editBox(const QString &box, const QString &text) override;
    app::ListLook look() const override;
    const ActivityInputs &inputs() const { return m_inputs; }
    bool tyreInputsShown() const { return m_tyres; }

protected:
    ActivityEntry(app::RunContext &ctx,
                  store::WorkArea &cp2,
                  store::WorkArea &cp3,
                  qint64 factnr,
                  EntryForm form);
    CatalogueRow catalogueRow(quint32 recno) const;
    bool save(const CatalogueRow &row);
    void showActivities();

    app::RunContext &m_ctx;
    store::WorkArea &m_cp2;
    store::WorkArea &m_cp3;
    qint64 m_factnr;
    EntryForm m_form;
    ActivityInputs m_inputs;
    bool m_tyres = false;
};

// `carpassw3`: the catalogue, searched by its Dutch names; a click on a row offers the save.
class Carpassw3Form : public ActivityEntry
{
public:
    Carpassw3Form(app::RunContext &ctx, store::WorkArea &cp2, store::WorkArea &cp3, qint64 factnr);
    QString title() const override { return QStringLiteral("carpassw3"); }
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    QList<app::FormButton> boxButtons() const override;
    QList<app::Box> boxes() const override;
    QString boxText(const QString &box) const override;
    void editBox(const QString &box, const QString &text) override;
    void press(const QString &button) override;
    void click(int row) override;
    void enter(int row) override { click(row); }
    int currentRow() const override { return m_chosen; }

private:
    void search(const QString &text);
    QString m_search;
    QList<quint32> m_rows;
    int m_chosen = -1;
};

// `carpasst` and `carpassw`: a main activity, then one of its sub-activities, found through
// the Dutch names on both.
class TwoListForm : public ActivityEntry
{
public:
    TwoListForm(app::RunContext &ctx,
                store::WorkArea &cp1,
                store::WorkArea &cp2,
                store::WorkArea &cp3,
                qint64 factnr,
                EntryForm form);
    QString title() const override;
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    void press(const QString &button) override;
    void click(int row) override;
    void enter(int row) override { click(row); }
    void editBox(const QString &box, const QString &text) override;
    bool showsSubActivities() const { return m_sub; }
    bool saveEnabled() const { return m_saveEnabled; }
    bool cancelEnabled() const { return m_cancelEnabled; }

private:
    bool french() const { return m_form == EntryForm::French; }
    void showMain();
    store::WorkArea &m_cp1;
    bool m_sub = false;
    QList<quint32> m_rows;
    int m_chosen = -1;
    bool m_saveEnabled = false;
    bool m_cancelEnabled = false;
};

} // namespace carpass
