// The delivery store over the loopback server: the first fill, the slots, the countdowns, touches
// during a cool time, the delivery cycle, refreshes and order lists that show an order once, the
// boost, the gauges without a divisor, the reward popups, closing, and a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Texture2D.h"
#include "engine/armature/ArmatureData.h"
#include "franchise/FranChiseMessage.h"
#include "franchise/FranChiseShopHistory.h"
#include "franchise/FranChiseStorInfoLayer.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/FranRewardPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "src/franchise/FranChiseListTestSupport.h"
#include "src/franchise/FranChiseStoreTestSupport.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using storetest::fixture;
using storetest::kDown;
using storetest::kDragOut;
using storetest::kNow;
using storetest::kUp;
using storetest::text;

// Builds the expected caption with the game's own formatter, so the tests check which number of
// seconds is shown and do not depend on the wording of the time text.
std::string remain(int seconds) {
    std::string caption;
    GCCommonUtil::splitRemainTimeData(seconds, caption);
    return caption;
}

// Gives the bare file name of the post-it's stamp, or an empty string when the button, its stamp
// or the texture is missing. A path without a slash comes back whole, because npos + 1 wraps to 0.
std::string stampName(FranChiseStoreOrderButton* b) {
    if (!b || !b->getStamp() || !b->getStamp()->getTexture()) return "";
    const std::string path = b->getStamp()->getTexture()->getPath();
    return path.substr(path.rfind('/') + 1);
}

// An empty string stands for a store without an armature, so a comparison with a movement name
// fails instead of crashing.
std::string movement(FranChiseStoreLayer* store) {
    return store->getArmature() ? store->getArmature()->getAnimation()->getCurrentMovementID() : "";
}

// The tests act on the key's release, and the frame afterwards lets the layer that took it leave
// the scene before anything is checked.
void pressKey(int code) {
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(code));
    TestDriver::step();
}

class FranChiseStoreLayerTest : public FranChiseStoreTest {
protected:
    // The popups of one class in the scene, in child order.
    template <class T>
    std::vector<T*> all() {
        // Looks only at the scene's direct children, so popups are found when they were added to
        // the scene itself and not to the store.
        std::vector<T*> out;
        for (engine::Node* c : scene->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Answers `script` with the fixture and sends it through the store.
    void answerFixture(const std::string& script, const std::string& key) {
        answerJson(script, storetest::fixtureText(key));
    }
};

TEST_F(FranChiseStoreLayerTest, TheFirstFillShowsTheRunningQuest) {
    // Only order 1 gets its food. This is what makes order 1 deliverable and leaves order 2
    // lacking further down.
    stock(101, 1);
    FranChiseStoreLayer* store = open("info_running");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(seen().empty()) << "the store fills itself from the map's reply";
    EXPECT_EQ(store->getFrnId(), 12);
    EXPECT_EQ(store->getMainNo(), 3);
    EXPECT_EQ(store->getQuest().goldCount, 30);
    EXPECT_EQ(store->getPointLabel()->getString(), "1500");
    EXPECT_EQ(store->getCountLabel()->getString(), fmtChecked(text(507), 24, 30));
    // 24 of 30 deliveries make 24 * 100 / 30 = 80 percent. Bronze and silver are already reached
    // at 24, while gold needs the full 30.
    EXPECT_FLOAT_EQ(store->getGoalGauge()->getPercentage(), 80);
    EXPECT_TRUE(store->getBronzeStar()->isVisible());
    EXPECT_TRUE(store->getSilverStar()->isVisible());
    EXPECT_FALSE(store->getGoldStar()->isVisible());
    EXPECT_EQ(store->getRemainTimeLabel()->getString(), remain(3600));
    EXPECT_TRUE(store->getNextOrderLabel()->isVisible());
    // The reply's next orders lie 61 seconds ahead of the fixed test time.
    EXPECT_EQ(store->getNextOrderLabel()->getString(), fmtChecked(text(552), remain(61).c_str()));
    EXPECT_TRUE(store->getCoolTable()->isVisible());
    EXPECT_TRUE(store->getBoostButton()->isVisible());
    EXPECT_FLOAT_EQ(store->getCoolMax(), 60);
    // The gauge shows the time left and not the time passed: 25 of 60 seconds is about 41.67
    // percent.
    EXPECT_NEAR(store->getCoolGauge()->getPercentage(), 25 * 100.0f / 60, 0.01);
    // 25 seconds hold two full twelves and a started third, hence three rubies.
    EXPECT_EQ(store->getBoostCost(), 3);
    EXPECT_EQ(store->getBoostCostLabel()->getString(), "3");
    std::string shortCool;
    GCCommonUtil::splitRemainTimeDataShort(25, shortCool);
    EXPECT_EQ(store->getCoolTimeLabel()->getString(), shortCool);
    EXPECT_TRUE(store->getMessageNewMark()->isVisible());
    EXPECT_FALSE(store->getHistoryNewMark()->isVisible());

    // Four open orders; the delivered third is left out.
    ASSERT_EQ(store->getOrderButtons().size(), 4u);
    EXPECT_EQ(orderAt(store, 3), nullptr);
    // Order indexes start at 1 and the slot positions at 0, so order 4 hangs at position 3. The
    // gap left by order 3 is not closed up by the later orders.
    const int slots[] = {1, 2, 4, 5};
    for (int idx : slots) {
        FranChiseStoreOrderButton* b = orderAt(store, idx);
        ASSERT_NE(b, nullptr) << idx;
        EXPECT_EQ(b->getPosition(), store->getSlotPositions()[idx - 1]) << idx;
        // With the anchor at the top middle, the slot position is the point a post-it hangs down
        // from. The probes of the screenshot test rely on this.
        EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 1)) << idx;
    }
    EXPECT_TRUE(orderAt(store, 1)->isOrderEnable());
    EXPECT_FALSE(orderAt(store, 2)->isOrderEnable());
    EXPECT_EQ(orderAt(store, 4)->getEndTime(), kNow + 1200);

