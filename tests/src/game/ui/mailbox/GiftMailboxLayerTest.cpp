// The gift mailbox against the loopback game server: the list in reply order with its senders, time
// limits and glove count; receiving one gift (plain rewards, the item-5002 limit, gloves, a gift box
// with its opening, an empty reward, a gift no longer listed); receiving all; failed replies; the
// list asked again at each entry; editions, closing, the sheets; and screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/mailbox/GiftMailboxLayer.h"
#include "game/ui/mailbox/GiftboxOpenLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "platform/ToastManager.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/CountdownFrames.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// The server runs this far ahead of the device.
constexpr long kServerAhead = 1000;

// One entry of the list reply, with its numbers written as strings. The nickname derives from the
// buddy id ("a" gives "nick-a"), which lets a test rebuild the expected sender from the id alone.
// limitDate is in server time, and 0 means no limit.
Json::Value gift(int msgNo, const std::string& buddy, int type, int no, int qty, long limitDate = 0) {
    Json::Value g(Json::objectValue);
    g["msg_no"] = std::to_string(msgNo);
    g["buddy_id"] = buddy;
    g["nickname"] = "nick-" + buddy;
    g["gift_type"] = std::to_string(type);
    g["gift_no"] = std::to_string(no);
    g["gift_qty"] = std::to_string(qty);
    g["msg_data"] = "for you";
    g["limit_date"] = std::to_string(limitDate);
    return g;
}

// One entry of a receive reply. time is an end time on the server's clock, with 0 for none. msg_no
// is written only when it is not 0: the receive-all replies name the gift each reward belongs to,
// while the single receive leaves it out.
Json::Value reward(int type, int no, int qty, long time = 0, int msgNo = 0) {
    Json::Value r(Json::objectValue);
    r["item_type"] = std::to_string(type);
    r["item_no"] = std::to_string(no);
    r["item_qty"] = std::to_string(qty);
    r["item_time"] = std::to_string(time);
    if (msgNo) r["msg_no"] = std::to_string(msgNo);
    return r;
}

// The text expected on a row's time label for that many whole seconds left.
std::string remain(long seconds) {
    return "T " + timeStrBM(seconds);
}

// The expected glove label. The count is passed as it should read, commas included, for example
// "1,234".
std::string gloves(const char* count) {
    return std::string(DownDic::getInstance()->get("giftmailbox_cookglove")) + " : " + count;
}

}  // namespace

// Tests steer the server through three JSON members: list for the gift list, one for a single
// receive and all for receive-all. A member has to be filled before the request it should answer,
// because the handler reads it when the script is called.
class GiftMailboxLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        // Server and device clocks differ on purpose, so a time that is not converted comes out
        // 1000 seconds wrong and fails its test.
        ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + kServerAhead);
        PlayerUser* player = PlayerUser::getInstance();
        // A high ceiling, so that the experience rewards can raise the level. The fixed level,
        // experience and gold are the base of the sums expected below.
        player->setMaxLevel(100);
        player->setLevel(1);
        player->setXp(0);
        player->setGold(1000);
        list["result"] = "0";
        list["glove_count"] = "5";
        list["gift"] = Json::Value(Json::arrayValue);
        one["result"] = "0";
        one["reward"] = Json::Value(Json::arrayValue);
        all["result"] = "0";
        all["reward"] = Json::Value(Json::arrayValue);
        // Captures this, so later changes to the three members take effect without setting the
        // answer again. Scripts other than the two named get the receive-all reply, which reports
        // success with an empty reward list.
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            if (script == "12_inven_gift.php") return list;
            if (script == "12_inven_gift_rcv.php") return one;
            return all;
        });
    }
    // Adding the window to the scene sends the list request, pump() lets the reply in and the step
    // runs one more frame. When create() fails the expectation is recorded and null returned, so
    // callers assert on the result.
    GiftMailboxLayer* open() {
        GiftMailboxLayer* w = GiftMailboxLayer::create();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        pump();
        TestDriver::step();
        return w;
    }
    // The message numbers of the shown rows from first to last, read from the row tags; the tests
    // compare both content and order with it.
    static std::vector<int> rows(GiftMailboxLayer* w) {
        std::vector<int> out;
        for (ui::Widget* e : w->getListView()->getItems())
            out.push_back(GiftMailboxLayer::rowOf(e)->getTag());
        return out;
    }
    // Sends the receive request itself, without the button and so without its sound, and waits for
    // the reply.
    void receive(GiftMailboxLayer* w, int msgNo) {
        w->sendDataInvenGiftRcv(msgNo);
        pump();
    }
    // Places among the scene's children, counting the children of other types too. The size tells
    // how many layers of type T there are, and the places of two types can be compared to see
    // which was added later. Layers deeper in the tree are not found.
    template <class T>
    std::vector<int> indicesOnScene() const {
        std::vector<int> out;
        int i = 0;
        for (Node* c : scene->getChildren()) {
            if (dynamic_cast<T*>(c)) out.push_back(i);
            ++i;
        }
        return out;
    }
    bool toastShown() const { return scene->getChildByTag(ToastManager::kToastTag) != nullptr; }
    // Counts the units held with end time 0, that is without a time limit; timed units are kept
    // under their own end time.
    static int items(int no) { return InvenItemManager::getInstance()->getNum(no, 0); }

    Json::Value list, one, all;
};

