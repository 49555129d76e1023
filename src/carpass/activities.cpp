/*
 * Collects one invoice's rows from `cp3` by scanning the whole table, and leaves the work area at
 * its end.
 */
#include "carpass/activities.h"

#include "store/workareas.h"

namespace carpass {

namespace {

// The stored text at its field's width; an absent field gives nothing.
QString full(const store::WorkArea &a, QStringView field)
{
    // The index is checked first because the field's width is taken from the table's field list,
    // where -1 would be out of range.
    const int index = a.table()->fieldIndex(field);
    if (index < 0)
        return {};
    // A text of 3 characters in a field of length 5 gets 2 blanks added; a longer text would not
    // be cut.
    return a.text(field).leftJustified(a.table()->fields().at(index).length);
}

} // namespace

QList<Activity> invoiceActivities(store::WorkArea &cp3, qint64 factnr)
{
    QList<Activity> out;
    const store::Decimal number = store::Decimal::fromInt(factnr);
    for (cp3.goTop(); !cp3.eof(); cp3.skip()) {
        if (cp3.number(u"factnr") != number || !cp3.logical(u"send"))
            continue;
        Activity a;
        a.en1 = full(cp3, u"en1");
        a.en2 = full(cp3, u"en2");
        a.nl1 = full(cp3, u"nl1");
        a.nl2 = full(cp3, u"nl2");
        a.fr1 = full(cp3, u"fr1");
        a.fr2 = full(cp3, u"fr2");
        // The test above let only rows with `send` set come this far.
        a.send = true;
        a.tmerk = full(cp3, u"tmerk");
        a.tr = static_cast<int>(cp3.number(u"tr").toInt());
        a.tt = full(cp3, u"tt");
        a.tn = static_cast<int>(cp3.number(u"tn").toInt());
        a.werk1 = full(cp3, u"werk1");
        out.append(a);
    }
    return out;
}

} // namespace carpass
