// Price and reward widgets: icons by kind, the placeholder, count texts, bar layout and the
// createWithSize rule, on pictures and a number font made for the test.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "common/CostInfoWidgets.h"
#include "common/InfoWidgets.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Every glyph of the number font is 20 wide; lines are 43 high.
constexpr float kGlyph = 20;
// Has to agree with the lineHeight and glyph height that writeFont puts into the font, since the
// bars' heights and the reward bar's middle, 21.5, are worked out from it.
constexpr float kLine = 43;

// Each picture is given its own size, so a test can tell which one a widget loaded from the
// content size alone. The pictures and the font go into a package folder in front of the real
// resource tree, while the records come from the sample data file in that tree until
// useFractionalInapp10 puts a changed copy ahead of it.
class InfoWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = TestDriver::reset();
        testsupport::keepFileManagerFolder();
        pkg = dir + "pkg/";
        root = pkg + "download/files/gm/";
        FileUtils::getInstance()->addSearchPath(pkg, true);
        FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        // Dropped once the search paths are set, so that the records used below are loaded through
        // them and not kept from an earlier test.
        DataDB::destroyInstance();
        writeFont();
        writePicture("code_fix/ui/ui_icon/icon_ui_gold.png", 100, 50);
        writePicture("code_fix/ui/ui_icon/icon_ui_ruby.png", 60, 60);
        writePicture("code_fix/ui/ui_icon/icon_ui_xp.png", 70, 70);
        writePicture("code_fix/ui/ui_icon/icon_ui_cash.png", 80, 80);
        writePicture("code_fix/ui/ui_icon/icon_ui_inven.png", 90, 90);
        // Record icons where the sample records say they are.
        ItemData* item = DataDB::getInstance()->getItemData(1001);
        GiftboxData* box = DataDB::getInstance()->getGiftboxData(1401);
        ASSERT_TRUE(item && box);
        // 200 x 400 is deliberately not square: the scale tests need width and height to give
        // different factors.
        writePicture(underRoot(item->getIconFullPath()), 200, 400);
        writePicture(underRoot(box->getIconFullPath()), 30, 40);
    }
    void TearDown() override { DataDB::destroyInstance(); }

    // Records name their icons from the top of the package, while writePicture starts at root,
    // which already ends in this prefix. "download/files/gm/a/b.png" becomes "a/b.png"; a path
    // without the prefix is returned unchanged.
    static std::string underRoot(const std::string& packagedPath) {
        const std::string prefix = "download/files/gm/";
        return packagedPath.rfind(prefix, 0) == 0 ? packagedPath.substr(prefix.size()) : packagedPath;
    }
    void writePicture(const std::string& relative, int w, int h) {
        std::string path = root + relative;
        FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        // Four bytes a pixel, all 255, give an opaque white picture. Only its size matters to the
        // tests.
        std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 255);
        Image* image = new Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), w, h));
        ASSERT_TRUE(image->saveToFile(path));
        image->release();
    }
    // Builds a font whose text widths can be counted by hand. The 13 glyphs stand side by side, 20
    // wide each, which makes the page 260 wide: the comma, at index 10, starts at x 200 and the
    // star, at index 12, at 240. With an advance of 20, a text of n characters is 20 * n wide.
    // Another glyph would need the page width, the scaleW value and the count changed with it.
    void writeFont() {
        writePicture("code_fix/font/bmfonticon_b43.png", 260, 43);
        std::string fnt =
            "info face=\"icon\" size=43\ncommon lineHeight=43 base=36 scaleW=260 scaleH=43 pages=1\n"
            "page id=0 file=\"bmfonticon_b43.png\"\nchars count=13\n";
        const char glyphs[] = "0123456789,.*";
        for (int i = 0; glyphs[i]; ++i) {
            fnt += "char id=" + std::to_string(static_cast<int>(glyphs[i])) + " x=" + std::to_string(i * 20) +
                   " y=0 width=20 height=43 xoffset=0 yoffset=0 xadvance=20 page=0\n";
        }
        ASSERT_TRUE(
            FileUtils::getInstance()->writeStringToFile(fnt, root + "code_fix/font/bmfonticon_b43.fnt"));
    }
    // A copy of the sample data file, ahead of it in the search paths, with in-app record 10's price
    // made fractional.
    void useFractionalInapp10() {
        // The record is changed in a copy, so the packaged data file stays as it is for other
        // tests. The database is closed before DataDB is dropped, and the next getInstance() then
        // finds the copy first. Widgets that should see the new price must be created after this
        // call.
        std::string folder = root + "code_fix/data_db/";
        FileUtils::getInstance()->createDirectory(folder);
        std::string copy = folder + "data_db.sqlite";
        Data bytes = FileUtils::getInstance()->getDataFromFile(
            std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/data_db/data_db.sqlite");
        ASSERT_FALSE(bytes.empty());
        ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(bytes, copy));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE t_iap SET isFloatCost_google = 1 WHERE no = 10", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        DataDB::destroyInstance();
    }
    // Looks at direct children only and returns the first label, or nullptr if there is none, so
    // callers check the result before using it.
    static Label* countLabel(Node* sprite) {
        for (Node* c : sprite->getChildren()) {
            if (auto* l = dynamic_cast<Label*>(c)) return l;
        }
        return nullptr;
    }
    // The red square is a 128 x 128 sprite with an opaque red layer of the same size at its
    // origin. Both are checked, as a real picture could have that size too. A null sprite is not a
    // placeholder.
    static bool isPlaceholder(Sprite* s) {
        if (!s || s->getContentSize() != Size(128, 128)) return false;
        for (Node* c : s->getChildren()) {
            auto* red = dynamic_cast<LayerColor*>(c);
            if (red && red->getContentSize() == Size(128, 128) && red->getColor() == Color3B(255, 0, 0) &&
                red->getOpacity() == 255 && red->getPosition() == Vec2(0, 0)) {
                return true;
            }
        }
        return false;
    }
    std::string pkg, root;
};