TEST_F(GiftMailboxLayerTest, ListsTheGiftsInReplyOrderWithTheirSenders) {
    // Only buddy-7 is a known buddy. Its row takes user type 3 and relation 1 from here, while the
    // two unknown senders are expected with 1 and 2.
    BuddyManager::getInstance()->addBuddy(
        BuddyInfo::create("buddy-7", "Seven", 3, 1, 10, false, false, false, "", 0, 0, 0, true));
    list["glove_count"] = "1234";
    // The numbers 30, 10, 20 follow neither ascending nor descending order, so any sorting would
    // show.
    list["gift"].append(gift(30, "stranger", 2, 0, 1500));
    list["gift"].append(gift(10, "buddy-7", 10, 5006, 2));
    list["gift"].append(gift(20, "other", 14, 1401, 1));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(bodies("12_inven_gift.php").size(), 1u);
    EXPECT_EQ(bodies("12_inven_gift.php")[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(rows(w), (std::vector<int>{30, 10, 20})) << "reply order, no sorting";
    EXPECT_EQ(w->getGloveNum(), 1234);
    EXPECT_EQ(w->getGloveLabel()->getString(), gloves("1,234"));

    struct Case {
        int msgNo;
        const char* id;
        int userType, relation;
        RewardInfo gift;
    } cases[] = {{30, "stranger", 1, 2, RewardInfo(2, 0, 1500)},
                 {10, "buddy-7", 3, 1, RewardInfo(10, 5006, 2)},
                 {20, "other", 1, 2, RewardInfo(14, 1401, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgNo);
        GiftMailboxLayerItem* row = w->getListItem(c.msgNo);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getUserInfo(), UserInfo(c.id, std::string("nick-") + c.id, c.userType, c.relation, 0));
        EXPECT_EQ(row->getRewardInfo(), c.gift);
        // The button carries the message number as its tag, which is how receiveCallback knows
        // which gift to ask for.
        EXPECT_EQ(row->getReceiveButton()->getTag(), c.msgNo);
        ASSERT_NE(row->getNewMark(), nullptr) << "every listed gift is new";
        EXPECT_FALSE(row->getRemainTimeLabel()->isVisible()) << "no time limit";
        EXPECT_EQ(row->getContentSize(), Size(1726, 235));
    }
    EXPECT_EQ(w->getListItem(99), nullptr);
}

// In the sample's text styles, a gift's name and its count below it stand apart, a long name and a
// long count too.
TEST_F(GiftMailboxLayerTest, TheGiftsNameStandsClearOfItsCount) {
    list["gift"].append(gift(1, "a", 2, 0, 1));
    // The long count reads "x1,234,567".
    list["gift"].append(gift(2, "b", 10, 5006, 1234567));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    for (int msgNo : {1, 2}) {
        SCOPED_TRACE(msgNo);
        GiftMailboxLayerItem* row = w->getListItem(msgNo);
        ASSERT_NE(row, nullptr);
        const RewardInfo& g = row->getRewardInfo();
        // The two labels are found by their exact texts. The helper returns a description of what
        // overlaps, so an empty string means that the drawn glyphs stay apart.
        EXPECT_EQ(
            testsupport::inkOverlaps({{"name", testsupport::findLabel(row, g.getName())},
                                      {"count", testsupport::findLabel(row, "x" + commifyStr(g.count))}},
                                     TestDriver::writablePath()),
            "");
    }
}

TEST_F(GiftMailboxLayerTest, TheGloveCountIsNeverNegative) {
    list["glove_count"] = "-5";
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getGloveNum(), 0);
    EXPECT_EQ(w->getGloveLabel()->getString(), gloves("0"));
}

TEST_F(GiftMailboxLayerTest, TimeLimitsCountDownOnceASecond) {
    // Limits are sent in server time. The second one lies 50 seconds in the past and the third 90
    // seconds ahead once the 1000 seconds between the clocks are taken off.
    const long now = static_cast<long>(Clock::now());
    list["gift"].append(gift(1, "a", 2, 0, 10, 0));
    list["gift"].append(gift(2, "a", 2, 0, 10, now + kServerAhead - 50));
    list["gift"].append(gift(3, "a", 2, 0, 10, now + kServerAhead + 90));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    GiftMailboxLayerItem* none = w->getListItem(1);
    GiftMailboxLayerItem* past = w->getListItem(2);
    GiftMailboxLayerItem* future = w->getListItem(3);
    ASSERT_TRUE(none && past && future);
    EXPECT_FALSE(none->getRemainTimeLabel()->isVisible());
    EXPECT_TRUE(past->getRemainTimeLabel()->isVisible()) << "a passed limit shows zero time";
    EXPECT_EQ(past->getRemainTime(), 0);
    EXPECT_EQ(past->getRemainTimeLabel()->getString(), remain(0));
    EXPECT_TRUE(future->getRemainTimeLabel()->isVisible());
    // The tolerance covers the fraction cut from now and the time that passes while the window
    // opens.
    EXPECT_NEAR(future->getRemainTime(), 90, 1) << "the server's limit in device time";
    // Later checks are relative to this reading, so they do not depend on how long opening took.
    const float start = future->getRemainTime();

    TestDriver::advance(0.5f);
    EXPECT_EQ(future->getRemainTime(), start) << "once a second, not every frame";
    // With the half second before, 1.1 seconds have passed: exactly one tick of the countdown.
    TestDriver::advance(0.6f);
    EXPECT_NEAR(future->getRemainTime(), start - 1, 0.05);
    EXPECT_EQ(future->getRemainTimeLabel()->getString(), remain(static_cast<long>(start - 1)));
    // Longer than the time left, so the countdown has to stop at zero and not run below it.
    TestDriver::advance(100);
    EXPECT_EQ(future->getRemainTime(), 0);
    EXPECT_EQ(future->getRemainTimeLabel()->getString(), remain(0));
    EXPECT_EQ(past->getRemainTimeLabel()->getString(), remain(0)) << "a passed limit does not count";
    EXPECT_EQ(rows(w), (std::vector<int>{1, 2, 3})) << "a run-out gift stays listed";
    EXPECT_TRUE(future->getReceiveButton()->isVisible());
}

TEST_F(GiftMailboxLayerTest, ATimeLimitStopsOnItsLastStepAtSixtyFramesASecond) {
    // Each table entry pairs a starting number of seconds with the frame on which the countdown
    // should end.
    for (const testsupport::CountdownEnd& end : testsupport::kCountdownEnds) {
        SCOPED_TRACE(end.seconds);
        // The row is built alone, without a window or a reply. Its limit is in device time: no
        // server offset is added here, as the window has already converted the limit by the time
        // it makes a row.
        GiftMailboxLayerItem* row = GiftMailboxLayerItem::create(
            1, UserInfo(), "", RewardInfo(), static_cast<long>(Clock::now()) + end.seconds, false, nullptr,
            nullptr);
        ASSERT_NE(row, nullptr);
        scene->addChild(row);
        EXPECT_EQ(row->getRemainTimeLabel()->getString(), remain(end.seconds));
        // The end is seen by the "remain_time" schedule being gone. It has to stop on that very
        // frame; one more or one fewer fails.
        EXPECT_EQ(testsupport::framesUntilEnd(end, [row] { return !row->isScheduled("remain_time"); }),
                  end.frame);
        EXPECT_EQ(row->getRemainTime(), 0.0f);
        EXPECT_EQ(row->getRemainTimeLabel()->getString(), remain(0));
        // Takes the finished row off before the next duration is tried.
        row->removeFromParent();
    }
}

TEST_F(GiftMailboxLayerTest, ReceivingOneGiftGrantsItsReward) {
    // held5002 and gloves are the state before, the rest what is expected after. Item 5002 stops
    // at 999: 995 + 10 gives 999, while a holding of 1000 is neither raised nor cut and shows no
    // toast. Gloves are taken off the shown count but not below zero: 5 - 3 = 2, and 3 from 2
    // gives 0. The 25 experience raise the level to 2, and that rise brings 200 gold, hence 1200.
    struct Case {
        const char* name;
        Json::Value reward;
        int held5002;
        int gloves;
        int gold, level, items5002, gloveNum;
        bool toast, levelUp;
    } cases[] = {
        {"gold", reward(2, 0, 500), 0, 5, 1500, 1, 0, 5, true, false},
        {"experience raising the level", reward(1, 0, 25), 0, 5, 1200, 2, 0, 5, true, true},
        {"item 5002 while holding 995", reward(10, 5002, 10), 995, 5, 1000, 1, 999, 5, true, false},
        {"item 5002 while holding 1000", reward(10, 5002, 10), 1000, 5, 1000, 1, 1000, 5, false, false},
        {"gloves", reward(10, 5006, 3), 0, 5, 1000, 1, 0, 2, true, false},
        {"three gloves on two", reward(10, 5006, 3), 0, 2, 1000, 1, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so level, experience, gold and the item count are put back
        // before each.
        PlayerUser::getInstance()->setLevel(1);
        PlayerUser::getInstance()->setXp(0);
        PlayerUser::getInstance()->setGold(1000);
        InvenItemManager::getInstance()->setNum(5002, 0, c.held5002);
        list["glove_count"] = std::to_string(c.gloves);
        list["gift"] = Json::Value(Json::arrayValue);
        // Both listed gifts are gold, whatever the case rewards: what is granted comes from the
        // receive reply and not from the row. The second gift is there to show that only the
        // received row goes.
        list["gift"].append(gift(7, "a", 2, 0, 1));
        list["gift"].append(gift(8, "a", 2, 0, 1));
        one["reward"] = Json::Value(Json::arrayValue);
        one["reward"].append(c.reward);
        // Clears the previous case's window, toast and level-up popup, which the checks below
        // would otherwise count.
        scene->removeAllChildren();
        GiftMailboxLayer* w = open();
        ASSERT_NE(w, nullptr);
        TestDriver::clearJournal();
        receive(w, 7);
        const auto sent = bodies("12_inven_gift_rcv.php");
        ASSERT_FALSE(sent.empty());
        // The request sends the number as a JSON integer, unlike the replies, where numbers are
        // strings; "7" would not compare equal.
        EXPECT_EQ(sent.back()["msg_no"], Json::Value(7));
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), c.gold);
        EXPECT_EQ(PlayerUser::getInstance()->getLevel(), c.level);
        EXPECT_EQ(items(5002), c.items5002);
        EXPECT_EQ(w->getGloveNum(), c.gloveNum);
        EXPECT_EQ(toastShown(), c.toast);
        EXPECT_EQ(indicesOnScene<LevelUpPopupLayer>().size(), c.levelUp ? 1u : 0u);
        EXPECT_EQ(rows(w), (std::vector<int>{8})) << "the received row goes";
        // Only a listed gift of type 14 leads to the opening layer.
        EXPECT_TRUE(indicesOnScene<GiftboxOpenLayer>().empty());
    }
}

