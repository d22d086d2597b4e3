#pragma once
// One HTTP(S) GET through libcurl on a worker thread, bounded in time and size, without
// following redirects and limited to http and https. When given a cache, a successful body
// is stored there before the request reports done. Destroying the object wakes the worker's
// wait at once and joins it.
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "engine/services/DownloadCache.h"
#include "engine/services/Network.h"

namespace eng {

class HttpFetch : public HttpRequest {
public:
    struct Store {
        DownloadCache cache;
        std::string version;
    };
    HttpFetch(std::string url, std::chrono::milliseconds bound, std::optional<Store> store = std::nullopt);
    ~HttpFetch() override;
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    bool done() const override;
    float progress() const override;
    const HttpReply& reply() const override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace eng
