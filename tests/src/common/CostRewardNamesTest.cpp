// Names of prices and rewards, from the packaged dictionary and a small data file.
#include <gtest/gtest.h>

#include "base/util/DownFileUtils.h"
#include "common/CostInfo.h"
#include "common/DownDic.h"
#include "common/RewardInfo.h"
#include "src/db/DataFileFixture.h"
#include "support/TestPaths.h"

namespace {

// Checks how CostInfo and RewardInfo turn a type and a record number into a name. Currencies take
// theirs from the DownDic dictionary, the other named kinds from rows of the data file. SetUp puts
// the packaged tree on the search path, drops any dictionary already loaded and installs a few
// rows; the tests then compare getName() with literal names. A test that changes the dictionary
// has to drop the DownDic instance again, since a loaded one is kept between calls.
class CostRewardNames : public dbtest::DataFileTest {
protected:
    void SetUp() override {
        dbtest::DataFileTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(std::string(GAME_RES_DIR) + "/");
        DownFileUtils::getInstance()->init();
        DownDic::destroyInstance();
        // Two rows are there to catch wrong lookups. Object 1001 points to property 50, while a
        // property numbered 1001 holds another name, so using the object number as a property
        // number shows up. In-app record 8 points to product 4242, which has no row.
        installData(
            "INSERT INTO t_ingredient (no, name) VALUES (301, '양파');"
            "INSERT INTO t_item (no, name) VALUES (501, '요리 장갑');"
            "INSERT INTO t_iap (no, product_no, isFloatCost_google) VALUES (7, 9001, 0);"
            "INSERT INTO t_iap (no, product_no, isFloatCost_google) VALUES (8, 4242, 0);"
            "INSERT INTO t_product_iap (no, name) VALUES (9001, '루비 100개');"
            "INSERT INTO t_object (no, property_no) VALUES (1001, 50);"
            "INSERT INTO t_object_property (no, name) VALUES (50, '햄버거 조리대');"
            "INSERT INTO t_object_property (no, name) VALUES (1001, '잘못된 이름');"
            "INSERT INTO t_background (no, name) VALUES (11, '벽돌 바닥');"
            "INSERT INTO t_costume (no, name) VALUES (12, '요리사 옷');"
            "INSERT INTO t_giftbox (no, name) VALUES (14, '선물 상자');");
    }
    void writeDictionaryAndReload() {
        std::string path = _writable + "files/gm/code_fix/text/text.plist";
        auto* files = engine::FileUtils::getInstance();
        files->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(files->writeStringToFile(
            "<plist version=\"1.0\"><dict><key>name_gold</key><string>Coins</string></dict></plist>", path));
        DownDic::destroyInstance();
    }
    // The dictionary is dropped before the base class cleans up, so that the next test does not
    // inherit names loaded here.
    void TearDown() override {
        DownDic::destroyInstance();
        dbtest::DataFileTest::TearDown();
    }
};

// Types 3 and 5 have no name as a cost, although the same numbers name gold and ruby as a reward.
TEST_F(CostRewardNames, CostNames) {
    struct Case {
        CostInfo cost;
        const char* name;
    } cases[] = {
        {CostInfo(2, 0, 10), "골드"},
        {CostInfo(4, 0, 10), "루비"},
        {CostInfo(8, 301, 1), "양파"},
        {CostInfo(10, 501, 1), "요리 장갑"},
        {CostInfo(13, 7, 990), "루비 100개"},  // the product its in-app record points to
        {CostInfo(9999, 0, 3), ""},
        {CostInfo(3, 0, 1), ""},
        {CostInfo(5, 0, 1), ""},
        {CostInfo(0, 0, 0), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cost.getName(), c.name) << c.cost.type << "/" << c.cost.no;
}

// Type 13 stays empty here even though in-app record 7 exists and gives a cost its name.
TEST_F(CostRewardNames, RewardNames) {
    struct Case {
        RewardInfo reward;
        const char* name;
    } cases[] = {
        {RewardInfo(1, 0, 5), "경험치"},      {RewardInfo(2, 0, 10), "골드"},
        {RewardInfo(3, 0, 10), "골드"},       {RewardInfo(4, 0, 1), "루비"},
        {RewardInfo(5, 0, 1), "루비"},        {RewardInfo(7, 1001, 1), "햄버거 조리대"},
        {RewardInfo(8, 301, 2), "양파"},      {RewardInfo(10, 501, 1), "요리 장갑"},
        {RewardInfo(11, 11, 1), "벽돌 바닥"}, {RewardInfo(12, 12, 1), "요리사 옷"},
        {RewardInfo(14, 14, 1), "선물 상자"}, {RewardInfo(13, 7, 1), ""},
        {RewardInfo(15, 1, 1), ""},           {RewardInfo(0, 0, 0), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.reward.getName(), c.name) << c.reward.type << "/" << c.reward.no;
}

TEST_F(CostRewardNames, MissingRecordsGiveTheEmptyName) {
    // Only the misses below may count towards the five asserts expected at the end.
    clearLog();
    EXPECT_EQ(CostInfo(8, 999, 1).getName(), "");
    EXPECT_EQ(CostInfo(13, 8, 1).getName(), "");    // in-app record without its product
    EXPECT_EQ(CostInfo(13, 99, 1).getName(), "");   // no in-app record
    EXPECT_EQ(RewardInfo(7, 50, 1).getName(), "");  // a property number is no object number
    EXPECT_EQ(RewardInfo(12, 404, 1).getName(), "");
    // The registry reports each miss.
    EXPECT_GE(countAsserts("src/db/DataDB.cpp"), 5);
}

// Types 2 and 3 share the key name_gold. The written dictionary has no other key, so type 1
// becomes empty: the packaged names do not fill the gaps.
TEST_F(CostRewardNames, CurrencyNamesFollowTheDictionary) {
    writeDictionaryAndReload();
    EXPECT_EQ(RewardInfo(3, 0, 1).getName(), "Coins");
    EXPECT_EQ(CostInfo(2, 0, 1).getName(), "Coins");
    EXPECT_EQ(RewardInfo(1, 0, 1).getName(), "");
}

}  // namespace