TEST_F(GiftMailboxLayerTest, ATimedRewardKeepsItsEndTimeAndAMaterialLandsOnItsOneUnit) {
    const long now = static_cast<long>(Clock::now());
    list["gift"].append(gift(1, "a", 10, 1001, 1));
    list["gift"].append(gift(2, "a", 8, 1, 4));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    // Taken before the receive, so the test does not depend on the amount already held.
    const int materials = InvenMaterialManager::getInstance()->getNum(1, 0);
    // The end time is sent as now + 1000 + 3600 on the server's clock and must be stored as now +
    // 3600.
    one["reward"].append(reward(10, 1001, 1, now + kServerAhead + 3600));
    receive(w, 1);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(1001, now + 3600), 1) << "the end time in device time";
    // The timed unit must not be counted among the unlimited ones.
    EXPECT_EQ(items(1001), 0);
    // Overwrites the first reward, since appending would grant the timed item a second time. The
    // material is sent with an end time too, but is expected under end time 0, added to what was
    // there.
    one["reward"][0] = reward(8, 1, 4, now + kServerAhead + 3600);
    receive(w, 2);
    EXPECT_EQ(InvenMaterialManager::getInstance()->getNum(1, 0), materials + 4);
    EXPECT_TRUE(rows(w).empty());
}

