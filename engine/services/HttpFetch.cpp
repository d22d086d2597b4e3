/*
 * Runs one HTTP GET on its own thread and lets the owner poll for the outcome. The constructor
 * starts run, which drives the transfer through a curl multi handle, judges the result, stores the
 * body if asked and sets finished last. Owner and worker share one Shared object: atomics carry
 * cancellation and progress, while the reply belongs to the worker until done() returns true.
 */
#include "engine/services/HttpFetch.h"

#include <curl/curl.h>

#include <mutex>

namespace eng {

struct HttpFetch::Shared {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::atomic<float> progress{0.0f};
    CURLM* multi = nullptr;  // made and freed by the owner; curl_multi_wakeup is thread-safe
    HttpReply reply;  // written by the worker before `finished`
};

namespace {

constexpr curl_off_t kMaxBody = curl_off_t(256) << 20;

// curl's global setup must happen once before other curl calls, even when several fetches are made
// at the same time.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Counts the bytes that arrive, so the limit also holds when the server announces no size.
// Returning fewer than n makes curl fail the transfer.
size_t onBody(char* data, size_t, size_t n, void* user) {
    auto* s = static_cast<HttpFetch::Shared*>(user);
    if (s->reply.body.size() + n > size_t(kMaxBody)) return 0;  // aborts the transfer
    s->reply.body.insert(s->reply.body.end(), data, data + n);
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* s = static_cast<HttpFetch::Shared*>(user);
    // Without a known total the value stays put until run sets it to 1; 50 of 200 bytes gives
    // 0.25.
    if (total > 0) s->progress = float(double(now) / double(total));
    return s->cancelled ? 1 : 0;
}

CURL* makeEasy(const std::string& url, std::chrono::milliseconds bound, HttpFetch::Shared* s) {
    CURL* e = curl_easy_init();
    if (!e) return nullptr;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed, so judge sees the 3xx status and reports a failure.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(bound.count()));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(bound.count()));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, kMaxBody);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, s);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, s);
    return e;
}

// Drives the transfer until it ends or is cancelled; returns curl's result.
CURLcode drive(HttpFetch::Shared& s, CURLM* multi) {
    int running = 1;
    while (running && !s.cancelled) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
        // Waits up to 200 ms for network activity; curl_multi_wakeup ends the wait early, so
        // cancelling does not sit it out.
        if (running) curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    // The same code that curl gives when onProgress stops a transfer, so judge reports both as
    // "cancelled".
    if (s.cancelled) return CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left))
        if (m->msg == CURLMSG_DONE) return m->data.result;
    return CURLE_FAILED_INIT;
}

void judge(HttpReply& r, CURLcode rc, CURL* easy) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (rc != CURLE_OK)
        r.error = rc == CURLE_ABORTED_BY_CALLBACK ? "cancelled" : curl_easy_strerror(rc);
    else if (r.status < 200 || r.status > 299)
        r.error = "server answered " + std::to_string(r.status);
    r.ok = r.error.empty();
    // An error page's body is dropped, but the status stays for the caller to read.
    if (!r.ok) r.body.clear();
}

void run(std::shared_ptr<HttpFetch::Shared> s, std::string url, std::chrono::milliseconds bound,
         std::optional<HttpFetch::Store> store) {
    CURL* easy = makeEasy(url, bound, s.get());
    CURLcode rc = CURLE_FAILED_INIT;
    if (easy && s->multi && curl_multi_add_handle(s->multi, easy) == CURLM_OK) {
        rc = drive(*s, s->multi);
        curl_multi_remove_handle(s->multi, easy);
    }
    judge(s->reply, rc, easy);
    if (easy) curl_easy_cleanup(easy);
    // Storing happens on the worker, before finished is set, so a successful reply means the entry
    // is already in the cache. A failed store turns the whole fetch into a failure.
    if (s->reply.ok && store && !store->cache.write(url, store->version, s->reply.body)) {
        s->reply.ok = false;
        s->reply.error = "cannot store the download";
        s->reply.body.clear();
    }
    if (s->reply.ok) s->progress = 1.0f;
    // The release pairs with the acquire in done(): whoever sees true there also sees the complete
    // reply.
    s->finished.store(true, std::memory_order_release);
}

}  // namespace

HttpFetch::HttpFetch(std::string url, std::chrono::milliseconds bound, std::optional<Store> store)
    : shared_(std::make_shared<Shared>()) {
    globalInit();
    // Set before the thread starts, so the worker can read the pointer without a lock. If it is
    // null, run ends with a failed reply.
    shared_->multi = curl_multi_init();
    worker_ = std::thread(run, shared_, std::move(url), bound, std::move(store));
}

HttpFetch::~HttpFetch() {
    // The order matters: raise the flag, wake the worker out of its poll, join it, and only then
    // free the handle it was using. Destruction therefore waits for the worker, including a cache
    // write under way.
    shared_->cancelled = true;
    if (shared_->multi) curl_multi_wakeup(shared_->multi);
    worker_.join();
    curl_multi_cleanup(shared_->multi);
}

bool HttpFetch::done() const { return shared_->finished.load(std::memory_order_acquire); }

float HttpFetch::progress() const { return shared_->progress; }

// Read this only after done() has returned true; before that the worker may still be changing it.
// The reference lasts as long as the shared state.
const HttpReply& HttpFetch::reply() const { return shared_->reply; }

}  // namespace eng
