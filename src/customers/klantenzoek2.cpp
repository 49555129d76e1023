/*
 * Lets the user pick one job from the transfer table. The record numbers are gathered once, when
 * the list is built, and a row is an index into them, so showing cells does not move the cursor. A
 * click does move it, which is how the choice reaches the caller; both ways of cancelling set
 * `stopfactuur`.
 */
#include "customers/klantenzoek2.h"

#include "app/runcontext.h"
#include "app/ui.h"

namespace customers {

namespace {

// In the order of columns(), since cell() uses the column number as the index here.
const char16_t *const jobFields[] = {
        u"nummerpl", u"merk", u"klantnaam", u"straat", u"plaats", u"chassisnr"};

} // namespace

Klantenzoek2List::Klantenzoek2List(app::RunContext &ctx)
    : m_ctx(ctx)
{
    const store::Table *table = trankl().table();
    // Without a table in the slot the loop ends at once and the list is empty.
    for (quint32 r = 1; table && r <= table->recordCount(); ++r) {
        if (!table->isDeleted(r))
            m_rows.append(r);
    }
}

store::WorkArea &Klantenzoek2List::trankl() const
{
    return m_ctx.workAreas().area(app::slot::transferJobs);
}

QList<app::ListColumn> Klantenzoek2List::columns() const
{
    return {{"Nummerpl"}, {"Merk"}, {"Klantnaam"}, {"Straat"}, {"Plaats"}, {"Chassisnr"}};
}

QString Klantenzoek2List::cell(int row, int column) const
{
    const store::Table *table = trankl().table();
    if (!table || row < 0 || row >= m_rows.size() || column < 0
        || column >= int(std::size(jobFields)))
        return {};
    return table->value(m_rows[row], table->fieldIndex(jobFields[column])).toText();
}

QList<app::FormButton> Klantenzoek2List::buttons() const
{
    return {{QStringLiteral("terug"), QStringLiteral("Terug")}};
}

void Klantenzoek2List::press(const QString &button)
{
    if (button == u"terug") {
        m_ctx.vars.stopfactuur = true;
        close(app::FormExit::Terug);
    }
}

void Klantenzoek2List::click(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    trankl().go(m_rows[row]);
    close(app::FormExit::Picked);
}

void Klantenzoek2List::escape()
{
    m_ctx.vars.stopfactuur = true;
    app::ListModel::escape();
}

app::FormExit klantenzoek2(app::RunContext &ctx)
{
    Klantenzoek2List list(ctx);
    return ctx.ui().runList(list);
}

} // namespace customers
