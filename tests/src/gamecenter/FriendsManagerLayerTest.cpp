// The friends screens of the Ridiv and stand-alone hubs over the loopback server: the requests each
// tab and button sends (checked in the body the server read), the card rows by reply size and
// window width, medals, awnings, new marks, sort, search, recommendations, add and block list.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "ListLayoutCheck.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

namespace {

using gcpackettest::Seen;

// One parameter of the suites below: a label for the test names and a factory. The factories cast
// to GCFriendsManagerBody, so a test body is written once against the shared type and runs on a
// new screen of each copy.
struct Copy {
    const char* name;
    std::function<GCFriendsManagerBody*()> make;
};

// The name becomes the suffix of the test name through the generators at the end of the file, so
// it must be unique in this table and hold letters, digits or underscores alone.
const Copy kCopies[] = {
    {"Ridiv", [] { return static_cast<GCFriendsManagerBody*>(FriendsManagerLayer::create()); }},
    {"KrFree", [] { return static_cast<GCFriendsManagerBody*>(FriendsManagerLayerKrFree::create(0)); }},
    {"Global", [] { return static_cast<GCFriendsManagerBody*>(FriendsManagerLayerGl::create(0)); }},
};

// Expected captions are named by their number in the text table, so a change of wording there does
// not break a test.
std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}

// One "buddy_list" entry; the fields are strings, as the server sends them.
Json::Value friendEntry(int i, int type = 1, int relation = 3, int visit = 1) {
    // The id and nick follow from i: 2 gives "f-2" and "n2". The defaults make a card without a
    // new mark; a visit of 0 is what brings the mark.
    Json::Value e;
    e["id"] = "f-" + std::to_string(i);
    e["nick"] = "n" + std::to_string(i);
    e["level"] = "3";
    e["type"] = std::to_string(type);
    e["relation"] = std::to_string(relation);
    e["visit"] = std::to_string(visit);
    return e;
}

// "today_count" is fixed at 4 whatever the number of entries, and the opening test reads that 4 in
// the count label. The list is set to an array first, so a count of 0 sends [] and not a missing
// or null field.
std::string friendsReply(int count, const Json::Value& newList = Json::Value(Json::arrayValue)) {
    Json::Value r;
    r["result"] = "0";
    r["today_count"] = "4";
    r["buddy_list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < count; ++i) r["buddy_list"].append(friendEntry(i));
    r["new_list"] = newList;
    return jsonwire::compact(r);
}

// The search reply calls its list "search_list" and the recommendation reply "buddy_list", hence
// the key. The idx starts at 100 so that it cannot be mistaken for a position: 20 entries end at
// idx 119. One buddy value goes to all entries; a test that needs a mixture edits the parsed
// reply.
std::string usersReply(const char* key, int count, int buddy = 0) {
    Json::Value r;
    r["result"] = "0";
    r[key] = Json::Value(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value e;
        e["idx"] = std::to_string(100 + i);
        e["id"] = "s-" + std::to_string(i);
        e["nick"] = "s" + std::to_string(i);
        e["level"] = "7";
        e["buddy"] = std::to_string(buddy);
        r[key].append(e);
    }
    return jsonwire::compact(r);
}

// Depth first, the node itself before its children, so with several matches the one in the
// earliest child wins: "add" looked up in a whole list gives the first card's button. Returns null
// when nothing matches.
engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// The node itself counts too, its comparison adding 0 or 1, and the search goes on below a match.
int countNamed(engine::Node* node, const std::string& name) {
    int n = node->getName() == name;
    for (engine::Node* child : node->getChildren()) n += countNamed(child, name);
    return n;
}

// The picture a sprite was made from, by the shared texture.
bool showsPicture(engine::Node* node, const std::string& file) {
    // Loading the same file again yields the same cached texture, so equal texture pointers mean
    // the same picture. A null node or one that is no sprite gives false, which lets callers pass
    // the result of findNamed() unchecked.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    engine::Sprite* probe = engine::Sprite::create(GCCommonUtil::gcImageFilePath(13, file));
    return sprite && probe && sprite->getTexture() == probe->getTexture();
}

}  // namespace

// The fixture for tests that run once per copy. A test puts a scripted answer in place, acts on
// the screen, calls deliver() to bring the reply in, then reads the requests with sentTo() and the
// cards with rows().
class FriendsManagerTest : public GCPacketTest, public ::testing::WithParamInterface<Copy> {
protected:
    // The platform type is set after the base set-up, and widen() has to set it again because it
    // throws the GCInfo instance away.
    void SetUp() override {
        GCPacketTest::SetUp();
        GCInfo::getInstance()->setPlatformType(4);
    }

