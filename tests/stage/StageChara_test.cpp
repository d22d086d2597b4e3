// Characters: the picture and speaker rows of a talk applied to body, face, eyes and name
// plate, the standing character and its tap, and the name that "%" stands for.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TweenAlpha.h"
#include "tests/stage/AreaProbeStage.h"
#include "tests/stage/StageSceneTest.h"

namespace {

const eng::Color kWhite = eng::Color::from8(255, 255, 255, 255);
// Differs from kBlack in alpha alone, so the two tell an invisible outline from a drawn one.
const eng::Color kClear = eng::Color::from8(0, 0, 0, 0);
const eng::Color kBlack = eng::Color::from8(0, 0, 0, 255);

// Each test starts inside stage 8_3 with its probe stage in s. The tests call the stage's
// character methods directly and then read the game manager's objects, while the probe's comments
// and charaTaps lists show which hooks were reached and with what arguments.
class StageCharaTest : public StageSceneTest {
protected:
    void SetUp() override {
        std::string chara;  // "line 0" ... "line 69"
        for (int i = 0; i < 70; ++i) chara += "line " + std::to_string(i) + "\n";
        writeResource("CSV/chara.csv", chara);
        std::filesystem::create_directories(root / "Common");
        writeResource("Common/FadeInOut0.5b.json", R"({ "name": "FadeInOut0.5b" })");
        // Registration comes first because enterGame creates the stage from the registered class.
        registerStage("Stg8_3", AreaProbeStage::classInfo());
        enterGame(8, 3);
        s = dynamic_cast<AreaProbeStage*>(stage());
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null s.
        ASSERT_TRUE(s);
    }

    // The row operations in the talk engine's order, with the row's columns 1, 2 and 3.
    void showRow(const std::string& speaker, const std::string& picture, const std::string& face) {
        // The order matters for a row without a picture. resetChara("") clears the atlases and
        // hides the name plate, and the speaker step after it shows the plate again.
        s->setFullBody(picture);
        s->setBody(picture);
        s->setFace(face, picture);
        s->resetChara(picture);
        s->setNameLabelandColor(speaker);
    }

    // The component is dereferenced unchecked, so the object must carry a sprite.
    eng::Sprite& sprite(const eng::ObjRef& o) { return *o->getComponent<eng::Sprite>(); }
    eng::Sprite& body() { return sprite(gameManager().goFullBody); }
    eng::Sprite& face() { return sprite(gameManager().goFace); }
    eng::Sprite& eye() { return sprite(gameManager().goEye); }
    eng::TweenAlpha& fadeIn() { return *gameManager().goFullBody->getComponent<eng::TweenAlpha>(); }
    eng::Label& name() { return *gameManager().UilNameRabel; }
    eng::Label& text() { return *gameManager().uilFullLabel; }
    bool plateShown() { return gameManager().goNamePlate->activeSelf(); }

