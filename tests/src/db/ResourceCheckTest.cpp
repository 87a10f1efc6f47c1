// The resource-file check: missing pictures and armatures point at placeholders; the developer
// checks report missing files.
#include <vector>

#include "DataFileFixture.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/ArmatureData.h"

namespace {

// The two paths below are built from this prefix during start-up, and constants of one source file
// are initialised in the order they are written. It therefore has to stay above them.
const std::string kRoot = "download/files/gm/";
// Expected wherever a picture is missing. SetUp packages a file at this path, so the placeholder
// exists during these tests.
const std::string kImage = kRoot + "code_fix/quest/quest_icon/lmsicon_0.png";
// Expected wherever an armature is missing. SetUp packages no file at this path, so the tests
// compare only the path text and never load the armature.
const std::string kArmature = kRoot + "code_fix/quest/quest_anim/icon_quest_progress.ExportJson";

// Gives each test a package of three files and a set of rows that name both packaged and absent
// files. The tests read the rows back through DataDB getters: after replaceErrorToImage to see
// which paths were swapped, or after test to see which were only logged. A name containing "gone"
// has no file behind it, so changing the file list or a row shifts expectations in several tests.
class ResourceCheckTest : public dbtest::DataFileTest {
protected:
    void SetUp() override {
        dbtest::DataFileTest::SetUp();
        // These files only have to exist. The last one sits at the placeholder's path but is not a
        // readable picture, which ErrorImageIsASpriteOfThePlaceholderPicture relies on.
        for (const char* f : {"icon/ok.png", "anim/ok.ExportJson", "code_fix/quest/quest_icon/lmsicon_0.png"})
            addPackagedFile(f);
        // Objects 1 and 2 mirror each other: one has a good icon and a missing armature, the other
        // the reverse. Object 3 has only empty names. Elsewhere an empty or NULL name stands
        // beside a missing one, because some record types treat an empty name as missing and
        // others accept it as having no picture.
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
    // Story rows are loaded on first request, so this call brings them in before the replacement
    // runs. Asking for row 2 is enough for row 1 as well, whose replaced picture is expected
    // further down. Without the call both stories would keep their original paths, as the next
    // test shows.
    ASSERT_NE(db->getQuestStoryData(2), nullptr) << "story rows loaded before the check are checked";
    db->replaceErrorToImage();

    // Object 1 covers three outcomes: an existing file keeps its path, a missing armature becomes
    // the armature placeholder although its getter speaks of an image, and a missing sound stays
    // as it was.
    EXPECT_EQ(db->getObjectData(1)->getIconFullPath(), kRoot + "icon/ok.png");
    EXPECT_EQ(db->getObjectData(1)->getImageFullPath(), kArmature);
    EXPECT_EQ(db->getObjectData(1)->getSoundFullPath(), kRoot + "snd/gone.ogg")
        << "sounds are never replaced";
    EXPECT_EQ(db->getObjectData(2)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getObjectData(2)->getImageFullPath(), kRoot + "anim/ok.ExportJson");
    EXPECT_EQ(db->getObjectData(3)->getIconFullPath(), kImage) << "an empty name counts as missing";
    EXPECT_EQ(db->getObjectData(3)->getImageFullPath(), kArmature);

    EXPECT_EQ(db->getFoodData(1)->getIconFullPath(), kRoot + "icon/ok.png");
    // The food row has an empty name for the first of these two pictures and a missing file for
    // the second. Both end up as the placeholder, so food treats empty like missing.
    EXPECT_EQ(db->getFoodData(1)->getIconFullPathKeepStand(), kImage);
    EXPECT_EQ(db->getFoodData(1)->getIconFullPathKeepStandEmpty(), kImage);

    // Popups, mission reply icons and story pictures follow the other rule: an empty name stays
    // empty, and only a name whose file is absent is replaced.
    EXPECT_EQ(db->getPopupData(1)->getIconFullPath(), "") << "a popup without an icon keeps none";
    EXPECT_EQ(db->getPopupData(2)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getLevelMissionData(1)->getIconReplyFullPath(), "");
    EXPECT_EQ(db->getLevelMissionData(2)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getLevelMissionData(2)->getIconReplyFullPath(), kImage);

    // The two stories are opposites. Story 1 has a missing picture and no NPC, story 2 a missing
    // NPC armature and no picture, so each must show one placeholder and one empty path.
    EXPECT_EQ(db->getQuestStoryData(1)->getImageFullPath(), kImage);
    EXPECT_EQ(db->getQuestStoryData(1)->getNpcFullPath(), "");
    EXPECT_EQ(db->getQuestStoryData(1)->getSoundFullPath(), kRoot + "snd/x.ogg");
    EXPECT_EQ(db->getQuestStoryData(2)->getNpcFullPath(), kArmature);
    EXPECT_EQ(db->getQuestStoryData(2)->getImageFullPath(), "");

    EXPECT_EQ(db->getBackgroundData(1)->getTopImageFullPath(), kRoot + "anim/ok.ExportJson");
    // The bottom image is an empty name in the row, so a background, like an object, gets the
    // armature placeholder for it.
    EXPECT_EQ(db->getBackgroundData(1)->getBottomImageFullPath(), kArmature);
    EXPECT_EQ(db->getCharacterData(1)->getImageFullPath(), kArmature);
    EXPECT_EQ(db->getProductData(1)->getIconFullPath(), kImage);
    EXPECT_EQ(db->getPackageData(1)->getIconFullPath(), kRoot + "icon/ok.png");
    // This column is NULL in the row, and it is replaced just like the missing reward picture on
    // the next line.
    EXPECT_EQ(db->getPackageData(1)->getFullIconFullPath(), kImage);
    EXPECT_EQ(db->getPackageData(1)->getRewardFullPath(), kImage);
    EXPECT_EQ(db->getSoundData(1)->getFullPath(), kRoot + "snd/gone.ogg");
}

TEST_F(ResourceCheckTest, StoryRowsLoadedAfterTheCheckKeepTheirPaths) {
    DataDB* db = DataDB::getInstance();
    db->replaceErrorToImage();
    // This is the first request for a story, so the rows are read after the replacement has
    // finished and carry the path from the data, even though its file is missing.
    EXPECT_EQ(db->getQuestStoryData(1)->getImageFullPath(), kRoot + "icon/gone.png");
}

TEST_F(ResourceCheckTest, ErrorImageIsASpriteOfThePlaceholderPicture) {
    DataDB* db = DataDB::getInstance();
    // The file exists but cannot be decoded, so the result is null rather than an empty sprite.
    EXPECT_EQ(db->createErrorImage(), nullptr) << "the fixture's placeholder is not a picture";
    // Four by four pixels with four bytes each, 64 bytes in all.
    unsigned char rgba[4 * 4 * 4] = {};
    for (unsigned char& b : rgba) b = 200;
    engine::Image* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(rgba, 4, 4));
    // Overwrites the unreadable placeholder in place. The second createErrorImage call must then
    // succeed, which also shows that the earlier failure is not remembered.
    ASSERT_TRUE(image->saveToFile(_packageRoot + kImage));
    image->release();
    engine::Sprite* sprite = db->createErrorImage();
    ASSERT_NE(sprite, nullptr);
    // The width of 4 ties the sprite to the picture just written.
    EXPECT_EQ(sprite->getContentSize().width, 4);
    engine::TestDriver::step();  // the frame's end releases the unused sprite
}

TEST_F(ResourceCheckTest, DeveloperCheckReportsMissingFilesAndDataWarnings) {
    DataDB* db = DataDB::getInstance();
    // Clears what loading the data logged, so the lines and the assertion count below come from
    // the check alone.
    clearLog();
    db->test();
    auto& journal = engine::Journal::instance();
    EXPECT_TRUE(
        journal.contains("log", "DataDB: no file : t_object, icon_resource, 2, " + kRoot + "icon/gone.png"));
    EXPECT_TRUE(journal.contains("log", "DataDB: no file : t_object, icon_resource, 3, "));
    // The negative checks use a shortened text without a path, so a line for that row would fail
    // them whatever path it printed.
    EXPECT_FALSE(journal.contains("log", "t_object, sound_resource, 3,")) << "empty sound paths are skipped";
    // A missing sound is reported here, although replaceErrorToImage leaves sounds alone.
    EXPECT_TRUE(
        journal.contains("log", "DataDB: no file : t_object, sound_resource, 1, " + kRoot + "snd/gone.ogg"));
    EXPECT_FALSE(journal.contains("log", "t_popup, icon_resource, 1,"));
    // The row was inserted into t_product_iap, but the check reports products under this table
    // name.
    EXPECT_TRUE(journal.contains("log", "DataDB: no file : t_product_0000, icon_resource, 1, "));
    // The property row in SetUp has a 1 in the column where ArmatureCheckTest::property writes 0,
    // and that value is what the warning prints last.
    EXPECT_TRUE(journal.contains("log", "DataDB: warning : t_object_property, is_collision, 1, 1"));
    // Many files are missing, yet the check asserts once for the whole run. The searched text
    // stops before the line number, so edits to the checked source do not break it.
    EXPECT_EQ(countAsserts("src/db/DataDBCheck.cpp function:test line:"), 1);
    EXPECT_EQ(db->getObjectData(2)->getIconFullPath(), kRoot + "icon/gone.png")
        << "the check changes nothing";
}

TEST_F(ResourceCheckTest, EventCheckAssertsABrokenStepChain) {
    // The row for step 1 names 5 as the step that follows, and no row 5 is inserted, so the chain
    // breaks at its first link.
    installData(
        "INSERT INTO t_jpstepgacha_step VALUES (1, 's', 1, 5, '', '', 'icon/ok.png', 'icon/ok.png', '', '', "
        "0,0,0,0, 0,0,0,0, 0,0)");
    // A separate registry is created here instead of the shared one, because the edition has to be
    // chosen through initForLocale. The test owns it and releases it at the end.
    DataDB* db = new DataDB();
    ASSERT_TRUE(db->initForLocale(2));
    clearLog();
    db->testJpEvent();
    // The failed lookup of the next step asserts inside the getter, and testJpEvent then asserts
    // once itself, so one broken link leaves two different assertion lines.
    EXPECT_EQ(countAsserts("function:getJpStepGachaStepData"), 1);
    EXPECT_EQ(countAsserts("src/db/DataDBCheck.cpp function:testJpEvent line:"), 1)
        << "the missing successor, once";
    db->release();
}

// The armature part of the developer check: objects of each property type with armatures that
// have or lack the bones the type needs.
class ArmatureCheckTest : public dbtest::DataFileTest {
protected:
    // Each entry in displays becomes one display of the bone. An empty list gives a bone that
    // exists but shows nothing, which matters for the hole bone.
    struct Bone {
        const char* name;
        std::vector<std::string> displays;
    };
    // "anim/<name>.ExportJson": the bones, an animation unless `animated` is false, and the sheet
    // "anim/sheet.plist" holding the one frame "hole_ok.png".
    void writeArmature(const std::string& name, const std::vector<Bone>& bones, bool animated = true) {
        // The armature takes the same name as its file, and so does its animation. The log lines
        // about missing animation data print that name.
        std::string json = R"({"armature_data": [{"name": ")" + name + R"(", "bone_data": [)";
        for (size_t i = 0; i < bones.size(); ++i) {
            json += std::string(i ? "," : "") + R"({"name": ")" + bones[i].name + R"(", "display_data": [)";
            for (size_t d = 0; d < bones[i].displays.size(); ++d)
                json += std::string(d ? "," : "") + R"({"name": ")" + bones[i].displays[d] + R"("})";
            json += "]}";
        }
        json += "]}]";
        // Leaving this block out gives a file whose armature and bones still load but which has no
        // animation data, the state case 15 of the first test needs.
        if (animated)
            json += R"(, "animation_data": [{"name": ")" + name +
                    R"(", "mov_data": [{"name": "ready", "dr": 1, "mov_bone_data": []}]}])";
        // The sheet is named without a folder, as it lies beside the armature file in "anim".
        json += R"(, "config_file_path": ["sheet.plist"]})";
        write("anim/" + name + ".ExportJson", json);
    }
    // A failed ASSERT in this helper ends only the helper, not the calling test. The failure is
    // still recorded.
    void write(const std::string& relative, const std::string& text) {
        const std::string path = _packageRoot + "download/files/gm/" + relative;
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path));
    }
    void writeSheet() {
        // The picture is saved directly and not through write, so its folder must be created
        // first.
        engine::FileUtils::getInstance()->createDirectory(_packageRoot + "download/files/gm/anim");
        unsigned char rgba[8 * 8 * 4] = {};
        engine::Image* image = new engine::Image();
        ASSERT_TRUE(image->initWithRawData(rgba, 8, 8));
        ASSERT_TRUE(image->saveToFile(_packageRoot + "download/files/gm/anim/sheet.png"));
        image->release();
        write("anim/sheet.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key>"
              "<dict><key>hole_ok.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
              "<key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key>"
              "<string>{8,8}</string></dict></dict><key>metadata</key><dict><key>format</key>"
              "<integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict></dict>"
              "</plist>\n");
    }
    // Builds one parenthesised row for an INSERT. Everything except the number and the type is
    // zero or empty, so the bone checks depend on the type alone.
    static std::string property(int no, int type) {
        return "(" + std::to_string(no) + ", 'p', " + std::to_string(type) +
               ", 0,0,0,0, 0, 0,0,0,0,0,0,0,0,0,0,0,0,0, 0, "
               "0,0,'','','',0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)";
    }
    // The armature lines of the log, in order.
    static std::vector<std::string> armatureLines() {
        // Each line is cut so that it starts at "DataDB:", which drops anything the log puts in
        // front. The three heads differ right after that point, so one message is not collected
        // twice.
        std::vector<std::string> out;
        for (const std::string& line : engine::Journal::instance().lines("log"))
            for (const char* head : {"DataDB: no anim", "DataDB: hole", "DataDB: no hole"})
                if (line.find(head) != std::string::npos) out.push_back(line.substr(line.find(head)));
        return out;
    }
};

