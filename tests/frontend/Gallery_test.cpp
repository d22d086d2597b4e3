// The card gallery driven as a player: tiles by the card flag string's levels and the card
// counter, the "new card" mark, a character's detail page (sprites by the character order,
// texts of its table line), face cycling, the second page and its lock, going back, the hint
// pop-up, and leaving for a side story or another scene.
#include "frontend/GalleryManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiScan.h"
#include "tests/stage/ScenePlayer.h"

namespace {

// The two panel prefixes end in a slash because child names are appended directly; kScroll has
// none because it is looked up as an object itself and also extended with "/ScrollText" and
// "/ScrollBack".
const std::string kTiles = "Panels/GallerySelect/Tiles/";
const std::string kDetail = "Panels/GalleryDetail/";
const std::string kScroll = "Panels/GalleryDetail2/Scroll View";
// Thirty ones put the deciding flag at index 30 and its neighbour at index 31. The story-button
// test swaps these two characters to show that index 30 opens the stories and index 31 does not.
const std::string kTrueEndingSeen = std::string(30, '1') + "1" + "0";  // "sStage5_Comp"

class GalleryTest : public ScenePlayer {
protected:
    void SetUp() override { start(); }
    // The stored string has to be in place before the scene is entered, since the tests read the
    // result straight afterwards. "-" removes the key, which is a different starting state from a
    // string of zeros.
    void enterGallery(const std::string& flags) {
        if (flags == "-") prefs.deleteKey("sGalleryCard");
        else prefs.setString("sGalleryCard", flags);
        enter("Gallery");
    }
    // This helper and the component getters below dereference what they find without checking it,
    // so the path must exist in the scene now entered. Tests that doubt it assert world().at(path)
    // first.
    GalleryManager& gallery() { return *world().at("SceneManager")->getComponent<GalleryManager>(); }
    eng::Sprite& sprite(const std::string& path) { return *world().at(path)->getComponent<eng::Sprite>(); }
    bool colliderOn(const std::string& path) { return world().at(path)->getComponent<eng::BoxCollider>()->enabled(); }
    std::string label(const std::string& path) { return world().at(path)->getComponent<eng::Label>()->text; }
    // Tiles are numbered from 1 while the card string is indexed from 0, so Tile3 shows the level
    // held in flags[2].
    std::string tile(int n) { return kTiles + "Tile" + std::to_string(n); }
    eng::ScrollView& scroll() { return *world().at(kScroll)->getComponent<eng::ScrollView>(); }
    // Turns the wheel with the pointer in the middle of the scroll view; the offset after.
    float wheel(float notches) {
        eng::ViewRect box;
        scroll().clipBox(box);
        // The clip box is in world coordinates and the virtual pointer in coordinates relative to
        // the camera, hence the subtraction. The single step afterwards lets the view take the
        // wheel input before the offset is read. Negative notches move towards the end of the
        // text, positive ones towards its start.
        eng::Vec3 camera = eng::UiScan::collidersOf(world()).camera;
        input->wheelVirtual({box.x - camera.x, box.y - camera.y}, notches);
        world().step();
        return scroll().contentOffset().y;
    }
    // The second page shown with its tweens done.
    void openSecondPage(int n) {
        // Character n needs level 2 here, because at level 1 the CardChoice collider is off. Each
        // wait of 30 frames is half a second at 60 frames per second, which outlasts the 0.3 s
        // page tween, so the second tap lands on a settled page.
        tap(tile(n));
        world().runFrames(30);
        tap("Panels/CardChoice");
        world().runFrames(30);
    }
};

TEST_F(GalleryTest, TilesAndCounterFollowTheCardLevels) {
    struct Tile {
        int n;
        const char* badge;  // "" : no badge, tile left as the scene has it
        bool hint;
    };
    struct Case {
        std::string flags;  // "-": no key stored
        std::string counter;
        std::vector<Tile> tiles;
    };
    // The counter is the sum of the levels out of 9 x 2 = 18: "210000000" gives 2 + 1 = 3. A short
    // string counts as zeros past its end, so "12" leaves tile 3 empty. Characters other than 0, 1
    // and 2 count as zero too: "1x3020001" gives 1 + 0 + 0 + 0 + 2 + 0 + 0 + 0 + 1 = 4. The hint
    // goes away only at level 2, so an owned first card still shows it.
    const std::vector<Case> cases = {
        {"210000000", "3/18", {{1, "gallery_icon_card2", false}, {2, "gallery_icon_card1", true}, {3, "", true}}},
        {"222222222", "18/18", {{1, "gallery_icon_card2", false}, {9, "gallery_icon_card2", false}}},
        {"000000000", "0/18", {{1, "", true}, {5, "", true}, {9, "", true}}},
        {"-", "0/18", {{1, "", true}}},
        {"12", "3/18", {{1, "gallery_icon_card1", true}, {2, "gallery_icon_card2", false}, {3, "", true}}},
        {"1x3020001", "4/18", {{2, "", true}, {3, "", true}, {5, "gallery_icon_card2", false}, {9, "gallery_icon_card1", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        enterGallery(c.flags);
        EXPECT_EQ(label("Panels/GallerySelect/CardCount"), c.counter);
        for (const Tile& t : c.tiles) {
            SCOPED_TRACE(t.n);
            // An empty badge in the table stands for level 0, which also means the placeholder
            // sprite, a disabled collider and a hidden tag. The tag's sprite name is compared only
            // for owned tiles, as a hidden tag has no expected picture.
            bool owned = *t.badge != 0;
            EXPECT_EQ(sprite(tile(t.n)).spriteName, owned ? "gallery_icon" + std::to_string(t.n) : "gallery_icon_none");
            EXPECT_EQ(colliderOn(tile(t.n)), owned);
            EXPECT_EQ(shown(tile(t.n) + "/GetTag"), owned);
            if (owned) {
                EXPECT_EQ(sprite(tile(t.n) + "/GetTag").spriteName, t.badge);
            }
            EXPECT_EQ(shown(tile(t.n) + "/Hint"), t.hint);
        }
    }
    // The last case held invalid characters, and opening the gallery must read them as zero
    // without writing a corrected string back.
    EXPECT_EQ(prefs.getString("sGalleryCard"), "1x3020001");
    // The "-" case in the loop was followed by others that stored their own strings, so the scene
    // is entered once more without the key to see the default of nine zeros being written.
    enterGallery("-");
    EXPECT_EQ(prefs.getString("sGalleryCard"), "000000000") << "created when missing";
}

TEST_F(GalleryTest, OpeningClearsTheNewCardMarkOnly) {
    // Just the value "1" turns into "0". Another value such as "2" stays as it was, and a missing
    // key must not be created by the visit.
    for (std::string before : {"1", "0", "2", "-"}) {
        SCOPED_TRACE(before);
        if (before == "-") prefs.deleteKey("GalleryNew"); else prefs.setString("GalleryNew", before);
        enterGallery("100000000");
        if (before == "-") {
            EXPECT_FALSE(prefs.hasKey("GalleryNew"));
        } else {
            EXPECT_EQ(prefs.getString("GalleryNew"), before == "1" ? "0" : before);
        }
    }
    EXPECT_TRUE(audioManager().isPlaySound("gallery"));
    // 130 frames are about 2.17 s, just past the 2 s fade. Before that the title's track may still
    // be playing beside the gallery's, so its absence is checked here and not right after
    // entering.
    world().runFrames(130);  // the title's music fades out over 2 seconds
    EXPECT_FALSE(audioManager().isPlaySound("title"));
    EXPECT_TRUE(audioManager().isPlaySound("gallery"));
}

TEST_F(GalleryTest, DetailDrawsTheCharacterInCardOrderWithItsTableLine) {
    struct Case {
        int n;
        const char* id;
        const char* name;
    };
    // Characters 3 and 4 are the telling cases, because tile number and sprite id are swapped
    // there: tile 3 draws "chara_04" and tile 4 draws "chara_03". Tiles 1 and 9 have equal numbers
    // and would pass even if the two were confused.
    for (const Case& c : {Case{1, "01", "Tetsu"}, Case{3, "04", "Sara"}, Case{4, "03", "Daiki"}, Case{9, "09", "Mituru"}}) {
        SCOPED_TRACE(c.n);
        enterGallery("111111111");
        tap(tile(c.n));
        const std::string body = kDetail + "Card1Set/Body";
        const std::string id = std::string("chara_") + c.id;
        EXPECT_TRUE(shown("Panels/GalleryDetail"));
        EXPECT_EQ(sprite(body).spriteName, id);
        // The atlas goes by the tile number while the sprite inside it goes by the id, so tile 3
        // looks up "chara_04" in "Chara03". Using one number for both would break tiles 3 and 4.
        EXPECT_EQ(sprite(body).atlas, "Chara0" + std::to_string(c.n));
        EXPECT_EQ(sprite(body + "/Face").spriteName, id + "_face01");
        EXPECT_EQ(sprite(body + "/Eye").spriteName, id + "_me1");
        // The animation builds its frame names from this prefix, so it has to change together with
        // the eye sprite; a prefix left from another character would not match the new atlas.
        EXPECT_EQ(world().at(body + "/Eye")->getComponent<eng::SpriteAnimation>()->namePrefix, id + "_me");
        EXPECT_EQ(label(kDetail + "Card1Set/Name"), c.name);
        // The second page's picture is filled in as soon as the tile is tapped, before that page
        // is opened, and it goes by the tile number.
        EXPECT_EQ(sprite("Panels/GalleryDetail2/Scroll View/Img").spriteName, "gallery_" + std::to_string(c.n));
    }
    // The page of character 9, the loop's last case, is still open here.
    EXPECT_EQ(label(kDetail + "Card1Set/Prof"), "Naoya's neighbour on the dormitory floor.");
    enterGallery("100000000");
    tap(tile(1));
    EXPECT_EQ(label(kDetail + "Card1Set/Prof"),
              "A detective who trusts his legs more than his luck.\nNever leaves a question unasked.");
}

TEST_F(GalleryTest, SecondCardOpensFacesAndTheSecondPage) {
    struct Case {
        std::string flags;
        bool faces;
        const char* pageButton;
    };
    for (const Case& c : {Case{"100000000", false, "gyallery_card2_lock"}, Case{"200000000", true, "gyallery_card1_on"}}) {
        SCOPED_TRACE(c.flags);
        enterGallery(c.flags);
        tap(tile(1));
        // The block flag is the inverse of owning the second card: at level 1 the face arrows are
        // hidden and the page button is a lock with its collider off.
        EXPECT_EQ(gallery().bBtnBlock, !c.faces);
        EXPECT_EQ(shown(kDetail + "FaceUp"), c.faces);
        EXPECT_EQ(shown(kDetail + "FaceDown"), c.faces);
        EXPECT_TRUE(shown("Panels/CardChoice"));
        EXPECT_EQ(sprite("Panels/CardChoice").spriteName, c.pageButton);
        EXPECT_EQ(colliderOn("Panels/CardChoice"), c.faces);
    }
    // The loop ended on the "200000000" case with tile 1 open, and the steps from here on need
    // that level to reach the second page.
    world().runFrames(30);  // the page's tween ends: the grid is hidden
    EXPECT_FALSE(shown("Panels/GallerySelect"));
    tap("Panels/CardChoice");
    EXPECT_TRUE(shown("Panels/GalleryDetail2"));
    EXPECT_EQ(sprite("Panels/CardChoice").spriteName, "gyallery_card2_on");
    // 19 frames are about 0.317 s, the first whole frame past the 0.3 s tween. By then page 1 must
    // be hidden and the input cover lifted.
    world().runFrames(19);  // 0.3 s
    EXPECT_FALSE(shown("Panels/GalleryDetail"));
    EXPECT_FALSE(shown("TopObj/AllNotActive"));
    // The message is sent by name, as a button would do it. With the argument "3" the second page
    // stays open, and the page button must still lead back to page 1 afterwards.
    world().sendMessage(world().at("SceneManager"), "crtlGalleryDetail", eng::Args{"3"});
    world().runFrames(20);
    EXPECT_TRUE(shown("Panels/GalleryDetail2"));
    tap("Panels/CardChoice");  // back to page 1
    world().runFrames(20);
    EXPECT_TRUE(shown("Panels/GalleryDetail"));
    EXPECT_FALSE(shown("Panels/GalleryDetail2"));
}

// The scrolled profile: its label, collider and backing take the text's height from the top
// the scene gives it, and the wheel reaches exactly the end of that text, further for a
// longer profile.
TEST_F(GalleryTest, ScrolledProfileFollowsTheTextAndTheWheelStopsAtItsEnd) {
    const std::string text = kScroll + "/ScrollText";
    float reach[2] = {};
    int i = 0;
    // Both characters have level 2 in the string below, so both second pages can be opened, and
    // their texts differ enough in length to compare how far the wheel gets.
    for (int n : {1, 9}) {  // two lines, one wrapped; one short line
        SCOPED_TRACE(n);
        enterGallery("200000002");
        auto& printedLabel = *world().at(text)->getComponent<eng::Label>();
        // The position is the label's centre, so centre plus half the height is its top edge. It
        // is taken before the page fills in the text: if the height then grows from 40 to 60, the
        // centre has to drop by 10 to keep this edge.
        float top = printedLabel.object().localPosition.y + printedLabel.height / 2;
        openSecondPage(n);
        ASSERT_TRUE(shown(kScroll));
        EXPECT_EQ(printedLabel.text, label(kDetail + "Card1Set/Prof"));
        // The expected height comes from the same estimate of the wrapped text, with the label's
        // own font size and width, so label, collider and backing can be compared with it exactly.
        float printed = eng::TextMeasure::estimate(printedLabel.text, printedLabel.fontSize, printedLabel.width).y;
        auto& box = *world().at(text)->getComponent<eng::BoxCollider>();
        EXPECT_EQ(box.size.y, printed);
        EXPECT_EQ(printedLabel.height, printed);
        EXPECT_EQ(world().at(kScroll + "/ScrollBack")->getComponent<eng::Widget>()->height, printed);
        EXPECT_FLOAT_EQ(printedLabel.object().localPosition.y + printedLabel.height / 2, top);

        EXPECT_EQ(wheel(1), 0) << "already at the start";
        // Twenty notches are meant to overshoot, so the returned offset is the limit at which
        // scrolling stops. One more notch further down must leave it unchanged.
        reach[i] = wheel(-20);
        eng::ViewRect view, shownText = eng::colliderBox(box);
        scroll().clipBox(view);
        EXPECT_FLOAT_EQ(shownText.y - shownText.h / 2, view.y - view.h / 2) << "the text's end at the box's bottom";
        EXPECT_EQ(wheel(-1), reach[i]);
        ++i;
    }
    EXPECT_GT(reach[0], reach[1] + 30);
}

TEST_F(GalleryTest, SecondPageOpensWithItsScrollAtTheStart) {
    enterGallery("200000000");
    openSecondPage(1);
    // If the wheel had not moved the text, an offset of 0 after reopening would prove nothing, so
    // the test stops here in that case.
    ASSERT_GT(wheel(-3), 0);
    tap("Panels/CardChoice");  // back to page 1
    world().runFrames(30);
    tap("Panels/CardChoice");
    // Checked right after the tap, before any tween frames: the offset is reset as the page opens,
    // not when its tween ends.
    EXPECT_EQ(scroll().contentOffset().y, 0);
    world().runFrames(30);
    EXPECT_EQ(wheel(1), 0);
    EXPECT_GT(wheel(-1), 0);
}

TEST_F(GalleryTest, FacesCycleWithinTheFaceCount) {
    enterGallery("020000000");
    tap(tile(2));
    const std::string face = kDetail + "Card1Set/Body/Face";
    // The page opens on face 1, so the first tap up shows face 2. The fourth tap wraps from 4 back
    // to 1, and the tap down after the loop wraps from 1 to 4.
    for (const char* expected : {"chara_02_face02", "chara_02_face03", "chara_02_face04", "chara_02_face01"}) {
        tap(kDetail + "FaceUp");
        EXPECT_EQ(sprite(face).spriteName, expected);
    }
    tap(kDetail + "FaceDown");
    EXPECT_EQ(sprite(face).spriteName, "chara_02_face04");
    tap(kDetail + "FaceDown");
    EXPECT_EQ(sprite(face).spriteName, "chara_02_face03");
}

TEST_F(GalleryTest, GoingBackKeepsTheGridShown) {
    enterGallery("100000000");
    tap(tile(1));
    world().runFrames(30);
    ASSERT_FALSE(shown("Panels/GallerySelect"));
    tap(kDetail + "BackBtn");
    EXPECT_TRUE(shown("Panels/GallerySelect"));
    EXPECT_FALSE(shown("Panels/CardChoice"));
    // The same page tween hides the grid when it ends on the way in. Run backwards it must leave
    // the grid visible, and fromDetail has to be false again by then so that the next visit
    // behaves like the first.
    world().runFrames(30);  // the page's tween ends going out
    EXPECT_TRUE(shown("Panels/GallerySelect"));
    EXPECT_FALSE(gallery().fromDetail);
    tap(tile(1));  // and the grid works again
    EXPECT_TRUE(shown("Panels/CardChoice"));
}

TEST_F(GalleryTest, HintAndHelpPopUpsOverTheOverlay) {
    enterGallery("000000000");
    tap(tile(1) + "/Hint");
    ASSERT_TRUE(world().at("MiddleObj/GalleryHint(Clone)"));
    EXPECT_EQ(label("MiddleObj/GalleryHint(Clone)/HintText"),
              "The first card waits where the story begins.\nThe second appears only after the true ending.");
    // The hint's overlay lies at depth 30 and the help's at 29. Both use the same object path, so
    // the first must be gone before the second is opened, or the lookup could find the wrong one.
    EXPECT_EQ(sprite("MiddleObj/OverRay(Clone)").depth, 30);
    tap("MiddleObj/GalleryHint(Clone)/CloseBtn");
    EXPECT_FALSE(world().at("MiddleObj/GalleryHint(Clone)"));
    EXPECT_FALSE(world().at("MiddleObj/OverRay(Clone)"));

    tap("Panels/GallerySelect/HelpBtn");
    ASSERT_TRUE(world().at("MiddleObj/Gallery_Help(Clone)"));
    EXPECT_EQ(sprite("MiddleObj/OverRay(Clone)").depth, 29);
    tap("MiddleObj/Gallery_Help(Clone)/CloseBtn");
    EXPECT_FALSE(world().at("MiddleObj/Gallery_Help(Clone)"));
    EXPECT_FALSE(world().at("MiddleObj/OverRay(Clone)"));
}

TEST_F(GalleryTest, LeavingForASideStoryOrAnotherScene) {
    prefs.setString("sStage5_Comp", kTrueEndingSeen);
    enterGallery("001000000");
    eng::ObjRef mgr = world().at("SceneManager");
    // 11 names no side story. The request must be logged and dropped without raising the input
    // cover, otherwise the player would be stuck behind it.
    world().sendMessage(mgr, "scGoToShortStory", eng::Args{"11"});
    EXPECT_TRUE(world().log.engineHas("no side story"));
    EXPECT_FALSE(shown("TopObj/AllNotActive"));

    tap(tile(3) + "/Story");  // each tile carries its character's side-story button
    EXPECT_EQ(sounds("button"), 1);
    EXPECT_TRUE(shown("TopObj/AllNotActive"));
    // 150 frames are 2.5 s, still inside the 3 s wait, so the side-story flag must not be set yet.
    world().runFrames(150);
    EXPECT_FALSE(app().bSSFlg) << "not before 3 seconds";
    EXPECT_NEAR(leaveTimeSince(tStart), 3.0, 0.05);
    EXPECT_EQ(app().iSSNum, 3);
    EXPECT_TRUE(app().bSSFlg);
    EXPECT_EQ(app().strLoadScene, "Game");
    // Cleared by hand so that the plain departure to MyPage below does not start with a side story
    // marked.
    app().bSSFlg = false;

    enterGallery("000000000");
    tap("Panels/GallerySelect/BackBtn");
    EXPECT_NEAR(leaveTimeSince(tStart), 1.5, 0.05);
    EXPECT_EQ(app().strLoadScene, "MyPage");
    EXPECT_TRUE(world().log.traceHas("scene Load"));
}

// A tile's story button plays its side story only where the side-story index would let the
// player in (the true ending seen) and the tile's card is owned; elsewhere it is hidden and a
// tap where it would be starts nothing.
TEST_F(GalleryTest, StoryButtonsOnlyOnceTheTrueEndingIsSeenAndForOwnedCards) {
    struct Case {
        const char* what;
        std::string stage5;  // "-": no key stored
        std::string cards;   // "-": no key stored
        std::vector<int> open;
    };
    const std::vector<Case> cases = {
        {"fresh install", "-", "-", {}},
        {"every card, no true ending", std::string(30, '1') + "0" + "1", "222222222", {}},
        {"true ending, no card", kTrueEndingSeen, "000000000", {}},
        {"true ending, some cards", kTrueEndingSeen, "102000001", {1, 3, 9}},
        {"true ending, a short card string", kTrueEndingSeen, "2", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stage5 == "-") prefs.deleteKey("sStage5_Comp");
        else prefs.setString("sStage5_Comp", c.stage5);
        enterGallery(c.cards);
        for (int n = 1; n <= 9; ++n) {
            const bool open = std::find(c.open.begin(), c.open.end(), n) != c.open.end();
            EXPECT_EQ(shown(tile(n) + "/Story"), open) << "tile " << n;
        }
        // A tap where the first closed button sits reaches nothing that starts a story.
        for (int n = 1; n <= 9; ++n) {
            // Open buttons are passed over and the first closed one is tapped: tile 1 when none is
            // open, tile 2 for the strings "102000001" and "2". The break keeps it to one long
            // wait per case.
            if (shown(tile(n) + "/Story")) continue;
            tap(tile(n) + "/Story");
            // 200 frames are about 3.3 s, longer than the 3 s a side story takes to start, so one
            // wrongly started would have shown itself by now.
            world().runFrames(200);
            EXPECT_EQ(world().activeScene(), "Gallery");
            EXPECT_FALSE(app().bSSFlg);
            EXPECT_FALSE(shown("TopObj/AllNotActive"));
            break;
        }
    }
    // The open button of tile 1 plays side story 1.
    tap(tile(1) + "/Story");
    world().runSeconds(3.1);
    EXPECT_EQ(app().iSSNum, 1);
    EXPECT_TRUE(app().bSSFlg);
    EXPECT_EQ(app().strLoadScene, "Game");
}

// The detail page's card buttons say what they show, and each character opens on its first
// card with the faces it has, whatever the character before had open.
TEST_F(GalleryTest, CardButtonsShowTheirCardAndEachCharacterOpensOnItsFirst) {
    // Character 1 has both cards and character 2 only the first, so a card or face arrow left open
    // by character 1 becomes visible on character 2's page.
    enterGallery("210000000");
    EXPECT_EQ(label(kDetail + "Card1Btn/Label"), "First card");
    EXPECT_EQ(label(kDetail + "Card2Btn/Label"), "Second card");
    tap(tile(1));
    world().runFrames(30);
    tap(kDetail + "Card2Btn");
    EXPECT_FALSE(shown(kDetail + "Card1Set"));
    EXPECT_TRUE(shown(kDetail + "Card2Set"));
    tap(kDetail + "BackBtn");
    world().runFrames(30);
    tap(tile(2));
    world().runFrames(30);
    EXPECT_TRUE(shown(kDetail + "Card1Set")) << "the next character opens on its first card";
    EXPECT_FALSE(shown(kDetail + "Card2Set"));
    EXPECT_EQ(label(kDetail + "Card1Set/Name"), "Nagi");
    // Ending on the first card must hold whether or not the tap on the second button opened
    // anything, since this character does not own that card.
    tap(kDetail + "Card2Btn");
    tap(kDetail + "Card1Btn");
    EXPECT_TRUE(shown(kDetail + "Card1Set"));
    // Character 2 has one card: no faces to cycle, and none of character 1's either.
    EXPECT_FALSE(shown(kDetail + "FaceUp"));
    EXPECT_FALSE(shown(kDetail + "FaceDown"));
    EXPECT_EQ(sprite(kDetail + "Card1Set/Body/Face").spriteName, "chara_02_face01");
}

TEST_F(GalleryTest, TestButtonsGrantOrClearEveryCardAndReload) {
    enterGallery("100000000");
    world().sendMessage(world().at("SceneManager"), "testAllOn");
    // Two frames let the scene reload with the new string. SceneManager is then looked up afresh
    // for the next message, because the reload replaces the scene's objects.
    world().runFrames(2);
    EXPECT_EQ(label("Panels/GallerySelect/CardCount"), "18/18");
    world().sendMessage(world().at("SceneManager"), "testAllReset");
    world().runFrames(2);
    EXPECT_EQ(label("Panels/GallerySelect/CardCount"), "0/18");
    // Clearing stores nine zeros instead of deleting the key.
    EXPECT_EQ(prefs.getString("sGalleryCard"), "000000000");
}

}  // namespace