TEST_F(GiftMailboxLayerTest, AGiftBoxOpensAndGrantsItsContentAfterTwoSeconds) {
    list["gift"].append(gift(5, "a", 14, 1401, 1));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    one["reward"].append(reward(2, 0, 300));
    TestDriver::clearJournal();
    // The reply removes the row and starts the opening, but the content is not granted yet: gold
    // stays at 1000 and no toast appears until the layer has run its two seconds.
    receive(w, 5);
    ASSERT_EQ(indicesOnScene<GiftboxOpenLayer>().size(), 1u);
    auto* opening = testsupport::findInRunningScene<GiftboxOpenLayer>();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getContent(), RewardInfo(2, 0, 300));
    EXPECT_NE(opening->getBoxSprite(), nullptr);
    ASSERT_NE(opening->getContentSprite(), nullptr);
    EXPECT_LT(opening->getContentSprite()->getOpacity(), 20) << "the content fades in from transparent";
    EXPECT_EQ(sounds(GiftboxOpenLayer::kSoundOpen), 1);
    EXPECT_TRUE(rows(w).empty()) << "the row goes at once";
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000);
    EXPECT_FALSE(toastShown());

    // The opening layer has to swallow the key. If it passed through, the mailbox would close
    // under the running animation.
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(opening->getParent(), scene) << "the back key does nothing while the box opens";
    EXPECT_EQ(w->getParent(), scene) << "nor reaches the mailbox beneath";

    // At 1.5 seconds the box sprite is gone and the content fully opaque, still ahead of the
    // grant.
    TestDriver::advance(1.5f);
    EXPECT_EQ(opening->getBoxSprite(), nullptr) << "the box faded out and went";
    EXPECT_EQ(opening->getContentSprite()->getOpacity(), 255);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000) << "nothing for two seconds";
    // 2.1 seconds in all, just past the two-second mark: 1000 + 300 gold, the toast and the reward
    // sound, and the layer takes itself off the scene.
    TestDriver::advance(0.6f);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1300);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(sounds(GiftboxOpenLayer::kSoundReward), 1);
    EXPECT_TRUE(indicesOnScene<GiftboxOpenLayer>().empty());
}

