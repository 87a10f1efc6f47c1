// The advertising settings file "settings/advertising.json": the input is the file, read when the
// Japanese or the Korean free edition starts its networks. A file that does not read as an object is
// logged once and the networks still start, in the edition's order.
// Input: byte 0 bit 0 picks the edition (0 Japan, 1 Korea free), the rest is the file.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/util/Edition.h"
#include "engine/FileUtils.h"
#include "platform/AdManager.h"
#include "platform/JsonRead.h"
#include "support/TestPaths.h"

namespace {

// The settings file under the writable folder, found before the packaged one; the packaged tree for
// the text dictionary.
const std::string& settingsPath() {
    static const std::string path = [] {
        const std::string root = fuzzsupport::setUp();
        auto* fu = engine::FileUtils::getInstance();
        fu->setSearchPaths({root + "pkg/", std::string(GAME_RES_DIR) + "/"});
        fu->createDirectory(root + "pkg/settings");
        return root + "pkg/" + AdManager::kSettingsFile;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = settingsPath();
    if (size < 1) return 0;
    const std::string text = fuzzsupport::text(data + 1, size - 1);
    if (!engine::FileUtils::getInstance()->writeStringToFile(text, path)) __builtin_trap();
    const bool japan = (data[0] & 1) == 0;
    const int before = edition::current();
    edition::set(japan ? edition::Japan : edition::KoreaFree);
    engine::TestDriver::clearJournal();
    AdManager::getInstance()->initialize();
    edition::set(before);

    Json::Value settings;
    const bool reads = jsonread::parseObject(text, &settings);
    int refused = 0;
    std::vector<std::string> started;
    for (const std::string& line : engine::TestDriver::journal("log")) {
        refused += line.find("AdManager - cannot read settings/advertising.json") != std::string::npos;
        if (line.find("] initialize") != std::string::npos) started.push_back(line);
    }
    if (refused != (reads ? 0 : 1)) __builtin_trap();
    const std::vector<std::string> expected =
        japan ? std::vector<std::string>{"[AdMobManager] initialize", "[MaioManager] initialize"}
              : std::vector<std::string>{"[AdMobManager] initialize", "[MobvistaManager] initialize",
                                         "[UnityAdsManager] initialize"};
    if (started != expected) __builtin_trap();
    fuzzsupport::tidy();
    return 0;
}
