#pragma once
// The drawing surface the widget layer paints on, in virtual interface pixels (origin at the
// screen centre, y up, 540 x 959). Backends map it to their device and letterbox it.
#include <string>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/ui/ViewMapping.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// One picture draw. A missing or unreadable file draws a placeholder: a box in a colour
// derived from `name`, with `name` written on it.
struct PictureDraw {
    std::string path;         // resolved file, or empty when the resource has no picture
    std::string name;         // logical name, shown on the placeholder
    ViewRect rect;
    Color tint;               // multiplies the picture; alpha included
    float fill = 1;           // part shown from the left, clamped to 0..1
    bool flipX = false;
    bool flipY = false;
    float rotation = 0;       // degrees, counter-clockwise, about the rect's centre
};

struct TextStyle {
    float size = 24;                // font size in virtual pixels
    Color color;
    Color outline{0, 0, 0, 0};      // alpha 0 draws no outline
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;               // wrap within the box width ("\n" always breaks)
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Starts a frame: picks up the current device size, paints the bars black and the
    // virtual area in `color`, and removes any clip.
    virtual void clear(const Color& color) = 0;
    virtual void fillRect(const ViewRect& rect, const Color& color) = 0;
    virtual void drawPicture(const PictureDraw& picture) = 0;
    // UTF-8 text placed in `box` by the style's alignment.
    virtual void drawText(std::string_view text, const ViewRect& box, const TextStyle& style) = 0;
    // Size in virtual pixels of `text` at `size`; wrapWidth 0 means no wrapping.
    virtual Vec2 measureText(std::string_view text, float size, float wrapWidth = 0) = 0;

    // Limits later draws to `rect` (within the virtual area) until clearClip or clear.
    virtual void setClip(const ViewRect& rect) = 0;
    virtual void clearClip() = 0;

    virtual void present() = 0;
    virtual ViewMapping mapping() const = 0;

    // The colour at a virtual point (channels in steps of 1/255); black outside the device.
    virtual Color readPixel(float x, float y) = 0;
    // Writes what has been drawn to a PNG file; false (with a log line) on failure.
    virtual bool savePng(const std::string& path) = 0;

    // Drops cached pictures, so that later draws load them again.
    virtual void dropPictures() = 0;
};

}  // namespace eng