    // The window made wider than the design width; the extra width is taken when the store is made.
    void widen(float width) {
        // The view must have its new size before the store is remade, since the store takes the
        // extra width when it is created: 2220 leaves 2220 - 1920 = 300.
        engine::TestDriver::setFrameSize(width, 1080);
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            width, 1080, engine::ResolutionPolicy::FIXED_WIDTH);
        // The new instance starts without this test's settings, so the server and the platform
        // type are given to it again.
        GCInfo::destroyInstance();
        pointInfoAtServer();
        GCInfo::getInstance()->setPlatformType(4);
        // A fatal assertion in a helper returns from the helper alone; the calling test still runs
        // on.
        ASSERT_FLOAT_EQ(GCInfo::getInstance()->getAdditionalWidth(), width - 1920);
    }

    // The answer has to be in place before the copy is made, because opening the screen sends the
    // list request by itself. The answer stays in force for later requests to the same script
    // until another replaces it, so a test that pages on gets the same number of entries again.
    GCFriendsManagerBody* open(int entries = 0) {
        answerJson("7_buddy_list_type.php", friendsReply(entries));
        GCFriendsManagerBody* m = GetParam().make();
        EXPECT_NE(m, nullptr);
        scene->addChild(m);
        GCSceneTest::deliver();
        return m;
    }

    // The same, placed where the social window puts it, for what the screen shows.
    GCFriendsManagerBody* openOnScreen(int entries) {
        // (960, 540) is the middle of the 1920 by 1080 design. Tests that judge what is drawn need
        // it; those that read nodes and requests do not.
        GCFriendsManagerBody* m = open(entries);
        if (m) m->setPosition(engine::Vec2(960, 540));
        return m;
    }

    // The requests to one script, in order.
    std::vector<Seen> sentTo(const std::string& script) {
        // Matches the end of the path, and the length test comes first because the unsigned
        // subtraction would wrap for a path shorter than the script name. The result is a copy, so
        // a test calls this again after sending more.
        std::vector<Seen> out;
        for (const Seen& s : seen())
            if (s.path.size() >= script.size() &&
                s.path.compare(s.path.size() - script.size(), script.size(), script) == 0)
                out.push_back(s);
        return out;
    }

    // The list rows (the more item not counted) and whether the more item is listed.
    static std::vector<engine::Node*> rows(GCFriendsManagerBody* m) {
        // The more item sits in the same item list as the rows, so it is left out by pointer;
        // otherwise row counts would be one too high on a full page.
        std::vector<engine::Node*> out;
        for (engine::Node* item : m->getScrollView()->getItems())
            if (item != m->getMoreItem()) out.push_back(item);
        return out;
    }
    // Asks whether the item is in the list now, not whether the object exists.
    static bool moreListed(GCFriendsManagerBody* m) {
        for (engine::Node* item : m->getScrollView()->getItems())
            if (item == m->getMoreItem()) return true;
        return false;
    }
    // Goes through the tab bar's own click handler, as a player's tap would. Nothing is delivered
    // here: the caller does that, or first looks at the screen while the request is still out.
    static void tapTab(GCFriendsManagerBody* m, int tab) {
        m->getSideTabs()->clickTap(m->getSideTabs()->getToggleLayerIndex(tab)->getToggleItem());
    }
};

TEST_P(FriendsManagerTest, OpeningAsksForTheFriendsWithTheStoredSort) {
    // Stored before open(), because the screen reads the saved sort for its first request.
    engine::UserDefault::getInstance()->setIntegerForKey("gc_sort_friend", 4);
    GCFriendsManagerBody* m = open(3);
    const std::vector<Seen> lists = sentTo("7_buddy_list_type.php");
    ASSERT_EQ(lists.size(), 1u);
    const Json::Value& b = lists[0].body;
    EXPECT_EQ(b["user_id"], "u-1");
    EXPECT_EQ(b["session"], "s-1");
    EXPECT_EQ(b["relation"], 3);
    EXPECT_EQ(b["sort"], 4);
    EXPECT_EQ(b["page_no"], 0);
    // The flag is up while a list request is out and drops when the reply has been handled.
    EXPECT_FALSE(m->isReset());
    // The button's tag carries the sort number, and its caption follows from it: sort 4 reads as
    // text 115.
    EXPECT_EQ(m->getSortButton()->getTag(), 4);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getSortButton()), text(115));
    // The 4 is the reply's "today_count"; the three entries listed do not enter into it.
    EXPECT_EQ(m->getCountLabel()->getString(), "오늘 4");
}

// A long count shrinks into the room beside the group button instead of running under the sort button.
TEST_P(FriendsManagerTest, TheCountStaysLeftOfTheSortButton) {
    GCFriendsManagerBody* m = open(3);
    engine::Label* count = m->getCountLabel();
    engine::extension::ControlButton* sort = m->getSortButton();
    // The button's position is its middle, so half its width leads to the left edge. The label's
    // position is taken as its left edge, so its whole width, times its scale, is added to reach
    // the right one.
    const float sortLeft = sort->getPositionX() - sort->getContentSize().width / 2;
    // 2000000000 has ten digits and still fits a 32-bit int.
    for (int n : {4, 2000000000}) {
        m->setCount(n);
        const float right = count->getPositionX() + count->getContentSize().width * count->getScaleX();
        EXPECT_LE(right, sortLeft) << n;
        EXPECT_EQ(count->getString(), "오늘 " + std::to_string(n));
    }
    // The loop ended on the long count, so this scale belongs to it.
    EXPECT_LT(count->getScaleX(), 1) << "the long count was narrowed";
    // A short count after a long one shows that setCount() works the scale out afresh and does not
    // keep the narrowed one.
    m->setCount(1);
    EXPECT_EQ(count->getScaleX(), 1) << "a short count is drawn at full size";
}

