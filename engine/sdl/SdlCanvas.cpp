#include "engine/sdl/SdlCanvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>


#include "engine/scene/Log.h"
#include "engine/sdl/Placeholder.h"
#include "engine/sdl/PngEncoder.h"

namespace eng {
namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

std::uint32_t rgba8(const Color& c) {
    return std::uint32_t(channel(c.r)) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

void setDrawColor(SDL_Renderer* r, const Color& c) {
    SDL_SetRenderDrawColor(r, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

SDL_FRect toSdl(const DeviceRect& d) { return {d.x, d.y, d.w, d.h}; }

DeviceRect intersect(const DeviceRect& a, const DeviceRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

int wrappedAlign(HAlign a) {
    switch (a) {
        case HAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// Where an image of `size` goes along one axis of a box starting at `start` with `extent`.
float place(float start, float extent, float size, int pad, int side) {
    if (side < 0) return start - pad;
    if (side > 0) return start + extent - size + pad;
    return start + (extent - size) / 2;
}

}  // namespace

void SdlCanvas::SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlCanvas::RendererFree::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const FontFile& font)
    : SdlCanvas(nullptr, nullptr, renderer, font) {}

SdlCanvas::SdlCanvas(SDL_Surface* ownSurface, SDL_Renderer* ownRenderer, SDL_Renderer* renderer,
                     const FontFile& font)
    : ownedSurface_(ownSurface),
      ownedRenderer_(ownRenderer),
      renderer_(renderer),
      fonts_(font),
      text_(renderer, fonts_),
      pictures_(renderer) {
    if (!renderer_) throw std::runtime_error("no renderer to draw with");
    refreshMapping();
    clip_ = mapping_.viewport();
}

SdlCanvas::~SdlCanvas() {
    if (white_) SDL_DestroyTexture(white_);
}

std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(int width, int height, const FontFile& font) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                          32, SDL_PIXELFORMAT_RGB888);
    if (!surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("offscreen renderer: " + error);
    }
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(surface, renderer, renderer, font));
}

void SdlCanvas::refreshMapping() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != mapping_.deviceWidth() || h != mapping_.deviceHeight()) mapping_ = ViewMapping(w, h);
}

void SdlCanvas::clear(const Color& color) {
    refreshMapping();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    setDrawColor(renderer_, {color.r, color.g, color.b, 1});
    SDL_FRect view = toSdl(mapping_.viewport());
    SDL_RenderFillRectF(renderer_, &view);
    clearClip();
}

void SdlCanvas::fillRect(const ViewRect& rect, const Color& color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, color);
    SDL_FRect d = toSdl(mapping_.toDeviceRect(rect));
    SDL_RenderFillRectF(renderer_, &d);
}

void SdlCanvas::setClip(const ViewRect& rect) { applyClip(intersect(mapping_.toDeviceRect(rect), mapping_.viewport())); }

void SdlCanvas::clearClip() { applyClip(mapping_.viewport()); }

void SdlCanvas::applyClip(const DeviceRect& clip) {
    clip_ = clip;
    int x0 = int(std::lround(clip.x)), y0 = int(std::lround(clip.y));
    SDL_Rect r{x0, y0, int(std::lround(clip.x + clip.w)) - x0, int(std::lround(clip.y + clip.h)) - y0};
    // An empty rect would switch clipping off in SDL; a rect off the device clips everything.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCanvas::drawPicture(const PictureDraw& p) {
    float fill = std::isnan(p.fill) ? 0.0f : std::clamp(p.fill, 0.0f, 1.0f);
    if (fill <= 0 || p.rect.w <= 0 || p.rect.h <= 0) return;
    SDL_Texture* texture = p.path.empty() ? nullptr : pictures_.get(p.path);
    if (texture)
        drawTexture(texture, p, fill, p.tint);
    else
        drawPlaceholder(p, fill);
}

void SdlCanvas::drawTexture(SDL_Texture* texture, const PictureDraw& p, float fill, const Color& tint) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    int sw = std::clamp(int(std::lround(tw * fill)), 1, tw);
    // A mirrored picture shows its left part on screen, which is the file's right part.
    SDL_Rect src{p.flipX ? tw - sw : 0, 0, sw, th};
    DeviceRect full = mapping_.toDeviceRect(p.rect);
    SDL_FRect dst{full.x, full.y, full.w * fill, full.h};
    SDL_FPoint centre{full.w / 2, full.h / 2};
    int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -p.rotation, &centre, SDL_RendererFlip(flip));
}

