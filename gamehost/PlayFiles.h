// The files a play leaves in its shots folder: the screenshots "NN-NAME.png", summary.json and
// game.log (the game's log); and whether a run may write a file of its own at a path.
#pragma once

#include <cstdio>
#include <string>

namespace playfiles {

// A name the play gives its files: two or more digits, '-', a name of letters, digits, '-' and '_',
// ".png"; or "summary.json" or "game.log".
bool isPlayFile(const std::string& name);
// The name of the play's n-th screenshot (from 1) of that name: "NN-NAME.png", NN `digits` digits
// (two or more), so the names of a play's shots sort in the order they were taken.
std::string shotName(size_t n, const std::string& name, int digits = 2);
// The digits of the shots' numbers for a play that takes at most `most` shots: two, or more when
// `most` needs them.
int shotDigits(size_t most);
// Why a picture written through FileUtils to the path was not written, as its log line says it
// ("FileUtils: cannot write PATH (WHY)"), the last for the path; when none says it, the picture
// was never made.
std::string whyNotWritten(const std::string& path);
// Removes an earlier play's files from the folder (a writable folder of FileUtils): the regular
// files of those names alone (a link, a folder and any other file stay). False with the reason
// when one cannot be removed.
bool clearEarlierPlay(const std::string& folder, std::string* why);
// Whether the play may write its file at the path: nothing stands there or a regular file does.
// A link is not the play's (nothing is written through it or over it) and a pipe or a device is no
// file; false with the reason.
bool mayWrite(const std::string& path, std::string* why);
// A new file for writing when mayWrite allows (made as FileUtils::createNewFile makes it, never
// through a link, never opening a pipe); nullptr with the reason when it cannot.
std::FILE* openNew(const std::string& path, std::string* why);
// The text as the whole file when mayWrite allows, written under a temporary name and renamed over
// it; false with the reason.
bool writeText(const std::string& path, const std::string& text, std::string* why);

}  // namespace playfiles
