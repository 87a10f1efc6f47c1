// The event mission window over the loopback game server: built empty, filled by its query reply
// (rows in the array's order, the reward button's rule, the time left, the story button and the
// row icons with their path check), the rows' links, the story page, and the reward claim that
// queues the next mission and ends in the completion popup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "MissionReplies.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "game/mission/EventMission.h"
#include "game/mission/EventMissionManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/mission/EventMissionDescLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

using missiontest::reward;
using missiontest::sub;

// The windows and the completion popup in these tests are opened for this number. Query and claim
// requests carry it as quest_no, and the replies that name a next mission use 901, so the two
// cannot be mixed up in the manager.
constexpr int kMission = 900;

// Keeps each touched link as a (type, number) pair in call order, so a test can compare the whole
// list at once and also notice a link reported twice.
struct LinkLog : EventMissionDescLayerDelegate {
    std::vector<std::pair<int, int>> links;
    void eventMissionDescLayerLinkTouched(EventMissionDescLayer*, int type, int no) override {
        links.emplace_back(type, no);
    }
};

// A "quest" entry as the event query sends it, with its own text, target, link and icon.
Json::Value row(int no, int state, int index, int storeType = 0, const std::string& icon = "") {
    // The 3 is the current count. With the target of 10 set below, the row's label reads "3 / 10".
    Json::Value e = sub(no, state, 3);
    e["target"] = "10";
    e["comment"] = "row " + std::to_string(no);
    e["store_type"] = std::to_string(storeType);
    // A row has a link button when its store type is above 0, so the number 702 goes only with
    // such a type. Row(1, 1, 0, 3) ends up reporting the pair {3, 702}.
    e["store_no"] = storeType > 0 ? "702" : "0";
    e["icon_path"] = icon;
    e["index"] = std::to_string(index);
    e["target_no"] = "0";
    return e;
}

// Device time turned into server time. Start and end times in the replies are given on the
// server's clock, so they are built from this and not from Clock::now(), which differs once a test
// shifts the server's clock.
long serverNow() {
    return ServerManager::getInstance()->getTimeForServer(static_cast<long>(Clock::now()));
}

