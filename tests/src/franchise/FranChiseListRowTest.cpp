// The franchise list row by kind: background, emblem place, name place and fit, column places,
// presets, rank text, marks and "icon_you.png"; missing keys and join ways without a caption;
// the "frn_id" its tap button carries.
#include <gtest/gtest.h>

#include <string>

#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "franchise/FranChiseListRow.h"
#include "franchise/FranChiseMark.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/franchise/FranChiseListTestSupport.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::Vec2;
using franchiselist::RowKind;
using franchiselisttest::labelWith;
using franchiselisttest::spriteOf;
using franchiselisttest::text;

// The three signboard numbers differ (2, 3, 4), so a row that swapped two parts of the emblem
// would be caught. Rank 3 is one that has a mark picture, which means a row without the mark lacks
// it because of its kind and not because of its data.
const char kEntry[] =
    R"({"rank":"3","frn_id":"F9","name":"바다 식당","now_size":"4","max_size":"20","join_way":"1",)"
    R"("level":"7","exp":"1500","signboard_base":"2","signboard_center":"3","signboard_border":"4"})";

// Rows are built straight from JSON text, without a request. Each one is added to the scene and
// stays there, so the checks search inside the node that row() returns and earlier rows cannot
// answer for it.
class FranChiseListRowTest : public GCPacketTest {
protected:
    // The tap callback reads the id back from the tapped sender and keeps it in `tapped`. It
    // captures the fixture, so a row's button may be activated only while the fixture lives.
    engine::Node* row(RowKind kind, const std::string& entry = kEntry) {
        engine::Node* r = franchiselist::build(gcpackettest::parse(entry), kind, [this](engine::Ref* s) {
            tapped = franchiselist::franchiseIdOf(s);
        });
        scene->addChild(r);
        return r;
    }
    // Labels are compared by font size, so the expected size is looked up in the preset table
    // rather than written into the cases.
    static int preset(int n) { return LabelTypeManager::getInstance()->preset(n)->fontSize; }
    // Finds the label by its exact text among the row's direct children, then checks its place and
    // size. ASSERT_NE leaves only this helper when the label is missing; the calling test goes on
    // with its next check.
    static void expectLabel(engine::Node* r, const std::string& s, Vec2 anchor, Vec2 at, int presetNo,
                            const char* what) {
        engine::Label* l = labelWith(r, s);
        ASSERT_NE(l, nullptr) << what << ": " << s;
        EXPECT_EQ(l->getAnchorPoint(), anchor) << what;
        EXPECT_EQ(l->getPosition(), at) << what;
        EXPECT_EQ(GCCommonUtil::getFontSize(l), preset(presetNo)) << what;
    }
    // Id from the last tap. It has to be emptied between rows that carry the same id, or a dead
    // button would pass on the value left by the row before.
    std::string tapped;
};

