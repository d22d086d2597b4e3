/*
 * Plays the game from title to ending the way a player would, by tapping what is on screen.
 * playMainRoad alternates two steps: relayToNextStage works through the scenes between stages
 * until one runs, then playStage plays it until its game scene is gone. The helpers share the
 * stored progress, the clock with its time server, and rowsAtEntry_, the count of talk rows before
 * the coming stage, which is taken before a scene is left. A world must be started with
 * startAtTheTitle before anything is tapped. Failed assertions end only the helper they stand in,
 * so the loops ask for fatal failures themselves.
 */
#include "tests/play/Journey.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "core/AppManager.h"
#include "core/NtpTimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/TitleManager.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/core/NtpTestServer.h"
#include "tests/engine/services/Loopback.h"
#include "tests/play/StagePlayer.h"

using namespace std::chrono_literals;

namespace {

// The journey's first day begins at 06:00, after the daily refill time of 05:00.
eng::SysSeconds firstMorning() { return eng::CivilDateTime{2024, 4, 1, 6, 0, 0}.toSys(); }

// Has to follow the test clock: it is set again after each clock.set and clock.advance here.
std::atomic<long long> gServerTime{0};  // what the time server answers, in seconds since 1970

// Only a prefix, completed with "Yes" or "No" where it is used; the other paths name a whole
// object.
const std::string kLoadConfirm = "MiddleObj/Confirm_TicketUseForLoad(Clone)/Window/Btns/";
const std::string kGoToMyPage = "MiddleObj/GoToMypage(Clone)/Window/Btns/Yes";
const std::string kFreePop = "MiddleObj/NonTicektPop(Clone)/PopUp/Label1/Btns/Yes";
const std::string kFreePopNo = "MiddleObj/NonTicektPop(Clone)/PopUp/Label1/Btns/No";
const std::string kReplayPop = "MiddleObj/yomikaesi(Clone)/PopUp/Label1/Btns/Yes";
const std::string kLoginPop = "MiddleObj/LogInKokuti(Clone)/Popup/Close";
const std::string kMyConfirm = "MiddleObj/Confirm_TicketUse(Clone)/Window/Btns/Yes";
const std::string kContinuePop = "MiddleObj/TyuudanPop(Clone)/PopUp/Label1/Btns/Yes";
const std::string kBonusClose = "MiddleObj/LogInBonus(Clone)/Popup/Close";
const std::string kResumePop = "MiddleObj/TyuudanPopBingo(Clone)/PopUp/Label1/Btns/Yes";

std::string name(StageId id) { return std::to_string(id.first) + "_" + std::to_string(id.second); }

}  // namespace

// The platform gets plain pointers to store_ and net_, so whoever replaces store_ must set
// platform().prefs again. The time server has to exist before the settings are written, because
// they carry its port.
Journey::Journey() : net_(dataDir / "cache", true) {
    clock.set(firstMorning());
    gServerTime = clock.nowUtc().time_since_epoch().count();
    store_ = std::make_unique<eng::SqlitePrefStore>(dataDir / "prefs.sqlite3");
    eng::platform().prefs = store_.get();
    eng::platform().network = &net_;
    timeServer_ = std::make_unique<eng::test::UdpResponder>([](const std::string& q) {
        // The time is loaded for each query, so a day that passes later is answered without a new
        // server.
        return std::vector<std::string>{eng::test::ntpAnswer(q, eng::SysSeconds(std::chrono::seconds(gServerTime.load())))};
    });
    const auto file = dataDir / "time-settings.json";
    // The stream is a temporary and closes with this statement, so merge below reads a complete
    // file.
    std::ofstream(file) << R"({"timeServer": "127.0.0.1", "timeServerPort": ")" << timeServer_->port() << "\"}";
    settings.merge(file, false);
}

Journey::~Journey() = default;


