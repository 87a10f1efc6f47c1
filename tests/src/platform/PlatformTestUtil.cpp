/*
 * Gives a test its own texts by writing them as a plist under the writable path, then initialising
 * the file lookup again and dropping the dictionary instance.
 */
#include "PlatformTestUtil.h"

#include <fstream>

#include "base/util/DownFileUtils.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"

void writeDictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
    auto* fu = engine::FileUtils::getInstance();
    std::string dir = fu->getWritablePath() + "files/gm/code_fix/text/";
    fu->createDirectory(dir);
    std::ofstream out(dir + "text.plist");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& e : entries) out << "<key>" << e.first << "</key><string>" << e.second << "</string>\n";
    out << "</dict></plist>\n";
    // Closed before the reload, so no text is still waiting in the stream's buffer.
    out.close();
    DownFileUtils::getInstance()->init();
    DownDic::destroyInstance();
}
