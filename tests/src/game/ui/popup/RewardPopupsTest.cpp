// The reward popups: the information of each reward kind (none for gold, ruby and experience), the
// figure line's rows, the reward-info sheet held while a popup exists, the package picture, and the
// obtained reward's count, sounds and closing.
#include <gtest/gtest.h>

#include <string>

#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Products are tied to rewards by reward_type and reward_no: 901 gives kind 10 number 7001, 902
// gives 11/301 and 903 gives 12/401. Their neighbours 7002, 302 and 402 have no product row on
// purpose, so each of these kinds can be tried with and without a description. The background and
// costume tables copy the columns of t_product_item, and WHERE 0 keeps them empty until their own
// INSERT.
const char* kRewardSql = R"SQL(
CREATE TABLE t_product_item (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, product_purpose INTEGER,
    is_purchase INTEGER, area_no INTEGER, own_limit INTEGER, cost_type INTEGER, cost_no INTEGER, cost_count INTEGER,
    reward_type INTEGER, reward_no INTEGER, reward_count INTEGER, unlock_level INTEGER, unlock_extra_type INTEGER,
    info_desc TEXT, info_num_1 TEXT, info_num_2 TEXT, info_num_3 TEXT, icon_resource TEXT, badge_type INTEGER,
    badge_desc TEXT, update_order INTEGER, cost_order INTEGER);
CREATE TABLE t_product_background AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_costume AS SELECT * FROM t_product_item WHERE 0;
INSERT INTO t_product_item VALUES (901, 'spoon pack', 1, 0, 1, 0, 0, 4, 0, 10, 10, 7001, 1, 1, 0,
    'Stirs any pot twice as fast', '', '', '', 'p.png', 0, '', 0, 0);
INSERT INTO t_product_background VALUES (902, 'beach', 1, 0, 1, 0, 0, 4, 0, 10, 11, 301, 1, 1, 0,
    'Sand and sea behind the shop', '', '', '', 'p.png', 0, '', 0, 0);
INSERT INTO t_product_costume VALUES (903, 'apron', 1, 0, 1, 0, 0, 4, 0, 10, 12, 401, 1, 1, 0,
    'A clean apron for the staff', '', '', '', 'p.png', 0, '', 0, 0);
CREATE TABLE t_background (no INTEGER PRIMARY KEY, name TEXT, area_no INTEGER, is_default INTEGER, is_keep INTEGER,
    is_sell INTEGER, sell_cost_gold INTEGER, limit_days INTEGER, image_resource_top TEXT,
    image_resource_bottom TEXT, image_scale INTEGER, icon_resource TEXT, inven_category_1 INTEGER,
    inven_category_2 INTEGER, sort_level INTEGER);
INSERT INTO t_background VALUES (301, 'beach', 1, 0, 1, 0, 0, 0, 'a', 'b', 1, 'bg.png', 141, 14102, 1),
    (302, 'forest', 1, 0, 1, 0, 0, 0, 'a', 'b', 1, 'bg.png', 141, 14102, 1);
CREATE TABLE t_costume (no INTEGER PRIMARY KEY, name TEXT, is_default INTEGER, is_keep INTEGER, is_sell INTEGER,
    sell_cost_gold INTEGER, limit_days INTEGER, alba_xp_rate INTEGER, alba_gold_rate INTEGER,
    food_harvest_xp_rate INTEGER, icon_resource TEXT, image_resource TEXT, sort_level INTEGER, type INTEGER);
INSERT INTO t_costume VALUES (401, 'apron', 0, 1, 1, 0, 0, 0, 0, 0, 'c.png', 'c.ExportJson', 1, 1),
    (402, 'hat', 0, 1, 1, 0, 0, 0, 0, 0, 'c.png', 'c.ExportJson', 1, 1);
INSERT INTO t_item VALUES (7002, 'ladle', 1, 0, 0, 0, 0, 'item_7002.png');
CREATE TABLE t_package (no INTEGER PRIMARY KEY, name TEXT, icon_resource TEXT, fullicon_resource TEXT,
    reward_resource TEXT);
INSERT INTO t_package VALUES (11, 'starter', 'i.png', 'f.png', 'package/reward_11.png'),
    (12, 'lost', 'i.png', 'f.png', 'package/missing.png');
