#pragma once
// A picture from an atlas: the resource picture at atlas + "/" + spriteName. No atlas or an
// empty name draws nothing; a name without a picture draws the canvas's placeholder.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite : public Widget {
    ENG_COMPONENT(Sprite, Widget)
public:
    std::string atlas;
    std::string spriteName;
    bool flipX = false;
    bool flipY = false;

    // The part shown from the left, always within 0..1 however it was set.
    float fillAmount() const;
    void setFillAmount(float f) { fill_ = f; }

    void draw(Canvas& canvas, const WidgetPlace& place) override;
    bool paintBounds(Canvas& canvas, const WidgetPlace& place, ViewRect& out) override;
    bool opaqueBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out) override;
    bool nameBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out) override;
    // The resource path this sprite shows ("" when it shows nothing).
    std::string picturePath() const;

private:
    const std::string& resolvedFile();
    // What the placeholder says, looked up with the file.
    const std::optional<PictureCaption>& caption();

    float fill_ = 1;
    std::string resolvedFor_;   // the picture path the cached file belongs to
    std::string resolvedFile_;  // "" when the resource has no picture
    std::optional<PictureCaption> caption_;
    bool resolved_ = false;
};

}  // namespace eng
