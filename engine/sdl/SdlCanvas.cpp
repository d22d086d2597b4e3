/*
 * Draws rectangles, pictures and text given in view coordinates, through an SDL renderer that is
 * either the caller's or a software one over a surface the canvas owns. The view mapping turns
 * each rect into device pixels, and textures come from the picture and text caches. A frame starts
 * with clear(), which picks up a changed output size and resets the clip, and ends with present().
 * Fills on the owned surface are written straight into its pixels, so the clip is tracked here as
 * well as in SDL.
 */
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

// Out-of-range values are clamped and the rest rounded: 0.5 becomes 128.
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Packed with alpha in the lowest byte, which drawText tests to see whether an outline shows.
std::uint32_t rgba8(const Color& c) {
    return std::uint32_t(channel(c.r)) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

void setDrawColor(SDL_Renderer* r, const Color& c) {
    SDL_SetRenderDrawColor(r, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

SDL_FRect toSdl(const DeviceRect& d) { return {d.x, d.y, d.w, d.h}; }

int wrappedAlign(HAlign a) {
    switch (a) {
        case HAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// Where an image of `size` goes along one axis of a box starting at `start` with `extent`.
float place(float start, float extent, float size, int pad, int side) {
    // The image's padding is pushed outside the box so that the text itself meets the edge. For a
    // box from 100 to 300, an image of 60 with padding 3 starts at 97 on the near side, 243 on the
    // far side and 170 in the middle.
    if (side < 0) return start - pad;
    if (side > 0) return start + extent - size + pad;
    return start + (extent - size) / 2;
}

}  // namespace

void SdlCanvas::SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlCanvas::RendererFree::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

// Null owners leave the renderer with the caller, and without a surface of its own the canvas
// sends its fills through SDL.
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
    // clip_ is the clip as asked for, in fractional device units; clipRect_ is the whole-pixel one
    // in force.
    clip_ = mapping_.viewport();
    clipRect_ = {0, 0, mapping_.deviceWidth(), mapping_.deviceHeight()};  // the renderer starts unclipped
}

SdlCanvas::~SdlCanvas() {
    if (white_) SDL_DestroyTexture(white_);
}

std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(int width, int height, const FontFile& font) {
    // A size below one is raised to one pixel. The format must stay the one fillOnOwnSurface
    // checks for, or fills fall back to the renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                          32, SDL_PIXELFORMAT_RGB888);
    if (!surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // The message is copied before the surface is freed, since later SDL calls may replace it.
        std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("offscreen renderer: " + error);
    }
    // The software renderer does not own its surface, so the canvas takes both.
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(surface, renderer, renderer, font));
}

void SdlCanvas::refreshMapping() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The mapping is rebuilt only when the output size has changed.
    if (w != mapping_.deviceWidth() || h != mapping_.deviceHeight()) mapping_ = ViewMapping(w, h);
}

void SdlCanvas::clear(const Color& color) {
    refreshMapping();
    // A clip left from the last frame would cut the background. clipRect_ is reset with it because
    // fillOnOwnSurface reads that copy and not SDL's.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipRect_ = {0, 0, mapping_.deviceWidth(), mapping_.deviceHeight()};
    const DeviceRect view = mapping_.viewport();
    // The bars are painted black only where there are bars.
    if (view.x != 0 || view.y != 0 || view.w != float(mapping_.deviceWidth()) || view.h != float(mapping_.deviceHeight())) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Alpha is forced to 1, or a translucent colour would let the previous frame show through.
    fillDevice(toSdl(view), {color.r, color.g, color.b, 1});
    // From here on drawing is held to the viewport, off the bars.
    clearClip();
}

void SdlCanvas::fillRect(const ViewRect& rect, const Color& color) {
    fillDevice(toSdl(mapping_.toDeviceRect(rect)), color);
}

// Opaque fills are copies, not blends: the software renderer's cheapest path.
void SdlCanvas::fillDevice(const SDL_FRect& d, const Color& color) {
    // Judged after rounding to 8 bits, so an alpha of 0.999 counts as opaque.
    const bool opaque = channel(color.a) == 255;
    // True means the fill is done, which includes one that the clip removes entirely.
    if (fillOnOwnSurface(d, color)) return;
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, color);
    SDL_RenderFillRectF(renderer_, &d);
}