TEST_F(ArmatureCheckTest, EachPropertyTypeNeedsItsBonesAndTheHoleOneFoundFrame) {
    writeSheet();
    struct Case {
        int type;
        std::vector<Bone> bones;
        bool animated;
        std::vector<std::string> logged;  // bone lines of the object; its number is the case's
    };
    // The position in this list, counted from 1, becomes the object, property and armature number,
    // so inserting a case renumbers those after it. Case 3, for example, has type 53 and only a
    // body, so object 3 must log the missing employee first and enchant second. Case 9 has two
    // displays that both name an existing frame, yet it fails because the hole needs exactly one.
    const std::vector<Case> cases = {
        {51, {{"body", {}}, {"employee", {}}, {"enchant", {}}}, true, {}},
        {54, {{"employee", {}}}, true, {"no anim bone : %d, enchant"}},
        {53, {{"body", {}}}, true, {"no anim bone : %d, employee", "no anim bone : %d, enchant"}},
        {61, {{"body", {}}, {"food1", {}}}, true, {}},
        {64, {{"body", {}}, {"food2", {}}}, true, {"no anim bone : %d, food1"}},
        {71, {{"body", {}}}, true, {"no anim bone : %d, employee"}},
        {73, {{"guest", {}}}, true, {}},
        {73, {{"employee", {}}}, true, {"no anim bone : %d, guest"}},
        {77, {{"hole", {"hole_ok.png", "hole_ok.png"}}}, true, {"hole image count is not 1 : %d, 2"}},
        {81, {{"hole", {}}}, true, {"hole image count is not 1 : %d, 0"}},
        {82, {{"hole", {"hole_gone.png"}}}, true, {"no hole image : %d, hole_gone.png"}},
        {81, {{"hole", {"hole_ok.png"}}}, true, {}},
        {82, {{"body", {}}}, true, {}},    // no hole: nothing to check
        {72, {{"body", {}}}, true, {}},    // other types need no bone
        {61, {{"food1", {}}}, false, {}},  // no animation data: bones still checked
        {71, {{"employee", {}}}, true, {}},
    };
    // One enchant row makes isObjectEnchantExist true, which is what makes the enchant bone
    // required in the first three cases.
    std::string sql =
        "INSERT INTO t_object_enchant VALUES (1, 'e', 1, 0,0,0,0,0,0,0,0,0,0, '', '', '', "
        "'icon/ok.png', 1);";
    std::vector<std::string> animLines, boneLines;
    for (size_t i = 0; i < cases.size(); ++i) {
        const int no = static_cast<int>(i) + 1;
        const std::string name = "arm" + std::to_string(no);
        writeArmature(name, cases[i].bones, cases[i].animated);
        sql += "INSERT INTO t_object VALUES (" + std::to_string(no) + ", " + std::to_string(no) +
               ", 'icon/ok.png', 'anim/" + name + ".ExportJson', '', 0, 0);";
        sql += "INSERT INTO t_object_property VALUES " + property(no, cases[i].type) + ";";
        if (!cases[i].animated) animLines.push_back("DataDB: no anim data : " + name);
        for (const std::string& format : cases[i].logged) {
            // The case's text is itself the format and holds a single %d, filled with the object
            // number: case 2 becomes "no anim bone : 2, enchant".
            char line[128];
            snprintf(line, sizeof line, format.c_str(), no);
            boneLines.push_back(std::string("DataDB: ") + line);
        }
    }
    // An object whose armature file is missing: no animation data, and no bone checks.
    const int gone = static_cast<int>(cases.size()) + 1;
    // The object points at property 1, whose type 51 needs bones. As no bone line is expected for
    // it, this shows that an armature that cannot be loaded skips the bone checks.
    sql += "INSERT INTO t_object VALUES (" + std::to_string(gone) + ", 1, 'icon/ok.png', " +
           "'anim/gone.ExportJson', '', 0, 0);";
    animLines.push_back("DataDB: no anim data : gone");
    addPackagedFile("icon/ok.png");
    installData(sql);

    DataDB* db = DataDB::getInstance();
    ASSERT_TRUE(db->isObjectEnchantExist());
    clearLog();
    db->test();
    // The comparison is exact, including order: every line about missing animation data comes
    // before the first bone line, and the bone lines follow the object numbers.
    std::vector<std::string> expected = animLines;
    expected.insert(expected.end(), boneLines.begin(), boneLines.end());
    EXPECT_EQ(armatureLines(), expected);
    EXPECT_EQ(countAsserts("src/db/DataDBCheck.cpp function:test line:"), 1);
    engine::ArmatureDataManager* cache = engine::ArmatureDataManager::getInstance();
    EXPECT_FALSE(cache->isArmatureFileLoaded(db->getObjectData(1)->getImageFullPath()))
        << "the files the check loaded are unloaded";
    engine::TestDriver::step();  // the frame's end releases the armatures and sprites made
}

