// Writes a zip with minizip for the tests; entry names are written as given (also unsafe ones).
// Entries are deflated at `level`; level 0 stores them, their bytes as they are in the archive.
#pragma once

#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

inline bool writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                     int level = Z_DEFAULT_COMPRESSION) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    for (const auto& e : entries) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zf, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  level ? Z_DEFLATED : 0, level, 0) != ZIP_OK)
            return false;
        if (!e.second.empty() &&
            zipWriteInFileInZip(zf, e.second.data(), static_cast<unsigned>(e.second.size())) != ZIP_OK)
            return false;
        zipCloseFileInZip(zf);
    }
    return zipClose(zf, nullptr) == ZIP_OK;
}

}  // namespace testsupport
