// The bundled pack holds what chapter 4's stage classes address: each script loads without
// refusal and holds every talk (with enough rows) that its class opens and names the stage's
// own music; each template loads and has the children the classes touch; each clip exists.
// A failure names the stage or template and what is missing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace {

struct TalkNeed {
    int talk;
    std::size_t rows;  // at least
};

struct ScriptNeed {
    int stage;
    int lastTalk;                // talks 1..lastTalk exist
    std::vector<TalkNeed> rows;  // talks whose row hooks need so many rows
    const char* music;           // the stage's own music, named in the script; "" for none
};

const std::vector<ScriptNeed> kScripts = {
    {0, 4, {}, "kowai"},        {1, 4, {{1, 29}}, "huan"},  {2, 3, {}, "suiri2"},      {3, 3, {}, "suiri2"},
    {4, 14, {}, "kowai"},       {5, 3, {}, "normal"},       {6, 4, {}, "kowai"},       {7, 9, {}, "normal"},
    {8, 10, {}, "normal"},      {10, 1, {}, "kowai"},       {11, 1, {}, "kowai"},      {12, 4, {}, "kowai"},
    {13, 8, {}, "kanashi"},     {14, 1, {}, "normal"},      {15, 2, {}, "normal"},     {16, 1, {}, "normal"},
    {17, 2, {{1, 16}}, "kanashi"}, {18, 2, {}, ""},         {19, 2, {}, "suiri2"},     {20, 2, {}, "suiri2"},
    {21, 9, {}, "kintyou"},     {22, 4, {{4, 13}}, "normal"}, {23, 5, {}, "tansaku2"}, {27, 2, {}, ""},
    {28, 3, {}, "kintyou"},     {29, 1, {{1, 25}}, "kanashi"}, {30, 5, {{5, 8}}, ""},  {31, 2, {}, "suiri2"},
    {32, 11, {{9, 5}}, "kowai"},
    {33, 2, {{1, 14}}, "suiri2"}, {34, 1, {}, "kintyou"},    {35, 2, {{2, 14}}, "gogogo"}, {36, 7, {}, "gogogo"},
};

struct TemplateNeed {
    const char* path;
    std::vector<const char*> children;
};

const std::vector<TemplateNeed> kTemplates = {
    {"Bg/Bg01", {"bg_senpai"}},
    {"Bg/Bg02", {"bg_syokudou_senpai1", "bg_syokudou_senpai2"}},
    {"Bg/Bg03", {"1", "2", "changeView", "1/bed_tetu", "1/tukue_tetu", "2/bed_nagi", "2/tukue_nagi", "1/LightEffect"}},
    {"Bg/Bg04", {}},
    {"Bg/Bg07", {}},
    {"Bg/Bg09", {}},
    {"Bg/Bg12", {}},
    {"Bg/Bg12", {"tap_Door", "tap_Ground", "tap_AirDuct", "bg_saibai_kyatatu1", "bg_saibai_kyatatu", "tap_KyatatuPos",
                 "bg_saibai_memo815", "card_kongou2"}},
    {"Still/Zm_saibaiDoor", {"lock_sun", "lock_sun_Shadow", "lock_moon", "lock_moon_Shadow", "btnLeft", "btnRight"}},
    {"Still/Zm_saibaiGround", {"Ground1", "Ground2", "tap_ZmGround"}},
    {"Still/Zm_saibaiAirDuct", {"Cover", "tap_ZmAirDuct/Screw", "tap_ZmAirDuct/Hole", "tap_ZmAirDuct/Hole/bg_ZmAirDuctHole"}},
    {"Common/CountDownLabel", {"TextScale/No"}},
    {"Card/card_kongou", {"number"}},
    {"ZmItem/ZmItem_item72", {}},
    {"icon/item72icon", {}},
    {"Bg/Bg16", {"sensouji", "tree"}},
    {"Bg/Bg17", {"card_tiyo1", "bg_hyoutan_rotensyou", "asakusajyuunikai", "bigtree", "ike"}},
    {"Bg/Bg21", {"ori", "box1", "kusama"}},
    {"Bg/Bg50", {}},
    {"Still/still_tegami", {"te"}},
    {"Card/card_tiyo", {"number", "CardClose"}},
    {"Common/TalkMenu", {"Talk1/uilTalk", "Talk1/chk", "Talk2/uilTalk", "Talk2/chk", "Talk3/uilTalk", "Talk3/chk",
                         "close"}},
    {"Common/QuestionMenu", {"Ans1", "Ans2", "Ans3", "Ans4"}},
    {"Common/Ending", {"Base", "Base/StageNo", "Base/StageName", "Title"}},
    {"Common/RedFadeOut", {}},
    {"Common/WhiteFadeOut", {}},
    {"Common/BlackFadeOut", {}},
    {"Common/FadeOut", {}},
    {"Common/FadeInOut0.5b", {}},
    {"Common/Gareki", {}},
    {"Common/CountDown", {"No"}},
    {"Effect/OldfilmEffectGameAsyu", {}},
};

const std::vector<const char*> kClips = {"kowai",  "huan",   "normal", "suiri2",      "kanashi", "kintyou",
                                         "tansaku2", "gogogo", "pikon1", "pikon2", "startbutton", "button",
                                         "jinari", "nezi", "nuno", "keyopen", "get", "zoom"};

class Chapter4Resources : public eng::test::GameTest {};

TEST_F(Chapter4Resources, EveryScriptLoadsAndHoldsTheTalksItsClassOpens) {
    auto& w = startGame();
    StageDriver play(w);
    for (const ScriptNeed& s : kScripts) {
        const std::string name = "stage 4_" + std::to_string(s.stage);
        SCOPED_TRACE(name);
        w.log.clear();
        const eng::ObjRef before = w.findWithTag("SceneManager");  // empty once its scene is gone
        play.enter(4, s.stage);
        ASSERT_TRUE(play.runUntil(
            [&] { return !before && w.activeScene() == "Game" && play.stage() && play.stage()->isStarted(); }, 5))
            << name << ": the class did not start";
        EXPECT_FALSE(w.log.engineHas("refused")) << name << ": the script was refused";
        StgBase& stage = *play.stage();
        for (int t = 1; t <= s.lastTalk; ++t) EXPECT_FALSE(stage.talkRows(t).empty()) << name << ": no talk " << t;
        for (const TalkNeed& n : s.rows)
            EXPECT_GE(stage.talkRows(n.talk).size(), n.rows) << name << ": talk " << n.talk << " is too short";
        if (*s.music) {
            const std::string text = *w.resources().readText("CSV/stg4_" + std::to_string(s.stage));
            EXPECT_NE(text.find(std::string("\t") + s.music + "\t"), std::string::npos)
                << name << ": the script does not name \"" << s.music << "\"";
        }
    }
}

TEST_F(Chapter4Resources, EveryTemplateAndClipTheClassesNameExists) {
    auto& w = makeWorld();
    for (const TemplateNeed& t : kTemplates) {
        eng::ObjRef obj = w.instantiate(t.path);
        ASSERT_TRUE(obj) << t.path << " is missing or refused";
        for (const char* child : t.children) EXPECT_TRUE(obj->findChild(child)) << t.path << " has no child " << child;
    }
    for (const char* clip : kClips)
        EXPECT_TRUE(w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << "no clip " << clip;
    const std::string tap = *w.resources().readText("CSV/charatap");
    std::size_t lines = 0;
    for (char c : tap) lines += c == '\n';
    EXPECT_GE(lines, 36u) << "CSV/charatap needs the captions up to line 35";
}

}  // namespace
