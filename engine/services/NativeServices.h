#pragma once
// Calls into the desktop: a dialog with one button, opening an address, the clipboard and
// sharing. Addresses pass checkUrl() first in every implementation; a refused one is logged
// and never reaches the system.
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

class NativeServices {
public:
    virtual ~NativeServices() = default;
    // Shows the message with one button; onSubmit runs once it is pressed.
    virtual void showDialog(const std::string& title, const std::string& message,
                            const std::string& button, std::function<void()> onSubmit) = 0;
    // False when the address is refused or the system could not open it.
    bool openUrl(const std::string& url);
    virtual void setClipboard(const std::string& text) = 0;
    virtual std::string clipboard() const = 0;
    // On the desktop: the picture is copied into the data folder, the text goes to the
    // clipboard, and a dialog says so. Returns where the picture was saved (empty if none).
    std::filesystem::path share(const std::string& text, const std::filesystem::path& picture);

protected:
    virtual bool openCheckedUrl(const std::string& url) = 0;
    // The folder shared pictures are saved to.
    virtual std::filesystem::path shareFolder() const = 0;
};

}  // namespace eng
