// The stand-alone edition's app information rows: the stacked information node with its version
// blocks, and the withdraw row with its button and a caption fitted to the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionTestSupport.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "game/ui/option/OptionKit.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

using OptionAppInfoRowsTest = OptionFixture;

// Copies the children into a vector so that the tests can check their number and reach them by
// index. The pointers stay owned by the node.
std::vector<Node*> children(Node* node) {
    std::vector<Node*> out;
    for (Node* c : node->getChildren()) out.push_back(c);
    return out;
}

TEST_F(OptionAppInfoRowsTest, BlocksStackTheirLinesWithTheirMargins) {
    Node* block = optionkit::appInfoBlock(optionkit::appVersionLines());
    ASSERT_NE(block, nullptr);
    const std::vector<Node*> lines = children(block);
    ASSERT_EQ(lines.size(), 3u);
    float sum = 0;
    for (Node* l : lines) sum += l->getBoundingBox().size.height;
    EXPECT_FLOAT_EQ(block->getContentSize().width, 881);
    // The three line heights plus two gaps of 12 between them and margins of 8 above and below, 40
    // in all. The checks below pin each part separately, so a wrong gap cannot be hidden by a
    // wrong margin.
    EXPECT_FLOAT_EQ(block->getContentSize().height, sum + 12 * 2 + 8 * 2);
    EXPECT_EQ(block->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(lines[0]->getPositionX(), 0) << "the header";
    EXPECT_FLOAT_EQ(lines[1]->getPositionX(), 40);
    EXPECT_FLOAT_EQ(lines[2]->getPositionX(), 40);
    EXPECT_FLOAT_EQ(lines[0]->getBoundingBox().getMaxY(), block->getContentSize().height - 8);
    EXPECT_FLOAT_EQ(lines[1]->getBoundingBox().getMaxY(), lines[0]->getBoundingBox().getMinY() - 12);
    EXPECT_FLOAT_EQ(lines[2]->getBoundingBox().getMinY(), 8);
}

TEST_F(OptionAppInfoRowsTest, InformationNodeHoldsTheLinesAndBothBlocks) {
    Node* info = optionkit::appInfoListNode();
    ASSERT_NE(info, nullptr);
    const std::vector<Node*> rows = children(info);
    ASSERT_EQ(rows.size(), 4u);
    auto* user = dynamic_cast<Label*>(rows[1]);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getString(),
              std::string(DownDic::getInstance()->get("option_appinfo_user_id")) + " : gc-user-1");
    float sum = 0;
    for (Node* r : rows) {
        sum += r->getBoundingBox().size.height;
        EXPECT_FLOAT_EQ(r->getBoundingBox().getMinX(), 0);
    }
    // Four rows have three gaps of 16 and two outer margins of 16, so 80 comes on top of the
    // summed heights. A block counts with its whole box, its own margins included.
    EXPECT_FLOAT_EQ(info->getContentSize().height, sum + 16 * 3 + 16 * 2);
    EXPECT_FLOAT_EQ(rows[0]->getBoundingBox().getMaxY(), info->getContentSize().height - 16);
    EXPECT_EQ(children(rows[3]).size(), 3u) << "the data-version block";
}

TEST_F(OptionAppInfoRowsTest, WithdrawRowFitsAWideCaptionAndCallsBack) {
    struct Case {
        const char* name;
        std::string caption;
        bool shrunk;
    };
    const Case cases[] = {
        {"short", "OK", false},
        {"wide", "Withdraw from the game and delete every record of this shop for good", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The captions are replaced before the row is built, since the fitting depends on the text
        // it finds then.
        useDictionary({{"krfreeoption_connect_withdraw", "Leave"},
                       {"krfreeoption_connect_withdraw_button", c.caption}});
        int calls = 0;
        // The callback holds a reference to the local counter, so the row must not outlive this
        // pass; it is removed at the end. A call counts only when the sender is a node with tag 3.
        Node* row = optionkit::withdrawRow([&calls](Ref* sender) {
            auto* node = dynamic_cast<Node*>(sender);
            calls += node && node->getTag() == 3;
        });
        ASSERT_NE(row, nullptr);
        scene->addChild(row);
        row->setPosition(Vec2(960, 540));
        Menu* menu = testsupport::findNode<Menu>(row);
        ASSERT_NE(menu, nullptr);
        auto* button = dynamic_cast<MenuItem*>(menu->getChildByTag(3));
        ASSERT_NE(button, nullptr);
        const Size rowSize = row->getContentSize();
        // The button is placed by its right edge, 402 to the right of the row's middle. With a
        // width of 256 its left edge is at 146 and its centre at 274.
        EXPECT_FLOAT_EQ(button->getBoundingBox().getMaxX(), rowSize.width / 2 + 402);
        EXPECT_FLOAT_EQ(button->getBoundingBox().size.width, 256);
        Label* caption = testsupport::findNode<Label>(button);
        ASSERT_NE(caption, nullptr);
        // A caption too wide for the button is scaled down to 80 percent of its width, 256 * 0.8 =
        // 204.8. A short one keeps its scale of 1 and is not stretched to fill the space.
        if (c.shrunk)
            EXPECT_NEAR(caption->getBoundingBox().size.width, 204.8f, 0.01f);
        else
            EXPECT_EQ(caption->getScale(), 1.0f);
        tap(button);
        // Exactly one call for one tap, so the handler is neither lost nor attached twice.
        EXPECT_EQ(calls, 1);
        row->removeFromParent();
    }
}

}  // namespace
