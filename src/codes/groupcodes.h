#pragma once

#include "store/decimal.h"

#include <QList>
#include <QString>

namespace app {
class Ui;
}
namespace store {
class WorkArea;
}

namespace codes {

// A code typed as "$" and a group name stands for the group's members: the codes of the group
// name in upper case followed by 1 to 179, written without leading zeros.
constexpr int groupSize = 179;

bool isGroupCode(const QString &code);
QString groupName(const QString &groupCode); // the text after "$", trimmed, upper case
QString groupNotFoundMessage(const QString &name);

struct GroupMember
{
    QString artikel;
    QString beschrijf;
    store::Decimal arteuros;
};

// The members that exist, in the order of their numbers; a number whose code would not fit
// in 16 characters has no member.
QList<GroupMember> groupMembers(store::WorkArea &codes, const QString &name);

// The same for a typed group code; when no member exists it says so and gives none.
QList<GroupMember> expandGroupCode(app::Ui &ui, store::WorkArea &codes, const QString &groupCode);

} // namespace codes
