/*
 * Resolves resource names to file paths, preferring a downloaded file over the packaged one. init
 * fills the two roots that the lookups read, so it has to run before them; until then both are
 * empty and names come back without a root folder. The per-kind getters only add a subfolder under
 * code_fix and leave the choice to getFullPath.
 */
#include "base/util/DownFileUtils.h"

#include "engine/FileUtils.h"
#include "engine/network/Unzip.h"

bool DownFileUtils::init() {
    // The same folder the file manager reports: the engine's writable path, ending in "/".
    downloadRoot = engine::FileUtils::getInstance()->getWritablePath() + "files/gm/";
    packagedRoot = "download/files/gm/";
    return true;
}

std::string DownFileUtils::getFullPath(const std::string& relativePath) {
    std::string downloaded = downloadRoot + relativePath;
    if (engine::FileUtils::getInstance()->isFileExist(downloaded)) return downloaded;
    // Returned without an existence check: a name found in neither place still yields a packaged
    // path, so the result does not tell whether the file exists.
    return packagedRoot + relativePath;
}

std::string DownFileUtils::getDataDbPath(const std::string& name) {
    return getFullPath("code_fix/data_db/" + name);
}
std::string DownFileUtils::getFontPath(const std::string& name) {
    return getFullPath("code_fix/font/" + name);
}
std::string DownFileUtils::getFranchiseDbPath(const std::string& name) {
    return getFullPath("code_fix/fran_db/" + name);
}
std::string DownFileUtils::getJpAdGachaPath(const std::string& name) {
    return getFullPath("code_fix/jpadgacha/" + name);
}
std::string DownFileUtils::getJpEventPath(const std::string& name) {
    return getFullPath("code_fix/jpevent/" + name);
}
std::string DownFileUtils::getJpGachaPath(const std::string& name) {
    return getFullPath("code_fix/jpgacha/" + name);
}
std::string DownFileUtils::getLoadingBgPath(const std::string& name) {
    return getFullPath("code_fix/loading_bg/" + name);
}
std::string DownFileUtils::getParticlePath(const std::string& name) {
    return getFullPath("code_fix/particle/" + name);
}
std::string DownFileUtils::getQuestPath(const std::string& name) {
    return getFullPath("code_fix/quest/" + name);
}
std::string DownFileUtils::getSoundPath(const std::string& name) {
    return getFullPath("code_fix/sound/" + name);
}
std::string DownFileUtils::getTextPath(const std::string& name) {
    return getFullPath("code_fix/text/" + name);
}
std::string DownFileUtils::getTileMapPath(const std::string& name) {
    return getFullPath("code_fix/tilemap/" + name);
}
std::string DownFileUtils::getUiPath(const std::string& name) {
    return getFullPath("code_fix/ui/" + name);
}

bool isSafeRelativePath(const std::string& path) {
    // Only "." and empty parts name the folder itself.
    bool namesChild = false;
    size_t start = 0;
    while (start < path.size() && !namesChild) {
        size_t end = path.find('/', start);
        // The last part has no closing slash; ending it at size() puts start past the end and
        // stops the loop.
        if (end == std::string::npos) end = path.size();
        // A part counts when it is longer than one character or is a single one other than a
        // point: "./a" passes, "./." and "//" do not. ".." passes here too, so refusing it is left
        // to the tests below.
        namesChild = end - start > 1 || (end - start == 1 && path[start] != '.');
        start = end + 1;
    }
    return namesChild && path.find('\\') == std::string::npos && path.find('\0') == std::string::npos &&
           engine::isSafeZipEntryName(path);
}
