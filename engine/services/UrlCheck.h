#pragma once
// Which addresses the game may hand to the system's URL opener. Only http, https and mailto,
// and only in a well-formed shape: a valid scheme, nothing but URI characters (no spaces,
// quotes, control or raw non-ASCII bytes; anything else must be percent-escaped), a host for
// web addresses and a recipient for mail. The opener never sees anything this refuses.
#include <string>
#include <string_view>

namespace eng {

struct UrlVerdict {
    bool allowed = false;
    std::string reason;  // why it was refused; empty when allowed
};

UrlVerdict checkUrl(std::string_view url);

}  // namespace eng
