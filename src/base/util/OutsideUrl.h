// Addresses handed to the system browser. Any address that comes from outside the code (a downloaded
// text, a server reply) is opened through openOutsideUrl, which lets through only web addresses.
#pragma once

#include <string>

namespace outsideurl {

// True when `url` begins with "http://" or "https://", letters in any case.
bool isWebAddress(const std::string& url);

// Opens `url` in the system browser when it is a web address; otherwise logs the refusal and opens
// nothing. Returns whether it was opened.
bool open(const std::string& url);

// `text` as a query value: unreserved characters (letters, digits, "-", ".", "_", "~") stay, every
// other byte becomes "%XX" with upper-case hex digits.
std::string encodeQueryValue(const std::string& text);

}  // namespace outsideurl