TEST_P(FriendsManagerTest, EachRelationTabSendsItsRelation) {
    GCFriendsManagerBody* m = open();
    // Tab 0 comes last: it is the tab the screen opened on, so going back to it proves that it
    // sends its request again.
    for (int tab : {1, 2, 0}) {
        tapTab(m, tab);
        // Delivered after each tap, because a tab tapped while a list is still out is ignored and
        // its request would be missing below.
        GCSceneTest::deliver();
    }
    const std::vector<Seen> lists = sentTo("7_buddy_list_type.php");
    // The opening request is lists[0], so three taps make four. Tabs 1 and 2 send their own number
    // as the relation, tab 0 sends 3.
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[1].body["relation"], 1);
    EXPECT_EQ(lists[2].body["relation"], 2);
    EXPECT_EQ(lists[3].body["relation"], 3);
    EXPECT_EQ(m->getMessageLabel()->getString(), text(123)) << "an empty list says so";
}

TEST_P(FriendsManagerTest, TheSearchTabHintsAndSendsNothing) {
    GCFriendsManagerBody* m = open(2);
    tapTab(m, 3);
    GCSceneTest::deliver();
    // The one list request is the opening's. The two friends it brought must be gone from the list
    // as well, although no reply came to replace them.
    EXPECT_EQ(sentTo("7_buddy_list_type.php").size(), 1u);
    EXPECT_TRUE(sentTo("7_nick_search.php").empty());
    EXPECT_EQ(m->getMessageLabel()->getString(), text(122));
    EXPECT_TRUE(rows(m).empty());
}

TEST_P(FriendsManagerTest, ATabTappedWhileAListIsOutStandingChangesNothing) {
    GCFriendsManagerBody* m = open(2);
    // A second list request is sent and left undelivered, so the flag is up while the tab, the
    // more item and the sort button are tried.
    m->requestFriendsList();
    ASSERT_TRUE(m->isReset());
    tapTab(m, 4);
    EXPECT_EQ(m->getCurrentTab(), 0);
    m->clickAddList(nullptr);
    m->clickSort(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_TRUE(sentTo("7_buddy_rc.php").empty());
    // The opening's request and the one sent by hand: the more item added none.
    EXPECT_EQ(sentTo("7_buddy_list_type.php").size(), 2u);
    EXPECT_FALSE(m->isReset());
}

// One width and reply size, with the number of cards expected in each row from the top and whether
// the more item follows them.
struct PageCase {
    const char* name;
    float width;
    int entries;
    std::vector<int> rowSizes;
    bool more;
};

// Adds nothing to the fixture; it gives the paging test a suite of its own, which needs its own
// instantiation below.
class FriendsPagingTest : public FriendsManagerTest {};

TEST_P(FriendsPagingTest, RowsFollowTheWidthAndTheMoreItemAsksForTheNumberListed) {
    // A page is 60 entries, and the more item shows when the page came back full; 59 is one short.
    // At 1920 a row holds six, so 59 makes nine full rows and one of five. The 300 extra at 2220
    // make room for a seventh card: 8 x 7 + 4 = 60. The wide case stands last because the loop
    // does not set the width back.
    const PageCase cases[] = {
        {"Full1920", 1920, 60, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, true},
        {"Short1920", 1920, 59, {6, 6, 6, 6, 6, 6, 6, 6, 6, 5}, false},
        {"Full2220", 2220, 60, {7, 7, 7, 7, 7, 7, 7, 7, 4}, true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.width != 1920) widen(c.width);
        GCFriendsManagerBody* m = open(c.entries);
        std::vector<int> sizes;
        // A row of friends carries its number of cards as its tag.
        for (engine::Node* row : rows(m)) sizes.push_back(row->getTag());
        EXPECT_EQ(sizes, c.rowSizes);
        EXPECT_EQ(moreListed(m), c.more);
        if (c.more) {
            // "page_no" is the number of friends listed so far, not a page index: 60 for the first
            // tap and 120 for the second. Both get the same 60 entries again, which makes 180 with
            // the opening page.
            for (int page = 1; page <= 2; ++page) {
                m->clickAddList(nullptr);
                GCSceneTest::deliver();
                const Json::Value b = sentTo("7_buddy_list_type.php").back().body;
                EXPECT_EQ(b["page_no"], 60 * page);
                EXPECT_EQ(b["relation"], 3);
            }
            EXPECT_EQ(m->getListedFriends(), 180);
            // Medals given on each page would make nine here.
            EXPECT_EQ(countNamed(m->getScrollView(), "medal"), 3) << "medals stay on the first page";
        }
        // The next case opens its own screen in the same scene, so this one is taken out first.
        m->removeFromParent();
        SeamLog::getInstance()->clear();
    }
}

TEST_P(FriendsManagerTest, MedalsGoToTheFirstThreeCardsOfAFirstPage) {
    GCFriendsManagerBody* m = open(3);
    const std::vector<engine::Node*> r = rows(m);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(countNamed(m->getScrollView(), "medal"), 3);
    // A page that the more item brought carries none.
    answerJson("7_buddy_list_type.php", friendsReply(60));
    // The more item belongs to a full page, so a page of 60 is loaded first. This request starts
    // the list anew: the three friends from open() are dropped, and 60 + 3 gives the 63 checked
    // below.
    m->requestFriendsList();
    GCSceneTest::deliver();
    answerJson("7_buddy_list_type.php", friendsReply(3));
    m->clickAddList(nullptr);
    GCSceneTest::deliver();
    EXPECT_EQ(m->getListedFriends(), 63);
    int medals = 0;
    for (engine::Node* row : rows(m)) medals += countNamed(row, "medal");
    EXPECT_EQ(medals, 3);
    // The last row holds cards of the second page, whose positions start at 60, so a medal counted
    // from the start of each reply would turn up here.
    EXPECT_EQ(countNamed(rows(m).back(), "medal"), 0);
}

TEST_P(FriendsManagerTest, WideScreenFirstPageHasItsThreeMedals) {
    // Widened before open(), since the rows are laid out for the width found when the screen is
    // made.
    widen(2220);
    GCFriendsManagerBody* m = open(60);
    EXPECT_EQ(countNamed(rows(m).front(), "medal"), 3);
}

TEST_P(FriendsManagerTest, CardsShowAwningNewMarkAndACutName) {
    Json::Value r;
    r["result"] = "0";
    r["today_count"] = "0";
    // The arguments after the index are type, relation and visit. Type 9 decides the awning before
    // the relation does: entry 0 is purple while entry 3, with the same relation 1, is orange. For
    // type 1, relation 4 gives red, 7 grey, and 1 or 2 orange.
    r["buddy_list"].append(friendEntry(0, 9, 1));
    r["buddy_list"].append(friendEntry(1, 1, 4));
    r["buddy_list"].append(friendEntry(2, 1, 7));
    r["buddy_list"].append(friendEntry(3, 1, 1, 0));
    r["buddy_list"].append(friendEntry(4, 1, 2));
    r["buddy_list"][1]["nick"] = "abcdefghij";
    answerJson("7_buddy_list_type.php", jsonwire::compact(r));
    GCFriendsManagerBody* m = GetParam().make();
    scene->addChild(m);
    GCSceneTest::deliver();
    const std::vector<engine::Node*> rs = rows(m);
    ASSERT_EQ(rs.size(), 1u);
    // In the order of the entries above, so index i names both the card and its awning.
    const char* awnings[] = {"userbar_cover_small_purple.png", "userbar_cover_small_red.png",
                             "userbar_cover_small_grey.png", "userbar_cover_small_orange.png",
                             "userbar_cover_small_orange.png"};
    // Five cards fit into one row of six, so the children of the one row are the cards in reply
    // order.
    ASSERT_EQ(rs[0]->getChildrenCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        engine::Node* card = rs[0]->getChildren().at(i);
        EXPECT_TRUE(showsPicture(findNamed(card, "awning"), awnings[i])) << i;
        // Entry 3 alone was sent with a visit of 0.
        EXPECT_EQ(findNamed(card, "new") != nullptr, i == 3) << i;
        // The picture and the awning both stand with their tops at the card's top.
        GCPictureButtonLayer* picture = testsupport::findNode<GCPictureButtonLayer>(card);
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_EQ(picture->getParent(), card) << i;
        EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 1)) << i;
        EXPECT_EQ(picture->getPosition(),
                  engine::Vec2(card->getContentSize().width / 2, card->getContentSize().height))
            << i;
        EXPECT_EQ(findNamed(card, "awning")->getPosition(), picture->getPosition()) << i;
    }
    EXPECT_TRUE(gctest::hasLabel(rs[0]->getChildren().at(1), "abcdef...")) << "ten characters show as six";
}