    EXPECT_TRUE(TestDriver::journalContains("audio",
                                            "playBackgroundMusic gamecenter/sound/bgm_franchise.ogg loop=1"));
    // The file must be loaded while the store is open; the closing test checks the other half,
    // that it is dropped again.
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->isArmatureFileLoaded(
        FranChiseStoreLayer::armatureFile()));
    ASSERT_NE(store->getArmature(), nullptr);
    EXPECT_EQ(movement(store), "ready");
}

TEST_F(FranChiseStoreLayerTest, TheRewardPopupsComeAboveTheStoreAndTakeTheBackKeyFirst) {
    // Created by hand and not through open(), because the moment between create and addChild has
    // to be looked at: the popups may appear only once the store has a scene to put them in.
    FranChiseStoreLayer* store = FranChiseStoreLayer::create(fixture("info_running"));
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(all<FranRewardPopupLayer>().empty()) << "none before the store is in the scene";
    scene->addChild(store);
    TestDriver::step();
    const std::vector<FranRewardPopupLayer*> popups = all<FranRewardPopupLayer>();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->getQuestTime(), "1699990000");
    EXPECT_EQ(popups[1]->getQuestTime(), "1699995000");
    EXPECT_EQ(popups[0]->getFranchiseId(), "12");
    EXPECT_EQ(popups[1]->getReward(FranRewardPopupLayer::kChoiceGold).count, 500);
    const auto& children = scene->getChildren();
    // Gives a node's place among the scene's children. A node that is not there yields the number
    // of children, so it would count as lying above all the others.
    const auto at = [&](engine::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    EXPECT_GT(at(popups[0]), at(store));
    EXPECT_GT(at(popups[1]), at(popups[0]));
    // The popup added last stands on top of the back key stack, so the keys below close them in
    // reverse order of their appearance.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), popups[1]);

    // Back, back: the popups go, top first; the third back closes the store.
    popups[0]->retain();
    // Both popups are held by the test, because their parent is read after they have left the
    // scene. The two releases at the end balance this.
    popups[1]->retain();
    pressKey(6);
    // Leaves a second for the popup to go before the next key, so that one press is matched with
    // one popup.
    TestDriver::advance(1.0f);
    EXPECT_EQ(popups[1]->getParent(), nullptr);
    EXPECT_NE(popups[0]->getParent(), nullptr);
    // The store must survive both of the first presses; only the third one may reach it.
    EXPECT_NE(testsupport::findNode<FranChiseStoreLayer>(scene), nullptr);
    pressKey(6);
    TestDriver::advance(1.0f);
    EXPECT_EQ(popups[0]->getParent(), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), store);
    pressKey(6);
    EXPECT_EQ(testsupport::findNode<FranChiseStoreLayer>(scene), nullptr);
    popups[0]->release();
    popups[1]->release();
}

TEST_F(FranChiseStoreLayerTest, AnEndTimePastGivesTheQuestOverNoticeOneSecondLater) {
    // The notice is confirmed once with its button and once with the back key, and both have to
    // close the store as well.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        FranChiseStoreLayer* store = open("info_past");
        ASSERT_NE(store, nullptr);
        // The end lies 1000 seconds before the fixed time, so the formatter gets a negative number
        // here. The expected text goes through the same call and does not assume how a negative
        // time is shown.
        EXPECT_EQ(store->getRemainTimeLabel()->getString(),
                  remain(static_cast<int>(kNow - 1000 - engine::Clock::now())));
        EXPECT_FALSE(popupShows(text(521)));
        // Just over one second, so that the countdown's first tick has run. The check before it
        // proves that the notice does not come with the fill itself.
        TestDriver::advance(1.05f);
        EXPECT_TRUE(popupShows(text(521)));
        // The other countdowns must go as well, or they would run on behind the notice and ask for
        // orders of a finished quest.
        EXPECT_FALSE(store->getNextOrderLabel()->isVisible());
        EXPECT_FALSE(store->getCoolTable()->isVisible());
        GCPopUp* notice = testsupport::findNode<GCPopUp>(scene);
        ASSERT_NE(notice, nullptr);
        if (way == 0)
            notice->clickOk(nullptr, kUp);
        else
            pressKey(6);
        TestDriver::step();
        EXPECT_EQ(testsupport::findNode<FranChiseStoreLayer>(scene), nullptr);
        // Neither the notice nor the store may stay on the stack, or the second pass would start
        // with a leftover layer on it.
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    }
}

TEST_F(FranChiseStoreLayerTest, TheNewMarksByTheReplyAndAfterATap) {
    // The two fixtures are mirror images: the quiet reply lights only the history mark, the
    // running one only the message mark.
    FranChiseStoreLayer* quiet = open("info_quiet");
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->getMessageNewMark()->isVisible());
    EXPECT_TRUE(quiet->getHistoryNewMark()->isVisible());
    quiet->clickHistory(nullptr, kUp);
    EXPECT_FALSE(quiet->getHistoryNewMark()->isVisible());
    EXPECT_NE(testsupport::findNode<FranChiseShopHistory>(scene), nullptr);
    // Closed before the next store opens, so the second half works on a store of its own with
    // fresh marks.
    quiet->close();

    FranChiseStoreLayer* store = open("info_running");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->getMessageNewMark()->isVisible());
    store->clickMessage(nullptr, kUp);
    EXPECT_FALSE(store->getMessageNewMark()->isVisible());
    EXPECT_NE(testsupport::findNode<FranChiseMessage>(scene), nullptr);
    // A refresh does not bring it back.
    answerFixture("31_quest_info.php", "info_running");
    // The same reply lit the mark at the first fill, so only the tap remembered by the store can
    // keep it dark now.
    store->requestStoreInfo();
    deliver();
    EXPECT_FALSE(store->getMessageNewMark()->isVisible());
}

