#include "app/AllClasses.h"

#include "core/CoreClasses.h"
#include "engine/ui/UiClasses.h"
#include "frontend/FrontendClasses.h"
#include "stage/StageClasses.h"

void registerAllClasses() {
    eng::registerUiClasses();
    registerCoreClasses();
    registerStageClasses();
    registerFrontendClasses();
}
