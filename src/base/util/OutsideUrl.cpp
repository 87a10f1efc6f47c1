/*
 * Filters addresses on their way to the system browser and escapes text for query strings. open
 * checks the scheme before it asks for the application, so a refused address never reaches
 * openURL. Escaping is a separate step for the values put into an address, not for a whole one,
 * whose ":" and "/" it would replace.
 */
#include "base/util/OutsideUrl.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace outsideurl {

namespace {

// Only the text is folded to lower case, so the prefix must be passed in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isWebAddress(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

bool open(const std::string& url) {
    if (!isWebAddress(url)) {
        engine::logLevel(engine::LogLevel::Warn, "%s: not a web address, not opened: \"%s\"", __func__,
                         url.c_str());
        return false;
    }
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        engine::logLevel(engine::LogLevel::Warn, "%s: no application to open \"%s\"", __func__, url.c_str());
        return false;
    }
    return app->openURL(url);
}

std::string encodeQueryValue(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that bytes above 127 give a table index from 0 to 15: the UTF-8 bytes C3 A9
        // become "%C3%A9". "%" itself becomes "%25", so a value must be encoded only once.
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace outsideurl
