// The files a play leaves in its shots folder: the screenshots "NN-NAME.png", summary.json and
// game.log (the game's log).
#pragma once

#include <cstdio>
#include <string>

namespace playfiles {

// A name the play gives its files: two or more digits, '-', a name of letters, digits, '-' and '_',
// ".png"; or "summary.json" or "game.log".
bool isPlayFile(const std::string& name);
// Removes an earlier play's files from the folder: the regular files of those names alone (a link,
// a folder and any other file stay). False with the reason when one cannot be removed.
bool clearEarlierPlay(const std::string& folder, std::string* why);
// Opens the file for writing, made or emptied; a link in its place is refused, so a file elsewhere
// is never written. nullptr with errno when it cannot.
std::FILE* openNew(const std::string& path);
// The text as the whole file (through openNew).
bool writeText(const std::string& path, const std::string& text);

}  // namespace playfiles
