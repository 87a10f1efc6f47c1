// The area-expansion notice: the size row for every area, the part-timer and cook-table rows for store
// areas only, numbers with thousands separators, and no window for a missing product or expansion.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/ui/popup/AreaExpandPopupLayer.h"

using engine::TestDriver;

namespace {

// Opens the area-expansion notice for one product at a time and reads back the nodes it built,
// found by name under the popup. Where a test needs special numbers or a missing row, it changes
// the data rows before create() runs, because the popup is filled from them. The fixture puts the
// popup on the scene and the engine journals tell what else happened, such as sounds or assertion
// lines. value() turns a row into text, so a row that is absent can be compared like one that is
// there.
class AreaExpandPopupLayerTest : public NoticePopupFixture {
protected:
    static std::string value(engine::Node* popup, const std::string& row) {
        auto* label = dynamic_cast<engine::Label*>(named(popup, row + "_value"));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(AreaExpandPopupLayerTest, FarmShowsOnlyTheSizeStoresAllThree) {
    // Products 60000 + expansion number sell the sample expansions.
    addDataRows(
        "UPDATE t_expand SET width = 1200, height = 34000 WHERE no = 203;"
        "UPDATE t_expand SET alba_limit_num = 0, cookware_limit_num = 12345 WHERE no = 302;");
    struct Case {
        int product;
        const char* size;
        const char* alba;
        const char* cook;
    };
    // Product 60203 sells expansion 203, whose changed size of 1200 by 34000 must read
    // "1,200*34,000". Product 60302 has a part-timer limit of 0 and must still show that row with
    // "0", while 60102 has no such row at all.
    const Case cases[] = {
        {60102, "14*14", "<none>", "<none>"},
        {60202, "12*12", "2", "4"},
        {60203, "1,200*34,000", "2", "5"},
        {60302, "12*12", "0", "12,345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        AreaExpandPopupLayer* popup = show(AreaExpandPopupLayer::create(c.product));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(value(popup, "size"), c.size);
        EXPECT_EQ(value(popup, "alba"), c.alba);
        EXPECT_EQ(value(popup, "cooktable"), c.cook);
        auto* name = dynamic_cast<engine::Label*>(named(popup, "text"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), DataDB::getInstance()->getProductData(c.product)->getName());
        popup->removeFromParent();
    }
}

TEST_F(AreaExpandPopupLayerTest, RowsInTheListTable) {
    AreaExpandPopupLayer* popup = show(AreaExpandPopupLayer::create(60202));
    ASSERT_NE(popup, nullptr);
    engine::Node* list = named(popup, "list_table");
    ASSERT_NE(list, nullptr);
    const engine::Rect t = popup->getTableRect();
    EXPECT_EQ(list->getContentSize(), engine::Size(930, 173));
    // 465 is half the list width of 930, which centres the list across the table.
    EXPECT_EQ(list->getPosition(), engine::Vec2(t.getMidX() - 465, t.origin.y + 185));
    // 86.5 is half the list height of 173. With y growing upwards the rows stand at 136.5, 86.5
    // and 36.5, size on top.
    const float rowY[] = {86.5f + 50, 86.5f, 86.5f - 50};
    const char* rows[] = {"size", "alba", "cooktable"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i]);
        engine::Node* caption = list->getChildByName(std::string(rows[i]) + "_caption");
        engine::Node* value = list->getChildByName(std::string(rows[i]) + "_value");
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(caption->getPosition(), engine::Vec2(108, rowY[i]));
        EXPECT_EQ(caption->getAnchorPoint(), engine::Vec2(0, 0.5f));
        // Anchored at its right edge at 822, so a longer number grows to the left and keeps the
        // 108 margin.
        EXPECT_EQ(value->getPosition(), engine::Vec2(930 - 108, rowY[i]));
        EXPECT_EQ(value->getAnchorPoint(), engine::Vec2(1, 0.5f));
    }
    auto* cookCaption = dynamic_cast<engine::Label*>(list->getChildByName("cooktable_caption"));
    ASSERT_NE(cookCaption, nullptr);
    EXPECT_EQ(cookCaption->getString(), DownDic::getInstance()->get("areaexpand_max_cooktable"));
    EXPECT_FALSE(cookCaption->getString().empty()) << "the packaged dictionary has the key";
}

TEST_F(AreaExpandPopupLayerTest, OkClosesWithoutSound) {
    AreaExpandPopupLayer* popup = show(AreaExpandPopupLayer::create(60202));
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup off its parent. The extra reference keeps it readable until
    // release().
    popup->retain();
    TestDriver::clearJournal();
    press(popup, "popup_btn_ok");
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(TestDriver::journal("audio").empty());
    EXPECT_TRUE(server->received().empty()) << "it sends nothing";
    popup->release();
}

TEST_F(AreaExpandPopupLayerTest, NoWindowWithoutProductOrExpansion) {
    addDataRows("DELETE FROM t_expand WHERE no = 204;");
    for (int product : {60204, 99999}) {
        SCOPED_TRACE(product);
        // Cleared in each round, so the assertion line of the first product cannot pass for the
        // second one's.
        engine::Journal::instance().clear("assert");
        EXPECT_EQ(AreaExpandPopupLayer::create(product), nullptr);
        EXPECT_FALSE(engine::Journal::instance().lines("assert").empty()) << "the data file's assertion line";
    }
}

}  // namespace