TEST_F(FranChiseStoreLayerTest, OrdersTakeTheirSlotByIndexAndOrdersWithoutASlotAreSkipped) {
    FranChiseStoreLayer* store = open("info_slots");
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->getSlotPositions().size(), 9u);
    // The nine slots form three rows of three, 250 apart across and 285 apart down, counted from
    // the top left. Positions 0, 4 and 8 are the diagonal, which pins both steps.
    EXPECT_EQ(store->getSlotPositions()[0], Vec2(191, 899));
    EXPECT_EQ(store->getSlotPositions()[4], Vec2(441, 614));
    EXPECT_EQ(store->getSlotPositions()[8], Vec2(691, 329));
    ASSERT_EQ(store->getOrderButtons().size(), 2u);
    ASSERT_NE(orderAt(store, 10), nullptr);
    // Indexes beyond nine wrap round: (10 - 1) % 9 = 0, so order 10 takes the first slot, while
    // order 9 still gets the last, (9 - 1) % 9 = 8.
    EXPECT_EQ(orderAt(store, 10)->getPosition(), Vec2(191, 899));
    ASSERT_NE(orderAt(store, 9), nullptr);
    EXPECT_EQ(orderAt(store, 9)->getPosition(), Vec2(691, 329));
    // An index below 1 has no slot. Such orders are logged and left out, so the board holds two
    // buttons and no position is read outside the list.
    EXPECT_TRUE(logged("franchise store: order idx 0 has no slot"));
    EXPECT_TRUE(logged("franchise store: order idx -3 has no slot"));
}

TEST_F(FranChiseStoreLayerTest, DuringACoolTimeADeliverablePostItDoesNothingAndAnotherShowsItsFood) {
    stock(101, 1);
    Json::Value reply = fixture("info_running");
    // Without the rewards no popup covers the store, so the real touches at the end reach the
    // board.
    reply.removeMember("frn_reward");
    FranChiseStoreLayer* store = openWith(reply);
    ASSERT_NE(store, nullptr);
    FranChiseStoreOrderButton* ready = orderAt(store, 1);
    // Nothing was stocked for this order, so pressing it shows the food it needs instead of
    // delivering.
    FranChiseStoreOrderButton* lacking = orderAt(store, 2);
    ASSERT_TRUE(ready && lacking);
    // Opening the store has already written its music to the audio journal. It is cleared so that
    // an empty journal proves the press was silent.
    TestDriver::clearJournal();
    store->clickOrder(ready, kDown);
    store->clickOrder(ready, kUp);
    deliver();
    EXPECT_TRUE(sent("31_quest_play.php").empty());
    EXPECT_TRUE(TestDriver::journal("audio").empty());
    EXPECT_EQ(store->getDeliveringButton(), nullptr);

    store->clickOrder(lacking, kDown);
    EXPECT_EQ(sounds("fx_ui_frn_postit_touch_foodname.ogg"), 1u);
    // While pressed, the post-it is raised above its neighbours so that its balloon is not covered
    // by them. Every way of ending the press has to put it back to 0.
    EXPECT_EQ(lacking->getLocalZOrder(), 1);
    EXPECT_TRUE(lacking->getFoodNameBalloon()->isVisible());
    store->clickOrder(lacking, kUp);
    EXPECT_EQ(lacking->getLocalZOrder(), 0);
    EXPECT_FALSE(lacking->getFoodNameBalloon()->isVisible());
    store->clickOrder(lacking, kDown);
    // A finger leaving the post-it ends the press just like lifting it does, otherwise the balloon
    // would stay open.
    store->clickOrder(lacking, kDragOut);
    EXPECT_EQ(lacking->getLocalZOrder(), 0);
    EXPECT_FALSE(lacking->getFoodNameBalloon()->isVisible());
    EXPECT_TRUE(sent("31_quest_play.php").empty());

    // The same through real touches on the board.
    const Vec2 point = lacking->convertToWorldSpace(Vec2(30, 100));
    // The calls above went straight to the handler. This shows that a touch on the screen also
    // reaches the post-it through the board.
    TestDriver::touchDown(0, point);
    TestDriver::step();
    EXPECT_TRUE(lacking->getFoodNameBalloon()->isVisible());
    TestDriver::touchUp(0, point);
    TestDriver::step();
    EXPECT_FALSE(lacking->getFoodNameBalloon()->isVisible());
}

TEST_F(FranChiseStoreLayerTest, ADeliverySendsTheOrderKindMarksThePostItAndRefreshes) {
    // Order 2 is chosen because its index and its kind differ, 2 against 3, so sending the wrong
    // one of them shows in the request.
    stock(103, 2);
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    FranChiseStoreOrderButton* b = orderAt(store, 2);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isOrderEnable());
    // The post-it is taken off the board at the end of the delivery, and the test still reads its
    // stamp and parent then.
    b->retain();
    answerFixture("31_quest_play.php", "delive");
    answerFixture("31_quest_info.php", "refresh_other");
    server->hold();  // the reply may not come within the tap's frames
    TestDriver::tap(b->convertToWorldSpace(Vec2(30, 100)));
    EXPECT_EQ(sounds("fx_ui_frn_postit_touch_delivery.ogg"), 1u);
    // With the reply held back, this is the state in between: the sound has played and the store
    // remembers which post-it the coming reply belongs to.
    EXPECT_EQ(store->getDeliveringButton(), b);
    server->release();
    deliver();
    const auto plays = sent("31_quest_play.php");
    ASSERT_EQ(plays.size(), 1u);
    // The type is checked before the value, because a number sent as text would be a different
    // request to the server.
    ASSERT_TRUE(plays[0].body["sub_quest"].isInt());
    EXPECT_EQ(plays[0].body["sub_quest"].asInt(), 3) << "the order kind, not its idx 2";
    EXPECT_EQ(stampName(b), "mark_o.png");
    EXPECT_TRUE(b->isComplete());
    EXPECT_EQ(store->getDeliveringButton(), nullptr);
    const auto infos = sent("31_quest_info.php");
    ASSERT_EQ(infos.size(), 1u);
    // A successful delivery is followed by one refresh on its own, which carries the user and the
    // session and nothing else.
    EXPECT_EQ(infos[0].body["user_id"].asString(), "u-1");
    EXPECT_EQ(infos[0].body["session"].asString(), "s-1");
    EXPECT_EQ(infos[0].body.size(), 2u);
    // The refresh's figures; the delivery reply's own "point" is not read.
    EXPECT_EQ(store->getPointLabel()->getString(), "1600");
    EXPECT_EQ(store->getCountLabel()->getString(), fmtChecked(text(507), 13, 30));
    EXPECT_TRUE(store->getCoolTable()->isVisible());
    // The new cool time comes with the refresh; before the delivery there was none in this
    // fixture.
    EXPECT_FLOAT_EQ(store->getCoolTime(), 30);
    EXPECT_EQ(movement(store), "delivery");
    // The delivery movement plays once and gives way to the looping ready movement. In the same
    // second the stamped post-it leaves the board.
    TestDriver::advance(1.0f);
    EXPECT_EQ(movement(store), "ready");
    EXPECT_EQ(b->getParent(), nullptr);
    b->release();
}

