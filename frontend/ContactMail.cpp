/*
 * Reads address settings, composes the contact mail's URL and hands URLs to the platform. It keeps
 * no state: the settings and native services are looked up again on each call, and either may be
 * null.
 */
#include "frontend/ContactMail.h"

#include "engine/scene/Log.h"
#include "engine/services/NativeServices.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"

namespace contact_mail {

std::string setting(const std::string& key) {
    const eng::Settings* s = eng::platform().settings;
    return s ? s->text(key) : std::string();
}

std::string escape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps UTF-8 bytes from 128 up non-negative, so both nibble lookups stay
    // inside kHex. A blank (0x20) becomes %20, and a three-byte kana becomes three escapes.
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string address(const std::string& recipient) {
    std::string subject = "[問い合わせ:" + setting("productName") + " [" + setting("appVersion") + "] (Android)]";
    return "mailto:" + recipient + "?subject=" + escape(subject) + "&body=" + escape("");
}

bool open(const std::string& url) {
    eng::NativeServices* native = eng::platform().native;
    if (!native) {
        eng::Log::write("open url: no native services for " + url);
        return false;
    }
    return native->openUrl(url);
}

}  // namespace contact_mail
