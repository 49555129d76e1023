/*
 * Holds what start dialogs share: the test of the invoice number, the reading of a name from an
 * identity card, and the handling of buttons and Escape. The results go into the shared start
 * variables, and `stopfactuur` is set on each way out that abandons the invoice.
 */
#include "docflow/startdialogfields.h"

#include "app/runcontext.h"
#include "customers/eid.h"
#include "store/workareas.h"

#include <utility>

namespace documents {

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

bool invoiceNumberTaken(const store::WorkArea &headers, qint64 number)
{
    store::Table *table = headers.table();
    if (!table)
        return false;
    table->refresh(); // invoices other workstations stored count too
    const int field = table->fieldIndex(u"factnr");
    const store::Decimal wanted = store::Decimal::fromInt(number);
    // Looks at each record that is not deleted, whatever order is set. A missing `factnr` field
    // gives a negative index, so the loop does not run and the number counts as free.
    for (quint32 r = 1; field >= 0 && r <= table->recordCount(); ++r) {
        if (!table->isDeleted(r) && table->value(r, field).toDecimal() == wanted)
            return true;
    }
    return false;
}

NumberVerdict leaveNumberBox(app::RunContext &ctx, const QString &typed)
{
    bool ok = false;
    const qint64 number = typed.trimmed().toLongLong(&ok);
    // Empty text, letters, zero and negative numbers leave `zoekfc` as it was. The number already
    // held is not tested again.
    if (!ok || number <= 0 || number == ctx.vars.zoekfc)
        return NumberVerdict::Unchanged;
    if (invoiceNumberTaken(ctx.workAreas().area(app::slot::header), number)) {
        ctx.ui().message(invoiceExistsMessage, app::Icon::Stop);
        return NumberVerdict::Taken;
    }
    ctx.vars.zoekfc = number;
    return NumberVerdict::Accepted;
}

bool readCardName(app::RunContext &ctx, customers::IdCardReader &reader)
{
    // A card that gives no dump is treated as an empty one, so it ends in the same message as a
    // card without a surname.
    const customers::EidDump dump(reader.readDump().value_or(QString()));
    const std::optional<QString> surname = dump.value(customers::eid::Surname);
    if (!surname || surname->trimmed().isEmpty()) {
        ctx.ui().message(customers::idCardUnreadable);
        return false;
    }
    ctx.vars.zklant = customers::eidCustomerName(
            *surname, dump.value(customers::eid::FirstNames).value_or(QString()));
    // Marks the name as read from a card, which makes the customer step look it up instead of
    // making a new customer at once.
    ctx.vars.zklanteid = true;
    return true;
}

StartFormModel::StartFormModel(app::RunContext &ctx,
                               customers::IdCardReader &reader,
                               QString cardButton)
    : m_ctx(ctx)
    , m_reader(reader)
    , m_cardButton(std::move(cardButton))
    , m_number(ctx.vars.zoekfc)
{}

NumberVerdict StartFormModel::leaveNumber(const QString &typed)
{
    const NumberVerdict verdict = leaveNumberBox(m_ctx, typed);
    // Copied back after every verdict, so a refused or unreadable entry gives way to the last
    // accepted number.
    m_number = m_ctx.vars.zoekfc;
    return verdict;
}

void StartFormModel::press(const QString &button)
{
    using app::FormExit;
    if (button == startOkButton) {
        close(FormExit::Ok);
    } else if (button == startCancelButton) {
        m_ctx.vars.stopfactuur = true;
        close(FormExit::Cancel);
    } else if (button == m_cardButton && m_cardShown) {
        // A name read from the card closes the dialog as OK would; after a failed reading it stays
        // open for typing.
        if (readCardName(m_ctx, m_reader))
            close(FormExit::Ok);
    }
}

void StartFormModel::escape()
{
    m_ctx.vars.stopfactuur = true;
    close(app::FormExit::Escape);
}

} // namespace documents
