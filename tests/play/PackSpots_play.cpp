// Every stage of the pack, searched as a player searches it: each view's hotspots and pick-ups
// in search mode must have their tap point on the screen, take the tap there (no other collider
// above them), show a picture there (no opaque picture of something else drawn over the point)
// and say what they are (a caption in the pack's table). Each problem is one line naming the
// stage, the view's spot and what is wrong.
#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiScan.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter1Play.h"

namespace {

constexpr float kHalfW = 270, kHalfH = 479.5f;

// Known: in search mode the search panel's picture (GameUI/FileMenu) still covers the view and
// its close button sits over spots. Those cases are listed apart while this holds; the change
// that keeps the view clear in search mode sets it to false, and they count as faults again.
constexpr bool kSearchPanelCoversView = false;

// What a tap on a view object does when the stage answers it.
bool isSpot(const eng::GameObject& o) {
    auto* b = o.getComponent<BtnMng>();
    if (!b) return false;
    return b->strFuncName == "setBgCollider" || b->strFuncName == "ctrlGetItem" || b->strFuncName == "ctrlGetCard";
}

std::string pathOf(const eng::GameObject* o) {
    std::string p;
    for (; o; o = o->parent().get()) p = "/" + o->name() + p;
    return p;
}

bool within(const eng::GameObject* o, const eng::GameObject* root) {
    for (; o; o = o->parent().get())
        if (o == root) return true;
    return false;
}

eng::Sprite* shownSprite(const eng::GameObject& o) {
    auto* s = o.getComponent<eng::Sprite>();
    return s && !s->atlas.empty() && !s->spriteName.empty() && o.activeInHierarchy() ? s : nullptr;
}

// The shown object of the view named `name`, other than `besides`.
eng::GameObject* namedIn(eng::GameObject& root, const std::string& name, const eng::GameObject* besides) {
    if (&root != besides && root.name() == name && root.activeInHierarchy()) return &root;
    for (const eng::ObjRef& c : root.children())
        if (c)
            if (eng::GameObject* o = namedIn(*c, name, besides)) return o;
    return nullptr;
}

// The picture a spot shows: its own sprite, else the first shown sprite below it, else (a
// collider laid over a picture, "kagami_Col" or a child of the picture) its parent's, or the
// picture of the view's object named without the "_Col".
eng::Sprite* pictureOf(eng::GameObject& spot, eng::GameObject* view = nullptr) {
    if (auto* s = shownSprite(spot)) return s;
    for (const eng::ObjRef& c : spot.children())
        if (c && c->activeInHierarchy())
            if (auto* s = pictureOf(*c)) return s;
    eng::GameObject* parent = spot.parent().get();
    if (!view || !parent) return nullptr;
    if (parent != view)
        if (auto* s = shownSprite(*parent)) return s;
    std::string bare = spot.name();
    for (const char* suffix : {"_Col", "Col"})
        if (bare.ends_with(suffix)) bare.resize(bare.size() - std::string_view(suffix).size());
    if (eng::GameObject* named = namedIn(*view, bare, &spot))
        return pictureOf(*named);
    return nullptr;
}

// The search panel's own parts: what another change puts right (its picture covers the view).
bool isSearchPanel(const eng::GameObject* o) {
    const std::string p = o ? pathOf(o) : "";
    return p.starts_with("/GameUI/FileMenu") || p.starts_with("/GameUI/SearchMenu");
}

// The topmost opaque picture drawn at a point (interface-world coordinates), or null; with
// `besidesPanel`, the topmost that is not part of the search panel.
const eng::GameObject* topPictureAt(const eng::World& world, eng::Vec2 p, bool besidesPanel) {
    eng::UiScan scan = eng::UiScan::widgetsOf(world);
    for (auto it = scan.widgets.rbegin(); it != scan.widgets.rend(); ++it) {
        auto* sprite = dynamic_cast<eng::Sprite*>(it->widget);
        if (!sprite || sprite->atlas.empty() || sprite->spriteName.empty()) continue;
        if (besidesPanel && isSearchPanel(&sprite->object())) continue;
        if (sprite->color.a * it->context.alpha < 0.99f) continue;
        const auto& o = sprite->object();
        const eng::Vec3 at = o.worldPosition(), s = o.lossyScale();
        const eng::ViewRect r{at.x, at.y, sprite->width * std::abs(s.x), sprite->height * std::abs(s.y)};
        if (eng::contains(r, p)) return &o;
    }
    return nullptr;
}

// The collider a tap at the point reaches, as the input's hit test picks it; with
// `besidesPanel`, the topmost that is not part of the search panel.
const eng::GameObject* topColliderAt(const eng::World& world, eng::Vec2 p, bool besidesPanel) {
    if (!besidesPanel) return eng::Input::hitTest(world, p).get();
    eng::UiScan scan = eng::UiScan::collidersOf(world);
    const eng::ColliderEntry* best = nullptr;
    for (auto& e : scan.colliders) {
        if (!eng::contains(e.box, p) || (e.context.clipped && !eng::contains(e.context.clip, p))) continue;
        if (isSearchPanel(e.collider->gameObject().get())) continue;
        if (!best || best->order < e.order) best = &e;
    }
    return best ? best->collider->gameObject().get() : nullptr;
}

// Colliders the stage answers with nothing at all; the painting under the dust that the cloth
// must wipe first; the covered bedding under the turned-back bedding, which answers the same
// tap: no picture is owed there, or it is hidden on purpose.
const std::set<std::string> kSilentSpots = {"1_6 1/bg_ookawa1_kaiga", "1_6 zoom of 1/kaiga Mask/Zm_kaigaObj",
                                            "2_3 1/naoya_futon_mekuru"};

struct Findings {
    std::set<std::string> faults;  // the pack's own
    std::set<std::string> panel;   // the search panel's picture or close button in the way
};

class PackSpots : public Chapter1Play, public ::testing::WithParamInterface<int> {
protected:
    // One tap of what a player clears without choosing: a talk row, a help page, a gained
    // item's zoom. False when there is nothing to tap.
    bool tapOnward() {
        GameManager* gm = play->game();
        if (!play->stage() || !gm) return false;
        if (eng::ObjRef help = stg().goHelp) {
            eng::ObjRef next = help->findChild("Next");
            if (!next || !next->activeInHierarchy()) next = help->findChild("Close");
            return next && play->tap(next);
        }
        if (gm->goItemBack && gm->goItemBack->activeInHierarchy())
            if (eng::ObjRef close = gm->goItemBack->findChild("batu"); close && close->activeInHierarchy())
                return play->tap(close);
        return talkShown() && gm->goTap && gm->goTap->activeInHierarchy() && play->tap(gm->goTap);
    }