    AreaProbeStage* s = nullptr;
};

TEST_F(StageCharaTest, PictureRowSetsBodyFaceAndEyesFromTheCharactersAtlas) {
    // One-digit numbers are padded to two digits: picture "5" and face "3" become
    // "chara_05_face03". The eyes get the first frame by name and the animation gets the prefix
    // without the digit.
    showRow("01", "5", "3");
    EXPECT_TRUE(gameManager().goFullBody->activeSelf());
    for (eng::Sprite* sp : {&body(), &face(), &eye()}) EXPECT_EQ(sp->atlas, "Chara/FullBody05");
    EXPECT_EQ(body().spriteName, "chara_05");
    EXPECT_EQ(face().spriteName, "chara_05_face03");
    EXPECT_EQ(eye().spriteName, "chara_05_me1");
    EXPECT_EQ(gameManager().goEye->getComponent<eng::SpriteAnimation>()->namePrefix, "chara_05_me");
    EXPECT_TRUE(fadeIn().enabled());
    EXPECT_FLOAT_EQ(body().alpha(), 0.0f);  // the fade-in starts from its beginning at once

    // "05" is the same picture; face "" clears the face.
    world().runSeconds(1);
    // The second that has just run lets the first fade finish, so a disabled tween and full alpha
    // prove that this row did not start another.
    showRow("01", "05", "");
    EXPECT_EQ(body().spriteName, "chara_05");
    EXPECT_EQ(face().spriteName, "");
    EXPECT_FALSE(fadeIn().enabled());  // the same character does not fade in again
    EXPECT_FLOAT_EQ(body().alpha(), 1.0f);

    // After a talk end the same character fades in again.
    s->strBeforeCharaNum = "";
    // strBeforeCharaNum is what a picture is compared with to decide on a fade-in. With it
    // cleared, "05" counts as a new character.
    showRow("01", "05", "1");
    EXPECT_TRUE(fadeIn().enabled());

    // Picture 12 has no atlas: the body is shown and draws nothing.
    showRow("01", "12", "1");
    EXPECT_TRUE(gameManager().goFullBody->activeSelf());
    for (eng::Sprite* sp : {&body(), &face(), &eye()}) EXPECT_EQ(sp->atlas, "");
    // The sprite name is still built from the number; what comes out empty is the atlas.
    EXPECT_EQ(body().spriteName, "chara_12");
}

TEST_F(StageCharaTest, EmptyPictureClearsTheAtlasesAndTheSpeakerShowsThePlateAgain) {
    showRow("02", "40", "2");
    ASSERT_EQ(body().atlas, "Chara/FullBody40");
    // Called alone, without the speaker step, so the hidden plate can be seen before a row brings
    // it back.
    s->resetChara("");
    EXPECT_FALSE(plateShown());
    for (eng::Sprite* sp : {&body(), &face(), &eye()}) EXPECT_EQ(sp->atlas, "");
    EXPECT_EQ(s->strBeforeCharaNum, "40");  // an empty picture is not remembered

    // The row has a speaker but no picture: the plate returns with the name while the three
    // sprites stay without an atlas.
    showRow("02", "", "");
    EXPECT_TRUE(plateShown());
    EXPECT_EQ(name().text, "line 34");
    for (eng::Sprite* sp : {&body(), &face(), &eye()}) EXPECT_EQ(sp->atlas, "");
}

TEST_F(StageCharaTest, SpeakerTableGivesNamePlateAndTalkTextColours) {
    struct Case {
        const char* speaker;
        bool bPlate;
        const char* name;
        // These are the colours of the talk text, not of the name, whose colours are the same for
        // each speaker given.
        eng::Color text, outline;
    };
    // The warning voice: a light red that still reads on the talk window; the speakers'
    // outlines are light tints for the same reason.
    const eng::Color red = eng::Color::from8(255, 150, 150, 255);
    const Case cases[] = {
        {"1", true, "line 33", kWhite, eng::Color::from8(235, 130, 130, 255)},
        {"01", true, "line 33", kWhite, eng::Color::from8(235, 130, 130, 255)},
        {"00", false, "", eng::Color::from8(255, 217, 151, 255), kBlack},
        {"10", true, "line 42", kWhite, eng::Color::from8(114, 0, 194, 0)},  // outline invisible
        {"12", true, "line 45", kWhite, kBlack},
        {"17", true, "line 44", kWhite, eng::Color::from8(193, 150, 104, 255)},
        {"28", true, "line 53", kWhite, eng::Color::from8(58, 176, 155, 255)},
        {"39", true, "line 60", kWhite, kClear},
        {"52", true, "line 63", kWhite, kClear},
        {"58", true, "line 69", kWhite, kClear},
        {"60", false, "", kWhite, kBlack},
        {"61", true, "line 44", kWhite, kBlack},
        {"62", false, "", red, kBlack},
        {"63", true, "line 44", red, kBlack},
        {"", false, "", kWhite, kClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("speaker \"") + c.speaker + "\"");
        // The colour is put back to white so that the dark name colour found later comes from this
        // call and not from the case before.
        name().color = kWhite;
        s->setNameLabelandColor(c.speaker);
        EXPECT_EQ(plateShown(), c.bPlate);
        EXPECT_EQ(name().text, c.name);
        EXPECT_EQ(text().color, c.text);
        EXPECT_EQ(text().effectColor, c.outline);
        // The name's colours are checked for given speakers alone; an empty speaker has its plate
        // hidden.
        if (*c.speaker) {
            EXPECT_EQ(name().color, eng::Color::from8(48, 22, 21, 255));
            EXPECT_EQ(name().effectColor, kBlack);
        }
        // Hiding is done through the plate, so the label itself stays enabled for the next
        // speaker.
        EXPECT_TRUE(name().enabled());
    }
}

TEST_F(StageCharaTest, SpeakerOutsideTheTableShowsNoNameOnThatRowOnly) {
    s->setNameLabelandColor("99");
    // An unknown speaker differs from an empty one: the plate stays visible with no text on it,
    // and the engine log gets a message.
    EXPECT_TRUE(plateShown());
    EXPECT_EQ(name().text, "");
    EXPECT_EQ(text().color, kWhite);
    EXPECT_EQ(text().effectColor, kClear);
    EXPECT_TRUE(world().log.engineHas("speaker \"99\" is not in the name table"));
    // A known speaker right afterwards must get its name, which shows that the unknown one left no
    // lasting state behind.
    s->setNameLabelandColor("01");
    EXPECT_EQ(name().text, "line 33");
    EXPECT_TRUE(name().enabled());
}

TEST_F(StageCharaTest, StandingCharacterIsTappableAndCallsTheHookWithItsArguments) {
    GameManager& gm = gameManager();
    gm.goFullBody->getComponent<eng::BoxCollider>()->setEnabled(false);  // as during a talk
    s->setStandChara("7", "12");  // a one-digit number is read with a "0" in front
    EXPECT_EQ(s->comments, (std::vector<std::string>{"07"}));  // the new character
    EXPECT_TRUE(s->bCharaStandBg);
    EXPECT_EQ(s->strStandChara, "07");
    EXPECT_TRUE(gm.goFullBody->activeSelf());
    EXPECT_EQ(body().spriteName, "chara_07");
    EXPECT_EQ(face().spriteName, "chara_07_face01");
    EXPECT_TRUE(gm.goFullBody->getComponent<eng::BoxCollider>()->enabled());
    auto* btn = gm.goFullBody->getComponent<BtnMng>();
    // The function name and target are what lead a click on the body to the stage's setCharaTap;
    // the click below goes through this wiring.
    EXPECT_EQ(btn->strFuncName, "setCharaTap");
    EXPECT_EQ(btn->BtnTarget, MyDT::EnumBtnTarget::SceneManager);
    EXPECT_FALSE(btn->bWait);

    ASSERT_TRUE(world().send("GameUI/Chara/FullBody", "OnClick"));
    // The size is asserted before the element is read, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(s->charaTaps.size(), 1u);
    // The hook receives the padded number, "07" for "7", while the second argument arrives as it
    // was given.
    EXPECT_EQ(s->charaTaps[0], (eng::Args{"07", "12"}));

    s->setStandChara("48");  // the one-argument form
    ASSERT_TRUE(world().send("GameUI/Chara/FullBody", "OnClick"));
    ASSERT_EQ(s->charaTaps.size(), 2u);
    // The short form passes one argument, not a second empty one.
    EXPECT_EQ(s->charaTaps[1], (eng::Args{"48"}));

    s->comments.clear();
    // The flag holds back the comment check and nothing else: the standing character still changes
    // to "09".
    s->bDestroyZmItemTalking = true;  // an item-gain talk: no comment check
    s->setStandChara("9", "1");
    EXPECT_TRUE(s->comments.empty());
    EXPECT_EQ(s->strStandChara, "09");
}

TEST_F(StageCharaTest, ReplacingAndResettingTheStandingCharacter) {
    GameManager& gm = gameManager();
    s->setStandChara("1", "2");
    s->bTalkingChara = true;
    s->strTalkingChara = "1";
    gm.goSkip->setActive(true);
    // The first setStandChara has already recorded an entry, which would otherwise be counted with
    // those of the next call.
    s->comments.clear();

    s->setCharaAllProcess("03", "4");
    EXPECT_EQ(s->comments, (std::vector<std::string>{"03", "03"}));  // standing, then the process
    EXPECT_EQ(s->strStandChara, "03");
    // Changing the character also ends a running character talk: the flag, the talking number and
    // the skip button are all reset.
    EXPECT_FALSE(s->bTalkingChara);
    EXPECT_EQ(s->strTalkingChara, "");
    EXPECT_FALSE(gm.goSkip->activeSelf());
    EXPECT_TRUE(gm.goFullBody->activeSelf());
    EXPECT_EQ(body().atlas, "Chara/FullBody03");

    // This hides the picture without forgetting who stands there. Number and flag survive, so
    // isCharaStand() stays true while the body is inactive.
    s->resetStandChara();
    EXPECT_FALSE(gm.goFullBody->activeSelf());
    for (eng::Sprite* sp : {&body(), &face(), &eye()}) EXPECT_EQ(sp->atlas, "");
    EXPECT_EQ(s->strStandChara, "03");  // kept
    EXPECT_TRUE(s->bCharaStandBg);
    EXPECT_TRUE(s->isCharaStand());
}

TEST_F(StageCharaTest, TalkEndHidesTheBodyUnlessACharacterStandsOrTalks) {
    struct Case {
        bool bStand, bTalking, bShownAfter;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.bStand) + std::to_string(c.bTalking));
        // The row is shown anew for each case because the first case ends with the body hidden.
        showRow("01", "2", "1");
        s->bCharaStandBg = c.bStand;
        s->bTalkingChara = c.bTalking;
        s->chkEndStandChara();
        EXPECT_EQ(gameManager().goFullBody->activeSelf(), c.bShownAfter);
    }
}