// Only types 10 and 13 are given a record number here. The item's picture comes from its record,
// while type 13 shows the shared cash icon and 9999 the inventory icon.
TEST_F(InfoWidgetsTest, CostIconsByKind) {
    const struct {
        int type, no;
        Size size;
    } rows[] = {
        {2, 0, {100, 50}}, {4, 0, {60, 60}}, {10, 1001, {200, 400}}, {13, 1, {80, 80}}, {9999, 0, {90, 90}},
    };
    for (const auto& r : rows) {
        Sprite* icon = CostInfoIcon::create(CostInfo(r.type, r.no, 1));
        ASSERT_NE(icon, nullptr) << r.type;
        EXPECT_EQ(icon->getContentSize(), r.size) << "cost kind " << r.type;
        EXPECT_FALSE(isPlaceholder(icon)) << r.type;
    }
}

TEST_F(InfoWidgetsTest, RewardIconsByKindWithThreeAsGoldAndFiveAsRuby) {
    const struct {
        int type, no;
        Size size;
    } rows[] = {
        {1, 0, {70, 70}}, {2, 0, {100, 50}},      {3, 0, {100, 50}},    {4, 0, {60, 60}},
        {5, 0, {60, 60}}, {10, 1001, {200, 400}}, {14, 1401, {30, 40}},
    };
    for (const auto& r : rows) {
        Sprite* icon = RewardInfoIcon::create(RewardInfo(r.type, r.no, 1));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getContentSize(), r.size) << "reward kind " << r.type;
    }
}

// Three different causes end in the same square: a type with no icon (cost 5, reward 6), a number
// with no record (987654), and a record whose picture is absent (5003).
TEST_F(InfoWidgetsTest, AKindOutsideTheTableOrAMissingPictureGivesTheRedSquare) {
    EXPECT_TRUE(isPlaceholder(CostInfoIcon::create(CostInfo(5, 3, 1)))) << "5 is no price kind";
    EXPECT_TRUE(isPlaceholder(CostInfoIcon::create(CostInfo(10, 987654, 1)))) << "no such item record";
    EXPECT_TRUE(isPlaceholder(CostInfoIcon::create(CostInfo(10, 5003, 1))))
        << "its picture is not in the tree (no product sells it)";
    EXPECT_TRUE(isPlaceholder(RewardInfoIcon::create(RewardInfo(6, 0, 1))));
    EXPECT_TRUE(isPlaceholder(RewardInfoIcon::create(RewardInfo(7, 987654, 1))));
}

