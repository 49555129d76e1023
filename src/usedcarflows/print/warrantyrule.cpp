/*
 * Answers two yes-or-no questions about the warranty of a sale by looking at single marked
 * characters inside longer stored texts.
 */
#include "usedcarflows/print/warrantyrule.h"

#include "config/fcvar.h"
#include "store/workareas.h"

namespace usedcars {

namespace {

constexpr int warrantyPosition = 22;      // of `eserver`
constexpr int warrantyMonthsPosition = 2; // of `betveld`: "1" 24 months
constexpr int printMarkPosition = 132;    // of `opmsl3`

// Counts from 1. A text too short to reach the position reads as a space there, so a missing mark
// equals neither "1" nor "x".
QChar position(const QString &text, int pos)
{
    return pos >= 1 && pos <= text.size() ? text.at(pos - 1) : QChar(u' ');
}

} // namespace

bool warrantyDue(const config::FcVar &fc, const store::WorkArea &car, const store::WorkArea &header)
{
    if (position(fc.eserver, warrantyPosition) != u'1')
        return false;
    return car.logical(u"okkgar")
           || position(header.text(u"betveld"), warrantyMonthsPosition) == u'1';
}

bool warrantyPrintOff(const store::WorkArea &garantie)
{
    return position(garantie.text(u"opmsl3"), printMarkPosition).toLower() == u'x';
}

} // namespace usedcars
