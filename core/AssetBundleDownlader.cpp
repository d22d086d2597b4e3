/*
 * Reads a version number from the server, then downloads the listed bundles one at a time and
 * keeps each parsed one in a slot. The no-argument getAssetBundle drives the run and waits on the
 * other routines, so its downloads do not overlap. They share dlNum, which is both the number of
 * bundles stored and the index of the next free slot. A failed version check or bundle ends in
 * scQuitAfterError.
 */
#include "core/AssetBundleDownlader.h"

#include <chrono>

#include "core/PPManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/NativeServices.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"

ENG_DEFINE_COMPONENT(AssetBundleDownlader)

namespace {

constexpr std::chrono::milliseconds kVersionBound{5000};
constexpr std::chrono::milliseconds kBundleBound{600000};
constexpr std::size_t kMaxVersionBytes = 64;

void logLine(const std::string& line) { eng::Log::write("AssetBundleDownlader: " + line); }

bool isBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only https servers: the bundles are code-free data, but they must come from the server.
bool usableBase(const std::string& base) { return base.rfind("https://", 0) == 0 && base.size() > 8; }

}  // namespace

void AssetBundleDownlader::describe(eng::ClassBuilder<AssetBundleDownlader>& b) {
    b.field("isDebug", &AssetBundleDownlader::isDebug);
    b.field("isDebugForAssetBundle", &AssetBundleDownlader::isDebugForAssetBundle);
    b.field("assetBundleInfoList", &AssetBundleDownlader::assetBundleInfoList);
    // The name is overloaded, so the cast picks the overload without arguments; the bare address
    // would be ambiguous.
    b.routine("getAssetBundle", static_cast<eng::Routine (AssetBundleDownlader::*)()>(
                                    &AssetBundleDownlader::getAssetBundle));
}

void AssetBundleDownlader::awake() {
    if (auto* s = eng::platform().settings) {
        assetBundleUrl = s->text("assetBundleUrl");
        assetBundleUrl_sandbox = s->text("assetBundleUrlSandbox");
    }
}

void AssetBundleDownlader::onDestroy() { memoryRelease(); }

// Blanks are trimmed from both ends and the rest is read digit by digit: " 42\n" gives 4, then 4 *
// 10 + 2 = 42. A sign, a point or an inner blank gives nothing, so a result is never negative.
std::optional<int> AssetBundleDownlader::parseVersion(const eng::Bytes& body) {
    if (body.size() > kMaxVersionBytes) return std::nullopt;
    std::size_t first = 0, last = body.size();
    while (first < last && isBlank(body[first])) ++first;
    while (last > first && isBlank(body[last - 1])) --last;
    if (first == last || last - first > 9) return std::nullopt;  // 9 digits always fit an int
    int value = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (body[i] < '0' || body[i] > '9') return std::nullopt;
        value = value * 10 + (body[i] - '0');
    }
    return value;
}

// With no slash or percent sign allowed, and "." and ".." refused, the name stays a single path
// segment once joined to the URL: "title-01.bin" passes, "a/b" stops at the slash.
bool AssetBundleDownlader::validBundleName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

