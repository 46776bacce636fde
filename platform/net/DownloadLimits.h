// Bounds of one data download; plain C++ so that the control's public header can take them.
#pragma once

#include <cstdint>

// Tests lower them; each one exceeded fails the download.
struct CDownloadLimits {
    std::int64_t nMaxBytes = std::int64_t{64} << 20;  // body size
    long nConnectTimeoutMs = 10'000;                  // to connect to a server
    long nStallTimeoutMs = 30'000;                    // without any data once connected
};
