#include "stage/StageClasses.h"

#include "engine/scene/ClassInfo.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"

void registerStageClasses() {
    eng::registerClass<GameManager>();
    eng::registerClass<StgBase>();
}
