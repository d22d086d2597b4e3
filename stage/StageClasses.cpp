/*
 * Hands the stage framework's component classes to the engine's class table one by one. A new
 * framework component needs both its include and its own line here before a scene or template file
 * can name it.
 */
#include "stage/StageClasses.h"

#include "engine/scene/ClassInfo.h"
#include "stage/GameManager.h"
#include "stage/GarekiManager.h"
#include "stage/GameOverManager.h"
#include "stage/ItemManager.h"
#include "stage/SelectedItemLabel.h"
#include "stage/StartStageManager.h"
#include "stage/TimeCount.h"
#include "stage/TypingText.h"
#include "stage/jikanseigen.h"
#include "stage/still46_Manager.h"

void registerStageClasses() {
    eng::registerClass<GameManager>();
    eng::registerClass<GarekiManager>();
    eng::registerClass<GameOverManager>();
    eng::registerClass<ItemManager>();
    eng::registerClass<SelectedItemLabel>();
    eng::registerClass<StartStageManager>();
    eng::registerClass<TimeCount>();
    eng::registerClass<TypingText>();
    eng::registerClass<jikanseigen>();
    eng::registerClass<still46_Manager>();
}
