/*
 * Turns a typed group code into its existing articles by building each numbered code and seeking
 * it. A successful seek puts the work area on the record that is then read, so the caller's
 * position in that area is not kept.
 */
#include "codes/groupcodes.h"

#include "app/ui.h"
#include "codes/codeseek.h"
#include "store/workareas.h"

namespace codes {

bool isGroupCode(const QString &code)
{
    return code.trimmed().startsWith(u'$');
}

QString groupName(const QString &groupCode)
{
    // For example, " $ ab " becomes "AB".
    return groupCode.trimmed().mid(1).trimmed().toUpper();
}

QString groupNotFoundMessage(const QString &name)
{
    return QStringLiteral("de groepscode ") + name + QStringLiteral(" werd niet gevonden");
}

QList<GroupMember> groupMembers(store::WorkArea &codes, const QString &name)
{
    QList<GroupMember> members;
    const QString group = name.toUpper();
    for (int number = 1; number <= groupSize; ++number) {
        const QString code = group + QString::number(number);
        // With a limit of 16, a name of 14 characters can reach 99; at 100 the code has 17
        // characters and the loop stops.
        if (code.size() > codeLength)
            break; // longer numbers do not fit either
        // A missing number is skipped and does not end the group.
        if (seekCode(codes, code))
            members.append(
                    {codes.text(u"artikel"), codes.text(u"beschrijf"), codes.number(u"arteuros")});
    }
    return members;
}

QList<GroupMember> expandGroupCode(app::Ui &ui, store::WorkArea &codes, const QString &groupCode)
{
    const QString name = groupName(groupCode);
    QList<GroupMember> members = groupMembers(codes, name);
    if (members.isEmpty())
        ui.message(groupNotFoundMessage(name));
    return members;
}

} // namespace codes
