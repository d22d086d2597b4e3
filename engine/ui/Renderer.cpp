/*
 * Hooks drawing into the world's frame and paints the draw list in order. The list is built anew
 * for each pass and the canvas clip is changed only between draws that differ in it.
 */
#include "engine/ui/Renderer.h"

#include "engine/ui/DrawList.h"
#include "engine/ui/UiScan.h"

namespace eng {

Renderer::~Renderer() {
    if (installed_) world_.setRenderHook({});
}

void Renderer::install() {
    world_.setRenderHook([this] { render(); });
    installed_ = true;
}

void Renderer::render() {
    canvas_.clear(background_);
    drawWidgets();
    canvas_.present();
}

void Renderer::drawWidgets() {
    bool clipping = false;
    ViewRect clip;
    for (auto& d : DrawList::of(UiScan::widgetsOf(world_), canvas_)) {
        if (d.clipped != clipping || (d.clipped && !(d.clip == clip))) {
            clipping = d.clipped;
            clip = d.clip;
            if (clipping)
                canvas_.setClip(clip);
            else
                canvas_.clearClip();
        }
        d.widget->draw(canvas_, d.place);
    }
    // The loop assumes an unclipped canvas at its start, so the last clip is not left behind.
    if (clipping) canvas_.clearClip();
}

}  // namespace eng
