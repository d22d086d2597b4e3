/*
 * Scrolls by moving its own object: the position is the one found at awake plus the content
 * offset. The visible box is worked out by taking the offset off again, so it stays still while
 * the content moves.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UiScan.h"

namespace eng {

ENG_DEFINE_COMPONENT(ScrollView)

void ScrollView::describe(ClassBuilder<ScrollView>& b) {
    b.field("size", &ScrollView::size);
    b.field("contentOffset", &ScrollView::offset_);
    b.method("resetPosition", &ScrollView::resetPosition);
}

void ScrollView::awake() {
    // The home position must be read before place() adds the offset; until then setContentOffset
    // only stores its value.
    home_ = {object().localPosition.x, object().localPosition.y};
    awoken_ = true;
    place();
}

void ScrollView::setContentOffset(Vec2 offset) {
    offset_ = offset;
    if (awoken_) place();
}

void ScrollView::place() {
    object().localPosition.x = home_.x + offset_.x;
    object().localPosition.y = home_.y + offset_.y;
}

void ScrollView::scrollBy(float dy) {
    ViewRect box;
    if (!clipBox(box)) return;
    float lowest = box.y - box.h / 2;
    for (auto* c : object().getComponentsInChildren<BoxCollider>()) {
        if (!c->isActiveAndEnabled()) continue;
        ViewRect r = colliderBox(*c);
        lowest = std::min(lowest, r.y - r.h / 2);
    }
    float scale = object().parent() ? std::abs(object().parent()->lossyScale().y) : 1;
    if (scale <= 0) return;
    float atStart = lowest - offset_.y * scale;
    // Taking the offset off gives the content's bottom at the start. For a box bottom at -200,
    // scale 1, offset 100 and lowest collider edge at -400, atStart is -500 and most is 300.
    float most = std::max(0.0f, (box.y - box.h / 2 - atStart) / scale);
    setContentOffset({offset_.x, std::clamp(offset_.y + dy, 0.0f, most)});
}

bool ScrollView::clipBox(ViewRect& box) const {
    if (size.x <= 0 || size.y <= 0) return false;
    auto& o = object();
    Vec3 at = o.worldPosition();
    Vec3 parentScale = o.parent() ? o.parent()->lossyScale() : Vec3{1, 1, 1};
    Vec3 scale = o.lossyScale();
    // The offset is in the parent's units, hence the parent's scale here and the object's own for
    // the size.
    box = {at.x - offset_.x * parentScale.x, at.y - offset_.y * parentScale.y,
           size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
    return true;
}

}  // namespace eng
