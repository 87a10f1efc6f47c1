// The resource-file check: missing pictures and armatures point at placeholders; the developer
// checks report missing files.
#include "DataFileFixture.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"

namespace {

const std::string kRoot = "download/files/gm/";
const std::string kImage = kRoot + "code_fix/quest/quest_icon/lmsicon_0.png";
const std::string kArmature = kRoot + "code_fix/quest/quest_anim/icon_quest_progress.ExportJson";

class ResourceCheckTest : public dbtest::DataFileTest {
protected:
    void SetUp() override {
        dbtest::DataFileTest::SetUp();
        for (const char* f : {"icon/ok.png", "anim/ok.ExportJson", "code_fix/quest/quest_icon/lmsicon_0.png"})
            addPackagedFile(f);
        installData(
            "INSERT INTO t_object VALUES (1, 1, 'icon/ok.png', 'anim/gone.ExportJson', 'snd/gone.ogg', 0, 0),"
            " (2, 1, 'icon/gone.png', 'anim/ok.ExportJson', NULL, 0, 0), (3, 1, '', '', '', 0, 0);"
            "INSERT INTO t_food VALUES (1, 'f', 1, 61, 1, 'icon/ok.png', '', 'icon/gone.png', 0);"
            "INSERT INTO t_popup VALUES (1, 0, 't', 'm', '', 'OK', '', 0, 0, 0),"
            " (2, 0, 't', 'm', 'icon/gone.png', 'OK', '', 0, 0, 0);"
            "INSERT INTO t_level_quest VALUES (1, 0, 0, 1, 'a', 1, 1, 0,0,0, 0,0,0, 0,0,0, 0, 'icon/ok.png', "
            "''),"
            " (2, 0, 0, 1, 'b', 1, 1, 0,0,0, 0,0,0, 0,0,0, 0, 'icon/gone.png', 'icon/gone.png');"
            "INSERT INTO t_level_quest_story VALUES (1, 1, 1, 1, '', 0, '', 0, 'icon/gone.png', 0, "
            "'snd/x.ogg', 'a', 0),"
            " (2, 1, 1, 2, 'anim/gone.ExportJson', 0, '', 0, '', 0, '', 'b', 0);"
            "INSERT INTO t_background VALUES (1, 'bg', 1, 1, 1, 1, 0, 0, 'anim/ok.ExportJson', '', 1, "
            "'icon/ok.png', "
            "0, 0, 0);"
            "INSERT INTO t_character VALUES (1, 'c', 1, 'anim/gone.ExportJson');"
            "INSERT INTO t_product_iap VALUES (1, 'p', 5, 0, 1, 0, 0, 13, 1, 100, 5, 0, 10, 1, 0, '', '', "
            "'', '', "
            "'icon/gone.png', 0, '', 0, 0);"
            "INSERT INTO t_package VALUES (1, 'pk', 'icon/ok.png', NULL, 'icon/gone.png');"
            "INSERT INTO t_sound VALUES (1, 'snd/gone.ogg');"
            "INSERT INTO t_object_property VALUES (1, 'chair', 73, 0,0,0,0, 0, 0,0,0,0,0,0,0,0,0,0,0,0,0, 1,"
            " 0,0,'','','',0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)");
    }
};

TEST_F(ResourceCheckTest, MissingPicturesAndArmaturesGetPlaceholders) {
    DataDB* db = DataDB::getInstance();
    ASSERT_NE(db->getQuestStoryData(2), nullptr) << "story rows loaded before the check are checked";
    db->replaceErrorToImage();

    EXPECT_EQ(db->getObjectData(1)->getIconFullPath(), kRoot + "icon/ok.png");
    EXPECT_EQ(db->getObjectData(1)->getImageFullPath(), kArmature);
    EXPECT_EQ(db->getObjectData(1)->getSoundFullPath(), kRoot + "snd/gone.ogg")
        << "sounds are never replaced";
    EXPECT_EQ(db->getObjectData(2)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getObjectData(2)->getImageFullPath(), kRoot + "anim/ok.ExportJson");
    EXPECT_EQ(db->getObjectData(3)->getIconFullPath(), kImage) << "an empty name counts as missing";
    EXPECT_EQ(db->getObjectData(3)->getImageFullPath(), kArmature);

    EXPECT_EQ(db->getFoodData(1)->getIconFullPath(), kRoot + "icon/ok.png");
    EXPECT_EQ(db->getFoodData(1)->getIconFullPathKeepStand(), kImage);
    EXPECT_EQ(db->getFoodData(1)->getIconFullPathKeepStandEmpty(), kImage);

    EXPECT_EQ(db->getPopupData(1)->getIconFullPath(), "") << "a popup without an icon keeps none";
    EXPECT_EQ(db->getPopupData(2)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getLevelMissionData(1)->getIconReplyFullPath(), "");
    EXPECT_EQ(db->getLevelMissionData(2)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getLevelMissionData(2)->getIconReplyFullPath(), kImage);

    EXPECT_EQ(db->getQuestStoryData(1)->getImageFullPath(), kImage);
    EXPECT_EQ(db->getQuestStoryData(1)->getNpcFullPath(), "");
    EXPECT_EQ(db->getQuestStoryData(1)->getSoundFullPath(), kRoot + "snd/x.ogg");
    EXPECT_EQ(db->getQuestStoryData(2)->getNpcFullPath(), kArmature);
    EXPECT_EQ(db->getQuestStoryData(2)->getImageFullPath(), "");

    EXPECT_EQ(db->getBackgroundData(1)->getTopImageFullPath(), kRoot + "anim/ok.ExportJson");
    EXPECT_EQ(db->getBackgroundData(1)->getBottomImageFullPath(), kArmature);
    EXPECT_EQ(db->getCharacterData(1)->getImageFullPath(), kArmature);
    EXPECT_EQ(db->getProductData(1)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getPackageData(1)->getIconFullPath(), kRoot + "icon/ok.png");
    EXPECT_EQ(db->getPackageData(1)->getFullIconFullPath(), kImage);
    EXPECT_EQ(db->getPackageData(1)->getRewardFullPath(), kImage);
    EXPECT_EQ(db->getSoundData(1)->getFullPath(), kRoot + "snd/gone.ogg");
}

TEST_F(ResourceCheckTest, StoryRowsLoadedAfterTheCheckKeepTheirPaths) {
    DataDB* db = DataDB::getInstance();
    db->replaceErrorToImage();
    EXPECT_EQ(db->getQuestStoryData(1)->getImageFullPath(), kRoot + "icon/gone.png");
}

TEST_F(ResourceCheckTest, ErrorImageIsASpriteOfThePlaceholderPicture) {
    DataDB* db = DataDB::getInstance();
    EXPECT_EQ(db->createErrorImage(), nullptr) << "the fixture's placeholder is not a picture";
    unsigned char rgba[4 * 4 * 4] = {};
    for (unsigned char& b : rgba) b = 200;
    engine::Image* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(rgba, 4, 4));
    ASSERT_TRUE(image->saveToFile(_packageRoot + kImage));
    image->release();
    engine::Sprite* sprite = db->createErrorImage();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 4);
    engine::TestDriver::step();  // the frame's end releases the unused sprite
}