TEST_F(StageCharaTest, TalkEndReopensTheCharactersMenuOnlyWhenNothingBlocksIt) {
    struct Case {
        const char* what;
        bool bTalking, bWrong, bNotTap, bQuestion;
        const char* talking;
        bool bCalled;
    };
    // A character talk needs a talking number, so "4" reopens the menu and "" does not. The
    // show-an-item reaction works with an empty number. Blocked taps or an open question menu stop
    // the call even when the rest would allow it.
    const Case cases[] = {
        {"a character talk", true, false, false, false, "4", true},
        {"a show-an-item reaction", false, true, false, false, "", true},
        {"no talking character", true, false, false, false, "", false},
        {"no character talk", false, false, false, false, "4", false},
        {"taps blocked", true, false, true, false, "4", false},
        {"a question menu open", true, false, false, true, "4", false},
    };
    // Any living object will do for the open menu, as the stage is given just a reference to it.
    eng::ObjRef menu = world().createObject("QuestionMenu");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->charaTaps.clear();
        s->bTalkingChara = c.bTalking;
        s->bItemWrongTalking = c.bWrong;
        s->bNotCharaTap = c.bNotTap;
        s->goQuestionMenu = c.bQuestion ? menu : eng::ObjRef{};
        s->chkCharaTap(c.talking, "6");
        // The count must be fatal here because the first element is read next.
        ASSERT_EQ(s->charaTaps.size(), c.bCalled ? 1u : 0u);
        if (c.bCalled) {
            // Unlike setStandChara, this path passes the number on unpadded: "4" stays "4".
            EXPECT_EQ(s->charaTaps[0], (eng::Args{c.talking, "6"}));
        }
    }
}

