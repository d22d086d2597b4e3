// The search mode as a player sees it in the painting room (stage 1_6): the room stays in view
// with its spots answering where they are drawn, the search's bar and close control lie below
// the room, a zoom opened from the search is drawn over both panels, and the file's icons lie
// on the screen. Combining shows one frame and says what to tap next.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter1Play.h"
#include "tests/play/ScreenPlace.h"
#include "tests/play/Chapter2Play.h"

namespace {

using screenplace::Box;
using screenplace::worldPos;

Box spriteBox(const eng::ObjRef& o) {
    const eng::Vec3 p = worldPos(o);
    const auto* s = o->getComponent<eng::Sprite>();
    return {p.x - s->width / 2, p.x + s->width / 2, p.y - s->height / 2, p.y + s->height / 2};
}

// Every shown object with a collider below `root`, the root included.
void collidersUnder(const eng::ObjRef& root, std::vector<eng::ObjRef>& out) {
    if (!root || !root->activeInHierarchy()) return;
    if (auto* c = root->getComponent<eng::BoxCollider>(); c && c->enabled()) out.push_back(root);
    for (const eng::ObjRef& child : root->children()) collidersUnder(child, out);
}

// Every shown sprite below `root` (the root included).
void spritesUnder(const eng::ObjRef& root, std::vector<eng::ObjRef>& out) {
    if (!root || !root->activeInHierarchy()) return;
    if (root->getComponent<eng::Sprite>()) out.push_back(root);
    for (const eng::ObjRef& child : root->children()) spritesUnder(child, out);
}

class SearchModeView : public Chapter1Play {
protected:
    void SetUp() override {
        enterStage(6);
        ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
        ASSERT_TRUE(tapIn(stg().goHelp, "Close"));
        openSearch();
        ASSERT_TRUE(play->runUntil([&] { return !play->game()->goAllNotActive->activeSelf(); }, 3));
    }
    // The search closed by its close control, then the room's other half.
    void switchHalves() {
        ASSERT_TRUE(tapIn(play->game()->goFileMenu, "reset"));
        ASSERT_TRUE(play->runUntil([&] { return !stg().bSearchMenuOpen; }, 3));
        ASSERT_TRUE(tapIn(stg().goBg, "changeView"));
    }
    // A press at the centre of each shown spot of the view reaches that spot.
    void expectSpotsAnswer(const std::string& where) {
        std::vector<eng::ObjRef> spots;
        collidersUnder(stg().goBg, spots);
        ASSERT_FALSE(spots.empty());
        for (const eng::ObjRef& spot : spots) {
            const eng::Vec3 p = worldPos(spot);
            const eng::ObjRef hit = eng::Input::hitTest(world(), {p.x, p.y});
            EXPECT_EQ(hit.get(), spot.get()) << where << ": " << spot->name() << " is covered by "
                                             << (hit ? hit->name() : std::string("nothing"));
        }
    }
};

TEST_F(SearchModeView, TheRoomStaysInViewAndItsSpotsAnswerWhereTheyAreDrawn) {
    GameManager* gm = play->game();
    ASSERT_TRUE(stg().bSearchMenuOpen);
    EXPECT_FALSE(shown(gm->goFileMenu, "FileBack")) << "the file's back would cover the room";
    // The bar of the search lies below the room; its title and close control on it.
    const Box view = spriteBox(stg().goBg);
    const Box bar = spriteBox(gm->goSearchMenu);
    EXPECT_LE(bar.t, view.b);
    EXPECT_GE(bar.b, -479.5f);
    for (const char* part : {"reset", "SearchTitle"}) {
        const eng::Vec3 p = worldPos(gm->goFileMenu->findChild(part));
        EXPECT_TRUE(p.y > bar.b && p.y < bar.t) << part << " is not on the bar";
    }
    expectSpotsAnswer("view 19");
    switchHalves();
    openSearch();
    ASSERT_TRUE(play->runUntil([&] { return !play->game()->goAllNotActive->activeSelf(); }, 3));
    expectSpotsAnswer("the other half");
}

// The key drawer's zoom, opened from the search: nothing of the file or search panels but the
// icons lies over it, and its pick-up answers a press.
// With the search closed Naoya stands in the room again; where his figure lies over a spot's
// picture, every part of the figure there is drawn see-through, so the spot stays in view.
TEST_F(SearchModeView, TheStandingFigureLeavesTheSpotsInView) {
    ASSERT_TRUE(tapIn(play->game()->goFileMenu, "reset"));
    ASSERT_TRUE(play->runUntil([&] { return !stg().bSearchMenuOpen; }, 3));
    world().runFrames(60);
    std::vector<eng::ObjRef> figure;
    spritesUnder(play->game()->goFullBody, figure);
    ASSERT_FALSE(figure.empty()) << "nobody stands in the room";
    std::vector<eng::ObjRef> spots;
    collidersUnder(stg().goBg, spots);
    int covered = 0;
    for (const eng::ObjRef& spot : spots) {
        const eng::Vec3 p = worldPos(spot);
        const auto* c = spot->getComponent<eng::BoxCollider>();
        const Box area{p.x + c->center.x - c->size.x / 2, p.x + c->center.x + c->size.x / 2,
                       p.y + c->center.y - c->size.y / 2, p.y + c->center.y + c->size.y / 2};
        for (const eng::ObjRef& part : figure) {
            if (!spriteBox(part).overlaps(area)) continue;
            ++covered;
            EXPECT_LT(part->getComponent<eng::Sprite>()->color.a, 0.9f)
                << part->name() << " hides part of " << spot->name() << " behind it";
        }
    }
    EXPECT_GT(covered, 0) << "the figure stands over none of the spots: the check checks nothing";
}

// The figure takes a tap where it is drawn, to its edges, and nowhere else: a tap beside it in
// the room opens no topic menu.
TEST_F(SearchModeView, TheStandingFigureTakesTapsWhereItIsDrawn) {
    ASSERT_TRUE(tapIn(play->game()->goFileMenu, "reset"));
    ASSERT_TRUE(play->runUntil([&] { return !stg().bSearchMenuOpen; }, 3));
    world().runFrames(60);
    const eng::ObjRef body = play->game()->goFullBody;
    ASSERT_TRUE(body && body->activeInHierarchy());
    const Box drawn = spriteBox(body);
    const auto menuOpen = [&] { return static_cast<bool>(stg().goTalkMenu); };
    const eng::Vec2 beside{drawn.l - 60, (drawn.b + drawn.t) / 2};
    play->tapAt(beside);
    world().runFrames(30);
    EXPECT_FALSE(menuOpen()) << "a tap in the room beside the figure opened its menu";
    const eng::Vec2 nearEdge{drawn.r - 10, drawn.b + 20};
    EXPECT_EQ(eng::Input::hitTest(world(), nearEdge).get(), body.get()) << "the figure's edge takes no tap";
    play->tapAt(nearEdge);
    EXPECT_TRUE(play->runUntil(menuOpen, 2)) << "a tap on the figure opened no topic menu";
}

TEST_F(SearchModeView, AZoomFromTheSearchIsDrawnOverThePanels) {
    switchHalves();
    search("2/kagi");
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goZmBg); }, 3));
    GameManager* gm = play->game();
    const auto* zoomSprite = stg().goZmBg->getComponent<eng::Sprite>();
    ASSERT_TRUE(zoomSprite);
    const Box zoom = spriteBox(stg().goZmBg);
    std::vector<eng::ObjRef> panel;
    spritesUnder(gm->goFileMenu, panel);
    spritesUnder(gm->goSearchMenu, panel);
    for (const eng::ObjRef& o : panel) {
        if (o->tag() == "ItemIcon" || (o->parent() && o->parent()->tag() == "ItemIcon")) continue;
        if (!spriteBox(o).overlaps(zoom)) continue;
        EXPECT_LT(o->getComponent<eng::Sprite>()->depth, zoomSprite->depth) << o->name() << " is drawn over the zoom";
    }
    const eng::ObjRef key = stg().goZmBg->findChild("item3");
    ASSERT_TRUE(key);
    const eng::Vec3 p = worldPos(key);
    EXPECT_EQ(eng::Input::hitTest(world(), {p.x, p.y}).get(), key.get());
}

