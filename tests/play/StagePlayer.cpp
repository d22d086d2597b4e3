/*
 * Turns a written route into taps and waits on the running game. play() cuts the route into words,
 * and step() maps each word to a helper or to the path of an object to tap. A step that cannot be
 * done returns false, which stops the route there. The steps share consumed_, the count of trace
 * rows already dealt with: playTalk() expects its talk to start at that index, and playTalk(),
 * reply() and idle() move it on. Steps therefore depend on the ones before them.
 */
#include "tests/play/StagePlayer.h"

#include <sstream>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiScan.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

namespace {

// At 60 frames to the second this is one pass every 0.1 s. The tapping loops add 0.1 s to their
// clock per pass but run only 5 frames themselves, counting the sixth as the tap's own.
constexpr int kFramesBetweenTaps = 6;

// Keeps the last six rows: ten rows start at index 4. The size is compared before subtracting
// because it is unsigned, and a shorter list would wrap to a huge start index.
std::string shownRows(const std::vector<std::string>& rows) {
    std::string out;
    for (std::size_t i = rows.size() > 6 ? rows.size() - 6 : 0; i < rows.size(); ++i) out += "\n  " + rows[i];
    return out.empty() ? " (none)" : out;
}

}  // namespace

// Parses the whole trace anew on each call. consumed_ is an index into this list, so it keeps its
// meaning only while earlier rows stay in the trace.
std::vector<StagePlayer::Row> StagePlayer::rows() const {
    std::vector<Row> out;
    for (const std::string& line : driver_.talkRows()) {
        Row r{0, 0};
        // The five characters skipped are the "talk " before the numbers: a line starting "talk 8
        // 2" is read as talk 8, row 2.
        std::istringstream in(line.substr(5));
        in >> r.talk >> r.row;
        out.push_back(r);
    }
    return out;
}

std::vector<int> StagePlayer::talksShown() const {
    std::vector<int> talks;
    // A talk counts as soon as its row 0 is in the trace, finished or not, and one that runs twice
    // is listed twice.
    for (const Row& r : rows())
        if (r.row == 0) talks.push_back(r.talk);
    return talks;
}

bool StagePlayer::play(const std::string& route) {
    std::istringstream in(route);
    // An empty route has no words and succeeds, so a table of cases may leave a step string blank.
    for (std::string word; in >> word;) {
        // Only the first colon splits. Without one, as in "help", find gives npos, so kind takes
        // the whole word and arg stays empty.
        const auto colon = word.find(':');
        const std::string kind = word.substr(0, colon);
        const std::string arg = colon == std::string::npos ? std::string() : word.substr(colon + 1);
        if (!step(kind, arg)) {
            ADD_FAILURE() << "step \"" << word << "\" of route \"" << route << "\" failed; last rows:"
                          << shownRows(driver_.talkRows());
            return false;
        }
    }
    return true;
}

// The talk's first row must be the next new row (or come within 10 s); then its rows are tapped
// until the talk ends or another talk begins.
bool StagePlayer::playTalk(int talk) {
    // Waits for any row past consumed_. On a failure here or in the check below, consumed_ stays
    // as it was.
    if (!driver_.runUntil([&] { return rows().size() > consumed_; }, 10)) return false;
    const Row first = rows()[consumed_];
    if (first.talk != talk || first.row != 0) return false;
    for (double t = 0; t < 60; t += kFramesBetweenTaps / 60.0) {
        const auto all = rows();
        // Finds the end of this talk's run of rows. With consumed_ at 3 and rows 8.0, 8.1, 8.2,
        // 9.0 from there, i stops at 6, where the next "talk:9" begins. A new row 0 of the same
        // number also ends the run, since the talk has started over.
        std::size_t i = consumed_ + 1;
        while (i < all.size() && all[i].talk == talk && all[i].row != 0) ++i;
        if (i < all.size() || !driver_.talking()) {
            consumed_ = i;
            return true;
        }
        if (GameManager* gm = driver_.game()) driver_.tap(gm->goTap);
        world_.runFrames(kFramesBetweenTaps - 1);
    }
    return false;
}

// A player taps again until the input blocker has gone; so does this.
bool StagePlayer::playToRow(int talk, int row) {
    // consumed_ is left alone, so "talk:8" after "row:8.2" still finds the talk's row 0 and taps
    // through the rest. Rows are checked before each tap, so once the wanted row is in the trace
    // no further tap moves past it.
    for (double t = 0; t < 60; t += kFramesBetweenTaps / 60.0) {
        const auto all = rows();
        for (std::size_t i = consumed_; i < all.size(); ++i)
            if (all[i].talk == talk && all[i].row == row) return true;
        if (GameManager* gm = driver_.game()) driver_.tap(gm->goTap);
        world_.runFrames(kFramesBetweenTaps - 1);
    }
    return false;
}