// A card's level badge stands in the card's lower right corner, 10 in from its right and bottom
// edges: its number whole right of the name plate, the name whole on the plate, neither over the
// other, for the widest levels of the lists.
TEST_P(FriendsManagerTest, CardsShowTheirLevelInTheCardsCorner) {
    Json::Value r;
    r["result"] = "0";
    r["today_count"] = "0";
    // Two two-digit levels and one of a single digit, each beside a Korean name, so that both
    // widths of the number are tried against the plate.
    const struct {
        const char* nick;
        const char* level;
    } cards[] = {{"민준네", "38"}, {"유호네", "99"}, {"하우네", "7"}};
    for (const auto& c : cards) {
        // The size before the append is the next index, 0 while the list is still empty, so the
        // ids come out as f-0, f-1 and f-2.
        Json::Value e = friendEntry(static_cast<int>(r["buddy_list"].size()));
        e["nick"] = c.nick;
        e["level"] = c.level;
        r["buddy_list"].append(e);
    }
    answerJson("7_buddy_list_type.php", jsonwire::compact(r));
    GCFriendsManagerBody* m = GetParam().make();
    ASSERT_NE(m, nullptr);
    // Set in the middle of the window because the checks below judge what is drawn, not just where
    // the nodes stand.
    m->setPosition(engine::Vec2(960, 540));
    scene->addChild(m);
    GCSceneTest::deliver();
    const std::vector<engine::Node*> rs = rows(m);
    ASSERT_FALSE(rs.empty());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cards[i].nick);
        engine::Node* card = rs[0]->getChildren().at(i);
        engine::Node* badge = findNamed(card, "level");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getParent(), card) << "on the card, not on its picture";
        EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(1, 0));
        // With the anchor at (1, 0) the position is the badge's own lower right corner, so the
        // badge grows left and up from a point 10 in from both edges, whatever its size.
        EXPECT_EQ(badge->getPosition(), engine::Vec2(card->getContentSize().width - 10, 10));
        engine::Label* number = testsupport::findNode<engine::Label>(badge);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), cards[i].level);
        engine::Node* nick = findNamed(card, "nick");
        ASSERT_NE(nick, nullptr);
        const std::string dir = engine::TestDriver::writablePath();
        EXPECT_GT(testsupport::shownShare(number, dir), 0.9) << "the level";
        EXPECT_GT(testsupport::shownShare(nick, dir), 0.9) << "the name";
        // Compared with an empty string, so that a failure prints what the check reported.
        EXPECT_EQ(testsupport::inkOverlaps({{"level", number}, {"name", nick}}, dir), "");
    }
}

