// The asset-bundle download and its loading gauge: success, server errors, bad version text,
// damaged or oversized bundles, the time-out of the version check and the getters.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>

#include "core/AssetBundleDownlader.h"
#include "core/AssetLoading.h"
#include "core/PPManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

// Takes the downloader through a whole run against scripted servers: it reads a version number,
// fetches each listed bundle under that version, then stores the version. Most tests use the
// fixture's network, whose replies are set in advance, so a run ends within a few frames. Tests
// about progress or time swap in ManualNetwork and answer requests by hand. A failed run must show
// one dialog, quit about three seconds later and store no version. The gauge is checked as an
// observer that reads its numbers from the downloader.
const std::string kBase = "https://assets.example.invalid";
const std::string kSandbox = "https://assets-sandbox.example.invalid";
// Tells the player that the server could not be reached and to restart the app and try again.
// Tests compare the whole text, so a change in the game's wording has to be made here too.
const char* const kError = "サーバーと通信ができませんでした。アプリを再起動して、再度お試しください。";

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

HttpReply ok(const std::string& body) {
    HttpReply r;
    r.ok = true;
    r.status = 200;
    r.body = bytes(body);
    return r;
}

// Builds a bundle document in which each asset's data is derived from its name: {"c.txt"} gives
// one TextAsset named c.txt with the data "text of c.txt". Names go in unescaped, so they must not
// contain quotes or backslashes.
std::string bundleJson(const std::vector<std::string>& names) {
    std::string out = R"({"assets":[)";
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i ? "," : "") + std::string(R"({"name":")") + names[i] + R"(","type":"TextAsset","data":"text of )" +
               names[i] + R"("})";
    return out + "]}";
}

// A network whose requests stay open until the test answers them.
class ManualNetwork : public Network {
public:
    // Shared by the test and the open request, so a value changed here is seen at the request's
    // next poll.
    struct State {
        bool done = false;
        float progress = 0;
        HttpReply reply;
    };
    class Request : public HttpRequest {
    public:
        explicit Request(std::shared_ptr<State> s) : s_(std::move(s)) {}
        bool done() const override { return s_->done; }
        float progress() const override { return s_->progress; }
        const HttpReply& reply() const override { return s_->reply; }

    private:
        std::shared_ptr<State> s_;
    };

    bool reachable() const override { return true; }
    std::unique_ptr<UdpRequest> exchangeUdp(const std::string&, std::uint16_t, Bytes, std::chrono::milliseconds) override {
        // No UDP exchange is offered; this network serves HTTP requests only.
        return nullptr;
    }
    std::unique_ptr<HttpRequest> get(const std::string& url, std::chrono::milliseconds) override { return open(url); }
    // The version argument is dropped and the address alone is the key, so tests look up a bundle
    // without the "@3" part.
    std::unique_ptr<HttpRequest> getCached(const std::string& url, const std::string&, std::chrono::milliseconds) override {
        return open(url);
    }
    // Throws std::out_of_range for an address not requested yet, so a test has to let the
    // downloader reach that request first.
    State& at(const std::string& url) { return *open_.at(url); }
    void answer(const std::string& url, HttpReply r) {
        // The reply is stored before done is raised, so a finished request has its reply ready.
        at(url).reply = std::move(r);
        at(url).done = true;
    }
    bool asked(const std::string& url) const { return open_.count(url) != 0; }

private:
    std::unique_ptr<HttpRequest> open(const std::string& url) {
        auto s = std::make_shared<State>();
        // A second request for the same address takes over the entry. The earlier request keeps
        // its own state alive but can no longer be answered through the map.
        open_[url] = s;
        return std::make_unique<Request>(s);
    }
    std::map<std::string, std::shared_ptr<State>> open_;
};

