#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The older character-screen work order screens, on the five line fields of `werk` instead
// of the memo. No menu reaches them.
namespace lists {

inline const QString NewWorkOrderEntry = QStringLiteral("========>   Nieuwe fiche   <=======");

// The pick list's entries: the new-work-order entry, then every live work order dated today
// or later in the area's order, as "yyyyMMdd plate name make".
QStringList workOrderEntries(store::WorkArea &werk, const QDate &today);

// `fcwerkz` on `werk` selected: the chosen work order current (the first with the entry's
// date and plate), or the table at its end for a new one. False after Escape, nothing moved.
bool fcwerkz(app::RunContext &ctx);

// `haalwrk1`: the work order of record `recno` with its customer (current in slot 2), the
// previous invoice's remark and the vehicle's history (invoices in slot 5), its date and five
// lines edited and stored with the customer's plate, name and make.
void haalwrk1(app::RunContext &ctx, quint32 recno);

} // namespace lists