INSERT INTO t_object VALUES (7101, 7101, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0);
INSERT INTO t_object_property (no, name, type, function_type, fixed_type, info_desc, info_num_1, info_num_2)
    VALUES (7101, 'grill', 51, 2, 8, 'Cooks burgers', 'X 10', 'G 5__T 10:00__N 20');
INSERT INTO t_sound VALUES (37, 'sound/effect/reward.ogg');
)SQL";

// Each test starts with the rows above in the data tables. The popups read those rows when they
// are created, so a test that needs other rows or files has to put them in place before calling
// create.
class RewardPopupsTest : public popuptest::PopupFixture {
protected:
    // kRewardSql inserts into t_item, t_object, t_object_property and t_sound without creating
    // them. It therefore runs after the base set-up and is appended behind the object tables' SQL;
    // the reverse order would insert into tables that are not there yet.
    void SetUp() override {
        PopupFixture::SetUp();
        gametest::execDataSql(objecttest::objectTablesSql() + kRewardSql);
    }
    static std::string text(Node* popup, const char* name) {
        auto* l = dynamic_cast<Label*>(popup->getChildByName(name));
        return l ? l->getString() : "<none>";
    }
    // The cache is asked by the full path from getUiPath, because kSheet alone is only the file's
    // name.
    static bool sheetLoaded() {
        return SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
            DownFileUtils::getInstance()->getUiPath(RewardInfoPopupLayer::kSheet));
    }
};