TEST_F(FranChiseStoreLayerTest, APostItTimedOutDuringItsDeliveryIsHeldUntilTheReply) {
    stock(101, 1);
    Json::Value reply = fixture("info_quiet");
    // The order ends one second after the fixed time, which is before the slow reply can come.
    reply["sub_list"][0]["time"] = std::to_string(kNow + 1);
    FranChiseStoreLayer* store = openWith(reply);
    ASSERT_NE(store, nullptr);
    FranChiseStoreOrderButton* b = orderAt(store, 1);
    ASSERT_NE(b, nullptr);
    // The reply comes slowly, after the post-it has timed out and left the board.
    answerWith("31_quest_play.php", Reply{200, gcpackettest::replyLine(R"({"result":"0"})"), false, 40});
    answerFixture("31_quest_info.php", "info_quiet");
    store->clickOrder(b, kUp);
    // Two seconds pass the order's end. The timeout plays its sound and stamps the cross although
    // the delivery is still under way.
    TestDriver::advance(2.0f);
    EXPECT_EQ(sounds("fx_ui_frn_postit_timeover.ogg"), 1u);
    EXPECT_TRUE(store->getOrderButtons().empty() || orderAt(store, 1) != b);
    // Off the board, the post-it is still held by the store as the one being delivered. The stamp
    // is read on the strength of that hold, as the test has not retained it yet.
    EXPECT_EQ(store->getDeliveringButton(), b);
    EXPECT_EQ(stampName(b), "mark_x.png");
    // Retained only now, just before the reply makes the store let go of it. Doing it earlier
    // would hide a store that released the post-it too soon.
    b->retain();
    deliver();
    EXPECT_EQ(sent("31_quest_play.php").size(), 1u);
    EXPECT_EQ(store->getDeliveringButton(), nullptr);
    EXPECT_EQ(stampName(b), "mark_x.png") << "the reply does not stamp it again";
    EXPECT_EQ(sent("31_quest_info.php").size(), 1u) << "the refresh follows as usual";
    // A stamped post-it is not delivered again, cool time or not.
    store->clickOrder(b, kUp);
    deliver();
    EXPECT_EQ(sent("31_quest_play.php").size(), 1u);
    b->release();
}

TEST_F(FranChiseStoreLayerTest, ARefreshMarksOtherMembersDeliveriesAndShowsEachOrderOnce) {
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    FranChiseStoreOrderButton* first = orderAt(store, 1);
    FranChiseStoreOrderButton* second = orderAt(store, 2);
    ASSERT_TRUE(first && second);
    // The second post-it times out before the refresh reports it done.
    second->remainTimeStep(5000);
    EXPECT_EQ(stampName(second), "mark_x.png");
    answerFixture("31_quest_info.php", "refresh_other");
    store->requestStoreInfo();
    deliver();
    EXPECT_EQ(stampName(first), "mark_o_other.png");
    EXPECT_TRUE(first->isComplete());
    // The refresh reports this order as done too, but the first stamp stands. The cross must not
    // turn into another member's mark.
    EXPECT_EQ(stampName(second), "mark_x.png") << "a timed-out post-it is not marked again";
    ASSERT_NE(orderAt(store, 6), nullptr);
    EXPECT_EQ(orderAt(store, 6)->getPosition(), store->getSlotPositions()[5]);
    EXPECT_EQ(orderAt(store, 7), nullptr) << "a done order is not created";
    EXPECT_FLOAT_EQ(store->getCoolMax(), 60) << "not read again";
    // The refresh brings 30 seconds of cool time against the maximum of 60 kept from the first
    // fill, which is half the gauge.
    EXPECT_NEAR(store->getCoolGauge()->getPercentage(), 50, 0.01);
    EXPECT_FALSE(store->isNextOrderRunning()) << "the refresh leaves the next-orders countdown";

    // The same refresh again: nothing doubles, nothing is marked twice.
    const size_t before = store->getOrderButtons().size();
    store->requestStoreInfo();
    deliver();
    EXPECT_EQ(store->getOrderButtons().size(), before);
    EXPECT_EQ(stampName(first), "mark_o_other.png");
}

TEST_F(FranChiseStoreLayerTest, AnOrderListShowsAnOpenOrderOnceAndRestartsTheNextOrders) {
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    // The quiet reply starts no countdown for the next orders, so a running one afterwards can
    // only come from the order list.
    EXPECT_FALSE(store->isNextOrderRunning());
    answerFixture("31_quest_list.php", "orders");
    store->requestOrderList();
    deliver();
    const auto lists = sent("31_quest_list.php");
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_TRUE(lists[0].body["frn_id"].isInt());
    EXPECT_EQ(lists[0].body["frn_id"].asInt(), 12);
    // Counts over all buttons, because orderAt gives back a single button and would not show that
    // the order hangs there twice.
    size_t seconds = 0;
    for (FranChiseStoreOrderButton* b : store->getOrderButtons()) seconds += b->getIndex() == 2;
    EXPECT_EQ(seconds, 1u) << "order 2 is on the board once";
    ASSERT_NE(orderAt(store, 8), nullptr);
    EXPECT_EQ(orderAt(store, 8)->getPosition(), store->getSlotPositions()[7]);
    EXPECT_EQ(orderAt(store, 9), nullptr);
    // The order list carries points of its own, and they replace the 1500 of the first fill.
    EXPECT_EQ(store->getPointLabel()->getString(), "1700");
    EXPECT_TRUE(store->isNextOrderRunning());
    EXPECT_FLOAT_EQ(store->getNextOrderRemainTime(), 121);
    EXPECT_TRUE(store->getNextOrderLabel()->isVisible());
}

