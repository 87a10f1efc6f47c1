// The store-opening notice: the area's name in its description, the limits of the area's lowest-numbered
// expansion row with a plus sign, its sounds, and the window without rows for an area without expansion.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/ui/popup/StoreOpenPopupLayer.h"
#include "src/platform/PlatformTestUtil.h"

using engine::TestDriver;

namespace {

constexpr int kStoreObject = 320010100;

class StoreOpenPopupLayerTest : public NoticePopupFixture {
protected:
    static std::string text(engine::Node* popup, const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(named(popup, name));
        return label ? label->getString() : "<none>";
    }
};

// An area can have several expansion rows, and the popup takes its limits from the one with the
// lowest number.
TEST_F(StoreOpenPopupLayerTest, LimitsOfTheLowestNumberedExpansionRow) {
    // Row 299 is added as a later row for area 3 and must not be picked: the expected "+0" comes
    // from the earlier one. Row 201 gets two different limits, so a mix-up of staff and cook
    // stations would show, and 1234 also tests the comma: "+1,234".
    addDataRows(
        "INSERT INTO t_expand VALUES (299, 'x', 3, 9, 30, 30, 0, 0, 0, 0);"
        "UPDATE t_expand SET alba_limit_num = 1234, cookware_limit_num = 7 WHERE no = 201;");
    struct Case {
        int area;
        const char* alba;
        const char* cook;
    };
    const Case cases[] = {{2, "+1,234", "+7"}, {3, "+0", "+0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        StoreOpenPopupLayer* popup = show(StoreOpenPopupLayer::create(c.area, kStoreObject));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "alba_value"), c.alba);
        EXPECT_EQ(text(popup, "cooktable_value"), c.cook);
        EXPECT_EQ(text(popup, "alba_caption"), DownDic::getInstance()->get("storeopen_alba_limit"));
        popup->removeFromParent();
    }
}

TEST_F(StoreOpenPopupLayerTest, DescriptionNamesTheArea) {
    // The dictionary has to be written before the popup is created, as the description is
    // formatted while it is built.
    writeDictionary({{"storeopen_desc", "%s is open"}, {"storeopen_alba_limit", "staff"}});
    StoreOpenPopupLayer* popup = show(StoreOpenPopupLayer::create(3, kStoreObject));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "text"), DataDB::getInstance()->getAreaData(3)->getName() + " is open");
    popup->removeFromParent();

    // A text whose conversions do not take one text stands unformatted.
    writeDictionary({{"storeopen_desc", "%d is open %n"}});
    popup = show(StoreOpenPopupLayer::create(3, kStoreObject));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "text"), "%d is open %n");
}

TEST_F(StoreOpenPopupLayerTest, RowPlacesInTheListTable) {
    StoreOpenPopupLayer* popup = show(StoreOpenPopupLayer::create(3, kStoreObject));
    ASSERT_NE(popup, nullptr);
    const engine::Rect t = popup->getTableRect();
    // The list table is 930 wide, centred on the popup's table and 185 above its origin. Half its
    // height is 86.5, so its middle is 271.5 up and the rows, 25 above and below, are at 296.5 and
    // 246.5.
    const engine::Rect l(t.getMidX() - 465, t.origin.y + 185, 930, 173);
    // The places are compared in world coordinates because a label's own position counts from its
    // parent, which need not be the popup. A missing node gives (-1, -1), which matches none of
    // the expected places.
    auto world = [&](const char* name) {
        engine::Node* n = named(popup, name);
        return n ? n->getParent()->convertToWorldSpace(n->getPosition()) : engine::Vec2(-1, -1);
    };
    const engine::Vec2 origin = popup->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_EQ(world("alba_caption") - origin, engine::Vec2(l.getMidX() - 313, l.getMidY() + 25));
    EXPECT_EQ(world("alba_value") - origin, engine::Vec2(l.getMidX() + 252, l.getMidY() + 25));
    EXPECT_EQ(world("cooktable_caption") - origin, engine::Vec2(l.getMidX() - 313, l.getMidY() - 25));
    EXPECT_EQ(world("cooktable_value") - origin, engine::Vec2(l.getMidX() + 252, l.getMidY() - 25));
    // The values are anchored at their right edge, so longer numbers grow to the left and the
    // column stays aligned.
    EXPECT_EQ(named(popup, "alba_value")->getAnchorPoint(), engine::Vec2(1, 0.5f));
}

TEST_F(StoreOpenPopupLayerTest, SoundOnEnteringAndOnOk) {
    TestDriver::clearJournal();
    StoreOpenPopupLayer* popup = show(StoreOpenPopupLayer::create(3, kStoreObject));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sounds(46), 1);
    // The popup is retained because its parent is read after OK has closed it.
    popup->retain();
    press(popup, "popup_btn_ok");
    EXPECT_EQ(sounds(32), 1);
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    // The notice only informs, so pressing OK must not cause a request to the server.
    EXPECT_TRUE(server->received().empty()) << "it sends nothing";
}

TEST_F(StoreOpenPopupLayerTest, AnAreaWithoutExpansionRowsAssertsAndShowsNoRows) {
    // The rows have to go before the popup is created, which looks them up while it is built.
    addDataRows("DELETE FROM t_expand WHERE area_no = 3;");
    // The journal is cleared so that an assert found below comes from this popup. The assert is
    // written down without ending the program, so the window that follows can be checked too.
    engine::Journal::instance().clear("assert");
    StoreOpenPopupLayer* popup = show(StoreOpenPopupLayer::create(3, kStoreObject));
    ASSERT_NE(popup, nullptr);
    bool asserted = false;
    for (const std::string& line : engine::Journal::instance().lines("assert"))
        asserted = asserted || line.find("no expansion row") != std::string::npos;
    EXPECT_TRUE(asserted);
    // The empty list table is still drawn; only the captions and values inside it are left out.
    EXPECT_NE(named(popup, "list_table"), nullptr);
    EXPECT_EQ(named(popup, "alba_value"), nullptr);
    EXPECT_EQ(named(popup, "cooktable_caption"), nullptr);
}

}  // namespace