void SdlCanvas::drawPlaceholder(const PictureDraw& p, float fill) {
    Color box = Placeholder::boxColor(p.name);
    drawTexture(whiteTexture(), p, fill, {box.r * p.tint.r, box.g * p.tint.g, box.b * p.tint.b, p.tint.a});
    float size = std::min(14.0f, p.rect.h * 0.6f);
    if (p.name.empty() || size < 6 || p.rect.w * fill < 8) return;
    ViewRect shown{p.rect.x - p.rect.w * (1 - fill) / 2, p.rect.y, p.rect.w * fill, p.rect.h};
    DeviceRect outer = clip_;
    applyClip(intersect(outer, mapping_.toDeviceRect(shown)));
    Color ink = Placeholder::textColor(box);
    drawText(p.name, shown, {size, {ink.r, ink.g, ink.b, p.tint.a}, {0, 0, 0, 0}, HAlign::Center, VAlign::Middle, true});
    applyClip(outer);
}

SDL_Texture* SdlCanvas::whiteTexture() {
    if (white_) return white_;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    return white_;
}

int SdlCanvas::devicePixels(float virtualPixels) const {
    return std::clamp(int(std::lround(virtualPixels * mapping_.scale())), 1, FontBook::kMaxPixels);
}

void SdlCanvas::drawText(std::string_view text, const ViewRect& box, const TextStyle& style) {
    if (text.empty() || (style.color.a <= 0 && style.outline.a <= 0)) return;
    int wrap = style.wrap ? std::max(1, int(std::lround(box.w * mapping_.scale()))) : 0;
    TextKey key{std::string(text), devicePixels(style.size), rgba8(style.color), rgba8(style.outline),
                wrap, wrappedAlign(style.hAlign)};
    if ((key.outline & 0xFF) == 0) key.outline = 0;
    const TextImage* image = text_.get(key);
    if (!image) return;
    DeviceRect d = mapping_.toDeviceRect(box);
    int h = style.hAlign == HAlign::Left ? -1 : style.hAlign == HAlign::Right ? 1 : 0;
    int v = style.vAlign == VAlign::Top ? -1 : style.vAlign == VAlign::Bottom ? 1 : 0;
    SDL_Rect dst{int(std::lround(place(d.x, d.w, image->w, image->pad, h))),
                 int(std::lround(place(d.y, d.h, image->h, image->pad, v))), image->w, image->h};
    SDL_RenderCopy(renderer_, image->texture, nullptr, &dst);
}

Vec2 SdlCanvas::measureText(std::string_view text, float size, float wrapWidth) {
    int wrap = wrapWidth > 0 ? std::max(1, int(std::lround(wrapWidth * mapping_.scale()))) : 0;
    const TextImage* image =
        text_.get({std::string(text), devicePixels(size), 0xFFFFFFFFu, 0, wrap, TTF_WRAPPED_ALIGN_LEFT});
    if (!image) return {0, 0};
    return {image->w / mapping_.scale(), image->h / mapping_.scale()};
}

void SdlCanvas::present() { SDL_RenderPresent(renderer_); }

Color SdlCanvas::readPixel(float x, float y) {
    Vec2 d = mapping_.toDevice({x, y});
    SDL_Rect r{int(std::floor(d.x)), int(std::floor(d.y)), 1, 1};
    if (r.x < 0 || r.y < 0 || r.x >= mapping_.deviceWidth() || r.y >= mapping_.deviceHeight())
        return {0, 0, 0, 1};
    Uint8 px[4] = {0, 0, 0, 255};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0)
        Log::write(std::string("reading a pixel failed: ") + SDL_GetError());
    return Color::from8(px[0], px[1], px[2], px[3]);
}

ScreenPixels SdlCanvas::readScreen() {
    ScreenPixels shot;
    SDL_GetRendererOutputSize(renderer_, &shot.width, &shot.height);
    shot.xrgb.resize(std::size_t(std::max(0, shot.width)) * std::size_t(std::max(0, shot.height)));
    if (shot.xrgb.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot.xrgb.data(), shot.width * 4) != 0) {
        Log::write(std::string("reading the screen failed: ") + SDL_GetError());
        return {};
    }
    return shot;
}

bool SdlCanvas::savePng(const std::string& path) {
    ScreenPixels shot = readScreen();
    return !shot.xrgb.empty() && shot.savePng(path);
}

}  // namespace eng
