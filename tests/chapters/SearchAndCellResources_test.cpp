// The bundled pack holds what chapter 5's search stages 5 to 7 and the cell (stage 21)
// address: each script loads and holds every talk its class opens, with its music and the
// door question; every view, zoom, card, item zoom and icon has the children and buttons the
// classes touch; every clip they play exists. A failure names the stage or template and what
// is missing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace {

// Parameter of one test run, in which iStage is the stage number within chapter 5.
struct ScriptNeed {
    int iStage;
    // Checked from both sides: talks 1 to iTalks must have rows and talk iTalks + 1 must have
    // none.
    int iTalks;
    // An empty string is a requirement too, not a skipped check: for stage 6 the music cell must
    // be empty.
    const char* strMusic;                // named in talk 1, row 0
    std::vector<int> questions;          // talks whose end row asks the door question
};

// The first row, for example, enters stage 5_5, wants talks 1 to 19 filled and talk 20 absent,
// "huan" in the music cell, and the door question at the end of talks 8 and 19.
const std::vector<ScriptNeed> kScripts = {
    {5, 19, "huan", {8, 19}},
    {6, 8, "", {}},
    {7, 5, "suiri2", {}},
    {21, 17, "tansaku2", {}},
};

// A child and the message its button sends (empty method: no button is needed).
struct Part {
    // Looked up from the template's root, with slashes leading down through nested children.
    const char* path;
    const char* method;
    std::vector<std::string> args;
};

struct TemplateNeed {
    const char* path;
    std::vector<Part> parts;
};

// The arguments are what the button sends, and they need not match its name: "Center/yamatoCol"
// sends just "yamato", and "card_naoya2" sends the card's name and its number as two strings. When
// a button is renamed or rebound in a template, its row here has to follow.
const std::vector<TemplateNeed> kTemplates = {
    {"Bg/Bg13",
     {{"tana_Col", "setBgCollider", {"tana_Col"}},
      {"sitaibukuro_Col", "setBgCollider", {"sitaibukuro_Col"}},
      {"sitaibukuro_center_Col", "setBgCollider", {"sitaibukuro_center_Col"}},
      {"Zm_tobira_Col", "setBgCollider", {"Zm_tobira_Col"}},
      {"logo", "setBgCollider", {"logo"}},
      {"card_naoya2", "ctrlGetCard", {"card_naoya", "2"}}}},
    {"Bg/Bg23",
     {{"yamato", "", {}},
      {"Center/yamatoCol", "setBgCollider", {"yamato"}},
      {"Center/centerCol", "setBgCollider", {"center"}},
      {"Left", "setBgCollider", {"left"}},
      {"Right", "setBgCollider", {"right"}},
      {"card_hasimoto2", "ctrlGetCard", {"card_hasimoto", "2"}}}},
    {"Bg/Bg09",
     {{"right/bgRightRow", "", {}},
      {"right/512", "setBgCollider", {"512"}},
      {"right/512/bg_gorrelnai_512", "", {}},
      {"right/bgRightRow/bg_gorrelnai_box", "setBgCollider", {"bg_gorrelnai_box"}},
      {"right/bgRightRow/bg_gorrelnai_box/open", "", {}},
      {"right/bgRightRow/Zm_wall/Zm_wall_Col", "setBgCollider", {"Zm_wall_Col"}},
      {"right/bgRightRow/Zm_wall/plate", "setBgCollider", {"plate"}},
      {"right/bgRightRow/card_kusama1", "ctrlGetCard", {"card_kusama", "1"}},
      {"right/bgRightRow/gorrelnai_tukue", "setBgCollider", {"gorrelnai_tukue"}},
      {"right/bgRightRow/bg_bed_Col", "setBgCollider", {"bg_bed_Col"}},
      {"right/bgRightRow/bg_denkyu_Col", "setBgCollider", {"bg_denkyu_Col"}},
      {"right/bgRightRow/Zm_TanaLock", "", {}},
      {"rouka", "", {}},
      {"Zm_kabenotana", "", {}},
      {"left", "", {}},
      {"ereveter", "", {}}}},
    {"Still/Zm_shitaizmlock",
     {{"1", "setDaiyaruNum", {"1"}}, {"2", "setDaiyaruNum", {"2"}}, {"3", "setDaiyaruNum", {"3"}}}},
    {"Still/Zm_BoxDial",
     {{"Btn/Left", "setBoxDialNo", {"Left"}},
      {"Btn/Center", "setBoxDialNo", {"Center"}},
      {"Btn/Right", "setBoxDialNo", {"Right"}}}},
    {"Still/Zm_Plate",
     {{"Zm_Dial_In", "", {}},
      {"Zm_Dial_Out", "", {}},
      {"Left_In", "dialMove", {"Left_In"}},
      {"Right_In", "dialMove", {"Right_In"}},
      {"Left_Out", "dialMove", {"Left_Out"}},
      {"Right_Out", "dialMove", {"Right_Out"}}}},
    {"Still/Zm_Wall", {{"Zm_Wall", "setBgCollider", {"Zm_Wall"}}}},
    {"Card/card_naoya", {{"CardClose", "closePopUp", {"CardClose"}}, {"number", "", {}}}},
    {"Card/card_hasimoto", {{"CardClose", "closePopUp", {"CardClose"}}, {"number", "", {}}}},
    {"Card/card_kusama", {{"CardClose", "closePopUp", {"CardClose"}}}},
    {"Common/FadeInOut0.7b", {}},
};