class EventMissionDescLayerTest : public ShopWindowFixture {
protected:
    // The order matters: the clock is fixed first, then the server's time is set from it, and
    // setQuest comes after both because its start and end times are worked out from serverNow().
    void SetUp() override {
        ShopWindowFixture::SetUp();
        useEdition(edition::Global);
        // A whole second, so the time left reads the same through a window's opening.
        Clock::setFixed(1800000000);
        ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()));
        downloaded("quest_icon/ev_row.png", 100, Color4B(40, 160, 220, 255));
        downloaded("quest_icon/ev_story.png", 120, Color4B(220, 60, 160, 255));
        iconPath = DownFileUtils::getInstance()->getFullPath("quest_icon/ev_row.png");
        // Row 1 is in progress with a link and an icon, row 2 is achieved with neither. One row is
        // not achieved, so a test that needs the reward button must call setQuest with other
        // states.
        setQuest({row(1, 1, 0, 3, "quest_icon/ev_row.png"), row(2, 2, 1)});
        // Tests go on changing the replies map after this call, and the next request is answered
        // with the changed entry.
        missiontest::answerFrom(*server, replies);
    }
    // Builds a fresh reply for the query and replaces the stored one, so a change made to the old
    // entry, such as another button_path, is lost and has to be made again after this call.
    void setQuest(const std::vector<Json::Value>& rows) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        reply["quest_title"] = "봄 이벤트";
        reply["button_path"] = "quest_icon/ev_story.png";
        reply["quest_start"] = std::to_string(serverNow() - 60);
        // 3900 seconds is one hour and five minutes from the server's now, the time left that the
        // window has to show.
        reply["quest_end"] = std::to_string(serverNow() + 3900);
        reply["reward"].append(reward(2, 0, 300));
        reply["reward"].append(reward(4, 0, 5));
        // Set even when there are no rows, so that the empty case sends an empty array and not a
        // reply without the "quest" member.
        reply["quest"] = Json::Value(Json::arrayValue);
        for (const Json::Value& e : rows) reply["quest"].append(e);
        replies["9_event_quest.php"] = reply;
    }
    // Shows the window and pumps until the query's reply has been handled, so callers see the
    // filled rows. A test that needs the state before the reply has to hold the server and call
    // show itself.
    EventMissionDescLayer* open() {
        EventMissionDescLayer* w = show(EventMissionDescLayer::create(&log, kMission));
        if (w) pump();
        return w;
    }
    // The list keeps its items under the base type, and this cast reaches the link menu, cover and
    // state of the event row. The index is the position in the list, not the row's number.
    static EventMissionDescLayerListItem* rowAt(EventMissionDescLayer* w, size_t i) {
        return static_cast<EventMissionDescLayerListItem*>(w->getListItems().at(i));
    }
    // A side x side picture of one colour as the downloaded copy of a resource path.
    static void downloaded(const std::string& path, int side, Color4B colour) {
        const std::string file = FileUtils::getInstance()->getWritablePath() + "files/gm/" + path;
        // A failed ASSERT leaves only this helper, not the calling SetUp or test, which run on
        // with the failure recorded.
        ASSERT_TRUE(testsupport::writePng(file, side, side, colour)) << file;
    }
    // The texture file of the row's icon, "" without one.
    static std::string iconOf(MissionDescLayerListItem* r) {
        // Looks at direct children and takes the first sprite that has a texture. Sprites nested
        // deeper in the row are not searched.
        for (Node* child : r->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child))
                if (s->getTexture()) return s->getTexture()->getPath();
        return "";
    }
    static bool rewardShown(EventMissionDescLayer* w) { return w->getRewardButtonMenu()->isVisible(); }
    // Puts mission 900 into the manager, ending in an hour. The window's own icon path and its
    // story address come from this held mission, not from the query reply, so a test that leaves
    // this out sees an empty icon path and no story page.
    void holdMission(const std::string& url = "https://story.example.com/900") {
        addOrFree(EventMissionManager::getInstance(),
                  EventMission::create(kMission, 1, 0, 0, Clock::now() + 3600, iconPath, url));
    }
    LinkLog log;
    std::string iconPath;
    std::map<std::string, Json::Value> replies;
};

TEST_F(EventMissionDescLayerTest, TheWindowStartsEmptyOfThreeRowHeights) {
    // The answer is held back so that the checks below see the window before any reply. Without it
    // the placeholders could already be replaced.
    server->hold();
    EventMissionDescLayer* w = show(EventMissionDescLayer::create(&log, kMission));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->getListItems().size(), 3u);
    for (MissionDescLayerListItem* r : w->getListItems()) EXPECT_FALSE(r->isVisible());
    // Three rows of 212 with two gaps of 16 between them, 668 in all.
    EXPECT_FLOAT_EQ(w->getListView()->getContentSize().height, 3 * 212 + 2 * 16);
    EXPECT_EQ(w->getStoryMenu(), nullptr);
    EXPECT_EQ(w->getLimitTimeLabel()->getString(), "");
    EXPECT_FALSE(rewardShown(w));
    EXPECT_TRUE(w->getRewardMenu()->getChildren().empty());
    server->release();
    // The reply is handled here: the three placeholders give way to the two rows of the default
    // quest.
    pump();
    EXPECT_EQ(w->getListItems().size(), 2u);
    // Opening the window sends a single query.
    ASSERT_EQ(bodies("9_event_quest.php").size(), 1u);
    EXPECT_EQ(bodies("9_event_quest.php")[0]["quest_no"].asInt(), kMission);
}

TEST_F(EventMissionDescLayerTest, RowsFollowTheArrayWhateverIndexSaysAndReplaceThePlaceholders) {
    // The numbers run down while index runs down with them, from 4 to 0. Sorting by index would
    // give 11 to 15, so the expected 15 to 11 can only come from the array's order.
    setQuest({row(15, 1, 4), row(14, 1, 3), row(13, 1, 2), row(12, 1, 1), row(11, 1, 0)});
    EventMissionDescLayer* w = open();
    ASSERT_EQ(w->getListItems().size(), 5u);
    std::vector<int> order;
    for (MissionDescLayerListItem* r : w->getListItems()) order.push_back(r->getNo());
    EXPECT_EQ(order, (std::vector<int>{15, 14, 13, 12, 11}));
    // Five rows would need 5 * 212 + 4 * 16 = 1124, yet the list view stays at the 668 of three
    // rows.
    EXPECT_FLOAT_EQ(w->getListView()->getContentSize().height, 3 * 212 + 2 * 16)
        << "the frame keeps its size";
    EXPECT_EQ(w->getTitleLabel()->getString(), "봄 이벤트");
    EXPECT_EQ(w->getListItems()[0]->getCountLabel()->getString(), "3 / 10");
    // The reply's two reward entries make two cells.
    EXPECT_EQ(w->getRewardMenu()->getChildrenCount(), 2u);
}