TEST_F(FranChiseListRowTest, EachKindItsLook) {
    // Extra width of the screen. The row widens by it and the right-hand column moves with it,
    // while the emblem, name, members and join way keep their fixed x.
    const float w = GCInfo::getInstance()->getAdditionalWidth();
    const struct {
        RowKind kind;
        const char* background;
        bool rankText, mark, you;
        float emblemX;
        // When set, the name stands at half the row's height and the y in `name` is ignored: {178,
        // 0} is checked as (178, h / 2).
        bool nameMid;
        Vec2 name, members, joinWay;
        int namePreset, columnPreset, levelPreset;
    } cases[] = {
        {RowKind::Ranked,
         "franchise/rank_slot.png",
         true,
         true,
         false,
         318,
         false,
         {427, 121},
         {427, 76},
         {427, 40},
         72,
         73,
         74},
        {RowKind::OwnRanked,
         "franchise/rank_slot_player.png",
         true,
         false,
         true,
         318,
         false,
         {427, 121},
         {427, 76},
         {427, 40},
         72,
         73,
         74},
        {RowKind::Found,
         "franchise/rank_slot_player.png",
         false,
         false,
         false,
         92,
         true,
         {178, 0},
         {666, 108},
         {666, 58},
         75,
         72,
         76},
    };
    for (const auto& c : cases) {
        // The scoped enum has no stream output of its own, so its number labels the failure
        // messages.
        const int k = static_cast<int>(c.kind);
        engine::Node* r = row(c.kind);
        const float h = r->getContentSize().height;
        engine::Scale9Sprite* back = nullptr;
        for (engine::Node* child : r->getChildren())
            if (auto* s = dynamic_cast<engine::Scale9Sprite*>(child)) back = s;
        ASSERT_NE(back, nullptr) << k;
        EXPECT_FALSE(back->isPlaceholder()) << k << ": " << c.background;
        EXPECT_EQ(back->getContentSize(), r->getContentSize()) << k;
        EXPECT_EQ(r->getContentSize().width, back->getOriginalSize().width + w) << k;
        EXPECT_EQ(h, back->getOriginalSize().height) << k;
        // Every kind gets the same entry with rank 3. A missing rank text, mark or "you" picture
        // therefore comes from the kind alone.
        EXPECT_EQ(labelWith(r, fmtChecked(text(138), 3)) != nullptr, c.rankText) << k;
        EXPECT_EQ(spriteOf(r, "buddyitem_rankmark_3.png") != nullptr, c.mark) << k;
        EXPECT_EQ(spriteOf(r, "franchise/icon_you.png") != nullptr, c.you) << k;

        FranChiseMark* emblem = testsupport::findNode<FranChiseMark>(r);
        ASSERT_NE(emblem, nullptr) << k;
        // The middle of the bounding box is compared, so the check holds whatever anchor point the
        // emblem uses.
        EXPECT_EQ(emblem->getBoundingBox().getMidX(), c.emblemX) << k;
        EXPECT_EQ(emblem->getBoundingBox().getMidY(), h / 2) << k;
        EXPECT_EQ(emblem->getContentSize(), engine::Size(125, 125)) << k;
        EXPECT_EQ(std::vector<int>({emblem->getBottomNo(), emblem->getMidNo(), emblem->getTopNo()}),
                  std::vector<int>({2, 3, 4}))
            << k;

        // A left anchor makes x the start of the text, a right anchor its end. Level and
        // experience thus end at 1433 + w however long they are, 23 above and 23 below the middle.
        const Vec2 left(0, 0.5f), right(1, 0.5f);
        expectLabel(r, "바다 식당", left, c.nameMid ? Vec2(c.name.x, h / 2) : c.name, c.namePreset, "name");
        expectLabel(r, fmtChecked(text(189), "4", "20"), left, c.members, c.columnPreset, "members");
        expectLabel(r, GCCommonUtil::getFranchiseCondtion(1), left, c.joinWay, c.columnPreset, "join way");
        expectLabel(r, "Lv.7", right, Vec2(1433 + w, h / 2 + 23), c.levelPreset, "level");
        expectLabel(r, "1500 XP", right, Vec2(1433 + w, h / 2 - 23), c.levelPreset, "experience");

        engine::MenuItemSprite* button = franchiselisttest::tapButtonOf(r);
        ASSERT_NE(button, nullptr) << k;
        // The button is as large as the row, so a tap anywhere on the row counts.
        EXPECT_EQ(button->getContentSize(), r->getContentSize()) << k;
        EXPECT_NE(dynamic_cast<GCScrollMenu*>(button->getParent()), nullptr) << k;
        // Runs the button's callback directly, without a touch, so the row need not be visible on
        // the screen.
        button->activate();
        EXPECT_EQ(tapped, "F9") << k;
        tapped.clear();
    }
}

// The name is fitted by scaling the label. The other keys are left out, so nothing but the name's
// own width and the row's kind decides the result.
TEST_F(FranChiseListRowTest, OnlyTheFoundRowFitsItsNameTo452) {
    const std::string wide = R"({"name":")" + std::string(40, 'W') + R"("})";
    const std::string narrow = R"({"name":"ab"})";
    for (RowKind kind : {RowKind::Found, RowKind::Ranked}) {
        engine::Label* longName = labelWith(row(kind, wide), std::string(40, 'W'));
        ASSERT_NE(longName, nullptr);
        // Without this the test would prove nothing: a name already narrower than 452 needs no
        // scaling in either kind.
        ASSERT_GT(longName->getContentSize().width, 452);
        if (kind == RowKind::Found) {
            // The content size ignores the label's own scale, so the shown width is the product. A
            // text 904 wide would need scale 0.5. Both axes must shrink alike, or the letters
            // would be distorted.
            EXPECT_NEAR(longName->getContentSize().width * longName->getScaleX(), 452, 0.01);
            EXPECT_FLOAT_EQ(longName->getScaleX(), longName->getScaleY());
        } else {
            EXPECT_FLOAT_EQ(longName->getScale(), 1) << "the ranking never scales its names";
        }
        // Fitting only shrinks. A short name keeps scale 1 instead of being stretched to 452.
        engine::Label* shortName = labelWith(row(kind, narrow), "ab");
        ASSERT_NE(shortName, nullptr);
        EXPECT_FLOAT_EQ(shortName->getScale(), 1);
    }
}

