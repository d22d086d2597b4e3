#include "stage/StageClasses.h"

#include "engine/scene/ClassInfo.h"
#include "stage/GameManager.h"
#include "stage/GameOverManager.h"
#include "stage/StartStageManager.h"
#include "stage/TypingText.h"

void registerStageClasses() {
    eng::registerClass<GameManager>();
    eng::registerClass<GameOverManager>();
    eng::registerClass<StartStageManager>();
    eng::registerClass<TypingText>();
}