    bool talkShown() {
        GameManager* gm = play->game();
        return gm && gm->goTalkCommon && gm->goTalkCommon->activeInHierarchy();
    }

    // Taps on until the stage waits for the player; false when it left the game meanwhile.
    bool settle() {
        int quiet = 0;
        for (double t = 0; t < 90; t += 0.25) {
            if (world().activeScene() != "Game" || !play->stage()) return false;
            quiet = tapOnward() ? 0 : quiet + 1;
            eng::ObjRef blocker = world().at("GameUI/AllNotActive");
            if ((blocker && blocker->activeInHierarchy()) || talkShown()) quiet = 0;
            if (quiet >= 8) return true;
            world().runFrames(14);
        }
        return false;
    }

    // The stage still runs and takes taps (no blocker up); a stage may leave the game at any time.
    bool inGame() { return world().activeScene() == "Game" && play->stage() && play->game(); }
    bool free() {
        return play->runUntil([&] { return !inGame() || !play->game()->goAllNotActive->activeSelf(); }, 3) && inGame();
    }
    bool searching() {
        return play->runUntil([&] { return !inGame() || stg().bSearchMenuOpen; }, 3) && inGame() && stg().bSearchMenuOpen;
    }

    // The footer's Search tapped as a player taps it; false when the search does not open.
    bool searchOpened() {
        if (!free()) return false;
        if (!stg().bSearchMenuOpen) {
            GameManager* gm = play->game();
            if (!gm->goSearchBtn || !gm->goSearchBtn->activeInHierarchy() || !play->tap(gm->goSearchBtn)) return false;
            if (!searching()) return false;
        }
        return free();
    }

    // The shown, enabled colliders below `root` that `answers` picks.
    static std::vector<eng::GameObject*> collidersIn(eng::GameObject& root, bool (*answers)(const eng::GameObject&)) {
        std::vector<eng::GameObject*> out;
        std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            auto* c = o.getComponent<eng::BoxCollider>();
            if (c && c->isActiveAndEnabled() && answers(o)) out.push_back(&o);
            for (const eng::ObjRef& ch : o.children())
                if (ch) walk(*ch);
        };
        walk(root);
        return out;
    }

    void checkView(const std::string& stage, Findings& out) {
        if (const eng::ObjRef bg = stg().goBg)
            for (eng::GameObject* spot : collidersIn(*bg, isSpot)) checkSpot(stage, *spot, *bg, out);
    }

