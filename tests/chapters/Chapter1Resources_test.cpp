// The resource check for chapter 1: every stage's script loads without refusal and holds each
// talk its class opens, and every template, child path, zoom, card, item and clip that the
// chapter's classes name is in the pack. A failure names the stage, the name and what is
// missing.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/AppManager.h"
#include "core/PPManager.h"
#include "engine/scene/GameObject.h"
#include "stage/ChildWidgets.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

namespace fs = std::filesystem;

namespace {

// With no children listed, the template only has to instantiate.
struct Named {
    const char* path;                  // template path
    std::vector<const char*> children; // child paths the classes address
};
// One number stands for a whole range of talks: 5 asks for talks 1, 2, 3, 4 and 5, and each one
// absent is reported separately.
struct StageNeeds {
    int stage;
    int talks;  // the highest talk the class opens; 1..talks must all be there
    std::vector<Named> templates;
};

// Child lists used by more than one template or stage are named once here, so a changed child path
// is edited in one place.
const std::vector<const char*> kSwordRoom = {"1/bg_room_nihonto"};
const std::vector<const char*> kDrawer = {"Zm_hikidasi", "Zm_hikidasi_open", "Zm_hikidasi_close"};
const std::vector<const char*> kPond = {"bg_hyoutan_tiyo", "bg_hyoutan_rotensyou", "asakusajyuunikai", "bigtree",
                                        "ike"};
// A slash leads into a child's own children: "2/nagi_futon" is the child nagi_futon of the child
// "2".
const std::vector<const char*> kNagiAsleep = {"1", "2", "2/nagi_futon"};

// One row per stage, 0 to 27: the stage, its highest talk, and its templates with their children.
// A template may recur with other children, as Bg/Bg03 does, and is then checked anew for each
// row, so a shared child that is missing is reported by every stage that lists it.
const std::vector<StageNeeds> kStages = {
    {0, 5, {{"Bg/Bg50", {}}, {"Common/Attention", {}}, {"Still/still_note", {"te"}}}},
    {1, 11, {{"Bg/Bg08", {}},
             {"Bg/Bg03", {"1/bg_room_nihonto", "1/card_tetsu1", "1/tukue_tetu", "1/bed_tetu", "1/tokei_tetu",
                          "2/tukue_nagi", "2/bed_nagi", "2/Zm_hikidasiA", "2/Zm_hikidasiB", "changeView"}},
             {"Still/Zm_hikidasiA", kDrawer}, {"Still/Zm_hikidasiB", kDrawer}, {"Common/help2", {"Close"}},
             {"Card/card_tetsu", {}}, {"Common/FadeInOut1.0b", {}}}},
    {2, 2, {{"Bg/Bg03", kSwordRoom}}},
    {3, 4, {{"Bg/Bg04", {}}, {"Bg/Bg03", kSwordRoom}, {"Common/QuestionMenu", {"Ans3", "Ans4"}}}},
    {4, 1, {{"Bg/Bg01", {}}, {"Bg/Bg03", kSwordRoom}}},
    {5, 3, {{"Bg/Bg18", {}}, {"Bg/Bg03", kSwordRoom}}},
    {6, 20, {{"Bg/Bg19", {"1/bg_ookawa1_memotyo", "1/card_naoya1", "2/bg_ookawa2_memohidari", "1/kaiga/hokori",
                          "1/kaiga/bg_ookawa1_kaiga", "1/jyutan/bg_ookawa1_mekuri", "1/jyutan/bg_ookawa1_memomigi",
                          "2/kussyon/bg_ookawa2_cushion1", "2/kussyon/bg_ookawa2_cushion2",
                          "2/kussyon/bg_ookawa2_enpitu", "2/ookawa2_hidaritana", "2/syasintate", "2/kagami",
                          "2/kagi", "changeView"}},
             {"Still/Zm_kaiga", {"Mask", "Mask/hokori", "Mask/kabeOpen", "Mask/Zm_kaigaObj", "Daiyaru", "Daiyaru/1",
                                 "Daiyaru/2", "Daiyaru/3", "Daiyaru/4", "Daiyaru/daiyaruOff"}},
             {"Still/Zm_kagami", {"hokori", "Zm_kagami", "item6"}}, {"Still/Zm_kagi", {"item3"}},
             {"Common/help4", {}}, {"Card/card_naoya", {}}, {"Common/TalkMenu", {"Talk1/uilTalk", "Talk2/uilTalk"}},
             {"Effect/FlashOne", {}}}},
    {7, 4, {{"Bg/Bg19", {"1/kaiga/bg_ookawa1_kaiga"}}, {"Bg/Bg03", kSwordRoom}}},
    {8, 2, {{"Bg/Bg04", {}}, {"Bg/Bg03", kSwordRoom}, {"ZmItem/ZmItem_item9", {}}, {"icon/item9icon", {}}}},
    {9, 8, {{"Bg/Bg02", {"bg_syokudou_senpai1", "bg_syokudou_senpai2", "lefttobira", "syokudouTukue", "counter"}}}},
    {10, 1, {{"Bg/Bg02", {"bg_syokudou_senpai1", "bg_syokudou_senpai2"}}}},
    {11, 5, {{"Bg/Bg02", {"bg_syokudou_senpai1", "bg_syokudou_senpai2"}}}},
    {12, 1, {{"Bg/Bg03", {}}, {"Bg/Bg02", {"bg_syokudou_senpai1", "bg_syokudou_senpai2"}}}},
    {13, 4, {{"Bg/Bg03", {}}}},
    {14, 7, {{"Bg/Bg03", {}}, {"Still/still_46", {}}}},
    {15, 2, {{"Bg/Bg05", {"1", "2", "1/naoya", "1/naoya_futon", "1/mekuru_cut", "2/bg_room_mituru", "2/mituru_futon",
                          "2/mituru_futon/hasami", "2/card_mituru1", "2/match"}},
             {"Common/FadeOutDepthLow", {}}}},
    {16, 2, {{"Bg/Bg08", {}}}},
    {17, 21, {{"Bg/Bg03", {"1", "2", "2/nagi_futon", "2/Zm_hikidasiA", "2/Zm_hikidasiB", "1/tukue_tetu",
                           "1/bed_tetu", "1/tokei_tetu", "2/tukue_nagi", "2/bed_nagi"}},
              {"Bg/Bg04", {}}, {"Bg/Bg16", {"kusama", "tree", "sensouji"}}, {"Card/card_nagi", {"number"}},
              {"Common/FadeInOut0.7b", {}}}},
    {18, 7, {{"Bg/Bg17", kPond}}},
    {19, 10, {{"Bg/Bg17", kPond}}},
    {20, 8, {{"Bg/Bg15", {"card_nagi1", "genkan", "hori", "kabe"}}, {"Card/card_nagi", {}},
             {"Common/TalkMenu", {"Talk1/uilTalk", "Talk2/uilTalk", "Talk3/uilTalk", "Talk1/chk"}}}},
    {21, 4, {{"Bg/Bg15", {}}}},
    {22, 2, {{"Bg/Bg01", {}}, {"Bg/Bg03", kNagiAsleep}}},
    {23, 3, {{"Bg/Bg03", kNagiAsleep}}},
    {24, 1, {{"Bg/Bg03", {}}}},
    {25, 7, {{"Bg/Bg03", {}}, {"Bg/Bg10", {"bg_goumon_doll", "Zm_ono_Col/bg_goumon_ono"}}, {"Common/help3", {"Next"}},
             {"Common/Good", {}}, {"Common/Miss", {}}}},
    {26, 5, {{"Bg/Bg03", {}}, {"Bg/Bg04", {"LightEffect"}}, {"Bg/Bg30", {"bg_tobira_keepout"}}, {"Common/help1", {"Next"}}}},
    {27, 5, {{"Bg/Bg03", {"1", "1/LightEffect"}}, {"Common/Ending", {}}, {"Effect/RedFlashOne", {}}}},
};

// The items, their zooms and icons, and the sounds the chapter names.
const char* const kClips[] = {"normal", "kowai", "tansaku1", "suiri1", "suiri2", "kintyou", "kubituri",
                              "button", "cancel", "zoom", "katan", "nuno", "get", "pera", "pikon1",
                              "pikon2", "keyopen", "gako", "startbutton", "heart"};

class Chapter1Resources : public eng::test::GameTest {
protected:
    // What is missing in the pack at `root`, one line each, naming the stage and the name.
    std::vector<std::string> check(const std::string& root) {
        // The root is a parameter so that the same check can run on the bundled pack and on a
        // damaged copy.
        auto& w = makeWorld(root);
        w.loadSceneNow("PreTitle");
        w.runFrames(3);
        StageDriver play(w);
        std::vector<std::string> missing;
        for (const StageNeeds& s : kStages) {
            const std::string stage = "stage 1_" + std::to_string(s.stage);
            // Cleared for each stage, or a refusal logged by an earlier one would be reported
            // again for this one.
            w.log.clear();
            w.loadSceneNow("Title");  // out of the previous stage, whose start would pass for this one's
            w.runFrames(2);
            // Without a stage there is no talk list to read, so this reports one line and goes on
            // to the next row, leaving this row's templates unchecked.
            if (!play.enter(1, s.stage) || !play.stage()) {
                missing.push_back(stage + ": the stage did not start");
                continue;
            }
            // The two texts are looked for separately in what was logged since the clear; the
            // script's number in the message comes from the table, not from the log.
            if (w.log.engineHas("refused") && w.log.engineHas("CSV/stg1_"))
                missing.push_back(stage + ": CSV/stg1_" + std::to_string(s.stage) + " was refused");
            for (int t = 1; t <= s.talks; ++t)
                if (!play.stage()->dicTalkListStgBase->count(t))
                    missing.push_back(stage + ": talk " + std::to_string(t) + " missing from CSV/stg1_" +
                                      std::to_string(s.stage));
            for (const Named& n : s.templates) {
                // Each template is really instantiated in the running stage's world, not just
                // resolved, because its children can only be looked up on an object. It is
                // destroyed before the next one is made.
                eng::ObjRef made = w.instantiate(n.path);
                if (!made) {
                    missing.push_back(stage + ": template " + n.path + " missing");
                    continue;
                }
                for (const char* c : n.children)
                    if (!childwidgets::child(made, c)) missing.push_back(stage + ": " + n.path + " has no child " + c);
                w.destroy(made);
            }
        }
        // Each item needs a zoom and an icon: item 3 asks for "ZmItem/ZmItem_item3" and
        // "icon/item3icon". These belong to the chapter, so they are checked once, after the
        // stages, and only resolved.
        for (int i = 1; i <= 9; ++i)
            for (std::string path : {"ZmItem/ZmItem_item" + std::to_string(i), "icon/item" + std::to_string(i) + "icon"})
                if (!w.resources().resolve(path, eng::ResourceKind::Json)) missing.push_back("chapter 1: " + path + " missing");
        for (const char* clip : kClips)
            if (!w.resources().resolve(std::string("Audio/") + clip, eng::ResourceKind::Audio))
                missing.push_back(std::string("chapter 1: clip Audio/") + clip + " missing");
        // The order is fixed: stages as in the table, with talks before templates, then items,
        // then clips. The test with the damaged pack compares the whole list and depends on it.
        return missing;
    }
};

TEST_F(Chapter1Resources, TheBundledPackHoldsEverythingTheChapterNames) {
    // The list is printed on failure, so one run shows everything that is missing.
    const auto missing = check(eng::test::resourceDir());
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Shows that the check can fail: it damages a copy of the pack in two places and expects exactly
// those two lines, so a false report elsewhere would fail the test too.
TEST_F(Chapter1Resources, AMissingChildAndAMissingTalkAreNamed) {
    const fs::path root = dataDir / "pack";
    // The damage is done to a copy in the test's data directory, leaving the bundled pack as it is
    // for other tests.
    fs::copy(eng::test::resourceDir(), root, fs::copy_options::recursive);
    // Tetsu's card taken out of view 3, and the last talk of stage 20 cut off.
    nlohmann::json bg = nlohmann::json::parse(std::ifstream(root / "Bg/Bg03.json"));
    for (auto& half : bg["children"])
        if (half["name"] == "1") {
            auto& kids = half["children"];
            for (auto it = kids.begin(); it != kids.end(); ++it)
                if ((*it)["name"] == "card_tetsu1") {
                    // Erasing invalidates the iterator, so the loop has to end right here.
                    kids.erase(it);
                    break;
                }
        }
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // check reads it.
    std::ofstream(root / "Bg/Bg03.json") << bg.dump(1);
    // Binary mode on reading and writing keeps the CR LF row ends as they are; the search below
    // looks for those very bytes.
    std::ifstream in(root / "CSV/stg1_20.csv", std::ios::binary);
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened again for writing.
    in.close();
    // The final CR stands at size - 2, so starting at size - 3 finds the row end before it. In
    // "a\r\nb\r\n", of 6 bytes, the search from 3 finds 1, and keeping cut + 2 = 3 bytes leaves
    // "a\r\n".
    const auto cut = script.rfind("\r\n", script.size() - 3);
    std::ofstream(root / "CSV/stg1_20.csv", std::ios::binary) << script.substr(0, cut + 2);

    const auto missing = check(root.string());
    // Many stages use Bg/Bg03, but only stage 1 lists the card, so just one line names it. Cutting
    // the last row of stage 20's script costs it talk 8, the highest the table asks for.
    EXPECT_EQ(missing, (std::vector<std::string>{"stage 1_1: Bg/Bg03 has no child 1/card_tetsu1",
                                                 "stage 1_20: talk 8 missing from CSV/stg1_20"}));
}

}  // namespace
