// The bundled pack holds what the prison floor's escape rooms address: the script loads and
// holds every talk the class opens, with the question its right-cell talks ask; every view,
// zoom and item zoom has the children the class touches; every clip it plays exists.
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

// A template and the child paths it must hold, counted from its root with a slash per level. An
// empty list still requires that the template can be instantiated.
struct TemplateNeed {
    const char* path;
    std::vector<const char*> children;
};

// Parents are listed beside their nested children, so a failure shows at which level a path
// breaks: "tobira" first, then "tobira/soukansitumae_tobira". Bg/Bg09 and Still/Zm_kabe appear
// again in the laboratory's table with other children, so a change to either template has to
// satisfy both lists.
const std::vector<TemplateNeed> kTemplates = {
    {"Bg/Bg08", {"tobira", "tobira/soukansitumae_tobira", "soukan_tana", "soukan_tana/bg_soukan_open",
                 "soukan_tana/bg_soukan_open/bg_soukan_lever", "soukan_tana/bg_soukan_open/card_kongou1",
                 "bg_soukan_memo", "back_tana", "syouzouga", "soukan_isu", "soukan_tukue"}},
    {"Bg/Bg09", {"right/512", "right/512/bg_gorrelnai_512", "left/bg_gorrelnai_driver", "ereveter/bgEreveter",
                 "ereveter/leverCol", "ereveter/leverCol/lever1", "ereveter/lever2", "ereveter/btnPanel",
                 "ereveter/btnPanelRight", "bg_gorrelrouka_hikari", "Zm_kabenotana/cover", "back", "ori",
                 "rouka/gorrel_right", "rouka/gorrel_left", "rouka/ereveterDoor", "rouka/Zm_eisyaki",
                 "rouka/eisyaki_Col", "rouka/Zm_kabenotana", "rouka/Zm_kabe", "rouka/Zm_wall_Col",
                 "right/bgRightRow/gorrelnai_tukue", "right/bgRightRow/Zm_TanaLock", "left/bgLeftRow/bg_gorrelnai_box"}},
    {"Still/Zm_eisyaki", {"itemImg/hikari", "itemImg/futa", "itemImg/denti", "plate1Col/plate1", "plate2Col/plate2",
                          "eisyaki_futa"}},
    {"Still/Zm_TanaLock", {"num/1", "num/2", "num/3"}},
    {"Still/Zm_ironplate", {"num/1", "num/2", "num/3"}},
    {"Still/Zm_soukan_tanaLock", {"num/1", "num/2", "num/3", "num/4"}},
    {"Still/Zm_kabenotana", {"negi1", "negi2", "negi3", "negi4", "smailkey", "bg_gorrelrouka_zmtana_huta"}},
    {"Still/Zm_kabe", {"kabe", "kabe1", "kabe2"}},
    {"Still/Zm_Wall", {"Zm_Wall"}},
    {"Still/Zm_btnPanel", {"1/1/on", "1/3/on", "2/4/on", "2/6/on", "3/7/on", "3/9/on", "4/10/on", "4/12/on"}},
    {"ZmItem/ZmItem_item42", {"nezi", "futa", "open", "denti"}},
    {"Card/card_kongou", {}},
};

// Bare names; expectPack puts "Audio/" in front of each before resolving it as audio.
const std::vector<const char*> kClips = {"tansaku2", "nezi", "tyoku", "uxi-n", "kati2", "katan", "keyopen",
                                         "get", "zoom", "button", "cancel", "walk", "startbutton"};