class AssetBundleTest : public CoreTest {
protected:
    AssetBundleTest() {
        TestWorld& w = makeWorld(coreFixtureDir());
        w.createObject("PPManager")->addComponent<PPManager>();
        ObjRef app = w.createObject("AppManager");
        // The same tag the application object carries in the running game, where it is looked up
        // by tag.
        app->setTag("AppManager");
        abd = app->addComponent<AssetBundleDownlader>();
        // Three names give the "／3" in the gauge's label, and their order gives the slot numbers 0
        // to 2.
        abd->assetBundleInfoList = {"b1", "b2", "b3"};
    }
    // The gauge as a scene holds it: background, fill sprite and label.
    AssetLoading* gauge() {
        ObjRef g = world().createObject("AssetLoading");
        // Kept inactive until the sprite and the label are assigned, so that the gauge does not
        // start running with empty references.
        g->setActive(false);
        auto* loading = g->addComponent<AssetLoading>();
        loading->uisGuage = CompRef<Sprite>(world().createObject("Guage", g)->addComponent<Sprite>());
        loading->uilProgress = CompRef<Label>(world().createObject("Progress", g)->addComponent<Label>());
        g->setActive(true);
        return loading;
    }
    // Scripts a complete, successful run. A test that wants one different reply calls this first
    // and then answers that address again, which replaces the reply set here.
    void answerAll(const std::string& version = "7") {
        network.answerHttp(kBase + "/Version.txt", ok(version));
        network.answerHttp(kBase + "/Android/b1", ok(bundleJson({"a.txt", "b.txt"})));
        network.answerHttp(kBase + "/Android/b2", ok(bundleJson({"c.txt"})));
        network.answerHttp(kBase + "/Android/b3", ok(bundleJson({"d.json"})));
    }
    void download() {
        abd->startRoutine("getAssetBundle");
        // The replies are already waiting, so five frames are enough for the version and all three
        // bundles, or for reaching the failure.
        world().runFrames(5);
    }
    AssetBundleDownlader* abd = nullptr;
};

TEST_F(AssetBundleTest, DownloadFillsEverySlotStoresTheVersionAndShowsAFullGauge) {
    AssetLoading* g = gauge();
    answerAll();
    world().runFrames(2);
    // Before anything is fetched the label already counts the bundle that comes next: none
    // finished, so it shows number 1 of 3.
    EXPECT_EQ(g->uilProgress->text, "1／3");
    download();
    ASSERT_TRUE(abd->getSuccessFlg());
    world().step();  // the gauge's next frame
    EXPECT_EQ(abd->getDLNum(), 3);
    EXPECT_EQ(prefs.getInt("sVersion"), 7);
    // The version comes first because its number is part of each bundle request: "@7" is the
    // version under which the bundle is cached. Bundles follow one at a time in list order.
    EXPECT_EQ(network.requests(), (std::vector<std::string>{"get " + kBase + "/Version.txt",
                                                           "get " + kBase + "/Android/b1 @7",
                                                           "get " + kBase + "/Android/b2 @7",
                                                           "get " + kBase + "/Android/b3 @7"}));
    EXPECT_EQ(g->uilProgress->text, "3／3");
    EXPECT_EQ(g->uisGuage->fillAmount(), 1.0f);
    auto asset = abd->getABAsset("TextAsset", "b2", "c.txt");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->data, "text of c.txt");
    EXPECT_TRUE(native.dialogs().empty());
}

