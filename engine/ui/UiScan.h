#pragma once
// One walk over the shown objects that collects what the renderer and the hit test need:
// widgets and enabled colliders with the panel alpha and depth and the scroll clip that
// apply to them, in tree order, and the interface camera's position.
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/ViewMapping.h"

namespace eng {

class Widget;
class BoxCollider;

struct UiContext {
    float alpha = 1;     // the enclosing panels' alphas multiplied
    int panelDepth = 0;  // of the nearest enclosing panel
    bool clipped = false;
    ViewRect clip;       // interface-world coordinates, when clipped
};

// Draw and hit order: panel depth, then the widget's depth, then tree order.
struct UiOrder {
    int panelDepth = 0;
    int depth = 0;
    int treeIndex = 0;
    friend bool operator<(const UiOrder& a, const UiOrder& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.treeIndex < b.treeIndex;
    }
};

struct WidgetEntry {
    Widget* widget = nullptr;
    UiContext context;
    UiOrder order;
};

struct ColliderEntry {
    BoxCollider* collider = nullptr;
    ViewRect box;  // interface-world coordinates
    UiContext context;
    UiOrder order;
};

struct UiScan {
    Vec3 camera{};  // world position of the first shown interface camera
    std::vector<WidgetEntry> widgets;      // sorted in draw order (bottom first)
    std::vector<ColliderEntry> colliders;  // tree order

    static UiScan widgetsOf(const World& world);
    static UiScan collidersOf(const World& world);
};

// The collider's box in interface-world coordinates (rotation is not taken into account).
ViewRect colliderBox(const BoxCollider& c);
bool contains(const ViewRect& r, Vec2 p);

}  // namespace eng