TEST_F(GiftMailboxLayerTest, AGiftBoxWithoutPicturesStillGrants) {
    // Neither item has a picture, so both sprites stay null and the layer has to run its time
    // without them.
    GiftboxOpenLayer* opening = GiftboxOpenLayer::create(RewardInfo(14, 9999, 1), RewardInfo(10, 9998, 2), 0);
    ASSERT_NE(opening, nullptr);
    // The layer removes itself after the grant; this reference keeps it alive for the getParent()
    // check at the end.
    opening->retain();
    scene->addChild(opening);
    EXPECT_EQ(opening->getBoxSprite(), nullptr);
    EXPECT_EQ(opening->getContentSprite(), nullptr);
    EXPECT_FALSE(toastShown()) << "no icon error either";
    TestDriver::advance(2.1f);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(9998, 0), 2);
    EXPECT_EQ(opening->getParent(), nullptr);
    opening->release();
}

TEST_F(GiftMailboxLayerTest, AGiftBoxRaisingTheLevelShowsTheLevelUpWhenItOpens) {
    list["gift"].append(gift(5, "a", 14, 1401, 1));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    one["reward"].append(reward(1, 0, 25));
    // The experience is held back with the rest of the content, so no level-up may show while the
    // box is still opening.
    receive(w, 5);
    EXPECT_TRUE(indicesOnScene<LevelUpPopupLayer>().empty());
    TestDriver::advance(2.1f);
    EXPECT_EQ(PlayerUser::getInstance()->getLevel(), 2);
    EXPECT_EQ(indicesOnScene<LevelUpPopupLayer>().size(), 1u);
}

TEST_F(GiftMailboxLayerTest, AnEmptyRewardIsAFailedReceive) {
    list["gift"].append(gift(7, "a", 2, 0, 100));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    TestDriver::clearJournal();
    // The reply is SetUp's: result "0" with an empty reward list. Success without a reward is
    // handled as an error, with popup 1 and an assert entry in the journal, and the gift stays so
    // that it can be received again.
    receive(w, 7);
    EXPECT_EQ(popupsShown(1), 1);
    EXPECT_TRUE(TestDriver::journalContains("assert", "function:onRecvDataInvenGiftRcv"));
    EXPECT_EQ(rows(w), (std::vector<int>{7})) << "the gift stays";
    EXPECT_EQ(w->getGloveNum(), 5);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000);
    EXPECT_FALSE(toastShown());
}

TEST_F(GiftMailboxLayerTest, AReceiveForAGiftNoLongerListedGrantsAndRemovesNothing) {
    // The one listed gift is a gift box, so a window that took the kind from the wrong row would
    // show an opening here.
    list["gift"].append(gift(7, "a", 14, 1401, 1));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    one["reward"].append(reward(1, 0, 25));
    // Number 99 has no row. The reward in the reply is granted all the same, directly and with its
    // toast, and the listed row stays.
    receive(w, 99);
    EXPECT_EQ(PlayerUser::getInstance()->getLevel(), 2);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(indicesOnScene<LevelUpPopupLayer>().size(), 1u);
    EXPECT_TRUE(indicesOnScene<GiftboxOpenLayer>().empty()) << "its kind is unknown: no opening";
    EXPECT_EQ(rows(w), (std::vector<int>{7}));
}