TEST_F(FranChiseStoreLayerTest, TheNextOrdersCountdownAsksForTheOrderList) {
    FranChiseStoreLayer* store = open("info_running");
    ASSERT_NE(store, nullptr);
    answerFixture("31_quest_list.php", "orders");
    // The countdown starts at 61 seconds, so at 60.5 the caption still stands and nothing may have
    // been asked for.
    TestDriver::advance(60.5f);
    EXPECT_TRUE(store->getNextOrderLabel()->isVisible());
    EXPECT_TRUE(sent("31_quest_list.php").empty());
    // Now 61.5 seconds have passed, and the countdown has run out and sent the request by itself.
    TestDriver::advance(1.0f);
    deliver();
    const auto lists = sent("31_quest_list.php");
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_TRUE(lists[0].body["frn_id"].isInt());
    EXPECT_EQ(lists[0].body["frn_id"].asInt(), 12);
    EXPECT_NE(orderAt(store, 8), nullptr);
    EXPECT_TRUE(store->getNextOrderLabel()->isVisible()) << "the list's next time lies ahead";
}

TEST_F(FranChiseStoreLayerTest, TheBoostCostsARubyForEachStartedTwelveSeconds) {
    // The cost is the time divided by twelve, rounded up: 24 seconds cost 2 and 24.5 already 3,
    // while 0 costs nothing. The pairs sit on both sides of that edge.
    const struct {
        float seconds;
        int cost;
    } cases[] = {{25, 3}, {24, 2}, {24.5f, 3}, {0, 0}, {12, 1}, {1, 1}};
    for (const auto& c : cases) EXPECT_EQ(FranChiseStoreLayer::getBoostCost(c.seconds), c.cost) << c.seconds;

    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->getBoostButton()->isVisible());
    store->startCoolTime(25);
    EXPECT_EQ(store->getBoostCostLabel()->getString(), "3");
    // At most 24 of the 25 seconds are left, so the third twelve is no longer started and the
    // price on the button falls from 3 to 2.
    TestDriver::advance(1.01f);
    EXPECT_EQ(store->getBoostCostLabel()->getString(), "2");
    // A step longer than the time left must end at exactly 0. A negative rest would upset both the
    // gauge and the cost.
    store->coolTimeStep(30);
    EXPECT_FLOAT_EQ(store->getCoolTime(), 0);
    EXPECT_FALSE(store->getCoolTable()->isVisible());
    EXPECT_FALSE(store->getBoostButton()->isVisible());
    EXPECT_EQ(store->getBoostCostLabel()->getString(), "0");
}

TEST_F(FranChiseStoreLayerTest, TheGoalGaugeAndStarsByTheCompletionCount) {
    // The row gives quest 9 the goals 5, 10 and 15 for the three stars. It has to be there before
    // the store opens, and the reply then points to it with main_no.
    addFranchiseRows("INSERT INTO t_quest VALUES (9, 1, 100, 5, 10, 15, 1, 2, 3, 0, 'goal', 1);");
    Json::Value reply = fixture("info_quiet");
    reply["main_no"] = "9";
    FranChiseStoreLayer* store = openWith(reply);
    ASSERT_NE(store, nullptr);
    // The percentage is cut to a whole number: 4 * 100 / 15 gives 26 and 5 * 100 / 15 gives 33. A
    // star lights when its goal is reached exactly, and 20 of 15 stays at 100 percent.
    const struct {
        int count;
        float percent;
        bool bronze, silver, gold;
    } cases[] = {{0, 0, false, false, false}, {4, 26, false, false, false}, {5, 33, true, false, false},
                 {12, 80, true, true, false}, {15, 100, true, true, true},  {20, 100, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        store->setCompleteCount(c.count);
        EXPECT_FLOAT_EQ(store->getGoalGauge()->getPercentage(), c.percent);
        EXPECT_EQ(store->getBronzeStar()->isVisible(), c.bronze);
        EXPECT_EQ(store->getSilverStar()->isVisible(), c.silver);
        EXPECT_EQ(store->getGoldStar()->isVisible(), c.gold);
        // Unlike the gauge, the caption is not capped: the last case shows 20 of 15.
        EXPECT_EQ(store->getCountLabel()->getString(), fmtChecked(text(507), c.count, 15));
    }
}

TEST_F(FranChiseStoreLayerTest, GaugesWithoutADivisorStayEmpty) {
    Json::Value reply = fixture("info_quiet");
    // No quest 42 exists, so the gold goal is 0, and the reply's longest cool time is 0 as well.
    // Both gauges would divide by zero if the store did not catch it.
    reply["main_no"] = "42";
    reply["cool_max"] = "0";
    reply["cool_time"] = "20";
    FranChiseStoreLayer* store = openWith(reply);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getQuest().goldCount, 0);
    store->setCompleteCount(7);
    // An unknown goal must leave the gauge empty and not full, although the caption still counts
    // the 7 deliveries.
    EXPECT_FLOAT_EQ(store->getGoalGauge()->getPercentage(), 0);
    EXPECT_EQ(store->getCountLabel()->getString(), fmtChecked(text(507), 7, 0));
    EXPECT_TRUE(store->getCoolTable()->isVisible());
    EXPECT_FLOAT_EQ(store->getCoolGauge()->getPercentage(), 0);
    // The gauge is worked out again at each tick, so the guard has to hold there as well as at the
    // first fill.
    TestDriver::advance(1.01f);
    EXPECT_FLOAT_EQ(store->getCoolGauge()->getPercentage(), 0);
    // About 19 of the 20 seconds are left, one full twelve and a started second. The cost does not
    // depend on the missing maximum.
    EXPECT_EQ(store->getBoostCost(), 2);
}

