/*
 * Carries the framework's static helpers for text, numbers, files and picture paths, plus a small
 * message flow on the shared instance. The helpers keep nothing between calls; splits goes through
 * Splitter, and the ellipsis helpers share cutWith. The message flow does keep state: sendMessage
 * stores a recipient and a callback and opens the text entry, and complete later reads that pair,
 * so the latest sendMessage decides where the text goes.
 */
#include "gamecenter/util/GCCommonUtil.h"

#include <openssl/evp.h>

#include <cstdarg>
#include <cstdio>
#include <sstream>

#include "base/util/FileManager.h"
#include "base/util/StringUtil.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "gamecenter/http/GCPacketUtil.h"

// Drops the previous fields, then cuts from hit to hit; what follows the last hit is the closing
// field, so even an empty text gives one field. "a,,b" at "," gives "a", "" and "b".
void Splitter::reset(const std::string& text, const std::string& delimiter) {
    _fields.clear();
    // An empty delimiter is found at every position without moving pos on, so the loop would not
    // end; the whole text becomes the single field.
    if (delimiter.empty()) {
        _fields.push_back(text);
        return;
    }
    size_t pos = 0;
    for (;;) {
        const size_t hit = text.find(delimiter, pos);
        _fields.push_back(text.substr(pos, hit == std::string::npos ? std::string::npos : hit - pos));
        if (hit == std::string::npos) return;
        pos = hit + delimiter.size();
    }
}

std::string GCCommonUtil::md5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

int GCCommonUtil::ccContainPua(const char* text, int length) {
    // No pre-scan: an emoji is refused whatever else the text holds.
    return cc_contain_pua(text, length) ? 1 : 0;
}

std::string GCCommonUtil::ccUtf8Substr(const char* text, int count) {
    return cc_utf8_substr(text, count);
}

std::string GCCommonUtil::ccUtf8Ellipsis(const char* text, int count) {
    return cutWith(text, count, "...");
}

// Counts characters, not bytes, and the suffix comes on top of the cut text: "abcdef" with count 4
// and "..." becomes "abc...", while "abcd" stays whole. A null text gives an empty string.
std::string GCCommonUtil::cutWith(const char* text, int count, const std::string& suffix) {
    if (!text) return std::string();
    if (textfmt::utf8Count(text) > count) return cc_utf8_substr(text, count - 1) + suffix;
    return std::string(text);
}

// Works in place. Bytes from 0x80 up restart the count, so no blank lands inside a UTF-8
// character. runLength has to be at least 1.
std::string& GCCommonUtil::changeString(std::string& text, int runLength) {
    int counter = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        counter = c < 0x80 ? counter + 1 : 0;
        if (c == ' ') counter = 0;
        if (counter > runLength) {
            // The loop next meets the pushed-back byte and counts it as the first of a new piece:
            // "abcdefg" with 3 gives "abc def g".
            text.insert(i, 1, ' ');
            counter = 0;
        }
    }
    return text;
}

std::string GCCommonUtil::fmtStr(const char* format, ...) {
    size_t size = 100;
    std::string out;
    // A formatter that keeps failing gives up past 1 MiB.
    while (size <= (1u << 20)) {
        out.assign(size, '\0');
        va_list args;
        // Started anew on each pass, because vsnprintf uses up the argument list.
        va_start(args, format);
        const int n = std::vsnprintf(&out[0], size, format, args);
        va_end(args);
        if (n >= 0 && static_cast<size_t>(n) < size) {
            out.resize(static_cast<size_t>(n));
            return out;
        }
        // A non-negative n is the full length needed, so the next pass has room for the closing
        // zero too: 250 characters ask for 251 bytes.
        size = n < 0 ? size * 2 : static_cast<size_t>(n) + 1;
    }
    return std::string();
}

std::string GCCommonUtil::commify(int value) {
    return commifyStr(value);
}

std::vector<std::string> GCCommonUtil::splits(std::string text, std::string delimiter) {
    return Splitter(text, delimiter).fields();
}

// Keeps what out already holds. "a,b," adds "a" and "b", and an empty text adds nothing, unlike
// splits.
std::vector<std::string>& GCCommonUtil::split(const std::string& text, char delimiter,
                                              std::vector<std::string>& out) {
    std::stringstream stream(text);
    std::string field;
    while (std::getline(stream, field, delimiter)) out.push_back(field);
    return out;
}

std::vector<std::string> GCCommonUtil::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    split(text, delimiter, out);
    return out;
}

int GCCommonUtil::round(float value) {
    const int whole = static_cast<int>(value);
    return value - whole > 0.5f ? whole + 1 : whole;
}

int GCCommonUtil::roundUp(float value) {
    const int whole = static_cast<int>(value);
    return value - whole > 0.0f ? whole + 1 : whole;
}

bool GCCommonUtil::copyFile(const char* source, const char* destination) {
    return FileManager::getInstance()->copyFile(source, destination);
}

void GCCommonUtil::removeDirWithCopy(int&, std::string oldFile, std::string source, std::string destination) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(oldFile);
    copyFile(source.c_str(), destination.c_str());
}

void GCCommonUtil::exitGame() {
    engine::Director::getInstance()->end();
}

namespace {
struct ImageFolder {
    const char* folder;
    bool downloadable;
};
// A category number is a position in this table, so inserting or reordering rows changes what
// existing numbers mean. Category 4 is "profile/".
const ImageFolder kImageFolders[] = {
    {"gamecenter/appUpdate/", false},
    {"gamecenter/system/", false},
    {"gamecenter/dataDownLoad/", false},
    {"gamecenter/terms/", false},
    {"profile/", true},
    {"selectSex/", true},
    {"textBox/", true},
    {"gamecenter/loadingbar/", false},
    {"platFormLogin/", true},
    {"combackBonus/", true},
    {"dailyBonus/", true},
    {"todayRecommendFriend/", true},
    {"friendAdd/", true},
    {"social/", true},
    {"socialInvite/", true},
    {"ridiv/", true},
    {"minigame/", true},
    {"franchise/", true},
    {"franchiseQuest/", true},
    {"balloon/", true},
    {"nickname/", true},
    {"addfriendList/", true},
};
}  // namespace

std::string GCCommonUtil::gcImageFilePath(int category, const std::string& fileName) {
    const int count = static_cast<int>(sizeof kImageFolders / sizeof kImageFolders[0]);
    // An unknown category yields the bare folder, without the file name.
    if (category < 0 || category >= count) return "gamecenter/appUpdate/";
    const ImageFolder& f = kImageFolders[category];
    if (!f.downloadable) return f.folder + fileName;
    const std::string downloaded =
        FileManager::getInstance()->getWritablePath() + "files/gc/img/" + f.folder + fileName;
    if (engine::FileUtils::getInstance()->isFileExist(downloaded)) return downloaded;
    return "download/files/gc/img/" + std::string(f.folder) + fileName;
}

void GCCommonUtil::loadPVRCCZ(const std::string& name) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/" + name + ".plist",
                                                                     "image/" + name + ".pvr.ccz");
}

// Both values are stored before the entry opens, since complete takes them from the members.
void GCCommonUtil::sendMessage(const std::string& recipientId, const MessageCallback& callback) {
    _messageRecipient = recipientId;
    _messageCallback = callback;
    GCEditBoxLayer::createEditBox(this, "", 9);
}

void GCCommonUtil::complete(int, const std::string& text) {
    GCPacketUtil::getInstance()->requestSendMessage(_messageCallback, _messageRecipient, text);
}

// Nothing is sent; the stored recipient and callback stay until the next sendMessage.
void GCCommonUtil::cancel(int) {}