bool StagePlayer::tapPath(const std::string& path) {
    eng::ObjRef obj;
    // The assignment inside the condition keeps the object found by the last poll for the tap
    // below.
    if (!driver_.runUntil([&] { return static_cast<bool>(obj = world_.at(path)) && obj->activeInHierarchy(); }, 5))
        return false;
    return tapWhenFree(obj);
}

bool StagePlayer::tapWhenFree(const eng::ObjRef& obj) {
    eng::ObjRef blocker = world_.at("GameUI/AllNotActive");
    // Neither wait decides the outcome: if the time runs out the tap is tried anyway, and its
    // result is the step's. A scene without the blocker object counts as free.
    driver_.runUntil([&] { return !blocker || !blocker->activeInHierarchy(); }, 5);
    // A panel sliding in keeps its overlay up a moment after the blocker: a player waits for it.
    driver_.runUntil([&] { return reachable(obj); }, 1);
    return driver_.tap(obj);
}

// A help set opens a page at a time; its "Next" button turns the last page into closing it.
bool StagePlayer::pageHelp() {
    StgBase* stage = driver_.stage();
    if (!driver_.runUntil([&] { return stage && stage->goHelp; }, 3)) return false;
    // goHelp is read again on each pass because closing the last page clears it. Twelve pages is
    // the limit, after which a panel still open fails the step.
    for (int page = 0; page < 12 && stage->goHelp; ++page) {
        eng::ObjRef next = stage->goHelp->findChild("Next");
        if (!next || !driver_.tap(next)) return false;
        // A condition that is never true makes this a plain 0.1 s pause between pages.
        driver_.runUntil([] { return false; }, 0.1);
    }
    return !stage->goHelp;
}

// Makes at most one tap, trying help first, then an item's zoom, then the talk row. reply() and
// idle() call it repeatedly.
bool StagePlayer::tapOnward() {
    StgBase* stage = driver_.stage();
    GameManager* gm = driver_.game();
    if (!stage || !gm) return false;
    if (stage->goHelp) {
        eng::ObjRef next = stage->goHelp->findChild("Next");
        if (!next || !next->activeInHierarchy()) next = stage->goHelp->findChild("Close");
        return next && driver_.tap(next);
    }
    if (gm->goItemBack && gm->goItemBack->activeInHierarchy()) {
        eng::ObjRef close = gm->goItemBack->findChild("batu");
        // Without an active close button the talk row below still gets its chance.
        if (close && close->activeInHierarchy()) return driver_.tap(close);
    }
    if (stage->bTalkingFlg && gm->goTap && gm->goTap->activeInHierarchy()) return driver_.tap(gm->goTap);
    return false;
}

bool StagePlayer::reply(const std::string& label) {
    eng::ObjRef button;
    for (double t = 0; t < 60; t += kFramesBetweenTaps / 60.0) {
        if ((button = driver_.findButtonLabelled(label))) {
            world_.runFrames(2);
            // Counts all rows so far as played, so a "talk:N" after the reply waits for a row that
            // comes later.
            consumed_ = rows().size();  // the talks that led to the question
            return tapWhenFree(button);
        }
        // The result is ignored: with nothing to tap, the pass just lets time run until the button
        // appears.
        tapOnward();
        world_.runFrames(kFramesBetweenTaps - 1);
    }
    return false;
}

// The stage waits once no talk has run and nothing has been there to tap for 1.5 s.
bool StagePlayer::idle() {
    // Counts passes in a row without a tap. An active blocker, a running talk or a missing stage
    // sets it back to 0, so an animation is not mistaken for waiting.
    int quiet = 0;
    for (double t = 0; t < 90; t += kFramesBetweenTaps / 60.0) {
        quiet = tapOnward() ? 0 : quiet + 1;
        eng::ObjRef blocker = world_.at("GameUI/AllNotActive");
        StgBase* stage = driver_.stage();
        if ((blocker && blocker->activeInHierarchy()) || !stage || stage->bTalkingFlg) quiet = 0;
        // 15 quiet passes of 6 frames make the 90 frames, or 1.5 s.
        if (quiet * kFramesBetweenTaps >= 90) {
            consumed_ = rows().size();
            return true;
        }
        world_.runFrames(kFramesBetweenTaps - 1);
    }
    return false;
}

bool StagePlayer::reachable(const eng::ObjRef& obj) const {
    auto* box = obj ? obj->getComponent<eng::BoxCollider>() : nullptr;
    if (!box) return false;
    const eng::ViewRect r = eng::colliderBox(*box);
    const eng::Vec3 camera = eng::UiScan::collidersOf(world_).camera;
    // The camera offset is subtracted to turn the collider's place into a screen point: x 1200
    // with the camera at 1000 is tested at 200. If the hit test returns another object, this one
    // is not reachable.
    return eng::Input::hitTest(world_, {r.x - camera.x, r.y - camera.y}) == obj;
}

