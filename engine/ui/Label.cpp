#include "engine/ui/Label.h"

namespace eng {

ENG_DEFINE_COMPONENT(Label)

void Label::describe(ClassBuilder<Label>& b) {
    b.field("text", &Label::text);
    b.field("effectColor", &Label::effectColor);
    b.field("effectStyle", &Label::effectStyle);
    b.field("fontSize", &Label::fontSize);
    b.field("alignment", &Label::alignment);
}

TextStyle Label::style(float panelAlpha) const {
    TextStyle s;
    s.size = fontSize;
    s.color = tint(panelAlpha);
    if (effectStyle == Effect::Outline)
        s.outline = {effectColor.r, effectColor.g, effectColor.b, effectColor.a * s.color.a};
    s.hAlign = alignment == Alignment::Left ? HAlign::Left
               : alignment == Alignment::Right ? HAlign::Right
                                               : HAlign::Center;
    s.vAlign = VAlign::Middle;
    s.wrap = width > 0;
    return s;
}

// The label's box; a box without size is the text's own extent, placed as drawText places it.
bool Label::textBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out) {
    if (text.empty()) return false;
    const ViewRect& r = place.rect;
    if (r.w > 0 && r.h > 0) {
        out = r;
        return true;
    }
    Vec2 size = canvas.measureText(text, fontSize, width > 0 ? r.w : 0);
    float x = alignment == Alignment::Left    ? r.x - r.w / 2 + size.x / 2
              : alignment == Alignment::Right ? r.x + r.w / 2 - size.x / 2
                                              : r.x;
    out = {x, r.y, size.x + 2, size.y + 2};  // the shadow or outline reaches a pixel further
    return size.x > 0;
}

void Label::draw(Canvas& canvas, const WidgetPlace& place) {
    if (text.empty()) return;
    TextStyle s = style(place.alpha);
    if (effectStyle == Effect::Shadow) {
        // The shadow is the same text in the effect colour, one pixel down and right.
        TextStyle shadow = s;
        shadow.color = {effectColor.r, effectColor.g, effectColor.b, effectColor.a * s.color.a};
        ViewRect box = place.rect;
        box.x += 1;
        box.y -= 1;
        canvas.drawText(text, box, shadow);
    }
    canvas.drawText(text, place.rect, s);
}

}  // namespace eng