namespace {

// x / 255 in each 16-bit half, for halves up to 255 * 255.
Uint32 div255x2(Uint32 x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }

// The software renderer's blend of a colour over a pixel, to the bit: each channel becomes
// (255 - a) * channel / 255 plus the colour's channel * a / 255; two channels at a time.
void blendRow(Uint32* row, int n, Uint32 inva, Uint32 premulRb, Uint32 premulG) {
    // Red and blue share one word with 8 spare bits above each, enough for a product of 255 * 255.
    // With a = 128, a pixel channel of 200 gives 200 * 127 / 255 = 99 and a colour channel of 100
    // adds 50, making 149. The two parts never pass 255 together, so no half carries into the
    // next.
    for (int x = 0; x < n; ++x) {
        const Uint32 p = row[x];
        const Uint32 rb = div255x2((p & 0x00FF00FFu) * inva) + premulRb;
        const Uint32 g = div255x2(((p >> 8) & 0xFFu) * inva) + premulG;
        row[x] = rb | g << 8;
    }
}

}  // namespace

// Fills on the offscreen surface are done here, with the very sums of the software renderer:
// it blends a pixel at a time and fills with stores that bypass the cache, so the next draw
// reads every pixel back from memory. The rect is cut to whole pixels and at least one pixel
// wide, as the renderer cuts it.
bool SdlCanvas::fillOnOwnSurface(const SDL_FRect& d, const Color& color) {
    SDL_Surface* s = ownedSurface_.get();
    if (!s || s->format->format != SDL_PIXELFORMAT_RGB888) return false;
    // Fractions are dropped, not rounded: x 10.7 with width 0.4 becomes x 10 with width 1.
    SDL_Rect r{int(d.x), int(d.y), std::max(int(d.w), 1), std::max(int(d.h), 1)};
    SDL_Rect bounds{0, 0, s->w, s->h}, clip{clipRect_.x, clipRect_.y, clipRect_.w, clipRect_.h}, inClip, area;
    if (!SDL_IntersectRect(&r, &clip, &inClip) || !SDL_IntersectRect(&inClip, &bounds, &area)) return true;
    SDL_RenderFlush(renderer_);  // what is queued lands first
    const Uint32 a = channel(color.a), cr = channel(color.r), cg = channel(color.g), cb = channel(color.b);
    // The colour's share is the same for each pixel, so it is worked out once per fill.
    const Uint32 premulRb = div255x2((cr << 16 | cb) * a), premulG = div255x2(cg * a);
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The pitch counts bytes and may exceed the visible width, so rows are stepped in bytes
        // before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + area.x;
        if (a == 255)
            std::fill_n(row, area.w, cr << 16 | cg << 8 | cb);
        else
            blendRow(row, area.w, 255 - a, premulRb, premulG);
    }
    return true;
}

// Cutting to the viewport keeps a clip that reaches outside it from opening the bars to drawing.
void SdlCanvas::setClip(const ViewRect& rect) { applyClip(intersection(mapping_.toDeviceRect(rect), mapping_.viewport())); }

void SdlCanvas::clearClip() { applyClip(mapping_.viewport()); }

void SdlCanvas::applyClip(const DeviceRect& clip) {
    clip_ = clip;
    int x0 = int(std::lround(clip.x)), y0 = int(std::lround(clip.y));
    // Both edges are rounded and the width is their difference, so touching clips share an edge:
    // one from 10.4 to 20.6 covers 10 to 21, and its neighbour starts at 21.
    SDL_Rect r{x0, y0, int(std::lround(clip.x + clip.w)) - x0, int(std::lround(clip.y + clip.h)) - y0};
    // An empty rect would switch clipping off in SDL; a rect off the device clips everything.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
    // Records the rect really in force, the off-device one included, so direct fills are clipped
    // as SDL clips the rest.
    clipRect_ = {r.x, r.y, r.w, r.h};
}

