/*
 * Turns the editor's parameter text into a book, the odometer features and a mode, where an
 * unknown or absent word gives the default and no error.
 */
#include "texteditor/parameter.h"

namespace texteditor {

Parameter parseParameter(const QString &parameter)
{
    const qsizetype comma = parameter.indexOf(u',');
    // For example, " off , Edit" gives the quote book, vdu and edit mode.
    const QString tables = (comma < 0 ? parameter : parameter.left(comma)).trimmed().toUpper();
    const QString mode = (comma < 0 ? QString() : parameter.mid(comma + 1)).trimmed().toUpper();
    Parameter p;
    const bool off = tables == u"OFF";
    p.book = off ? documents::Book::Quotes : documents::Book::Invoices;
    p.vdu = off || tables == u"VDU";
    p.mode = mode == u"EDIT" ? documents::DocumentMode::Edit : documents::DocumentMode::New;
    return p;
}

} // namespace texteditor
