// The franchise quest map over the loopback server: the three views by the map reply, the cards with
// their locks in table order, the licence check and the quest start, the new marks, the store
// hand-over, the back key and a screenshot of the cards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseMapLayer.h"
#include "franchise/FranChiseStoreLayer.h"
#include "game/manager/ServerManager.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
// The event handed to click handlers that the tests call directly. The sender is null in those
// calls, so the handlers tested this way must work without one.
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;

// Expected captions come from the same text table the game reads, so a reworded caption does not
// break these tests.
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Each test scripts the map reply, lets the layer fetch it through the packet code, and then reads
// the layer's nodes or what the server received. Later states are fed in through setJsonData,
// which needs no request.
class FranChiseMapLayerTest : public GCPacketTest {
protected:
    // The base class sets up the scene and the server first. The fixed frame of 1920 by 1080 is
    // what the tap points, pixel reads and screen limits below are measured in.
    void SetUp() override {
        GCPacketTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
    }
    // The reply must be in place before create(), because creating the map already sends the
    // request. After deliver() the reply has been applied. The scene holds the map, so the pointer
    // is good only until the map closes.
    FranChiseMapLayer* open(const std::string& reply) {
        answerJson("31_quest_info.php", reply);
        FranChiseMapLayer* map = FranChiseMapLayer::create();
        EXPECT_NE(map, nullptr);
        scene->addChild(map);
        GCSceneTest::deliver();
        return map;
    }
    // `i` is the position in the list, not the quest number. With the order 3, 1, 5, 2, 4,
    // position 2 holds quest 5; the quest number is the item's tag.
    static engine::MenuItem* card(FranChiseMapLayer* map, int i) {
        return testsupport::findNode<engine::MenuItem>(map->getQuestList()->getItemIndex(i));
    }
    // The lock is recognised by its z-order of 5 among the children of the card's faces. The first
    // such part decides by its own visible flag, and a card without one counts as unlocked.
    static bool lockShown(engine::MenuItem* item) {
        for (engine::Node* child : item->getChildren())
            for (engine::Node* part : child->getChildren())
                if (part->getLocalZOrder() == 5) return part->isVisible();
        return false;
    }
};

// The map reply is asked for while the map is made, once only: the answer, which comes at a later
// frame, finds it shown.
TEST_F(FranChiseMapLayerTest, AsksForTheMapOnceWhileItIsMade) {
    answerJson("31_quest_info.php", R"({"result":"0","main_no":"0","member_type":"0","license":"4"})");
    FranChiseMapLayer* map = FranChiseMapLayer::create();
    ASSERT_NE(map, nullptr);
    // Keeps the map alive while it is out of the scene further down; without it, removeFromParent
    // could free the node that is added again on the next line.
    map->retain();
    EXPECT_EQ(GCPacketUtil::getInstance()->requestsOf("requestFranChiseMap").size(), 1u)
        << "asked while made";
    // The reply has to arrive in a later frame. A reply handled inside the send would reach a map
    // that is still being built.
    EXPECT_NE(map->getLicenseLabel()->getString(), "4") << "not answered inside the send";
    scene->addChild(map);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("31_quest_info.php").size(), 1u);
    EXPECT_EQ(map->getLicenseLabel()->getString(), "4");
    // Leaving and re-entering the scene must not ask again: the request belongs to the making of
    // the map, not to its appearing, so the count stays at 1.
    map->removeFromParent();
    scene->addChild(map);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("31_quest_info.php").size(), 1u);
    map->removeFromParent();
    map->release();
}