// The title comes from the rewarded thing's own row and the description from the product that
// sells it. Without such a product the popup is still built, with an empty description.
TEST_F(RewardPopupsTest, InformationByKind) {
    struct Case {
        const char* name;
        RewardInfo reward;
        const char* title;
        const char* desc;
        const char* line1;
    };
    // RewardInfo takes kind, number and count. An object brings its own description and figures
    // from t_object_property, and an ingredient repeats its name as the description. The
    // ingredient's count of 5 appears in none of the expected texts.
    const Case cases[] = {
        {"object", RewardInfo(7, 7101, 1), "grill", "Cooks burgers", "X 10"},
        {"ingredient", RewardInfo(8, 3, 5), "tomato", "tomato", ""},
        {"item", RewardInfo(10, 7001, 1), "golden spoon", "Stirs any pot twice as fast", ""},
        {"item without a product", RewardInfo(10, 7002, 1), "ladle", "", ""},
        {"background", RewardInfo(11, 301, 1), "beach", "Sand and sea behind the shop", ""},
        {"background without a product", RewardInfo(11, 302, 1), "forest", "", ""},
        {"costume", RewardInfo(12, 401, 1), "apron", "A clean apron for the staff", ""},
        {"costume without a product", RewardInfo(12, 402, 1), "hat", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardInfoPopupLayer* p = RewardInfoPopupLayer::create(c.reward);
        // A failed ASSERT leaves the whole test, so the later cases do not run; it is needed here
        // because the next lines dereference the popup.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(text(p, "desc"), c.desc);
        EXPECT_EQ(text(p, "line1"), c.line1);
        // Places are measured from the table's origin, which keeps the test independent of the
        // window size. The picture's point is 44 + 154 = 198 to the right and 68 + 255 = 323 up.
        const Rect t = p->getTableRect();
        Node* picture = p->getChildByName("picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScale(), 2.0f);
        EXPECT_EQ(picture->getPosition(), Vec2(t.origin.x + 44 + 154, t.origin.y + 68 + 255));
        EXPECT_TRUE(p->getCloseItem()->isVisible());
    }
    // For these kinds create returns null instead of an empty popup, so whoever opens the
    // information has to check the result.
    for (int kind : {1, 2, 4, 9, 13}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(RewardInfoPopupLayer::create(RewardInfo(kind, 0, 100)), nullptr);
    }
}

// Words in a figure line are separated by "__". The separator stays in the text while the line
// fits and gives way to a row break where it does not.
TEST_F(RewardPopupsTest, FigureLineTwoWrapsByWords) {
    RewardInfoPopupLayer* p = RewardInfoPopupLayer::create(RewardInfo(7, 7101, 1));
    ASSERT_NE(p, nullptr);
    auto* line2 = dynamic_cast<Label*>(p->getChildByName("line2"));
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(line2->getString(), "G 5__T 10:00__N 20") << "three short words on one row";

    // Limits measured on the label: the first two words fit, all three do not.
    line2->setString("G 5__T 10:00");
    // Text width depends on the font, so the limits are measured instead of written down. The cast
    // drops the fraction and the + 1 puts the limit above the true width: 180.4 would become 180
    // and then 181.
    const int two = static_cast<int>(line2->getContentSize().width) + 1;
    line2->setString("G 5__T 10:00__N 20");
    const int three = static_cast<int>(line2->getContentSize().width) + 1;
    // The wrapping checks mean something only if the third word adds width; otherwise the limit
    // for two words would let all three through.
    ASSERT_LT(two, three);
    // With room for two words the break falls before the third. Skipping the two characters of
    // "\r\n" leaves exactly "N 20", which shows that the "__" at the break is dropped and not
    // carried to the new row.
    const std::string wrapped = RewardInfoPopupLayer::wrapFigureLine(line2, "G 5__T 10:00__N 20", two);
    EXPECT_NE(wrapped.find("\r\n"), std::string::npos) << wrapped;
    EXPECT_EQ(wrapped.substr(wrapped.find("\r\n") + 2), "N 20") << "the third word alone on the second row";
    EXPECT_EQ(RewardInfoPopupLayer::wrapFigureLine(line2, "G 5__T 10:00__N 20", three), "G 5__T 10:00__N 20");
    // With a limit of 1 neither word fits, yet each still gets a row of its own. A break placed
    // before each word that is too wide would give "\r\nWIDEWORD\r\nx", with an empty row on top.
    EXPECT_EQ(RewardInfoPopupLayer::wrapFigureLine(line2, "WIDEWORD__x", 1), "WIDEWORD\r\nx")
        << "a first word over the limit shows no empty first row";
    EXPECT_EQ(RewardInfoPopupLayer::wrapFigureLine(line2, "", 504), "");
}

// The sheet belongs to the popups together, not to a single one: it stays until the last of them
// is gone. The two popups here show different kinds, an object and an ingredient, and share the
// same sheet.
TEST_F(RewardPopupsTest, TheInfoSheetIsLoadedWhileAPopupExists) {
    const std::string sheet = "code_fix/ui/" + std::string(RewardInfoPopupLayer::kSheet);
    // A minimal sheet with a single 8 by 8 frame is enough, since only its presence in the cache
    // is asked. It has to be on disk before the first popup is created.
    objecttest::writeDownload(
        sheet,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>rewardinfo_desctable.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key>"
        "<string>{8,8}</string></dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>ui_rewardinfo.png</string></dict></dict></plist>");
    // The plist names its texture ui_rewardinfo.png, and the picture is written under that name in
    // the ui_image folder.
    ASSERT_TRUE(
        testsupport::writePng(gametest::writableDir() + "files/gm/code_fix/ui/ui_image/ui_rewardinfo.png", 8,
                              8, Color4B(200, 230, 250, 255)));
    // This is the baseline: if the sheet were already loaded here, the later checks would not show
    // that the popups loaded it.
    EXPECT_FALSE(sheetLoaded());
    RewardInfoPopupLayer* first = show(RewardInfoPopupLayer::create(RewardInfo(7, 7101, 1)));
    RewardInfoPopupLayer* second = show(RewardInfoPopupLayer::create(RewardInfo(8, 3, 1)));
    EXPECT_TRUE(sheetLoaded());
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("rewardinfo_desctable.png"), nullptr);
    // A frame is stepped after each removal, before the cache is asked, so that the popup has gone
    // by then.
    first->removeFromParent();
    TestDriver::step();
    EXPECT_TRUE(sheetLoaded()) << "the second popup still holds it";
    second->removeFromParent();
    TestDriver::step();
    EXPECT_FALSE(sheetLoaded());
    // The file's record and the frame itself are asked separately, because a frame left in the
    // cache would still be found by name after the file counts as unloaded.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("rewardinfo_desctable.png"), nullptr);
    // Kind 2 has no information, so create fails. Such a failure must not leave a hold behind, or
    // the sheet would stay loaded with no popup to release it.
    EXPECT_EQ(RewardInfoPopupLayer::create(RewardInfo(2, 0, 5)), nullptr);
    TestDriver::step();
    EXPECT_FALSE(sheetLoaded()) << "a popup that was not built holds nothing";
}

TEST_F(RewardPopupsTest, PackagePictureOrNothing) {
    // The picture goes to the path that row 11 gives in reward_resource, below the folder of
    // downloaded files. Row 12 names a file that is not written.
    ASSERT_TRUE(testsupport::writePng(gametest::writableDir() + "files/gm/package/reward_11.png", 300, 200,
                                      Color4B(10, 200, 120, 255)));
    RewardInfoPopupLayerPackage* p = RewardInfoPopupLayerPackage::create(11);
    ASSERT_NE(p, nullptr);
    // The table follows the picture's size with 60 added both ways: 300 by 200 becomes 360 by 260.
    EXPECT_EQ(p->getTableRect().size, Size(360, 260)) << "the table around the picture";
    // The two nulls have different causes: package 12 has a row but no picture file, and package
    // 99 has no row at all.
    EXPECT_EQ(RewardInfoPopupLayerPackage::create(12), nullptr) << "a missing picture";
    EXPECT_EQ(RewardInfoPopupLayerPackage::create(99), nullptr) << "a missing package";
}

// Both ways of closing run through the same checks and differ only in the sound: the OK button
// clicks, the back key is silent.
TEST_F(RewardPopupsTest, TheObtainedRewardCountsSoundsAndCloses) {
    popuptest::addFrame("popup_btn_ok.png", Color4B(0, 200, 0, 255), 240, 100);
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back key" : "OK");
        // The counts below are for one pass. Without clearing, the second pass would find the
        // entering sound twice.
        TestDriver::clearJournal();
        RewardAchievePopupLayer* p = show(RewardAchievePopupLayer::create(RewardInfo(2, 0, 1000), 0));
        ASSERT_NE(p, nullptr);
        // Closing takes the popup off its parent, which may drop the last reference. The extra one
        // keeps getParent() below valid and is given back at the end of the pass.
        p->retain();
        EXPECT_EQ(popuptest::count("audio", "reward.ogg"), 1) << "sound 37 on entering";
        ASSERT_NE(p->getCountLabel(), nullptr);
        // The count has a star in front and a comma between thousands, so 1000 shows as "*1,000".
        EXPECT_EQ(p->getCountLabel()->getString(), "*1,000");
        EXPECT_FALSE(p->getCloseItem()->isVisible());
        const Rect t = p->getTableRect();
        EXPECT_EQ(t.size, Size(546, 649));
        EXPECT_EQ(p->getOkItem()->getPosition(), Vec2(t.getMidX(), t.origin.y + 36));
        if (byBack)
            TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
        else
            TestDriver::tap(centreOf(p->getOkItem()));
        // Closing is not expected to be done at once; time is advanced before the parent and the
        // sounds are checked.
        TestDriver::advance(0.2f);
        EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_EQ(popuptest::count("audio", "button.ogg"), byBack ? 0 : 1);
        p->release();
    }
}

