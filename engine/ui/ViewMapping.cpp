/*
 * Fits the virtual screen into the device at one scale, centred, and converts points both ways.
 * Virtual coordinates start in the middle with y up and hold rectangles by their centre; device
 * coordinates start at the top left with y down and hold them by that corner.
 */
#include "engine/ui/ViewMapping.h"

#include <algorithm>

namespace eng {

// Sizes are raised to at least 1 so that scale_ stays above zero, as toVirtual() divides by it.
ViewMapping::ViewMapping(int deviceWidth, int deviceHeight)
    : deviceW_(std::max(1, deviceWidth)), deviceH_(std::max(1, deviceHeight)) {
    // The smaller ratio keeps everything visible: twice the virtual width and three times its
    // height give scale 2, with bars above and below.
    scale_ = std::min(deviceW_ / kVirtualWidth, deviceH_ / kVirtualHeight);
    float w = kVirtualWidth * scale_;
    float h = kVirtualHeight * scale_;
    viewport_ = {(deviceW_ - w) / 2, (deviceH_ - h) / 2, w, h};
}

Vec2 ViewMapping::toDevice(Vec2 v) const {
    return {viewport_.x + (v.x + kVirtualWidth / 2) * scale_,
            viewport_.y + (kVirtualHeight / 2 - v.y) * scale_};
}

Vec2 ViewMapping::toVirtual(Vec2 d) const {
    return {(d.x - viewport_.x) / scale_ - kVirtualWidth / 2,
            kVirtualHeight / 2 - (d.y - viewport_.y) / scale_};
}

DeviceRect ViewMapping::toDeviceRect(const ViewRect& r) const {
    Vec2 topLeft = toDevice({r.x - r.w / 2, r.y + r.h / 2});
    return {topLeft.x, topLeft.y, r.w * scale_, r.h * scale_};
}

// Written as a negation so that a NaN size counts as empty.
bool isEmpty(const ViewRect& r) { return !(r.w > 0 && r.h > 0); }

// Spans -10..10 and 5..25 share 5..10: centre 7.5, width 5. Separate boxes get size 0.
ViewRect intersection(const ViewRect& a, const ViewRect& b) {
    float x0 = std::max(a.x - a.w / 2, b.x - b.w / 2), x1 = std::min(a.x + a.w / 2, b.x + b.w / 2);
    float y0 = std::max(a.y - a.h / 2, b.y - b.h / 2), y1 = std::min(a.y + a.h / 2, b.y + b.h / 2);
    return {(x0 + x1) / 2, (y0 + y1) / 2, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

DeviceRect intersection(const DeviceRect& a, const DeviceRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Boxes that only touch do not overlap.
bool overlaps(const ViewRect& a, const ViewRect& b) { return !isEmpty(intersection(a, b)); }

bool inside(const ViewRect& inner, const ViewRect& outer) {
    return inner.x - inner.w / 2 >= outer.x - outer.w / 2 && inner.x + inner.w / 2 <= outer.x + outer.w / 2 &&
           inner.y - inner.h / 2 >= outer.y - outer.h / 2 && inner.y + inner.h / 2 <= outer.y + outer.h / 2;
}

}  // namespace eng
