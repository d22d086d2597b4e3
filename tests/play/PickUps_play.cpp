// Every pick-up of the bundled pack (a button of a view or zoom template that gains an item
// when tapped) gives its item once. Each is tapped the way an impatient player taps it: twice
// a frame apart, then again a second later under the gain's zoom; the item is held once. The
// view or zoom is then built again, with the item still held and once it is used up: the
// pick-up is gone and a tap where it lay gains nothing.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "stage/GameManager.h"
#include "stage/SceneOps.h"
#include "stage/StgBase.h"
#include "tests/play/Chapter1Play.h"

namespace fs = std::filesystem;

namespace {

struct PickUp {
    std::string folder;    // "Bg" (a view) or "Still" (a zoom)
    std::string name;      // the template's name
    std::string path;      // the pick-up's path below the template's root
    std::string item;
};
void PrintTo(const PickUp& p, std::ostream* os) { *os << p.folder << "/" << p.name << ": " << p.path; }

void collect(const nlohmann::json& node, const std::string& path, const PickUp& in, std::vector<PickUp>& out) {
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.value("class", "") == "BtnMng" && c.value("strFuncName", "") == "ctrlGetItem" && c.contains("strArrArg"))
            out.push_back({in.folder, in.name, path, c["strArrArg"][0].get<std::string>()});
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        const std::string name = child.value("name", "");
        collect(child, path.empty() ? name : path + "/" + name, in, out);
    }
}

// Every pick-up in the pack's view and zoom templates.
std::vector<PickUp> packPickUps() {
    std::vector<PickUp> out;
    for (const char* folder : {"Bg", "Still"}) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(eng::test::resourceDir() + "/" + folder))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::ifstream in(f);
            collect(nlohmann::json::parse(in), "", {folder, f.stem().string(), "", ""}, out);
        }
    }
    return out;
}

class PackPickUps : public Chapter1Play, public ::testing::WithParamInterface<PickUp> {
protected:
    // The template built as the stage builds it: a view into the bottom layer, a zoom into the
    // middle one.
    eng::ObjRef build(const PickUp& p) {
        if (p.folder == "Bg") {
            stg().resetBg();
            stg().setBg(p.name);
            return stg().goBg;
        }
        stg().setBgZm(p.name);
        return stg().goZmBg;
    }
    // What the room shows when the pick-up is there to find: the parts that hold it.
    static void revealHolders(const eng::ObjRef& root, const eng::ObjRef& pickUp) {
        for (eng::ObjRef o = pickUp ? pickUp->parent() : eng::ObjRef{}; o && o != root; o = o->parent())
            sceneops::show(o, true);
    }
    // What the room lays over the find until the player removes it (a lid, a cover) taken away.
    void uncover(const eng::ObjRef& root, const eng::ObjRef& pickUp, eng::Vec2 at) {
        for (int i = 0; i < 8; ++i) {
            eng::ObjRef hit = eng::Input::hitTest(world(), at);
            if (!hit || hit == pickUp || !below(root, hit)) return;
            sceneops::show(hit, false);
        }
    }
    static bool below(const eng::ObjRef& root, eng::ObjRef o) {
        for (o = o ? o->parent() : eng::ObjRef{}; o; o = o->parent())
            if (o == root) return true;
        return false;
    }
    int heldCount(const std::string& item) {
        return int(std::count(stg().listStrItem.begin(), stg().listStrItem.end(), item));
    }
    void closeGainZoom() {
        ASSERT_TRUE(tapIn(play->game()->goItemBack, "batu"));
        // The stage may follow the gain with a talk: tapped through.
        for (int i = 0; i < 3 && play->runUntil([&] { return play->talking(); }, 0.5); ++i) play->tapThroughTalk();
    }
};

TEST(PackPickUpsList, ThePackHoldsPickUps) {
    const std::vector<PickUp> all = packPickUps();
    EXPECT_GE(all.size(), 10u) << "the template scan found too few pick-ups to mean anything";
}

TEST_P(PackPickUps, GivesItsItemOnce) {
    const PickUp& p = GetParam();
    enterStage(6);  // a room of the pack; the pick-ups are the framework's, not the room's
    ASSERT_TRUE(play->runUntil([&] { return static_cast<bool>(stg().goHelp); }, 3));
    ASSERT_TRUE(tapIn(stg().goHelp, "Close"));
    openSearch();
    stg().listStrItem.clear();  // whatever the room starts with, this item is not among it
    eng::ObjRef root = build(p);
    ASSERT_TRUE(root) << p.name;
    eng::ObjRef pickUp = root->findChild(p.path);
    ASSERT_TRUE(pickUp);
    revealHolders(root, pickUp);
    sceneops::show(pickUp, true);
    const eng::Vec3 at = pickUp->worldPosition();
    uncover(root, pickUp, {at.x, at.y});
    ASSERT_TRUE(play->tap(pickUp));
    EXPECT_FALSE(pickUp->activeSelf()) << "the pick-up goes with its gain";
    play->tapAt({at.x, at.y});
    EXPECT_EQ(heldCount(p.item), 1) << "tapped twice a frame apart";
    world().runFrames(60);
    play->tapAt({at.x, at.y});
    EXPECT_EQ(heldCount(p.item), 1) << "tapped again under the gain's zoom";
    closeGainZoom();

    for (const bool usedUp : {false, true}) {
        if (usedUp) std::erase(stg().listStrItem, p.item);
        root = build(p);
        pickUp = root->findChild(p.path);
        revealHolders(root, pickUp);
        EXPECT_FALSE(pickUp->activeSelf()) << (usedUp ? "used up" : "held") << ": the rebuilt pick-up shows";
        play->tap(pickUp);
        world().runFrames(30);
        EXPECT_EQ(heldCount(p.item), usedUp ? 0 : 1) << (usedUp ? "used up" : "held") << ": gained again";
    }
}

INSTANTIATE_TEST_SUITE_P(Pack, PackPickUps, ::testing::ValuesIn(packPickUps()),
                         [](const ::testing::TestParamInfo<PickUp>& i) {
                             std::string n = i.param.name + "_" + i.param.path;
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
                             return n;
                         });

}  // namespace
