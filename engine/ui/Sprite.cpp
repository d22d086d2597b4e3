#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace eng {

ENG_DEFINE_COMPONENT(Sprite)

void Sprite::describe(ClassBuilder<Sprite>& b) {
    b.field("atlas", &Sprite::atlas);
    b.field("spriteName", &Sprite::spriteName);
    b.field("fillAmount", &Sprite::fill_);
    b.field("flipX", &Sprite::flipX);
    b.field("flipY", &Sprite::flipY);
}

float Sprite::fillAmount() const { return std::isnan(fill_) ? 0.0f : std::clamp(fill_, 0.0f, 1.0f); }

std::string Sprite::picturePath() const {
    if (atlas.empty() || spriteName.empty()) return {};
    return atlas + "/" + spriteName;
}

// Resolving touches the file system, so it is done again only when the name changes.
const std::string& Sprite::resolvedFile() {
    std::string path = picturePath();
    if (!resolved_ || path != resolvedFor_) {
        auto file = world().resources().resolve(path, ResourceKind::Picture);
        resolvedFile_ = file ? file->string() : std::string();
        resolvedFor_ = std::move(path);
        resolved_ = true;
    }
    return resolvedFile_;
}

void Sprite::draw(Canvas& canvas, const WidgetPlace& place) {
    if (atlas.empty() || spriteName.empty()) return;
    PictureDraw p;
    p.path = resolvedFile();
    p.name = spriteName;
    p.rect = place.rect;
    p.tint = tint(place.alpha);
    p.fill = fillAmount();
    p.flipX = flipX;
    p.flipY = flipY;
    p.rotation = place.rotation;
    canvas.drawPicture(p);
}

}  // namespace eng
