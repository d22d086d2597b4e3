#pragma once
// Text in the widget's box: kept exactly as set, wrapped at the box width ("\n" always
// breaks), centred vertically and aligned horizontally by `alignment`.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Label : public Widget {
    ENG_COMPONENT(Label, Widget)
public:
    enum class Effect { None, Outline, Shadow };
    enum class Alignment { Left, Center, Right };

    std::string text;
    Color effectColor{0, 0, 0, 1};
    Effect effectStyle = Effect::None;
    float fontSize = 24;
    Alignment alignment = Alignment::Center;

    void draw(Canvas& canvas, const WidgetPlace& place) override;
    bool textBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out) override;
    TextStyle style(float panelAlpha) const;
};

}  // namespace eng