TEST_F(ResourceCheckTest, DeveloperCheckReportsMissingFilesAndDataWarnings) {
    DataDB* db = DataDB::getInstance();
    clearLog();
    db->test();
    auto& journal = engine::Journal::instance();
    EXPECT_TRUE(
        journal.contains("log", "DataDB: no file : t_object, icon_resource, 2, " + kRoot + "icon/gone.png"));
    EXPECT_TRUE(journal.contains("log", "DataDB: no file : t_object, icon_resource, 3, "));
    EXPECT_FALSE(journal.contains("log", "t_object, sound_resource, 3,")) << "empty sound paths are skipped";
    EXPECT_TRUE(
        journal.contains("log", "DataDB: no file : t_object, sound_resource, 1, " + kRoot + "snd/gone.ogg"));
    EXPECT_FALSE(journal.contains("log", "t_popup, icon_resource, 1,"));
    EXPECT_TRUE(journal.contains("log", "DataDB: no file : t_product_0000, icon_resource, 1, "));
    EXPECT_TRUE(journal.contains("log", "DataDB: warning : t_object_property, is_collision, 1, 1"));
    EXPECT_EQ(countAsserts("src/db/DataDBCheck.cpp function:test line:"), 1);
    EXPECT_EQ(db->getObjectData(2)->getIconFullPath(), kRoot + "icon/gone.png")
        << "the check changes nothing";
}

TEST_F(ResourceCheckTest, EventCheckAssertsABrokenStepChain) {
    installData(
        "INSERT INTO t_jpstepgacha_step VALUES (1, 's', 1, 5, '', '', 'icon/ok.png', 'icon/ok.png', '', '', "
        "0,0,0,0, 0,0,0,0, 0,0)");
    DataDB* db = new DataDB();
    ASSERT_TRUE(db->initForLocale(2));
    clearLog();
    db->testJpEvent();
    EXPECT_EQ(countAsserts("function:getJpStepGachaStepData"), 1);
    EXPECT_EQ(countAsserts("src/db/DataDBCheck.cpp function:testJpEvent line:"), 1)
        << "the missing successor, once";
    db->release();
}

}  // namespace
