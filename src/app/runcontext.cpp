/*
 * Applies the run settings to the work areas and resolves paths, dates and the cloud directory.
 * The setters change the stored setting and the work areas together, so that the two agree. The
 * cloud answers are worked out on each call from the table open in the configuration slot, so they
 * follow a change of that table or of the disk.
 */
#include "app/runcontext.h"

#include <QFileInfo>

namespace app {

RunContext::RunContext(Ui &ui, const QString &tarvdir)
    : m_ui(&ui)
    , m_areas(std::make_unique<store::WorkAreas>())
{
    QString dir = QDir::cleanPath(QDir(tarvdir).absolutePath());
    if (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    vars.tarvdir = dir;
    m_areas->setHideDeleted(m_settings.hideDeleted);
    m_areas->setExclusiveDefault(m_settings.exclusive);
}

RunContext::~RunContext() = default;

QString RunContext::path(const QString &relative) const
{
    QString rel = relative;
    rel.replace(u'\\', u'/');
    return QDir::cleanPath(vars.tarvdir + u'/' + rel);
}

void RunContext::setExclusive(bool exclusive)
{
    m_settings.exclusive = exclusive;
    m_areas->setExclusiveDefault(exclusive);
}

void RunContext::setHideDeleted(bool hide)
{
    m_settings.hideDeleted = hide;
    m_areas->setHideDeleted(hide);
}

QString RunContext::formatDate(const QDate &date) const
{
    return date.isValid() ? date.toString(m_settings.dateFormat) : QString();
}

QDate RunContext::parseDate(const QString &text) const
{
    const QString t = text.trimmed();
    // The run's own format goes first; the second try also takes days and months without a leading
    // zero, such as 5/3/2024.
    QDate d = QDate::fromString(t, m_settings.dateFormat);
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

QString RunContext::datadir() const
{
    store::WorkArea &config = m_areas->area(slot::fcvar);
    if (!config.isOpen())
        return {};
    return config.text(u"datadir").trimmed();
}

bool RunContext::cloudInUse() const
{
    const QString dir = datadir();
    return !dir.isEmpty() && QFileInfo(dir).isDir();
}

QString RunContext::cloudDir() const
{
    return cloudInUse() ? datadir() : QString();
}

} // namespace app
