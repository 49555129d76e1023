#pragma once

#include "platform/netfailure.h"

#include <curl/curl.h>

// Shared by the HTTPS and FTPS exchanges: what a libcurl result means, and the Cancel hook.
namespace platform::curl {

NetFailure failureOf(CURLcode code);

// Runs the transfer like curl_easy_perform; when the flag is set meanwhile it stops within a
// tenth of a second with CURLE_ABORTED_BY_CALLBACK. A null flag: never stopped.
CURLcode perform(CURL *handle, const CancelFlag *cancelled);

} // namespace platform::curl