    // Each spot of the view tapped in turn; a zoom it opens is checked as a view is (its
    // buttons and wheels), then closed by its close button.
    void checkZooms(const std::string& stage, Findings& out) {
        std::vector<std::string> paths;
        const std::string root = pathOf(stg().goBg.get());
        for (eng::GameObject* spot : collidersIn(*stg().goBg, isSpot)) paths.push_back(pathOf(spot).substr(root.size() + 1));
        for (const std::string& path : paths) {
            if (!searchOpened() || !stg().goBg) return;
            eng::ObjRef spot = stg().goBg->findChild(path);
            if (stg().goZmBg || !spot || !spot->activeInHierarchy() || !tapIn(stg().goBg, path)) continue;
            world().runFrames(30);
            if (!inGame()) return;
            if (eng::ObjRef zoom = stg().goZmBg; zoom && !stg().goCardItem) {
                // The zoom's own backdrop takes the taps around its parts; its parts are checked.
                for (eng::GameObject* part : collidersIn(*zoom, [](const eng::GameObject& o) { return o.getComponent<BtnMng>() != nullptr; }))
                    if (part != zoom.get()) checkSpot(stage + " zoom of " + path, *part, *zoom, out);
                eng::ObjRef cancel = play->game()->goZmBgCancel;
                if (cancel && cancel->activeInHierarchy()) play->tap(cancel);
                world().runFrames(30);
            }
            if (!settle()) return;
        }
    }

    void checkSpot(const std::string& stage, eng::GameObject& spot, eng::GameObject& view, Findings& out) {
        const auto* c = spot.getComponent<eng::BoxCollider>();
        const eng::ViewRect box = eng::colliderBox(*c);
        const eng::Vec2 p{box.x, box.y};
        const std::string full = pathOf(&spot), from = pathOf(&view);
        const std::string name = stage + " " + (full.size() > from.size() ? full.substr(from.size() + 1) : spot.name());
        if (kSilentSpots.contains(name)) return;
        auto fault = [&](std::set<std::string>& into, const std::string& what) { into.insert(name + ": " + what); };
        if (std::abs(p.x) > kHalfW || std::abs(p.y) > kHalfH) return fault(out.faults, "tap point off the screen");
        // What the search panel hides is listed apart; past it, the view must be clear.
        if (topColliderAt(world(), p, false) != &spot && isSearchPanel(topColliderAt(world(), p, false)))
            fault(out.panel, "the tap goes to " + pathOf(topColliderAt(world(), p, false)));
        if (const eng::GameObject* hit = topColliderAt(world(), p, true); hit != &spot)
            fault(out.faults, "the tap goes to " + (hit ? pathOf(hit) : std::string("nothing")));
        if (const eng::GameObject* top = topPictureAt(world(), p, false); top && isSearchPanel(top))
            fault(out.panel, "drawn under " + pathOf(top));
        const eng::GameObject* top = topPictureAt(world(), p, true);
        eng::Sprite* picture = pictureOf(spot, &view);
        if (!picture)
            fault(out.faults, "has no picture");
        else if (!top || !(within(top, &spot) || within(top, &picture->object())))
            fault(out.faults, "drawn under " + (top ? pathOf(top) : std::string("nothing")));
        if (eng::Sprite* s = picture) {
            auto caption = world().resources().captions().find(s->picturePath());
            if (!caption || caption->text.empty()) fault(out.faults, "its picture " + s->picturePath() + " says nothing");
        }
    }

    // Every view the stage's turn button reaches, each in search mode.
    void checkStage(int chapter, int n, Findings& out) {
        const std::string stage = std::to_string(chapter) + "_" + std::to_string(n);
        enterStage(chapter, n);
        if (HasFatalFailure() || !settle() || !stg().goBg) return;
        for (int view = 0; view < 3; ++view) {
            // The turn button shows outside the search only.
            eng::ObjRef turn = stg().goBg->findChild("changeView");
            const bool turns = turn && turn->activeInHierarchy();
            if (!searchOpened()) return;  // the stage does not let the player search now
            checkView(stage, out);
            checkZooms(stage, out);
            if (!turns || !searchOpened()) return;
            if (!free()) return;
            const bool closed = play->tap(world().at("GameUI/FileMenu/reset")) &&
                                play->runUntil([&] { return !inGame() || !stg().bSearchMenuOpen; }, 3);
            if (!inGame()) return;
            if (!closed) {
                ADD_FAILURE() << stage << ": the search's close button does not close it";
                return;
            }
            if (!free()) return;
            if (!tapIn(stg().goBg, "changeView")) {
                ADD_FAILURE() << stage << ": the turn button takes no tap";
                return;
            }
            if (!settle()) return;
        }
    }
};

const int kStages[] = {0, 28, 35, 32, 37, 32};

std::string joined(const std::set<std::string>& lines) {
    std::ostringstream s;
    for (auto& l : lines) s << "\n  " << l;
    return s.str();
}

TEST_P(PackSpots, EverySpotOfEveryViewCanBeSeenAndTapped) {
    const int chapter = GetParam();
    Findings found;
    for (int n = 0; n < kStages[chapter]; ++n) {
        checkStage(chapter, n, found);
        if (HasFatalFailure()) return;
    }
    if (!kSearchPanelCoversView) found.faults.insert(found.panel.begin(), found.panel.end());
    else if (!found.panel.empty()) std::cout << "known, the search panel in the way:" << joined(found.panel) << "\n";
    EXPECT_EQ(joined(found.faults), "");
}

INSTANTIATE_TEST_SUITE_P(Chapters, PackSpots, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

}  // namespace
