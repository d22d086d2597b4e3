#pragma once
// Native calls through SDL: message box, URL opener (SDL starts the system's opener
// directly, never through a shell) and clipboard.
#include "engine/services/NativeServices.h"

namespace eng {

class SdlNative : public NativeServices {
public:
    explicit SdlNative(std::filesystem::path shareFolder) : shareFolder_(std::move(shareFolder)) {}

    void showDialog(const std::string& title, const std::string& message, const std::string& button,
                    std::function<void()> onSubmit) override;
    void setClipboard(const std::string& text) override;
    std::string clipboard() const override;

protected:
    bool openCheckedUrl(const std::string& url) override;
    std::filesystem::path shareFolder() const override { return shareFolder_; }

private:
    std::filesystem::path shareFolder_;
};

}  // namespace eng