TEST_F(EventMissionDescLayerTest, TheRewardButtonShowsWhenEveryRowIsAchieved) {
    // State 2 is the one that counts. A row in state 3 is past it and still blocks the button,
    // while an empty list has no row to block it and so shows the button.
    const struct {
        const char* name;
        std::vector<int> states;
        bool shown;
    } cases[] = {
        {"mixed 2 and 3", {2, 3}, false},
        {"mixed 1 and 2", {1, 2}, false},
        {"all achieved", {2, 2}, true},
        {"no rows", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Json::Value> rows;
        for (size_t i = 0; i < c.states.size(); ++i)
            rows.push_back(row(static_cast<int>(i) + 1, c.states[i], 0));
        setQuest(rows);
        EventMissionDescLayer* w = open();
        EXPECT_EQ(w->getListItems().size(), c.states.size());
        EXPECT_EQ(rewardShown(w), c.shown);
        // Each case opens its own window, and the old one is taken out so that it does not stay in
        // the scene under the next.
        w->removeFromParent();
    }
}

TEST_F(EventMissionDescLayerTest, TheTimeLeftIsCountedFromNow) {
    EventMissionDescLayer* w = open();
    EXPECT_EQ(
        w->getLimitTimeLabel()->getString(),
        fmtStr("%s : %s", DownDic::getInstance()->get("eventmission_limittime"), timeStr(3900).c_str()));
    // The server's clock now runs an hour ahead of the device. This has to come before setQuest,
    // which builds the end time from the new serverNow(). If the window took that end as device
    // time, it would show 3900 + 3600 = 7500 seconds left and not 3900.
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + 3600);
    setQuest({row(1, 1, 0)});
    // Asks again from the open window, so the label is refreshed without building a new one.
    w->sendDataEventQuest();
    pump();
    EXPECT_EQ(w->getLimitTimeLabel()->getString(),
              fmtStr("%s : %s", DownDic::getInstance()->get("eventmission_limittime"), timeStr(3900).c_str()))
        << "the server's end converted to device time";
}

TEST_F(EventMissionDescLayerTest, LinksShowWhileInProgressAndHandTheirNumbersOn) {
    // One row for each rule: a link in progress, no link because the store type is 0, and a link
    // whose row is achieved. The third keeps its menu but hides it, while the second has no menu
    // at all, so callers must check for null before using it.
    setQuest({row(1, 1, 0, 3), row(2, 1, 1, 0), row(3, 2, 2, 3)});
    EventMissionDescLayer* w = open();
    ASSERT_NE(rowAt(w, 0)->getLinkMenu(), nullptr);
    EXPECT_TRUE(rowAt(w, 0)->getLinkMenu()->isVisible());
    EXPECT_EQ(rowAt(w, 1)->getLinkMenu(), nullptr) << "store type 0";
    ASSERT_NE(rowAt(w, 2)->getLinkMenu(), nullptr);
    EXPECT_FALSE(rowAt(w, 2)->getLinkMenu()->isVisible());
    EXPECT_TRUE(rowAt(w, 2)->getCompleteCover()->isVisible()) << "an achieved row shows the cover";
    const int before = sounds(32);
    rowAt(w, 0)->menuLinkCallback(nullptr);
    EXPECT_EQ(log.links, (std::vector<std::pair<int, int>>{{3, 702}}));
    EXPECT_EQ(sounds(32), before) << "no sound of its own";
    // Setting the state directly is enough to hide the link. No new reply is needed.
    rowAt(w, 0)->setState(3);
    EXPECT_FALSE(rowAt(w, 0)->getLinkMenu()->isVisible());
}

