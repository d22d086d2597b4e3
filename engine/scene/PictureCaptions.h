#pragma once
// What a placeholder says: a table in the resource pack from picture path ("Bg/bg16") to the
// words a player reads on its box, with an optional box colour and a pointer mark.
//
// One row a line: picture,caption[,colour[,mark]]. Blank lines and lines starting with "//"
// are skipped. A caption holds no comma; "\n" in it breaks the line; an empty caption means
// the picture is scenery and shows no words. The colour is "#rrggbb" or empty. The mark
// "pointer" draws a notch on the picture's top edge, so a turned knob or handle shows where
// it points. A picture ending in "{n}" stands for every name that ends in a number there,
// and "{n}" in its caption becomes that number: one row captions every digit of a wheel.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

struct PictureCaption {
    std::string text;
    std::optional<Color> color;
    bool pointer = false;
};

class PictureCaptions {
public:
    // A broken row leaves the whole table empty, with error() naming the source, the row and
    // what is wrong with it.
    static PictureCaptions parse(std::string_view text, std::string_view source);

    // The caption of a picture path: its own row, else a "{n}" row matching it; null when none.
    std::optional<PictureCaption> find(std::string_view picture) const;
    // Every picture path the table names, "{n}" rows as written.
    std::vector<std::string> pictures() const;
    const std::string& error() const { return error_; }

private:
    std::map<std::string, PictureCaption, std::less<>> exact_;
    std::map<std::string, PictureCaption, std::less<>> numbered_;  // key: the part before "{n}"
    std::string error_;
};

}  // namespace eng
