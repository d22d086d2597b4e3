/*
 * Records dialogs and opened addresses, and reports each one as handled straight away.
 */
#include "engine/services/HeadlessNative.h"

#include "engine/scene/Log.h"

namespace eng {

void HeadlessNative::showDialog(const std::string& title, const std::string& message, const std::string& button,
                                std::function<void()> onSubmit) {
    Log::write("dialog: [" + title + "] " + message + " [" + button + "]");
    dialogs_.push_back(message);
    // Runs before showDialog returns; the message is already stored, so dialogs opened by the
    // callback follow it in order.
    if (onSubmit) onSubmit();
}

bool HeadlessNative::openCheckedUrl(const std::string& url) {
    Log::write("open url: " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace eng