TEST_F(EventMissionDescLayerTest, PathsFromTheServerAreCheckedBeforeUse) {
    EventMissionDescLayer* w = open();
    ASSERT_NE(w->getStoryMenu(), nullptr);
    // The button's place is measured from the title rect: 84 from its origin in x, and 127 below
    // its upper edge in y.
    const Rect bar = w->getTitleTableRect();
    Node* story = w->getStoryMenu()->getChildren().at(0);
    EXPECT_FLOAT_EQ(story->getPosition().x, bar.origin.x + 84);
    EXPECT_FLOAT_EQ(story->getPosition().y, bar.origin.y + bar.size.height - 127);
    EXPECT_EQ(iconOf(w->getListItems()[0]), iconPath);
    EXPECT_EQ(iconOf(w->getListItems()[1]), "") << "an empty icon path";

    // A step up to a parent folder, an absolute path, a drive letter and a backslash. The last
    // differs from the accepted icon path in its separator alone.
    for (const char* refused :
         {"../quest_icon/ev_story.png", "/etc/passwd", "C:/x.png", "quest_icon\\ev_row.png"}) {
        SCOPED_TRACE(refused);
        // Cleared in each round, so the refusal found below was logged for this path and not for
        // the one before.
        Journal::instance().clear("assert");
        setQuest({row(1, 1, 0, 0, refused)});
        // Set after setQuest, which would otherwise overwrite it with the accepted picture. The
        // same path is thus tried for the row's icon and the story button.
        replies["9_event_quest.php"]["button_path"] = refused;
        // The same window is asked again, so a null story menu also shows that the button built
        // from the first reply was taken away.
        w->sendDataEventQuest();
        pump();
        EXPECT_EQ(w->getStoryMenu(), nullptr);
        EXPECT_EQ(iconOf(w->getListItems()[0]), "");
        EXPECT_TRUE(Journal::instance().contains("assert", "resource path refused"));
    }
}

TEST_F(EventMissionDescLayerTest, TheStoryPageOpensOnlyForAWebAddressOfAHeldMission) {
    // The address needs a web scheme, and the last case, written in capitals, shows that the
    // letter case of the scheme does not matter.
    const struct {
        const char* name;
        bool held;
        const char* url;
        bool opens;
    } cases[] = {
        {"missing mission", false, "", false},
        {"empty address", true, "", false},
        {"not a web address", true, "javascript:alert(1)", false},
        {"a file address", true, "file:///data/x.html", false},
        {"web address", true, "HTTPS://story.example.com/900", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager outlives a window, so the mission of the case before must go, or the
        // "missing mission" rule would depend on the order of the cases.
        EventMissionManager::getInstance()->clear();
        if (c.held) holdMission(c.url);
        EventMissionDescLayer* w = open();
        Journal::instance().clear("assert");
        const int before = sounds(32);
        w->menuStoryCallback(nullptr);
        // The sound is played on every press, also when no page opens.
        EXPECT_EQ(sounds(32), before + 1);
        EXPECT_EQ(testsupport::findInRunningScene<GCEventMissionStoryViewLayer>() != nullptr, c.opens);
        // A missing mission is logged. A held mission with an unusable address is turned down
        // without this entry.
        EXPECT_EQ(Journal::instance().contains("assert", "startStory"), !c.held);
        // An opened page must be removed, because the next search of the running scene would find
        // it again.
        if (auto* page = testsupport::findInRunningScene<GCEventMissionStoryViewLayer>())
            page->removeFromParent();
        w->removeFromParent();
    }
}

TEST_F(EventMissionDescLayerTest, TheRewardPaysQueuesTheNextMissionAndEndsInTheCompletionPopup) {
    holdMission();
    setQuest({row(1, 2, 0), row(2, 2, 1)});
    EventMissionDescLayer* w = open();
    ASSERT_TRUE(rewardShown(w));
    EXPECT_EQ(w->getIconFullPath(), iconPath);
    // The window removes itself once the reward is paid. This reference keeps it alive for the
    // getParent() check, and the release at the end gives it back.
    w->retain();
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    // The amounts are 10, 20, 40, 80, 160 and 320. The first five add up to 310, and reading the
    // sixth as well would give 630. Because each amount doubles the last, a skipped or repeated
    // entry changes the sum too.
    for (int i = 0; i < 6; ++i) paid["reward"].append(reward(2, 0, 10 << i));  // the sixth is not read
    paid["next_quest"] = "901";
    // Sent on the server's clock and expected back as device time, two hours from now, with a
    // second of tolerance.
    paid["end_date"] = std::to_string(serverNow() + 7200);
    paid["icon_path"] = "quest_icon/ev_row.png";
    paid["comment_url"] = "https://story.example.com/901";
    replies["9_event_reward.php"] = paid;
    const int64_t gold = PlayerUser::getInstance()->getGold();
    const int before = sounds(32);
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_EQ(sounds(32), before + 1);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 10 + 20 + 40 + 80 + 160);
    EventMissionManager* manager = EventMissionManager::getInstance();
    EXPECT_EQ(manager->getMission(kMission), nullptr);
    // The manager also remembers that the number was removed, besides no longer finding it.
    EXPECT_TRUE(manager->isRemoved(kMission));
    // The next mission goes to the waiting list and not among the current ones.
    ASSERT_EQ(manager->getWaitMissions().size(), 1u);
    auto* next = static_cast<EventMission*>(manager->getWaitMissions()[0]);
    EXPECT_EQ(next->getNo(), 901);
    EXPECT_EQ(next->getState(), 0);
    EXPECT_NEAR(next->getEndTime(), static_cast<double>(Clock::now() + 7200), 1);
    EXPECT_EQ(next->getIconFullPath(), iconPath);
    EXPECT_EQ(next->getStoryUrl(), "https://story.example.com/901");
    EXPECT_EQ(w->getParent(), nullptr);
    auto* done = testsupport::findInRunningScene<EventMissionCompleteLayer>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getRewardRow()->getChildrenCount(), 5u);
    EXPECT_EQ(bodies("9_event_reward.php")[0]["quest_no"].asInt(), kMission);
    w->release();
}

