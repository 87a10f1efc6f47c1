// Unpacking a zip archive into a folder with minizip. Entries whose path is absolute or climbs out
// of the folder ("..") make the whole archive refused before anything is written. The entries are
// unpacked into a staging folder beside the target and moved into place only once every entry has
// been read and checked: a damaged archive leaves the target as it was.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// True when an entry name stays inside the folder it is unpacked into.
bool isSafeZipEntryName(const std::string& name);

// Unpacks every entry of the archive under folder (which ends with "/"). False with the reason in
// error when the archive cannot be read, holds an unsafe entry name, would unpack to more than
// maxUnpackedBytes in all, or a file cannot be written; the folder is then left unchanged.
bool unzipIntoFolder(const std::string& zipPath, const std::string& folder, std::string& error,
                     uint64_t maxUnpackedBytes = UINT64_MAX);

// The staging folder used for folder (which ends with "/"): beside it, never inside.
std::string unzipStagingFolder(const std::string& folder);

}  // namespace engine