void SdlCanvas::drawPicture(const PictureDraw& p) {
    // NaN is caught first because clamp would pass it on and the test below would not stop it.
    float fill = std::isnan(p.fill) ? 0.0f : std::clamp(p.fill, 0.0f, 1.0f);
    if (fill <= 0 || p.rect.w <= 0 || p.rect.h <= 0) return;
    // A picture without a path goes straight to its placeholder and is never looked up.
    SDL_Texture* texture = p.path.empty() ? nullptr : pictures_.get(p.path);
    if (texture)
        drawTexture(texture, p, fill, p.tint);
    else
        drawPlaceholder(p, fill);
}

void SdlCanvas::drawTexture(SDL_Texture* texture, const PictureDraw& p, float fill, const Color& tint) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // At least one texel is copied however small the fill. A texture 200 wide at 0.25 gives 50,
    // taken from x = 150 when mirrored.
    int sw = std::clamp(int(std::lround(tw * fill)), 1, tw);
    // A mirrored picture shows its left part on screen, which is the file's right part.
    SDL_Rect src{p.flipX ? tw - sw : 0, 0, sw, th};
    DeviceRect full = mapping_.toDeviceRect(p.rect);
    SDL_FRect dst{full.x, full.y, full.w * fill, full.h};
    // The centre is that of the full picture, so a partly filled one turns about the same point as
    // a full one.
    SDL_FPoint centre{full.w / 2, full.h / 2};
    int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    // Cached textures are shared between draws and keep their modulation, so colour and alpha are
    // set each time.
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    // SDL turns clockwise for positive angles; the sign makes positive rotation counter-clockwise.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -p.rotation, &centre, SDL_RendererFlip(flip));
}

void SdlCanvas::drawPlaceholder(const PictureDraw& p, float fill) {
    // The untinted box colour is kept apart, as the text colour is chosen from it.
    Color box = p.caption && p.caption->color ? *p.caption->color : Placeholder::boxColor(p.name);
    Color tint{box.r * p.tint.r, box.g * p.tint.g, box.b * p.tint.b, p.tint.a};
    if (p.rotation == 0 && !p.flipX && !p.flipY) {
        // A plain box is a fill; a stretched one-pixel texture would go through the scaling
        // blitter, which is slow and loses the whole box when a clip cuts it.
        DeviceRect full = mapping_.toDeviceRect(p.rect);
        SDL_FRect dst{full.x, full.y, full.w * fill, full.h};
        // What a copy of that size would cover: nothing below one whole pixel.
        if (int(dst.w) > 0 && int(dst.h) > 0) fillDevice(dst, tint);
    } else {
        drawTexture(whiteTexture(), p, fill, tint);
    }
    if (p.caption && p.caption->pointer) drawPointer(p);
    // A view rect is placed by its centre, so the shown part moves left to keep its left edge: x
    // 100, width 80 and fill 0.5 give x 80, width 40, both starting at 60.
    ViewRect shown{p.rect.x - p.rect.w * (1 - fill) / 2, p.rect.y, p.rect.w * fill, p.rect.h};
    if (!p.showName) return;
    Color ink = Placeholder::textColor(box);
    // The caller's clip is saved so that the text can be cut to the shown part within it, and is
    // put back at the end.
    DeviceRect outer = clip_;
    applyClip(intersection(outer, mapping_.toDeviceRect(shown)));
    if (p.caption) {
        CaptionFit fit = placeholderCaptionFit(shown, p.caption->text, *this);
        if (fit.size > 0)
            drawText(p.caption->text, fit.box, {fit.size, {ink.r, ink.g, ink.b, p.tint.a}, {0, 0, 0, 0}});
    } else if (float size = placeholderNameSize(shown); size > 0 && !p.name.empty()) {
        constexpr float kPad = 2;
        // The rect is centred, so taking off twice the padding leaves 2 on each side.
        ViewRect corner{shown.x, shown.y, shown.w - 2 * kPad, shown.h - 2 * kPad};
        drawText(p.name, corner, {size, {ink.r, ink.g, ink.b, p.tint.a}, {0, 0, 0, 0}, HAlign::Left, VAlign::Bottom, false});
    }
    applyClip(outer);
}

