// Every stage of the pack, searched as a player searches it: each view's hotspots and pick-ups
// in search mode must have their tap point on the screen, take the tap there (no other collider
// above them), show a picture there (no opaque picture of something else drawn over the point)
// and say what they are (a caption in the pack's table); and a tap on each must show something
// (a talk, a zoom, an item, a change in the view). Views that open only once the player has done
// something (a door unlocked, a cell entered) are reached by the stage's own steps and searched
// the same way. Each problem is one line naming the stage, the view's spot and what is wrong.
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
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
#include "tests/play/PrisonFloorRoutes.h"
#include "tests/play/StagePlayer.h"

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
    // A tap area laid exactly on a picture beside it (the rack, which the stage swaps for the
    // wooden horse, under the one tap area of both).
    for (const eng::ObjRef& c : parent->children())
        if (c && c.get() != &spot && c->localPosition.x == spot.localPosition.x &&
            c->localPosition.y == spot.localPosition.y)
            if (auto* s = shownSprite(*c)) return s;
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

// A tap area laid over the whole of its zoom's picture is a tap on the zoom itself: the zoom's
// picture is what it shows, and what lies on the zoom rightly takes the taps above it.
bool coversZoom(const eng::ViewRect& box, const eng::GameObject& zoom) {
    const auto* s = zoom.getComponent<eng::Sprite>();
    if (!s) return false;
    const eng::Vec3 scale = zoom.lossyScale();
    return box.w >= 0.9f * s->width * std::abs(scale.x) && box.h >= 0.9f * s->height * std::abs(scale.y);
}

// A tap area under another (shown, above it) that does the very same when tapped: the one above
// is what the player taps, and it is checked in its own right.
bool sameAction(const eng::GameObject* above, const eng::GameObject& spot) {
    if (!above || above == &spot) return false;
    const auto* a = above->getComponent<BtnMng>();
    const auto* b = spot.getComponent<BtnMng>();
    return a && b && a->strFuncName == b->strFuncName && a->strArrArg == b->strArrArg && a->BtnTarget == b->BtnTarget;
}

// A part of a zoom's device drawn over one of its spots, taking no tap itself: the device
// showing its state (a lever's handle over the notch it stands at, which still takes the tap).
bool showsItsState(const eng::GameObject& top, const eng::GameObject& spot, const eng::GameObject& zoom) {
    const eng::GameObject* device = spot.parent().get();
    return device && device != &zoom && top.parent().get() == device && !top.getComponent<eng::BoxCollider>();
}

// Colliders the stage answers with nothing at all; the painting under the dust that the cloth
// must wipe first; the covered bedding under the turned-back bedding, which answers the same
// tap: no picture is owed there, or it is hidden on purpose.
const std::set<std::string> kSilentSpots = {"1_6 1/bg_ookawa1_kaiga", "1_6 zoom of 1/kaiga Mask/Zm_kaigaObj",
                                            "2_3 1/naoya_futon_mekuru"};

struct Findings {
    std::set<std::string> faults;    // the pack's own
    std::set<std::string> panel;     // the search panel's picture or close button in the way
    std::set<std::string> silent;    // spots a tap in search mode shows nothing for
    std::set<std::string> tapped;    // every spot tapped
    std::set<std::string> checked;   // every spot looked at
    std::set<std::string> searched;  // every stage whose search opened
};

// Spots a tap shows nothing for while the pack has them so: each is a place where a player taps
// and sees no talk, no zoom, no change. Listed apart (and printed) until the pack answers them;
// once one answers, the test says to drop it here.
const std::set<std::string> kKnownSilent = {
    // The town's stall, Sumire and Chiyo: the view shows them, these stages answer other spots.
    "3_7 bg_hyoutan_rotensyou", "3_7 bg_hyoutan_sumire", "3_7 bg_hyoutan_tiyo",
    "4_7 bg_hyoutan_rotensyou", "4_7 bg_hyoutan_sumire", "4_7 bg_hyoutan_tiyo",
    // The dorm room's sword stand, clock and drawers.
    "3_3 1/bg_room_nihonto", "4_4 1/Zm_hikidasiA", "4_4 1/bg_room_nihonto", "4_4 1/tokei_tetu", "4_4 2/Zm_hikidasiA",
    "4_4 2/Zm_hikidasiB",
    // The laboratory's view in the cultivation-room stage: none of its spots is answered there.
    "5_4 1/bg_kenkyu_flask", "5_4 1/bg_kenkyu_nagashi1_Col", "5_4 1/bg_kenkyu_openL_Col", "5_4 1/bg_kenkyu_openR_Col",
    "5_4 1/bg_kenkyu_tebukuro", "5_4 2/jikkenkigu_Col", "5_4 2/tobira_Col", "5_4 2/yakuhindana_Col"};

