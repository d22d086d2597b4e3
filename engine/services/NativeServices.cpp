/*
 * Checks addresses and shares content through hooks that a desktop backend implements. openUrl()
 * hands a string on only after checkUrl() allows it, while share() saves the picture, fills the
 * clipboard and then reports both in a dialog.
 */
#include "engine/services/NativeServices.h"

#include <system_error>

#include "engine/scene/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/UrlCheck.h"

namespace eng {
namespace fs = std::filesystem;

bool NativeServices::openUrl(const std::string& url) {
    UrlVerdict v = checkUrl(url);
    if (!v.allowed) {
        Log::write("open url: refused \"" + url + "\": " + v.reason);
        return false;
    }
    return openCheckedUrl(url);
}

fs::path NativeServices::share(const std::string& text, const fs::path& picture) {
    std::error_code ec;
    fs::path saved;
    if (!picture.empty()) {
        fs::path dir = shareFolder();
        fs::create_directories(dir, ec);
        saved = dir / picture.filename();
        std::string error;
        // A picture that already lies at its destination is not copied onto itself, and its path
        // is still returned. With no file there yet, equivalent() gives false and the copy goes
        // ahead.
        if (!fs::equivalent(picture, saved, ec) && !AtomicFile::copy(picture, saved, error)) {
            Log::write("share: cannot save " + picture.string() + ": " + error);
            saved.clear();
        }
    }
    setClipboard(text);
    std::string message = "The text has been copied to the clipboard.";
    if (!saved.empty()) message += "\nThe picture was saved as " + saved.string() + ".";
    showDialog("Share", message, "OK", {});
    return saved;
}

}  // namespace eng