TEST_F(StageCharaTest, FadeThenStandWaitsTheSecondsOfTheFadeType) {
    // The routine runs up to its first wait as it is started, so the fade object is there before a
    // single frame has passed. The type "0.5b" names the prefab and also gives the wait of 0.5
    // seconds, which the checks at 0.45 and 0.55 enclose.
    s->startRoutine(s->scFadeAfterStand("0.5b", "05"), "scFadeAfterStand");
    ASSERT_TRUE(s->goTmp);
    EXPECT_EQ(s->goTmp->name(), "FadeInOut0.5b(Clone)");
    EXPECT_EQ(s->goTmp->parent(), gameManager().goBottomObj);
    world().runSeconds(0.45);
    EXPECT_FALSE(s->bCharaStandBg);
    world().runSeconds(0.1);
    EXPECT_TRUE(s->bCharaStandBg);
    EXPECT_EQ(s->strStandChara, "05");
    // Two entries for one character, the same pair that setCharaAllProcess leaves.
    EXPECT_EQ(s->comments, (std::vector<std::string>{"05", "05"}));
}

TEST_F(StageCharaTest, ChosenNameForPercentComesFromThePersonNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"char1", "line 33"}, {"char11", "line 43"}, {"char12", "line 44"},
        {"char13", "kept"},   {"char0", "kept"},     {"char01", "kept"},
        {"item3", "kept"},    {"char", "kept"},      {"", "kept"},
    };
    for (auto [person, expected] : cases) {
        SCOPED_TRACE(person);
        // Set again for each case so that a name from an earlier one cannot pass for "kept".
        gameManager().strChoiceName = "kept";
        s->setCharaNameForText(person);
        EXPECT_EQ(gameManager().strChoiceName, expected);
    }
}

TEST_F(StageCharaTest, ZoomShowsTheTalkWindowsParts) {
    eng::ObjRef talk = gameManager().goTalkCommon;
    // The parts are switched off first; if they were already visible, a call that did nothing
    // would pass.
    for (const char* child : {"WindowBack", "Tap", "FullLabel", "NameLabel"}) talk->findChild(child)->setActive(false);
    s->setStandCharaZoom();
    for (const char* child : {"WindowBack", "Tap", "FullLabel", "NameLabel"})
        EXPECT_TRUE(talk->findChild(child)->activeSelf()) << child;
}

TEST(BundledCharaTable, HoldsEveryLineTheNamePlatesAndPersonsRead) {
    // This world reads the bundled resources, not the numbered table that the fixture writes.
    eng::test::TestWorld w(eng::test::resourceDir());
    auto text = w.resources().readText("CSV/chara");
    ASSERT_TRUE(text);
    // Newlines are counted, so a last line without one would not be included. Seventy lines are
    // needed because speaker "58" reads index 69.
    EXPECT_GE(std::count(text->begin(), text->end(), '\n'), 70);
}

}  // namespace
