#pragma once
// The canvas on SDL2's renderer: either a window's renderer or, for headless screenshots,
// a software renderer on a surface of its own (which needs no video subsystem).
#include <memory>
#include <string>

#include "engine/sdl/FontBook.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/ScreenPixels.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/Canvas.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class SdlCanvas final : public Canvas {
public:
    // Draws through `renderer`, which must outlive the canvas. Throws FontNotFound.
    explicit SdlCanvas(SDL_Renderer* renderer, const FontFile& font = FontFinder::find());
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // An offscreen canvas of width x height device pixels. Throws std::runtime_error if the
    // surface cannot be made, FontNotFound without a Japanese font.
    static std::unique_ptr<SdlCanvas> offscreen(int width = int(kVirtualWidth),
                                                int height = int(kVirtualHeight),
                                                const FontFile& font = FontFinder::find());

    void clear(const Color& color) override;
    void fillRect(const ViewRect& rect, const Color& color) override;
    void drawPicture(const PictureDraw& picture) override;
    void drawText(std::string_view text, const ViewRect& box, const TextStyle& style) override;
    Vec2 measureText(std::string_view text, float size, float wrapWidth = 0) override;
    void setClip(const ViewRect& rect) override;
    void clearClip() override;
    void present() override;
    ViewMapping mapping() const override { return mapping_; }
    Color readPixel(float x, float y) override;
    bool savePng(const std::string& path) override;
    // What has been drawn, copied out (empty, with a log line, when it cannot be read).
    ScreenPixels readScreen();
    void dropPictures() override { pictures_.clear(); }
    PictureLook pictureLook(const std::string& path) override;

private:
    SdlCanvas(SDL_Surface* ownSurface, SDL_Renderer* ownRenderer, SDL_Renderer* renderer,
              const FontFile& font);
    void refreshMapping();
    void applyClip(const DeviceRect& clip);
    void drawTexture(SDL_Texture* texture, const PictureDraw& p, float fill, const Color& tint);
    void drawPlaceholder(const PictureDraw& p, float fill);
    void drawPointer(const PictureDraw& p);
    void fillDevice(const SDL_FRect& d, const Color& color);
    bool fillOnOwnSurface(const SDL_FRect& d, const Color& color);
    int devicePixels(float virtualPixels) const;
    SDL_Texture* whiteTexture();

    // Offscreen only; declared first so that they go last, after every texture.
    struct SurfaceFree { void operator()(SDL_Surface* s) const; };
    struct RendererFree { void operator()(SDL_Renderer* r) const; };
    std::unique_ptr<SDL_Surface, SurfaceFree> ownedSurface_;
    std::unique_ptr<SDL_Renderer, RendererFree> ownedRenderer_;
    SDL_Renderer* renderer_;
    ViewMapping mapping_{int(kVirtualWidth), int(kVirtualHeight)};
    DeviceRect clip_;
    struct PixelRect { int x = 0, y = 0, w = 0, h = 0; };
    PixelRect clipRect_;  // the clip as last given to the renderer, in whole device pixels
    FontBook fonts_;
    TextCache text_;
    PictureCache pictures_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace eng