// Writes the progress of a player who is about to play stage `id` and has cleared everything
// before it, with `free` as the only tickets. As stages count from 0, id.second is both the number
// of the coming stage and the number of cleared ones in its chapter. It must not exceed the
// chapter's entry in kStages, since the fill of `comp` writes that many characters unchecked.
void Journey::standAt(StageId id, int free) {
    // Stages per chapter, indexed by the chapter number itself; entry 0 is a filler, as the loop
    // starts at 1.
    static constexpr int kStages[6] = {0, 28, 35, 32, 37, 32};
    auto& st = store();
    for (int c = 1; c <= 5; ++c) {
        // For {2, 5}: chapter 1 gets 28 marks in both strings, chapter 2 gets five in Comp and six
        // in Lock_Open, and chapters 3 to 5 get none.
        const int cleared = c < id.first ? kStages[c] : c == id.first ? id.second : 0;
        std::string comp(std::size_t(kStages[c]), '0'), open(std::size_t(kStages[c]), '0');
        std::fill_n(comp.begin(), cleared, '1');
        // The stage to play is open but not cleared, hence one mark more in its own chapter. The
        // minimum keeps that inside the string: with all 28 stages of chapter 1 cleared, 29
        // becomes 28.
        std::fill_n(open.begin(), std::min(kStages[c], c == id.first ? cleared + 1 : cleared), '1');
        st.setString("sStage" + std::to_string(c) + "_Comp", comp);
        st.setString("sStage" + std::to_string(c) + "_Lock_Open", open);
    }
    const std::string chapter = std::to_string(id.first), stage = std::to_string(id.second);
    st.setInt("iFirstKidou", 1);
    st.setString("sNextChapter", chapter);
    st.setString("sNextStg", stage);
    st.setString("sPlayingGameChapter", chapter);
    st.setString("sPlayingGameStg", stage);
    st.setInt("iPlayingGameContinue", 0);
    st.setString("sNowNewChallenge", chapter + "_" + stage);
    st.setInt("iNowTicketNo", free);
    st.setInt("iStockTicketNo", 0);
    st.setInt("iTitleImgType", id.first);
    st.save();
}

void Journey::startAtTheTitle() {
    auto& w = makeWorld();
    player = std::make_unique<StagePlayer>(w);
    // Borrowed from the player, so it must be cleared whenever the player is reset.
    driver = &player->driver();
    w.loadSceneNow("PreTitle");
    ASSERT_TRUE(driver->waitForScene("Title", 20)) << "the title never showed";
    world().runFrames(2);
    noteTitlePicture();
}

// Begins a second journey within the same test, with an empty store in a folder of its own
// (again1, again2 and so on) and the clock back on the first morning. The player goes before the
// world it was built on, and the store goes last, so that the world never outlives it. No world is
// made here; the caller goes on with standAt or startAtTheTitle.
void Journey::startAfresh() {
    player.reset();
    driver = nullptr;
    endWorld();
    store_.reset();
    const auto folder = dataDir / ("again" + std::to_string(++runs_));
    std::filesystem::create_directories(folder);
    store_ = std::make_unique<eng::SqlitePrefStore>(folder / "prefs.sqlite3");
    eng::platform().prefs = store_.get();
    clock.set(firstMorning());
    gServerTime = clock.nowUtc().time_since_epoch().count();
    played.clear();
    notes.clear();
    titlePictures.clear();
    daysPassed = 0;
    chapterEnded_ = 1;
    rowsAtEntry_ = 0;
}

// Unlike startAfresh, this keeps the clock, the day count, the notes and the stages played: the
// journey goes on, only the world and the player are new. The store is saved after the world has
// ended, so anything written during its shutdown is included.
void Journey::quitAndStartAgain() {
    player.reset();
    driver = nullptr;
    endWorld();
    store_->save();
    store_.reset();
    store_ = std::make_unique<eng::SqlitePrefStore>(dataDir / "prefs.sqlite3");
    eng::platform().prefs = store_.get();
    startAtTheTitle();
}

void Journey::titleToMyPage() {
    // The tap is part of the condition, so it is tried again until the button is on screen and
    // takes it. The other waits on tapIfShown work the same way.
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("TitleView/StartBtn"); }, 10));
    ASSERT_TRUE(driver->waitForScene("MyPage", 10));
    waitForTimeQuery();
}

// Moves the game's clock first and then the server's time, which is read from it, so both agree on
// the new day. Nothing is refilled here; that waits for the game's next time query.
void Journey::aDayPasses() {
    clock.advance(24h);
    gServerTime = clock.nowUtc().time_since_epoch().count();
    ++daysPassed;
    notes.push_back("a day passes");
}

