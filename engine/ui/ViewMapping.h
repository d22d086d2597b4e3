#pragma once
// Virtual interface pixels <-> device pixels. The interface is laid out in a fixed portrait
// space (origin at the centre, y up); the device shows it scaled to fit, centred, with bars
// on the sides that do not match its shape.
#include "engine/scene/Math.h"

namespace eng {

inline constexpr float kVirtualWidth = 540.0f;
inline constexpr float kVirtualHeight = 959.0f;

// A box in virtual pixels: centre and size.
struct ViewRect {
    float x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

// Boxes in virtual pixels: empty (no area, or not a number), the common part, whether two
// share any area, whether one lies wholly within another.
bool isEmpty(const ViewRect& r);
ViewRect intersection(const ViewRect& a, const ViewRect& b);
bool overlaps(const ViewRect& a, const ViewRect& b);
bool inside(const ViewRect& inner, const ViewRect& outer);

// A box in device pixels: top-left corner and size, y down.
struct DeviceRect {
    float x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The common part of two device boxes (no area where they do not meet).
DeviceRect intersection(const DeviceRect& a, const DeviceRect& b);

class ViewMapping {
public:
    // A device of width x height pixels; sizes below one pixel count as one.
    ViewMapping(int deviceWidth, int deviceHeight);

    float scale() const { return scale_; }
    int deviceWidth() const { return deviceW_; }
    int deviceHeight() const { return deviceH_; }
    // The part of the device that shows the virtual space (everything outside is bars).
    DeviceRect viewport() const { return viewport_; }

    Vec2 toDevice(Vec2 v) const;
    Vec2 toVirtual(Vec2 d) const;
    DeviceRect toDeviceRect(const ViewRect& r) const;

private:
    int deviceW_;
    int deviceH_;
    float scale_;
    DeviceRect viewport_;
};

}  // namespace eng
