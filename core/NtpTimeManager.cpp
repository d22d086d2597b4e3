// The time query and the hand-over of its answer to the main thread.
#include "core/NtpTimeManager.h"

#include <charconv>
#include <cmath>
#include <random>

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/services/TimeZone.h"

ENG_DEFINE_COMPONENT(NtpTimeManager)

namespace {

// The port setting when there is one: decimal 1..65535; nothing when it is unreadable.
std::optional<std::uint16_t> serverPort(const eng::Settings& settings) {
    // An absent key means the default 123, while a key that is present but malformed fails below
    // instead of falling back to it.
    if (!settings.has("timeServerPort")) return ntp::kPort;
    std::string text = settings.text("timeServerPort");
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "123x", which from_chars would otherwise read as
    // 123. A number like 70000 fits in unsigned, so the range test has to come before the
    // narrowing to 16 bits.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) return std::nullopt;
    return std::uint16_t(value);
}

// Unpredictable to anyone off the path, so a forged answer cannot echo it.
ntp::Timestamp freshNonce() {
    std::random_device rd;
    ntp::Timestamp t{std::uint32_t(rd()), std::uint32_t(rd())};
    // An all-zero nonce would match a reply whose originate timestamp was simply left at zero, so
    // that draw is changed to fraction 1.
    if (t == ntp::Timestamp{}) t.fraction = 1;
    return t;
}

eng::CivilDateTime civilAt(double localSeconds) {
    // Rounds down rather than toward zero, so -0.5 belongs to second -1 and not to second 0.
    return eng::CivilDateTime::fromSys(eng::SysSeconds(std::chrono::seconds(std::int64_t(std::floor(localSeconds)))));
}

const char* const kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

void NtpTimeManager::describe(eng::ClassBuilder<NtpTimeManager>& b) {
    b.field("fAnswerWaitSeconds", &NtpTimeManager::fAnswerWaitSeconds);
    b.routine("WaitForRequest", &NtpTimeManager::WaitForRequest);
}

void NtpTimeManager::start() {
    // Set before the query starts, because the routine ends in getTicket, whose redraw sends its
    // messages through this reference.
    if (eng::world().activeScene() == "MyPage") GC_MyManager = eng::world().find("SceneManager");
    SyncDate();
}

// Besides cancelling the exchange, the empty pointer makes WaitForRequest end without reporting a
// failure.
void NtpTimeManager::onApplicationQuit() { request_.reset(); }

void NtpTimeManager::SyncDate() {
    const eng::Platform& p = eng::platform();
    // Missing settings give an empty host, so the next check covers both cases and p.settings can
    // be dereferenced after it.
    std::string host = p.settings ? p.settings->text("timeServer") : "";
    if (!p.network || host.empty()) return failVisit("no network or no \"timeServer\" setting");
    auto port = serverPort(*p.settings);
    if (!port) return failVisit("the \"timeServerPort\" setting is not a port number");
    bThredEnd = false;
    nonce_ = freshNonce();
    // A negative wait counts as 0; the default 3.0 s becomes 3000 ms.
    auto bound = std::chrono::milliseconds(std::lround(std::max(0.0f, fAnswerWaitSeconds) * 1000.0f));
    request_ = p.network->exchangeUdp(host, *port, ntp::makeRequest(nonce_), bound);
    startRoutine(WaitForRequest(), "WaitForRequest");
}

eng::Routine NtpTimeManager::WaitForRequest() {
    while (request_ && !request_->done()) co_await eng::nextFrame();
    if (!request_) co_return;
    // Taking ownership here leaves request_ empty and keeps the object that `reply` refers to
    // alive until the routine ends.
    std::unique_ptr<eng::UdpRequest> request = std::move(request_);
    const eng::UdpReply& reply = request->reply();
    if (!reply.ok) co_return failVisit("the time query failed (" + reply.error + ")");
    auto answer = ntp::decodeReply(reply.bytes, nonce_);
    if (!answer) co_return failVisit("the time server's reply is not a sound answer to this query");
    // Checked before anything is published, since publishDate and the refill code dereference both
    // instances without a test.
    if (!AppManager::instance() || !PPManager::instance())
        co_return failVisit("no application object or save data");
    // Recorded before publishDate, which calls Date() and so measures the elapsed time from this
    // value.
    rcvAppDate = float(eng::world().time());
    takeOver(ntp::toUnixSeconds(*answer));
    publishDate();
    getTicket();
}

void NtpTimeManager::takeOver(double utcSeconds) {
    const eng::TimeZone* zone = eng::platform().zone;
    auto whole = eng::SysSeconds(std::chrono::seconds(std::int64_t(std::floor(utcSeconds))));
    // The offset is the one in force at the answered UTC second; without a zone, local time is
    // UTC. With an offset of 3600, 1000.75 gives ntpLocalSeconds_ 4600.75 and an ntpDate at second
    // 4600.
    double offset = zone ? double(zone->offsetAt(whole).count()) : 0.0;
    ntpLocalSeconds_ = utcSeconds + offset;
    ntpDate = civilAt(ntpLocalSeconds_);
}

eng::CivilDateTime NtpTimeManager::Date() const {
    // The fraction kept from the answer is added before rounding down: 100.75 plus 0.5 elapsed
    // gives second 101, where whole seconds alone would give 100.
    float elapsed = float(eng::world().time()) - rcvAppDate;
    return civilAt(ntpLocalSeconds_ + double(elapsed));
}

void NtpTimeManager::publishDate() const {
    AppManager& app = *AppManager::instance();
    eng::CivilDateTime now = Date();
    app.strDays = kDayNames[now.weekday()];
    app.iHour = now.hour;
    app.iMonth = now.month;
    app.iYear = now.year;
    app.iDay = now.day;
    app.DT = now;
}

void NtpTimeManager::failVisit(const std::string& why) {
    bThredEnd = true;
    eng::Log::write("NtpTimeManager: " + why + "; no date, refill or bonus this visit");
}
