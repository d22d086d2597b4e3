#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Below half a step of 1/255 nothing reaches the screen.
bool invisible(float alpha) { return alpha * 255 < 0.5f; }

// Device pixels [x0, x1) x [y0, y1).
struct Pixels {
    long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool within(const Pixels& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    Pixels meet(const Pixels& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The pixels a clip lets through, rounded as the canvas rounds it.
Pixels clipPixels(const DeviceRect& d) {
    return {std::lround(d.x), std::lround(d.y), std::lround(d.x + d.w), std::lround(d.y + d.h)};
}

// Every pixel a draw inside `d` may touch: one more on each side than its edges reach.
Pixels reachPixels(const DeviceRect& d) {
    return {long(std::floor(d.x)) - 1, long(std::floor(d.y)) - 1, long(std::ceil(d.x + d.w)) + 1,
            long(std::ceil(d.y + d.h)) + 1};
}

// The pixels a box fill or copy certainly covers: its position and size cut to whole pixels,
// as the renderer cuts them.
Pixels coveredPixels(const DeviceRect& d) {
    long x = long(d.x), y = long(d.y);
    return {x, y, x + long(d.w), y + long(d.h)};
}

// A candidate draw with the pixels it may touch.
struct Candidate {
    DrawItem item;
    Pixels clip;   // what its clip (or the screen) lets through
    Pixels reach;  // clip, and where known the widget's bounds
    bool hidden = false;
};

WidgetPlace placeOf(const WidgetEntry& e, const Vec3& camera) {
    auto& o = e.widget->object();
    Vec3 at = o.worldPosition();
    Vec3 s = o.lossyScale();
    return {{at.x - camera.x, at.y - camera.y, e.widget->width * std::abs(s.x), e.widget->height * std::abs(s.y)},
            o.worldRotationZ(),
            e.context.alpha};
}

std::vector<Candidate> candidates(const UiScan& scan, Canvas& canvas) {
    const ViewMapping map = canvas.mapping();
    std::vector<Candidate> out;
    out.reserve(scan.widgets.size());
    for (auto& e : scan.widgets) {
        if (invisible(e.widget->color.a * e.context.alpha)) continue;
        Candidate c;
        c.item = {e.widget, placeOf(e, scan.camera), e.context.clipped, e.context.clip};
        DeviceRect clip = map.viewport();
        if (c.item.clipped) {
            c.item.clip.x -= scan.camera.x;
            c.item.clip.y -= scan.camera.y;
            clip = intersection(map.toDeviceRect(c.item.clip), clip);
        }
        c.clip = clipPixels(clip);
        c.reach = c.clip;
        ViewRect bounds;
        if (e.widget->paintBounds(canvas, c.item.place, bounds)) {
            if (isEmpty(bounds)) continue;
            c.reach = c.reach.meet(reachPixels(map.toDeviceRect(bounds)));
        }
        if (c.reach.empty()) continue;
        out.push_back(c);
    }
    return out;
}

// Top down: a draw whose pixels all lie under an opaque box drawn after it cannot be seen.
void hideCovered(std::vector<Candidate>& list, Canvas& canvas) {
    const ViewMapping map = canvas.mapping();
    std::vector<Pixels> covers;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        it->hidden = std::any_of(covers.begin(), covers.end(), [&](const Pixels& p) { return it->reach.within(p); });
        if (it->hidden) continue;
        ViewRect box;
        if (!it->item.widget->opaqueBox(canvas, it->item.place, box) || isEmpty(box)) continue;
        Pixels cover = coveredPixels(map.toDeviceRect(box));
        // A scaled copy cut by a clip may round its cut edge either way: a pixel less there.
        if (it->item.clipped) cover = {cover.x0 + 1, cover.y0 + 1, cover.x1 - 1, cover.y1 - 1};
        cover = cover.meet(it->clip);
        if (!cover.empty()) covers.push_back(cover);
    }
    std::erase_if(list, [](const Candidate& c) { return c.hidden; });
}

// A placeholder's name is left out where a label drawn above it meets the name.
void hideCrossedNames(std::vector<Candidate>& list, Canvas& canvas) {
    std::vector<ViewRect> labels;  // text boxes of the draws above the current one
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        ViewRect name;
        if (!labels.empty() && it->item.widget->nameBox(canvas, it->item.place, name))
            it->item.place.nameShown =
                std::none_of(labels.begin(), labels.end(), [&](const ViewRect& l) { return overlaps(l, name); });
        ViewRect text;
        if (it->item.widget->textBox(canvas, it->item.place, text)) {
            if (it->item.clipped) text = intersection(text, it->item.clip);
            if (!isEmpty(text)) labels.push_back(text);
        }
    }
}

}  // namespace

std::vector<DrawItem> DrawList::of(const UiScan& scan, Canvas& canvas) {
    std::vector<Candidate> list = candidates(scan, canvas);
    hideCovered(list, canvas);
    hideCrossedNames(list, canvas);
    std::vector<DrawItem> out;
    out.reserve(list.size());
    for (auto& c : list) out.push_back(c.item);
    return out;
}

}  // namespace eng
