// Records of areas, expansions, backgrounds, levels, popularity, characters, costumes, staff
// upgrades, portraits and the interface tables; and the resource-path rule they share.
#include <set>

#include "DataFileFixture.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"

namespace {

// Rows go in as SQL, load opens a DataDB over them, and the tests compare the records it hands
// out. Locale 1 is the default here. TearDown releases whatever load left in _db, so the tests do
// not release the database themselves and must not use a record after they end.
class FrameRecordsTest : public dbtest::DataFileTest {
protected:
    // Installing comes first because initForLocale reads the rows. A failed start is recorded by
    // EXPECT_TRUE but does not return early, so the new object still reaches _db and is released
    // later.
    DataDB* load(const std::string& sql, int locale = 1) {
        installData(sql);
        DataDB* db = new DataDB();
        EXPECT_TRUE(db->initForLocale(locale));
        _db = db;
        return db;
    }
    void TearDown() override {
        if (_db) _db->release();
        dbtest::DataFileTest::TearDown();
    }
    DataDB* _db = nullptr;
};

// 99 is a second name for area 2: the getter returns the very same object, although no row 99
// exists. Other absent numbers, such as 98, give nullptr and one assert line that names the
// function.
TEST_F(FrameRecordsTest, AreaNinetyNineIsAreaTwo) {
    DataDB* db = load("INSERT INTO t_area VALUES (2, 'farm', 1, 30, 20, 5, 1, 'null', 10, 12)");
    ASSERT_NE(db->getAreaData(2), nullptr);
    EXPECT_EQ(db->getAreaData(99), db->getAreaData(2));
    AreaData* a = db->getAreaData(2);
    EXPECT_EQ(a->getType(), 1);
    EXPECT_EQ(a->getMaxWidth(), 30);
    EXPECT_EQ(a->getBaseBgNo(), 5);
    EXPECT_TRUE(a->getIsOpened());
    // The last two columns are 10 and 12, and this getter takes the second of them.
    EXPECT_EQ(a->getAlbaReduceTimeRateReal(), 12);
    EXPECT_EQ(a->getSoundFullPath(), "") << "the text null means no sound";
    // Loading and the earlier lookups may have written to the log, so it is emptied to make the
    // count of 1 belong to this one lookup.
    clearLog();
    EXPECT_EQ(db->getAreaData(98), nullptr);
    EXPECT_EQ(countAsserts("function:getAreaData"), 1);
}

// Only values above 10000 are mapped to another row. At or below that the value has to exist as a
// row: 9999 fails although 9998 and 10000 are both present.
TEST_F(FrameRecordsTest, PopularityAboveTenThousandReadsTheTopRowAndLowerValuesMatchExactly) {
    DataDB* db = load("INSERT INTO t_popularity VALUES (10000, 3), (9998, 7), (-5, 40)");
    ASSERT_NE(db->getPopularData(10000), nullptr);
    // Comparing pointers shows that 25000 is answered with the record of row 10000 itself.
    EXPECT_EQ(db->getPopularData(25000), db->getPopularData(10000));
    EXPECT_EQ(db->getPopularData(25000)->getCustomerInterval(), 3);
    EXPECT_EQ(db->getPopularData(-5)->getCustomerInterval(), 40) << "negative values are not clamped";
    clearLog();
    EXPECT_EQ(db->getPopularData(9999), nullptr) << "no fall-back to a lower row";
    EXPECT_EQ(countAsserts("function:getPopularData"), 1);
}

// Rows 5 and 3 both belong to area 1, level 2, and 5 is inserted first, so the answer 3 comes from
// number order and not from insertion order. Row 4 has the same level in area 2 and proves that
// the area is compared as well.
TEST_F(FrameRecordsTest, ExpansionByLevelTakesTheLowestNumberOfTheAreaAndLevel) {
    DataDB* db = load(
        "INSERT INTO t_expand VALUES (5, 'e5', 1, 2, 12, 12, 3, 4, 5, 6), (3, 'e3', 1, 2, 10, 11, 1, 2, 3, "
        "4),"
        " (4, 'e4', 2, 2, 9, 9, 0, 0, 0, 0)");
    ASSERT_NE(db->getExpandDataByLevel(1, 2), nullptr);
    EXPECT_EQ(db->getExpandDataByLevel(1, 2)->getNo(), 3);
    EXPECT_EQ(db->getExpandDataByLevel(2, 2)->getNo(), 4);
    EXPECT_EQ(db->getExpandData(5)->getKeepstandLimitNum(), 6);
    clearLog();
    EXPECT_EQ(db->getExpandDataByLevel(1, 3), nullptr);
    EXPECT_EQ(countAsserts("function:getExpandDataByLevel"), 1);
}

// An animation name is the file name of a path without its folders and without its extension. A
// path without an extension, such as "bg/store_bottom", keeps its whole last part.
TEST_F(FrameRecordsTest, BackgroundAnimNamesAndPaths) {
    DataDB* db = load(
        "INSERT INTO t_background VALUES (11, 'bg', 1, 1, 0, 2, 100, 7, 'armature/bg_top.ExportJson', "
        "'bg/store_bottom', 2, 'icon/bg.png', 1, 4, 9), (12, 'plain', 1, 0, 0, 0, 0, 0, NULL, '', 1, '', 0, "
        "0, 0)");
    BackgroundData* b = db->getBackgroundData(11);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTopAnimName(), "bg_top");
    EXPECT_EQ(b->getBottomAnimName(), "store_bottom");
    // getAnimName can be given a path of the caller's own, not only the two stored ones.
    EXPECT_EQ(b->getAnimName("bg/store_top_01.png"), "store_top_01");
    EXPECT_TRUE(b->getIsDefault());
    EXPECT_FALSE(b->getIsKeepEnable());
    EXPECT_TRUE(b->getIsSellEnable());
    EXPECT_EQ(b->getInvenCategory2(), 4);
    EXPECT_EQ(b->getTopImageFullPath(), "download/files/gm/armature/bg_top.ExportJson");
    // A path given to the setter comes back word for word, with no prefix added, and the next call
    // does not replace it with the column's value.
    b->setIconFullPath("placeholder.png");
    EXPECT_EQ(b->getIconFullPath(), "placeholder.png");
    EXPECT_EQ(b->getBottomImageFullPath(), "download/files/gm/bg/store_bottom");
    // Row 12 has a NULL top image and an empty bottom image; cutting a name out of a missing path
    // must yield an empty name.
    BackgroundData* plain = db->getBackgroundData(12);
    EXPECT_EQ(plain->getTopAnimName(), "");
    EXPECT_EQ(plain->getTopImageFullPath(), "");
}

