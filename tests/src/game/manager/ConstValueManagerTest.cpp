// Tunable constants read from the dictionary.
#include <gtest/gtest.h>

#include <string>

#include "ResetStateTest.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"
#include "game/manager/ConstValueManager.h"

namespace {

using ConstValueManagerTest = gametest::ResetStateTest;

TEST_F(ConstValueManagerTest, ConstantsAreReadOnceFromTheDictionary) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string folder = gametest::writableDir() + "files/gm/code_fix/text/";
    fu->createDirectory(folder);
    // The number is stored as text: the string "30" has to come back as the integer 30.
    fu->writeStringToFile(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>constvalue_alba_reserve</key><string>30</string></dict></plist>\n",
        folder + "text.plist");
    EXPECT_EQ(ConstValueManager::getInstance()->getAlbaReserveCostRuby(), 30);
    EXPECT_EQ(ConstValueManager::getInstance()->getBatchHarvestDelayTimeSec(), 0) << "a missing key gives 0";
    // File and dictionary are both gone now, so a fresh lookup could not find the key and would
    // give 0, as the missing key above does. Getting 30 shows that the manager keeps its own copy
    // from the first read.
    fu->removeFile(folder + "text.plist");
    DownDic::destroyInstance();
    EXPECT_EQ(ConstValueManager::getInstance()->getAlbaReserveCostRuby(), 30) << "read once at first use";
}

}  // namespace