TEST_F(AssetBundleTest, GaugeCountsTheBundleInProgressOnceItsProgressIsFull) {
    ManualNetwork net;
    platform().network = &net;
    AssetLoading* g = gauge();
    abd->startRoutine("getAssetBundle");
    // Works without running a frame first because the version request is opened inside
    // startRoutine; otherwise the lookup would throw.
    net.answer(kBase + "/Version.txt", ok("3"));
    world().runFrames(3);
    net.answer(kBase + "/Android/b1", ok(bundleJson({"a"})));
    world().runFrames(3);
    ASSERT_TRUE(net.asked(kBase + "/Android/b2"));
    net.at(kBase + "/Android/b2").progress = 0.5f;
    world().runFrames(2);
    EXPECT_EQ(g->uisGuage->fillAmount(), 0.5f);
    // A blank label serves as a probe: if the gauge wrote its text in the next two frames, the
    // blank would be gone.
    g->uilProgress->text = "";
    world().runFrames(2);
    EXPECT_EQ(g->uilProgress->text, "");  // not yet full: the label is left alone
    // Full progress without an answer: the request is not done, so the download still counts as
    // running while the label moves to 2, one finished bundle plus the current one.
    net.at(kBase + "/Android/b2").progress = 1.0f;
    world().runFrames(2);
    EXPECT_EQ(g->uilProgress->text, "2／3");
    EXPECT_TRUE(abd->getNowDLFlg());
}

TEST_F(AssetBundleTest, VersionTextMustBeAWholeNumber) {
    // Covers empty and non-numeric text, fractions, signs, trailing characters, paths, exponents,
    // hexadecimal and inner blanks. 12345678901 consists of digits only but exceeds a 32-bit int,
    // whose largest value is 2147483647.
    const char* bad[] = {"", "abc", "1.2", "-3", "7x", "../../x", "1e3", "12345678901", "0x10", "7 8"};
    for (const char* text : bad) {
        EXPECT_FALSE(AssetBundleDownlader::parseVersion(bytes(text))) << text;
    }
    // Blanks and line ends around the number are accepted, since a text file often ends in a line
    // break; a blank between digits is not, as "7 8" above shows.
    EXPECT_EQ(AssetBundleDownlader::parseVersion(bytes(" 42\r\n")), 42);
    EXPECT_EQ(AssetBundleDownlader::parseVersion(bytes("0")), 0);
    EXPECT_FALSE(AssetBundleDownlader::parseVersion(Bytes(100, '1')));
}

// A valid bundle document padded with blanks to one byte over the limit.
std::string oversized() {
    std::string padded = bundleJson({"a"});
    // Blanks after a JSON document are legal, so size is the only thing wrong with it. The sum
    // brings the length to exactly kMaxBytes + 1, provided the document itself is shorter than the
    // limit.
    padded.append(AssetBundle::kMaxBytes + 1 - padded.size(), ' ');
    return padded;
}

TEST_F(AssetBundleTest, DamagedOrOversizedBundlesAreRefused) {
    // Each body breaks one rule. The first is cut after 30 characters, right behind the first
    // asset's "type": key. In the control-character case the JSON itself is valid, and the line
    // feed appears only once the name is decoded.
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"cut off", bundleJson({"a", "b"}).substr(0, 30)},
        {"not a bundle", R"({"files":[]})"},
        {"asset without data", R"({"assets":[{"name":"a","type":"TextAsset"}]})"},
        {"name twice", bundleJson({"a", "a"})},
        {"control character in a name", R"({"assets":[{"name":"a\nb","type":"T","data":""}]})"},
        {"oversized", oversized()},
    };
    for (auto& c : cases) {
        // Declared anew for each case, so a reason left by the previous one cannot satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(AssetBundle::parse(bytes(c.body), why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    std::string why;
    // The counterpart: a well-formed bundle passes, so the refusals above are not the parser
    // turning everything away.
    EXPECT_TRUE(AssetBundle::parse(bytes(bundleJson({"a", "b"})), why)) << why;
}

