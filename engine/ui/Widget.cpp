/*
 * Registers the widget's four scene fields and supplies the do-nothing drawing and box queries
 * that concrete widgets override; a widget that overrides none of them draws nothing and reports
 * no box.
 */
#include "engine/ui/Widget.h"

namespace eng {

ENG_DEFINE_COMPONENT(Widget)

void Widget::describe(ClassBuilder<Widget>& b) {
    b.field("color", &Widget::color);
    b.field("width", &Widget::width);
    b.field("height", &Widget::height);
    b.field("depth", &Widget::depth);
}

void Widget::draw(Canvas&, const WidgetPlace&) {}
bool Widget::paintBounds(Canvas&, const WidgetPlace&, ViewRect&) { return false; }
bool Widget::opaqueBox(Canvas&, const WidgetPlace&, ViewRect&) { return false; }
bool Widget::nameBox(Canvas&, const WidgetPlace&, ViewRect&) { return false; }
bool Widget::textBox(Canvas&, const WidgetPlace&, ViewRect&) { return false; }

}  // namespace eng
