/*
 * Turns carpass.ini into a settings object and answers which host belongs to a sender id. The
 * reader starts from the defaults of the struct and lets usable numbers and words replace them, so
 * a missing file or key leaves a working set of time-outs. The host methods share one test for the
 * test sender, which keeps the host and the key name reported for it in step.
 */
#include "carpass/carpassini.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

namespace carpass {

namespace {

// A value as written: QSettings reads an unquoted value with commas as a list.
QString text(const QSettings &ini, const QString &key)
{
    const QVariant v = ini.value(key);
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                : v.toString();
}

int positive(const QSettings &ini, const char *key, int fallback)
{
    // Missing keys, text that is no number, zero and negatives give the fallback: ftpport=0 leaves
    // the port at 21.
    bool ok = false;
    const int value = ini.value(QLatin1String(key)).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

bool CarPassIni::isTestSender(const QString &senderId) const
{
    // An empty testsenderid matches no one; without this check a blank sender id would equal it
    // and go to the test host.
    const QString test = testSenderId.trimmed();
    return !test.isEmpty() && senderId.trimmed() == test;
}

QString CarPassIni::hostFor(const QString &senderId) const
{
    // The two hosts are kept as read, so their outer blanks go here.
    return (isTestSender(senderId) ? testHost : productionHost).trimmed();
}

QString CarPassIni::hostKeyFor(const QString &senderId) const
{
    return isTestSender(senderId) ? QStringLiteral("testhost") : QStringLiteral("productionhost");
}

QString carPassIniPath(const QString &tarvdir)
{
    return QDir(tarvdir).filePath(QStringLiteral("carpass.ini"));
}

CarPassIni readCarPassIni(const QString &tarvdir)
{
    CarPassIni out;
    const QSettings ini(carPassIniPath(tarvdir), QSettings::IniFormat);
    out.productionHost = ini.value(QStringLiteral("productionhost")).toString();
    out.testHost = ini.value(QStringLiteral("testhost")).toString();
    out.testSenderId = ini.value(QStringLiteral("testsenderid")).toString();
    out.caBundle = ini.value(QStringLiteral("cabundle")).toString().trimmed();
    // A relative name counts from the install directory, not the working directory. An empty value
    // must stay empty, or it would no longer select the system's authorities.
    if (!out.caBundle.isEmpty() && QDir::isRelativePath(out.caBundle))
        out.caBundle = QDir(tarvdir).filePath(out.caBundle);
    out.soapNamespace = ini.value(QStringLiteral("soapnamespace")).toString().trimmed();
    out.connectTimeoutMs = positive(ini, "connecttimeoutms", out.connectTimeoutMs);
    out.timeoutMs = positive(ini, "timeoutms", out.timeoutMs);
    out.statusTries = positive(ini, "statustries", out.statusTries);
    out.statusPauseMs = positive(ini, "statuspausems", out.statusPauseMs);
    out.ftpHost = ini.value(QStringLiteral("ftphost")).toString().trimmed();
    out.ftpPort = positive(ini, "ftpport", out.ftpPort);
    out.ftpUser = ini.value(QStringLiteral("ftpuser")).toString().trimmed();
    out.ftpDir = ini.value(QStringLiteral("ftpdir")).toString().trimmed();
    out.ftpTimeoutMs = positive(ini, "ftptimeoutms", out.ftpTimeoutMs);
    out.preparationProgram = ini.value(QStringLiteral("preparationprogram")).toString().trimmed();
    // Commas are put back before the split: an unquoted -m a,b is read as two items, joined again,
    // then split into -m and a,b.
    out.preparationArguments = QProcess::splitCommand(
            text(ini, QStringLiteral("preparationarguments")));
    out.preparationTimeoutMs = positive(ini, "preparationtimeoutms", out.preparationTimeoutMs);
    // QSettings reads an unquoted value with commas as a list already.
    const QVariant words = ini.value(QStringLiteral("pendingwords"));
    QStringList list = words.typeId() == QMetaType::QStringList
                               ? words.toStringList()
                               : words.toString().split(QLatin1Char(','));
    QStringList pending;
    for (const QString &w : list)
        if (!w.trimmed().isEmpty())
            pending << w.trimmed();
    // A value of only blanks and commas keeps the default word, while "PENDING, ,BUSY" gives
    // PENDING and BUSY.
    if (!pending.isEmpty())
        out.pendingWords = pending;
    return out;
}

} // namespace carpass