// The search's bar names the item picked in it, in the words of its caption, clear of the
// title and the icons; nothing is named once the pick is dropped, zoomed, or the search closed,
// nor in the file, whose own frame shows the pick.
TEST_F(SearchModeView, TheBarNamesThePickedItem) {
    GameManager* gm = play->game();
    const eng::ObjRef named = gm->goFileMenu->findChild("SelectedItem");
    ASSERT_TRUE(named);
    const auto line = [&] {
        world().runFrames(1);
        return named->getComponent<eng::Label>()->text;
    };
    const eng::ObjRef icon = world().findByName("item1icon(Clone)", false);
    ASSERT_TRUE(icon);
    EXPECT_EQ(line(), "");
    ASSERT_TRUE(tapIn(icon, "."));
    EXPECT_EQ(line(), "Selected: The old sword");
    const Box bar = spriteBox(gm->goSearchMenu);
    const auto* label = named->getComponent<eng::Label>();
    const eng::Vec3 at = worldPos(named);
    EXPECT_TRUE(at.y - label->height / 2 >= bar.b && at.y + label->height / 2 <= bar.t) << "off the bar";
    EXPECT_TRUE(at.x - label->width / 2 >= -270 && at.x + label->width / 2 <= 270) << "off the screen";
    std::vector<eng::ObjRef> near;
    for (const eng::ObjRef& o : world().findAllWithTag("ItemIcon")) near.push_back(o);
    near.push_back(gm->goFileMenu->findChild("SearchTitle"));
    near.push_back(gm->goFileMenu->findChild("reset"));
    const Box mine{at.x - label->width / 2, at.x + label->width / 2, at.y - label->height / 2, at.y + label->height / 2};
    for (const eng::ObjRef& o : near) {
        const eng::Vec3 p = worldPos(o);
        const auto* w = o->getComponent<eng::Widget>();
        const Box other{p.x - w->width / 2, p.x + w->width / 2, p.y - w->height / 2, p.y + w->height / 2};
        EXPECT_FALSE(mine.overlaps(other)) << "the line runs over " << o->name();
    }
    // A second tap zooms the item, which then shows itself; its close drops the pick.
    ASSERT_TRUE(tapIn(icon, "."));
    EXPECT_EQ(line(), "");
    ASSERT_TRUE(tapIn(gm->goItemBack, "batu"));
    EXPECT_EQ(line(), "");
    ASSERT_TRUE(tapIn(icon, "."));
    EXPECT_EQ(line(), "Selected: The old sword");
    ASSERT_TRUE(tapIn(gm->goFileMenu, "reset"));
    ASSERT_TRUE(play->runUntil([&] { return !stg().bSearchMenuOpen; }, 3));
    EXPECT_FALSE(named->activeInHierarchy());
    ASSERT_TRUE(tapIn(gm->goFileBtn, "."));
    ASSERT_TRUE(play->runUntil([&] { return stg().bFileMenuOpen && !gm->goAllNotActive->activeSelf(); }, 3));
    EXPECT_EQ(line(), "");
    ASSERT_TRUE(tapIn(world().findByName("item1icon(Clone)", false), "."));
    EXPECT_EQ(line(), "");
}

