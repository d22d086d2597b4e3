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

struct TemplateNeed {
    const char* path;
    std::vector<const char*> children;
};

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

const std::vector<const char*> kClips = {"tansaku2", "nezi", "tyoku", "uxi-n", "kati2", "katan", "keyopen",
                                         "get", "zoom", "button", "cancel", "walk", "startbutton"};

class EscapeRoomsResources : public eng::test::GameTest {};

TEST_F(EscapeRoomsResources, PrisonFloorScriptHoldsEveryTalkAndTheCellQuestion) {
    auto& w = startGame();
    StageDriver play(w);
    w.log.clear();
    ASSERT_TRUE(play.enter(4, 24)) << "stage 4_24 did not start";
    EXPECT_FALSE(w.log.engineHas("refused")) << "stage 4_24: the script was refused";
    StgBase& stage = *play.stage();
    for (int t = 1; t <= 51; ++t) EXPECT_FALSE(stage.talkRows(t).empty()) << "stage 4_24: no talk " << t;
    const std::string text = *w.resources().readText("CSV/stg4_24");
    EXPECT_NE(text.find("\ttansaku2\t"), std::string::npos) << "stage 4_24: the script does not name its music";
    EXPECT_NE(text.find("\t2-Step into the cell-Peer through the bars\t"), std::string::npos)
        << "stage 4_24: no question for the right cell";
}

TEST_F(EscapeRoomsResources, EveryTemplateAndClipTheRoomsNameExists) {
    auto& w = makeWorld();
    for (const TemplateNeed& t : kTemplates) {
        eng::ObjRef obj = w.instantiate(t.path);
        ASSERT_TRUE(obj) << t.path << " is missing or refused";
        for (const char* child : t.children) EXPECT_TRUE(obj->findChild(child)) << t.path << " has no child " << child;
    }
    for (const char* clip : kClips)
        EXPECT_TRUE(w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio)) << "no clip " << clip;
    for (int item = 35; item <= 43; ++item) {
        const std::string n = "item" + std::to_string(item);
        EXPECT_TRUE(w.instantiate("ZmItem/ZmItem_" + n)) << "no zoom of " << n;
        EXPECT_TRUE(w.instantiate("icon/" + n + "icon")) << "no icon of " << n;
    }
}

}  // namespace
