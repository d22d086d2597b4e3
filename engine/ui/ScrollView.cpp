#include "engine/ui/ScrollView.h"

#include <cmath>

namespace eng {

ENG_DEFINE_COMPONENT(ScrollView)

void ScrollView::describe(ClassBuilder<ScrollView>& b) {
    b.field("size", &ScrollView::size);
    b.field("contentOffset", &ScrollView::offset_);
    b.method("resetPosition", &ScrollView::resetPosition);
}

void ScrollView::awake() {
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

bool ScrollView::clipBox(ViewRect& box) const {
    if (size.x <= 0 || size.y <= 0) return false;
    auto& o = object();
    Vec3 at = o.worldPosition();
    Vec3 parentScale = o.parent() ? o.parent()->lossyScale() : Vec3{1, 1, 1};
    Vec3 scale = o.lossyScale();
    box = {at.x - offset_.x * parentScale.x, at.y - offset_.y * parentScale.y,
           size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
    return true;
}

}  // namespace eng
