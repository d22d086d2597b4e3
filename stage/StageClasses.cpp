#include "stage/StageClasses.h"

#include "engine/scene/ClassInfo.h"
#include "stage/GameManager.h"
#include "stage/TypingText.h"

void registerStageClasses() {
    eng::registerClass<GameManager>();
    eng::registerClass<TypingText>();
}
