#pragma once
// A scrolled area: the object (with its subtree, the content) is moved by the content offset
// from where the scene placed it, while the visible box of `size` stays at that home place.
// Widgets and colliders below are clipped to the box (a zero size clips nothing).
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/ViewMapping.h"

namespace eng {

class ScrollView : public Component {
    ENG_COMPONENT(ScrollView, Component)
public:
    Vec2 size{};

    void awake() override;
    Vec2 contentOffset() const { return offset_; }
    void setContentOffset(Vec2 offset);
    // Back to where the scene placed the content.
    void resetPosition() { setContentOffset({}); }
    // Moves the content up by dy (down when negative), kept between the start position and
    // where the lowest shown collider below (what the player reads and drags) meets the
    // bottom of the box.
    void scrollBy(float dy);
    // The visible box in interface-world coordinates; false when nothing is clipped.
    bool clipBox(ViewRect& box) const;

private:
    void place();

    Vec2 offset_{};
    Vec2 home_{};
    bool awoken_ = false;
};

}  // namespace eng
