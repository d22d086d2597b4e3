#pragma once
// Native calls of headless runs: everything is logged and remembered for tests; dialogs are
// answered at once, as if the player pressed the button.
#include <string>
#include <vector>

#include "engine/services/NativeServices.h"

namespace eng {

class HeadlessNative : public NativeServices {
public:
    explicit HeadlessNative(std::filesystem::path shareFolder) : shareFolder_(std::move(shareFolder)) {}

    void showDialog(const std::string& title, const std::string& message, const std::string& button,
                    std::function<void()> onSubmit) override;
    void setClipboard(const std::string& text) override { clipboard_ = text; }
    std::string clipboard() const override { return clipboard_; }

    const std::vector<std::string>& openedUrls() const { return opened_; }
    const std::vector<std::string>& dialogs() const { return dialogs_; }  // their messages

protected:
    bool openCheckedUrl(const std::string& url) override;
    std::filesystem::path shareFolder() const override { return shareFolder_; }

private:
    std::filesystem::path shareFolder_;
    std::string clipboard_;
    std::vector<std::string> opened_;
    std::vector<std::string> dialogs_;
};

}  // namespace eng
