// Chapter 2's stages against the bundled pack: every script loads as the stage base would take
// it and holds each talk its class opens, questions only where an answer handler serves every
// answer shown, gauge changes only in gauge stages, evidence prompts where presenting opens;
// every view, child, hotspot, template, card, clip and topic line the classes name is there.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/chapters/Ch23ResourceCheck.h"
#include "tests/support/PackCopy.h"
#include "tests/support/GameTest.h"

namespace {

const std::vector<ch23::ViewPart> kStreetSpots = {{17, "asakusajyuunikai"}, {17, "bigtree"}, {17, "ike"}};

Ch23Needs secondBuildingNeeds();
Ch23Needs archiveNeeds();

// What the classes' own code opens, beyond their plans.
std::vector<Ch23Needs> chapter2Needs() {
    std::vector<Ch23Needs> all;
    for (int s : {0, 2, 5, 7, 8, 9, 10, 12, 14, 15, 16, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34})
        all.push_back({.cls = "Stg2_" + std::to_string(s)});
    all.push_back({.cls = "Stg2_4", .talks = {1, 2, 3, 4, 5}, .gaugeChanges = true});
    all.push_back({.cls = "Stg2_6", .templates = {"Common/RedFadeOut"}});
    all.push_back({.cls = "Stg2_18", .talks = {2}});
    Ch23Needs street{.cls = "Stg2_11", .talks = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}, .spots = kStreetSpots};
    street.spots.push_back({17, "bg_hyoutan_man"});
    street.spots.push_back({17, "bg_hyoutan_rotensyou"});
    all.push_back(street);
    all.push_back({.cls = "Stg2_13", .talks = {3, 4, 5, 6}, .children = {{17, "kusama"}}, .spots = kStreetSpots});
    all.push_back({.cls = "Stg2_17", .talks = {2, 3, 4}, .spots = {{2, "bg_syokudou_senpai1"}, {2, "bg_syokudou_senpai2"}}});
    all.push_back(secondBuildingNeeds());
    all.push_back(archiveNeeds());
    return all;
}

