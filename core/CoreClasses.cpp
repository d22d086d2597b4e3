#include "core/CoreClasses.h"

#include "engine/scene/ClassInfo.h"

void registerCoreClasses() {
    // One line per class: eng::registerClass<AppManager>(); ...
}
