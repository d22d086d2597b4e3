#pragma once
// The draws of one frame, bottom first, with what cannot be seen left out: widgets whose
// alpha rounds to nothing, widgets wholly outside their clip or the screen, and widgets
// wholly under an opaque box drawn later. Each draw also knows whether a placeholder's name
// would run into a label drawn over it, in which case the name is left out.
#include <vector>

#include "engine/ui/UiScan.h"
#include "engine/ui/Widget.h"

namespace eng {

struct DrawItem {
    Widget* widget = nullptr;
    WidgetPlace place;
    bool clipped = false;
    ViewRect clip;  // camera offset applied, when clipped
};

class DrawList {
public:
    static std::vector<DrawItem> of(const UiScan& scan, Canvas& canvas);
};

}  // namespace eng