// 5000000000 does not fit in 32 bits; read through a plain int column it would come back as
// 705032704.
TEST_F(FrameRecordsTest, LevelKeepsSixtyFourBitExperience) {
    DataDB* db = load("INSERT INTO t_level VALUES (80, 5000000000, 3, 1000, 5)");
    ASSERT_NE(db->getLevelData(80), nullptr);
    EXPECT_EQ(db->getLevelData(80)->getRequiredXp(), 5000000000LL);
    EXPECT_EQ(db->getLevelData(80)->getRewardRuby(), 5);
}

// The first call to a path getter builds the path and stores it in the record, and later calls
// return the stored text. An empty stored path means "not resolved yet". The order of steps
// matters: the downloaded file is created only after the first request, so that the stored answer
// can be told from a fresh one.
TEST_F(FrameRecordsTest, ResourcePathIsResolvedOnceAndPrefersTheDownloadedCopy) {
    DataDB* db = load("INSERT INTO t_character VALUES (1, 'Ann', 1, 'armature/ann.ExportJson')");
    CharacterData* c = db->getCharacterData(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getImageFullPath(), "download/files/gm/armature/ann.ExportJson")
        << "packaged path, untested";
    std::string downloaded =
        FileManager::getInstance()->getWritablePath() + "files/gm/armature/ann.ExportJson";
    // Writing a file needs its folder, so the path is cut at the last slash and that part created
    // first.
    engine::FileUtils::getInstance()->createDirectory(downloaded.substr(0, downloaded.rfind('/')));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{}", downloaded));
    EXPECT_EQ(c->getImageFullPath(), "download/files/gm/armature/ann.ExportJson")
        << "kept after the first request";
    // Emptying the path is the way to make the record look again. This time the file under the
    // writable folder exists and is preferred to the packaged path.
    c->setImageFullPath("");
    EXPECT_EQ(c->getImageFullPath(), downloaded) << "an emptied path resolves again";
}

