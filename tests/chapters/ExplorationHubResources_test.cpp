// The bundled pack holds what the free-afternoon stage of chapter 4 addresses: its script loads
// with all 48 talks, its music and the two questions its answers expect; its eight views have
// the hotspots, books and card the class touches; every move button, the card pop-up, the herb
// book's zoom and every clip it plays exist.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace {

// Child paths are relative to the template's root. With an empty list, as for Bg/Bg03, being able
// to instantiate the template is enough.
struct TemplateNeed {
    const char* path;
    std::vector<const char*> children;
};

// In Bg/Bg07 the nested "book/Zm_yakusouzukan" is separate from "book1" and "book2", which sit
// directly under the root and are tested again below for their tween.
const std::vector<TemplateNeed> kTemplates = {
    {"Bg/Bg15", {"genkan", "hori", "kabe"}},
    {"Bg/Bg03", {}},
    {"Bg/Bg01", {"card_yamato1"}},
    {"Bg/Bg02", {"lefttobira", "syokudouTukue", "counter"}},
    {"Bg/Bg04", {"hidaridoor", "migidoor"}},
    {"Bg/Bg07", {"hondana_oku", "hondana_left", "hondana_right", "Zm_hondana", "fumidai", "Zm_riyouannai", "book",
                 "book/Zm_yakusouzukan", "book1", "book2"}},
    {"Bg/Bg16", {"sensouji", "tree"}},
    {"Bg/Bg17", {"asakusajyuunikai", "bigtree", "ike", "bg_hyoutan_rotensyou"}},
    {"Card/card_yamato", {}},
    {"ZmItem/ZmItem_item33", {"detailBtn"}},
    {"icon/item33icon", {}},
    {"Common/QuestionMenu", {"Ans1", "Ans2", "Ans3", "Ans4"}},
};

// Names of templates under MoveBtn/; each must also carry a NowPlace child, which the loop over
// this list checks.
const std::vector<const char*> kMoveButtons = {"tika3_330", "tika1_genkan", "tika2_syokudou", "tika3_rouka",
                                               "tika5_syoko", "asakusadera",  "hyoutan",        "asakusajyuunikai"};

const std::vector<const char*> kClips = {"normal", "dosa", "button", "get", "walk", "cancel", "pikon1", "pikon2",
                                         "startbutton"};

class ExplorationHubResources : public eng::test::GameTest {};

TEST_F(ExplorationHubResources, ScriptHoldsEveryTalkAndBothQuestions) {
    auto& w = startGame();
    StageDriver play(w);
    // Cleared after the game has started, so that only messages from entering this stage can trip
    // the "refused" check.
    w.log.clear();
    ASSERT_TRUE(play.enter(4, 9)) << "stage 4_9 did not start";
    EXPECT_FALSE(w.log.engineHas("refused")) << "stage 4_9: the script was refused";
    StgBase& stage = *play.stage();
    for (int t = 1; t <= 48; ++t) EXPECT_FALSE(stage.talkRows(t).empty()) << "stage 4_9: no talk " << t;
    const std::string text = *w.resources().readText("CSV/stg4_9");
    EXPECT_NE(text.find("\tnormal\t"), std::string::npos) << "stage 4_9: the script does not name its music";
    // The question sits on the asking talk's end row: four answers after talk 15, two after 38.
    const std::vector<std::pair<int, const char*>> questions = {{15, "4-"}, {38, "2-"}};
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "4-a-b" gives 0, while "14-a" gives no match because its "4-" begins at 1.
    for (const auto& [talk, count] : questions) {
        const auto rows = stage.talkRows(talk);
        ASSERT_FALSE(rows.empty());
        // Cell 11 is the twelfth, so the row needs more than eleven cells before it can be read;
        // the empty-talk check above does the same for the last row.
        ASSERT_GT(rows.back().size(), 11u);
        EXPECT_EQ(rows.back()[11].rfind(count, 0), 0u) << "talk " << talk << " asks " << rows.back()[11];
    }
}

TEST_F(ExplorationHubResources, EveryViewButtonCardZoomAndClipTheStageNamesExists) {
    // Uses a world without a started game, since nothing here needs the script or a running stage.
    auto& w = makeWorld();
    for (const TemplateNeed& t : kTemplates) {
        eng::ObjRef obj = w.instantiate(t.path);
        ASSERT_TRUE(obj) << t.path << " is missing or refused";
        for (const char* child : t.children) EXPECT_TRUE(obj->findChild(child)) << t.path << " has no child " << child;
    }
    // The instance from the loop above was local to its round, so the archive view is made again
    // to look at components and not just at child names.
    eng::ObjRef archive = w.instantiate("Bg/Bg07");
    for (const char* book : {"book1", "book2"})
        EXPECT_TRUE(archive->findChild(book)->getComponent<eng::TweenAlpha>()) << book << " cannot fade";
    for (const char* name : kMoveButtons) {
        eng::ObjRef button = w.instantiate(std::string("MoveBtn/") + name);
        // Fatal because the next line looks for a child on the button; a missing one ends the test
        // before the later buttons and the clips.
        ASSERT_TRUE(button) << "no move button " << name;
        EXPECT_TRUE(button->findChild("NowPlace")) << name << " has no place mark";
    }
    for (const char* clip : kClips)
        EXPECT_TRUE(w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << "no clip " << clip;
}

}  // namespace