// Franchise level 3 is the edge case here. Quest 5 opens at exactly 3 and must be enabled, while
// quests 2 and 4 need 5 and 8 and stay locked.
TEST_F(FranChiseMapLayerTest, CardsInTableOrderWithTheirLocks) {
    FranChiseMapLayer* map = open(
        R"({"result":"0","main_no":"0","member_type":"1","frn_level":"3","license":"2","msg_new":"0","history_new":"1"})");
    EXPECT_EQ(sent("31_quest_info.php").size(), 1u);
    EXPECT_EQ(map->getLicenseLabel()->getString(), "2");
    EXPECT_TRUE(map->getQuestList()->isVisible());
    EXPECT_TRUE(map->getListCaption()->isVisible());
    EXPECT_FALSE(map->getMessageLabel()->isVisible());
    ASSERT_EQ(map->getQuestList()->getItemSize(), 5);
    // Table order (3, 1, 5, 2, 4) with open levels 1, 1, 3, 5, 8.
    const struct {
        int no;
        bool enabled;
    } cards[] = {{3, true}, {1, true}, {5, true}, {2, false}, {4, false}};
    for (int i = 0; i < 5; ++i) {
        engine::MenuItem* item = card(map, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), cards[i].no) << i;
        EXPECT_EQ(item->isEnabled(), cards[i].enabled) << i;
        EXPECT_EQ(lockShown(item), !cards[i].enabled) << i;
    }
    // Position 3 is quest 2, so its lock caption must name level 5, the level that opens it.
    EXPECT_TRUE(gctest::hasLabel(card(map, 3), fmtChecked(text(504), 5)));
    EXPECT_TRUE(gctest::hasLabel(card(map, 0), "동네 배달"));
    EXPECT_TRUE(gctest::hasLabel(card(map, 0), "+3"));
    // A flag of "0" shows the mark and "1" hides it, the reverse of what the key names suggest.
    EXPECT_TRUE(map->getMessageNew()->isVisible());
    EXPECT_FALSE(map->getHistoryNew()->isVisible());

    // The picture is taken before the taps below, since a popup would cover the cards whose pixels
    // are read.
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_map.png", image));
    // An open card shows its warm cream face, a locked one the cool grey cover.
    const engine::Rect first = card(map, 0)->getBoundingBox();
    // The sample point lies 30 in from the card's lower left corner. Card 0's box serves for both
    // cards, because it is measured inside the card's own parent; only the parent differs, and it
    // carries the point to the right place on the screen.
    const engine::Vec2 open = card(map, 0)->getParent()->convertToWorldSpace(
        engine::Vec2(first.getMinX() + 30, first.getMinY() + 30));
    const engine::Vec2 locked = card(map, 3)->getParent()->convertToWorldSpace(
        engine::Vec2(first.getMinX() + 30, first.getMinY() + 30));
    const engine::Color4B a = pixel(image, static_cast<int>(open.x), static_cast<int>(open.y));
    const engine::Color4B b = pixel(image, static_cast<int>(locked.x), static_cast<int>(locked.y));
    EXPECT_GT(a.r, 200) << int(a.r) << "," << int(a.g) << "," << int(a.b);
    // Brightness alone would not tell a warm face from a grey one. The open card must have clearly
    // more red than blue, the locked one at least as much blue as red.
    EXPECT_GT(a.r, a.b + 20) << int(a.r) << "," << int(a.g) << "," << int(a.b);
    EXPECT_LT(b.r, 200) << int(b.r) << "," << int(b.g) << "," << int(b.b);
    EXPECT_GE(b.b, b.r) << int(b.r) << "," << int(b.g) << "," << int(b.b);

    // A tap on the locked card opens nothing; one on an open card asks (text 520 or 519).
    const engine::Vec2 lockedCentre = card(map, 3)->getParent()->convertToWorldSpace(
        engine::Vec2(card(map, 3)->getBoundingBox().getMidX(), card(map, 3)->getBoundingBox().getMidY()));
    // The locked card goes first. Had the open card been tapped before it, the popup already in
    // the scene would make the check for "no popup" meaningless.
    TestDriver::tap(lockedCentre);
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<GCPopUp>(scene), nullptr);
    const engine::Vec2 openCentre = card(map, 0)->getParent()->convertToWorldSpace(
        engine::Vec2(card(map, 0)->getBoundingBox().getMidX(), card(map, 0)->getBoundingBox().getMidY()));
    TestDriver::tap(openCentre);
    TestDriver::step();
    EXPECT_NE(testsupport::findNode<GCPopUp>(scene), nullptr) << "the open card takes the same tap";
}

