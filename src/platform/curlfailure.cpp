/*
 * Sorts libcurl results into the program's failure kinds and runs transfers that can be cancelled.
 * With a flag, perform() drives the easy handle through a multi handle of its own, so the flag is
 * looked at between polls as well as in the progress callback; both ways end in the code that
 * failureOf() maps to Cancelled.
 */
#include "platform/curlfailure.h"

namespace platform::curl {

namespace {

int progress(void *flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<const CancelFlag *>(flag)->load() ? 1 : 0;
}

} // namespace

NetFailure failureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return NetFailure::None;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return NetFailure::Untrusted;
    case CURLE_OPERATION_TIMEDOUT:
        return NetFailure::TimedOut;
    case CURLE_COULDNT_CONNECT:
        return NetFailure::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
        return NetFailure::UnknownHost;
    case CURLE_ABORTED_BY_CALLBACK:
        return NetFailure::Cancelled;
    default:
        return NetFailure::Other;
    }
}

CURLcode perform(CURL *handle, const CancelFlag *cancelled)
{
    if (!cancelled)
        return curl_easy_perform(handle);
    // The progress callback stops a transfer that moves; the short polls stop one that waits
    // for a silent server.
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<CancelFlag *>(cancelled));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    CURLM *multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, handle);
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            // Stays in force when no completion message for this handle turns up, so a missing
            // result does not pass for success.
            result = CURLE_GOT_NOTHING;
            while (CURLMsg *m = curl_multi_info_read(multi, &left))
                if (m->msg == CURLMSG_DONE && m->easy_handle == handle)
                    result = m->data.result;
            break;
        }
        if (cancelled->load()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Returns early on socket activity and after 100 ms at the latest, which bounds how late
        // the flag is noticed.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    curl_multi_remove_handle(multi, handle);
    curl_multi_cleanup(multi);
    return result;
}

} // namespace platform::curl