// The second night in the building: views 2 to 6, the drawers, the pillow and the item zooms.
Ch23Needs secondBuildingNeeds() {
    Ch23Needs n{.cls = "Stg2_3",
                .talks = {7, 8, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 36, 37, 38, 39},
                .items = {"item15", "item18", "item19", "item20", "item21", "item22", "item23", "item24", "item25", "item26",
                          "item27"}};
    const std::pair<int, const char*> spots[] = {
        {5, "1/naoya_futon_mekuru"}, {5, "1/naoya_futon"}, {5, "1/naoya_makura"}, {5, "1/naoya_bed"},
        {5, "1/naoya_tukue"}, {5, "1/Zm_hikidasiA"}, {5, "2/mituru_futon_mekuru"}, {5, "2/mituru_futon"},
        {5, "2/mituru_bed"}, {5, "2/Zm_hikidasiB"}, {3, "1/tukue_tetu"}, {3, "1/bed_tetu"}, {3, "1/tokei_tetu"},
        {3, "2/tukue_nagi"}, {3, "2/bed_nagi"}, {3, "1/Zm_hikidasiA"}, {3, "2/Zm_hikidasiB"}, {2, "lefttobira"},
        {2, "syokudouTukue"}, {2, "counter"}, {4, "hidaridoor"}, {4, "migidoor"}, {6, "kanrininHondana"},
        {6, "kanrinin_tanahidari"}, {6, "kanrinin_tanahidari/kanrinin_hidari"}, {6, "kanrinin_tanamigi"},
        {6, "kanrinin_tanamigi/kanrinin_migi"}, {6, "hikido"}, {6, "hikido/hikidoImg"}};
    for (const auto& [view, path] : spots) {
        const std::string p = path;
        const std::string name = p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1);
        n.parts.push_back({"Bg/Bg0" + std::to_string(view), p, "setBgCollider", {name}});
    }
    for (const char* child : {"1/mekuru_cut", "2/mituru_futon/hasami", "2/card_mituru1", "2/match", "2/bg_room_mituru"})
        n.parts.push_back({"Bg/Bg05", child});
    n.parts.push_back({"Bg/Bg05", "2/mituru_futon/hasami", "ctrlGetItem", {"item19"}});
    n.parts.push_back({"Bg/Bg05", "2/card_mituru1", "ctrlGetCard", {"card_mituru", "1"}});
    for (const char* child : {"bg_syokudou_abura"}) n.parts.push_back({"Bg/Bg02", child});
    for (const char* child : {"2/tikyuugi", "2/LightEffect"}) n.parts.push_back({"Bg/Bg03", child});
    for (const char* child : {"locker/lockerdoor", "locker/lockerseifuku", "locker/lockerPosta", "3ketaLock"})
        n.parts.push_back({"Bg/Bg06", child});
    for (const char* zoom : {"Still/Zm_hikidasiA", "Still/Zm_hikidasiB"}) {
        n.parts.push_back({zoom, "Zm_hikidasi"});
        n.parts.push_back({zoom, "Zm_hikidasi_open", "setBgCollider", {"Zm_hikidasi_open"}});
        n.parts.push_back({zoom, "Zm_hikidasi_close", "setBgCollider", {"Zm_hikidasi_close"}});
        n.parts.push_back({zoom, "Zm_hikidasi/fuutou", "ctrlGetItem", {"item21"}});
        n.parts.push_back({zoom, "Zm_hikidasi/hankati", "ctrlGetItem", {"item25"}});
    }
    n.parts.push_back({"Still/Zm_hikidasiB", "matchBox", "ctrlGetItem", {"item18"}});
    n.parts.push_back({"Still/Zm_naoya_makura", "Zm_naoya_makura", "setBgCollider", {"Zm_naoya_makura"}});
    n.parts.push_back({"Still/Zm_naoya_makura", "cut"});
    n.parts.push_back({"Still/Zm_naoya_makura", "cut/key", "ctrlGetItem", {"item20"}});
    n.parts.push_back({"ZmItem/ZmItem_item21", "item", "setOpenFuutou"});
    n.parts.push_back({"ZmItem/ZmItem_item18", "matchbou", "setBgCollider", {"matchbou"}});
    for (const char* item : {"item18", "item23", "item26", "item27"})
        n.parts.push_back({std::string("ZmItem/ZmItem_") + item, "gousei", "setItemGousei", {item}});
    return n;
}

// The archive: view 7, its zooms, the padlock's wheels and the question's ticks.
Ch23Needs archiveNeeds() {
    Ch23Needs n{.cls = "Stg2_22", .talks = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 22}, .items = {"item29"}};
    for (const char* spot : {"Zm_hondana", "Zm_riyouannai", "Zm_yakusouzukan", "hiraganahyou", "hondana_oku", "hondana_left",
                             "hondana_right", "fumidai", "book1", "book2"})
        n.parts.push_back({"Bg/Bg07", spot, "setBgCollider", {spot}});
    n.parts.push_back({"Bg/Bg07", "hiragana"});
    n.parts.push_back({"Still/Zm_hondana", "kagamiCol", "setBgCollider", {"kagamiCol"}});
    n.parts.push_back({"Still/Zm_hondana", "kagamiCol/kagami"});
    n.parts.push_back({"Still/Zm_hondana", "kagamiCol/kagami/kami", "ctrlGetItem", {"item29"}});
    n.parts.push_back({"Still/Zm_riyouannai", "riyouannai", "setBgCollider", {"riyouannai"}});
    n.parts.push_back({"Still/Zm_riyouannai", "shihen", "setBgCollider", {"shihen"}});
    n.parts.push_back({"Still/Zm_riyouannai", "card_hasimoto1", "ctrlGetCard", {"card_hasimoto", "1"}});
    n.parts.push_back({"Still/Zm_yakusouzukan", "yakusouzukan", "setBgCollider", {"yakusouzukan"}});
    n.parts.push_back({"Still/Zm_yakusouzukan", "zukan_lock", "setBgCollider", {"zukan_lock"}});
    for (const char* wheel : {"1", "2", "3"}) n.parts.push_back({"Still/Zm_nankin3keta", wheel, "setDaiyaruNum", {wheel}});
    for (const char* ans : {"Ans1/chk", "Ans2/chk", "Ans3/chk", "Ans4/chk"}) n.parts.push_back({"Common/QuestionMenu", ans});
    n.templates = {"Still/Zm_hiraganahyou", "MoveBtn/tika3_330", "MoveBtn/tika5_syoko"};
    return n;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

