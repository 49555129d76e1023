#pragma once

#include "app/formmodel.h"

namespace customers {

// `klantenzoek2`: the finished jobs the workshop module left in `trankl` (slot 7), in record
// order, deleted ones left out. A click picks a job: the list closes with it current.
// "Terug" sets `stopfactuur`.
class Klantenzoek2List : public app::ListModel
{
public:
    explicit Klantenzoek2List(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("Form1"); }
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    // "terug".
    void press(const QString &button) override;
    void click(int row) override;
    void enter(int) override {}
    // Escape is a cancel as "Terug" is: the caller must not take the first job for a choice.
    void escape() override;

private:
    store::WorkArea &trankl() const;

    app::RunContext &m_ctx;
    QList<quint32> m_rows;
};

app::FormExit klantenzoek2(app::RunContext &ctx);

} // namespace customers
