#pragma once
// Outside addresses of the front end: every one is a setting (resources/settings.json), and
// the contact mail is composed the same way from the menu and from the social component.
#include <string>

namespace contact_mail {

// The setting's text; "" when absent (passed on as it is, like any empty address).
std::string setting(const std::string& key);
// Percent-escapes everything outside the unreserved characters (RFC 3986), as a URI data
// string: the subject holds blanks, brackets and Japanese text.
std::string escape(const std::string& text);
// "mailto:" + recipient + "?subject=" + escaped subject naming the product, its version and
// "Android" + "&body=" (empty body).
std::string address(const std::string& recipient);
// Opens the address through the platform; false when refused or nothing opened it.
bool open(const std::string& url);

}  // namespace contact_mail