// The five columns of the file lie on the screen, frames included.
TEST_F(SearchModeView, TheFilesIconsLieOnTheScreen) {
    for (const char* tag : {"ItemIcon", "CharaIcon"})
        for (const eng::ObjRef& icon : world().findAllWithTag(tag)) {
            const Box b = spriteBox(icon);
            EXPECT_TRUE(b.l >= -270 && b.r <= 270 && b.b >= -479.5f && b.t <= 479.5f) << icon->name();
            const Box frame = spriteBox(icon->findChild("select"));
            EXPECT_TRUE(frame.l >= -270 && frame.r <= 270) << icon->name() << "'s frame";
        }
    for (int k = 0; k < 15; ++k) {
        const eng::Vec3 c = ItemManager::v3ArrIconPositions[std::size_t(k)];
        EXPECT_TRUE(c.x - 28 >= -270 && c.x + 28 <= 270 && c.y - 28 >= -479.5f) << "place " << k;
    }
}

// The dimming layers stay behind what the player is shown: with Naoya standing, the item zoom
// over the raised overlay; in his topic talk, the talk window over the raised mask; the file
// opened during that talk over the overlay; and the footer usable again once he is left.
class DimmedLayers : public Chapter1Play {
protected:
    int depthOf(const eng::ObjRef& o) { return o->getComponent<eng::Sprite>()->depth; }
    // The painting room entered, its help closed, Naoya standing.
    void enterWithNaoya() {
        enterStage(6);
        ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
        ASSERT_TRUE(tapIn(stg().goHelp, "Close"));
        ASSERT_TRUE(play->runUntil([&] { return play->game()->goFullBody->activeInHierarchy(); }, 2));
    }
};