// Lets the game run until its time query has an answer, and returns at once in a scene without an
// NtpTimeManager. The 8 seconds are real time, because the answer comes through a real socket
// however fast the frames are stepped. The short sleep leaves the responder time to answer.
void Journey::waitForTimeQuery() {
    NtpTimeManager* ntp = nullptr;
    for (const eng::ObjRef& o : world().allObjects(false))
        if ((ntp = o->getComponent<NtpTimeManager>())) break;
    if (!ntp) return;
    const auto end = std::chrono::steady_clock::now() + 8s;
    // An ntpDate that differs from the default value means an answer has arrived; bThredEnd ends
    // the wait as well and is reported below.
    while (!(ntp->bThredEnd || ntp->ntpDate != eng::CivilDateTime{}) && std::chrono::steady_clock::now() < end) {
        world().step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(ntp->bThredEnd) << "the time server's answer was refused";
    world().runFrames(2);  // the refill's redraw
}

// True only for an object that exists and whose parents are all active too, so false can also mean
// that the path names nothing.
bool Journey::shown(const std::string& path) const {
    eng::ObjRef o = const_cast<Journey*>(this)->world().at(path);
    return o && o->activeInHierarchy();
}

bool Journey::tapIfShown(const std::string& path) {
    eng::ObjRef o = world().at(path);
    return o && o->activeInHierarchy() && driver->tap(o);
}

// Gives an empty text when the object or its label is missing, so a comparison fails instead of
// crashing.
std::string Journey::labelText(const std::string& path) const {
    eng::ObjRef o = const_cast<Journey*>(this)->world().at(path);
    auto* l = o ? o->getComponent<eng::Label>() : nullptr;
    return l ? l->text : std::string();
}

// {0, 0} means that no stage is running. Side stories use chapter 0 as well, but with their own
// numbers, such as {0, 1}.
StageId Journey::stageShown() const {
    if (const_cast<Journey*>(this)->world().activeScene() != "Game" || !driver->stage()) return {0, 0};
    const AppManager* app = AppManager::instance();
    return app ? StageId{app->iChallengeChapter, app->iChallengeStgNum} : StageId{0, 0};
}

void Journey::playStage(StageId id) {
    SCOPED_TRACE("stage " + name(id));
    player->beginStage(rowsAtEntry_);
    const auto& routes = journeyRoutes();
    // Stages without a route need no special moves; the loop below is enough for them.
    if (auto it = routes.find(id); it != routes.end()) {
        ASSERT_TRUE(player->play(it->second)) << "stage " << name(id);
    }
    // Whatever talks, help pages and item zooms follow are tapped through until the game scene
    // gives way to the next one.
    // (An ending route loads the game scene afresh: the old scene's manager is then gone.)
    const eng::ObjRef manager = world().findWithTag("SceneManager");
    const bool left = driver->runUntil(
        [&] {
            // Asked before the tap and again after the frames: the scene may change while they
            // run, and nothing should be tapped in a scene that is already gone.
            if (!manager || world().activeScene() != "Game") return true;
            if (!player->tapOnward()) tapEndingControls();
            world().runFrames(4);
            return !manager || world().activeScene() != "Game";
        },
        400);
    ASSERT_TRUE(left) << "stage " << name(id) << " was never left; last rows:" << lastRows();
    // The rows so far belong to this stage; the next one counts from here unless a later step
    // takes a newer count.
    rowsAtEntry_ = driver->talkRows().size();
}

// The true ending's staff roll ends on its logo, which leads on once the roll has finished;
// the epilogue asks for a review on its way to the title.
void Journey::tapEndingControls() {
    if (eng::ObjRef roll = world().findByName("StaffRoll(Clone)", false)) {
        eng::ObjRef logo = roll->findChild("ScrollPanel/Logo");
        auto* box = logo ? logo->getComponent<eng::BoxCollider>() : nullptr;
        // While the collider is off the logo is left alone, and playStage's loop comes back to it
        // on a later pass.
        if (box && box->enabled()) driver->tap(logo);
    }
    if (eng::ObjRef review = world().findByName("Review(Clone)", false)) driver->tap(review->findChild("Window/Close"));
}

std::string Journey::lastRows() const {
    const auto rows = driver->talkRows();
    std::string out;
    // Starts five rows from the end: 12 rows give rows 7 to 11. With five or fewer it starts at 0,
    // as the unsigned subtraction would wrap around.
    for (std::size_t i = rows.size() > 5 ? rows.size() - 5 : 0; i < rows.size(); ++i) out += "\n  " + rows[i];
    return out;
}

// A new day's login bonus shows its stamp first; the player closes it.
void Journey::closeLoginBonus() {
    // A bonus that is not up after this second is taken as not due.
    world().runSeconds(1);
    if (!shown(kBonusClose)) return;
    notes.push_back("login bonus");
    world().runSeconds(3);
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown(kBonusClose); }, 5));
    ASSERT_TRUE(driver->runUntil([&] { return !shown(kBonusClose); }, 3)) << "the login bonus stays";
}

