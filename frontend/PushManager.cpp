/*
 * Looks up two managers on awake and stamps a reminder time on start; the calls that would reserve
 * or cancel a notification have empty bodies.
 */
#include "frontend/PushManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "frontend/MypageManager.h"
#include "stage/GameManager.h"

ENG_DEFINE_COMPONENT(PushManager)

void PushManager::describe(eng::ClassBuilder<PushManager>& b) {
    b.method("setTitleTest", &PushManager::setTitleTest);
}

void PushManager::awake() {
    GC_GameManager = eng::CompRef<GameManager>(getComponent<GameManager>());
    eng::ObjRef mgr = eng::world().find("SceneManager");
    // The scene may hold no "SceneManager", so the component is asked for only once the object is
    // found.
    MypageManager_ = eng::CompRef<MypageManager>(mgr ? mgr->getComponent<MypageManager>() : nullptr);
}

void PushManager::start() { setTitleTest(); }

void PushManager::setTitleTest() {
    const eng::Clock* clock = eng::platform().clock;
    // Without a platform clock tReminder keeps the value it had.
    if (clock) tReminder = clock->nowUtc() + std::chrono::seconds(60);
}

void PushManager::reserveGrowLocalPush(eng::SysSeconds) {}

void PushManager::cancelLocalPush(const std::string&) {}