TEST_F(DimmedLayers, WindowsOpenAboveTheOverlayAndTheMask) {
    enterWithNaoya();
    GameManager* gm = play->game();
    // The item zoom with Naoya standing raises the overlay; the zoom's back stays above it.
    ASSERT_TRUE(tapIn(gm->goFileBtn, "."));
    ASSERT_TRUE(play->runUntil([&] { return stg().bFileMenuOpen && !gm->goAllNotActive->activeSelf(); }, 3));
    eng::ObjRef icon = world().findByName("item1icon(Clone)", false);
    ASSERT_TRUE(tapIn(icon, "."));
    ASSERT_TRUE(tapIn(icon, "."));
    ASSERT_TRUE(gm->goItemBack->activeInHierarchy());
    EXPECT_EQ(depthOf(gm->goOverRay), 89);
    EXPECT_GT(depthOf(gm->goItemBack), 89);
    EXPECT_GT(depthOf(gm->goFileMenu->findChild("FileBack")), 89);
    ASSERT_TRUE(tapIn(gm->goItemBack, "batu"));
    ASSERT_TRUE(tapIn(gm->goFileMenu, "reset"));
    ASSERT_TRUE(play->runUntil([&] { return !stg().bFileMenuOpen; }, 3));
    // His topic menu raises the mask; the topic's talk is read above it.
    ASSERT_TRUE(play->tap(gm->goFullBody));
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 2));
    EXPECT_EQ(depthOf(gm->goMask), 83);
    ASSERT_TRUE(tapIn(stg().goTalkMenu, "Talk1"));
    ASSERT_TRUE(play->runUntil([&] { return stg().bTalkingFlg; }, 3));
    for (const char* part : {"WindowBack", "NameLabel"})
        EXPECT_GT(depthOf(gm->goTalkCommon->findChild(part)), depthOf(gm->goMask)) << part;
    EXPECT_GT(gm->uilFullLabel->depth, depthOf(gm->goMask));
    // The file opened during the talk: the overlay is raised and the file is above it.
    ASSERT_TRUE(tapIn(gm->goFileBtn, "."));
    ASSERT_TRUE(play->runUntil([&] { return stg().bFileMenuOpen && !gm->goAllNotActive->activeSelf(); }, 3));
    EXPECT_EQ(depthOf(gm->goOverRay), 89);
    EXPECT_GT(depthOf(gm->goFileMenu->findChild("FileBack")), 89);
    ASSERT_TRUE(tapIn(gm->goFileMenu, "reset"));
    playTalk(1);
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 3));
    ASSERT_TRUE(tapIn(stg().goTalkMenu, "close"));
    // Left alone, the room's footer takes taps again and nothing dims it.
    ASSERT_TRUE(play->runUntil([&] { return gm->goFooter->activeInHierarchy(); }, 2));
    EXPECT_EQ(depthOf(gm->goMask), 79);
    EXPECT_FALSE(gm->goMask->activeInHierarchy()) << "the mask stays over the room and the footer";
    EXPECT_FALSE(gm->goOverRay->activeInHierarchy());
    EXPECT_TRUE(gm->goMoveBtn->getComponent<eng::BoxCollider>()->enabled() || !stg().bMoveInPossible);
    ASSERT_TRUE(tapIn(gm->goSearchBtn, "."));
    EXPECT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 2));
}

