// The first building against the bundled pack: the shared stage check (script, talks, views,
// hotspots, card, topic lines), then what its own code reaches beyond the plan: the zooms of
// its locks with their buttons, the pick-ups, the town guide's zoom, the card in the drawer,
// and the script's chain from the padlock's talk into the exit talk.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BtnMng.h"
#include "core/MyCSV.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenRotation.h"
#include "tests/chapters/Ch23ResourceCheck.h"
#include "tests/support/GameTest.h"

namespace {

// Gives the 39 talks the shared check is asked about: 1 to 43 without 17, 18, 25 and 26. A talk
// added beyond 43 needs the bound raised as well.
std::vector<int> ownTalks() {
    std::vector<int> talks;
    for (int t = 1; t <= 43; ++t)
        if (t != 17 && t != 18 && t != 25 && t != 26) talks.push_back(t);
    return talks;
}

// Each entry is a view number and a child path in that view. These go into the shared check's
// spots, apart from kChildren, so a part moved between the tables is checked under the other
// heading.
const std::vector<ch23::ViewPart> kSpots = {
    {6, "sinbun"},          {6, "kanrininHondana"},      {6, "KeyBox"},
    {6, "radio"},           {6, "locker"},               {6, "locker/lockerseifuku"},
    {6, "locker/lockerPosta"}, {6, "kanrinin_tanahidari"}, {6, "kanrinin_tanahidari/kanrinin_hidari"},
    {6, "kanrinin_tanamigi"}, {6, "kanrinin_tanamigi/kanrinin_migi"}, {6, "3ketaLock"},
    {6, "hikido"},          {6, "hikido/hikidoImg"},     {2, "bg_syokudou_abura"},
    {2, "lefttobira"},      {2, "counter"},              {2, "syokudouTukue"},
    {3, "1/Zm_hikidasiA"},  {3, "2/Zm_hikidasiB"},       {3, "1/tukue_tetu"},
    {3, "1/bed_tetu"},      {3, "1/tokei_tetu"},         {3, "2/tukue_nagi"},
    {3, "2/bed_nagi"},      {4, "hidaridoor"},           {4, "migidoor"},
};

// Parts handed over as children instead of spots. Some return in kBindings under their full
// template name, such as the pen of view 3 in Bg/Bg03, where their button and tag are checked too.
const std::vector<ch23::ViewPart> kChildren = {
    {6, "locker/lockerdoor"}, {6, "kanrinin_tanahidari/kanrinin_hidari/card_mituru2"},
    {6, "kanrinin_tanamigi/kanrinin_migi/bg_kanirinin_yaburetamemohidari"},
    {6, "hikido/hikidoImg/bg_kanrinin_asakusasyunpo"}, {3, "1/bg_room_pen"}, {3, "2/tikyuugi"}, {3, "2/LightEffect"},
    {5, "1"}, {5, "2"}, {5, "1/naoya_futon"}, {5, "1/mekuru_cut"}, {5, "2/bg_room_mituru"}, {5, "2/mituru_futon"},
    {5, "2/mituru_futon/hasami"}, {5, "2/card_mituru1"}, {5, "2/match"},
};

// Starts with seven fixed names, then adds one move button for each of four places and a zoom and
// an icon for each of seven items: 7 + 4 + 14 makes 25 templates.
std::vector<std::string> ownTemplates() {
    std::vector<std::string> t = {"Still/Zm_3ketaLock", "Still/Zm_radio",      "Still/Zm_KeyBox",
                                  "Still/Zm_nankin",    "Still/Zm_hikidasiA", "Still/Zm_hikidasiB",
                                  "Card/card_mituru"};
    for (const char* place : {"tika2_syokudou", "tika3_330", "tika3_rouka", "tika4_kanrininsitu"})
        t.push_back(std::string("MoveBtn/") + place);
    // Listed by name because the numbers are not one run: 11 to 16, then 67.
    for (const char* item : {"item11", "item12", "item13", "item14", "item15", "item16", "item67"}) {
        t.push_back(std::string("ZmItem/ZmItem_") + item);
        t.push_back(std::string("icon/") + item + "icon");
    }
    return t;
}

// A child of a template that a player taps: what it sends, with which arguments.
struct Binding {
    // Instantiated once per binding, so several entries may name the same template.
    const char* tmpl;
    const char* child;  // "." the template's root
    const char* func;
    // Compared in order and in full, so a missing, extra or swapped argument fails.
    std::vector<std::string> args;
    // Compared for every binding, including those that leave it at the default, so a stray "Item"
    // tag on a lock's button fails as well.
    const char* tag = "";  // pick-ups carry "Item", so a gain hides them
};

// The buttons of one lock share a method and differ only in their argument, so "1" on two of them
// would break the lock without breaking any path. The card in the drawer sends ctrlGetCard with a
// name and a number and has no "Item" tag, unlike the three pick-ups.
const Binding kBindings[] = {
    {"Still/Zm_3ketaLock", "num/1", "setDaiyaruNum", {"1"}},
    {"Still/Zm_3ketaLock", "num/2", "setDaiyaruNum", {"2"}},
    {"Still/Zm_3ketaLock", "num/3", "setDaiyaruNum", {"3"}},
    {"Still/Zm_radio", "Zm_radioImg/btn1", "setRadioBtn", {"1"}},
    {"Still/Zm_radio", "Zm_radioImg/btn2", "setRadioBtn", {"2"}},
    {"Still/Zm_radio", "Zm_radioImg/btn3", "setRadioBtn", {"3"}},
    {"Still/Zm_KeyBox", ".", "setBgCollider", {"Zm_KeyBox"}},
    {"Still/Zm_KeyBox", "kagi", "setBgCollider", {"kagi"}},
    {"Still/Zm_nankin", "1", "setDaiyaru2Num", {"1"}},
    {"Still/Zm_nankin", "2", "setDaiyaru2Num", {"2"}},
    {"Still/Zm_nankin", "3", "setDaiyaru2Num", {"3"}},
    {"Still/Zm_nankin", "4", "setDaiyaru2Num", {"4"}},
    {"Still/Zm_hikidasiA", "Zm_hikidasi_open", "setBgCollider", {"Zm_hikidasi_open"}},
    {"Still/Zm_hikidasiB", "Zm_hikidasi_open", "setBgCollider", {"Zm_hikidasi_open"}},
    {"ZmItem/ZmItem_item14", "bunkai", "setItemBunkai", {"item14"}},
    {"ZmItem/ZmItem_item14", "memo", "setBgCollider", {"memo"}},
    {"ZmItem/ZmItem_item11", "gousei", "setItemGousei", {"item11"}},
    {"ZmItem/ZmItem_item15", "gousei", "setItemGousei", {"item15"}},
    {"Bg/Bg06", "kanrinin_tanamigi/kanrinin_migi/bg_kanirinin_yaburetamemohidari", "ctrlGetItem", {"item11"}, "Item"},
    {"Bg/Bg06", "hikido/hikidoImg/bg_kanrinin_asakusasyunpo", "ctrlGetItem", {"item14"}, "Item"},
    {"Bg/Bg03", "1/bg_room_pen", "ctrlGetItem", {"item12"}, "Item"},
    {"Bg/Bg06", "kanrinin_tanahidari/kanrinin_hidari/card_mituru2", "ctrlGetCard", {"card_mituru", "2"}},
};

// Children the locks and the guide set: sprites, rotations, the needle's swing.
const std::pair<const char*, const char*> kParts[] = {
    {"Still/Zm_KeyBox", "Zm_KeyBoxImg"}, {"Still/Zm_KeyBox", "futa"}, {"Still/Zm_radio", "Zm_radioImg/hari"},
    {"Still/Zm_hikidasiA", "Zm_hikidasi"}, {"Still/Zm_hikidasiB", "Zm_hikidasi"}, {"ZmItem/ZmItem_item14", "item"},
};

class FirstBuildingResources : public eng::test::GameTest {};

TEST_F(FirstBuildingResources, StageCheckPasses) {
    auto& w = makeWorld();
    // Designated initializers must follow the order in which the fields are declared, so a new
    // field goes in at its declared place, not at the end.
    const auto problems = checkCh23Stage(w, {.cls = "Stg2_1", .talks = ownTalks(), .children = kChildren,
                                             .spots = kSpots, .templates = ownTemplates()});
    // The problems are joined so that one failure message lists all of them.
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << all;
}

TEST_F(FirstBuildingResources, ZoomButtonsAndPickUpsSendTheirMessages) {
    auto& w = makeWorld();
    for (const Binding& b : kBindings) {
        eng::ObjRef root = w.instantiate(b.tmpl);
        ASSERT_TRUE(root) << b.tmpl;
        // Converting to a string makes this compare the text and not two pointers. The dot is
        // handled here because the root itself is the button in one entry, Still/Zm_KeyBox.
        eng::ObjRef part = std::string(b.child) == "." ? root : root->findChild(b.child);
        ASSERT_TRUE(part) << b.tmpl << " has no " << b.child;
        auto* btn = part->getComponent<BtnMng>();
        ASSERT_TRUE(btn) << b.tmpl << "/" << b.child << " is not a button";
        EXPECT_EQ(btn->strFuncName, b.func) << b.tmpl << "/" << b.child;
        // The arguments are copied into a plain vector of strings so that both sides of the
        // comparison have the same type.
        EXPECT_EQ(std::vector<std::string>(btn->strArrArg.begin(), btn->strArrArg.end()), b.args)
            << b.tmpl << "/" << b.child;
        EXPECT_EQ(part->tag(), b.tag) << b.tmpl << "/" << b.child;
        // Removed before the next round, so the templates named by several bindings do not pile up
        // in the world.
        w.destroy(root);
    }
    // These parts carry no message to check, so only their presence is tested.
    for (const auto& [tmpl, child] : kParts) {
        eng::ObjRef root = w.instantiate(tmpl);
        ASSERT_TRUE(root && root->findChild(child)) << tmpl << " has no " << child;
        w.destroy(root);
    }
    // The needle swings only once the radio is solved.
    eng::ObjRef radio = w.instantiate("Still/Zm_radio");
    // The tween must be on the needle but disabled in the template; if it were enabled there, the
    // swing would not wait for the solution.
    auto* swing = radio->findChild("Zm_radioImg/hari")->getComponent<eng::TweenRotation>();
    ASSERT_TRUE(swing);
    EXPECT_FALSE(swing->enabled());
    w.destroy(radio);
}

TEST_F(FirstBuildingResources, PadlockTalkLeadsIntoTheExitAndTheLockerTalkHasItsRow) {
    auto& w = makeWorld();
    const auto text = w.resources().readText("CSV/stg2_1");
    ASSERT_TRUE(text);
    const MyCSV::TalkList talks = MyCSV::CSVLoadToList(*text);
    // The list holds each talk as unsplit text, so a talk is split into rows and cells only when
    // it is looked at.
    const MyCSV::Grid padlock = MyCSV::SplitCsvGrid(talks.at(23));
    // Makes cells 13 and 14 of the last row readable, and is fatal because both are read next.
    ASSERT_GE(padlock.back().size(), 16u);
    EXPECT_FALSE(padlock.back()[13].empty()) << "talk 23 needs a fade to jump";
    // The jump takes two cells: the fade in 13 and the talk to go to in 14, compared as text.
    // Renumbering the exit talk means changing the script's cell and this value together.
    EXPECT_EQ(padlock.back()[14], "24");
    // The exit talk and the talks the stage answers itself carry no jump of their own.
    for (int t : {6, 7, 21, 24, 43}) EXPECT_TRUE(MyCSV::SplitCsvGrid(talks.at(t)).back()[13].empty()) << "talk " << t;
    // The locker is shown open before row 3 of talk 6.
    EXPECT_GE(MyCSV::SplitCsvGrid(talks.at(6)).size(), 4u);
}

}  // namespace
