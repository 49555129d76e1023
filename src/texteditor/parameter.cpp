#include "texteditor/parameter.h"

namespace texteditor {

Parameter parseParameter(const QString &parameter)
{
    const qsizetype comma = parameter.indexOf(u',');
    const QString tables = (comma < 0 ? parameter : parameter.left(comma)).trimmed().toUpper();
    const QString mode = (comma < 0 ? QString() : parameter.mid(comma + 1)).trimmed().toUpper();
    Parameter p;
    p.off = tables == u"OFF";
    p.vdu = p.off || tables == u"VDU";
    p.edit = mode == u"EDIT";
    return p;
}

} // namespace texteditor
