// Unpacking a zip archive into a folder with minizip. Entries whose path is absolute or climbs out
// of the folder ("..") make the whole archive refused before anything is written. The entries are
// unpacked into a staging folder beside the target and moved into place only once every entry has
// been read and checked: a damaged archive leaves the target as it was, and so does a move that
// fails part way (what an entry replaces is set aside first and put back).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace engine {

// True when an entry name stays inside the folder it is unpacked into.
bool isSafeZipEntryName(const std::string& name);

// Unpacks every entry of the archive under folder (which ends with "/"). False with the reason in
// error when the archive cannot be read, holds an unsafe entry name, would take more than
// maxUnpackedBytes of disk in all (in whole 4 KiB blocks: a file its bytes rounded up, an empty one
// a block, each folder a block), or a file cannot be written; the folder is then left unchanged.
bool unzipIntoFolder(const std::string& zipPath, const std::string& folder, std::string& error,
                     uint64_t maxUnpackedBytes = UINT64_MAX);

// The staging folder used for folder (which ends with "/"): beside it, never inside.
std::string unzipStagingFolder(const std::string& folder);

// The folder beside folder where the entries an update replaces wait until every entry is in place.
std::string unzipSetAsideFolder(const std::string& folder);

// Renames one entry (as std::filesystem::rename); tests give one that fails on a chosen call.
using UnzipRename =
    std::function<void(const std::filesystem::path&, const std::filesystem::path&, std::error_code&)>;
// The rename the unpacking uses: FileUtils::renameFile, what stands at either name taken as itself.
void renameEntry(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec);

// Moves every entry under staging to the same place under folder (both end with "/"). False with
// the reason in error when an entry cannot be put into place; every entry moved is then taken back
// and what it replaced put back. A link in folder is replaced like a file, never followed.
bool moveStagedIntoPlace(const std::string& staging, const std::string& folder, std::string& error,
                         const UnzipRename& moveEntry);

}  // namespace engine