// A first card both ranked and not yet visited shows its whole medal: the new mark in the same corner
// leaves the place readable.
TEST_P(FriendsManagerTest, TheNewMarkLeavesTheMedalWhole) {
    Json::Value r;
    r["result"] = "0";
    r["today_count"] = "0";
    // The first three cards of a first page get medals, and a visit of 0 adds the new mark, so all
    // three cards carry both.
    for (int i = 0; i < 3; ++i) r["buddy_list"].append(friendEntry(i, 1, 3, 0));
    answerJson("7_buddy_list_type.php", jsonwire::compact(r));
    GCFriendsManagerBody* m = GetParam().make();
    scene->addChild(m);
    GCSceneTest::deliver();
    m->setPosition(engine::Vec2(960, 540));
    const std::vector<engine::Node*> rs = rows(m);
    ASSERT_EQ(rs.size(), 1u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Node* card = rs[0]->getChildren().at(i);
        // Without the mark nothing could cover the medal, and the share below would pass without
        // proving anything.
        ASSERT_NE(findNamed(card, "new"), nullptr);
        engine::Node* medal = findNamed(card, "medal");
        ASSERT_NE(medal, nullptr);
        EXPECT_GT(testsupport::shownShare(medal, engine::TestDriver::writablePath()), 0.97);
    }
}

// The brown captions of the buttons above the list and of the side tabs read on their faces.
TEST_P(FriendsManagerTest, TheButtonsCaptionsRead) {
    GCFriendsManagerBody* m = openOnScreen(2);
    // The captions are found by their text, and each is measured alone so that a failure names its
    // number through the trace.
    for (int caption : {113, 293, 100}) {
        SCOPED_TRACE(caption);
        EXPECT_GE(testsupport::textContrast(gctest::findLabel(m, text(caption)),
                                            engine::TestDriver::writablePath()),
                  3);
    }
    EXPECT_EQ(testsupport::illegibleTexts(m->getSideTabs(), engine::TestDriver::writablePath()), "");
}

TEST_P(FriendsManagerTest, NewMarksFollowTheRelationOfEachEntry) {
    Json::Value marks(Json::arrayValue);
    // "new" is "0" for a relation that has something new and "1" for one that has not. Relation 5
    // belongs to tab 0, while 1 and 2 belong to the tabs of the same number; so tabs 0 and 2 are
    // marked and tab 1 is not.
    for (auto pair : {std::make_pair("5", "0"), std::make_pair("1", "1"), std::make_pair("2", "0")}) {
        Json::Value e;
        e["buddy_relation"] = pair.first;
        e["new"] = pair.second;
        marks.append(e);
    }
    // Set by hand because open() would put in its own reply, which has an empty "new_list".
    answerJson("7_buddy_list_type.php", friendsReply(1, marks));
    GCFriendsManagerBody* m = GetParam().make();
    scene->addChild(m);
    GCSceneTest::deliver();
    GCTapLayer* tabs = m->getSideTabs();
    EXPECT_TRUE(tabs->getToggleLayerIndex(0)->isNew()) << "relation 5 marks the friends tab";
    EXPECT_FALSE(tabs->getToggleLayerIndex(1)->isNew());
    EXPECT_TRUE(tabs->getToggleLayerIndex(2)->isNew());
}

TEST_P(FriendsManagerTest, ASortIsStoredCaptionedAndKeptOnReopen) {
    GCFriendsManagerBody* m = open(2);
    // One call stores the sort, changes the caption and asks for the list again from the start.
    m->requestSort(2);
    GCSceneTest::deliver();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("gc_sort_friend", 1), 2);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getSortButton()), text(119));
    const Json::Value b = sentTo("7_buddy_list_type.php").back().body;
    EXPECT_EQ(b["sort"], 2);
    EXPECT_EQ(b["page_no"], 0);
    // Changes the tag alone: the caption stays, and the stored sort stays 2, as the request of the
    // reopened screen shows.
    m->resetSort(7);
    EXPECT_EQ(m->getSortButton()->getTag(), 7);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getSortButton()), text(119))
        << "7 keeps the caption";
    m->removeFromParent();
    GCFriendsManagerBody* again = open();
    EXPECT_EQ(sentTo("7_buddy_list_type.php").back().body["sort"], 2);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(again->getSortButton()), text(119));
}

TEST_P(FriendsManagerTest, RemovingNewMarksReloadsTheList) {
    GCFriendsManagerBody* m = open(2);
    // Moves off the opening tab first, so that the 2 sent below can come only from the current tab
    // and not from the opening's relation 3.
    tapTab(m, 2);
    GCSceneTest::deliver();
    m->clickAllNewRemove(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    const std::vector<Seen> removes = sentTo("7_buddy_new_del.php");
    ASSERT_EQ(removes.size(), 1u);
    EXPECT_EQ(removes[0].body["relation"], 2);
    const std::vector<Seen> lists = sentTo("7_buddy_list_type.php");
    // The opening, the tap on tab 2 and the reload after the removal, which keeps the relation of
    // the current tab.
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists.back().body["relation"], 2);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
}

