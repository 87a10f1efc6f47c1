#include "PlayFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <vector>

namespace playfiles {

bool isPlayFile(const std::string& name) {
    if (name == "summary.json" || name == "game.log") return true;
    const std::string png = ".png";
    size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    if (digits < 2 || digits >= name.size() || name[digits] != '-') return false;
    if (name.size() < digits + 1 + png.size() + 1 ||
        name.compare(name.size() - png.size(), png.size(), png) != 0)
        return false;
    for (size_t i = digits + 1; i < name.size() - png.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    }
    return true;
}

bool clearEarlierPlay(const std::string& folder, std::string* why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> earlier;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (!ec && fs::is_regular_file(st) && isPlayFile(it->path().filename().string()))
            earlier.push_back(it->path());
    }
    for (const fs::path& path : earlier) {
        if (ec) break;
        fs::remove(path, ec);
    }
    if (ec) *why = ec.message();
    return !ec;
}

std::FILE* openNew(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "w");
    if (!file) close(fd);
    return file;
}

bool writeText(const std::string& path, const std::string& text) {
    std::FILE* file = openNew(path);
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace playfiles
