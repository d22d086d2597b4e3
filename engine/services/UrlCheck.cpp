/*
 * Tests an address step by step and reports the first reason to refuse it. checkUrl looks at
 * length and characters over the whole string, splits at the first colon, then passes what follows
 * to the web or mail check. Those two rely on the earlier character pass and look at structure;
 * nothing is decoded or rewritten.
 */
#include "engine/services/UrlCheck.h"

#include <cctype>

namespace eng {
namespace {

constexpr size_t kMaxLength = 4096;

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// RFC 3986 unreserved and reserved characters, minus the single quote, which some openers
// hand to a shell script.
bool isUriChar(char c) {
    if (isAlpha(c) || isDigit(c)) return true;
    static constexpr std::string_view kOthers = "-._~:/?#[]@!$&()*+,;=%";
    return kOthers.find(c) != std::string_view::npos;
}

bool charactersOk(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (!isUriChar(s[i])) return false;
        // An escape needs two hex digits inside the string: %41 passes, a trailing %4 does not.
        if (s[i] == '%' && (i + 2 >= s.size() || !isHex(s[i + 1]) || !isHex(s[i + 2])))
            return false;
    }
    return true;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool schemeOk(std::string_view scheme) {
    if (scheme.empty() || !isAlpha(scheme[0])) return false;
    for (char c : scheme)
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

bool hostOk(std::string_view host) {
    if (host.empty()) return false;
    // A bracketed literal needs something between its brackets, so [] is refused.
    if (host.front() == '[') return host.back() == ']' && host.size() > 2;
    for (char c : host)
        if (!isAlpha(c) && !isDigit(c) && c != '-' && c != '.' && c != '%') return false;
    return true;
}

UrlVerdict checkWeb(std::string_view rest) {
    if (rest.substr(0, 2) != "//") return {false, "no // after the scheme"};
    rest.remove_prefix(2);
    // The authority ends at the first slash, question mark or hash, so an @ or colon in the path
    // or query is not taken for a user name or port.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return {false, "user name in the address"};
    std::string_view host = authority;
    size_t colon = authority.rfind(':');
    // A colon with a ] after it belongs to an IPv6 literal: [::1] has no port, while [::1]:8080
    // splits into host [::1] and port 8080.
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        host = authority.substr(0, colon);
        if (port.empty() || port.size() > 5) return {false, "bad port"};
        for (char c : port)
            if (!isDigit(c)) return {false, "bad port"};
    }
    if (!hostOk(host)) return {false, "bad host"};
    return {true, ""};
}

UrlVerdict checkMail(std::string_view rest) {
    std::string_view to = rest.substr(0, rest.find('?'));
    size_t at = to.find('@');
    // The part before the question mark needs something on both sides of its first @: in a@ the @
    // is at 1 and the size is 2, so it is refused.
    if (to.empty() || at == 0 || at == std::string_view::npos || at + 1 == to.size())
        return {false, "no mail recipient"};
    return {true, ""};
}

}  // namespace

UrlVerdict checkUrl(std::string_view url) {
    if (url.empty()) return {false, "empty address"};
    if (url.size() > kMaxLength) return {false, "address too long"};
    if (!charactersOk(url)) return {false, "characters outside a valid address"};
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || !schemeOk(url.substr(0, colon)))
        return {false, "no valid scheme"};
    // Schemes ignore case, so HTTP: is matched as http.
    std::string scheme = lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return checkWeb(rest);
    if (scheme == "mailto") return checkMail(rest);
    return {false, "scheme \"" + scheme + "\" is not allowed"};
}

}  // namespace eng