TEST_P(FriendsManagerTest, NicknameMinimumIsTwoCharactersOutsideTheJapaneseEdition) {
    GCFriendsManagerBody* m = open();
    // Kept because a refused name must leave the caption as it was.
    const std::string before = GCCommonUtil::getControlButtonLabelName(m->getNickNameButton());
    m->complete(0, "a");
    EXPECT_TRUE(popupShows(text(33)));
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getNickNameButton()), before);
    // Two Hangul syllables are two characters and meet the minimum exactly.
    m->complete(0, "친구");
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getNickNameButton()), "친구");
    // The edition changes while the screen stands open, so the minimum must be looked up when a
    // name is entered, not when the screen is made.
    edition::set(edition::Japan);
    m->complete(0, "b");
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getNickNameButton()), "b");
}

TEST_P(FriendsManagerTest, SearchPagesByTheLastIdxAndRowsHoldTwo) {
    GCFriendsManagerBody* m = open();
    tapTab(m, 3);
    // The name is full of format specifiers, so it would come out changed if it were used as a
    // format string on its way to the request. complete() stores it, and clickSearch() sends it.
    m->complete(0, "%s%n%x");
    // 20 entries are a full page for the search, so ten rows of two come with the more item. A new
    // search starts with an "idx_key" of 0.
    answerJson("7_nick_search.php", usersReply("search_list", 20));
    m->clickSearch(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    std::vector<Seen> searches = sentTo("7_nick_search.php");
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].body["nick"], "%s%n%x") << "the typed text goes as it stands";
    EXPECT_EQ(searches[0].body["idx_key"], 0);
    EXPECT_EQ(rows(m).size(), 10u);
    EXPECT_TRUE(moreListed(m));
    answerJson("7_nick_search.php", usersReply("search_list", 3));
    m->clickAddList(nullptr);
    GCSceneTest::deliver();
    searches = sentTo("7_nick_search.php");
    ASSERT_EQ(searches.size(), 2u);
    // The next page is asked for by the idx of the last entry and not by a count: 100 + 19 = 119.
    EXPECT_EQ(searches[1].body["idx_key"], 119) << "the 20th entry's idx";
    // The second page is added below the first, 10 + 2 rows.
    EXPECT_EQ(rows(m).size(), 12u) << "3 entries: a row of two and one of one";
    EXPECT_FALSE(moreListed(m));
    EXPECT_EQ(rows(m).back()->getChildrenCount(), 1u);

    // One short of a full page, so no more item. A new search replaces the rows: 19 entries make
    // ten, the last with one card, not 22 with the earlier twelve.
    answerJson("7_nick_search.php", usersReply("search_list", 19));
    m->clickSearch(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_EQ(rows(m).size(), 10u);
    EXPECT_FALSE(moreListed(m));
}

TEST_P(FriendsManagerTest, RecommendationsNeverPageAndTheTypeCaptionsTheButton) {
    GCFriendsManagerBody* m = open();
    // In place before the tap, because this tab sends its request at once. 50 is well over the 20
    // that give a search its more item, and still none is listed here.
    answerJson("7_buddy_rc.php", usersReply("buddy_list", 50));
    tapTab(m, 4);
    GCSceneTest::deliver();
    EXPECT_EQ(sentTo("7_buddy_rc.php").back().body["type"], 1);
    EXPECT_EQ(rows(m).size(), 25u);
    EXPECT_FALSE(moreListed(m));
    answerJson("7_buddy_rc.php", usersReply("buddy_list", 2, 1));
    // Changes the caption and also asks for the list of that type again, which is why the new
    // reply is set first.
    m->resetRecommendButton(10);
    GCSceneTest::deliver();
    EXPECT_EQ(sentTo("7_buddy_rc.php").back().body["type"], 10);
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getRecommendButton()), text(299));
    EXPECT_EQ(countNamed(m->getScrollView(), "add"), 0) << "\"buddy\" 1 has no add button";
}

// The recommended players, laid out once for the reply: two a row in reply order from the top,
// every add button registered with the list.
TEST_P(FriendsManagerTest, RecommendedRowsStandInReplyOrderFromTheTop) {
    GCFriendsManagerBody* m = open();
    // An odd number, so the last row stands with a single card: 2 + 2 + 2 + 1.
    answerJson("7_buddy_rc.php", usersReply("buddy_list", 7));
    tapTab(m, 4);
    GCSceneTest::deliver();
    GCScrollView* v = m->getScrollView();
    ASSERT_EQ(rows(m).size(), 4u);
    // These rows are tagged with the idx of their last card, unlike a friends row, whose tag is
    // its number of cards.
    EXPECT_EQ(rows(m).front()->getTag(), 101) << "the first row: entries 100 and 101";
    EXPECT_EQ(rows(m).back()->getTag(), 106) << "the last row: entry 106 alone";
    gctest::expectStackedFromTheTop(v, 20);
    EXPECT_EQ(countNamed(v, "add"), 7);
    // A lower bound, since the list may register other items besides the seven add buttons.
    EXPECT_GE(v->getScrollContainer()->getMoveCheck().size(), 7u);
}