// A dark notch on the middle of the picture's top edge, turned with it: where a knob or a
// handle points.
void SdlCanvas::drawPointer(const PictureDraw& p) {
    const float side = std::clamp(std::min(p.rect.w, p.rect.h) * 0.3f, 6.0f, 20.0f);
    // The distance from the picture's centre to the notch's. A 100 x 40 picture has a notch of 12
    // and a reach of 14, putting the notch's outer side on the edge at 20.
    const float reach = p.rect.h / 2 - side / 2;
    const float rad = p.rotation * 3.14159265358979f / 180.0f;
    PictureDraw notch = p;
    // The offset turns counter-clockwise with the picture: at 90 degrees the notch lies to the
    // left of the centre.
    notch.rect = {p.rect.x - reach * std::sin(rad), p.rect.y + reach * std::cos(rad), side, side};
    drawTexture(whiteTexture(), notch, 1, {0.08f, 0.08f, 0.08f, p.tint.a});
}

PictureLook SdlCanvas::pictureLook(const std::string& path) {
    // get() must come before opaque(), which knows only pictures already loaded.
    if (path.empty() || !pictures_.get(path)) return PictureLook::Placeholder;
    return pictures_.opaque(path) ? PictureLook::Opaque : PictureLook::Translucent;
}

// Made on first use and kept; a single white pixel takes on whatever colour modulation drawTexture
// sets.
SDL_Texture* SdlCanvas::whiteTexture() {
    if (white_) return white_;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    return white_;
}

int SdlCanvas::devicePixels(float virtualPixels) const {
    // Never below one pixel, however small the scale, nor above the font book's limit.
    return std::clamp(int(std::lround(virtualPixels * mapping_.scale())), 1, FontBook::kMaxPixels);
}

void SdlCanvas::drawText(std::string_view text, const ViewRect& box, const TextStyle& style) {
    if (text.empty() || (style.color.a <= 0 && style.outline.a <= 0)) return;
    // Zero stands for no wrapping, so a very narrow box still wraps at one pixel.
    int wrap = style.wrap ? std::max(1, int(std::lround(box.w * mapping_.scale()))) : 0;
    TextKey key{std::string(text), devicePixels(style.size), rgba8(style.color), rgba8(style.outline),
                wrap, wrappedAlign(style.hAlign)};
    // Invisible outlines of different colours become one key, so the cache does not hold the same
    // image twice.
    if ((key.outline & 0xFF) == 0) key.outline = 0;
    const TextImage* image = text_.get(key);
    if (!image) return;
    DeviceRect d = mapping_.toDeviceRect(box);
    int h = style.hAlign == HAlign::Left ? -1 : style.hAlign == HAlign::Right ? 1 : 0;
    int v = style.vAlign == VAlign::Top ? -1 : style.vAlign == VAlign::Bottom ? 1 : 0;
    // The image is already at device size, so it is put on whole pixels and copied unscaled.
    SDL_Rect dst{int(std::lround(place(d.x, d.w, image->w, image->pad, h))),
                 int(std::lround(place(d.y, d.h, image->h, image->pad, v))), image->w, image->h};
    SDL_RenderCopy(renderer_, image->texture, nullptr, &dst);
}

Vec2 SdlCanvas::measureText(std::string_view text, float size, float wrapWidth) {
    int wrap = wrapWidth > 0 ? std::max(1, int(std::lround(wrapWidth * mapping_.scale()))) : 0;
    // Measures by getting the real image from the text cache. Its size is then divided by the
    // scale: 120 x 30 pixels at scale 2 measure 60 x 15.
    const TextImage* image =
        text_.get({std::string(text), devicePixels(size), 0xFFFFFFFFu, 0, wrap, TTF_WRAPPED_ALIGN_LEFT});
    if (!image) return {0, 0};
    return {image->w / mapping_.scale(), image->h / mapping_.scale()};
}

void SdlCanvas::present() { SDL_RenderPresent(renderer_); }

Color SdlCanvas::readPixel(float x, float y) {
    Vec2 d = mapping_.toDevice({x, y});
    // floor sends -0.5 to -1, which the bounds test refuses; a plain cast would read pixel 0
    // instead.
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
    // A negative size counts as zero, and the empty result is then reported as a failed read.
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
    // An empty shot has already been logged by readScreen, so it stops here without a second line.
    return !shot.xrgb.empty() && shot.savePng(path);
}

}  // namespace eng
