// Unpacking a zip archive into a folder with minizip, which reads the archive through the file
// engine/FileUtils opened. Entries whose name is unsafe or unsound (see entryNameFault), a folder
// entry carrying bytes, and two entries taking one name make the whole archive refused before
// anything is written: every entry of an archive unpacked arrives. The entries are
// unpacked into a staging folder beside the target and moved into place only once every entry has
// been read and checked: a damaged archive leaves the target as it was, and so does a move that
// fails part way (what an entry replaces is set aside first and put back).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

namespace engine {

// Why an entry's name cannot be unpacked as it stands, "" when it can: it is empty or holds a NUL,
// is absolute or starts with a drive letter, climbs out of the folder (".."), names no file (a file
// entry of "." alone), or holds a backslash (a zip name's folders are split at "/" only: a
// backslash would be a folder to one reader and a character of the name to another). The name is
// split into its parts as FileUtils::partsOfName splits it, by the checks and the folder maker alike.
std::string entryNameFault(const std::string& name);
// True when an entry name has none of those faults, so it stays inside the folder it is unpacked
// into.
bool isSafeZipEntryName(const std::string& name);

// The most one package unpacks to in all. A package is a part of the data set, which is a few MB,
// its files each at most the largest data file (FileUtils::kMaxDataFileBytes); 256 MiB holds a
// real package many times over.
constexpr uint64_t kMaxUnpackedBytes = 256ull << 20;
// The deepest and the longest entry name a package may hold: the game's packages name their files
// at most three folders down, in a few dozen characters.
constexpr size_t kMaxEntryDepth = 16;
constexpr size_t kMaxEntryNameBytes = 255;

// Unpacks every entry of the archive under folder (which ends with "/"). What the archive says it
// holds is checked before a byte is written: false with the reason in error when it cannot be read,
// holds a name with a fault (entryNameFault) or one deeper or longer than the bounds above, a name
// two entries take however spelled (the package's top, "./", among them: one entry may name it), or
// a file's name another entry goes down through as a folder, a folder entry stating bytes, an entry
// stating more than the largest data file, or entries that would take more than maxUnpackedBytes of
// disk in all (in whole 4 KiB blocks: a file its bytes rounded up, an empty one a block, each folder
// a block, the top's entry too), or more than the disk holding the folder has free. Each entry is
// then checked again as it is unpacked and stopped at its stated size as it inflates: one holding
// more or fewer bytes (a folder entry any), or bytes that do not match its CRC, is damaged. A file
// that cannot be written fails too; on any failure the folder is left unchanged.
bool unzipIntoFolder(const std::string& zipPath, const std::string& folder, std::string& error,
                     uint64_t maxUnpackedBytes = kMaxUnpackedBytes);

// The bytes free to the program on the disk that holds the folder; false when the system cannot say.
using UnzipFreeSpace = std::function<bool(const std::string& folder, uint64_t& bytes)>;
// The free space the unpacking goes by: tests state it here; none (the default, and after a test
// driver reset) asks the system (statvfs).
void setUnzipFreeSpaceQuery(UnzipFreeSpace query);

// The staging folder used for folder (which ends with "/"): beside it, never inside.
std::string unzipStagingFolder(const std::string& folder);

// The folder beside folder where the entries an update replaces wait until every entry is in place.
std::string unzipSetAsideFolder(const std::string& folder);

class OpenFolder;

// Renames the entry `name` of one open folder, as itself, to `toName` in another (as
// OpenFolder::moveTo); tests give one that fails on a chosen call.
using UnzipRename = std::function<void(const OpenFolder& from, const std::string& name, const OpenFolder& to,
                                       const std::string& toName, std::error_code& ec)>;
// The rename the unpacking uses: OpenFolder::moveTo, the error its errno.
void renameEntry(const OpenFolder& from, const std::string& name, const OpenFolder& to,
                 const std::string& toName, std::error_code& ec);

// Moves every entry under staging to the same place under folder (both end with "/"), each from its
// open folder: a folder that folder lacks goes whole, in one rename. False with the reason in error
// when a file would replace a folder or a folder a file (found before anything moves), or an entry
// cannot be put into place; every entry moved is then taken back and what it replaced put back. A
// link in folder is replaced like a file, never followed.
bool moveStagedIntoPlace(const std::string& staging, const std::string& folder, std::string& error,
                         const UnzipRename& moveEntry);

}  // namespace engine
