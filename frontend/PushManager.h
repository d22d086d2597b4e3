#pragma once
// Local notifications. The game schedules none: the component only keeps its managers and
// works out a reminder time that nothing uses, so a scene can carry it unchanged.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/services/Clock.h"

class GameManager;
class MypageManager;

class PushManager : public eng::Component {
    ENG_COMPONENT(PushManager, eng::Component)
public:
    void awake() override;
    void start() override;

    // Works out the time 60 seconds from now; schedules nothing.
    void setTitleTest();
    void reserveGrowLocalPush(eng::SysSeconds now);
    void cancelLocalPush(const std::string& label);

    eng::CompRef<GameManager> GC_GameManager;    // on this object, or none
    eng::CompRef<MypageManager> MypageManager_;  // on "SceneManager", or none
    eng::SysSeconds tReminder{};
};