TEST_F(EventMissionDescLayerTest, NoNextMissionAndAMissionGoneBeforeTheReplyLeaveNoIcon) {
    setQuest({row(1, 2, 0)});
    EventMissionDescLayer* w = open();
    EXPECT_EQ(w->getIconFullPath(), "") << "the manager holds no such mission";
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    // Zero stands for no next mission. The icon path sent along with it must not cause one to be
    // queued.
    paid["next_quest"] = "0";
    paid["icon_path"] = "quest_icon/ev_row.png";
    replies["9_event_reward.php"] = paid;
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_TRUE(EventMissionManager::getInstance()->getWaitMissions().empty());
    auto* done = testsupport::findInRunningScene<EventMissionCompleteLayer>();
    ASSERT_NE(done, nullptr);
    // This reply has no "reward" member at all, and the popup still opens with an empty row.
    EXPECT_EQ(testsupport::findNode<Sprite>(done->getRewardRow()), nullptr) << "no rewards paid, no cells";
}

TEST_F(EventMissionDescLayerTest, ARefusedNextMissionIconLeavesThePlaceholder) {
    holdMission();
    setQuest({row(1, 2, 0)});
    EventMissionDescLayer* w = open();
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    paid["next_quest"] = "901";
    // The bad path costs the next mission its icon but not its place in the queue. The reply also
    // leaves out the end date and story address, which does not stop it from being queued.
    paid["icon_path"] = "../../secret.png";
    replies["9_event_reward.php"] = paid;
    w->menuRewrdCallback(nullptr);
    pump();
    ASSERT_EQ(EventMissionManager::getInstance()->getWaitMissions().size(), 1u);
    EXPECT_EQ(static_cast<EventMission*>(EventMissionManager::getInstance()->getWaitMissions()[0])
                  ->getIconFullPath(),
              "");
}