TEST_F(GiftMailboxLayerTest, ReceivingAllGrantsInReplyOrderWithOnePopupAboveTheLevelUps) {
    list["glove_count"] = "10";
    for (int no : {1, 2, 3, 4}) list["gift"].append(gift(no, "a", 2, 0, 1));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    // The rewards name gifts 3, 1, 2 and 77, so the rows of 1, 2 and 3 go and 4 stays. Gift 77 is
    // not listed, yet its 70 gold is granted.
    all["reward"].append(reward(1, 0, 25, 0, 3));
    all["reward"].append(reward(10, 5006, 4, 0, 1));
    all["reward"].append(reward(1, 0, 40, 0, 2));
    all["reward"].append(reward(2, 0, 70, 0, 77));
    TestDriver::clearJournal();
    w->receiveAllCallback(nullptr);
    pump();
    EXPECT_EQ(sounds(GiftMailboxLayer::kSoundButton), 1);
    EXPECT_EQ(bodies("12_inven_gift_rcv_all.php").size(), 1u);
    EXPECT_EQ(PlayerUser::getInstance()->getLevel(), 3);
    // The first rise pays 200 gold and the second 400, so with the 70 from the reply the player
    // ends at 1670.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1070 + 200 + 400)
        << "the rewards and the two levels' gold";
    EXPECT_EQ(items(5006), 4);
    // Receiving four gloves takes four from the ten shown.
    EXPECT_EQ(w->getGloveNum(), 6);
    EXPECT_EQ(rows(w), (std::vector<int>{4}));
    EXPECT_FALSE(toastShown()) << "no toasts";
    const std::vector<int> levelUps = indicesOnScene<LevelUpPopupLayer>();
    const std::vector<int> done = indicesOnScene<BasePopupLayer>();
    ASSERT_EQ(levelUps.size(), 2u) << "one per rise";
    ASSERT_EQ(popupsShown(GiftMailboxLayer::kReceiveAllPopup), 1);
    ASSERT_FALSE(done.empty());
    // A later place among the scene's children means it was added after them, so the closing popup
    // covers the level-ups.
    EXPECT_GT(done.back(), levelUps.back());
}

TEST_F(GiftMailboxLayerTest, ReceiveAllWithNothingToReceive) {
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    TestDriver::clearJournal();
    // Nothing is pumped here: with no rows the callback returns before the sound and the request.
    w->receiveAllCallback(nullptr);
    EXPECT_TRUE(bodies("12_inven_gift_rcv_all.php").empty()) << "an empty list sends nothing";
    EXPECT_EQ(sounds(GiftMailboxLayer::kSoundButton), 0);

    // Keeps the window alive while it is off the scene. Adding it again sends the list request
    // anew, which now brings one gift.
    w->retain();
    scene->removeChild(w);
    list["gift"].append(gift(1, "a", 2, 0, 1));
    scene->addChild(w);
    w->release();
    pump();
    // With a row listed the request does go out, but the reply's reward list is still empty. Here
    // that is no error, in contrast to the single receive: no popup, and the row stays.
    w->receiveAllCallback(nullptr);
    pump();
    EXPECT_EQ(popupsShown(GiftMailboxLayer::kReceiveAllPopup), 0) << "an empty reward list: no popup";
    EXPECT_EQ(rows(w), (std::vector<int>{1}));
}