TEST_F(AssetBundleTest, GettersCountAcrossBundlesAndReadTheFirstSlotForAnUnknownBundle) {
    EXPECT_FALSE(abd->getABAsset("TextAsset", 0, "a.txt"));  // before the download: nothing, no crash
    answerAll();
    // Replaces the plain third bundle with one of mixed types, in which one of the two atlases
    // lacks the ".json" ending.
    network.answerHttp(kBase + "/Android/b3",
                       ok(R"({"assets":[{"name":"Atlas.json","type":"UIAtlas","data":"x"},)"
                          R"({"name":"Font","type":"UIFont","data":"f"},{"name":"Atlas2","type":"UIAtlas","data":"y"}]})"));
    download();
    ASSERT_TRUE(abd->getSuccessFlg());
    EXPECT_EQ(abd->getAssetBundleIndex("c.txt"), 2);  // the first name of bundle 2 = bundle 1's count
    // The count runs on through the bundles: a.txt 0, b.txt 1, c.txt 2, Atlas.json 3, Font 4.
    EXPECT_EQ(abd->getAssetBundleIndex("Font"), 4);
    // 9999 is the answer for a name found in no bundle, so callers must test for it before using
    // the result as an index.
    EXPECT_EQ(abd->getAssetBundleIndex("missing"), 9999);
    // Unlike the single-asset getter below, the dictionary getter does not fall back to slot 0 for
    // an unknown bundle.
    EXPECT_TRUE(abd->getABAssetDict("TextAsset", "nope").empty());
    EXPECT_EQ(abd->getABAssetDict("TextAsset", "b1").size(), 2u);
    ASSERT_TRUE(abd->getABAsset("TextAsset", "nope", "a.txt"));  // an unknown bundle reads slot 0
    EXPECT_FALSE(abd->getABAsset("UIAtlas", 0, "a.txt"));        // right name, other type
    ASSERT_TRUE(abd->getABUIFont("b3", "Font"));
    auto atlases = abd->getABUIAtlasArr(2);
    ASSERT_EQ(atlases.size(), 1u);  // only names with the template ending
    EXPECT_EQ(atlases[0]->name, "Atlas.json");

    // Held across the release to show that emptying the slots ends new lookups but not the life of
    // an asset already handed out.
    auto kept = abd->getABUIAtlas(2, "Atlas.json");
    abd->memoryRelease();
    EXPECT_FALSE(abd->getABUIAtlas(2, "Atlas.json"));
    ASSERT_TRUE(kept);  // what was loaded stays with its holder
    EXPECT_EQ(kept->data, "x");
}

