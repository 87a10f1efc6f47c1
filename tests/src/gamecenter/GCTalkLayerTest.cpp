// Speech-bubble rows of messages and board comments.
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTalkLayer.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::TestDriver;
using engine::Vec2;

// Builds speech-bubble rows from two kinds of record, a message and a board comment, and checks
// what each row makes of them. The two record builders fill in the fields the rows are built from;
// the small readers below then fetch a row's parts by their place among its children, so they
// depend on the order in which the row adds them. The tests go from the four bubble cases through
// height, wrapping, marks and nickname to the delete button, and end with pixels read from a
// picture of rows stacked in a scroll view.
TalkListData message(int fromTo, int type, const std::string& text) {
    TalkListData d;
    d.msg_no = 7;
    d.from_to = fromTo;
    d.type = type;
    d.content = text;
    d.date = "00:00:03:00:00:00";
    return d;
}

BoardCommentData comment(int delFlag, const std::string& nick, const std::string& text) {
    BoardCommentData d;
    d.idx_no = 12;
    d.del_flag = delFlag;
    d.nick = nick;
    d.contents = text;
    d.date = "00:00:00:02:00:00";
    return d;
}

// The row's children in build order: bubble, tail, nickname, text.
engine::Node* child(GCTalkLayer* row, size_t i) {
    return row->getChildren().at(i);
}
// The cast is unchecked, so index 3 must hold the text. It does for messages too, because their
// rows keep an empty nickname label at index 2.
engine::Label* textLabel(GCTalkLayer* row) {
    return static_cast<engine::Label*>(child(row, 3));
}
std::string tailFile(GCTalkLayer* row) {
    auto* tail = static_cast<engine::Sprite*>(child(row, 1));
    // A tail without a texture gives an empty path, so the file name check fails with a message
    // instead of following a null pointer.
    return tail->getTexture() ? tail->getTexture()->getPath() : "";
}
bool hasMenu(engine::Node* n) {
    // Looks at direct children only, so a menu nested deeper in the bubble would not be found.
    for (engine::Node* c : n->getChildren())
        if (dynamic_cast<GCScrollMenu*>(c)) return true;
    return false;
}

class TalkLayerTest : public GCSceneTest {};

TEST_F(TalkLayerTest, TheFourBubbleCases) {
    struct Case {
        const char* what;
        GCTalkLayer* row;
        const char* tail;
        bool tailRight, mine, deletable;
        float labelX;
    };
    // For messages from_to decides the side, for comments del_flag does. An own comment counts as
    // mine but has its tail on the left, which is why tailRight and mine are separate columns.
    const Case cases[] = {
        {"sent", GCTalkLayer::create(message(0, 0, "hi"), 1046, nullptr), "blank_me_tail.png", true, true,
         false, 50},
        {"received", GCTalkLayer::create(message(1, 0, "hi"), 1046, nullptr), "blank_friend_tail.png", false,
         false, false, 100},
        {"own comment", GCTalkLayer::create(comment(1, "Cook", "nice"), 1046, nullptr),
         "blank_me_tail_left.png", false, true, true, 100},
        {"other comment", GCTalkLayer::create(comment(0, "Cook", "nice"), 1046, nullptr),
         "blank_friend_tail.png", false, false, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.row, nullptr);
        EXPECT_NE(tailFile(c.row).find(c.tail), std::string::npos) << tailFile(c.row);
        EXPECT_EQ(c.row->isTailRight(), c.tailRight);
        EXPECT_EQ(c.row->isMine(), c.mine);
        EXPECT_FLOAT_EQ(textLabel(c.row)->getPositionX(), c.labelX);
        EXPECT_EQ(hasMenu(c.row->getBubble()), c.deletable);
        // Tail 40 wide overlapping the bubble by 5: the row is bubble + tail wide.
        EXPECT_FLOAT_EQ(c.row->getContentSize().width, 1046 + 40);
        // The x is the tail's centre. On the right it is 1061, so the tail spans 1041 to 1081 and
        // covers the bubble's last 5 points; on the left it is 25, spanning 5 to 45 over a bubble
        // that starts at 40.
        const float tailX = child(c.row, 1)->getPositionX();
        EXPECT_FLOAT_EQ(tailX, c.tailRight ? 1046 + 20 - 5 : 25);
        // Own entries in the yellow bubble, the others in the green one.
        scene->addChild(c.row);
        c.row->setAnchorPoint(Vec2(0, 0));
        c.row->setPosition(Vec2(100, 300));
        // The probe is 20 in from the bubble's left edge and about half way up its 145 points,
        // left of where the text is placed.
        const engine::Color4B fill = TestDriver::nodePixelAt(
            c.row->getBubble(), c.row->getBubble()->convertToWorldSpace(Vec2(20, 72)));
        if (c.mine) {
            EXPECT_GT(fill.r, 240);
            EXPECT_LT(fill.b, 180);
        } else {
            EXPECT_LT(fill.r, 240);
            EXPECT_GT(fill.g, 240);
        }
        // All rows use the same position, so each must leave the scene before the next is probed.
        c.row->removeFromParent();
    }
}

