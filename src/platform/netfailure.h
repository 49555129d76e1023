#pragma once

#include <atomic>

// Why an exchange with a server got no answer, for the exchanges over the network.
namespace platform {

enum class NetFailure {
    None,        // answered
    Untrusted,   // the server's certificate is not signed by a trusted authority
    TimedOut,    // no (complete) answer within the time allowed
    Refused,     // nothing listens at the address
    UnknownHost, // the host name does not resolve
    Cancelled,   // the user stopped it
    Other,       // anything else: the detail says what
};

// Set from another thread to stop an exchange at once.
using CancelFlag = std::atomic_bool;

} // namespace platform