TEST_P(FriendsManagerTest, AnAddHidesItsButtonAndRefreshesTheMarksOnly) {
    GCFriendsManagerBody* m = open();
    answerJson("7_buddy_rc.php", usersReply("buddy_list", 2));
    tapTab(m, 4);
    GCSceneTest::deliver();
    // The first match in the list is the first card's button, the one for "s-0".
    auto* add = dynamic_cast<engine::MenuItemSprite*>(findNamed(m->getScrollView(), "add"));
    ASSERT_NE(add, nullptr);
    // A result other than 0 comes first, so that the same button can be tapped again for the
    // success below.
    answerJson("7_buddy_add.php", R"({"result":"9"})");
    m->clickAddFriend(add);
    GCSceneTest::deliver();
    EXPECT_TRUE(add->isVisible()) << "a failed add keeps the button";
    EXPECT_EQ(BuddyManager::getInstance()->getBuddy("s-0"), nullptr);

    answerJson("7_buddy_add.php", R"({"result":"0","buddy":{"id":"s-0","nick":"s0","level":"7"}})");
    m->clickAddFriend(add);
    GCSceneTest::deliver();
    EXPECT_FALSE(add->isVisible());
    ASSERT_EQ(sentTo("7_buddy_add.php").back().body["buddy_id"], "s-0");
    // One request for the marks after two taps: the failed add sent none.
    EXPECT_EQ(sentTo("7_tab_newbuddy.php").size(), 1u);
    // The single request is the one the tab itself sent.
    EXPECT_EQ(sentTo("7_buddy_rc.php").size(), 1u) << "no reload";
    EXPECT_NE(BuddyManager::getInstance()->getBuddy("s-0"), nullptr);
}

