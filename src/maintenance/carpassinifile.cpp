/*
 * Writes a starter carpass.ini from a fixed table of keys and explanations. The one public
 * function turns each entry into an explanation line and an empty setting, then hands all lines to
 * the text file writer in one call.
 */
#include "maintenance/carpassinifile.h"

#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace maintenance {

namespace {

struct Key
{
    const char *name;
    const char *comment;
};

// The order here is the order in the file. Both texts are read as Latin-1, so a character stored
// in several UTF-8 bytes would come out garbled.
constexpr Key keys[] = {
        {"productionhost", "host[:port] of the Car-Pass service; empty: nothing is sent"},
        {"testhost", "the host for the test sender id"},
        {"testsenderid", "this sender id goes to the test host"},
        {"cabundle",
         "PEM file of trusted authorities (relative: under this folder); empty: the "
         "system's"},
        {"connecttimeoutms", "connection time-out in ms; empty: 10000"},
        {"timeoutms", "time-out of one exchange in ms; empty: 30000"},
        {"pendingwords", "statuses meaning not finished yet, comma-separated; empty: PENDING"},
        {"statustries", "how often a pending status is asked; empty: 10"},
        {"statuspausems", "ms between two asks of a pending status; empty: 1000"},
        {"soapnamespace", "namespace URI of the SOAP service; empty: a SOAP send sends nothing"},
        {"ftphost", "FTP over TLS server of the batch transfer; empty: no transfer"},
        {"ftpport", "its port; empty: 21"},
        {"ftpuser", "its login; empty: the sender id"},
        {"ftpdir", "the server directory the batch file goes to"},
        {"ftptimeoutms", "time-out of the whole upload in ms; empty: 60000"},
        {"preparationprogram", "program run on each batch file before it goes; empty: none"},
        {"preparationarguments", "its own arguments, before the file, sender id and folder"},
        {"preparationtimeoutms", "its time-out in ms; empty: 60000"},
};

} // namespace

bool writeCarPassIniTemplate(const QString &tarvdir, QString *error)
{
    const QString path = QDir(tarvdir).filePath(QStringLiteral("carpass.ini"));
    // Settings the user has filled in must survive an upgrade; error is left as it was.
    if (QFileInfo::exists(path))
        return true;
    QStringList lines;
    for (const Key &key : keys) {
        // The last entry ends the file with the line "preparationtimeoutms=".
        lines << QStringLiteral("; ") + QString::fromLatin1(key.comment)
              << QString::fromLatin1(key.name) + u'=';
    }
    // A failed write is the one way to get false.
    return platform::textfile::write(path, lines, platform::textfile::LineBreak::After, error);
}

} // namespace maintenance
