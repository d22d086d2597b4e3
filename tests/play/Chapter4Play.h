#pragma once
// Chapter 4 played as a player plays it: the game started on the bundled pack, the store of a
// player who has reached the stage, the stage entered through the relay as the between-stages
// scene enters it, talks tapped through, answers, topics, icons and hotspots tapped through the
// input system, and each route out followed to the scene it loads.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "engine/scene/GameObject.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/StageDriver.h"

class Chapter4Play : public eng::test::GameTest {
protected:
    static constexpr int kStages = 37;

    // A store in which every stage of chapter 4 up to `stage` is open and those before it
    // cleared; the game started; the stage entered.
    void enterStage(int stage);
    // The same stage entered again in the running game (a replay of another route).
    void reenter(int stage);

    StgBase& stg() { return *play->stage(); }
    template <class T>
    T& as() { return dynamic_cast<T&>(*play->stage()); }
    GameManager& gm() { return *play->game(); }
    AppManager& app() { return *AppManager::instance(); }

    // The talk whose row was shown last, or 0.
    int talkNow() const;
    // Waits for the next talk and checks that it is `talk`; false when another or none opens.
    bool expectTalk(int talk, double maxSeconds = 10);
    // expectTalk, then every row tapped through.
    bool playTalk(int talk, double maxSeconds = 10);
    void playTalks(const std::vector<int>& talks);

    // The result route to stage `next` has reached the between-stages scene with the
    // progress written: `from` cleared, `next` open and recorded as the next stage.
    void expectResult(int from, int next);
    // The ending route has loaded the game scene again with stage `next` attached.
    void expectEnding(int next);
    // The ending panel of `number` shows with its "Title" child, and the title follows it.
    void expectPanelAndTitle(const std::string& number);

    // Taps.
    bool tapPath(const eng::ObjRef& obj) { return play->tap(obj); }
    bool tapStanding();                          // the standing character
    bool chooseTopic(int n);                     // "Talk" + n of the open topic menu
    bool openFile();                             // the footer's File button
    bool openSearch();                           // the footer's Search button
    bool selectIcon(const std::string& entry);   // an icon of the open file, "item24" / "char4"
    bool tapViewChild(const std::string& path);  // a child of the current view
    bool answer(const std::string& label) { return play->answer(label); }
    bool idle(double seconds = 1.2);             // runs the clock; true when no talk opened

    bool shown(const eng::ObjRef& obj) const { return obj && obj->activeInHierarchy(); }
    bool viewChildShown(const std::string& path);
    int sounds(const std::string& name) const;

    std::unique_ptr<StageDriver> play;

private:
    std::size_t seen_ = 0;  // talk rows already played
};