eng::Routine AssetBundleDownlader::getAssetBundle() {
    auto started = std::chrono::steady_clock::now();
    // The sandbox address replaces the field itself, so the version check and the bundle URLs use
    // the same server.
    if (isDebugForAssetBundle) assetBundleUrl = assetBundleUrl_sandbox;
    // Makes one empty slot for each list entry and drops bundles held before. This has to precede
    // the downloads, which write by index and do not grow the vector.
    assetBundleCache.assign(assetBundleInfoList.size(), std::nullopt);
    eng::Network* net = eng::platform().network;
    if (!net || !usableBase(assetBundleUrl)) {
        version = 0;
        co_await eng::waitFor(startRoutine(scQuitAfterError("no usable bundle server \"" + assetBundleUrl + "\"",
                                                            "version check failed"), "scQuitAfterError"));
        co_return;
    }
    std::shared_ptr<eng::HttpRequest> request = net->get(assetBundleUrl + "/Version.txt", kVersionBound);
    co_await eng::waitFor(startRoutine(ResponceCheckForTimeOutWWW(request, 5.0f), "ResponceCheckForTimeOutWWW"));
    std::optional<int> read;
    std::string why = "no answer within 5 s";
    // The reply is read only once the request is done; otherwise why keeps its timeout text.
    if (request->done()) {
        const eng::HttpReply& r = request->reply();
        why = r.ok ? "the version is not a whole number" : r.error;
        if (r.ok) read = parseVersion(r.body);
    }
    request.reset();  // drops a request still running
    if (!read) {
        version = 0;
        co_await eng::waitFor(startRoutine(scQuitAfterError("version check: " + why, "version check failed"),
                                           "scQuitAfterError"));
        co_return;
    }
    version = *read;
    // The loop holds its place in assetBundleInfoList while suspended, so the list must not be
    // changed during a run.
    for (const std::string& name : assetBundleInfoList) {
        int before = dlNum;
        co_await eng::waitFor(startRoutine(getAssetBundle(name, version), "getAssetBundle"));
        if (dlNum == before) co_return;  // failed: the application is quitting
    }
    // Stored after the last bundle is in, so a run that fails halfway leaves the saved "sVersion"
    // as it was.
    if (auto* pp = PPManager::instance())
        pp->saveAmazonAndKilnLocal("sVersion", version);
    else
        logLine("no save-data component; \"sVersion\" not stored");
    bDLSuccessFlg = true;
    if (isDebug) {
        std::chrono::duration<double> secs = std::chrono::steady_clock::now() - started;
        logLine(" loaded successfully in " + std::to_string(secs.count()) + " seconds");
    }
}

eng::Routine AssetBundleDownlader::getAssetBundle(std::string name, int bundleVersion) {
    std::string url = assetBundleUrl + "/Android/" + name;
    if (isDebug) logLine("url :: " + url);
    eng::Network* net = eng::platform().network;
    // Tested before anything is requested; the slot test keeps the later write to assetBundleCache
    // in range.
    if (!net || !validBundleName(name) || dlNum >= int(assetBundleCache.size())) {
        co_await eng::waitFor(startRoutine(scQuitAfterError("refused bundle name \"" + name + "\"", "submited!"),
                                           "scQuitAfterError"));
        co_return;
    }
    std::unique_ptr<eng::HttpRequest> request = net->getCached(url, std::to_string(bundleVersion), kBundleBound);
    while (!request->done()) {
        fLoadProgress = request->progress();
        bNowDL = true;
        co_await eng::nextFrame();
    }
    std::string why = request->reply().error;
    std::optional<AssetBundle> bundle;
    // After a failed reply why holds its error, and for a refused body parse puts its reason
    // there. The body belongs to the request, which is therefore dropped only afterwards.
    if (request->reply().ok) bundle = AssetBundle::parse(request->reply().body, why);
    request.reset();
    if (!bundle) {
        co_await eng::waitFor(startRoutine(scQuitAfterError(name + ": " + why, "submited!"), "scQuitAfterError"));
        co_return;
    }
    bNowDL = false;
    fLoadProgress = 1.0f;  // the last progress read may be short of the end; this bundle is in
    assetBundleCache[std::size_t(dlNum)] = std::move(bundle);
    ++dlNum;
    bDLFlg = false;
}

eng::Routine AssetBundleDownlader::ResponceCheckForTimeOutWWW(std::shared_ptr<const eng::HttpRequest> request,
                                                              float fTimeOut) {
    double begun = eng::world().time();
    while (!request->done() && eng::world().time() - begun < fTimeOut) co_await eng::nextFrame();
    co_await eng::nextFrame();
}

eng::Routine AssetBundleDownlader::scQuitAfterError(std::string error, std::string submitLog) {
    logLine(error);
    // The callback holds its own copy of the text, since the button may be pressed after this
    // routine has moved on. The wait and the quit do not depend on the button.
    if (auto* native = eng::platform().native)
        native->showDialog("", errMsg, "OK", [submitLog] { logLine(submitLog); });
    co_await eng::seconds(3);
    eng::world().requestQuit();
}
