/*
 * Turns an atlas and a sprite name into one picture draw, and answers questions about the area
 * that picture covers. Drawing, the opaque test and the name box share resolvedFile(), which
 * caches the file and its caption together under the picture path. An empty atlas or name ends
 * each of them before any lookup.
 */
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
    // resolved_ is needed because an empty path equals the initial resolvedFor_ and would pass as
    // cached. A failed lookup is kept too, as "", and is not tried again until the path changes.
    if (!resolved_ || path != resolvedFor_) {
        auto file = world().resources().resolve(path, ResourceKind::Picture);
        resolvedFile_ = file ? file->string() : std::string();
        caption_ = world().resources().captions().find(path);
        resolvedFor_ = std::move(path);
        resolved_ = true;
    }
    return resolvedFile_;
}

const std::optional<PictureCaption>& Sprite::caption() {
    // Called for its side effect: it refreshes caption_ when the path has changed.
    resolvedFile();
    return caption_;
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
    p.showName = place.nameShown;
    p.caption = caption();
    canvas.drawPicture(p);
}

// The rect turned about its centre: its bounding box.
bool Sprite::paintBounds(Canvas&, const WidgetPlace& place, ViewRect& out) {
    if (atlas.empty() || spriteName.empty()) return false;
    const float rad = place.rotation * 3.14159265358979f / 180.0f;
    const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    const ViewRect& r = place.rect;
    // The centre stays put; 100 by 50 turned by 90 degrees gives 50 by 100.
    out = {r.x, r.y, r.w * c + r.h * s, r.w * s + r.h * c};
    return true;
}

// Says yes only for an unturned, unflipped, completely filled picture, since a partial fill leaves
// the right of the rect uncovered.
bool Sprite::opaqueBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out) {
    if (atlas.empty() || spriteName.empty() || place.rotation != 0 || fillAmount() < 1 || flipX || flipY)
        return false;
    // Tested as an 8-bit value: 0.999 rounds to 255 and passes, 0.99 rounds to 252 and fails.
    if (std::lround(std::clamp(color.a * place.alpha, 0.0f, 1.0f) * 255) < 255) return false;
    if (canvas.pictureLook(resolvedFile()) == PictureLook::Translucent) return false;
    out = place.rect;
    return true;
}

bool Sprite::nameBox(Canvas& canvas, const WidgetPlace& place, ViewRect& out) {
    if (atlas.empty() || spriteName.empty() || canvas.pictureLook(resolvedFile()) != PictureLook::Placeholder)
        return false;
    const float fill = fillAmount();
    const ViewRect& r = place.rect;
    // The filled part keeps the left edge: x 0, width 100 and fill 0.4 give centre -30 and width
    // 40, so -50 to -10.
    ViewRect shown{r.x - r.w * (1 - fill) / 2, r.y, r.w * fill, r.h};
    // A caption replaces the name even when its text is empty; then there is no box at all.
    if (const auto& c = caption()) {
        out = placeholderCaptionFit(shown, c->text, canvas).box;
        return !c->text.empty() && out.w > 0 && out.h > 0;
    }
    const float size = placeholderNameSize(shown);
    if (size <= 0) return false;
    out = placeholderNameBox(shown, canvas.measureText(spriteName, size));
    return out.w > 0 && out.h > 0;
}

}  // namespace eng