TEST_F(AssetBundleTest, VersionCheckAnsweredAfterSixSecondsTimesOut) {
    ManualNetwork net;
    platform().network = &net;
    abd->startRoutine("getAssetBundle");
    world().runSeconds(4.9);
    EXPECT_TRUE(native.dialogs().empty());
    // Brings the total to 5.1 s. With nothing shown at 4.9 s, this pins the limit to about five
    // seconds.
    world().runSeconds(0.2);
    EXPECT_EQ(native.dialogs(), std::vector<std::string>{kError});
    net.answer(kBase + "/Version.txt", ok("3"));  // at 6 s: too late
    // The total is now 6.6 s: the late answer has had time to be noticed, yet no bundle is
    // requested, and the three seconds after the dialog are not over.
    world().runSeconds(1.5);
    EXPECT_FALSE(net.asked(kBase + "/Android/b1"));
    EXPECT_FALSE(world().quitRequested());
    // The total reaches 8.2 s, past the five-second limit plus the three-second delay before
    // quitting.
    world().runSeconds(1.6);
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(AssetBundleTest, SandboxSwitchUsesTheSandboxBaseForEveryAddress) {
    abd->isDebugForAssetBundle = true;
    network.answerHttp(kSandbox + "/Version.txt", ok("2"));
    // Only sandbox addresses are given replies for this run, and each bundle holds a single asset
    // named after itself.
    for (auto name : {"b1", "b2", "b3"}) network.answerHttp(kSandbox + "/Android/" + name, ok(bundleJson({name})));
    download();
    ASSERT_TRUE(abd->getSuccessFlg());
    // rfind with position 0 can match only at the start, so this tests that the request begins
    // with the sandbox base.
    for (auto& r : network.requests()) EXPECT_EQ(r.rfind("get " + kSandbox + "/", 0), 0u) << r;
}

// Every way the download fails ends the same: the dialog, quitting 3 s later, nothing stored.
struct Failure {
    const char* what;
    // Runs after every reply has been set for success and changes one thing, either on the
    // downloader or on the network.
    std::function<void(AssetBundleDownlader&, HeadlessNetwork&)> arrange;
    // Compared as a complete list, so a request made after the failure would fail the test as
    // well.
    std::vector<std::string> requests;  // made before giving up
    const char* logged;
};

// Carries a status and an error text but never sets ok. status(500) gives "HTTP 500", the text the
// first failure case looks for in the log.
HttpReply status(long code) {
    HttpReply r;
    r.status = code;
    r.error = "HTTP " + std::to_string(code);
    return r;
}

const std::string kVersionGet = "get " + kBase + "/Version.txt";
// The 7 is the default version of answerAll(); changing it there means changing it here.
const std::string kB1 = "get " + kBase + "/Android/b1 @7";
const std::string kB2 = "get " + kBase + "/Android/b2 @7";

// The request lists show where each run stops. An unusable server address stops it before any
// request, a bad version or bundle name after the version file, and a failure in b2 after b1 has
// arrived, with b3 never asked for.
const Failure kFailures[] = {
    {"version file error", [](auto&, auto& n) { n.answerHttp(kBase + "/Version.txt", status(500)); }, {kVersionGet},
     "HTTP 500"},
    {"version text with a path", [](auto&, auto& n) { n.answerHttp(kBase + "/Version.txt", ok("../../etc/7")); },
     {kVersionGet}, "not a whole number"},
    {"bundle error", [](auto&, auto& n) { n.answerHttp(kBase + "/Android/b2", status(404)); }, {kVersionGet, kB1, kB2},
     "submited!"},
    {"damaged bundle", [](auto&, auto& n) { n.answerHttp(kBase + "/Android/b2", ok(R"({"assets":[{"name")")); },
     {kVersionGet, kB1, kB2}, "not a bundle document"},
    {"oversized bundle", [](auto&, auto& n) { n.answerHttp(kBase + "/Android/b1", ok(oversized())); },
     {kVersionGet, kB1}, "bundle too large"},
    {"no server set", [](auto& a, auto&) { a.assetBundleUrl = ""; }, {}, "no usable bundle server"},
    {"plain http server", [](auto& a, auto&) { a.assetBundleUrl = "http://assets.example.invalid"; }, {},
     "no usable bundle server"},
    {"bundle name leaving its folder", [](auto& a, auto&) { a.assetBundleInfoList = {"../b1"}; }, {kVersionGet},
     "refused bundle name"},
};

class AssetBundleFailure : public AssetBundleTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(AssetBundleFailure, ShowsTheDialogAndQuitsThreeSecondsLaterStoringNothing) {
    answerAll();
    // Has to follow answerAll(), which would otherwise overwrite the failing reply, and come
    // before the download, which reads the changed settings.
    GetParam().arrange(*abd, network);
    download();
    EXPECT_EQ(network.requests(), GetParam().requests);
    EXPECT_TRUE(world().log.engineHas(GetParam().logged));
    EXPECT_EQ(native.dialogs(), std::vector<std::string>{kError});
    // 2.8 s plus the few frames since the dialog stays below three seconds; the further 0.3 s goes
    // past it.
    world().runSeconds(2.8);
    EXPECT_FALSE(world().quitRequested());
    world().runSeconds(0.3);
    EXPECT_TRUE(world().quitRequested());
    EXPECT_FALSE(abd->getSuccessFlg());
    // Holds even where version 7 was read and b1 arrived intact, so a partly finished download is
    // never recorded as the current version.
    EXPECT_FALSE(prefs.hasKey("sVersion"));
}

INSTANTIATE_TEST_SUITE_P(Failures, AssetBundleFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) {
                             std::string name;
                             // Test names may contain only letters, digits and underscores, so
                             // "bundle error" becomes "bundle_error". Descriptions must still
                             // differ after this replacement, because the names have to be unique.
                             for (char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace eng::test