TEST_F(EventMissionDescLayerTest, AFailedQueryOrClaimChangesNothing) {
    // A reply without a result is handled as result 1, which is why popup 1 is expected.
    replies["9_event_quest.php"].removeMember("result");
    EventMissionDescLayer* w = open();
    EXPECT_EQ(popupsShown(1), 1);
    EXPECT_EQ(w->getListItems().size(), 3u) << "the placeholders stay";
    EXPECT_EQ(w->getStoryMenu(), nullptr);
    EXPECT_FALSE(rewardShown(w));
    holdMission();
    Json::Value refused(Json::objectValue);
    refused["result"] = "1";
    // A refused claim that still lists a reward: the 100 gold must not be paid, so the result has
    // to be checked before the rewards are read.
    refused["reward"].append(reward(2, 0, 100));
    replies["9_event_reward.php"] = refused;
    const int64_t gold = PlayerUser::getInstance()->getGold();
    // The callback is called directly, since the button itself is hidden in this state.
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    EXPECT_NE(EventMissionManager::getInstance()->getMission(kMission), nullptr);
    EXPECT_EQ(w->getParent(), scene);
}

TEST_F(EventMissionDescLayerTest, TheCompletionPopupPutsTheIconLeftOfTheTitle) {
    Sprite* icon = Sprite::create(iconPath);
    ASSERT_NE(icon, nullptr);
    // The popup is built without a window or a claim. The four ZERO entries must make no cells,
    // which leaves the one for 100.
    EventMissionCompleteLayer* done = EventMissionCompleteLayer::create(
        kMission, "봄 이벤트", icon, RewardInfo(2, 0, 100), RewardInfo::ZERO, RewardInfo::ZERO,
        RewardInfo::ZERO, RewardInfo::ZERO);
    ASSERT_NE(done, nullptr);
    scene->addChild(done);
    TestDriver::advance(0.5f);
    // The icon's parent is used so that the title is looked up beside it. Bounding boxes are in
    // the parent's space, so comparing the two edges makes sense only for nodes under the same
    // parent.
    Node* content = icon->getParent();
    ASSERT_NE(content, nullptr);
    Label* title = testsupport::findNode<Label>(content);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "봄 이벤트");
    // The icon's right edge ends 16 before the title's left edge.
    EXPECT_FLOAT_EQ(icon->getBoundingBox().getMaxX(), title->getBoundingBox().getMinX() - 16);
    EXPECT_EQ(done->getRewardRow()->getChildrenCount(), 1u);
}

TEST_F(EventMissionDescLayerTest, TheServersRepliesCarryTheMissionToItsEnd) {
    holdMission();
    downloaded("quest_icon/emsicon_0.png", 100, Color4B(240, 140, 30, 255));
    // Here the replies come from stored files and not from the helpers above, so the window reads
    // the field names and value forms found there.
    replies["9_event_quest.php"] = missiontest::readReply("event_quest.json");
    replies["9_event_reward.php"] = missiontest::readReply("event_reward.json");
    const int64_t gold = PlayerUser::getInstance()->getGold();
    EventMissionDescLayer* w = open();
    ASSERT_EQ(w->getListItems().size(), 2u);
    EXPECT_EQ(w->getListItems()[0]->getNo(), 9001);
    EXPECT_NE(w->getStoryMenu(), nullptr);
    ASSERT_TRUE(rewardShown(w));
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 1000);
    ASSERT_EQ(EventMissionManager::getInstance()->getWaitMissions().size(), 1u);
    EXPECT_EQ(EventMissionManager::getInstance()->getWaitMissions()[0]->getNo(), 901);
    EXPECT_NE(testsupport::findInRunningScene<EventMissionCompleteLayer>(), nullptr);
}

TEST_F(EventMissionDescLayerTest, AScreenshotOfTheEventWindow) {
    holdMission();
    setQuest({row(1, 1, 0, 3, "quest_icon/ev_row.png"), row(2, 2, 1), row(3, 3, 2)});
    EventMissionDescLayer* w = open();
    ASSERT_NE(w, nullptr);
    screenshot("event_mission_window");
    Node* story = w->getStoryMenu()->getChildren().at(0);
    // The picture was written in SetUp as one flat colour, so the pixel at the button's centre
    // must have exactly that colour unless something covers it or the wrong picture is used.
    EXPECT_EQ(TestDriver::pixelAt(centreOf(story)), Color4B(220, 60, 160, 255))
        << "the story button's picture";
    Node* link = rowAt(w, 0)->getLinkMenu()->getChildren().at(0);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(link)), TestDriver::nodePixelAt(link, centreOf(link)));
}

}  // namespace
