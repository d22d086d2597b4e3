#pragma once
// Fixture of the item, file and zoom tests: the game scene with the bundled icon, item-zoom
// and person-zoom templates, numbered caption tables ("item caption N" on line N - 1, "person
// caption N" likewise), a zoom template of its own, clips for the sounds the file plays, and
// the item probe stage entered as chapter 9 stage 1 with input installed.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/ItemManager.h"
#include "tests/stage/ItemProbeStage.h"
#include "tests/stage/StageSceneTest.h"

class ItemSceneTest : public StageSceneTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path bundled = eng::test::resourceDir();
        for (const char* dir : {"icon", "ZmItem", "ZmChara"})
            fs::copy(bundled / dir, root / dir, fs::copy_options::recursive);
        fs::copy(fs::path(eng::test::fixtureDir()) / "items", root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const char* clip : {"get", "zoom", "cancel"})
            fs::copy_file(root / "Audio" / "button.wav", root / "Audio" / (std::string(clip) + ".wav"));
        writeResource("CSV/item.csv", numberedLines("item caption", 73));
        writeResource("CSV/chara.csv", numberedLines("person caption", 70));
        registerStage("Stg9_1", ItemProbeStage::classInfo());
        enterGame(9, 1);
        installInput();
        world().runSeconds(0.5);          // past the start-up fade
        probe().setAllNotActive(false);  // as the end of the fade-in gives the player the screen
        world().log.clear();
    }

    static std::string numberedLines(const std::string& text, int count) {
        std::string out;
        for (int n = 1; n <= count; ++n) out += text + " " + std::to_string(n) + "\n";
        return out;
    }

    ItemProbeStage& probe() { return *static_cast<ItemProbeStage*>(stage()); }
    GameManager& gm() { return gameManager(); }
    ItemManager& im() { return *world().at("SceneManager")->getComponent<ItemManager>(); }

    // The sounds played since the log was last cleared, in order.
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        for (const std::string& line : world().log.trace())
            if (line.rfind("sound ", 0) == 0) out.push_back(line.substr(6));
        return out;
    }
    eng::ObjRef icon(const std::string& name) { return world().findByName(name + "icon(Clone)", true); }
    eng::ObjRef zoom() { return im().goZmItem; }
    std::string caption() {
        eng::ObjRef label = zoom() ? zoom()->findChild("ZmItemLabel") : eng::ObjRef{};
        return label ? label->getComponent<eng::Label>()->text : "<no zoom>";
    }
    int overlayDepth() { return gm().goOverRay->getComponent<eng::Sprite>()->depth; }
    void selectItem(const std::string& name) { world().send("SceneManager", "selectItem", eng::Args{name}); }
};