// Any label under `node` showing exactly `text`.
bool showsText(Node* node, const std::string& text) {
    // Searches the whole tree below the node, depth first. The node's own text is not compared,
    // and a null node shows nothing.
    if (!node) return false;
    for (Node* c : node->getChildren()) {
        auto* l = dynamic_cast<Label*>(c);
        if ((l && l->getString() == text) || showsText(c, text)) return true;
    }
    return false;
}

TEST_F(InfoWidgetsTest, AMissingIconIsReportedInAToastOverTheRunningScene) {
    // The toast goes onto the running scene, so one has to be in place first; the step gives the
    // director a frame to bring it in.
    Director::getInstance()->runWithScene(Scene::create());
    TestDriver::step();
    // The returned icon is not needed: the toast is a side effect of create().
    CostInfoIcon::create(CostInfo(5, 3, 1));
    Scene* running = Director::getInstance()->getRunningScene();
    EXPECT_TRUE(showsText(running, "Cost icon error"));
    EXPECT_TRUE(showsText(running, "type:5, no:3"));
    RewardInfoIcon::create(RewardInfo(6, 9, 1));
    EXPECT_TRUE(showsText(running, "Reward icon error"));
    EXPECT_TRUE(showsText(running, "type:6, no:9"));
}

TEST_F(InfoWidgetsTest, ThePlaceholderDrawsOpaqueRed) {
    Sprite* icon = CostInfoIcon::create(CostInfo(5, 3, 1));
    icon->setAnchorPoint(Vec2(0, 0));
    icon->setPosition(Vec2(10, 10));
    // The transform turns y upwards: a point (x, y) lands at (x, 200 - y). With its anchor at the
    // corner, the square covers 10 to 138 on both axes, so (70, 70) is inside it and (150, 150) is
    // outside, where nothing has been drawn.
    Renderer r(200, 200, AffineTransform{1, 0, 0, -1, 0, 200});
    r.drawNode(icon, AffineTransform::IDENTITY);
    EXPECT_EQ(r.pixelAtPoint(Vec2(70, 70)), Color4B(255, 0, 0, 255));
    EXPECT_EQ(r.pixelAtPoint(Vec2(150, 150)).a, 0);
}

// The position is measured from the icon's centre. Gold is 100 x 50, centre (50, 25), which puts
// the label at y -47; ruby is 60 x 60, which gives -42. The reward form puts a star before the
// number, the cost form does not.
TEST_F(InfoWidgetsTest, SpriteFormPutsTheCountSeventyTwoBelowTheCentre) {
    Sprite* s = CostInfoSprite::create(CostInfo(2, 0, 1500));
    Label* l = countLabel(s);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getString(), "1,500");
    EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(l->getPosition(), Vec2(50, 25 - 72));
    Sprite* r = RewardInfoSprite::create(RewardInfo(4, 0, 12000));
    Label* rl = countLabel(r);
    ASSERT_NE(rl, nullptr);
    EXPECT_EQ(rl->getString(), "*12,000");
    EXPECT_EQ(rl->getPosition(), Vec2(30, 30 - 72));
}

// The same record and count are shown twice, before and after the record is made fractional: 990
// reads "990" at first and "9.90" afterwards.
TEST_F(InfoWidgetsTest, RealMoneyCountsShowDecimalsOnlyForAFractionalRecord) {
    Label* whole = countLabel(CostInfoSprite::create(CostInfo(13, 10, 990)));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getString(), "990");
    useFractionalInapp10();
    Label* decimal = countLabel(CostInfoSprite::create(CostInfo(13, 10, 990)));
    ASSERT_NE(decimal, nullptr);
    EXPECT_EQ(decimal->getString(), "9.90");
    CostInfoBar* bar = CostInfoBar::create(CostInfo(13, 10, 123456));
    ASSERT_NE(bar, nullptr);
    // The bar keeps its fractional format when the number changes. The 80 x 80 cash icon fitted to
    // a height of 38 is 38 wide, so the width is 38 + 4 + 80 = 122.
    bar->setNum(5);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 80 * (38.f / 80) + 4 + 4 * kGlyph) << "0.05 is four glyphs";
}