// The random pick draws among the rows that match both the character and the kind, the second and
// third columns. Character 7 has one row of kind 2 and two of kind 3; row 4 has kind 3 but belongs
// to character 8.
TEST_F(FrameRecordsTest, CharacterReactionsAndTheirRandomPick) {
    DataDB* db = load(
        "INSERT INTO t_character_reaction VALUES (1, 7, 2, 3, 'hello', 'null'), (2, 7, 3, 0, 'bye', "
        "'snd/bye.ogg'),"
        " (3, 7, 3, 0, 'later', NULL), (4, 8, 3, 0, 'other', '')");
    CharacterReactionData* r = db->getCharacterReactionData(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getCharNo(), 7);
    EXPECT_EQ(r->getWord(), "hello");
    EXPECT_EQ(r->getSoundFullPath(), "");
    EXPECT_EQ(db->getCharacterReactionData(2)->getSoundFullPath(), "download/files/gm/snd/bye.ogg");
    // With a single match the draw must return it each time; the repetition would expose a row of
    // another kind slipping in.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(db->getCharacterReactionDataRandByCharacter(7, 2), r);
    std::set<int> seen;
    // With two equally likely rows, the chance that 60 draws miss one of them is 2 in 2^60. The
    // result is used without a null check only because matching rows are known to exist.
    for (int i = 0; i < 60; ++i) seen.insert(db->getCharacterReactionDataRandByCharacter(7, 3)->getNo());
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    // No match gives nullptr, so callers have to check before use.
    EXPECT_EQ(db->getCharacterReactionDataRandByCharacter(9, 3), nullptr);
}

TEST_F(FrameRecordsTest, CostumeStaffUpgradeAndPortraits) {
    // The upgrade row holds two price triples, 2,0,500 and 4,0,5, and then the number of the next
    // upgrade. Row 3802 ends the chain with 0 there.
    DataDB* db = load(
        "INSERT INTO t_costume VALUES (4, 'chef', 1, 0, 2, 50, 30, 10, 11, 12, '', 'anim/chef.ExportJson', "
        "3, 2);"
        "INSERT INTO t_staff_upgrade VALUES (3801, 1, 2, 'up', 2, 0, 500, 4, 0, 5, 3802),"
        " (3802, 1, 3, 'top', 0, 0, 0, 0, 0, 0, 0);"
        "INSERT INTO t_user_character_picture VALUES (1, 'pic/1.png', 1), (2, 'pic/2.png', 0), (3, "
        "'pic/3.png', 2)");
    CostumeData* c = db->getCostumeData(4);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->getIsDefault());
    EXPECT_TRUE(c->getIsSellEnable());
    // The neighbouring rates are 10, 11 and 12, so a reading shifted by one column would show.
    EXPECT_EQ(c->getFoodHarvestXpRate(), 12);
    EXPECT_EQ(c->getType(), 2);
    EXPECT_EQ(c->getIconFullPath(), "") << "an empty icon column resolves nothing";
    StaffUpgradeData* s = db->getStaffUpgradeData(3801);
    EXPECT_EQ(s->getCostInfo1().type, 2);
    EXPECT_EQ(s->getCostInfo1().count, 500);
    EXPECT_EQ(s->getCostInfo2().type, 4);
    EXPECT_EQ(s->getCostInfo2().count, 5);
    EXPECT_EQ(s->getNextObjectNo(), 3802);
    EXPECT_EQ(db->getStaffUpgradeData(3802)->getNextObjectNo(), 0);

    clearLog();
    EXPECT_EQ(db->getUserCharacterPictureData(2), nullptr) << "rows with is_show 0 are not loaded";
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(db->getUserCharacterPictureDataRand()->getNo());
    // Only pictures 1 and 3 can be drawn, since row 2 was left out when the table was read.
    EXPECT_EQ(drawn, (std::set<int>{1, 3}));
    // is_show holds 2 in this row, which counts as shown just like 1.
    EXPECT_TRUE(db->getUserCharacterPictureData(3)->getIsShow());
}