TEST_F(GiftMailboxLayerTest, FailedRepliesChangeNothing) {
    struct Case {
        const char* name;
        // A null value stands for a reply without any "result", which is reported as popup 1; a
        // code is reported under its own number.
        Json::Value result;
        int popup;
    } cases[] = {{"code 7", "7", 7}, {"no result", Json::Value(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The end of the previous case leaves list as a failed reply, so it is made good again
        // before the window opens.
        list["result"] = "0";
        list["glove_count"] = "5";
        list["gift"] = Json::Value(Json::arrayValue);
        list["gift"].append(gift(1, "a", 10, 5006, 2));
        list["gift"].append(gift(2, "a", 2, 0, 50));
        scene->removeAllChildren();
        GiftMailboxLayer* w = open();
        ASSERT_NE(w, nullptr);
        // Fresh objects, to lose the "0" that SetUp put in. The rewards added next are real ones,
        // so a window that granted in spite of the failure would change the gloves, the items or
        // the gold.
        one = Json::Value(Json::objectValue);
        all = Json::Value(Json::objectValue);
        if (!c.result.isNull()) one["result"] = all["result"] = c.result;
        one["reward"].append(reward(10, 5006, 2));
        all["reward"].append(reward(2, 0, 50, 0, 2));
        TestDriver::clearJournal();
        receive(w, 1);
        w->receiveAllCallback(nullptr);
        pump();
        // One popup for the single receive and one for receive-all; the failed list request below
        // adds the third.
        EXPECT_EQ(popupsShown(c.popup), 2);
        EXPECT_EQ(rows(w), (std::vector<int>{1, 2}));
        EXPECT_EQ(w->getGloveNum(), 5);
        EXPECT_EQ(items(5006), 0);
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000);

        // A failed list keeps what is shown but the glove count and rows of the new reply.
        list = Json::Value(Json::objectValue);
        if (!c.result.isNull()) list["result"] = c.result;
        list["glove_count"] = "99";
        w->sendDataInvenGift();
        pump();
        EXPECT_EQ(popupsShown(c.popup), 3);
        // The 99 in the failed reply is not taken over.
        EXPECT_EQ(w->getGloveNum(), 5);
    }
}

TEST_F(GiftMailboxLayerTest, EachEntryListsAgainFromAnEmptyList) {
    list["gift"].append(gift(1, "a", 2, 0, 1));
    list["gift"].append(gift(2, "a", 2, 0, 1));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    // The same window object is shown twice, so it has to outlive its time off the scene.
    w->retain();
    scene->removeChild(w);
    list["gift"] = Json::Value(Json::arrayValue);
    list["gift"].append(gift(3, "a", 2, 0, 1));
    // Holds back the server's answers, so that the check between the new entry and its reply sees
    // the list just as the window left it. Without this the reply could fill the rows first.
    server->hold();
    scene->addChild(w);
    EXPECT_TRUE(rows(w).empty()) << "emptied before the request";
    server->release();
    pump();
    // One request for each entry.
    EXPECT_EQ(bodies("12_inven_gift.php").size(), 2u);
    EXPECT_EQ(rows(w), (std::vector<int>{3}));
    w->release();
}

TEST_F(GiftMailboxLayerTest, TheGloveLabelIsHiddenInJapanAndGlobal) {
    const std::pair<edition::Type, bool> cases[] = {{edition::Korea, true},
                                                    {edition::Japan, false},
                                                    {edition::Global, false},
                                                    {edition::KoreaFree, true}};
    for (const auto& c : cases) {
        edition::set(c.first);
        // The label's visibility is settled in create(), so the window need not be put on the
        // scene. The edition has to be set first.
        GiftMailboxLayer* w = GiftMailboxLayer::create();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getGloveLabel()->isVisible(), c.second) << c.first;
    }
}

TEST_F(GiftMailboxLayerTest, TapsAndClosing) {
    // With these two entries and no purchases counted, closing in KoreaFree is expected to ask for
    // the interstitial on every run.
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "100"}});
    ServerManager::getInstance()->setInappCount(0);
    list["gift"].append(gift(4, "sender-4", 2, 0, 1));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    GiftMailboxLayerItem* row = w->getListItem(4);
    ASSERT_NE(row, nullptr);

    TestDriver::clearJournal();
    // The profile callback takes the sender's id from the name of the node it is given, so a bare
    // node can stand for the tapped photo.
    Node* named = Node::create();
    named->setName("sender-4");
    w->profileCallback(named);
    EXPECT_EQ(sounds(GiftMailboxLayer::kSoundButton), 1);
    auto* profile = testsupport::findInRunningScene<GCMiniProfilePopUp>();
    ASSERT_NE(profile, nullptr) << "the sender's mini profile";
    profile->removeFromParent();
    one["reward"].append(reward(2, 0, 5));
    // Passes the row's own button, whose tag 4 becomes the msg_no of the request.
    w->receiveCallback(row->getReceiveButton());
    pump();
    // The count runs on since the journal was cleared: one for the profile and one for the
    // receive.
    EXPECT_EQ(sounds(GiftMailboxLayer::kSoundButton), 2);
    EXPECT_EQ(bodies("12_inven_gift_rcv.php").back()["msg_no"], Json::Value(4));

    // Both ways of closing, by the close button and by the back key, have to behave alike within
    // an edition; only the edition decides whether the interstitial is asked for.
    struct Case {
        edition::Type edition;
        bool backKey, asked;
    } cases[] = {{edition::Korea, false, false},
                 {edition::Korea, true, false},
                 {edition::KoreaFree, false, true},
                 {edition::KoreaFree, true, true}};
    for (const Case& c : cases) {
        edition::set(c.edition);
        GiftMailboxLayer* win = GiftMailboxLayer::create();
        ASSERT_NE(win, nullptr);
        // Closing takes the window off the scene, and its parent is read afterwards.
        win->retain();
        scene->addChild(win);
        pump();
        // Drops the previous case's log, whose interstitial entry would otherwise count for this
        // one.
        TestDriver::clearJournal();
        if (c.backKey)
            win->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else
            win->menuCloseCallback(nullptr);
        EXPECT_EQ(win->getParent(), nullptr);
        EXPECT_EQ(TestDriver::journalContains("log", "[AdManager] interstitial 8"), c.asked);
        EXPECT_EQ(sounds(GiftMailboxLayer::kSoundButton), 0) << "closing plays nothing";
        win->release();
    }
}

