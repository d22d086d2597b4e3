/*
 * Walks the object tree from the world's roots, parents before children, and gathers widgets or
 * colliders with the panel and scroll state that applies to them. The context is passed by value,
 * so what an object adds reaches its own components and its subtree but not its siblings. Widgets
 * are then sorted into draw order; colliders stay in tree order, so a caller looking for the
 * topmost must compare their order values.
 */
#include "engine/ui/UiScan.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace eng {
namespace {

// The raycast depth of a collider: its own widget's, else the highest below it.
int colliderDepth(const GameObject& o) {
    if (auto* w = o.getComponent<Widget>()) return w->depth;
    int best = 0;
    bool any = false;
    for (auto* w : o.getComponentsInChildren<Widget>()) {
        // The flag lets negative depths count: -5 and -3 give -3, not the initial 0.
        best = any ? std::max(best, w->depth) : w->depth;
        any = true;
    }
    return best;
}

class Walker {
public:
    Walker(UiScan& out, bool widgets, bool colliders) : out_(out), widgets_(widgets), colliders_(colliders) {}

    void visit(const GameObject& o, UiContext ctx) {
        // An inactive object hides its whole subtree, while a disabled component below is skipped
        // alone.
        if (!o.activeSelf()) return;
        for (auto& c : o.components()) {
            if (c->isDestroyed() || !c->enabled()) continue;
            if (auto* p = dynamic_cast<Panel*>(c.get())) {
                // Alphas multiply, so 0.5 inside 0.5 gives 0.25, but the depth is replaced by the
                // inner panel's.
                ctx.alpha *= p->alpha;
                ctx.panelDepth = p->depth;
            } else if (auto* s = dynamic_cast<ScrollView*>(c.get())) {
                ViewRect box;
                if (s->clipBox(box)) {
                    // Nested boxes narrow to their shared part. If they share none, the clip is
                    // empty but still marked as clipped.
                    ctx.clip = ctx.clipped ? intersection(ctx.clip, box) : box;
                    ctx.clipped = true;
                }
            } else if (!cameraSeen_ && dynamic_cast<UICamera*>(c.get())) {
                out_.camera = o.worldPosition();
                cameraSeen_ = true;
            }
        }
        // Runs after the loop, so a panel also applies to a widget listed before it on the same
        // object.
        collect(o, ctx);
        for (auto& child : o.children())
            if (auto* g = child.get()) visit(*g, ctx);
    }

private:
    void collect(const GameObject& o, const UiContext& ctx) {
        for (auto& c : o.components()) {
            if (c->isDestroyed() || !c->enabled()) continue;
            if (widgets_)
                if (auto* w = dynamic_cast<Widget*>(c.get()))
                    out_.widgets.push_back({w, ctx, {ctx.panelDepth, w->depth, index_++}});
            if (colliders_)
                if (auto* b = dynamic_cast<BoxCollider*>(c.get()))
                    out_.colliders.push_back({b, colliderBox(*b), ctx, {ctx.panelDepth, colliderDepth(o), index_++}});
        }
    }

    UiScan& out_;
    bool widgets_;
    bool colliders_;
    bool cameraSeen_ = false;
    int index_ = 0;
};

UiScan scan(const World& world, bool widgets, bool colliders) {
    UiScan out;
    Walker walker(out, widgets, colliders);
    for (auto& r : world.roots())
        if (auto* o = r.get()) walker.visit(*o, {});
    return out;
}

}  // namespace

UiScan UiScan::widgetsOf(const World& world) {
    UiScan out = scan(world, true, false);
    std::stable_sort(out.widgets.begin(), out.widgets.end(),
                     [](const WidgetEntry& a, const WidgetEntry& b) { return a.order < b.order; });
    return out;
}

UiScan UiScan::collidersOf(const World& world) { return scan(world, false, true); }

ViewRect colliderBox(const BoxCollider& c) {
    auto& o = c.object();
    Vec3 at = o.worldPosition();
    Vec3 s = o.lossyScale();
    // The centre offset follows the sign of the scale while the size does not: scale -2 turns
    // centre 10 into -20 and width 50 into 100.
    return {at.x + c.center.x * s.x, at.y + c.center.y * s.y, c.size.x * std::abs(s.x), c.size.y * std::abs(s.y)};
}

// Points on the edge count, so two touching boxes both contain their shared edge.
bool contains(const ViewRect& r, Vec2 p) {
    return p.x >= r.x - r.w / 2 && p.x <= r.x + r.w / 2 && p.y >= r.y - r.h / 2 && p.y <= r.y + r.h / 2;
}

}  // namespace eng