class SearchAndCellResources : public eng::test::GameTest {};
// Takes the game set-up from GameTest and GetParam() from the parameter interface. It is separate
// from the plain fixture above because TEST_P needs a parameter and TEST_F tests have none.
class SearchAndCellScripts : public eng::test::GameTest, public ::testing::WithParamInterface<ScriptNeed> {};

TEST_P(SearchAndCellScripts, HoldTheTalksTheirStageOpens) {
    const ScriptNeed& n = GetParam();
    {
        auto& w = startGame();
        StageDriver play(w);
        // Only messages logged while the stage is being entered should count in the check for a
        // refused script.
        w.log.clear();
        ASSERT_TRUE(play.enter(5, n.iStage)) << "the stage did not start";
        EXPECT_FALSE(w.log.engineHas("refused")) << "the script was refused";
        StgBase& stage = *play.stage();
        // Asks the entered stage for its rows instead of splitting the script's text here, so the
        // test sees the talks as the stage itself holds them.
        for (int t = 1; t <= n.iTalks; ++t) EXPECT_FALSE(stage.talkRows(t).empty()) << "no talk " << t;
        EXPECT_TRUE(stage.talkRows(n.iTalks + 1).empty()) << "talks beyond " << n.iTalks;
        EXPECT_EQ(stage.talkRows(1)[0][10], n.strMusic) << "the stage's music, from talk 1 row 0";
        // Compares the whole cell, so a change to the wording of either choice in the script has
        // to be made here as well. Stages with an empty list skip this loop.
        for (int t : n.questions)
            EXPECT_EQ(stage.talkRows(t).back()[11], "2-Go up the stairs-Search a little more") << "talk " << t;
    }
}

// Runs the test once per row of kScripts and names each run after its stage, such as Stage5_21.
// GoogleTest requires unique names, so a stage number may appear only once in the table.
INSTANTIATE_TEST_SUITE_P(Stages, SearchAndCellScripts, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptNeed>& i) { return "Stage5_" + std::to_string(i.param.iStage); });