TEST_F(FranChiseStoreLayerTest, TooFewRubiesRefuseTheBoostWithoutARequest) {
    // One ruby short: the running fixture's 25 seconds of cool time cost 3.
    PlayerUser::getInstance()->setRuby(2);
    FranChiseStoreLayer* store = open("info_running");
    ASSERT_NE(store, nullptr);
    store->clickBoost(nullptr, kUp);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    EXPECT_TRUE(popupShows(text(523)));
    // The popup must stand above the store on the stack, or the back key would close the store
    // behind it.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), testsupport::findNode<GCPopUp>(scene));
    pressKey(6);
    EXPECT_FALSE(popupShows(text(523)));
    EXPECT_NE(testsupport::findNode<FranChiseStoreLayer>(scene), nullptr)
        << "the back key cancels the popup only";
    // Lets anything that was sent reach the server first, so the empty list and the unchanged
    // rubies are proof that the store refused by itself.
    deliver();
    EXPECT_TRUE(sent("31_quest_boost.php").empty());
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 2);
}

TEST_F(FranChiseStoreLayerTest, TheBoostChargesTheRepliedCostAndEndsTheCoolTime) {
    PlayerUser::getInstance()->setRuby(10);
    FranChiseStoreLayer* store = open("info_running");
    ASSERT_NE(store, nullptr);
    store->clickBoost(nullptr, kUp);
    // The question names the cost worked out from the time left. What is charged later comes from
    // the reply.
    const std::string ask = fmtChecked(text(522), 3);
    EXPECT_TRUE(popupShows(ask));
    GCPopUp* popup = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(popup, nullptr);
    // The back key cancels without a request.
    pressKey(6);
    EXPECT_FALSE(popupShows(ask));
    deliver();
    EXPECT_TRUE(sent("31_quest_boost.php").empty());

    answerFixture("31_quest_boost.php", "boost");
    store->clickBoost(nullptr, kUp);
    // Looked up again, because the popup cancelled above is gone and the old pointer must not be
    // used.
    popup = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(popup, nullptr);
    popup->clickOk(nullptr, kUp);
    deliver();
    const auto boosts = sent("31_quest_boost.php");
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0].body.size(), 2u);
    // 10 - 5 = 5. Charging the 3 shown in the question would leave 7, so the start value keeps the
    // two apart.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 5) << "the reply's 5, not the 3 shown";
    EXPECT_EQ(sounds("fx_ui_frn_boost.ogg"), 1u);
    EXPECT_FLOAT_EQ(store->getCoolTime(), 0);
    EXPECT_FLOAT_EQ(store->getCoolGauge()->getPercentage(), 0);
    EXPECT_FALSE(store->getCoolTable()->isVisible());
    EXPECT_FALSE(store->getBoostButton()->isVisible());
    EXPECT_EQ(movement(store), "boost");
    // Long enough for further ticks and for the boost movement to finish: the time must neither
    // fall below 0 nor start again, and the armature goes back to ready.
    TestDriver::advance(2.0f);
    EXPECT_FLOAT_EQ(store->getCoolTime(), 0) << "the ended countdown stays ended";
    EXPECT_EQ(movement(store), "ready");
}

TEST_F(FranChiseStoreLayerTest, Result3106OnADeliveryShowsTheErrorAndRefreshes) {
    stock(101, 1);
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    FranChiseStoreOrderButton* b = orderAt(store, 1);
    ASSERT_NE(b, nullptr);
    // The server refuses with a result code in an otherwise normal reply, so this is not a failed
    // connection.
    answerJson("31_quest_play.php", R"({"result":"3106"})");
    answerFixture("31_quest_info.php", "refresh_other");
    store->clickOrder(b, kUp);
    deliver();
    EXPECT_EQ(sent("31_quest_play.php").size(), 1u);
    EXPECT_NE(testsupport::findNode<GCPopUp>(scene), nullptr) << "the error popup";
    // The refresh follows the refusal too, so the board catches up with the server's state; the
    // 1600 points below come from it.
    EXPECT_EQ(sent("31_quest_info.php").size(), 1u);
    EXPECT_EQ(store->getPointLabel()->getString(), "1600");
    // A refused order must not look delivered, so neither the mark nor the delivery movement may
    // appear.
    EXPECT_NE(stampName(b), "mark_o.png");
    EXPECT_EQ(movement(store), "ready");
}

TEST_F(FranChiseStoreLayerTest, ClosingStopsTheMusicAndDropsTheArmatureFile) {
    // A way of 0 stands for the button; any other number is the key code to press.
    const struct {
        const char* name;
        int way;
    } ways[] = {{"close button", 0}, {"back key", 6}, {"key 47", 47}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        FranChiseStoreLayer* store = open("info_quiet");
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(SoundManager::getInstance()->isMusicPlaying());
        if (w.way == 0)
            store->clickClose(nullptr, kUp);
        else
            pressKey(w.way);
        TestDriver::step();
        EXPECT_EQ(testsupport::findNode<FranChiseStoreLayer>(scene), nullptr);
        EXPECT_FALSE(SoundManager::getInstance()->isMusicPlaying());
        // The stop has to be the last thing written to the audio journal, as a sound or music
        // started after it would run on over the next screen.
        EXPECT_EQ(TestDriver::journal("audio").back(), "stopBackgroundMusic release=0");
        // Each pass opens a new store, so this also shows that the file can be loaded again after
        // it was dropped.
        EXPECT_FALSE(engine::ArmatureDataManager::getInstance()->isArmatureFileLoaded(
            FranChiseStoreLayer::armatureFile()));
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    }
}

