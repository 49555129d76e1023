/*
 * Carries out one HTTPS request through libcurl and gathers the answer in memory. send turns the
 * Request into options on a fresh handle, curl::perform runs it, and collect appends the body to
 * Reply::body as it arrives. A failed exchange returns with answered false and a reason, a
 * completed one with the HTTP status.
 */
#include "platform/https.h"

#include "platform/curlfailure.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::https {

namespace {

// libcurl calls this once per piece of the body, hence the append. It must return the full byte
// count, as any other number makes libcurl end the transfer with a write error.
size_t collect(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

struct EasyDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

// Wipes the copy of a secret before its memory is given back.
void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
}

} // namespace

Reply send(const Request &request, const Settings &settings)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Reply reply;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        reply.failure = NetFailure::Other;
        reply.error = QStringLiteral("curl_easy_init failed");
        return reply;
    }
    CURL *c = curl.get();
    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect therefore comes back as an ordinary answer, with a status such as 301.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = settings.caBundle.toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
    // A POST with an empty body takes this path too, so that it is sent as a POST of length zero.
    // CURLOPT_POSTFIELDS keeps the pointer without copying, so request.body must stay unchanged
    // until perform returns.
    if (!request.body.isEmpty() || request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_slist *list = nullptr;
    for (const QByteArray &h : request.headers)
        list = curl_slist_append(list, h.constData());
    // The handle refers to this list without copying it, so the list has to live through perform.
    const std::unique_ptr<curl_slist, ListDeleter> headers(list);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    QByteArray user = request.user.toUtf8();
    QByteArray password = request.password.toUtf8();
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply.body);

    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl::perform(c, settings.cancelled);
    wipe(user);
    wipe(password);
    if (code != CURLE_OK) {
        // Part of the body may have arrived before the failure; it is dropped so that no caller
        // takes it for a whole answer.
        reply.body.clear();
        reply.failure = curl::failureOf(code);
        reply.error = QString::fromUtf8(detail[0] ? detail : curl_easy_strerror(code));
        return reply;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    // Any HTTP status counts as answered, 404 and 500 included; callers must check status
    // themselves.
    reply.answered = true;
    return reply;
}

} // namespace platform::https