TEST_F(ArmatureCheckTest, EnchantBoneOnlyWithEnchantDataAndLoadedFilesStayLoaded) {
    writeSheet();
    // The armature lacks the enchant bone on purpose. With no enchant rows in the data, type 52
    // must pass with the employee bone alone.
    writeArmature("staff", {{"employee", {}}});
    installData(
        "INSERT INTO t_object VALUES (1, 1, '', 'anim/staff.ExportJson', '', 0, 0);"
        "INSERT INTO t_object_property VALUES " +
        property(1, 52));
    DataDB* db = DataDB::getInstance();
    ASSERT_FALSE(db->isObjectEnchantExist());
    engine::ArmatureDataManager* cache = engine::ArmatureDataManager::getInstance();
    const std::string file = db->getObjectData(1)->getImageFullPath();
    // Loads the file before the check, which must unload only what it loaded itself. The first
    // test covers the opposite case.
    ASSERT_TRUE(cache->addArmatureFileInfo(file));
    clearLog();
    db->test();
    EXPECT_EQ(armatureLines(), std::vector<std::string>());
    EXPECT_TRUE(cache->isArmatureFileLoaded(file)) << "a file loaded before the check stays";
    // The cache is shared by the whole process, so the test takes out the file it added.
    cache->removeArmatureFileInfo(file);
    engine::TestDriver::step();
}

}  // namespace