TEST_F(FrameRecordsTest, InterfaceTables) {
    DataDB* db = load(
        "INSERT INTO t_popup VALUES (1, 0, 'Title', 'Message', 'icon/p.png', 'OK', '', 2, 0, 1);"
        "INSERT INTO t_text_style VALUES (5, 'font/a.ttf', 24, 1, 300, 255, 0, 1, 2, 256, 1, 2, 511);"
        "INSERT INTO t_sound VALUES (3, 'sound/tap.ogg');"
        "INSERT INTO t_help VALUES (1, 'Experience', 'How to earn it');"
        "INSERT INTO t_game_tip VALUES (4, 'only tip');"
        "INSERT INTO t_language VALUES (2, 'English', 'en', 2), (1, 'Korean', 'ko', 1), (3, 'English UK', "
        "'en', 3)");
    PopupData* p = db->getPopupData(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getButtonMsg2(), "");
    EXPECT_EQ(p->getButtonFuncType1(), 2);
    EXPECT_TRUE(p->getIsCloseLimit());
    TextStyleData* t = db->getTextStyleData(5);
    // Colour parts are cut to eight bits, not limited to 255: 300 becomes 300 - 256 = 44. In the
    // outline colour 256 becomes 0 by the same rule.
    EXPECT_EQ(t->getFontColor(), engine::Color4B(44, 255, 0, 255)) << "low 8 bits, alpha 255";
    EXPECT_EQ(t->getOutlineColor(), engine::Color4B(0, 1, 2, 255));
    EXPECT_TRUE(t->getIsOutline());
    EXPECT_EQ(t->getFontFullPath(), "download/files/gm/font/a.ttf");
    EXPECT_EQ(db->getSoundData(3)->getFullPath(), "download/files/gm/sound/tap.ogg");
    EXPECT_EQ(db->getHelpData(1)->getDesc(), "How to earn it");
    // One row leaves a single possible draw, so the random getter can be compared with the direct
    // one.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(db->getGameTipDataRand(), db->getGameTipData(4));
    // Languages 2 and 3 share the code "en", and the lower number wins. The comparison respects
    // upper and lower case, so "EN" finds nothing.
    ASSERT_NE(db->getLanguageDataByCode("en"), nullptr);
    EXPECT_EQ(db->getLanguageDataByCode("en")->getNo(), 2) << "the first in number order";
    EXPECT_EQ(db->getLanguageDataByCode("EN"), nullptr);
    LanguageData* ko = db->getLanguageData(1);
    // The setter changes the loaded record itself; the show order beside it stays as read.
    ko->setName("Hangul");
    EXPECT_EQ(ko->getName(), "Hangul");
    EXPECT_EQ(ko->getShowOrder(), 1);
}

TEST_F(FrameRecordsTest, AttributionTokens) {
    // "login" appears twice, and "buy" has a NULL token.
    DataDB* db = load(
        "INSERT INTO t_adjust_sdk_event VALUES ('login', 'a1'), ('buy', NULL), ('login', 'a2');"
        "INSERT INTO t_rakuten_sdk_action VALUES ('level', 'r1'), ('empty', NULL)",
        2);
    // For a repeated key the later row sets the token. A NULL token and an unknown key both read
    // as empty text, so the caller cannot tell them apart, and neither case nor blanks are
    // adjusted before the search.
    EXPECT_EQ(db->getAdjustSdkEventToken("login"), "a2");
    EXPECT_EQ(db->getAdjustSdkEventToken("buy"), "");
    EXPECT_EQ(db->getAdjustSdkEventToken("Login"), "");
    EXPECT_EQ(db->getAdjustSdkEventToken(" login"), "");
    // The key list is kept apart from the tokens: it follows row order, repeats "login" and
    // includes "buy", which has no token.
    EXPECT_EQ(db->getAdjustSdkEventKeyList(), (std::vector<std::string>{"login", "buy", "login"}));
    EXPECT_EQ(db->getRakutenSdkActionToken("level"), "r1");
    EXPECT_EQ(db->getRakutenSdkActionToken("empty"), "");
}

}  // namespace
