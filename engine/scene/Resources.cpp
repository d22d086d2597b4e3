/*
 * Maps resource paths to files below a root folder and reads them. A path is first checked as
 * text, then tried with each ending of its kind, and the file found is checked again with links
 * followed. Reading builds on that lookup and adds a size bound for text and JSON. The caption
 * table is read through the same route and kept until the root changes.
 */
#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// The order matters: resolve() takes the first ending that exists, so "a.csv" wins over "a.txt".
const std::vector<std::string>& endings(ResourceKind kind) {
    static const std::vector<std::string> text{".csv", ".tsv", ".txt"};
    static const std::vector<std::string> json{".json"};
    static const std::vector<std::string> picture{".png"};
    static const std::vector<std::string> audio{".ogg", ".wav"};
    switch (kind) {
        case ResourceKind::Text: return text;
        case ResourceKind::Json: return json;
        case ResourceKind::Picture: return picture;
        case ResourceKind::Audio: return audio;
    }
    return text;
}
}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

void Resources::setRoot(fs::path root) {
    root_ = std::move(root);
    // The captions belong to the old root. This ends the life of the table that captions()
    // returned by reference, so callers must fetch it again.
    captions_.reset();
}

const PictureCaptions& Resources::captions() const {
    // A missing or broken table is remembered as an empty one, so the file is not read again and
    // the refusal is logged once per root.
    if (!captions_) {
        auto text = readText("Captions");
        captions_ = text ? PictureCaptions::parse(*text, "Captions.csv") : PictureCaptions{};
        if (!captions_->error().empty())
            Log::write("placeholder captions refused: " + captions_->error() + "; placeholders show their names");
    }
    return *captions_;
}

bool Resources::isConfined(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "Bg/" the second round starts
    // at 3, the size, and finds an empty part.
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x20) return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::resolve(std::string_view path, ResourceKind kind) const {
    if (!isConfined(path)) {
        Log::write("resource path refused (outside the resource root): \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::error_code ec;
    auto rootCanon = fs::weakly_canonical(root_, ec);
    for (auto& ext : endings(kind)) {
        // The ending is appended to the text, so a dot in the name survives: "Bg/v1.2" looks for
        // "Bg/v1.2.png".
        fs::path p = root_ / (std::string(path) + ext);
        if (!fs::is_regular_file(p, ec)) continue;
        // A link inside the pack must not lead out of it either.
        auto canon = fs::weakly_canonical(p, ec);
        if (ec) continue;
        // With the root at /pack, a link to /other/a.png gives "../other/a.png", whose first part
        // shows that it leaves.
        auto rel = canon.lexically_relative(rootCanon);
        if (rel.empty() || *rel.begin() == "..") {
            Log::write("resource path refused (leads outside the resource root): \"" + std::string(path) + "\"");
            return std::nullopt;
        }
        return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::readBytes(std::string_view path, ResourceKind kind, std::string* refusal) const {
    auto file = resolve(path, kind);
    if (!file) return std::nullopt;
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        Log::write("resource " + file->string() + " refused: " + why);
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    const bool bounded = kind == ResourceKind::Text || kind == ResourceKind::Json;
    const std::string tooLarge = "larger than " + std::to_string(kMaxTextBytes >> 20) + " MB";
    std::error_code ec;
    // A failed size query does not refuse the file here; the check after reading still holds it to
    // the bound.
    if (auto size = fs::file_size(*file, ec); bounded && !ec && size > kMaxTextBytes) return refuse(tooLarge);
    std::ifstream in(*file, std::ios::binary);
    if (!in) return refuse("cannot be read");
    std::ostringstream ss;
    // An empty file yields an empty string, which callers can tell from the missing file's
    // nothing.
    ss << in.rdbuf();
    std::string bytes = ss.str();
    // Checked again after reading: a file that grew meanwhile is held to the same bound.
    if (bounded && bytes.size() > kMaxTextBytes) return refuse(tooLarge);
    return bytes;
}

std::optional<std::string> Resources::readText(std::string_view path) const {
    return readBytes(path, ResourceKind::Text);
}

int Resources::addUnloadHook(std::function<void()> hook) {
    unloadHooks_.emplace_back(nextHook_, std::move(hook));
    return nextHook_++;
}

void Resources::removeUnloadHook(int id) {
    std::erase_if(unloadHooks_, [id](auto& h) { return h.first == id; });
}

void Resources::unloadUnused() {
    // Runs over a copy, so a hook may add or remove hooks; one removed during the pass is still
    // called this time.
    auto hooks = unloadHooks_;
    for (auto& [id, hook] : hooks) hook();
}

}  // namespace eng