// Presses the start button and answers the question that follows, if there is one. It does not
// wait for the scene to change, so callers follow it with leave("MyPage"), which also reports a
// start that led nowhere.
void Journey::handleMyPage() {
    waitForTimeQuery();
    closeLoginBonus();
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("BottomObj/StartBtn"); }, 5));
    // The start button either leaves at once (a stage that needs no question) or asks.
    for (double t = 0; t < 5 && world().activeScene() == "MyPage"; t += 0.1) {
        if (tapIfShown(kContinuePop) || tapIfShown(kResumePop) || tapIfShown(kReplayPop) || tapIfShown(kFreePop)) return;
        if (shown(kMyConfirm)) {
            // Free and stocked tickets both pay, so their sum decides.
            ASSERT_GT(store().getInt("iNowTicketNo") + store().getInt("iStockTicketNo"), 0)
                << "the my page asks for a ticket the player does not have";
            tapIfShown(kMyConfirm);
            return;
        }
        if (shown("TopObj/AllNotActive")) return;  // on its way out
        world().runFrames(6);
    }
}

// At a chapter's end the player looks at the my page's chapter list (the chapter's last
// position marked, the next chapter open) and goes back to the title, whose picture follows
// the chapter reached, before starting the next chapter from the my page.
void Journey::handleChapterEnd(int chapter) {
    notes.push_back("chapter " + std::to_string(chapter) + " ends");
    closeLoginBonus();
    const std::string comp = store().getString("sStage" + std::to_string(chapter) + "_Comp");
    // The last character is the chapter's last stage. Earlier stages may still be unmarked, since
    // a journey need not pass through all of them.
    EXPECT_TRUE(!comp.empty() && comp.back() == '1') << "chapter " << chapter << " not marked finished: " << comp;
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("BottomObj/SelectStageBtn"); }, 5));
    world().runSeconds(0.4);
    const std::string list = "MiddleObj/SelectStagePopup/SelectBtns/";
    // The list shows marks over stages: 33 marks in a string of 35 must read "33/35".
    const int cleared = int(std::count(comp.begin(), comp.end(), '1'));
    EXPECT_EQ(labelText(list + std::to_string(chapter) + "/CompRate_Label"),
              std::to_string(cleared) + "/" + std::to_string(comp.size()));
    EXPECT_FALSE(shown(list + std::to_string(chapter + 1) + "/Lock")) << "chapter " << chapter + 1 << " still locked";
    tapIfShown("MiddleObj/SelectStagePopup/Close");
    world().runSeconds(0.5);
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("BottomObj/TitleBtn"); }, 5));
    ASSERT_TRUE(driver->waitForScene("Title", 10));
    noteTitlePicture();
    titleToMyPage();
    // Stages count from 0, so after chapter 2 this asks for {3, 0}, the first stage of chapter 3.
    if (chapter > 1) return startFromStageList({chapter + 1, 0});
    // The start button continues the story: after chapter 1, whose stages are free, its
    // free-stage pop-up leads into chapter 2's first stage (playMainRoad checks the order).
    rowsAtEntry_ = driver->talkRows().size();
    handleMyPage();
    leave("MyPage");
}

// The my page's stage list: the chapter, then the stage, then its ticket question.
void Journey::startFromStageList(StageId id) {
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("BottomObj/SelectStageBtn"); }, 5));
    world().runSeconds(0.4);
    ASSERT_TRUE(tapIfShown("MiddleObj/SelectStagePopup/SelectBtns/" + std::to_string(id.first)));
    // The pop-up is named after its chapter and the button after its stage number, so {3, 0} looks
    // for button 0 in SelectStory_Stage3Popup(Clone).
    const std::string button = "MiddleObj/SelectStory_Stage" + std::to_string(id.first) +
                               "Popup(Clone)/SelectBtns/Scroll View/col_Area/Btns/" + std::to_string(id.second);
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown(button); }, 5)) << "no button for " << name(id);
    // The ticket question, or (when the between-stages scene already took the ticket) the offer
    // to resume the stage paid for.
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown(kMyConfirm) || tapIfShown(kResumePop); }, 5))
        << "no ticket question for " << name(id);
    rowsAtEntry_ = driver->talkRows().size();
    leave("MyPage");
}

