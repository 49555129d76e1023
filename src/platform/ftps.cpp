/*
 * Sends one local file to a server through libcurl. upload opens the file, builds the target with
 * url, sets up a fresh handle and lets curl::perform run it, while libcurl pulls the bytes through
 * readFrom. The resulting code is sorted by outcomeOf into the few cases a caller can act on, and
 * the text of any failure goes into Result::error.
 */
#include "platform/ftps.h"

#include "platform/curlfailure.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::ftps {

namespace {

struct EasyDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

size_t readFrom(char *buffer, size_t size, size_t count, void *source)
{
    auto *file = static_cast<QFile *>(source);
    const qint64 n = file->read(buffer, static_cast<qint64>(size * count));
    // A return of 0 means end of file to libcurl, so a read error (-1) needs a value of its own;
    // merely cast to size_t it would become a huge byte count.
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

QByteArray encoded(const QString &segment)
{
    return QUrl::toPercentEncoding(segment);
}

// ftp://host:port/dir/name, each part encoded so that no name can add a command or a path.
QByteArray url(const Upload &u)
{
    // Empty path parts are dropped: for port 21, remoteDir "/in//2024/" and remoteName "a.txt" the
    // URL ends in ":21/in/2024/a.txt". An empty remoteDir leaves just the name after the slash.
    QByteArray out = "ftp://" + QUrl::toAce(u.host.trimmed()) + ':' + QByteArray::number(u.port)
                     + '/';
    for (const QString &part : u.remoteDir.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        out += encoded(part) + '/';
    return out + encoded(u.remoteName);
}

// Unreachable also takes in a connection that breaks or times out midway, not just one that was
// never made.
Outcome outcomeOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return Outcome::Sent;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return Outcome::Unreachable;
    case CURLE_LOGIN_DENIED:
        return Outcome::LoginRefused;
    case CURLE_ABORTED_BY_CALLBACK:
        return Outcome::Cancelled;
    default:
        return Outcome::Failed;
    }
}

void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
}

} // namespace

Result upload(const Upload &u, const Settings &settings)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Result result;
    // Declared before the handle and so destroyed after it, because the handle keeps a pointer to
    // this file for readFrom.
    QFile file(u.localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        // The outcome is still the default, Failed, on both early returns.
        result.error = file.errorString();
        return result;
    }
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("curl_easy_init failed");
        return result;
    }
    CURL *c = curl.get();
    const QByteArray target = url(u);
    curl_easy_setopt(c, CURLOPT_URL, target.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // The session starts in plain text and is raised to TLS before the login. If the server
    // declines, libcurl stops with CURLE_USE_SSL_FAILED, which outcomeOf reports as Unreachable.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = settings.caBundle.toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L); // binary: the CR LF stay as written
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readFrom);
    curl_easy_setopt(c, CURLOPT_READDATA, &file);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    QByteArray user = u.user.toUtf8();
    QByteArray password = u.password.toUtf8();
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());

    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl::perform(c, settings.cancelled);
    wipe(user);
    wipe(password);
    result.outcome = outcomeOf(code);
    if (result.outcome == Outcome::Unreachable)
        result.failure = curl::failureOf(code);
    // libcurl may leave the buffer untouched; its first byte is then still zero and the general
    // text for the code is used.
    if (code != CURLE_OK)
        result.error = QString::fromUtf8(detail[0] ? detail : curl_easy_strerror(code));
    return result;
}

} // namespace platform::ftps