class Chapter2Resources : public eng::test::GameTest {};

TEST_F(Chapter2Resources, EveryStageFindsWhatItOpens) {
    auto& w = makeWorld();
    std::vector<std::string> problems;
    for (const Ch23Needs& needs : chapter2Needs()) {
        const auto found = checkCh23Stage(w, needs);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

class Chapter2ResourcesBroken : public eng::test::GameTest {
protected:
    PackCopy pack{dataDir / "resources"};
};

TEST_F(Chapter2ResourcesBroken, QuestionWithoutAnAnswerHandlerIsCaught) {
    pack.setEndCell("stg2_24", 1, 11, "2-Yes-No");
    auto& w = makeWorld(pack.root());
    const auto problems = checkCh23Stage(w, {.cls = "Stg2_24"});
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_EQ(problems[0], "Stg2_24: talk 1 asks a question, but the class has no answer handler");
}

TEST_F(Chapter2ResourcesBroken, AnswerTheTableDoesNotServeIsCaught) {
    // Stage 29's question grows a third answer, button 2, which leads nowhere.
    pack.setEndCell("stg2_29", 1, 11, "3-A-B-C");
    auto& w = makeWorld(pack.root());
    const auto problems = checkCh23Stage(w, {.cls = "Stg2_29"});
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "Stg2_29: talk 1 shows answer 2, which the answer table does not serve") << joined(problems);
}

// An evidence cell without its tab and "-" leaves the file's prompt empty: named, for the
// stage's check and for the pack-wide one.
TEST_F(Chapter2ResourcesBroken, EvidenceCellWithoutItsDashIsCaught) {
    pack.setEndCell("stg2_24", 1, 12, "Show the shoes");
    auto& w = makeWorld(pack.root());
    const auto problems = checkCh23Stage(w, {.cls = "Stg2_24"});
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_EQ(problems[0], "Stg2_24: talk 1 has an evidence cell without a \"-\": \"Show the shoes\"");
    EXPECT_EQ(evidenceCellProblems(w, 2),
              std::vector<std::string>{"CSV/stg2_24 talk 1 has an evidence cell without a \"-\": \"Show the shoes\""});
}

// The archive's padlock zoom without its third wheel, and its second wheel sending another
// lock's message: each is named.
TEST_F(Chapter2ResourcesBroken, PadlockZoomMissingAWheelIsCaught) {
    std::ofstream(pack.root() + "/Still/Zm_nankin3keta.json")
        << R"({"name": "Zm_nankin3keta", "components": [], "children": [)"
        << R"({"name": "1", "components": [{"class": "BoxCollider", "size": [90, 120]},)"
        << R"( {"class": "BtnMng", "strFuncName": "setDaiyaruNum", "BtnTarget": 1, "strArrArg": ["1"]}]},)"
        << R"({"name": "2", "components": [{"class": "BoxCollider", "size": [90, 120]},)"
        << R"( {"class": "BtnMng", "strFuncName": "setDaiyaru2Num", "BtnTarget": 1, "strArrArg": ["2"]}]}]})";
    auto& w = makeWorld(pack.root());
    const auto problems = checkCh23Stage(w, archiveNeeds());
    EXPECT_EQ(problems, (std::vector<std::string>{"Stg2_22: button 2 of Still/Zm_nankin3keta does not send setDaiyaruNum",
                                                  "Stg2_22: part: Still/Zm_nankin3keta has no child 3"}))
        << joined(problems);
}

}  // namespace