TEST_F(RewardPopupsTest, ScreenshotOfTheRewardPopups) {
    popuptest::usePackagedTree();
    // The sample's grill picture.
    gametest::execDataSql(
        "UPDATE t_object SET icon_resource = 'obj_icon/obj_510010100.png' WHERE no = 7101;");
    // The icon is changed before this popup is created, because the popup reads the object's row
    // while it is being built.
    RewardInfoPopupLayer* info = show(RewardInfoPopupLayer::create(RewardInfo(7, 7101, 1)));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/reward_info.png"));
    ASSERT_NE(info->getTitleLabel(), nullptr);
    popuptest::expectTextShows(info->getTitleLabel(), "the title");
    popuptest::expectTextShows(info->getChildByName("desc"), "the description");
    const Rect t = info->getTableRect();
    // The pixel on the screen is compared with the one taken from the popup node at the same
    // point, so no colour has to be written into the test.
    EXPECT_EQ(TestDriver::pixelAt(Vec2(t.origin.x + 60, t.origin.y + 90)),
              TestDriver::nodePixelAt(info, Vec2(t.origin.x + 60, t.origin.y + 90)))
        << "the picture box";
    // The first popup is removed and a frame stepped so that it does not appear in the second
    // screenshot.
    info->removeFromParent();
    TestDriver::step();
    RewardAchievePopupLayer* got = show(RewardAchievePopupLayer::create(RewardInfo(2, 0, 1000), 0));
    ASSERT_NE(got, nullptr);
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/reward_achieve.png"));
    popuptest::expectOnTop(got->getOkItem(), "the OK button");
    popuptest::expectTextShows(got->getCountLabel(), "the count");
}

}  // namespace
