/*
 * Gathers the registration calls of the engine's UI, the core, stage and frontend code and the
 * five chapters behind one function for start-up.
 */
#include "app/AllClasses.h"

#include "chapters/ChapterClasses.h"
#include "core/CoreClasses.h"
#include "engine/ui/UiClasses.h"
#include "frontend/FrontendClasses.h"
#include "stage/StageClasses.h"

void registerAllClasses() {
    eng::registerUiClasses();
    registerCoreClasses();
    registerStageClasses();
    registerFrontendClasses();
    registerChapter1Classes();
    registerChapter2Classes();
    registerChapter3Classes();
    registerChapter4Classes();
    registerChapter5Classes();
}
