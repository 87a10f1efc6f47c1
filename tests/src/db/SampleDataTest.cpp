// The packaged sample data file loads through the registry in every edition without a failed
// table, and the records that name each other resolve.
#include "DataFileFixture.h"
#include "db/DataDB.h"
#include "support/TestPaths.h"

namespace {

// Runs the tests on the game's own sample data instead of rows written by the test. The resource
// folder joins the search path, and the data file at _dataPath is removed so that it cannot be
// used in place of the sample.
class SampleDataTest : public dbtest::DataFileTest {
protected:
    void SetUp() override {
        dbtest::DataFileTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(std::string(GAME_RES_DIR) + "/", false);
        engine::FileUtils::getInstance()->removeFile(_dataPath);
    }
};

TEST_F(SampleDataTest, EveryTableLoadsInEveryEdition) {
    for (int locale : {1, 2, 3, 4}) {
        clearLog();
        DataDB* db = new DataDB();
        ASSERT_TRUE(db->initForLocale(locale)) << "edition " << locale;
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(assertLines().empty()) << "edition " << locale << ": " << assertLines().front();
        // Lazy tables too.
        db->getQuestStoryData(1);
        // The returned records are ignored. The calls only make the tables load, and a failed load
        // would show up in the count below.
        db->getJpEventStoryData(1, 1);
        db->getJpEventGroupStoryData(1, 1);
        EXPECT_EQ(countAsserts("function:load"), 0) << "edition " << locale;
        db->release();
    }
}

TEST_F(SampleDataTest, ObjectsReachTheirPropertiesAndProductsTheirRecords) {
    DataDB* db = DataDB::getInstance();
    int objects = 0;
    for (int no : db->getDataNoList("SELECT no FROM t_object ORDER BY no")) {
        ObjectData* object = db->getObjectData(no);
        ASSERT_NE(object, nullptr) << no;
        EXPECT_NE(db->getObjectPropertyData(object->getPropertyNo()), nullptr) << "object " << no;
        ++objects;
    }
    // Without this, an empty table would skip the loop and let the test pass.
    EXPECT_GT(objects, 0);
    for (int no : db->getDataNoList("SELECT no FROM t_product_object ORDER BY no")) {
        ProductData* product = db->getProductData(no);
        ASSERT_NE(product, nullptr) << no;
        // For products of this table the reward number is an object number.
        EXPECT_NE(db->getObjectData(product->getRewardInfo().no), nullptr) << "product " << no;
    }
    for (auto& row : db->getDataNoList2("SELECT no, product_no FROM t_iap ORDER BY no")) (void)row;
    for (int no : db->getDataNoList("SELECT no FROM t_iap ORDER BY no")) {
        InappData* iap = db->getInappData(no);
        ASSERT_NE(iap, nullptr);
        // Goes from number to identifier and back. If two rows shared an identifier, the lookup
        // could return only one number, and the other row would fail.
        EXPECT_EQ(db->getInappNoByPid(iap->getPid()), no) << "identifiers are unique";
    }
}

// Every sample object's armature has its animation data and the bones its property type needs.
TEST_F(SampleDataTest, EveryObjectArmatureHasItsAnimationAndTheBonesOfItsType) {
    DataDB* db = DataDB::getInstance();
    // With no objects the check would log nothing and the test would prove nothing.
    ASSERT_GT(db->getDataNoList("SELECT no FROM t_object").size(), 0u);
    clearLog();
    db->test();
    std::vector<std::string> armatureLines;
    for (const std::string& line : engine::Journal::instance().lines("log"))
        for (const char* head : {"DataDB: no anim", "DataDB: hole", "DataDB: no hole"})
            if (line.find(head) != std::string::npos) armatureLines.push_back(line);
    EXPECT_EQ(armatureLines, std::vector<std::string>());
    engine::TestDriver::step();
}

}  // namespace