// On an open card every part stands clear of the others: the name, each icon and the figure beside
// it (a four-digit point goal too), the captions.
TEST_F(FranChiseMapLayerTest, ACardsIconsAndFiguresStandApart) {
    FranChiseMapLayer* map = open(
        R"({"result":"0","main_no":"0","member_type":"1","frn_level":"3","license":"2","msg_new":"0","history_new":"0"})");
    for (int i : {0}) {
        engine::MenuItem* item = card(map, i);
        ASSERT_NE(item, nullptr);
        auto* face = dynamic_cast<engine::MenuItemSprite*>(item);
        ASSERT_NE(face, nullptr);
        std::vector<std::pair<std::string, engine::Node*>> parts;
        for (engine::Node* part : face->getNormalImage()->getChildren()) {
            if (!part->isVisible()) continue;
            auto* l = dynamic_cast<engine::Label*>(part);
            // Labels go by their text, which the caption search below relies on. Other nodes go by
            // their position in the list, so the failure message can still name them.
            parts.emplace_back(l ? l->getString() : "icon #" + std::to_string(parts.size()), part);
        }
        EXPECT_EQ(parts.size(), 13u) << "the name, two icons with figures, two captions, three stars";
        // An empty result means no two parts overlap; otherwise the returned text appears in the
        // failure message.
        EXPECT_EQ(testsupport::inkOverlaps(parts, TestDriver::writablePath()), "");
        // Each caption goes with the figure above it (the licences needed, the points rewarded): it
        // stands nearer to that figure than to what follows it.
        for (int caption : {502, 503}) {
            // If the caption is missing, `at` ends at parts.size() and the assertion stops the
            // test. That assertion also keeps at - 1 and at + 2 inside the list.
            size_t at = 0;
            while (at < parts.size() && parts[at].first != text(caption)) ++at;
            ASSERT_TRUE(at > 0 && at + 2 < parts.size()) << caption;
            const float y = parts[at].second->getPositionY();
            // y grows upwards, so both differences are positive when the figure is above the
            // caption and the next part below it. With a figure at 100, the caption at 70 and the
            // next part at 20, the gaps are 30 and 50, and the check passes.
            EXPECT_LT(parts[at - 1].second->getPositionY() - y, y - parts[at + 2].second->getPositionY())
                << parts[at].first << " under " << parts[at - 1].first << ", above " << parts[at + 2].first;
        }
    }
}

// The close button and the side buttons lie whole on the screen, the side buttons clear of the board
// and above the main screen's bottom-left buttons (150 high), which the dim leaves showing.
TEST_F(FranChiseMapLayerTest, ItsButtonsStayOnTheScreen) {
    FranChiseMapLayer* map = open(R"({"result":"0","main_no":"0","member_type":"1"})");
    // Converts two opposite corners instead of adding the content size to one, so scaling by any
    // parent is included. A button 100 wide under a parent scaled to 0.5 gives a box 50 wide.
    const auto worldBox = [](engine::Node* n) {
        const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 b =
            n->convertToWorldSpace(engine::Vec2(n->getContentSize().width, n->getContentSize().height));
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    std::vector<engine::extension::ControlButton*> buttons;
    // Declared as std::function because the lambda calls itself, which a plain auto variable does
    // not allow. It walks the whole tree, as the close button sits deeper than the two side
    // buttons.
    std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
        if (auto* b = dynamic_cast<engine::extension::ControlButton*>(n)) buttons.push_back(b);
        for (engine::Node* c : n->getChildren()) collect(c);
    };
    collect(map);
    ASSERT_EQ(buttons.size(), 3u) << "close, message, history";
    // The board has no getter that is used here; it is reached as the parent of the message label.
    const engine::Rect board = worldBox(map->getMessageLabel()->getParent());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const engine::Rect box = worldBox(buttons[i]);
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= 1920 && box.getMinY() >= 0 &&
                    box.getMaxY() <= 1080)
            << i << ": " << box.getMinX() << "," << box.getMinY() << " to " << box.getMaxX() << ","
            << box.getMaxY();
        if (buttons[i]->getParent() != map) continue;  // the close button, on the board
        EXPECT_LE(box.getMaxX(), board.getMinX()) << i;
        EXPECT_GE(box.getMinY(), 150) << i;
    }
}

