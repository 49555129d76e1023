/*
 * Reads and changes single flags in a fixed-width text field, with positions counted from 1;
 * reading tolerates short text, and writing restores the full width.
 */
#include "documents/betveld.h"

namespace documents::betveld {

QString forNewDocument(const QString &model)
{
    return model.left(1).leftJustified(Width, u' ');
}

QChar flag(const QString &betveld, int position)
{
    return position >= 1 && position <= betveld.size() ? betveld.at(position - 1) : QChar(u' ');
}

QString withFlag(const QString &betveld, int position, QChar value)
{
    // Pads or cuts to twelve first, so the index below always exists; "1" with position 4 set to
    // "0" gives "1", two blanks, "0", eight blanks.
    QString field = betveld.leftJustified(Width, u' ', true);
    if (position >= 1 && position <= Width)
        field[position - 1] = value;
    return field;
}

bool isExempt(const QString &betveld)
{
    return flag(betveld, Exempt) == u'1';
}

bool reportsToCarPass(const QString &betveld)
{
    const QChar c = flag(betveld, CarPass);
    return c == u'1' || c == u' ';
}

} // namespace documents::betveld
