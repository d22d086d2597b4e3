/*
 * Plays the game by pressing, stepping the world and reading its trace. A tap goes through the
 * input object installed on the world, and a frame is then run so that the game can react. Timed
 * waits for a condition share one loop, which tests it between frames. The stage and the game
 * manager are looked up anew at each call, because a scene change replaces them. Talk rows come
 * from the trace, so clearing the log in the middle of a talk loses them.
 */
#include "tests/support/StageDriver.h"

#include <cstdio>

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

namespace {
// Time limits are counted by adding this length per frame, so it has to match the world's own
// step.
constexpr double kFrame = 1.0 / 60;
constexpr int kFramesBetweenTaps = 6;
}  // namespace

StageDriver::StageDriver(eng::test::TestWorld& world) : world_(world), input_(world) { input_.install(); }

bool StageDriver::enter(int chapter, int stage, double maxSeconds) {
    AppManager* app = AppManager::instance();
    PPManager* pp = PPManager::instance();
    if (!app || !pp) return false;
    pp->setPP("sPlayingGameChapter", std::to_string(chapter));
    pp->setPP("sPlayingGameStg", std::to_string(stage));
    app->strLoadScene = "Game";
    app->setMoveScene("Load");
    // Entered from a stage, the stage of the scene before must not pass for the new one: the
    // handle of the scene manager before reads empty once that scene is gone.
    const eng::ObjRef before = world_.findWithTag("SceneManager");
    return runUntil(
        [this, before] {
            return !before && world_.activeScene() == "Game" && this->stage() && this->stage()->isStarted();
        },
        maxSeconds);
}

StgBase* StageDriver::stage() const {
    eng::ObjRef sm = world_.findWithTag("SceneManager");
    return sm ? sm->getComponent<StgBase>() : nullptr;
}

GameManager* StageDriver::game() const {
    eng::ObjRef sm = world_.findWithTag("SceneManager");
    return sm ? sm->getComponent<GameManager>() : nullptr;
}

bool StageDriver::talking() const { return stage() && stage()->bTalkingFlg; }

// The condition is tested before each frame, so one that already holds costs no frame, and a limit
// of 0 still gets one test.
bool StageDriver::runUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        world_.runFrames(1);
    }
    return done();
}

bool StageDriver::waitForTalk(double maxSeconds) {
    const std::size_t before = talkRows().size();
    return runUntil([&] { return talkRows().size() > before; }, maxSeconds);
}

std::vector<std::string> StageDriver::tapThroughTalk(double maxSeconds) {
    const std::size_t before = talkRows().size();
    // The running row was traced before this call, so the result starts one row back: with 4 rows
    // so far, at index 3. With no talk running, the last row shown comes back.
    const std::size_t first = before > 0 ? before - 1 : 0;
    for (double t = 0; talking() && t < maxSeconds; t += kFramesBetweenTaps * kFrame) {
        if (GameManager* gm = game()) tap(gm->goTap);
        // A tap that lands runs one frame itself; 5 more make the 6 frames (0.1 s) that `t`
        // advances by.
        world_.runFrames(kFramesBetweenTaps - 1);
    }
    auto rows = talkRows();
    return {rows.begin() + long(std::min(first, rows.size())), rows.end()};
}

bool StageDriver::answer(const std::string& label, double maxSeconds) {
    eng::ObjRef button;
    if (!runUntil([&] { return static_cast<bool>(button = findButtonLabelled(label)); }, maxSeconds)) return false;
    return tap(button);
}

bool StageDriver::tap(const eng::ObjRef& obj) {
    if (!input_.tapObject(obj)) return false;
    // Written down before the frame runs, since the tap may move or destroy the object. Climbing
    // to the root builds "Yes", "Btns/Yes", "Window/Btns/Yes"; a path with a space is quoted.
    if (recorded_) {
        std::string path;
        for (eng::ObjRef o = obj; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
        char at[32];
        std::snprintf(at, sizeof at, "%.3f", world_.time());
        recorded_->push_back(std::string("at ") + at + " tap " + (path.find(' ') != std::string::npos ? "\"" + path + "\"" : path));
    }
    world_.runFrames(1);
    return true;
}

bool StageDriver::acceptNextStage(double maxSeconds) {
    eng::ObjRef yes;
    const bool shown = runUntil(
        [&] {
            yes = world_.at("MiddleObj/Confirm_TicketUseForLoad(Clone)/Window/Btns/Yes");
            // The path lookup also finds hidden objects, so being shown is tested separately.
            return yes && yes->activeInHierarchy();
        },
        maxSeconds);
    return shown && tap(yes);
}

void StageDriver::tapAt(eng::Vec2 point) {
    input_.pressVirtual(point);
    world_.runFrames(1);
}

void StageDriver::wheelAt(eng::Vec2 point, float notches) {
    input_.wheelVirtual(point, notches);
    world_.runFrames(1);
}

bool StageDriver::waitForScene(const std::string& scene, double maxSeconds) {
    if (!runUntil([&] { return world_.activeScene() == scene; }, maxSeconds)) return false;
    world_.runFrames(1);  // the new scene's start pass
    return true;
}

std::vector<std::string> StageDriver::talkRows() const {
    std::vector<std::string> rows;
    for (const std::string& line : world_.log.trace())
        if (line.rfind("talk ", 0) == 0) rows.push_back(line);
    return rows;
}

// The nearest object at or above a shown label with that text that carries a collider.
eng::ObjRef StageDriver::findButtonLabelled(const std::string& label) const {
    for (const eng::ObjRef& obj : world_.allObjects(false)) {
        auto* l = obj->getComponent<eng::Label>();
        if (!l || l->text != label) continue;
        // The climb starts at the label's own object. A label with no collider above it is passed
        // over, and the search goes on to the next with the same text.
        for (eng::ObjRef o = obj; o; o = o->parent())
            if (o->getComponent<eng::BoxCollider>()) return o;
    }
    return {};
}