// One map passes through all views in turn, so each step also proves that the new data hides what
// the step before had shown.
TEST_F(FranChiseMapLayerTest, TheViewByMemberTypeAndQuestState) {
    FranChiseMapLayer* map = open(R"({"result":"0","main_no":"0","member_type":"2"})");
    EXPECT_TRUE(map->getMessageLabel()->isVisible());
    EXPECT_EQ(map->getMessageLabel()->getString(), text(517));
    EXPECT_FALSE(map->getQuestList()->isVisible());
    // Member type 3 with no quest set leaves the board bare: no message, no cards and no caption.
    map->setJsonData(gcpackettest::parse(R"({"main_no":"0","member_type":"3"})"));
    EXPECT_FALSE(map->getMessageLabel()->isVisible());
    EXPECT_FALSE(map->getQuestList()->isVisible());
    EXPECT_FALSE(map->getListCaption()->isVisible());

    // A set quest not running: text 518 and the time left, 0 for a past end, set once.
    engine::Clock::setFixed(1700000000);
    // The clock and the server time are set to the same second, which makes the time left exact.
    // An end of 1699990000 lies 10000 seconds back and is shown as 0, not as a negative time;
    // 1700007200 leaves 7200 seconds, two hours.
    ServerManager::getInstance()->setServerTime(1700000000);
    map->setJsonData(gcpackettest::parse(R"({"main_no":"4","run_flag":"0","end_time":"1699990000"})"));
    EXPECT_EQ(map->getMessageLabel()->getString(), text(518));
    EXPECT_TRUE(map->getTimeLabel()->isVisible());
    std::string zero;
    GCCommonUtil::splitRemainTimeData(0, zero);
    EXPECT_EQ(map->getTimeLabel()->getString(), zero);
    map->setJsonData(gcpackettest::parse(R"({"main_no":"4","run_flag":"0","end_time":"1700007200"})"));
    std::string twoHours;
    GCCommonUtil::splitRemainTimeData(7200, twoHours);
    EXPECT_EQ(map->getTimeLabel()->getString(), twoHours);
    TestDriver::advance(5.0f);
    EXPECT_EQ(map->getTimeLabel()->getString(), twoHours) << "nothing counts down";

    // Running: the store gets the reply and the map goes.
    map->setJsonData(gcpackettest::parse(R"({"main_no":"4","run_flag":"1","point":"77"})"));
    FranChiseStoreLayer* store = testsupport::findNode<FranChiseStoreLayer>(scene);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getMainNo(), 4);
    EXPECT_EQ(store->getPointLabel()->getString(), "77");
    EXPECT_EQ(testsupport::findNode<FranChiseMapLayer>(scene), nullptr);
    // The map must leave the stack as the store enters it. A size of 2 would mean that the closed
    // map still waits for the back key.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 1u);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), store);
}