void Journey::noteTitlePicture() {
    eng::ObjRef manager = world().findWithTag("SceneManager");
    auto* title = manager ? manager->getComponent<TitleManager>() : nullptr;
    ASSERT_TRUE(title) << "no title on screen";
    titlePictures.push_back(title->iTitleType);
    // The default of 1 is what the title must show when no picture has been stored yet.
    EXPECT_EQ(title->iTitleType, store().getInt("iTitleImgType", 1)) << "the title's picture is not the stored one";
}

// A failure here ends only this function; callers that must stop ask HasFatalFailure afterwards.
void Journey::leave(const std::string& scene) {
    ASSERT_TRUE(driver->runUntil([&] { return world().activeScene() != scene; }, 10)) << "the game stays in " << scene;
}

// The question declined (the ticket confirmation or the free-stage pop-up), then its "go to
// the my page?" accepted.
bool Journey::declineToMyPage() {
    // If the ticket question's "No" cannot be tapped, the free-stage pop-up is the one to decline.
    if (!tapIfShown(kLoadConfirm + "No")) tapIfShown(kFreePopNo);
    world().runFrames(5);
    if (!driver->runUntil([&] { return tapIfShown(kGoToMyPage); }, 3)) {
        ADD_FAILURE() << "no way from the between-stages scene to the my page";
        return false;
    }
    leave("LoadForGame");
    // leave returns nothing, so its failure is read from the test. A fatal failure from earlier
    // gives false here too.
    return !::testing::Test::HasFatalFailure();
}

// Returns true once a stage runs in the game scene, and false at the title, where the story is
// over, or after a failure. Each round looks at the active scene, takes one step in it and starts
// over, so the scenes may come in any order and more than once. A round counts 0.1 however long
// its step took, which makes 120 a limit of about 1200 rounds, not a time.
bool Journey::relayToNextStage() {
    for (double waited = 0; waited < 120; waited += 0.1) {
        const std::string& scene = world().activeScene();
        if (scene == "Game" && driver->stage()) {
            world().runFrames(1);
            return true;
        }
        if (scene == "Title") return false;
        if (scene == "LoadForGame") {
            waitForTimeQuery();
            world().runSeconds(1.5);  // the question opens after the scene's fade
            // The notice is closed first; the next round then sees what it covered.
            if (tapIfShown(kLoginPop)) continue;
            // The frames just run may already have led out of this scene.
            if (world().activeScene() != "LoadForGame") continue;
            const bool out = store().getInt("iNowTicketNo") == 0 && store().getInt("iStockTicketNo") == 0;
            if (out && shown(kFreePop)) {
                // With no ticket at all a free stage starts from the my page only; its start
                // button offers it.
                if (!declineToMyPage()) return false;
                continue;
            }
            // Neither of these starts costs a ticket, so they are taken even when none is left.
            if (tapIfShown(kFreePop) || tapIfShown(kReplayPop)) {
                rowsAtEntry_ = driver->talkRows().size();
                leave("LoadForGame");
                continue;
            }
            if (shown(kLoadConfirm + "Yes")) {
                const AppManager* app = AppManager::instance();
                const int nextChapter = app->iNextChapter;
                // Stage 0 of a later chapter means that the chapter before it has ended.
                // chapterEnded_ keeps the visit from happening twice: when 3_0 is first offered it
                // goes from 2 to 3 and handleChapterEnd(2) runs, and if 3_0 is offered again, 3 >
                // 3 is false and the ticket is simply spent.
                if (app->iNextStgNum == 0 && nextChapter > 1 && nextChapter > chapterEnded_) {
                    // Offered the next chapter: first the my page and the title.
                    chapterEnded_ = nextChapter;
                    if (out) aDayPasses();  // the my page's time query then brings the refill
                    // The my page must be up before its time query can be waited for, as
                    // waitForTimeQuery returns at once where it finds no manager.
                    if (!declineToMyPage() || !driver->waitForScene("MyPage", 10)) return false;
                    waitForTimeQuery();
                    handleChapterEnd(nextChapter - 1);
                    if (::testing::Test::HasFatalFailure()) return false;
                    continue;  // on its way into the next chapter's title card
                }
                if (out) {
                    // No ticket left: to the my page, and on the next day its time query
                    // brings the refill.
                    aDayPasses();
                    if (!declineToMyPage()) return false;
                    // The next round finds the my page and starts the stage from there with the
                    // refilled tickets.
                    continue;
                }
                rowsAtEntry_ = driver->talkRows().size();
                tapIfShown(kLoadConfirm + "Yes");
                leave("LoadForGame");
                notes.push_back("ticket spent for " + std::to_string(app->iNextChapter) + "_" + std::to_string(app->iNextStgNum));
                continue;
            }
        }
        if (scene == "MyPage") {
            rowsAtEntry_ = driver->talkRows().size();
            handleMyPage();
            leave("MyPage");
            continue;
        }
        if (scene == "StartStage") {
            rowsAtEntry_ = driver->talkRows().size();
            // The result is not looked at: if the button was never tapped, leave reports that the
            // card stays.
            driver->runUntil([&] { return tapIfShown("Card/Base/StartBtn"); }, 5);
            leave("StartStage");
            continue;
        }
        // No branch applied, as during a load or a fade, so the game just runs on.
        world().runFrames(6);
    }
    ADD_FAILURE() << "no stage after " << (played.empty() ? std::string("the start") : name(played.back()))
                  << "; the game stands in " << world().activeScene();
    return false;
}

