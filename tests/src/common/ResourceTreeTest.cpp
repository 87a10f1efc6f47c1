// The resource tree and the text dictionary on a temporary writable folder.
#include <gtest/gtest.h>

#include <functional>

#include "base/util/DownFileUtils.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"
#include "src/common/AppCoreFixture.h"

namespace {

// AppCoreFixture under its own suite name, so these tests report as ResourceTree; the dictionary
// tests below get a second name the same way.
class ResourceTree : public AppCoreFixture {};

using Getter = std::string (DownFileUtils::*)(const std::string&);

// Pairs a getter with the folder it must put before a name. The folder text ends in a slash
// because the tests append names to it directly.
struct Kind {
    Getter getter;
    const char* folder;
};

// Both loops below run over this table, so one new row covers a getter in the packaged and in the
// downloaded case.
const Kind kKinds[] = {
    {&DownFileUtils::getDataDbPath, "code_fix/data_db/"},
    {&DownFileUtils::getFontPath, "code_fix/font/"},
    {&DownFileUtils::getFranchiseDbPath, "code_fix/fran_db/"},
    {&DownFileUtils::getJpAdGachaPath, "code_fix/jpadgacha/"},
    {&DownFileUtils::getJpEventPath, "code_fix/jpevent/"},
    {&DownFileUtils::getJpGachaPath, "code_fix/jpgacha/"},
    {&DownFileUtils::getLoadingBgPath, "code_fix/loading_bg/"},
    {&DownFileUtils::getParticlePath, "code_fix/particle/"},
    {&DownFileUtils::getQuestPath, "code_fix/quest/"},
    {&DownFileUtils::getSoundPath, "code_fix/sound/"},
    {&DownFileUtils::getTextPath, "code_fix/text/"},
    {&DownFileUtils::getTileMapPath, "code_fix/tilemap/"},
    {&DownFileUtils::getUiPath, "code_fix/ui/"},
};

TEST_F(ResourceTree, PackagedPathWhenNotDownloaded) {
    DownFileUtils* tree = DownFileUtils::getInstance();
    for (const Kind& k : kKinds) {
        // The getter is a member pointer, hence the call through tree->*. For getFontPath the
        // expected text is "download/files/gm/code_fix/font/a/b.png", and the path comes back
        // although no such file exists.
        EXPECT_EQ((tree->*k.getter)("a/b.png"), std::string("download/files/gm/") + k.folder + "a/b.png")
            << k.folder;
    }
    // getFullPath adds the package root alone and no code_fix folder, so the caller's text must
    // already name its folder.
    EXPECT_EQ(tree->getFullPath("quest_icon/x.png"), "download/files/gm/quest_icon/x.png");
}

TEST_F(ResourceTree, DownloadedCopyComesFirst) {
    DownFileUtils* tree = DownFileUtils::getInstance();
    for (const Kind& k : kKinds) {
        // The same name is written below each folder in turn, so a getter that searched another
        // row's folder would return a path different from the one just written.
        std::string rel = std::string(k.folder) + "ui_icon/icon_ui_gold.png";
        std::string written = writeDownloaded(rel, "png");
        EXPECT_EQ((tree->*k.getter)("ui_icon/icon_ui_gold.png"), written) << k.folder;
        // Pins the layout of the downloaded tree: below root it repeats the package's files/gm/
        // structure, which lets one relative name serve both places.
        EXPECT_EQ(written, root + "files/gm/" + rel);
    }
    // Other names of the same folder still come from the package.
    EXPECT_EQ(tree->getUiPath("ui_icon/icon_ui_ruby.png"),
              "download/files/gm/code_fix/ui/ui_icon/icon_ui_ruby.png");
}

TEST_F(ResourceTree, FileDownloadedLaterIsFoundByTheNextLookup) {
    DownFileUtils* tree = DownFileUtils::getInstance();
    // This lookup misses on purpose. If the tree remembered the miss, the lookup after the write
    // would still give the packaged path.
    EXPECT_EQ(tree->getTileMapPath("tilemap_map/area_field_1_1.tmx"),
              "download/files/gm/code_fix/tilemap/tilemap_map/area_field_1_1.tmx");
    std::string written = writeDownloaded("code_fix/tilemap/tilemap_map/area_field_1_1.tmx", "<map/>");
    EXPECT_EQ(tree->getTileMapPath("tilemap_map/area_field_1_1.tmx"), written);
    // The reverse case: a remembered hit would now point to a deleted file, so presence has to be
    // tested on each lookup.
    engine::FileUtils::getInstance()->removeFile(written);
    EXPECT_EQ(tree->getTileMapPath("tilemap_map/area_field_1_1.tmx"),
              "download/files/gm/code_fix/tilemap/tilemap_map/area_field_1_1.tmx");
}

TEST_F(ResourceTree, PackagedDictionaryIsKorean) {
    // The packaged text dictionary is found through the engine's search path.
    std::string path = DownFileUtils::getInstance()->getTextPath("text.plist");
    EXPECT_EQ(path, "download/files/gm/code_fix/text/text.plist");
    // The path is relative, so this passes only when the engine resolves it against its search
    // paths.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path));
    DownDic* dic = DownDic::getInstance();
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {{"name_gold", "골드"}, {"name_ruby", "루비"}, {"name_xp", "경험치"},
                 {"day", "일"},         {"hour", "시간"},      {"min", "분"},
                 {"sec", "초"},         {"rank", "위"},        {"text_ellipsis", "..."}};
    // Adjacent get results are compared as C strings with STREQ, by content and not by pointer.
    for (const Case& c : cases) EXPECT_STREQ(dic->get(c.key), c.text) << c.key;
    // Numeric settings are decimal texts.
    for (const char* key :
         {"constvalue_alba_reserve", "constvalue_anim_clear_pct", "constvalue_anim_clear_per",
          "constvalue_batchharvest_delaytimesec", "gl_evaluate_targetlevel_1", "gl_evaluate_targetlevel_5",
          "krfree_interstitialad_level", "krfree_interstitialad_pct", "krfree_review_targetlevel_1",
          "krfree_review_targetlevel_5"}) {
        // atoi gives 0 for empty or non-numeric text, so a result above 0 shows that the key
        // exists and starts with a positive number.
        EXPECT_GT(atoi(dic->get(key)), 0) << key;
    }
    // Compared as text, because after atoi a stored "0" would look the same as a missing key,
    // which reads as "".
    EXPECT_STREQ(dic->get("is_jpevent_quest_achievetype_point"), "0");
    EXPECT_STREQ(dic->get("is_product_bg"), "1");
}

class TextDictionary : public AppCoreFixture {};

TEST_F(TextDictionary, MissingKeysAndNestedValuesReadEmpty) {
    // writeDictionary takes just the key and value pairs; the tests that call writeDownloaded
    // supply the whole file text themselves.
    writeDictionary(
        "<key>name_gold</key><string>Gold</string>"
        "<key>nested</key><dict><key>a</key><string>b</string></dict>"
        "<key>list</key><array><string>x</string></array>"
        "<key>number</key><integer>12</integer>");
    DownDic* dic = DownDic::getInstance();
    EXPECT_STREQ(dic->get("name_gold"), "Gold");
    EXPECT_STREQ(dic->get("nested"), "");
    EXPECT_STREQ(dic->get("list"), "");
    // A scalar that is not a string is still given as text, here 12 as "12", while the dict and
    // the array above read as "".
    EXPECT_STREQ(dic->get("number"), "12");
    EXPECT_STREQ(dic->get("absent"), "");
    // Asked a second time so that a first miss that stored something under the key would show.
    EXPECT_STREQ(dic->get("absent"), "");
    // For callers that use atoi, a missing numeric setting therefore counts as 0.
    EXPECT_EQ(atoi(dic->get("constvalue_alba_reserve")), 0);
    EXPECT_EQ(DownDic::getInstance(), dic);
}

TEST_F(TextDictionary, DestroyReloadsTheFileAsItNowStands) {
    writeDictionary("<key>toast_reward_gold</key><string>one</string>");
    EXPECT_STREQ(DownDic::getInstance()->get("toast_reward_gold"), "one");
    writeDownloaded(
        "code_fix/text/text.plist",
        "<plist version=\"1.0\"><dict><key>toast_reward_gold</key><string>two</string></dict></plist>");
    // Still the loaded copy until the dictionary is destroyed.
    EXPECT_STREQ(DownDic::getInstance()->get("toast_reward_gold"), "one");
    // Destroying drops the loaded copy, and the next getInstance reads the file again. Rewriting
    // the file alone changes nothing for a running dictionary.
    DownDic::destroyInstance();
    DownDic::destroyInstance();  // a second destroy does nothing
    EXPECT_STREQ(DownDic::getInstance()->get("toast_reward_gold"), "two");
}

TEST_F(TextDictionary, UnreadableFileGivesAnEmptyDictionary) {
    // Keeps the packaged dictionary, which does hold name_gold, out of reach, so the empty answer
    // below comes from the unreadable download.
    engine::FileUtils::getInstance()->setSearchPaths({});
    writeDownloaded("code_fix/text/text.plist", "this is not a property list");
    // Without this, a dictionary loaded earlier could answer and the broken file would not be read
    // at all.
    DownDic::destroyInstance();
    EXPECT_STREQ(DownDic::getInstance()->get("name_gold"), "");
}

}  // namespace