TEST_F(SearchAndCellResources, EveryTemplateButtonAndClipTheStagesNameExists) {
    auto& w = makeWorld();
    for (const TemplateNeed& t : kTemplates) {
        eng::ObjRef obj = w.instantiate(t.path);
        ASSERT_TRUE(obj) << t.path << " is missing or refused";
        for (const Part& part : t.parts) {
            eng::ObjRef child = obj->findChild(part.path);
            // A missing child ends the whole test, because the button lookup below reads through
            // it; later templates are then not checked in that run.
            ASSERT_TRUE(child) << t.path << " has no child " << part.path;
            // For a part without a method, being present is enough.
            if (*part.method == '\0') continue;
            auto* button = child->getComponent<BtnMng>();
            ASSERT_TRUE(button) << t.path << "/" << part.path << " is no button";
            EXPECT_EQ(button->strFuncName, part.method) << t.path << "/" << part.path;
            EXPECT_EQ(button->strArrArg.items(), part.args) << t.path << "/" << part.path;
        }
    }
    eng::ObjRef view = w.instantiate("Bg/Bg09");
    EXPECT_TRUE(view->findChild("right/bgRightRow/bg_gorrelnai_box")->getComponent<eng::TweenPosition>())
        << "the box slides by its position tween";
    eng::ObjRef plate = w.instantiate("Still/Zm_Plate");
    for (const char* r : {"Zm_Dial_In", "Zm_Dial_Out"})
        EXPECT_TRUE(plate->findChild(r)->getComponent<eng::TweenRotation>()) << r << " turns by its rotation tween";
    // Items 9 and 54 are listed by hand because they lie outside the run from 61 to 66.
    for (int item : {61, 62, 63, 64, 65, 66, 9, 54}) {
        const std::string n = "item" + std::to_string(item);
        eng::ObjRef zoom = w.instantiate("ZmItem/ZmItem_" + n);
        ASSERT_TRUE(zoom) << "no zoom of " << n;
        EXPECT_TRUE(w.instantiate("icon/" + n + "icon")) << "no icon of " << n;
        // Of these items, only the zooms of 9 and 61 must have the "gousei" child.
        if (item == 9 || item == 61) {
            EXPECT_TRUE(zoom->findChild("gousei")) << n << " cannot be combined";
        }
    }
    for (const char* clip : {"huan", "suiri2", "tansaku2", "kati1", "keyopen", "gako", "zoom", "button", "startbutton",
                             "pikon1", "pikon2", "get", "cancel"})
        EXPECT_TRUE(w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << "no clip " << clip;
}

// The captions of the finds, the map's detail text and Sara's topics are written, not placeholders.
TEST_F(SearchAndCellResources, CaptionsOfTheFindsAndTopicsAreWritten) {
    // A world without a started game is enough here, since the tables are read as plain text and
    // no stage is entered.
    auto& w = makeWorld();
    // Splits a table at line feeds and keeps empty lines, so that element N is line N counted from
    // 0: "a\n\nb" gives "a", "" and "b". A table that can't be read gives a single empty element,
    // which the size checks below turn into a failure.
    const auto lines = [&](const char* path) {
        std::vector<std::string> out;
        const std::string text = w.resources().readText(path).value_or("");
        std::size_t start = 0;
        for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
            out.push_back(text.substr(start, lf - start));
        // The text after the last line feed, which is an empty element when the table ends with
        // one.
        out.push_back(text.substr(start));
        return out;
    };
    const auto items = lines("CSV/item");
    // Element 70 is the highest one read below, so at least 71 lines are needed before indexing.
    ASSERT_GT(items.size(), 70u);
    // Item numbers start at 1 and elements at 0, so item 63 is read from element 62.
    for (int item : {63, 64, 65, 66})
        EXPECT_EQ(items[std::size_t(item - 1)].find("placeholder"), std::string::npos) << "item" << item;
    EXPECT_EQ(items[70].find("placeholder"), std::string::npos) << "the map's detail text";
    const auto topics = lines("CSV/charatap");
    ASSERT_GT(topics.size(), 41u);
    // Fails only when the caption starts with "Ask about"; the same words further along would
    // pass.
    for (std::size_t row : {40u, 41u}) EXPECT_EQ(topics[row].rfind("Ask about", 0), std::string::npos) << "topic row " << row;
}

}  // namespace
