#pragma once
// The my page played as a player: the game started, the store prepared, "MyPage" entered
// through the relay, buttons tapped by path and the clock stepped; labels, sounds, scene
// loads and the store read back. Shared by the my page's tests.
#include <string>
#include <vector>

#include "core/MyCSVLoad.h"
#include "core/PPManager.h"
#include "engine/ui/Label.h"
#include "frontend/MypageManager.h"
#include "tests/stage/ScenePlayer.h"

class MyPagePlayer : public ScenePlayer {
protected:
    static constexpr int kCounts[6] = {0, 28, 35, 32, 37, 32};

    // A chapter's flag string, '1' at the given positions.
    static std::string flags(int chapter, std::vector<int> ones = {}) {
        std::string s(std::size_t(kCounts[chapter]), '0');
        for (int i : ones) s[std::size_t(i)] = '1';
        return s;
    }
    // A player past the first run: all ten stage strings as given (default all '0'), chapter
    // 2 open when asked, and the tickets.
    void returningPlayer(int freeTickets, int stockTickets) {
        prefs.setInt("iFirstKidou", 1);
        for (int ch = 1; ch <= 5; ++ch) {
            prefs.setString("sStage" + std::to_string(ch) + "_Comp", flags(ch));
            prefs.setString("sStage" + std::to_string(ch) + "_Lock_Open", flags(ch));
        }
        prefs.setInt("iNowTicketNo", freeTickets);
        prefs.setInt("iStockTicketNo", stockTickets);
    }
    // Enters the my page from the title through the relay, with the network reachable.
    void enterMyPage(bool reachable = true) {
        start();
        network.setReachable(reachable);
        world().log.clear();
        app().strLoadScene = "MyPage";
        app().setMoveScene("Load");
        world().runFrames(3);
        ASSERT_EQ(world().activeScene(), "MyPage");
        tStart = world().time();
        loadsAtEntry = sceneLoads().size();
    }
    MypageManager& manager() { return *world().at("SceneManager")->getComponent<MypageManager>(); }
    std::string text(const std::string& path) {
        eng::ObjRef o = world().at(path);
        auto* l = o ? o->getComponent<eng::Label>() : nullptr;
        return l ? l->text : "<no label at " + path + ">";
    }
    std::string line(int n) { return MyCSVLoad::_TextReplacement(app().strAppManagerLoadText[n], '@'); }
    bool played(const std::string& sound) { return sounds(sound) > 0; }
    // Scene loads since the my page was entered, after `seconds` more.
    std::vector<std::string> loadsAfter(double seconds) {
        world().runSeconds(seconds);
        auto all = sceneLoads();
        return {all.begin() + std::ptrdiff_t(std::min(loadsAtEntry, all.size())), all.end()};
    }
    // Opens the chapter list and lets it grow in, so its buttons can be hit.
    void openChapterList() {
        tap("BottomObj/SelectStageBtn");
        world().runSeconds(0.4);
    }
    void openStageList(int chapter) {
        openChapterList();
        tap("MiddleObj/SelectStagePopup/SelectBtns/" + std::to_string(chapter));
    }
    static std::string stageList(int chapter) {
        return "MiddleObj/SelectStory_Stage" + std::to_string(chapter) + "Popup(Clone)";
    }
    static std::string stageButton(int chapter, int stage) {
        return stageList(chapter) + "/SelectBtns/Scroll View/col_Area/Btns/" + std::to_string(stage);
    }

    std::size_t loadsAtEntry = 0;
};
