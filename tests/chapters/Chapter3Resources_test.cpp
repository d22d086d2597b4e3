// Chapter 3's part of the bundled pack: every stage script loads without refusal and holds
// each talk its class opens (and names the stage's music), and every template, child, sound
// and table line the chapter's classes touch is there. A failure names the stage or the
// template and what is missing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "core/MyCSVLoad.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenRotation.h"
#include "stage/StgBase.h"
#include "tests/chapters/Ch23ResourceCheck.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace {

// The highest talk each class opens or its script chains to, and the music it names.
struct Script {
    int stage;
    int talks;
    const char* music;  // "" : the stage sets up none of its own
};

const Script kScripts[] = {
    {0, 2, "normal"},    {1, 3, "normal"},    {2, 2, "kowai"},     {3, 16, "normal"},  {4, 4, "suiri1"},
    {5, 1, "suiri1"},    {6, 2, "normal"},    {7, 5, "normal"},    {8, 2, "normal"},   {9, 1, "normal"},
    {10, 4, "normal"},   {11, 2, "normal"},   {12, 5, "normal"},   {13, 5, "normal"},  {14, 2, "normal"},
    {15, 1, "tansaku1"}, {16, 4, "no"},       {17, 1, "normal"},   {18, 6, "suiri2"},  {19, 9, "suiri1"},
    {20, 1, "suiri1"},   {21, 7, "suiri1"},   {22, 5, "suiri1"},   {23, 5, "suiri2"},  {24, 7, "zinmon"},
    {25, 4, "suiri2"},   {26, 1, "normal"},   {27, 3, "kanashi"},  {28, 1, ""},        {29, 4, "tansaku2"},
    {30, 2, "youki"},    {31, 1, "suiri2"},
};

void PrintTo(const Script& s, std::ostream* os) { *os << "stage 3_" << s.stage; }

class Chapter3Scripts : public eng::test::GameTest, public ::testing::WithParamInterface<Script> {};

