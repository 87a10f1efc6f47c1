/*
 * Tells which files in a folder belong to a play, names the shots, clears what an earlier play
 * left and opens or writes files. shotDigits gives the width shotName pads to, at least the two
 * digits isPlayFile asks for, so a shot whose name holds just letters, digits, '-' and '_' is
 * recognised when clearEarlierPlay runs later. Both ways of writing ask mayWrite first. Functions
 * that can fail return false or null with the reason in why, which they leave alone on success.
 */
#include "PlayFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace playfiles {

bool isPlayFile(const std::string& name) {
    if (name == "summary.json" || name == "game.log") return true;
    const std::string png = ".png";
    size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    if (digits < 2 || digits >= name.size() || name[digits] != '-') return false;
    // At least one character must stand between the dash and the extension: "07-.png" has 7
    // characters where 8 are needed.
    if (name.size() < digits + 1 + png.size() + 1 ||
        name.compare(name.size() - png.size(), png.size(), png) != 0)
        return false;
    for (size_t i = digits + 1; i < name.size() - png.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    }
    return true;
}

std::string shotName(size_t n, const std::string& name, int digits) {
    // The width is a minimum, so a longer number is written whole: at width 2, 7 gives "07-" and
    // 123 gives "123-".
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%0*zu-", digits, n);
    return prefix + name + ".png";
}

// 100 gives 3 and 99 gives 2; anything below 10 is raised to 2.
int shotDigits(size_t most) {
    int digits = 1;
    for (size_t rest = most; rest >= 10; rest /= 10) ++digits;
    return std::max(digits, 2);
}

std::string whyNotWritten(const std::string& path) {
    const std::string head = "FileUtils: cannot write " + path + " (";
    const std::vector<std::string> lines = engine::Journal::instance().lines("log");
    // Newest line first, so an older failure on the same path does not hide the latest reason.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (line->size() > head.size() && line->compare(0, head.size(), head) == 0 && line->back() == ')')
            return line->substr(head.size(), line->size() - head.size() - 1);
    return "the picture cannot be made";
}

bool clearEarlierPlay(const std::string& folder, std::string* why) {
    namespace fs = std::filesystem;
    auto* files = engine::FileUtils::getInstance();
    std::error_code ec;
    std::vector<std::string> earlier;
    // Paths are gathered first and removed after the walk: a folder changed while it is iterated
    // may or may not show the change, and a walk that fails removes nothing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        if (isPlayFile(it->path().filename().string()) &&
            files->entryAt(path) == engine::FileUtils::Entry::File)
            earlier.push_back(path);
    }
    if (ec) {
        *why = ec.message();
        return false;
    }
    for (const std::string& path : earlier) {
        // Reset so that a failure which sets no errno is not explained by an older error.
        errno = 0;
        if (!files->removeFile(path) && files->entryAt(path) != engine::FileUtils::Entry::Missing) {
            *why = path + ": " + (errno ? std::strerror(errno) : "cannot be removed");
            return false;
        }
    }
    return true;
}

bool mayWrite(const std::string& path, std::string* why) {
    switch (engine::FileUtils::getInstance()->entryAt(path)) {
        case engine::FileUtils::Entry::Missing:
        case engine::FileUtils::Entry::File:
            return true;
        case engine::FileUtils::Entry::Link:
            *why = "a link stands there";
            return false;
        case engine::FileUtils::Entry::Folder:
            *why = std::strerror(EISDIR);
            return false;
        default:
            *why = "not a regular file";
            return false;
    }
}

std::FILE* openNew(const std::string& path, std::string* why) {
    if (!mayWrite(path, why)) return nullptr;
    std::FILE* file = engine::FileUtils::getInstance()->createNewFile(path);
    if (!file) *why = std::strerror(errno);
    return file;
}

bool writeText(const std::string& path, const std::string& text, std::string* why) {
    if (!mayWrite(path, why)) return false;
    if (engine::FileUtils::getInstance()->writeStringToFile(text, path)) return true;
    *why = std::strerror(errno);
    return false;
}

}  // namespace playfiles