// The menu slides in for 0.5 s under the input blocker; a button still out of reach then lies
// below the list's box, and the wheel over the list brings it up.
bool StagePlayer::scrollTo(const eng::ObjRef& button) {
    if (driver_.runUntil([&] { return reachable(button); }, 0.6)) return true;
    GameManager* gm = driver_.game();
    eng::ObjRef list = gm && gm->goMoveScrollBtn ? gm->goMoveScrollBtn->parent() : eng::ObjRef{};
    auto* view = list ? list->getComponent<eng::ScrollView>() : nullptr;
    eng::ViewRect box;
    if (!view || !view->clipBox(box)) return false;
    // Reachability is tested before each notch, so scrolling stops as soon as the button can be
    // hit. The return below covers the thirtieth notch.
    for (int notch = 0; notch < 30 && !reachable(button); ++notch) driver_.wheelAt({box.x, box.y}, -1);
    return reachable(button);
}

// Chapters open one of two pointing panels; the one on screen is tapped.
std::string StagePlayer::pointingPanel() const {
    for (const char* name : {"WrongModePoint1", "WrongModePoint2"}) {
        const std::string path = std::string("BottomObj/") + name + "(Clone)";
        if (eng::ObjRef o = world_.at(path); o && o->activeInHierarchy()) return path + "/";
    }
    // With neither panel on screen the first one's path is returned, and tapPath() then waits up
    // to 5 s for it.
    return "BottomObj/WrongModePoint1(Clone)/";
}