// With true, the last two digits are hundredths, padded with zeros where needed, so 5 gives
// "0.05". With false, the number is whole. Both forms group thousands with commas.
TEST_F(InfoWidgetsTest, PriceTextTable) {
    EXPECT_EQ(infowidgets::priceText(123456, true), "1,234.56");
    EXPECT_EQ(infowidgets::priceText(5, true), "0.05");
    EXPECT_EQ(infowidgets::priceText(990, true), "9.90");
    EXPECT_EQ(infowidgets::priceText(990, false), "990");
    EXPECT_EQ(infowidgets::priceText(1234567, false), "1,234,567");
}

// The width is icon + gap of 4 + number: 76 + 4 + 60 = 140 for "500", then 76 + 4 + 180 = 260
// after setNum. The label starts at x 80, where icon and gap end, and its growth does not move it.
TEST_F(InfoWidgetsTest, CostBarLaysOutIconGapAndNumberAndWidensWithTheNumber) {
    CostInfoBar* bar = CostInfoBar::create(CostInfo(2, 0, 500));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The gold icon 100 x 50 fitted to a height of 38 is 76 wide.
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 76 + 4 + 3 * kGlyph);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, kLine);
    bar->setNum(1234567);
    // Measured before any draw, the new width is already there.
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 76 + 4 + 9 * kGlyph) << "1,234,567 is nine glyphs";
    // The parts are checked after a drawing pass. No pixel is looked at, so a 1 x 1 target is
    // enough.
    Renderer r(1, 1, AffineTransform::IDENTITY);
    bar->visit(&r, AffineTransform::IDENTITY, 0);
    Sprite* icon = nullptr;
    Label* label = nullptr;
    for (Node* c : bar->getChildren()) {
        if (!icon) icon = dynamic_cast<Sprite*>(c);
        if (!label) label = dynamic_cast<Label*>(c);
    }
    ASSERT_TRUE(icon && label);
    EXPECT_EQ(label->getString(), "1,234,567");
    EXPECT_FLOAT_EQ(icon->getScaleY(), 38.f / 50);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(icon->getPosition(), Vec2(0, 0));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(label->getPosition(), Vec2(80, 0));
}

TEST_F(InfoWidgetsTest, RewardBarCentresItsPartsOnTheLabelsMiddle) {
    RewardInfoBar* bar = RewardInfoBar::create(RewardInfo(3, 0, 2500));
    ASSERT_NE(bar, nullptr);
    // Gold fitted to a height of 46 is 92 wide; "2,500" is five glyphs.
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 92 + 4 + 5 * kGlyph);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, kLine) << "the icon overhangs the label";
    Renderer r(1, 1, AffineTransform::IDENTITY);
    bar->visit(&r, AffineTransform::IDENTITY, 0);
    Sprite* icon = nullptr;
    Label* label = nullptr;
    for (Node* c : bar->getChildren()) {
        if (!icon) icon = dynamic_cast<Sprite*>(c);
        if (!label) label = dynamic_cast<Label*>(c);
    }
    ASSERT_TRUE(icon && label);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(icon->getPosition(), Vec2(0, kLine / 2));
    EXPECT_EQ(label->getPosition(), Vec2(96, kLine / 2));
    bar->setNum(7);
    // The bar also shrinks: one glyph gives 92 + 4 + 20 = 116.
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 92 + 4 + kGlyph);
}