// Level 9 is above every card's opening level, so only the licences decide. With 2 in hand, quest
// 5 at a cost of 3 is refused, and quest 1 at a cost of exactly 2 is allowed.
TEST_F(FranChiseMapLayerTest, TheLicenceCheckAndTheStart) {
    FranChiseMapLayer* map =
        open(R"({"result":"0","main_no":"0","member_type":"0","frn_level":"9","license":"2"})");
    // Card 5 costs 3: text 519, nothing sent.
    map->clickQuestListNode(card(map, 2));
    EXPECT_TRUE(gctest::hasLabel(scene, text(519)));
    GCPopUp* refusal = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(refusal, nullptr);
    // The refusal has to go before the next card is clicked, because findNode would otherwise find
    // this popup instead of the question.
    refusal->close();
    // Card 1 costs 2: text 520; OK starts quest 1 and asks for the map again.
    map->clickQuestListNode(card(map, 1));
    GCPopUp* ask = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(gctest::hasLabel(ask, text(520)));
    ask->clickOk(nullptr, kUp);
    // Two rounds are needed: the first brings the start request and its reply, and only that reply
    // makes the map ask for its data again.
    GCSceneTest::deliver();
    GCSceneTest::deliver();
    const auto starts = sent("31_quest_start.php");
    ASSERT_EQ(starts.size(), 1u);
    // The quest number must travel as a JSON number, not as a string, although the replies carry
    // their numbers as strings.
    EXPECT_TRUE(starts[0].body["main_quest"].isInt());
    EXPECT_EQ(starts[0].body["main_quest"].asInt(), 1);
    EXPECT_TRUE(logged("id = 1"));
    EXPECT_EQ(sent("31_quest_info.php").size(), 2u);
    // One sound for each card clicked, whether it was refused or led to the question.
    EXPECT_EQ(sounds("fx_ui_frn_difficulty_touch.ogg"), 2u);

    // A refused start keeps the cards and asks for nothing more.
    answerJson("31_quest_start.php", R"({"result":"1"})");
    map->clickQuestListNode(card(map, 1));
    ask = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(ask, nullptr);
    ask->clickOk(nullptr, kUp);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("31_quest_start.php").size(), 2u);
    EXPECT_EQ(sent("31_quest_info.php").size(), 2u);
    EXPECT_TRUE(map->getQuestList()->isVisible());
    EXPECT_EQ(map->getQuestList()->getItemSize(), 5);
}

// A click hides only the mark of its own button. New data decides again: the history mark, cleared
// by its click, returns when the next reply holds "0" for it.
TEST_F(FranChiseMapLayerTest, SideButtonsClearTheirMarks) {
    FranChiseMapLayer* map =
        open(R"({"result":"0","main_no":"0","member_type":"1","msg_new":"0","history_new":"0"})");
    EXPECT_TRUE(map->getMessageNew()->isVisible());
    map->clickMessage(nullptr, kUp);
    EXPECT_FALSE(map->getMessageNew()->isVisible());
    EXPECT_TRUE(map->getHistoryNew()->isVisible());
    map->clickHistory(nullptr, kUp);
    EXPECT_FALSE(map->getHistoryNew()->isVisible());
    map->setJsonData(gcpackettest::parse(R"({"msg_new":"1","history_new":"0"})"));
    EXPECT_FALSE(map->getMessageNew()->isVisible());
    EXPECT_TRUE(map->getHistoryNew()->isVisible());
}

// The layer put below shows that closing the map removes exactly one entry from the back-key
// stack. A map that took off too many or none would leave something else on top.
TEST_F(FranChiseMapLayerTest, BackKeyAndCloseButton) {
    for (int way = 0; way < 3; ++way) {
        engine::Layer* below = engine::Layer::create();
        scene->addChild(below);
        GCKeyBackManager::getInstance()->addKeyBackLayer(below);
        FranChiseMapLayer* map = open(R"({"result":"0"})");
        ASSERT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), map);
        if (way == 0) TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
        if (way == 1) TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
        if (way == 2) map->clickClose(nullptr, kUp);
        TestDriver::step();
        EXPECT_EQ(testsupport::findNode<FranChiseMapLayer>(scene), nullptr) << way;
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), below) << way;
        // The test added this layer itself and must take it off again, so that the next round
        // starts from the same stack.
        GCKeyBackManager::getInstance()->popKeyBackLayer(below);
        below->removeFromParent();
    }
    // Another key leaves it open.
    open(R"({"result":"0"})");
    // The map from the line above is the only one in the scene, since each round of the loop
    // closed its own. Finding one here therefore proves that key 5 did nothing.
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(5));
    TestDriver::step();
    EXPECT_NE(testsupport::findNode<FranChiseMapLayer>(scene), nullptr);
}

}  // namespace
