// The gacha shop items of both gachas on the sample data: pictures, which buy buttons exist and
// show, their tags, pictures and amounts, the widths, and the product page of the information button.
#include <gtest/gtest.h>

#include <string>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/GachaRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "miniGame/JpGachaShopItem.h"
#include "src/base/ui/UiFixture.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

namespace {

// Items are built directly through create with a running flag and a tickets flag, added to the
// fixture's scene, and read back through their getters. The two sprite sheets have to be loaded
// before that, because framed compares a button's picture with a frame looked up in the same
// cache. One press counter stands behind the buy and ticket callbacks. The step item tests derive
// from this fixture, so they share the sheets, the helpers and the counter.
class JpGachaShopItemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* sheet : {"ui_image/ui_jpgachashop.plist", "ui_image/ui_popupetc.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
    }
    // A null button counts as not shown, so a test that needs to tell a missing button from a
    // hidden one checks the pointer separately.
    static bool shows(engine::Node* n) { return n && n->isVisible(); }
    // Gives false when the normal image is not a sprite. The item itself is dereferenced, so
    // callers pass a button that exists.
    static bool framed(engine::MenuItemSprite* item, const std::string& frame) {
        auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return picture && picture->isFrameDisplayed(
                              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    // Starts at zero in every test, since gtest builds a new fixture object for each one.
    int pressed = 0;
    // The returned callback captures the fixture's this pointer, so it may only run while the test
    // object is alive.
    engine::ccMenuCallback count() {
        return [this](engine::Ref*) { ++pressed; };
    }
};

// The first two flags go into create; the other three are the visibility expected of each button.
struct CardCase {
    bool running, tickets;
    bool buy1, buy2, ticket;
};

TEST_F(JpGachaShopItemTest, CardGachaShowsItsButtonsByStateAndTickets) {
    // Tickets replace only the single play: a running gacha with tickets shows the ten plays and
    // the ticket button, without tickets both bought plays. A gacha that is not running shows none
    // of the three, even with tickets in hand.
    const CardCase cases[] = {{true, true, false, true, true},
                              {true, false, true, true, false},
                              {false, true, false, false, false},
                              {false, false, false, false, false}};
    JpGachaData* record = DataDB::getInstance()->getJpGachaData(1);
    ASSERT_NE(record, nullptr);
    for (const CardCase& c : cases) {
        JpGachaShopItem* item = JpGachaShopItem::create(1, count(), count(), count(), c.running, c.tickets);
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        EXPECT_EQ(item->getContentSize().width, 396);
        EXPECT_EQ(item->getContentSize().height, 581);
        // The card gacha's item has all three buttons in every state and merely hides some, so
        // existence is asserted before visibility is compared.
        ASSERT_NE(item->getBuyItem1(), nullptr);
        ASSERT_NE(item->getBuyItem2(), nullptr);
        ASSERT_NE(item->getTicketItem(), nullptr);
        EXPECT_EQ(shows(item->getBuyItem1()), c.buy1) << c.running << c.tickets;
        EXPECT_EQ(shows(item->getBuyItem2()), c.buy2) << c.running << c.tickets;
        EXPECT_EQ(shows(item->getTicketItem()), c.ticket) << c.running << c.tickets;
        EXPECT_TRUE(shows(item->getInfoItem()));
        ASSERT_NE(item->getPicture(), nullptr);
        const std::string& path = c.running ? record->getRunIconFullPath() : record->getPrevIconFullPath();
        // Textures are compared by pointer, which relies on two sprites made from one path sharing
        // one texture object.
        EXPECT_EQ(item->getPicture()->getTexture(), engine::Sprite::create(path)->getTexture());
        // Each case leaves the scene empty of its item for the next one; the pointer must not be
        // used after this.
        item->removeFromParent();
    }
}

TEST_F(JpGachaShopItemTest, CardGachaButtonsCarryTheGachaPicturesAndAmounts) {
    JpGachaShopItem* item = JpGachaShopItem::create(1, count(), count(), count(), true, false);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    EXPECT_EQ(item->getGachaNo(), 1);
    // One play: the single picture at the upper place; ten plays: the multi picture below.
    EXPECT_TRUE(framed(item->getBuyItem1(), "jpgachashop_btn_buy1.png"));
    EXPECT_TRUE(framed(item->getBuyItem2(), "jpgachashop_btn_buy2.png"));
    EXPECT_FLOAT_EQ(item->getBuyItem1()->getPositionY(), 169);
    EXPECT_FLOAT_EQ(item->getBuyItem2()->getPositionY(), 65);
    // The casts give the braced list a single element type. The ticket button is tagged too,
    // although it is hidden here without tickets.
    for (engine::Node* b :
         {static_cast<engine::Node*>(item->getBuyItem1()), static_cast<engine::Node*>(item->getBuyItem2()),
          static_cast<engine::Node*>(item->getTicketItem())})
        EXPECT_EQ(b->getTag(), 1);
    // Ten plays cost less than ten single ones (270 against 10 x 30 = 300), so the amount has to
    // come from the second price and not from a multiplication.
    EXPECT_TRUE(gctest::hasLabel(item->getBuyItem2(), "x270"));
    EXPECT_TRUE(gctest::hasLabel(item->getBuyItem1(), "x30"));
    item->getBuyItem2()->activate();
    EXPECT_EQ(pressed, 1);
}

// In the sample's text styles a buy button's pick count, its price and its currency mark stand
// apart, on the one-pick and the ten-pick button.
TEST_F(JpGachaShopItemTest, ABuyButtonsCountAndPriceDoNotPrintOverEachOther) {
    JpGachaShopItem* item = JpGachaShopItem::create(1, count(), count(), count(), true, false);
    ASSERT_NE(item, nullptr);
    item->setPosition(960, 540);
    scene->addChild(item);
    // The engine gets a step with the item in place before its drawn labels are measured.
    engine::TestDriver::step();
    // The count label is found by its full text, so the same format is filled here with each
    // button's number of plays, 1 and 10.
    const char* format = DownDic::getInstance()->get("jpgacha_pick_with_num");
    ASSERT_NE(format, nullptr);
    const struct {
        engine::MenuItemSprite* button;
        int plays;
        const char* price;
    } cases[] = {{item->getBuyItem1(), 1, "x30"}, {item->getBuyItem2(), 10, "x270"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        ASSERT_NE(c.button, nullptr);
        // The search stays inside the normal image, so labels elsewhere in the button cannot be
        // picked up by mistake.
        engine::Node* picture = c.button->getNormalImage();
        engine::Node* mark = testsupport::findNode<engine::Sprite>(picture);
        // An empty string means that no two of the three parts overlap.
        EXPECT_EQ(
            testsupport::inkOverlaps({{"count", gctest::findLabel(picture, fmtChecked(format, c.plays))},
                                      {"price", gctest::findLabel(picture, c.price)},
                                      {"mark", mark}},
                                     engine::TestDriver::writablePath()),
            "");
    }
}

TEST_F(JpGachaShopItemTest, InfoButtonOpensTheRecordsPageUnchanged) {
    JpGachaData* record = DataDB::getInstance()->getJpGachaData(2);
    ASSERT_NE(record, nullptr);
    for (bool running : {true, false}) {
        JpGachaShopItem* item = JpGachaShopItem::create(2, count(), count(), count(), running, false);
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        item->getInfoItem()->activate();
        auto* page = testsupport::findNode<GCJpGachaShopProductInfoViewLayer>(scene);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getWebView(), nullptr);
        // The address must equal the record's exactly, with nothing appended: the run address
        // while running, the previous one otherwise.
        EXPECT_EQ(page->getWebView()->getUrl(), running ? record->getRunInfoUrl() : record->getPrevInfoUrl());
        EXPECT_EQ(page->getTitle(), "");
        // Without this the second pass could find the page of the first pass and compare the wrong
        // address.
        page->removeFromParent();
        item->removeFromParent();
    }
}

// create returns null instead of an empty item when the number has no record, so a caller must
// check the result before adding it to a parent.
TEST_F(JpGachaShopItemTest, AGachaWithoutARecordMakesNoItem) {
    EXPECT_EQ(JpGachaShopItem::create(99, count(), count(), count(), true, false), nullptr);
}

// One row of the step table. The name becomes part of the gtest test name, so it must be unique
// and made of letters, digits or underscores.
struct StepCase {
    const char* name;
    // Gacha number times 100 plus the step, so 103 is step 3 of gacha 1.
    int stepNo;
    bool running, tickets;
    float width;
    bool buy1, buy2, ticket;  // which buttons exist
};

// Combines the fixture above with a parameter, so TEST_P bodies can use its helpers.
class JpStepGachaShopItemTest : public JpGachaShopItemTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(JpStepGachaShopItemTest, MakesOnlyPricedButtonsOfARunningStep) {
    useEdition(edition::Japan);
    const StepCase& c = GetParam();
    JpStepGachaShopItem* item =
        JpStepGachaShopItem::create(c.stepNo, count(), count(), count(), c.running, c.tickets);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    EXPECT_EQ(item->getStepNo(), c.stepNo);
    EXPECT_FLOAT_EQ(item->getContentSize().width, c.width);
    // Unlike the card gacha's item, a step item leaves out a button it does not offer, and its
    // getter returns null. Code that uses these getters has to check for that.
    EXPECT_EQ(item->getBuyItem1() != nullptr, c.buy1);
    EXPECT_EQ(item->getBuyItem2() != nullptr, c.buy2);
    EXPECT_EQ(item->getTicketItem() != nullptr, c.ticket);
    ASSERT_NE(item->getInfoItem(), nullptr);
    for (engine::Node* b :
         {static_cast<engine::Node*>(item->getBuyItem1()), static_cast<engine::Node*>(item->getBuyItem2()),
          static_cast<engine::Node*>(item->getTicketItem())})
        if (b) {
            EXPECT_EQ(b->getTag(), c.stepNo);
        }
    // The information button's x follows the item's width, 396 for a normal step and 1188, three
    // times as much, for a wide one.
    EXPECT_FLOAT_EQ(item->getInfoItem()->getPositionX(), c.width);
}

// Step 101: ten plays for 200 rubies, no second price, a ticket price of 1; step 103 (type 2):
// a first and a second price, no ticket price.
INSTANTIATE_TEST_SUITE_P(
    Rows, JpStepGachaShopItemTest,
    ::testing::Values(StepCase{"RunningNoTickets", 101, true, false, 396, true, false, false},
                      StepCase{"RunningTickets", 101, true, true, 396, false, false, true},
                      StepCase{"WideNoTicketPrice", 103, true, true, 1188, false, true, false},
                      StepCase{"WideNoTickets", 103, true, false, 1188, true, true, false},
                      StepCase{"Waiting", 103, false, false, 1188, false, false, false}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(JpGachaShopItemTest, WaitingStepOpensItsWaitingPage) {
    useEdition(edition::Japan);
    JpStepGachaStepData* record = DataDB::getInstance()->getJpStepGachaStepData(102);
    ASSERT_NE(record, nullptr);
    JpStepGachaShopItem* item = JpStepGachaShopItem::create(102, count(), count(), count(), false, false);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    item->getInfoItem()->activate();
    auto* page = testsupport::findNode<GCJpStepGachaShopProductInfoViewLayer>(scene);
    ASSERT_NE(page, nullptr);
    // The step was created as not running, so the page shows the previous address and not the run
    // address.
    EXPECT_EQ(page->getWebView()->getUrl(), record->getPrevInfoUrl());
    // The information button opens its page by itself and goes through none of the callbacks
    // handed to create.
    EXPECT_EQ(pressed, 0);
}

}  // namespace