// The longer side asked for is divided by the matching side of the picture: for (100, 50) that is
// the width, but the picture's longer side is its height, hence 100 / 400. If one side is zero,
// the other decides along its own axis, so (100, 0) gives 100 / 200. If both are zero, the scale
// stays 1.
TEST_F(InfoWidgetsTest, CreateWithSizeUsesTheLongerSides) {
    // The item icon is 200 x 400.
    EXPECT_FLOAT_EQ(CostInfoIcon::createWithSize(CostInfo(10, 1001, 1), Size(100, 50))->getScale(),
                    100.f / 400);
    EXPECT_FLOAT_EQ(CostInfoIcon::createWithSize(CostInfo(10, 1001, 1), Size(100, 0))->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(RewardInfoIcon::createWithSize(RewardInfo(10, 1001, 1), Size(0, 100))->getScale(), 0.25f);
    EXPECT_FLOAT_EQ(RewardInfoIcon::createWithSize(RewardInfo(10, 1001, 1), Size(0, 0))->getScale(), 1.0f);
    // The count label below the icon does not enter into it: 800 / 400 uses the icon's own height.
    EXPECT_FLOAT_EQ(CostInfoSprite::createWithSize(CostInfo(10, 1001, 1), Size(50, 800))->getScale(), 2.0f);
}

// The bare rule returns 0 when both sides are zero, whereas createWithSize leaves such a widget at
// scale 1. A caller using this function directly has to handle that case itself.
TEST_F(InfoWidgetsTest, ScaleRuleTable) {
    EXPECT_FLOAT_EQ(infowidgets::scaleForSize(Size(100, 50), Size(200, 400)), 0.25f);
    EXPECT_FLOAT_EQ(infowidgets::scaleForSize(Size(50, 100), Size(400, 200)), 0.25f);
    EXPECT_FLOAT_EQ(infowidgets::scaleForSize(Size(100, 0), Size(200, 400)), 0.5f);
    EXPECT_FLOAT_EQ(infowidgets::scaleForSize(Size(0, 100), Size(200, 400)), 0.25f);
    EXPECT_FLOAT_EQ(infowidgets::scaleForSize(Size(0, 0), Size(200, 400)), 0.0f);
}

TEST_F(InfoWidgetsTest, MenuItemsShowTheSpriteFormAndKeepTheirInfo) {
    int taps = 0;
    // The callback receives the menu item itself, from which the info can be read back. The checks
    // inside run only if it is called, so the tap counter below is what proves that it was.
    RewardInfoMenuItem* item = RewardInfoMenuItem::create(RewardInfo(14, 1401, 3), [&](Ref* sender) {
        auto* tapped = dynamic_cast<RewardInfoMenuItem*>(sender);
        ASSERT_NE(tapped, nullptr);
        EXPECT_EQ(tapped->getInfo(), RewardInfo(14, 1401, 3));
        ++taps;
    });
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getNormalImage()->getContentSize(), Size(30, 40));
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    item->activate();
    EXPECT_EQ(taps, 1);
    // Named after the icon's picture, so that a play can tap it.
    const std::string boxIcon = DataDB::getInstance()->getGiftboxData(1401)->getIconFullPath();
    // Keeps what follows the last slash. The item's name is this file name without its extension,
    // as with "icon_ui_ruby" for the cost item below.
    const std::string boxFile = boxIcon.substr(boxIcon.rfind('/') + 1);
    EXPECT_EQ(item->getName() + ".png", boxFile);
    CostInfoMenuItem* cost = CostInfoMenuItem::create(CostInfo(4, 0, 30), nullptr);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->getInfo(), CostInfo(4, 0, 30));
    EXPECT_EQ(cost->getName(), "icon_ui_ruby");
}

// The icon pictures are still in place, so the missing font alone makes create() return nullptr.
// Callers have to expect that instead of a bar without a number.
TEST_F(InfoWidgetsTest, WithoutTheNumberFontTheBarsAreNotBuilt) {
    FileUtils::getInstance()->removeFile(root + "code_fix/font/bmfonticon_b43.fnt");
    FileUtils::getInstance()->setSearchPaths({pkg});  // without the packaged tree's copy either
    EXPECT_EQ(CostInfoBar::create(CostInfo(2, 0, 1)), nullptr);
    EXPECT_EQ(RewardInfoBar::create(RewardInfo(2, 0, 1)), nullptr);
}

}  // namespace