TEST_F(GiftMailboxLayerTest, TheWindowsHoldTheirSheets) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // A sample of frames from the sheets the mailbox uses. Each must be in the cache while the
    // window lives and gone once it is destroyed.
    const char* const mailbox[] = {
        "giftmailbox_bg_top.png",       "giftmailbox_title.png",     "giftmailbox_table_getall.png",
        "giftmailbox_icontable.png",    "share_itemtable9_left.png", "giftmailbox_btn_getall.png",
        "giftmailbox_btn_getall_p.png", "giftmailbox_btn_get.png",   "giftmailbox_btn_get_p.png"};
    {
        // The window is never put on the scene: creating it loads the sheets and destroying it
        // lets them go. The retain and release pairs therefore set how long each sheet is held.
        GiftMailboxLayer* w = GiftMailboxLayer::create();
        ASSERT_NE(w, nullptr);
        w->retain();
        for (const char* f : mailbox) EXPECT_NE(cache->getSpriteFrameByName(f), nullptr) << f;
        // The opening's sheet belongs to its own layer and must not come with the mailbox.
        EXPECT_EQ(cache->getSpriteFrameByName("giftbox_open_bg.png"), nullptr);
        GiftboxOpenLayer* box = GiftboxOpenLayer::create(RewardInfo(14, 1401, 1), RewardInfo(2, 0, 1), 0);
        ASSERT_NE(box, nullptr);
        box->retain();
        EXPECT_NE(cache->getSpriteFrameByName("giftbox_open_bg.png"), nullptr);
        box->release();
        // The frames are checked only after a step, as release() alone need not destroy the
        // object: the engine may still hold its own reference until the frame ends.
        TestDriver::step();
        EXPECT_EQ(cache->getSpriteFrameByName("giftbox_open_bg.png"), nullptr);
        w->release();
        TestDriver::step();
    }
    for (const char* f : mailbox) EXPECT_EQ(cache->getSpriteFrameByName(f), nullptr) << f;
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(
        DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_giftmailbox.png")));
}

TEST_F(GiftMailboxLayerTest, ScreenshotsOfATimedRowAndAGiftBoxOpening) {
    const long now = static_cast<long>(Clock::now());
    list["glove_count"] = "12";
    // Three hours ahead in device time, so the time label is visible and far from running out
    // while the picture is taken.
    list["gift"].append(gift(1, "a", 2, 0, 1500, now + kServerAhead + 3 * 3600));
    list["gift"].append(gift(2, "b", 14, 1401, 1));
    list["gift"].append(gift(3, "c", 10, 5006, 2));
    GiftMailboxLayer* w = open();
    ASSERT_NE(w, nullptr);
    TestDriver::advance(0.5f);
    GiftMailboxLayerItem* timed = w->getListItem(1);
    ASSERT_NE(timed, nullptr);
    EXPECT_TRUE(timed->getRemainTimeLabel()->isVisible());
    MenuItem* get = timed->getReceiveButton();
    // Compares the screen's pixel with the one the node draws by itself at that point; equal
    // colours mean that the button is drawn there and not covered.
    EXPECT_EQ(TestDriver::pixelAt(centreOf(get)), TestDriver::nodePixelAt(get, centreOf(get)))
        << "the receive button shows at its place";
    MenuItem* getAll = w->getReceiveAllButton();
    EXPECT_EQ(TestDriver::pixelAt(centreOf(getAll)), TestDriver::nodePixelAt(getAll, centreOf(getAll)));
    screenshot("gift_mailbox");

    one["reward"].append(reward(2, 0, 300));
    receive(w, 2);
    // Half a second in, the box sprite still exists, so the picture shows the fade under way.
    TestDriver::advance(0.5f);
    auto* opening = testsupport::findInRunningScene<GiftboxOpenLayer>();
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(opening->getBoxSprite(), nullptr) << "the box still fading";
    screenshot("gift_mailbox_opening");
    // 1.2 seconds in all: late enough for the content to stand alone, and well before the two
    // seconds after which the layer removes itself and the sprite with it.
    TestDriver::advance(0.7f);
    Sprite* content = opening->getContentSprite();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(content)), TestDriver::nodePixelAt(content, centreOf(content)))
        << "the content shows where the box was";
}