TEST_F(TalkLayerTest, BubbleHeightAndWrapWidth) {
    GCTalkLayer* one = GCTalkLayer::create(message(0, 0, "hi"), 1046, nullptr);
    // 145 is the least height: a single line plus its 50 of margin stays below it. The wrap width
    // is the bubble's width less 300, here 1046 - 300 = 746.
    EXPECT_FLOAT_EQ(one->getBubble()->getContentSize().height, 145);
    EXPECT_FLOAT_EQ(one->getContentSize().height, 145);
    EXPECT_FLOAT_EQ(textLabel(one)->getDimensions().width, 746);

    const std::string longText(300, 'w');
    GCTalkLayer* tall = GCTalkLayer::create(message(1, 0, longText), 850, nullptr);
    EXPECT_FLOAT_EQ(textLabel(tall)->getDimensions().width, 550);
    const float textH = textLabel(tall)->getContentSize().height;
    // Guards the checks below: the text must be over 95 tall, or the least height would hide the
    // text-plus-50 rule.
    ASSERT_GT(textH + 50, 145);
    EXPECT_FLOAT_EQ(tall->getBubble()->getContentSize().height, textH + 50);
    EXPECT_FLOAT_EQ(tall->getContentSize().height, textH + 50);
    EXPECT_LE(textLabel(tall)->getContentSize().width, 550);
}

TEST_F(TalkLayerTest, TheGroupMarkAndTheCommentsNickname) {
    GCTalkLayer* group = GCTalkLayer::create(message(1, 1, "to all"), 1046, nullptr);
    GCTalkLayer* single = GCTalkLayer::create(message(1, 2, "to you"), 1046, nullptr);
    // Bubble children: date label, plus the mark for a group message.
    EXPECT_EQ(group->getBubble()->getChildrenCount(), 2u);
    EXPECT_EQ(single->getBubble()->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<engine::Label*>(child(group, 2))->getString(), "");

    GCTalkLayer* c = GCTalkLayer::create(comment(0, "Cook", "nice"), 1046, nullptr);
    auto* nick = static_cast<engine::Label*>(child(c, 2));
    EXPECT_EQ(nick->getString(), "Cook");
    const float h = c->getBubble()->getContentSize().height;
    const float nickH = nick->getContentSize().height;
    // Positions are vertical centres here, so adding half the height gives a top edge. The
    // nickname's top lies 20 below the bubble's top, and the text starts right at the nickname's
    // bottom.
    EXPECT_FLOAT_EQ(nick->getPositionY() + nickH / 2, h - 20);
    EXPECT_FLOAT_EQ(textLabel(c)->getPositionY() + textLabel(c)->getContentSize().height / 2,
                    nick->getPositionY() - nickH / 2);
}

TEST_F(TalkLayerTest, TheDeleteButtonHandsTheRowToTheOwner) {
    engine::Ref* got = nullptr;
    int calls = 0;
    GCTalkLayer* row = GCTalkLayer::create(comment(1, "Cook", "nice"), 1046, [&](engine::Ref* r) {
        got = r;
        ++calls;
    });
    row->setAnchorPoint(Vec2(0, 0));
    row->setPosition(Vec2(100, 300));
    scene->addChild(row);
    TestDriver::step();
    // Worked out in the bubble's coordinates, since a left tail shifts the bubble inside the row.
    const Vec2 button = row->getBubble()->convertToWorldSpace(
        Vec2(1046 - 54, row->getBubble()->getContentSize().height - 48));
    TestDriver::tap(button);
    TestDriver::tap(button);
    // The button stays usable after a tap, and the callback gets the row itself, from which the
    // owner reads the comment's number.
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(got, row);
    EXPECT_EQ(static_cast<GCTalkLayer*>(got)->getBoardData().idx_no, 12);

    // Without a callback the button does nothing.
    GCTalkLayer* quiet = GCTalkLayer::create(comment(1, "Cook", "nice"), 1046, nullptr);
    quiet->clickClose(nullptr);
}

TEST_F(TalkLayerTest, ScreenshotOfTalkRows) {
    TestDriver::setFrameSize(1920, 1080);
    GCScrollView* list = GCScrollView::create(engine::Size(1200, 900), 20, false);
    list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    list->setAnchorPoint(Vec2(0, 0));
    list->setPosition(Vec2(360, 90));
    scene->addChild(list);
    list->addItem(GCTalkLayer::create(message(1, 1, "Lunch rush is starting, come help!"), 1046, nullptr));
    list->addItem(GCTalkLayer::create(message(0, 0, "On my way with two chefs."), 1046, nullptr));
    list->addItem(GCTalkLayer::create(comment(1, "Cook", "Great menu today"), 1046, nullptr));
    list->scrollTop();
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("talk_rows.png", image));
    auto at = [&](int x, int y) { return pixel(image, x, y); };
    // Rows of 1086 × 145 centred at x 960 from the top of the view (y 990) down, 20 apart: the
    // received one (green, tail left), then the sent one (yellow, tail right).
    const float left = 960 - 543;
    // This gives x 487 and y 898: past the 40 of tail and 30 into the bubble, 20 below the view's
    // top and half a row further down.
    const engine::Color4B received = at(int(left + 40 + 30), 990 - 20 - 72);
    EXPECT_GT(received.g, 240);
    EXPECT_LT(received.r, 240);
    const engine::Color4B sent = at(int(left + 30), 990 - 20 - 145 - 20 - 72);
    EXPECT_GT(sent.r, 240);
    EXPECT_LT(sent.b, 180);
    // The group mark (blue) of the received message.
    const engine::Color4B mark = at(int(left + 40 + 1046 - 87), 990 - 20 - 145 + 114);
    EXPECT_GT(mark.b, 200);
    EXPECT_LT(mark.r, 80);
}

}  // namespace
