#include "engine/ui/UiClasses.h"

#include "engine/scene/ClassInfo.h"

namespace eng {

void registerUiClasses() {
    // One line per class: registerClass<Sprite>(); ...
}

}  // namespace eng
