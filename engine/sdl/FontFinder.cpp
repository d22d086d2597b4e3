#include "engine/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while it parses its configuration files, once per process;
// without this every sanitized test that draws text would report it as our leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace eng {
namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

// Hiragana "a" and a common kanji: a font with both can draw the game's texts.
bool coversJapanese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x6F22);
}

std::string stringOf(FcPattern* font, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

PatternPtr match(const std::string& pattern) {
    if (!FcInit()) throw FontNotFound("fontconfig could not start; " + std::string(FontFinder::kInstallHint));
    PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!wanted) throw FontNotFound("bad font pattern \"" + pattern + "\"");
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontMatch(nullptr, wanted.get(), &result));
}

}  // namespace

FontFile FontFinder::find(const std::string& pattern) {
    PatternPtr font = match(pattern);
    if (!font) throw FontNotFound("no font found for \"" + pattern + "\"; " + kInstallHint);
    FontFile file{stringOf(font.get(), FC_FILE), 0, stringOf(font.get(), FC_FAMILY)};
    if (file.path.empty()) throw FontNotFound("the font found has no file; " + std::string(kInstallHint));
    if (!coversJapanese(font.get()))
        throw FontNotFound("the font found (" + file.family + ", " + file.path +
                           ") cannot draw Japanese; " + kInstallHint);
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace eng
