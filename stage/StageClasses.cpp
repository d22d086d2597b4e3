#include "stage/StageClasses.h"

#include "engine/scene/ClassInfo.h"
#include "stage/GameManager.h"

void registerStageClasses() {
    eng::registerClass<GameManager>();
}
