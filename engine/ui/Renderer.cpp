#include "engine/ui/Renderer.h"

#include <cmath>

#include "engine/ui/UiScan.h"
#include "engine/ui/Widget.h"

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
    UiScan scan = UiScan::widgetsOf(world_);
    bool clipping = false;
    ViewRect clip;
    for (auto& e : scan.widgets) {
        const UiContext& ctx = e.context;
        if (ctx.clipped != clipping || (ctx.clipped && !(ctx.clip == clip))) {
            clipping = ctx.clipped;
            clip = ctx.clip;
            if (clipping)
                canvas_.setClip({clip.x - scan.camera.x, clip.y - scan.camera.y, clip.w, clip.h});
            else
                canvas_.clearClip();
        }
        auto& o = e.widget->object();
        Vec3 at = o.worldPosition();
        Vec3 s = o.lossyScale();
        WidgetPlace place{{at.x - scan.camera.x, at.y - scan.camera.y, e.widget->width * std::abs(s.x),
                           e.widget->height * std::abs(s.y)},
                          o.worldRotationZ(),
                          ctx.alpha};
        e.widget->draw(canvas_, place);
    }
    if (clipping) canvas_.clearClip();
}

}  // namespace eng
