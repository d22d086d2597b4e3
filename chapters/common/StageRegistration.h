#pragma once
// A stage class registered twice over, as every chapter's registration does: with the engine
// (scenes and messages find it by name) and with the stage registry (the game scene attaches
// it by its plain name).
#include "engine/scene/ClassInfo.h"
#include "stage/StageRegistry.h"

template <class T>
void addStage() {
    eng::registerClass<T>();
    StageRegistry::add<T>();
}
