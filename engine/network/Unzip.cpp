#include "engine/network/Unzip.h"

#include <unzip.h>

#include <cstdio>
#include <vector>

#include "engine/FileUtils.h"

namespace engine {

bool isSafeZipEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive letter
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return name.find('\0') == std::string::npos;
}

namespace {
struct Archive {
    unzFile file = nullptr;
    ~Archive() {
        if (file) unzClose(file);
    }
};

bool entryName(unzFile file, std::string& name, unz_file_info64& info) {
    char buf[1024];
    if (unzGetCurrentFileInfo64(file, &info, buf, sizeof buf, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.size_filename >= sizeof buf) return false;
    name.assign(buf, info.size_filename);
    return true;
}
}  // namespace

bool unzipIntoFolder(const std::string& zipPath, const std::string& folder, std::string& error) {
    Archive archive;
    archive.file = unzOpen64(zipPath.c_str());
    if (!archive.file) {
        error = "cannot open the archive " + zipPath;
        return false;
    }
    // First pass: every name must be safe before anything is written.
    unz_file_info64 info;
    std::string name;
    int rc = unzGoToFirstFile(archive.file);
    while (rc == UNZ_OK) {
        if (!entryName(archive.file, name, info)) {
            error = "cannot read an entry of " + zipPath;
            return false;
        }
        if (!isSafeZipEntryName(name)) {
            error = "unsafe entry name '" + name + "' in " + zipPath;
            return false;
        }
        rc = unzGoToNextFile(archive.file);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        error = "damaged archive " + zipPath;
        return false;
    }

    auto* fu = FileUtils::getInstance();
    std::vector<char> buffer(64 * 1024);
    rc = unzGoToFirstFile(archive.file);
    while (rc == UNZ_OK) {
        entryName(archive.file, name, info);
        std::string path = folder + name;
        if (name.back() == '/' || name.back() == '\\') {
            if (!fu->createDirectory(path)) {
                error = "cannot create the folder " + path;
                return false;
            }
        } else {
            size_t slash = path.find_last_of('/');
            if (slash != std::string::npos && !fu->createDirectory(path.substr(0, slash + 1))) {
                error = "cannot create the folder for " + path;
                return false;
            }
            if (unzOpenCurrentFile(archive.file) != UNZ_OK) {
                error = "cannot open the entry " + name;
                return false;
            }
            FILE* out = std::fopen(path.c_str(), "wb");
            if (!out) {
                unzCloseCurrentFile(archive.file);
                error = "cannot write " + path;
                return false;
            }
            int n;
            bool ok = true;
            while ((n = unzReadCurrentFile(archive.file, buffer.data(),
                                           static_cast<unsigned>(buffer.size()))) > 0)
                if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n))
                    ok = false;
            if (std::fclose(out) != 0) ok = false;
            // A bad CRC shows up when the entry is closed.
            if (unzCloseCurrentFile(archive.file) != UNZ_OK || n < 0 || !ok) {
                error = "cannot unpack the entry " + name;
                return false;
            }
        }
        rc = unzGoToNextFile(archive.file);
    }
    return true;
}

}  // namespace engine
