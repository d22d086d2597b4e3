// The bundled pack holds what the torture room addresses: its script loads with every talk
// the class opens and stops the music; both views and every zoom have the children the class
// touches, the item zooms their combine, split and use controls; every clip it plays exists.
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

// Only the presence of the children is checked here, not which message a button among them sends.
struct Need {
    const char* path;
    std::vector<const char*> children;
};

// A slash leads into a nested child, so "ono/negi1" must sit under "ono" and moving it elsewhere
// in the template fails the test. For the wall levers, one position marker is checked on each:
// pos1, pos4 and pos3.
const std::vector<Need> kTemplates = {
    {"Bg/Bg09", {"ereveter/bgEreveter", "ereveter/lever2", "ereveter/btnPanelRight"}},
    {"Bg/Bg10", {"bg_goumon_doll", "Zm_ono_Col", "Zm_ono_Col/bg_goumon_ono", "Zm_tejyou_Col",
                 "Zm_sankakumokuba_daiyaru_Col", "Zm_kabelever_Col", "Zm_woodKey_Col", "bg_goumon_kigu1",
                 "bg_goumon_kigu2", "bg_goumon_kigu2/key", "Zm_sankaku_righthikidasi",
                 "Zm_sankaku_righthikidasi/bg_goumon_open2", "Zm_sankaku_righthikidasi/bg_goumon_open2/card_yamato2",
                 "Zm_sankaku_righthikidasi/bg_goumon_open2/bg_goumon_open2_record", "Zm_tikuonki_col",
                 "bg_goumon_open"}},
    {"Still/Zm_tejyou", {"Zm_tejyou"}},
    {"Still/Zm_kabelever", {"lever1/lever", "lever2/lever", "lever3/lever", "lever1/pos1", "lever2/pos4", "lever3/pos3"}},
    {"Still/Zm_woodKey", {"Zm_woodKey", "Mask/woodKey", "Mask/woodKey/key"}},
    {"Still/Zm_sankakumokuba_daiyaru", {"sound1", "sound2", "sound3"}},
    {"Still/Zm_tikuonki", {"Zm_tikuonki", "record2"}},
    {"Still/Zm_ono", {"ono", "ono/negi1", "ono/negi2"}},
    {"ZmItem/ZmItem_item44", {"gousei", "use"}},
    {"ZmItem/ZmItem_item48", {"gousei"}},
    {"ZmItem/ZmItem_item49", {"bunri"}},
    {"Card/card_yamato", {"number"}},
};

const std::vector<const char*> kClips = {"nezi", "karakara", "record", "kati1", "kati2", "kati3", "hikidashi",
                                         "keyopen", "get", "damage", "zoom", "startbutton"};

class TortureRoomResources : public eng::test::GameTest {};

TEST_F(TortureRoomResources, ScriptHoldsEveryTalkAndSilencesTheMusic) {
    auto& w = startGame();
    StageDriver play(w);
    // Clears what the game's start logged, so the search for "refused" covers only the entry into
    // the stage.
    w.log.clear();
    ASSERT_TRUE(play.enter(4, 25)) << "stage 4_25 did not start";
    EXPECT_FALSE(w.log.engineHas("refused")) << "stage 4_25: the script was refused";
    StgBase& stage = *play.stage();
    // The room opens talks 1 to 28. The check after the loop wants talk 29 to be empty, so a talk
    // added to the script has to be counted in both places.
    for (int t = 1; t <= 28; ++t) EXPECT_FALSE(stage.talkRows(t).empty()) << "stage 4_25: no talk " << t;
    EXPECT_TRUE(stage.talkRows(29).empty()) << "stage 4_25: more talks than the room opens";
    const std::string text = *w.resources().readText("CSV/stg4_25");
    // The tabs on both sides make this match a whole cell: a "no" inside a word or a sentence does
    // not count. The search covers the entire script, so it does not tell which row holds the
    // cell.
    EXPECT_NE(text.find("\tno\t"), std::string::npos) << "stage 4_25: the script does not stop the music";
    EXPECT_NE(stage.strCharaTapTmpLoadText[37].rfind("Ask about", 0), 0u) << "Nagi's topic has a placeholder caption";
    // The table counts from 0 and the items from 1, so items 44 to 50 are read from elements 43 to
    // 49. A caption that still begins with "Item " counts as unwritten.
    for (int item = 44; item <= 50; ++item)
        EXPECT_NE(stage.strItemTmpLoadText[item - 1].rfind("Item ", 0), 0u) << "item" << item << " has a placeholder caption";
}

TEST_F(TortureRoomResources, EveryTemplateAndClipTheRoomNamesExists) {
    auto& w = makeWorld();
    for (const Need& t : kTemplates) {
        eng::ObjRef obj = w.instantiate(t.path);
        ASSERT_TRUE(obj) << t.path << " is missing or refused";
        // A missing child is recorded and the loop goes on, so one run lists all the missing
        // children of a template. A missing template stops the test above, because there is
        // nothing to search in.
        for (const char* child : t.children) EXPECT_TRUE(obj->findChild(child)) << t.path << " has no child " << child;
    }
    for (const char* clip : kClips)
        EXPECT_TRUE(w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << "no clip " << clip;
    // Each number gives two template names: 44 becomes "ZmItem/ZmItem_item44" and
    // "icon/item44icon".
    for (int item = 44; item <= 50; ++item) {
        const std::string n = "item" + std::to_string(item);
        EXPECT_TRUE(w.instantiate("ZmItem/ZmItem_" + n)) << "no zoom of " << n;
        EXPECT_TRUE(w.instantiate("icon/" + n + "icon")) << "no icon of " << n;
    }
}

}  // namespace
