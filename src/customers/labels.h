#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}
namespace report {
class Previewer;
}
namespace store {
class WorkArea;
}

namespace customers {

// The address-label screen `klanteneti1` without widgets: the records of `klanten` (slot 2)
// that its search shows, with the selection flag `sel` and the other cells bound to their
// fields (a change is stored at once), and the two label sheets.
class LabelScreen
{
public:
    enum class SearchField { Address, Car, Dealers, Remarks };
    enum class Sheet { A4x24, A4x14 }; // etiket1 (8 × 3) and etiket2 (7 × 2)

    explicit LabelScreen(app::RunContext &ctx);

    QString title() const { return QStringLiteral("klanteneti1"); }
    QStringList columns() const; // "Sel" first
    static QStringList searchFields();
    static constexpr SearchField initialField = SearchField::Address;

    int rowCount() const { return int(m_rows.size()); }
    quint32 recno(int row) const { return m_rows.value(row); }
    QString cell(int row, int column) const; // column 0: empty; see selected()
    bool setCell(int row, int column, const QString &text);
    bool selected(int row) const;
    void setSelected(int row, bool on);

    // "Zoek"; false when nothing matched (the message was shown, every record is shown).
    bool search(const QString &text, SearchField field);
    // "Clear".
    void clear();
    // "Alles selecteren" and "Selectie omdraaien", on the records shown.
    void selectAll();
    void invertSelection();
    // "Uitprinten op A4 (8x3)" and "(7x2)": previews the labels of the records shown that are
    // selected; false, after a message, when the template cannot be read or run.
    bool print(Sheet sheet, report::Previewer &previewer);

    static QString templateName(Sheet sheet);

private:
    store::WorkArea &klanten() const;
    void refresh();

    app::RunContext &m_ctx;
    QList<quint32> m_rows;
};

// What the menu entry `klanteneti1` runs: opens `fcvar` in slot 10 and `klanten` in slot 2,
// shows the screen (modal, the menu bar off) and afterwards closes all tables and opens `fcvar`
// again. The screen is the services' label-screen host; the label sheets are previewed through
// the run's Ui.
void showLabelScreen(app::RunContext &ctx);

} // namespace customers
