#pragma once
// The base of everything drawn: colour with alpha, a size around the object's position (the
// pivot is the centre) and a depth that orders it among the widgets of its panel.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Where a widget is drawn this frame, worked out by the renderer.
struct WidgetPlace {
    ViewRect rect;       // virtual pixels, camera offset applied
    float rotation = 0;  // degrees, counter-clockwise
    float alpha = 1;     // of the enclosing panels, multiplied
    bool nameShown = true;  // placeholders: false where a label drawn over it meets the name
};

class Widget : public Component {
    ENG_COMPONENT(Widget, Component)
public:
    Color color;
    float width = 100;
    float height = 100;
    int depth = 0;

    // Draws the widget; the base draws nothing.
    virtual void draw(Canvas& canvas, const WidgetPlace& place);
    // What the renderer needs to leave out what cannot be seen. Each returns false when it
    // cannot tell, which is always safe.
    // The box that holds every pixel the widget draws.
    virtual bool paintBounds(Canvas& canvas, const WidgetPlace& place, ViewRect& out);
    // A box that the widget covers with fully opaque pixels.
    virtual bool opaqueBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out);
    // Where a placeholder writes its name, and where a label's text lies.
    virtual bool nameBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out);
    virtual bool textBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out);

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    // The colour with the panels' alpha multiplied in.
    Color tint(float panelAlpha) const { return {color.r, color.g, color.b, color.a * panelAlpha}; }
};

}  // namespace eng
