// Unpacking a zip archive into a folder with minizip. Entries whose path is absolute or climbs out
// of the folder ("..") make the whole archive refused before anything is written.
#pragma once

#include <string>

namespace engine {

// True when an entry name stays inside the folder it is unpacked into.
bool isSafeZipEntryName(const std::string& name);

// Unpacks every entry of the archive under folder (which ends with "/"). False with the reason in
// error when the archive cannot be read, holds an unsafe entry name or a file cannot be written.
bool unzipIntoFolder(const std::string& zipPath, const std::string& folder, std::string& error);

}  // namespace engine
