#pragma once
// The drawing surface the widget layer paints on, in virtual interface pixels (origin at the
// screen centre, y up, 540 x 959). Backends map it to their device and letterbox it.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/PictureCaptions.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/ViewMapping.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// One picture draw. A missing or unreadable file draws a placeholder: a box in a colour
// derived from `name` (or the caption's colour), with the caption written large in its middle,
// or, for a picture the pack gives no caption, `name` written small in its bottom-left corner.
struct PictureDraw {
    std::string path;         // resolved file, or empty when the resource has no picture
    std::string name;         // logical name, shown on the placeholder
    ViewRect rect;
    Color tint;               // multiplies the picture; alpha included
    float fill = 1;           // part shown from the left, clamped to 0..1
    bool flipX = false;
    bool flipY = false;
    float rotation = 0;       // degrees, counter-clockwise, about the rect's centre
    bool showName = true;     // placeholders: false where a label drawn over the box would meet the name
    std::optional<PictureCaption> caption = std::nullopt;  // placeholders: what the pack says the picture is
};

// How a picture covers its box when drawn whole, unturned and at full alpha.
enum class PictureLook {
    Placeholder,  // no readable file: an opaque box with the name
    Opaque,       // a picture without transparent pixels
    Translucent,  // a picture that lets what is below show through somewhere
};

// The placeholder's name: this font size (0 where the shown box is too small for a name),
// in the bottom-left corner of the shown box, `pad` pixels in, so that a label in the middle
// of the box (a button's) reads clear of it.
inline float placeholderNameSize(const ViewRect& shown) {
    float size = std::min(10.0f, shown.h * 0.6f);
    return size < 6 || shown.w < 8 ? 0 : size;
}
inline ViewRect placeholderNameBox(const ViewRect& shown, Vec2 textSize, float pad = 2) {
    float w = std::min(textSize.x, shown.w - 2 * pad), h = std::min(textSize.y, shown.h);
    return {shown.x - shown.w / 2 + pad + w / 2, shown.y - shown.h / 2 + pad + h / 2, w, h};
}

// A placeholder's caption: the largest font size from 30 down to 12 at which the text, wrapped
// at its blanks to the shown box less a margin, fits it with no word broken; 0 where the box
// is too small for 12. Where nothing fits, size 12 over the whole box and `fits` false: the
// caption is drawn cut rather than not at all. The text box is centred in the shown box.
struct CaptionFit {
    float size = 0;
    ViewRect box;
    bool fits = false;
};
CaptionFit placeholderCaptionFit(const ViewRect& shown, std::string_view text, TextMeasure& measure);

struct TextStyle {
    float size = 24;                // font size in virtual pixels
    Color color;
    Color outline{0, 0, 0, 0};      // alpha 0 draws no outline
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;               // wrap within the box width ("\n" always breaks)
};

// A canvas measures text with the font it draws with, so it can serve as the text measure.
class Canvas : public TextMeasure {
public:

    // Starts a frame: picks up the current device size, paints the bars black and the
    // virtual area in `color`, and removes any clip.
    virtual void clear(const Color& color) = 0;
    virtual void fillRect(const ViewRect& rect, const Color& color) = 0;
    virtual void drawPicture(const PictureDraw& picture) = 0;
    // UTF-8 text placed in `box` by the style's alignment.
    virtual void drawText(std::string_view text, const ViewRect& box, const TextStyle& style) = 0;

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
    // How the resolved file (empty: none) draws; loads it if need be.
    virtual PictureLook pictureLook(const std::string& path) = 0;
};

}  // namespace eng