// Every template with its children, every clip, and the zoom and icon of each item first..last.
void expectPack(eng::test::TestWorld& w, const std::vector<TemplateNeed>& templates,
                const std::vector<const char*>& clips, int firstItem, int lastItem) {
    // The fatal check below returns from this helper only. After a missing template the remaining
    // templates, the clips and the items are skipped, while the calling test carries on with its
    // next statement.
    for (const TemplateNeed& t : templates) {
        eng::ObjRef obj = w.instantiate(t.path);
        ASSERT_TRUE(obj) << t.path << " is missing or refused";
        for (const char* child : t.children) EXPECT_TRUE(obj->findChild(child)) << t.path << " has no child " << child;
    }
    for (const char* clip : clips)
        EXPECT_TRUE(w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << "no clip " << clip;
    // Both ends are included, so 35 to 43 covers nine items and 51 to 57 covers seven. Each number
    // needs a zoom and an icon, for instance ZmItem/ZmItem_item35 and icon/item35icon.
    for (int item = firstItem; item <= lastItem; ++item) {
        const std::string n = "item" + std::to_string(item);
        EXPECT_TRUE(w.instantiate("ZmItem/ZmItem_" + n)) << "no zoom of " << n;
        EXPECT_TRUE(w.instantiate("icon/" + n + "icon")) << "no icon of " << n;
    }
}

class EscapeRoomsResources : public eng::test::GameTest {};

// Enters the stage for real, so the talks come from the stage object after loading, then reads the
// raw script for the cells that are matched as text.
TEST_F(EscapeRoomsResources, PrisonFloorScriptHoldsEveryTalkAndTheCellQuestion) {
    auto& w = startGame();
    StageDriver play(w);
    // Emptied just before entering, so a "refused" found afterwards was logged during the entry
    // and not while the game started.
    w.log.clear();
    // Fatal because the stage pointer is dereferenced further down.
    ASSERT_TRUE(play.enter(4, 24)) << "stage 4_24 did not start";
    EXPECT_FALSE(w.log.engineHas("refused")) << "stage 4_24: the script was refused";
    StgBase& stage = *play.stage();
    for (int t = 1; t <= 51; ++t) EXPECT_FALSE(stage.talkRows(t).empty()) << "stage 4_24: no talk " << t;
    const std::string text = *w.resources().readText("CSV/stg4_24");
    // The tabs on both sides make this match a whole cell: a longer name that merely contains
    // "tansaku2" is not accepted. It also means the music may not stand in the first or last cell
    // of a row.
    EXPECT_NE(text.find("\ttansaku2\t"), std::string::npos) << "stage 4_24: the script does not name its music";
    // The cell starts with the number of answers and separates them with dashes: 2, then the two
    // choices. The exact wording is part of the check, so rewording an answer in the script means
    // changing it here too.
    EXPECT_NE(text.find("\t2-Step into the cell-Peer through the bars\t"), std::string::npos)
        << "stage 4_24: no question for the right cell";
}

// The laboratory: every talk, the six questions the class answers (the two quiz questions with
// four answers each), and the views, zooms and item zooms with the children it touches.
const std::vector<TemplateNeed> kLaboratoryTemplates = {
    {"Bg/Bg11", {"1/bg_kenkyu_tebukuro", "1/bg_kenkyu_flask", "1/bg_kenkyu_nagashi1_Col",
                 "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_nagashi1", "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_nagashi2",
                 "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10", "1/bg_kenkyu_nagashi1_Col/bg_kenkyu_fook1",
                 "1/bg_kenkyu_openR_Col/bg_kenkyu_openR/bg_kenkyu_kobin", "1/bg_kenkyu_openL_Col/bg_kenkyu_openL/bg_kenkyu_flame",
                 "1/bg_kenkyu_openL_Col/bg_kenkyu_openL/card_kusama2", "1/bg_kenkyu_fook2", "1/bg_kenkyu_tokei1",
                 "2/yakuhindana_Col", "2/jikkenkigu_Col", "2/tobira_Col", "changeView"}},
    {"Bg/Bg10", {"bg_goumon_kigu1", "bg_goumon_kigu2", "bg_goumon_record2", "Zm_tejyou_Col", "Zm_sankakumokuba_daiyaru_Col",
                 "Zm_ono_Col", "Zm_kabelever_Col", "Zm_woodKey_Col", "Zm_tikuonki_col"}},
    {"Bg/Bg09", {"ereveter", "back", "bg_gorrelrouka_hikari", "right/512/bg_gorrelnai_512", "right/bgRightRow/bg_bed_Col",
                 "right/bgRightRow/bg_denkyu_Col", "left/bgLeftRow/bg_gorrelnai_box", "rouka/Zm_wall_Col", "ori/oriCol"}},
    {"Bg/Bg50", {}},
    {"Still/Zm_kabe", {"kabe", "kabe1", "kabe2", "kabe3"}},
    {"Still/Zm_tejyou", {"Zm_tejyou"}},
    {"Still/Zm_sankakumokuba_daiyaru", {"sound1", "sound2", "sound3"}},
    {"Still/Zm_ono", {"ono/negi1", "ono/negi2", "ono"}},
    {"Still/Zm_kabelever", {"lever1/lever", "lever2/lever", "lever3/lever", "lever1/1", "lever2/4", "lever3/3"}},
    {"Still/Zm_woodKey", {"Mask/woodKey", "Mask/woodKey/key"}},
    {"Still/Zm_tikuonki", {"record2"}},
    {"ZmItem/ZmItem_item54", {"investigate"}},
    {"ZmItem/ZmItem_item57", {"investigate"}},
    {"Card/card_kusama", {"number"}},
    {"Common/FadeInOut1.0b", {}},
    {"Common/FadeInOut1.3b", {}},
};

// Kept apart from kClips because each room's test passes its own list; a clip used by both, such
// as "nezi" or "katan", stands in both.
const std::vector<const char*> kLaboratoryClips = {"huan", "openhonden", "water", "nezi", "hikidashi", "katan", "kati1",
                                                   "kati2", "kati3", "keyopen", "zoom", "pikon2", "startbutton"};

// The script and captions need the running stage, while the templates and clips need only its
// world, so one started game serves both kinds of check.
TEST_F(EscapeRoomsResources, LaboratoryScriptViewsAndZoomsHoldWhatTheRoomTouches) {
    auto& w = startGame();
    StageDriver play(w);
    w.log.clear();
    ASSERT_TRUE(play.enter(4, 26)) << "stage 4_26 did not start";
    EXPECT_FALSE(w.log.engineHas("refused")) << "stage 4_26: the script was refused";
    StgBase& stage = *play.stage();
    for (int t = 1; t <= 48; ++t) EXPECT_FALSE(stage.talkRows(t).empty()) << "stage 4_26: no talk " << t;
    // These talks end by asking something. Talks 21 and 22 must offer four answers and the other
    // four talks two, read from the first two characters of cell 11 in the last row.
    for (int t : {19, 21, 22, 26, 38, 45}) {
        const MyCSV::Grid rows = stage.talkRows(t);
        ASSERT_FALSE(rows.empty());
        const std::string& question = rows.back()[11];
        // Taking at most two characters is valid even for an empty cell, which then compares
        // unequal and is reported instead of throwing.
        EXPECT_EQ(question.substr(0, 2), t == 21 || t == 22 ? "4-" : "2-") << "stage 4_26: talk " << t << " asks nothing";
    }
    EXPECT_NE(w.resources().readText("CSV/stg4_26")->find("\thuan\t"), std::string::npos)
        << "stage 4_26: the script does not name its music";
    expectPack(w, kLaboratoryTemplates, kLaboratoryClips, 51, 57);
    // Items count from 1 and the captions from 0, so item51 is read at index 50 and item57 at
    // index 56.
    for (int item = 51; item <= 57; ++item)
        EXPECT_EQ(stage.strItemTmpLoadText[item - 1].find("placeholder"), std::string::npos)
            << "item" << item << " has no caption of its own";
    EXPECT_EQ(stage.strCharaTapTmpLoadText[38].find("Ask about"), std::string::npos) << "no topic line for Nagi";
}

TEST_F(EscapeRoomsResources, EveryTemplateAndClipTheRoomsNameExists) {
    // No stage is entered: templates and clips can be looked up in a bare world, so this test does
    // not depend on the script loading.
    expectPack(makeWorld(), kTemplates, kClips, 35, 43);
}

}  // namespace