TEST_P(Chapter3Scripts, LoadAndHoldEveryTalkTheClassOpens) {
    const Script& s = GetParam();
    prefs.setString("sStage3_Lock_Open", std::string(32, '1'));
    auto& w = startGame();
    StageDriver d(w);
    ASSERT_TRUE(d.enter(3, s.stage)) << "no class Stg3_" << s.stage;
    EXPECT_FALSE(w.log.engineHas("refused")) << "stg3_" << s.stage;
    StgBase& stage = *d.stage();
    for (int talk = 1; talk <= s.talks; ++talk) EXPECT_FALSE(stage.talkRows(talk).empty()) << "talk " << talk;
    EXPECT_TRUE(stage.talkRows(s.talks + 1).empty()) << "more talks than the class opens";
    if (*s.music) {
        const auto text = w.resources().readText("CSV/stg3_" + std::to_string(s.stage));
        ASSERT_TRUE(text);
        EXPECT_NE(text->find("\t" + std::string(s.music) + "\t"), std::string::npos) << "music " << s.music;
        if (std::string(s.music) != "no") {
            EXPECT_TRUE(w.resources().resolve("Audio/" + std::string(s.music), eng::ResourceKind::Audio)) << s.music;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, Chapter3Scripts, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return "stage3_" + std::to_string(info.param.stage); });

class Chapter3Pack : public eng::test::GameTest {
protected:
    void SetUp() override { makeWorld(eng::test::resourceDir()); }

    // Instantiates the template and checks each child path (with the button message it must
    // send, "" for none) and whether it starts hidden.
    struct Part {
        const char* path;
        const char* sends;
        bool hidden;
    };
    eng::ObjRef expectParts(const std::string& tmpl, const std::vector<Part>& parts) {
        SCOPED_TRACE(tmpl);
        world().log.clear();
        eng::ObjRef made = world().instantiate(tmpl);
        EXPECT_TRUE(made);
        EXPECT_FALSE(world().log.engineHas("refused"));
        if (!made) return made;
        for (const Part& p : parts) {
            eng::ObjRef c = made->findChild(p.path);
            if (!c) {
                ADD_FAILURE() << tmpl << " has no " << p.path;
                continue;
            }
            EXPECT_EQ(!c->activeSelf(), p.hidden) << p.path;
            auto* btn = c->getComponent<BtnMng>();
            EXPECT_EQ(btn ? btn->strFuncName : std::string(), p.sends) << p.path;
            if (btn && btn->strFuncName == "setBgCollider") {
                EXPECT_EQ(btn->strArrArg[0], c->name()) << p.path;
            }
        }
        return made;
    }
};

TEST_F(Chapter3Pack, ViewsHoldTheirFiguresAndSpots) {
    expectParts("Bg/Bg03", {{"1", "", false},
                            {"2", "", true},
                            {"1/bg_room_book", "", false},
                            {"1/tukue_tetu", "setBgCollider", false},
                            {"1/bed_tetu", "setBgCollider", false},
                            {"1/tokei_tetu", "setBgCollider", false},
                            {"1/Zm_hikidasiA", "setBgCollider", false},
                            {"2/tukue_nagi", "setBgCollider", false},
                            {"2/bed_nagi", "setBgCollider", false},
                            {"2/Zm_hikidasiA", "setBgCollider", false},
                            {"2/Zm_hikidasiB", "setBgCollider", false},
                            {"changeView", "changeView", false}});
    eng::ObjRef v15 = expectParts("Bg/Bg15", {{"bg_sensouji_hutari", "", true}, {"kusama", "", true}});
    auto* fade = v15 ? v15->findChild("bg_sensouji_hutari")->getComponent<eng::TweenAlpha>() : nullptr;
    ASSERT_TRUE(fade);
    EXPECT_FALSE(fade->enabled());
    expectParts("Bg/Bg16", {{"otoko", "", true}, {"sensouji", "setBgCollider", false}, {"tree", "setBgCollider", false}});
    expectParts("Bg/Bg17", {{"bg_hyoutan_rotensyou", "setBgCollider", true},
                            {"bg_hyoutan_tiyo", "setBgCollider", true},
                            {"asakusajyuunikai", "setBgCollider", false},
                            {"bigtree", "setBgCollider", false},
                            {"ike", "setBgCollider", false}});
    for (const char* v : {"Bg/Bg01", "Bg/Bg20", "Bg/Bg50"}) expectParts(v, {});
}

TEST_F(Chapter3Pack, DrawersCardAndPanels) {
    for (const char* zoom : {"Still/Zm_hikidasiA", "Still/Zm_hikidasiB"}) {
        eng::ObjRef z = expectParts(zoom, {{"Zm_hikidasi", "", true},
                                           {"Zm_hikidasi/card_tetsu2", "ctrlGetCard", true},
                                           {"Zm_hikidasi_open", "setBgCollider", false},
                                           {"Zm_hikidasi_close", "setBgCollider", false}});
        auto* card = z ? z->findChild("Zm_hikidasi/card_tetsu2")->getComponent<BtnMng>() : nullptr;
        ASSERT_TRUE(card);
        EXPECT_EQ(card->strArrArg[0], "card_tetsu");
        EXPECT_EQ(card->strArrArg[1], "2");
    }
    expectParts("Card/card_tetsu", {{"number", "", false}});
    eng::ObjRef mirror = expectParts("Common/WrongModePoint2", {{"text", "", false},
                                                                {"img", "setWrongModeWrong", false},
                                                                {"img/Trigger", "setWrongModeTrue", true},
                                                                {"Circle", "", true},
                                                                {"Select", "setWrongModeAns", true},
                                                                {"SelectAgain", "setWrongModeReset", true},
                                                                {"detailBtn", "openFileChangeOnly24", false},
                                                                {"sirusi", "", true}});
    auto* turn = mirror ? mirror->findChild("img")->getComponent<eng::TweenRotation>() : nullptr;
    ASSERT_TRUE(turn);
    EXPECT_FALSE(turn->enabled());
    for (const char* t : {"Common/BlackFadeOut", "Common/RedFadeOut", "Common/FadeInOut1.0b", "Common/FadeInOut0.5b",
                          "Common/QuestionMenu", "Common/TalkMenu", "Common/Ending", "Common/Good", "Common/Miss"})
        expectParts(t, {});
}

TEST_F(Chapter3Pack, SoundsAndTableLines) {
    for (const char* clip : {"gaya", "katan", "zoom", "get", "button", "cancel", "pikon1", "pikon2", "startbutton"})
        EXPECT_TRUE(world().resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << clip;
    auto lines = [&](const char* table) {
        const auto text = world().resources().readText(table);
        return text ? MyCSVLoad::_TextSplit(*text, '\n') : std::vector<std::string>{};
    };
    const auto tap = lines("CSV/charatap");
    ASSERT_GE(tap.size(), 25u);
    for (std::size_t i = 18; i <= 24; ++i) EXPECT_GT(tap[i].size(), 1u) << "charatap line " << i;
    const auto chara = lines("CSV/chara");
    ASSERT_GE(chara.size(), 45u);
    for (std::size_t i = 33; i <= 44; ++i) EXPECT_GT(chara[i].size(), 1u) << "chara line " << i;
    const auto common = lines("CSV/AppCommon");
    ASSERT_GE(common.size(), 28u);
    EXPECT_GT(common[27].size(), 1u);
}

// What the classes' own code opens, beyond their plans; every class of the chapter is listed.
std::vector<Ch23Needs> chapter3Needs() {
    std::vector<Ch23Needs> all;
    for (int s : {0, 1, 2, 5, 6, 9, 10, 14, 15, 17, 26, 27, 28, 29, 30, 31})
        all.push_back({.cls = "Stg3_" + std::to_string(s)});
    // The room's hotspots lie on its two sides, checked by path above.
    all.push_back({.cls = "Stg3_3", .templates = {"Still/Zm_hikidasiA", "Still/Zm_hikidasiB"}});
    all.push_back({.cls = "Stg3_7", .spots = {{16, "sensouji"}, {16, "tree"}}});
    all.push_back({.cls = "Stg3_8", .talks = {2}});
    all.push_back({.cls = "Stg3_11", .children = {{15, "kusama"}}});
    all.push_back({.cls = "Stg3_12"});
    all.push_back({.cls = "Stg3_13",
                   .children = {{17, "bg_hyoutan_tiyo"}},
                   .spots = {{17, "bg_hyoutan_rotensyou"}, {17, "bg_hyoutan_tiyo"}, {17, "asakusajyuunikai"},
                             {17, "bigtree"}, {17, "ike"}},
                   .templates = {"Common/FadeInOut1.0b"}});
    all.push_back({.cls = "Stg3_16", .templates = {"Common/BlackFadeOut"}});
    all.push_back({.cls = "Stg3_25", .children = {{3, "1"}, {3, "1/bg_room_book"}}, .templates = {"Common/RedFadeOut"}});
    for (int s : {4, 18, 19, 20, 21, 22, 23}) all.push_back({.cls = "Stg3_" + std::to_string(s), .gaugeChanges = true});
    all.push_back({.cls = "Stg3_24", .talks = {7}, .templates = {"Common/WrongModePoint2"}, .gaugeChanges = true});
    return all;
}

TEST_F(Chapter3Pack, EveryClassFindsWhatItsPlanAndItsCodeOpen) {
    std::vector<std::string> problems;
    for (const Ch23Needs& needs : chapter3Needs()) {
        const auto found = checkCh23Stage(world(), needs);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