TEST_P(FriendsManagerTest, TheBlockListBlocksWithThePopupAsTargetAndReloadsOnClose) {
    GCFriendsManagerBody* m = open(1);
    answerJson("7_buddy_block_list.php",
               R"({"result":"0","block_list":[{"id":"x-1","nick":"xx","date":"2026-01-01"}]})");
    m->clickFriendBlockList(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    // The assignment inside the condition resets the pointer for each child of another type, so it
    // is null after the loop when no popup is there.
    GCInfoBlockListPopUp* popup = nullptr;
    for (engine::Node* child : scene->getChildren())
        if ((popup = dynamic_cast<GCInfoBlockListPopUp*>(child))) break;
    ASSERT_NE(popup, nullptr);
    // The popup is passed as the target of the request, as it would be for a block made from its
    // own list.
    m->requestBlock(popup, engine::RefString::create("x-1"));
    GCSceneTest::deliver();
    EXPECT_EQ(sentTo("7_buddy_block.php").back().body["buddy_id"], "x-1");
    // Counted after the block has been answered, so the one extra request below can come only from
    // closing the popup.
    const size_t lists = sentTo("7_buddy_list_type.php").size();
    popup->clickClose(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_EQ(sentTo("7_buddy_list_type.php").size(), lists + 1) << "closing reloads the list";
}

TEST_P(FriendsManagerTest, ErrorResultClearsTheResetFlag) {
    answerJson("7_buddy_list_type.php", R"({"result":"777"})");
    // Made by hand, since open() would put in a good reply and deliver it before the flag could be
    // seen up.
    GCFriendsManagerBody* m = GetParam().make();
    scene->addChild(m);
    ASSERT_TRUE(m->isReset());
    GCSceneTest::deliver();
    EXPECT_FALSE(m->isReset());
    EXPECT_TRUE(rows(m).empty());
}

INSTANTIATE_TEST_SUITE_P(Copies, FriendsManagerTest, ::testing::ValuesIn(kCopies),
                         [](const ::testing::TestParamInfo<Copy>& i) { return std::string(i.param.name); });
// The paging suite derives from the fixture but does not inherit the instantiation above, so the
// copies are given to it separately.
INSTANTIATE_TEST_SUITE_P(Copies, FriendsPagingTest, ::testing::ValuesIn(kCopies),
                         [](const ::testing::TestParamInfo<Copy>& i) { return std::string(i.param.name); });

// The Ridiv button: only the Ridiv copy, only on the Ridiv platform, and it opens the Ridiv window.
TEST_F(GCPacketTest, TheRidivButtonIsTheRidivCopysOnPlatformFour) {
    // A plain test, not a parameterised one, because it pairs copies with platforms: the Ridiv
    // copy runs on platforms 4 and 1, the other two on 4, where the button would show if the
    // platform alone decided.
    enum Kind { Ridiv, KrFree, Global };
    struct Case {
        int platform;
        Kind copy;
        bool button;
    };
    for (const Case& c :
         {Case{4, Ridiv, true}, Case{1, Ridiv, false}, Case{4, KrFree, false}, Case{4, Global, false}}) {
        // Set before the copy is made, so the screen is built for the platform of its case.
        GCInfo::getInstance()->setPlatformType(c.platform);
        answerJson("7_buddy_list_type.php", friendsReply(0));
        GCFriendsManagerBody* m =
            c.copy == Ridiv    ? static_cast<GCFriendsManagerBody*>(FriendsManagerLayer::create())
            : c.copy == KrFree ? static_cast<GCFriendsManagerBody*>(FriendsManagerLayerKrFree::create(0))
                               : static_cast<GCFriendsManagerBody*>(FriendsManagerLayerGl::create(0));
        scene->addChild(m);
        GCSceneTest::deliver();
        EXPECT_EQ(m->getRidivButton() != nullptr, c.button) << c.platform << c.copy;
        if (m->getRidivButton()) {
            m->clickTapRidiv(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
            engine::Node* ridiv = nullptr;
            // The window is looked for in the scene the director is running, not under the friends
            // screen that opened it.
            for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
                if (dynamic_cast<RidivFriendsManagerLayer*>(child)) ridiv = child;
            ASSERT_NE(ridiv, nullptr) << "the Ridiv friends window opens";
            // Taken out again so that it does not stay in the scene for the cases that follow.
            ridiv->removeFromParent();
        }
        m->removeFromParent();
    }
}

// The stand-alone copy signs out of Facebook after result 111; an answer after the screen went does nothing.
TEST_F(GCPacketTest, TheStandAloneCopySignsOutOfFacebookOnItsErrorCode) {
    // Switched on first, so that the false read at the end is a change made by the sign-out.
    ConfigManager::getInstance()->setFacebookConnect(true);
    answerJson("7_buddy_list_type.php", R"({"result":"111"})");
    FriendsManagerLayerKrFree* m = FriendsManagerLayerKrFree::create(0);
    scene->addChild(m);
    GCSceneTest::deliver();
    engine::TestDriver::step(3);
    EXPECT_FALSE(m->isReset());
    // Signing out takes both steps: one call to the host and the flag in the configuration
    // cleared.
    EXPECT_EQ(host::ScriptedHost::callsTo(host::classes::kFacebook, "logOutFacebook").size(), 1u);
    EXPECT_FALSE(ConfigManager::getInstance()->isFacebookConnect());
    EXPECT_EQ(m->getMessageLabel()->getString(), text(703));
}

// The nickname search's rows as the player sees them: two cards a row on light plates, the add
// button only on a card that is no buddy yet, a last row of one card.
TEST_F(GCPacketTest, TheSearchRowsOnScreen) {
    answerJson("7_buddy_list_type.php", friendsReply(0));
    // Opened through the hub, so the screen stands where the social window places it and the
    // picture shows what a player gets.
    SocialLayer* hub = SocialLayer::create();
    scene->addChild(hub);
    GCSceneTest::deliver();
    GCFriendsManagerBody* m = hub->getFriendsManager();
    ASSERT_NE(m, nullptr);
    // No delivery is needed after this tap, since the search tab sends nothing.
    m->getSideTabs()->clickTap(m->getSideTabs()->getToggleLayerIndex(3)->getToggleItem());
    m->complete(0, "ab");
    Json::Value reply = gcpackettest::parse(usersReply("search_list", 3));
    // usersReply() gives all entries the same buddy value, so the second is changed here. The
    // first row then has a card with the button and one without, and the third entry stands alone
    // in the second row.
    reply["search_list"][1]["buddy"] = "1";
    answerJson("7_nick_search.php", jsonwire::compact(reply));
    m->clickSearch(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    engine::TestDriver::step(2);
    // Two rows and no more item, as three entries are far from a full page.
    ASSERT_EQ(m->getScrollView()->getItemSize(), 2);
    engine::Image image;
    ASSERT_TRUE(shoot("social_search_rows.png", image));
    // Takes a point in the node's own coordinates, from its lower left corner, and reads the
    // picture where that point falls in the window.
    auto at = [&](engine::Node* node, float x, float y) {
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(x, y));
        return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The limit is on the sum of the three differences: 9 off in each channel makes 27 and passes,
    // 10 in each makes 30 and fails.
    auto near = [](const engine::Color4B& c, int red, int green, int blue) {
        return std::abs(c.r - red) + std::abs(c.g - green) + std::abs(c.b - blue) < 30;
    };
    engine::Node* first = m->getScrollView()->getItemIndex(0);
    engine::Node* second = m->getScrollView()->getItemIndex(1);
    ASSERT_EQ(first->getChildrenCount(), 2u);
    ASSERT_EQ(second->getChildrenCount(), 1u);
    engine::Node* plate = first->getChildren().at(0);
    const engine::Color4B c =
        at(plate, plate->getContentSize().width - 40, plate->getContentSize().height - 20);
    // The channels are bytes and would print as characters, hence the casts in the message.
    EXPECT_TRUE(near(c, 245, 235, 214))
        << "a card's plate " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    engine::Node* add = findNamed(plate, "add");
    ASSERT_NE(add, nullptr);
    // A point 14 in from the button's left edge, at half its height.
    const engine::Color4B b = at(add, 14, add->getContentSize().height / 2);
    EXPECT_TRUE(near(b, 237, 230, 214))
        << "the add button " << int(b.r) << "," << int(b.g) << "," << int(b.b);
    EXPECT_EQ(findNamed(first->getChildren().at(1), "add"), nullptr) << "a buddy already";
    EXPECT_NE(findNamed(second->getChildren().at(0), "add"), nullptr);
    // The typed name stands white (preset 51) in the dark search bar.
    engine::Node* bar = m->getNickNameButton();
    ASSERT_NE(bar, nullptr);
    const engine::Size size = bar->getContentSize();
    // Read 60 in from the right end, while the name is looked for in the left half below. The sum
    // can reach 765, so under 400 is a dark colour.
    const engine::Color4B inside = at(bar, size.width - 60, size.height / 2);
    EXPECT_LT(inside.r + inside.g + inside.b, 400) << "the search bar is dark";
    // Samples every second pixel in both directions over the left half. A pixel counts when all
    // three channels are above 235, and more than ten are needed, so a stray bright pixel does not
    // pass for the name.
    int white = 0;
    for (float x = 0; x < size.width / 2; x += 2)
        for (float y = 0; y < size.height; y += 2) {
            const engine::Color4B p = at(bar, x, y);
            if (p.r > 235 && p.g > 235 && p.b > 235) ++white;
        }
    EXPECT_GT(white, 10) << "the typed name shows";
}
