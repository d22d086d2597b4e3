#pragma once
// Draws the shown widgets of a world through a canvas, bottom first (panel depth, widget
// depth, tree order), offset by the interface camera, with panel alpha and scroll clips.
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

class Renderer {
public:
    Renderer(World& world, Canvas& canvas) : world_(world), canvas_(canvas) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders at the end of every frame (frame step 8).
    void install();
    // Clears, draws every widget and presents.
    void render();
    // Draws every widget without clearing or presenting.
    void drawWidgets();
    void setBackground(const Color& c) { background_ = c; }
    Canvas& canvas() { return canvas_; }

private:
    World& world_;
    Canvas& canvas_;
    Color background_{0, 0, 0, 1};
    bool installed_ = false;
};

}  // namespace eng