void Journey::playMainRoad() {
    while (relayToNextStage()) {
        const StageId id = stageShown();
        // Noted before it is played, so a stage that fails is the last one in the list.
        played.push_back(id);
        playStage(id);
        // Without this the loop would go on from a stage that was never finished.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void Journey::playSideStories() {
    ASSERT_EQ(world().activeScene(), "MyPage");
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("BottomObj/BtnShortStory"); }, 5));
    ASSERT_TRUE(driver->waitForScene("ShortStory", 10));
    // shown is false for a missing object too, so the cover must be found first for the next check
    // to mean anything.
    ASSERT_TRUE(world().at("TopObj/Lock")) << "the side-story index has no lock cover to look at";
    EXPECT_FALSE(shown("TopObj/Lock")) << "the side stories are still locked";
    // A talk-only story: its talks, then back to the index.
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("MiddleObj/Index/Story1"); }, 5));
    ASSERT_TRUE(driver->runUntil([&] { return world().activeScene() == "Game" && driver->stage(); }, 10));
    rowsAtEntry_ = 0;
    playStage({0, 1});
    ASSERT_TRUE(driver->waitForScene("ShortStory", 10));
    // The interactive story: three people found by searching, the question, the key.
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("MiddleObj/Index/Story10"); }, 5));
    ASSERT_TRUE(driver->runUntil([&] { return world().activeScene() == "Game" && driver->stage(); }, 10));
    playStage({0, 10});
    // This story leads to the title and not back to the index as the first one does.
    ASSERT_TRUE(driver->waitForScene("Title", 10));
}

// Compares the stored cards with the tiles on screen, starting from the my page. The string holds
// one character per card, and both '1' and '2' count as owned. Index i belongs to tile i + 1:
// "0120" would check tiles 2 and 3 and count two cards.
void Journey::checkGallery() {
    // Read before the gallery opens, so the check uses the marks the journey left.
    const std::string cards = store().getString("sGalleryCard");
    ASSERT_TRUE(driver->runUntil([&] { return tapIfShown("BottomObj/GalleryBtn"); }, 5));
    ASSERT_TRUE(driver->waitForScene("Gallery", 10));
    world().runSeconds(1);
    int owned = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] != '1' && cards[i] != '2') continue;
        ++owned;
        const std::string tile = "Panels/GallerySelect/Tiles/Tile" + std::to_string(i + 1);
        eng::ObjRef o = world().at(tile);
        auto* sprite = o ? o->getComponent<eng::Sprite>() : nullptr;
        ASSERT_TRUE(sprite) << tile;
        EXPECT_EQ(sprite->spriteName, "gallery_icon" + std::to_string(i + 1)) << "card " << i + 1;
        EXPECT_TRUE(shown(tile + "/GetTag")) << "card " << i + 1;
    }
    // With no owned card the loop has checked nothing, so that must fail here.
    EXPECT_GT(owned, 0) << "the journey took no card";
    galleryCards = cards;
}