// Faults of the pack found by the checks below, listed apart (and printed) until the pack is
// mended; once one is right, the test says to drop it here.
const std::set<std::string> kKnownFaults = {
    // The view the search opens on holds no spot; the stage answers the town's spots.
    "4_13: its search shows nothing to tap"};

// What a tap can change that a player sees: a talk row, a zoom, a gained item or card, the view
// or what it shows, the search opened or closed.
struct Seen {
    std::size_t rows = 0;
    const eng::GameObject *zoom = nullptr, *view = nullptr, *card = nullptr;
    int viewNo = 0;
    bool item = false, searching = false;
    std::string shown;  // the view's shown objects and their pictures
    bool operator==(const Seen&) const = default;
};

void shownBelow(const eng::GameObject& o, const std::string& path, std::string& out) {
    if (!o.activeInHierarchy()) return;
    out += path;
    if (auto* s = o.getComponent<eng::Sprite>()) out += "=" + s->spriteName;
    out += ";";
    for (const eng::ObjRef& c : o.children())
        if (c) shownBelow(*c, path + "/" + c->name(), out);
}

// The checks over one stage's views, as a player searches them.
class SpotChecks : public Chapter1Play {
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
        if (const eng::ObjRef bg = stg().goBg) {
            for (eng::GameObject* spot : collidersIn(*bg, isSpot)) checkSpot(stage, *spot, *bg, out);
            checkNames(stage, *bg, out);
        }
    }

    // No picture of the view is drawn over another's name: the middle of each captioned picture
    // shows that picture, a part of it or the picture it belongs to on top.
    void checkNames(const std::string& stage, eng::GameObject& view, Findings& out) {
        std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            if (eng::Sprite* s = shownSprite(o); s && &o != &view) {
                auto caption = world().resources().captions().find(s->picturePath());
                const eng::Vec3 at = o.worldPosition();
                const eng::GameObject* top = topPictureAt(world(), {at.x, at.y}, true);
                // A picture laid exactly on it, or one of the same tap area, is its other state
                // (the bedding turned back, the drawer opened), not another thing hiding its name.
                const eng::GameObject* spot = o.parent().get();
                const bool state = top && ((top->worldPosition().x == at.x && top->worldPosition().y == at.y) ||
                                           (spot && isSpot(*spot) && within(top, spot)));
                if (caption && !caption->text.empty() && std::abs(at.x) <= kHalfW && std::abs(at.y) <= kHalfH && top &&
                    !within(top, &o) && !state && !within(&o, top))
                    out.faults.insert(stage + " " + pathOf(&o).substr(pathOf(&view).size() + 1) + ": its name is under " +
                                      pathOf(top));
            }
            for (const eng::ObjRef& c : o.children())
                if (c) walk(*c);
        };
        walk(view);
    }

    Seen seen() {
        Seen now;
        now.rows = play->talkRows().size();
        if (!inGame()) return now;
        now.zoom = stg().goZmBg.get(), now.view = stg().goBg.get(), now.card = stg().goCardItem.get();
        now.viewNo = stg().iNowBg;
        now.searching = stg().bSearchMenuOpen;
        now.item = play->game()->goItemBack && play->game()->goItemBack->activeInHierarchy();
        if (now.view) shownBelow(*now.view, "", now.shown);
        return now;
    }

    // The spots of the view, by their paths below it.
    std::vector<std::string> spotPaths() {
        std::vector<std::string> paths;
        const std::string root = pathOf(stg().goBg.get());
        for (eng::GameObject* spot : collidersIn(*stg().goBg, isSpot)) paths.push_back(pathOf(spot).substr(root.size() + 1));
        // The way back out of a part of the view (a cell, the lift) goes last, so the part's
        // other spots are tapped while it shows.
        std::stable_partition(paths.begin(), paths.end(), [](const std::string& p) { return p != "back"; });
        return paths;
    }

    // The spot at `path` tapped in search mode: something must show for it; a zoom it opens is
    // checked as a view is (its buttons and wheels), then closed by its close button. False
    // when the stage left the game or stopped taking taps.
    bool tapAndCheck(const std::string& stage, const std::string& path, Findings& out) {
        if (!searchOpened() || !stg().goBg) return false;
        eng::ObjRef spot = stg().goBg->findChild(path);
        if (stg().goZmBg || !spot || !spot->activeInHierarchy()) return true;
        const Seen before = seen();
        if (!tapIn(stg().goBg, path)) return true;
        out.tapped.insert(stage + " " + path);
        const bool answered = play->runUntil([&] { return !(seen() == before); }, 2);
        if (!inGame()) return false;
        if (!answered && !kSilentSpots.contains(stage + " " + path)) out.silent.insert(stage + " " + path);
        if (eng::ObjRef zoom = stg().goZmBg; zoom && !stg().goCardItem) {
            // The zoom's own backdrop takes the taps around its parts; its parts are checked.
            world().runFrames(30);
            for (eng::GameObject* part : collidersIn(*zoom, [](const eng::GameObject& o) { return o.getComponent<BtnMng>() != nullptr; }))
                if (part != zoom.get()) checkSpot(stage + " zoom of " + path, *part, *zoom, out);
            eng::ObjRef cancel = play->game()->goZmBgCancel;
            if (cancel && cancel->activeInHierarchy()) play->tap(cancel);
            world().runFrames(30);
        }
        return settle();
    }

    // Each spot of the view tapped in turn.
    void checkZooms(const std::string& stage, Findings& out) {
        for (const std::string& path : spotPaths())
            if (!tapAndCheck(stage, path, out)) return;
    }

    // Where a player taps the spot: its centre, or, where something lying on it (a lever in an
    // opened cabinet) takes the centre's tap, the first of eight points round it that the spot
    // takes itself.
    eng::Vec2 tapPoint(const eng::GameObject& spot, const eng::ViewRect& box) {
        const eng::Vec2 centre{box.x, box.y};
        const eng::GameObject* hit = topColliderAt(world(), centre, true);
        if (!hit || hit == &spot || !within(hit, &spot)) return centre;
        for (float dx : {-1.f, 0.f, 1.f})
            for (float dy : {-1.f, 0.f, 1.f}) {
                const eng::Vec2 p{box.x + dx * box.w / 3, box.y + dy * box.h / 3};
                if (topColliderAt(world(), p, true) == &spot) return p;
            }
        return centre;
    }

    void checkSpot(const std::string& stage, eng::GameObject& spot, eng::GameObject& view, Findings& out) {
        const auto* c = spot.getComponent<eng::BoxCollider>();
        const eng::ViewRect box = eng::colliderBox(*c);
        const eng::Vec2 p = tapPoint(spot, box);
        const std::string full = pathOf(&spot), from = pathOf(&view);
        const std::string name = stage + " " + (full.size() > from.size() ? full.substr(from.size() + 1) : spot.name());
        if (kSilentSpots.contains(name)) return;
        out.checked.insert(name);
        auto fault = [&](std::set<std::string>& into, const std::string& what) { into.insert(name + ": " + what); };
        if (std::abs(p.x) > kHalfW || std::abs(p.y) > kHalfH) return fault(out.faults, "tap point off the screen");
        const bool inZoom = &view != stg().goBg.get();
        if (inZoom && coversZoom(box, view)) return;
        if (sameAction(topColliderAt(world(), p, true), spot)) return;
        // What the search panel hides is listed apart; past it, the view must be clear.
        if (topColliderAt(world(), p, false) != &spot && isSearchPanel(topColliderAt(world(), p, false)))
            fault(out.panel, "the tap goes to " + pathOf(topColliderAt(world(), p, false)));
        // A spot lying on this one (the lever in the opened cabinet, the open door over the
        // cabinet) is what the player taps there, and it is checked itself.
        const eng::GameObject* hit = topColliderAt(world(), p, true);
        if (hit != &spot && !(hit && within(hit, &spot) && isSpot(*hit)))
            fault(out.faults, "the tap goes to " + (hit ? pathOf(hit) : std::string("nothing")));
        if (const eng::GameObject* top = topPictureAt(world(), p, false); top && isSearchPanel(top))
            fault(out.panel, "drawn under " + pathOf(top));
        const eng::GameObject* top = topPictureAt(world(), p, true);
        eng::Sprite* picture = pictureOf(spot, &view);
        if (!picture)
            fault(out.faults, "has no picture");
        else if (!top || !(within(top, &spot) || within(top, &picture->object()) || (inZoom && showsItsState(*top, spot, view))))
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
        checkViews(stage, out);
    }

    // Plays the steps of a route (StagePlayer's) from the stage's start, as a player plays
    // them. The route's player and this fixture's driver each feed the world's input, so one
    // is put away while the other plays.
    bool playRoute(const std::string& route, std::size_t rowsBefore) {
        play.reset();
        bool played = false;
        {
            StagePlayer player(world());
            player.beginStage(rowsBefore);
            played = player.play(route);
        }
        play = std::make_unique<StageDriver>(world());
        return played;
    }

    // The view the stage shows, searched, and those its turn button reaches.
    void checkViews(const std::string& stage, Findings& out) {
        for (int view = 0; view < 3; ++view) {
            // The turn button shows outside the search only.
            eng::ObjRef turn = stg().goBg->findChild("changeView");
            const bool turns = turn && turn->activeInHierarchy();
            if (!searchOpened()) return;  // the stage does not let the player search now
            out.searched.insert(stage);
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

class PackSpots : public SpotChecks, public ::testing::WithParamInterface<int> {};

const int kStages[] = {0, 28, 35, 32, 37, 32};

std::string joined(const std::set<std::string>& lines) {
    std::ostringstream s;
    for (auto& l : lines) s << "\n  " << l;
    return s.str();
}

// What is found, less what the pack is known to get wrong (printed, so it stays in sight); a
// known line whose spot was looked at again and is now right is a line to drop from its list.
std::string unknown(const std::set<std::string>& found, const std::set<std::string>& knownLines,
                    const std::set<std::string>& looked, const char* what) {
    std::set<std::string> fresh, known;
    for (const std::string& line : found) (knownLines.contains(line) ? known : fresh).insert(line);
    for (const std::string& line : knownLines)
        if (looked.contains(line.substr(0, line.find(": "))) && !found.contains(line))
            fresh.insert(line + " -- right now: drop it from the known list");
    if (!known.empty()) std::cout << "known, " << what << ":" << joined(known) << "\n";
    return joined(fresh);
}

void expectClean(Findings& found, const std::set<std::string>& knownFaults = kKnownFaults,
                 const std::set<std::string>& knownSilent = kKnownSilent) {
    if (!kSearchPanelCoversView) found.faults.insert(found.panel.begin(), found.panel.end());
    else if (!found.panel.empty()) std::cout << "known, the search panel in the way:" << joined(found.panel) << "\n";
    // A stage whose search opens on a view with nothing in it to tap.
    for (const std::string& stage : found.searched) {
        const bool any = std::any_of(found.checked.begin(), found.checked.end(),
                                     [&](const std::string& n) { return n.starts_with(stage + " "); });
        if (!any) found.faults.insert(stage + ": its search shows nothing to tap");
        found.checked.insert(stage);
    }
    EXPECT_EQ(unknown(found.faults, knownFaults, found.checked, "the pack's faults"), "");
    EXPECT_EQ(unknown(found.silent, knownSilent, found.tapped, "a tap shows nothing"), "")
        << "spots a tap shows nothing for";
}

TEST_P(PackSpots, EverySpotOfEveryViewCanBeSeenAndTapped) {
    const int chapter = GetParam();
    Findings found;
    for (int n = 0; n < kStages[chapter]; ++n) {
        checkStage(chapter, n, found);
        if (HasFatalFailure()) return;
    }
    expectClean(found);
}

INSTANTIATE_TEST_SUITE_P(Chapters, PackSpots, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

// Views and parts of views that open only once the player has done something: a door unlocked,
// a cell entered, a drawer opened, a place walked to. Each is reached by the stage's own steps,
// then searched as above.
struct Reach {
    std::string name;
    int chapter, stage;
    std::string route;
    // What the pack is known to get wrong there, while it does: faults, and spots a tap shows
    // nothing for.
    std::set<std::string> faults = {}, silent = {};
};

void PrintTo(const Reach& r, std::ostream* os) { *os << r.name; }

std::set<std::string> operator+(std::set<std::string> lines, const std::string& line) {
    lines.insert(line);
    return lines;
}

std::string times(const std::string& step, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += " " + step;
    return r;
}

// The torture room after its opening talks; the laboratory after its own.
const std::string kTortureRoom = "wait:3 talk:1 talk:2 wait:2";
const std::string kLaboratory = "wait:3 talk:46 talk:47 wait:3";

const Reach kReached[] = {
    {"PrisonOfficeOpened", 4, 24, kPrisonOfficeOpened},
    {"PrisonOfficeCabinetOpened", 4, 24, kPrisonOfficeOpened + " spot:soukan_tana" + cabinetCode() + " talk:10 wait:1"},
    {"PrisonLeftCell", 4, 24, "wait:3 search spot:rouka/gorrel_left wait:2"},
    {"PrisonRightCell", 4, 24, "wait:3 search spot:rouka/gorrel_right talk:43 answer:Step_into_the_cell wait:3"},
    {"PrisonLift", 4, 24, "wait:3 search spot:rouka/ereveterDoor wait:2"},
    {"TortureRoom", 4, 25, kTortureRoom},
    {"TortureRoomHorseOpened", 4, 25,
     kTortureRoom + " search pick:item1 spot:bg_goumon_doll talk:5 zoomclose talk:6 wait:1 "
                    "spot:Zm_kabelever_Col zoom:lever2/pos4 wait:1 zoom:lever3/pos3 talk:11 wait:1 "
                    "spot:Zm_woodKey_Col zoom:Mask/woodKey/key zoomclose talk:12 wait:1 "
                    "pick:item45 spot:Zm_sankaku_righthikidasi talk:14 zoomclose talk:15 wait:1 "
                    "spot:Zm_tikuonki_col pick:item46 zoom:Zm_tikuonki talk:17 wait:1 zoomback "
                    "spot:Zm_sankakumokuba_daiyaru_Col zoom:sound2 zoom:sound1 zoom:sound3 zoom:sound2 zoom:sound3 "
                    "zoom:sound1 talk:18 zoomclose talk:19 wait:1"},
    {"Laboratory", 4, 26, kLaboratory},
    {"LaboratoryDrawerOpened", 4, 26,
     kLaboratory + " search spot:1/bg_kenkyu_tebukuro zoomclose talk:3 pick:item51 spot:1/bg_kenkyu_flask talk:5 "
                   "zoomclose talk:6 pick:item52 spot:1/bg_kenkyu_nagashi1_Col wait:3.5 "
                   "spot:1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10 zoomclose talk:7 "
                   "spot:1/bg_kenkyu_nagashi1_Col/bg_kenkyu_fook1 zoomclose talk:8 "
                   "pick:item56 spot:1/bg_kenkyu_openL_Col talk:10 pick:item10 spot:1/bg_kenkyu_openL_Col talk:12 talk:13 "
                   "wait:1.5"},
    // The caretaker's locker, opened with the key made in the dining hall.
    {"CaretakerLockerOpened", 2, 1,
     "search spot:sinbun talk:1 spot:locker talk:4 spot:kanrinin_tanamigi "
     "spot:kanrinin_tanamigi/kanrinin_migi/bg_kanirinin_yaburetamemohidari zoomclose talk:5 spot:3ketaLock" +
         times("zoom:num/3", 5) + times("zoom:num/2", 2) + times("zoom:num/1", 1) +
         " talk:11 spot:hikido spot:hikido/hikidoImg/bg_kanrinin_asakusasyunpo zoomclose talk:12 "
         "pick:item14 pick:item14 izoom:item14/bunkai izoom:item14/memo zoomclose talk:13 "
         "pick:item11 pick:item11 pick:item15 izoom:item11/gousei zoomclose talk:40 "
         "fileclose move:tika2_syokudou talk:19 search spot:bg_syokudou_abura talk:20 "
         "fileclose move:tika3_330 talk:14 search spot:1/bg_room_pen zoomclose talk:15 "
         "fileclose move:tika2_syokudou wait:3 search pick:item12 spot:bg_syokudou_abura talk:21 zoomclose talk:22 "
         "fileclose move:tika4_kanrininsitu wait:3 search pick:item67 spot:locker row:6.3 talk:6"},
    // The cultivation room's door handles set: the memo behind the door shows.
    {"CultivationDoorOpened", 5, 4,
     "talk:1 move:tika10_saibaisitu wait:3 search spot:tap_Door" + times("zoom:btnLeft", 6) +
         times("zoom:btnRight", 4) + " talk:21"},
    // The stall, Sumire and Chiyo show in the town; the stage answers other spots.
    {"TownAfternoon", 1, 17, "reply:Go_into_town talk:5 talk:6", {},
     {"1_17 bg_hyoutan_rotensyou", "1_17 bg_hyoutan_sumire", "1_17 bg_hyoutan_tiyo"}},
    {"GourdPond", 1, 19, "reply:Yes,_every_word idle"},
};

// Every place a stage's move menu offers, walked to once the stage lets the player move.
struct Places {
    int chapter, stage;
    std::string opening;  // until the footer's Move takes a tap
    std::vector<std::string> places;
    std::set<std::string> faults = {}, silent = {};  // known, in any of the places, while so
};

// The dorm room as the topic stages leave it: none of its spots is answered there.
std::set<std::string> dormRoom(const std::string& stage) {
    std::set<std::string> r;
    for (const char* spot : {"1/Zm_hikidasiA", "1/bed_tetu", "1/bg_room_nihonto", "1/tokei_tetu", "1/tukue_tetu",
                             "2/Zm_hikidasiA", "2/Zm_hikidasiB", "2/bed_nagi", "2/tukue_nagi"})
        r.insert(stage + " " + spot);
    return r;
}

const Places kPlaces[] = {
    {2, 1, "", {"tika2_syokudou", "tika3_330", "tika3_rouka"}, {}, {"2_1 1/bg_room_nihonto"}},
    // The second night: the caretaker's room answers nothing, nor the oil in the dining hall.
    {2, 3, "talk:1", {"tika2_syokudou", "tika3_330", "tika3_rouka", "tika4_kanrininsitu"}, {},
     {"2_3 bg_syokudou_abura", "2_3 1/bg_room_nihonto", "2_3 KeyBox", "2_3 locker", "2_3 locker/lockerPosta",
      "2_3 locker/lockerseifuku", "2_3 radio", "2_3 sinbun"}},
    {2, 22, "talk:1 figure topic:2 talk:21 close", {"tika3_330"}, {}, dormRoom("2_22")},
    {4, 9, "talk:1",
     {"tika3_330", "tika1_genkan", "tika2_syokudou", "tika3_rouka", "tika5_syoko", "asakusadera", "hyoutan",
      "asakusajyuunikai"},
     {},
     dormRoom("4_9") + "4_9 hiraganahyou" + "4_9 bg_hyoutan_sumire" + "4_9 bg_hyoutan_tiyo"},
    // The torture room seen again from the laboratory stage: its drawer does nothing there.
    {4, 26, kLaboratory, {"tika8_goumonsitu", "tika7_rougoku"}, {}, {"4_26 Zm_sankaku_righthikidasi"}},
    {5, 4, "talk:1", {"tika10_saibaisitu"}},
};

std::vector<Reach> reached() {
    std::vector<Reach> all(std::begin(kReached), std::end(kReached));
    for (const Places& p : kPlaces)
        for (const std::string& place : p.places)
            all.push_back({"Move" + std::to_string(p.chapter) + "_" + std::to_string(p.stage) + "_" + place, p.chapter,
                           p.stage, p.opening + " move:" + place + " wait:3", p.faults, p.silent});
    return all;
}

class PackSpotsReached : public SpotChecks, public ::testing::WithParamInterface<Reach> {};

TEST_P(PackSpotsReached, EverySpotCanBeSeenAndTappedOnceItOpens) {
    const Reach& r = GetParam();
    const std::string stage = std::to_string(r.chapter) + "_" + std::to_string(r.stage);
    enterStage(r.chapter, r.stage);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(playRoute(r.route, stageFrom));
    ASSERT_TRUE(settle()) << "the stage does not wait for the player after the route";
    Findings found;
    checkViews(stage, found);
    ASSERT_FALSE(found.searched.empty()) << "the stage does not let the player search there";
    expectClean(found, r.faults, r.silent);
}

INSTANTIATE_TEST_SUITE_P(Reached, PackSpotsReached, ::testing::ValuesIn(reached()),
                         [](const ::testing::TestParamInfo<Reach>& i) { return i.param.name; });

}  // namespace