TEST_F(FranChiseStoreLayerTest, AStoreLeavingTheSceneLeavesTheBackKeyStack) {
    // Another layer waits under the store on the stack. Without it, a store that cleared the whole
    // stack would look the same as one that removed only itself.
    engine::Layer* below = engine::Layer::create();
    scene->addChild(below);
    GCKeyBackManager::getInstance()->addKeyBackLayer(below);
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), store);
    // Taken out directly and not through close(), so the cleanup has to hang on leaving the scene.
    store->removeFromParent();
    TestDriver::step();
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), below);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 1u);
}

TEST_F(FranChiseStoreLayerTest, AnOrderListAfterTheStoreClosedReachesNothing) {
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    // Keeps the closed store alive, so that its buttons and points can still be compared after the
    // late reply.
    store->retain();
    const size_t before = store->getOrderButtons().size();
    answerFixture("31_quest_list.php", "orders");
    // Asked for before closing, so the reply arrives when the store is already out of the scene.
    store->requestOrderList();
    store->close();
    deliver();
    // The request did go out and was answered, so the unchanged board is not just the result of a
    // call that was never made. The list would have set the points to 1700.
    EXPECT_EQ(sent("31_quest_list.php").size(), 1u);
    EXPECT_EQ(store->getOrderButtons().size(), before);
    EXPECT_EQ(store->getPointLabel()->getString(), "1500");
    store->release();
}

TEST_F(FranChiseStoreLayerTest, TheQuestCardButtonOpensTheCardOnTop) {
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    store->clickStoreInfo(nullptr, kUp);
    FranChiseStorInfoLayer* card = testsupport::findNode<FranChiseStorInfoLayer>(scene);
    ASSERT_NE(card, nullptr);
    // The card must show the quest the store is running, so the name proves that the store passed
    // its own quest number on.
    EXPECT_TRUE(gctest::hasLabel(card, "동네 배달"));
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), card);
}

TEST_F(FranChiseStoreLayerTest, TheDeliveryArmatureHasItsThreeMovementsEachLookingDifferent) {
    FranChiseStoreLayer* store = open("info_quiet");
    ASSERT_NE(store, nullptr);
    std::shared_ptr<engine::AnimationData> data =
        engine::ArmatureDataManager::getInstance()->getAnimationData("delivery");
    ASSERT_NE(data, nullptr);
    const struct {
        const char* name;
        bool loop;
    } movements[] = {{"ready", true}, {"delivery", false}, {"boost", false}};
    // Collects the picture each movement starts with. Comparing the three pairs makes sure that
    // switching the movement changes what the player sees.
    std::vector<int> displays;
    for (const auto& m : movements) {
        SCOPED_TRACE(m.name);
        // Searched by name, so the order of the movements in the data file is free.
        const auto it = std::find_if(data->movements.begin(), data->movements.end(),
                                     [&](const engine::MovementData& d) { return d.name == m.name; });
        ASSERT_NE(it, data->movements.end());
        EXPECT_EQ(it->loop, m.loop);
        // Both lists must have an entry before the first of each is read below; the ASSERT ends
        // the test instead of reading past an empty one.
        ASSERT_FALSE(it->bones.empty());
        ASSERT_FALSE(it->bones[0].frames.empty());
        displays.push_back(it->bones[0].frames[0].displayIndex);
    }
    EXPECT_NE(displays[0], displays[1]);
    EXPECT_NE(displays[1], displays[2]);
    EXPECT_NE(displays[0], displays[2]);
}

TEST_F(FranChiseStoreLayerTest, EveryPictureTheStoreNamesIsThere) {
    const char* const quest[] = {"bg_popup.png",
                                 "postit_yellow.png",
                                 "postit_blue.png",
                                 "pin.png",
                                 "mark_check.png",
                                 "mark_o.png",
                                 "mark_o_other.png",
                                 "mark_x.png",
                                 "balloon_food_name.png",
                                 "gauge_frn_goal_bg.png",
                                 "gauge_frn_goal.png",
                                 "gauge_frn_goal_star_bg.png",
                                 "gauge_frn_goal_star_bronze.png",
                                 "gauge_frn_goal_star_silver.png",
                                 "gauge_frn_goal_star_gold.png",
                                 "basebar_table.png",
                                 "progress_table.png",
                                 "progress_gauge.png",
                                 "btn_boost.png",
                                 "btn_difficulty.png",
                                 "btn_exit.png",
                                 "difficulty_card.png",
                                 "icon_ui_point.png",
                                 "icon_ui_ruby.png",
                                 "icon_ui_license.png",
                                 "icon_ui_star_bronze.png",
                                 "icon_ui_star_silver.png",
                                 "icon_ui_star_gold.png"};
    // A picture that cannot be loaded gives no sprite, and the message names the file, so one run
    // reports all the missing ones.
    for (const char* file : quest)
        EXPECT_NE(engine::Sprite::create(GCCommonUtil::gcImageFilePath(18, file)), nullptr) << file;
    for (const char* file : {"btn_message.png", "btn_log.png", "share_mark_new.png"})
        EXPECT_NE(engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, file)), nullptr) << file;
}