// The search closed by its close control, with an item picked or not, leaves the room undimmed
// with Naoya standing again and taking taps.
TEST_F(DimmedLayers, SearchClosedLeavesNothingDimmed) {
    enterWithNaoya();
    GameManager* gm = play->game();
    for (bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "an item picked" : "nothing picked");
        ASSERT_TRUE(tapIn(gm->goSearchBtn, "."));
        ASSERT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen && !gm->goAllNotActive->activeSelf(); }, 3));
        if (picked) {
            ASSERT_TRUE(tapIn(world().findByName("item1icon(Clone)", false), "."));
        }
        ASSERT_TRUE(tapIn(gm->goFileMenu, "reset"));
        ASSERT_TRUE(play->runUntil([&] { return !stg().bSearchMenuOpen; }, 3));
        world().runFrames(60);
        EXPECT_FALSE(gm->goMask->activeInHierarchy()) << "the room is dimmed with no talk or menu up";
        EXPECT_FALSE(gm->goOverRay->activeInHierarchy());
    }
    ASSERT_TRUE(play->tap(gm->goFullBody));
    EXPECT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 2)) << "Naoya takes no tap";
}

// Naoya's topic menu opened and closed without a topic: nothing is left dimming the room or
// the footer, whose file and search open at a tap.
TEST_F(DimmedLayers, TopicMenuClosedUnusedLeavesNothingDimmed) {
    enterWithNaoya();
    GameManager* gm = play->game();
    ASSERT_TRUE(play->tap(gm->goFullBody));
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goTalkMenu); }, 2));
    ASSERT_TRUE(tapIn(stg().goTalkMenu, "close"));
    ASSERT_TRUE(play->runUntil([&] { return gm->goFooter->activeInHierarchy(); }, 2));
    EXPECT_FALSE(gm->goMask->activeInHierarchy());
    EXPECT_FALSE(gm->goOverRay->activeInHierarchy());
    ASSERT_TRUE(tapIn(gm->goFileBtn, "."));
    ASSERT_TRUE(play->runUntil([&] { return stg().bFileMenuOpen && !gm->goAllNotActive->activeSelf(); }, 3));
    EXPECT_GT(depthOf(gm->goFileMenu->findChild("FileBack")), depthOf(gm->goOverRay));
    ASSERT_TRUE(tapIn(gm->goFileMenu, "reset"));
    ASSERT_TRUE(play->runUntil([&] { return !stg().bFileMenuOpen; }, 3));
    EXPECT_FALSE(gm->goOverRay->activeInHierarchy());
    ASSERT_TRUE(tapIn(gm->goSearchBtn, "."));
    EXPECT_TRUE(play->runUntil([&] { return stg().bSearchMenuOpen; }, 2));
}

// Combining in the file: one frame at a time, and the zoom says what to tap next.
class CombineGuide : public ch2play::Chapter2Play {
protected:
    int framesShown() {
        int n = 0;
        for (const eng::ObjRef& icon : world().findAllWithTag("ItemIcon"))
            n += icon->findChild("select")->activeInHierarchy() ? 1 : 0;
        return n;
    }
    bool guide(const char* line) { return shown("GameUI/ItemBack/CombineGuide/" + std::string(line)); }
};

TEST_F(CombineGuide, OneFrameAndTheNextStepSaid) {
    StagePlayer& p = enter(1);
    ASSERT_TRUE(p.play("idle file pick:item1 pick:item1"));
    ASSERT_TRUE(p.driver().runUntil([&] { return shown("GameUI/ItemBack"); }, 2));
    EXPECT_TRUE(guide("Pick"));
    EXPECT_FALSE(guide("Tap"));
    EXPECT_EQ(framesShown(), 0);
    ASSERT_TRUE(p.play("pick:item9"));
    EXPECT_TRUE(guide("Tap"));
    EXPECT_FALSE(guide("Pick"));
    EXPECT_EQ(framesShown(), 1);
    ASSERT_TRUE(p.play("pick:item10"));
    EXPECT_EQ(framesShown(), 1) << "the frame moves with the selection";
    // Closed: the selection is gone, and so is its frame; the next pick frames one icon.
    ASSERT_TRUE(p.play("zoomclose"));
    EXPECT_EQ(framesShown(), 0);
    ASSERT_TRUE(p.play("pick:item9"));
    EXPECT_EQ(framesShown(), 1);
}

}  // namespace