TEST_F(FranChiseListRowTest, JoinWaysWithoutACaptionAndMissingKeys) {
    const struct {
        // A piece of JSON with its trailing comma, put in front of the "frn_id" key. The empty
        // piece leaves the key out, and a missing join way must read like "0", giving text 186.
        const char* way;
        std::string shown;
    } cases[] = {{R"("join_way":"0",)", text(186)},
                 {R"("join_way":"2",)", text(188)},
                 {R"("join_way":"3",)", ""},
                 {R"("join_way":"-1",)", ""},
                 {"", text(186)}};
    for (const auto& c : cases) {
        engine::Node* r = row(RowKind::Found, std::string("{") + c.way + R"("frn_id":"X"})");
        EXPECT_NE(labelWith(r, c.shown), nullptr) << c.way;
    }
    // Nothing at all: empty texts, rank 0 without a mark, emblem parts 0, an empty id.
    engine::Node* bare = row(RowKind::Ranked, "{}");
    // Missing texts come out empty inside their frames, so "Lv." and " XP" stay. The rank is
    // formatted as a number and shows 0.
    EXPECT_NE(labelWith(bare, fmtChecked(text(189), "", "")), nullptr);
    EXPECT_NE(labelWith(bare, "Lv."), nullptr);
    EXPECT_NE(labelWith(bare, " XP"), nullptr);
    EXPECT_NE(labelWith(bare, fmtChecked(text(138), 0)), nullptr);
    for (int m = 1; m <= 5; ++m)
        EXPECT_EQ(spriteOf(bare, "buddyitem_rankmark_" + std::to_string(m) + ".png"), nullptr);
    FranChiseMark* emblem = testsupport::findNode<FranChiseMark>(bare);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->getBottomNo() + emblem->getMidNo() + emblem->getTopNo(), 0);
    franchiselisttest::tapButtonOf(bare)->activate();
    EXPECT_EQ(tapped, "");
    // A reply list that is no array reads as empty.
    EXPECT_TRUE(franchiselist::listOf(gcpackettest::parse(R"({"rc_list":"x"})"), "rc_list").empty());
    // Here the root itself is an array and has no keys to look up, which must also give an empty
    // list and not an error.
    EXPECT_TRUE(franchiselist::listOf(gcpackettest::parse("[1]"), "rc_list").empty());
    EXPECT_EQ(franchiselist::listOf(gcpackettest::parse(R"({"rc_list":[1,2]})"), "rc_list").size(), 2u);
}

// Server texts may hold percent signs and must never serve as a format string. If "%%" were
// formatted, one sign would be lost; if "%s" were, it would ask for an argument nobody passed. As
// arguments of fmtChecked, "%d" and "%s" are inserted unchanged.
TEST_F(FranChiseListRowTest, TextsFromTheServerAreShownAsTheyCome) {
    for (RowKind kind : {RowKind::Ranked, RowKind::Found}) {
        engine::Node* r =
            row(kind, R"({"name":"%s%n%x","now_size":"%d","max_size":"%s","level":"%n","exp":"%%"})");
        EXPECT_NE(labelWith(r, "%s%n%x"), nullptr);
        EXPECT_NE(labelWith(r, fmtChecked(text(189), "%d", "%s")), nullptr);
        EXPECT_NE(labelWith(r, "Lv.%n"), nullptr);
        EXPECT_NE(labelWith(r, "%% XP"), nullptr);
    }
}

}  // namespace
