// The buddy card: the cover by user type and relation (types 8 and 9 keep the special cover), the
// state icons and their promotion variants, the part-timer limit, rank and new marks, the nickname
// and level texts, a changed record re-applied, and the six orders.
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "game/manager/BuddyInfo.h"
#include "game/ui/buddy/BuddyMenuItem.h"
#include "src/base/ui/UiFixture.h"

using namespace engine;

namespace {

// Owns the records behind the cards. A card takes a bare BuddyInfo pointer and hands the same one
// back from getBuddyInfo(), so a record has to stay alive while its card is being examined.
class BuddyMenuItemTest : public UiFixture {
protected:
    // Frees the records first and then runs the base teardown. Pointers returned by record() end
    // here, so a test must not keep one in anything that outlives it.
    void TearDown() override {
        records.clear();
        UiFixture::TearDown();
    }
    // A record kept for the test's length.
    BuddyInfo* record(const std::string& id, int userType = 0, int relation = 0, int level = 1,
                      bool visit = true, int closeness = 0, int login = 0) {
        // The unique_ptr takes over the created record. When the vector grows it moves the owning
        // pointers and not the records, so addresses returned earlier stay good. The three fixed
        // false values are the help, part-timer and minigame flags; a test that needs one sets it
        // afterwards.
        records.emplace_back(BuddyInfo::create(id, "nick-" + id, userType, relation, level, false, false,
                                               false, "", closeness, login, 0, visit));
        return records.back().get();
    }
    // Reports a missing card with EXPECT, because the fatal ASSERT macros can't be used in a
    // function that returns a value. The null still reaches the caller, which has to assert on it
    // before using the card.
    BuddyMenuItem* card(BuddyInfo* info) {
        BuddyMenuItem* item = BuddyMenuItem::create(info, nullptr);
        EXPECT_NE(item, nullptr);
        return item;
    }
    static bool shows(Node* node, const std::string& frame) {
        // The cast gives null both for a missing node and for a node that is no Sprite, so either
        // case answers false and does not crash.
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite &&
               sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    // The frame a tagged icon shows, "" without the icon.
    static std::string icon(BuddyMenuItem* item, int tag, const std::vector<std::string>& frames) {
        Node* child = item->getChildByTag(tag);
        if (!child) return "";
        for (const std::string& f : frames)
            if (shows(child, f)) return f;
        // An icon that is there with an unexpected frame gets its own text, so a failure message
        // tells it apart from a missing icon, which gives "".
        return "<other>";
    }

    std::vector<std::unique_ptr<BuddyInfo>> records;
};

const std::vector<std::string> kCovers = {"userbar_cover_none.png", "userbar_cover_following.png",
                                          "userbar_cover_follower.png", "userbar_cover_each.png",
                                          "userbar_cover_gm.png"};

// Builds a card for each row, checks its cover, then changes the relation on the living card and
// checks again. This covers both the choice made at creation and the one made by setRelationType.
TEST_F(BuddyMenuItemTest, CoversFollowTheUserTypeAndRelation) {
    struct Case {
        int userType, relation;
        const char* cover;
        int relationAfter;
        const char* coverAfter;
    };
    // Relations 0 to 3 run none, following, follower, each. The change from 3 to 7 shows that a
    // relation outside that range falls back to the none cover. User types 8 and 9 start and end
    // on the same cover whatever the relation does.
    const Case cases[] = {
        {0, 0, "userbar_cover_none.png", 1, "userbar_cover_following.png"},
        {0, 1, "userbar_cover_following.png", 2, "userbar_cover_follower.png"},
        {1, 2, "userbar_cover_follower.png", 3, "userbar_cover_each.png"},
        {0, 3, "userbar_cover_each.png", 7, "userbar_cover_none.png"},
        {8, 3, "userbar_cover_gm.png", 0, "userbar_cover_gm.png"},
        {9, 0, "userbar_cover_gm.png", 3, "userbar_cover_gm.png"},
        {9, 1, "userbar_cover_gm.png", 2, "userbar_cover_gm.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.userType) + "/" + std::to_string(c.relation));
        BuddyMenuItem* item = card(record("b", c.userType, c.relation));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getUserType(), c.userType);
        EXPECT_TRUE(shows(item->getCover(), c.cover));
        EXPECT_EQ(item->getCover()->getLocalZOrder(), BuddyMenuItem::kTagCover);
        item->setRelationType(c.relationAfter);
        EXPECT_TRUE(shows(item->getCover(), c.coverAfter));
        // The relation is stored even where the cover ignores it: the row 8/3 keeps its cover, yet
        // getRelationType() goes from 3 to 0.
        EXPECT_EQ(item->getRelationType(), c.relationAfter);
    }
}

TEST_F(BuddyMenuItemTest, StateIconsHaveTheirPromotionVariantsAndThePartTimerLimitHidesOne) {
    const std::vector<std::string> help = {"buddyitem_stateicon_help.png",
                                           "buddyitem_stateicon_promohelp.png"};
    const std::vector<std::string> alba = {"buddyitem_stateicon_alba.png",
                                           "buddyitem_stateicon_promoalba.png"};
    const std::vector<std::string> mini = {"buddyitem_stateicon_minigame.png"};
    struct Case {
        int userType;
        const char *help, *alba;
    };
    // Type 9 shares the special cover with type 8 but not its icons: just type 8 switches to the
    // promotion frames. The minigame icon has a single frame for the three types tested.
    const Case cases[] = {{0, "buddyitem_stateicon_help.png", "buddyitem_stateicon_alba.png"},
                          {9, "buddyitem_stateicon_help.png", "buddyitem_stateicon_alba.png"},
                          {8, "buddyitem_stateicon_promohelp.png", "buddyitem_stateicon_promoalba.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userType);
        BuddyMenuItem* item = card(record("b", c.userType));
        ASSERT_NE(item, nullptr);
        for (int tag : {BuddyMenuItem::kTagHelp, BuddyMenuItem::kTagAlba, BuddyMenuItem::kTagMini})
            EXPECT_EQ(item->getChildByTag(tag), nullptr) << "no icon for a record without flags";
        item->setHelp(true);
        item->setAlba(true);
        item->setMini(true);
        EXPECT_EQ(icon(item, BuddyMenuItem::kTagHelp, help), c.help);
        EXPECT_EQ(icon(item, BuddyMenuItem::kTagAlba, alba), c.alba);
        EXPECT_EQ(icon(item, BuddyMenuItem::kTagMini, mini), mini[0]);
        // The icons have fixed places 65 apart, at x 35, 100 and 165, and hang 21 above the card's
        // top edge. A place belongs to its icon, so hiding one does not call for moving the
        // others.
        const float h = item->getContentSize().height;
        EXPECT_EQ(item->getChildByTag(BuddyMenuItem::kTagHelp)->getPosition(), Vec2(35, h + 21));
        EXPECT_EQ(item->getChildByTag(BuddyMenuItem::kTagAlba)->getPosition(), Vec2(100, h + 21));
        EXPECT_EQ(item->getChildByTag(BuddyMenuItem::kTagMini)->getPosition(), Vec2(165, h + 21));
        item->setAlba(true);
        int albaIcons = 0;
        // Counts the children by tag, since getChildByTag stops at the first match and would not
        // notice a second icon stacked on the same spot.
        for (Node* child : item->getChildren()) albaIcons += child->getTag() == BuddyMenuItem::kTagAlba;
        EXPECT_EQ(albaIcons, 1) << "setting again replaces the icon";

        // The limit hides the icon but does not clear the flag. Calling setAlba(true) under the
        // limit shows nothing, and lifting the limit brings the icon back with no further setAlba
        // call.
        item->setAlbaLimit(true);
        EXPECT_EQ(item->getChildByTag(BuddyMenuItem::kTagAlba), nullptr);
        item->setAlba(true);
        EXPECT_EQ(item->getChildByTag(BuddyMenuItem::kTagAlba), nullptr) << "the limit holds";
        item->setAlbaLimit(false);
        EXPECT_EQ(icon(item, BuddyMenuItem::kTagAlba, alba), c.alba);
        item->setHelp(false);
        item->setMini(false);
        item->setAlba(false);
        for (int tag : {BuddyMenuItem::kTagHelp, BuddyMenuItem::kTagAlba, BuddyMenuItem::kTagMini})
            EXPECT_EQ(item->getChildByTag(tag), nullptr);
    }
}

// Uses one visited and one unvisited record, because the new mark comes from the visit flag turned
// round: visit true gives isNew() false. The rank mark is absent until setRank gives a rank above
// 0.
TEST_F(BuddyMenuItemTest, RankAndNewMarksShareTheTopRightCorner) {
    const std::vector<std::string> ranks = {"buddyitem_rankmark_1.png", "buddyitem_rankmark_2.png",
                                            "buddyitem_rankmark_3.png"};
    BuddyMenuItem* visited = card(record("v", 0, 0, 1, true));
    BuddyMenuItem* fresh = card(record("n", 0, 0, 1, false));
    ASSERT_TRUE(visited && fresh);
    EXPECT_FALSE(visited->isNew());
    EXPECT_EQ(visited->getChildByTag(BuddyMenuItem::kTagNew), nullptr);
    EXPECT_TRUE(fresh->isNew());
    ASSERT_NE(fresh->getChildByTag(BuddyMenuItem::kTagNew), nullptr) << "newmark_btn.png is on the sheet";
    EXPECT_TRUE(shows(fresh->getChildByTag(BuddyMenuItem::kTagNew), "newmark_btn.png"));

    EXPECT_EQ(visited->getChildByTag(BuddyMenuItem::kTagRank), nullptr);
    visited->setRank(2);
    EXPECT_EQ(icon(visited, BuddyMenuItem::kTagRank, ranks), "buddyitem_rankmark_2.png");
    const Size size = visited->getContentSize();
    Node* mark = visited->getChildByTag(BuddyMenuItem::kTagRank);
    EXPECT_EQ(mark->getAnchorPoint(), Vec2::ANCHOR_TOP_RIGHT);
    // With the top right anchor this point is the mark's own corner, 4 in from the card's right
    // edge and 21 above its top.
    EXPECT_EQ(mark->getPosition(), Vec2(size.width - 4, size.height + 21));
    // The two marks sit on different cards, so their positions are compared in card coordinates.
    // The comparison comes before setRank(3), after which the mark is looked up afresh by its tag
    // and this pointer is not used again.
    EXPECT_EQ(fresh->getChildByTag(BuddyMenuItem::kTagNew)->getPosition(), mark->getPosition());
    visited->setRank(3);
    EXPECT_EQ(icon(visited, BuddyMenuItem::kTagRank, ranks), "buddyitem_rankmark_3.png");
    // Rank 0 means unranked: the mark is removed and the stored rank returns to 0.
    visited->setRank(0);
    EXPECT_EQ(visited->getChildByTag(BuddyMenuItem::kTagRank), nullptr);
    EXPECT_EQ(visited->getRank(), 0);
    fresh->setNew(false);
    EXPECT_EQ(fresh->getChildByTag(BuddyMenuItem::kTagNew), nullptr);
}

TEST_F(BuddyMenuItemTest, NicknameAndLevelTexts) {
    BuddyInfo* info = record("b", 0, 0, 12345);
    // Set on the record before the card is made, so the shortening at creation is tested here and
    // the one in setNickName below.
    info->setNickName("가나다라마바사아");
    BuddyMenuItem* item = card(info);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getLevelLabel()->getString(), "L12,345");
    // Eight syllables are cut to the first six plus three dots, while the seven set next are shown
    // whole. The cut falls between syllables, never inside the several UTF-8 bytes of one.
    EXPECT_EQ(item->getNameLabel()->getString(), "가나다라마바...");
    EXPECT_EQ(item->getNickName(), "가나다라마바사아") << "the full name is kept";
    item->setNickName("가나다라마바사");
    EXPECT_EQ(item->getNameLabel()->getString(), "가나다라마바사");
    item->setLevel(7);
    EXPECT_EQ(item->getLevelLabel()->getString(), "L7");
    // The card is as wide as a grid cell and leaves room in it for the icons and marks hung above it.
    EXPECT_EQ(item->getContentSize().width, BuddyMenuItem::GetSize().width);
    item->setHelp(true);
    item->setRank(1);
    for (int tag : {BuddyMenuItem::kTagHelp, BuddyMenuItem::kTagRank}) {
        // This local hides the fixture's icon() helper inside the loop. Its bounding box is in the
        // card's coordinates, so the top edge can be compared directly with the cell height.
        Node* icon = item->getChildByTag(tag);
        ASSERT_NE(icon, nullptr) << tag;
        EXPECT_LE(icon->getBoundingBox().getMaxY(), BuddyMenuItem::GetSize().height)
            << tag << " sticks out of the cell, where the list's top cuts it";
    }
}

TEST_F(BuddyMenuItemTest, AChangedRecordIsReappliedKeepingTheIdAndRecord) {
    // The starting values differ from those applied later: following cover, level 3 and not
    // visited. An update that did nothing would therefore fail the checks on cover, level and new
    // mark.
    BuddyInfo* info = record("b", 0, 1, 3, false);
    BuddyMenuItem* item = card(info);
    ASSERT_NE(item, nullptr);
    BuddyInfo* other = record("other", 0, 3, 40, true);
    other->setIsHelp(true);
    // Takes over the values of the other record but not its identity. The id stays "b" and the
    // card still points at its first record, so later lookups by id find the same card.
    item->updateBuddyInfo(other);
    EXPECT_EQ(item->getId(), "b");
    EXPECT_EQ(item->getBuddyInfo(), info);
    EXPECT_EQ(item->getLevelLabel()->getString(), "L40");
    EXPECT_TRUE(shows(item->getCover(), "userbar_cover_each.png"));
    EXPECT_NE(item->getChildByTag(BuddyMenuItem::kTagHelp), nullptr);
    EXPECT_FALSE(item->isNew());
    EXPECT_EQ(BuddyMenuItem::create(nullptr, nullptr), nullptr) << "no card without a record";
}

TEST_F(BuddyMenuItemTest, TheSixOrdersLookAtOneValueEach) {
    // Closeness 5, 9, 5; login times 30, 10, 20; levels 2, 3, 1.
    BuddyMenuItem* a = card(record("a", 0, 0, 2, true, 5, 30));
    BuddyMenuItem* b = card(record("b", 0, 0, 3, true, 9, 10));
    BuddyMenuItem* c = card(record("c", 0, 0, 1, true, 5, 20));
    ASSERT_TRUE(a && b && c);
    using Sort = void (*)(std::vector<BuddyMenuItem*>&);
    std::vector<BuddyMenuItem*> items = {a, b, c};
    BuddyMenuItem::SortClosenessHigh(items);
    // Closeness 9 puts b first. The records a and c tie at 5 and no second value decides between
    // them, so the test accepts both orders.
    EXPECT_EQ(items[0], b);
    EXPECT_TRUE((items[1] == a && items[2] == c) || (items[1] == c && items[2] == a))
        << "equal closeness: either";
    BuddyMenuItem::SortClosenessLow(items);
    EXPECT_EQ(items[2], b);
    struct Case {
        const char* name;
        Sort sort;
        std::vector<BuddyMenuItem*> order;
    };
    // Login times 30, 20, 10 give a, c, b from high to low, and levels 3, 2, 1 give b, a, c. These
    // values have no ties, so one exact order can be expected.
    const Case cases[] = {{"login high", BuddyMenuItem::SortLoginHigh, {a, c, b}},
                          {"login low", BuddyMenuItem::SortLoginLow, {b, c, a}},
                          {"level high", BuddyMenuItem::SortLevelHigh, {b, a, c}},
                          {"level low", BuddyMenuItem::SortLevelLow, {c, a, b}}};
    for (const Case& k : cases) {
        // Resets the order for each row, so that a row does not start from the previous row's
        // result.
        items = {b, a, c};
        k.sort(items);
        EXPECT_EQ(items, k.order) << k.name;
    }
    // The comparators must be strict, as the standard sort requires: with 5 against 5 neither card
    // comes before the other. Answering true for equal values would break that contract and make
    // the sort's behaviour undefined.
    EXPECT_TRUE(compareClosenessHigh(b, a));
    EXPECT_FALSE(compareClosenessHigh(a, c)) << "strict: equal values are not before";
    EXPECT_FALSE(compareClosenessLow(c, a));
}

}  // namespace
