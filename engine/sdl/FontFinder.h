#pragma once
// Finds the interface font through fontconfig. The game's texts are Japanese, so a font that
// cannot draw them is refused rather than shown as empty boxes.
#include <stdexcept>
#include <string>

namespace eng {

struct FontFile {
    std::string path;
    int index = 0;         // face inside the file
    std::string family;
};

class FontNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FontFinder {
public:
    // The best match for `pattern` (fontconfig syntax), checked to cover kana and kanji.
    // Throws FontNotFound naming the package to install.
    static FontFile find(const std::string& pattern = kDefaultPattern);

    static constexpr const char* kDefaultPattern = "IPAGothic:lang=ja";
    static constexpr const char* kInstallHint =
        "install a Japanese font, e.g. `apt-get install fonts-ipafont-gothic`";
};

}  // namespace eng