TEST_F(FranChiseStoreLayerTest, Screenshot) {
    stock(101, 1);
    Json::Value reply = fixture("info_running");
    // The reward popups would lie over the store and spoil the pixels read below.
    reply.removeMember("frn_reward");
    FranChiseStoreLayer* store = openWith(reply);
    ASSERT_NE(store, nullptr);
    // Stamps order 4 as delivered by another member without any server reply, so that the ring is
    // on the picture. The frame after it lets the stamp be drawn.
    orderAt(store, 4)->okOrderAnother();
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_store.png", image));
    engine::Node* panel = store->getPanel();
    // Takes a point in the node's own coordinates and reads the pixel there, so the probes hold
    // wherever the panel stands on the screen.
    const auto probe = [&](engine::Node* node, Vec2 local) {
        const Vec2 w = node->convertToWorldSpace(local);
        return pixel(image, static_cast<int>(w.x), static_cast<int>(w.y));
    };
    // Slot 0 (at 191, 899 of the board): the yellow post-it; slot 1 the blue one.
    const engine::Color4B yellow = probe(panel, Vec2(191 - 80, 899 - 70));
    EXPECT_GT(yellow.r, 220);
    EXPECT_GT(yellow.g, 200);
    EXPECT_LT(yellow.b, 100);
    const engine::Color4B blue = probe(panel, Vec2(441 - 80, 899 - 70));
    EXPECT_LT(blue.r, 120);
    EXPECT_GT(blue.b, 200);
    // Slot 3 carries the purple ring of another member's delivery round its centre, where its
    // post-it shows through.
    FranChiseStoreOrderButton* stamped = orderAt(store, 4);
    // The ring's colour is looked for 54 to the right of the centre, and the centre itself must
    // not have it. A filled disc would pass the first probe and fail the second.
    const Vec2 centre(stamped->getContentSize().width / 2, stamped->getContentSize().height / 2);
    const engine::Color4B stamp = probe(stamped, centre + Vec2(54, 0));
    EXPECT_GT(stamp.b, 180);
    EXPECT_LT(stamp.g, 110);
    const engine::Color4B through = probe(stamped, centre);
    EXPECT_FALSE(through.b > 180 && through.g < 110) << "the post-it shows inside the ring";
    // The goal gauge at 80 %: green on the left, its dark holder on the far right.
    engine::Node* gauge = store->getGoalGauge()->getParent();
    const float gw = gauge->getContentSize().width, gh = gauge->getContentSize().height;
    // The gauge stands at 80 percent, so 10 percent of its width lies well inside the filled part
    // and 93 percent well beyond its end.
    const engine::Color4B filled = probe(gauge, Vec2(gw * 0.1f, gh / 2));
    const engine::Color4B empty = probe(gauge, Vec2(gw * 0.93f, gh / 2));
    EXPECT_GT(filled.g, 180);
    EXPECT_LT(filled.r, 100);
    EXPECT_LT(empty.g, 100);
    // The lit silver star against the gold star's empty holder.
    const engine::Color4B silver = probe(store->getSilverStar(), Vec2(24, 24));
    // The gold star is hidden at 24 of 30, so a probe at its place reads the dark holder behind
    // it.
    const engine::Color4B holder = probe(store->getGoldStar(), Vec2(24, 24));
    EXPECT_GT(silver.r, 190);
    EXPECT_GT(silver.b, 190);
    EXPECT_LT(holder.r, 120);
    // The cool-time panel and the pink boost button.
    const engine::Color4B table = probe(store->getCoolTable(), Vec2(10, 10));
    EXPECT_LT(table.g, 90);
    EXPECT_GT(table.b, 90);
    const engine::Color4B boost = probe(store->getBoostButton(), Vec2(250, 20));
    EXPECT_GT(boost.r, 200);
    EXPECT_LT(boost.g, 110);
    // The next-orders caption stands above every post-it of the board, on the board.
    engine::Label* next = store->getNextOrderLabel();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->isVisible());
    const engine::Rect caption = next->getBoundingBox();
    EXPECT_LE(caption.getMaxY(), panel->getContentSize().height);
    for (FranChiseStoreOrderButton* order : store->getOrderButtons())
        EXPECT_GT(caption.getMinY(), order->getBoundingBox().getMaxY()) << "the caption over a post-it";
    // Checked apart from the post-its, because a slot of the top row may be empty now and take an
    // order later.
    EXPECT_GT(caption.getMinY(), 899) << "the caption over the top row's slots";
    // The title, 22 below the board's top, stands on the board's tan title tab, not across its edge.
    const engine::Color4B tab =
        probe(panel, Vec2(panel->getContentSize().width / 2 - 290, panel->getContentSize().height - 12));
    EXPECT_TRUE(tab.r > 200 && tab.b < 150) << "the title tab " << franchiselisttest::rgb(tab);
    // An empty slot shows its pin with the faint dashed outline of the note it waits for: along the
    // note's left edge a dash darker than the board's face in the slot's middle.
    std::vector<bool> taken(store->getSlotPositions().size(), false);
    // The same rule that places the post-its: the index less one, modulo nine. Orders 1, 2, 4 and
    // 5 take positions 0, 1, 3 and 4, so the first free one is position 2.
    for (FranChiseStoreOrderButton* order : store->getOrderButtons())
        taken[static_cast<size_t>((order->getIndex() - 1) % 9)] = true;
    const auto free = std::find(taken.begin(), taken.end(), false);
    ASSERT_NE(free, taken.end()) << "the board has an empty slot";
    const Vec2 slot = store->getSlotPositions()[static_cast<size_t>(free - taken.begin())];
    const engine::Color4B middle = probe(panel, Vec2(slot.x, slot.y - 130));
    // Starts at the brightest sum three colour channels can have, so the first pixel read already
    // lowers it.
    int edge = 255 * 3;
    // The line is dashed, so a single probe could fall into a gap. Going down 40 units one by one
    // and keeping the darkest is sure to meet a dash longer than one unit.
    for (float y = slot.y - 200; y < slot.y - 160; y += 1) {
        const engine::Color4B c = probe(panel, Vec2(slot.x - 107, y));
        edge = std::min(edge, c.r + c.g + c.b);
    }
    // The outline is compared with the board's face in the same slot and not with a fixed colour,
    // and the margin of 60 keeps small differences in the paper from passing as a line.
    EXPECT_LT(edge, middle.r + middle.g + middle.b - 60)
        << "the empty slot's outline, face " << franchiselisttest::rgb(middle);
    // The side buttons lie whole on the screen.
    for (engine::Node* child : store->getChildren()) {
        // The store's other children are passed over. A button's own origin is its lower left
        // corner, so an x below 0 would mean that its left side is cut off.
        auto* button = dynamic_cast<engine::extension::ControlButton*>(child);
        if (!button) continue;
        EXPECT_GE(button->convertToWorldSpace(Vec2::ZERO).x, 0) << button->getPositionY();
    }
}

}  // namespace
