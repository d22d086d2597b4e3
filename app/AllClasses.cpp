#include "app/AllClasses.h"

#include "core/CoreClasses.h"
#include "engine/ui/UiClasses.h"

void registerAllClasses() {
    eng::registerUiClasses();
    registerCoreClasses();
}