bool StagePlayer::step(const std::string& kind, const std::string& arg) {
    // Stage and manager are fetched anew for each step, since an earlier step may have led to
    // another stage.
    StgBase* stage = driver_.stage();
    GameManager* gm = driver_.game();
    if (!stage || !gm) return false;
    if (kind == "talk") return playTalk(std::stoi(arg));
    if (kind == "row") {
        const auto dot = arg.find('.');
        return dot != std::string::npos && playToRow(std::stoi(arg.substr(0, dot)), std::stoi(arg.substr(dot + 1)));
    }
    if (kind == "figure") return tapPath("GameUI/Chara/FullBody");
    if (kind == "topic") return tapPath("BottomObj/TalkMenu(Clone)/Talk" + arg);
    if (kind == "close") {
        for (const eng::ObjRef& o : world_.allObjects(false)) {
            auto* btn = o->getComponent<BtnMng>();
            // The close control is recognised by the function its button names, not by its path.
            if (btn && btn->strFuncName == "resetTalkMenu") return tapWhenFree(o);
        }
        return false;
    }
    if (kind == "file")
        return stage->bFileMenuOpen ||
               (tapPath("GameUI/Footer/FileBtn") && driver_.runUntil([&] { return stage->bFileMenuOpen; }, 2));
    if (kind == "fileclose") return tapPath("GameUI/FileMenu/reset");
    if (kind == "people") return tapPath("GameUI/FileMenu/fileBar/chara");
    if (kind == "items") return tapPath("GameUI/FileMenu/fileBar/item");
    if (kind == "pick") return tapPath("GameUI/FileMenu/" + arg + "icon(Clone)");
    if (kind == "searching") return driver_.runUntil([&] { return stage->bSearchMenuOpen; }, 3);
    if (kind == "search") {
        // The search menu may come back by itself after a talk: a player looks before tapping.
        eng::ObjRef button = world_.at("GameUI/Footer/SearchBtn");
        // The wait ends on either condition, so the second test tells an open menu, which needs no
        // tap, from a button ready to be tapped.
        if (driver_.runUntil([&] { return stage->bSearchMenuOpen || (button && button->activeInHierarchy()); }, 1) &&
            stage->bSearchMenuOpen)
            return true;
        return tapPath("GameUI/Footer/SearchBtn") && driver_.runUntil([&] { return stage->bSearchMenuOpen; }, 2);
    }
    if (kind == "spot") {
        // A player waits for the search menu to come back before tapping the next spot.
        driver_.runUntil([&] { return stage->bSearchMenuOpen; }, 3);
        return stage->goBg && stage->goBg->findChild(arg) && tapWhenFree(stage->goBg->findChild(arg));
    }
    if (kind == "answer") {
        std::string label = arg;
        // Blanks separate the steps of a route, so a label has to carry underscores in their
        // place.
        for (char& c : label)
            if (c == '_') c = ' ';
        return driver_.answer(label);
    }
    if (kind == "mark") return tapPath(pointingPanel() + arg);
    if (kind == "select") return tapPath(pointingPanel() + "Select");
    if (kind == "again") return tapPath(pointingPanel() + "SelectAgain");
    if (kind == "detail") return tapPath(pointingPanel() + "detailBtn");
    if (kind == "press") {
        const auto comma = arg.find(',');
        if (comma == std::string::npos) return false;
        eng::ObjRef blocker = world_.at("GameUI/AllNotActive");
        driver_.runUntil([&] { return !blocker || !blocker->activeInHierarchy(); }, 5);
        driver_.tapAt({std::stof(arg.substr(0, comma)), std::stof(arg.substr(comma + 1))});
        // A press names a point, not an object, so it counts as done whatever lies there. Later
        // steps must check its effect.
        return true;
    }
    if (kind == "obj") {
        // NAME/PATH: the child at PATH of the shown "NAME(Clone)" (a panel of the stage's own).
        const auto slash = arg.find('/');
        eng::ObjRef part;
        const auto found = [&] {
            // Looked up on each poll, because the panel may not exist yet. Without a slash the
            // panel itself is the target.
            eng::ObjRef o = world_.findByName(arg.substr(0, slash) + "(Clone)", false);
            part = o && slash != std::string::npos ? o->findChild(arg.substr(slash + 1)) : o;
            return part && part->activeInHierarchy();
        };
        return driver_.runUntil(found, 3) && driver_.tap(part);
    }
    if (kind == "pressnear") {
        // ITEM/PATH,DX,DY: a press beside a part of an item's zoom (a hand's tip, not its hub).
        const auto c1 = arg.find(','), c2 = arg.rfind(',');
        const auto slash = arg.find('/');
        // Needs a slash before the first of two separate commas. "item42/nezi,10,-5" gives item
        // "item42", part "nezi" and the offsets 10 and -5.
        if (c1 == std::string::npos || c1 == c2 || slash == std::string::npos || slash > c1) return false;
        eng::ObjRef zoomObj = world_.findByName("ZmItem_" + arg.substr(0, slash) + "(Clone)", false);
        eng::ObjRef part = zoomObj ? zoomObj->findChild(arg.substr(slash + 1, c1 - slash - 1)) : eng::ObjRef{};
        if (!part) return false;
        const eng::Vec3 at = part->worldPosition();
        eng::ObjRef blocker = world_.at("GameUI/AllNotActive");
        driver_.runUntil([&] { return !blocker || !blocker->activeInHierarchy(); }, 5);
        driver_.tapAt({at.x + std::stof(arg.substr(c1 + 1, c2 - c1 - 1)), at.y + std::stof(arg.substr(c2 + 1))});
        return true;
    }
    if (kind == "zoomclose") return tapPath("GameUI/ItemBack/batu");
    if (kind == "zoom")
        return driver_.runUntil([&] { return stage->goZmBg && stage->goZmBg->findChild(arg); }, 2) &&
               tapWhenFree(stage->goZmBg->findChild(arg));
    if (kind == "zoomback") return tapPath("GameUI/ZmBgCancel");
    if (kind == "izoom") {
        const auto slash = arg.find('/');
        if (slash == std::string::npos) return false;
        eng::ObjRef part;
        const auto found = [&] {
            eng::ObjRef zoomObj = world_.findByName("ZmItem_" + arg.substr(0, slash) + "(Clone)", false);
            part = zoomObj ? zoomObj->findChild(arg.substr(slash + 1)) : eng::ObjRef{};
            return part && part->activeInHierarchy();
        };
        return driver_.runUntil(found, 2) && tapWhenFree(part);
    }
    if (kind == "move")
    {
        eng::ObjRef place;
        const auto offered = [&] { return (place = world_.findByName(arg + "(Clone)", false)) && place->activeInHierarchy(); };
        // The fade of a walk just made still lies over the footer; a player waits for it.
        const eng::ObjRef footerMove = gm->goMoveBtn;
        // Each stage of the walk needs the one before it, and the chain stops at the first that
        // fails: footer free, menu opened, place offered, place scrolled into reach, place tapped.
        return driver_.runUntil([&] { return reachable(footerMove); }, 5) && driver_.tap(footerMove) &&
               driver_.runUntil(offered, 2) && scrollTo(place) && tapWhenFree(place);
    }
    if (kind == "help") return pageHelp();
    if (kind == "reply") {
        std::string label = arg;
        for (char& c : label)
            if (c == '_') c = ' ';
        return reply(label);
    }
    if (kind == "idle") return idle();
    if (kind == "wait") {
        // Seconds become whole frames with the fraction cut off: 0.5 runs 30 frames.
        world_.runFrames(int(std::stod(arg) * 60));
        return true;
    }
    // An unknown kind is reported here and again by play(), which adds the route and the last
    // rows.
    ADD_FAILURE() << "unknown step " << kind;
    return false;
}
