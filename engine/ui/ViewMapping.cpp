#include "engine/ui/ViewMapping.h"

#include <algorithm>

namespace eng {

ViewMapping::ViewMapping(int deviceWidth, int deviceHeight)
    : deviceW_(std::max(1, deviceWidth)), deviceH_(std::max(1, deviceHeight)) {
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

}  // namespace eng
