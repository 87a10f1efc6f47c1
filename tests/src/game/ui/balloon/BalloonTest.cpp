// Balloons: the bubble kinds and tails, text sizing and wrapping, the object-state balloons of the
// table, the keep's balloons, the touch rectangle and opacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/balloon/KeepBalloons.h"
#include "game/ui/balloon/ObjectBalloons.h"
#include "src/game/GameTestSupport.h"
#include "src/game/character/WalkerTestSupport.h"

using namespace engine;

namespace {

// Builds balloons directly, mostly without a scene, and checks their size, children, text and
// positions against sample sprite frames. A bubble balloon holds its bubble as first child and its
// tail, if it has one, as second, while an object-state balloon takes the size of its frame and
// may carry a content node and a number label. Creation that cannot succeed returns null, and some
// refusals also leave an entry in the assert journal. The frame cache and the journal are shared
// by the whole process, so set-up fills and clears them and tear-down empties the cache.
class BalloonTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetState(1700000000, walkertest::kSql);
        walkertest::writeContent();
        walkertest::addBalloonFrames();
        // Cleared last, so entries made while the sample content was being set up cannot satisfy a
        // later check.
        Journal::instance().clear("assert");
    }
    // Some tests take single frames out of the shared cache; dropping the rest here lets the next
    // set-up start from an empty one.
    void TearDown() override { SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    // The sprite children of a balloon other than its picture or bubble, in child order.
    static std::vector<Node*> childrenAfterFirst(Node* b) {
        std::vector<Node*> out;
        const auto& c = b->getChildren();
        for (size_t i = 1; i < c.size(); ++i) out.push_back(c.at(i));
        return out;
    }
    static bool asserted(const std::string& needle) { return Journal::instance().contains("assert", needle); }
};

TEST_F(BalloonTest, TailsStandOnTheirSideAtTheOffset) {
    // The offset is the fraction of the side at which the tail stands: 0.25 of a height of 64
    // gives y 16, and 0.5 of a width of 148 gives x 74. Across the side the tail is tucked into
    // the bubble, by 4 at top and bottom (100 - 4 = 96) and by 6 at left and right (148 - 6 =
    // 142). The last row passes a value outside the enum, which must act as no tail.
    struct Case {
        int kind;
        Size size;
        Balloon::TailType tail;
        float offset;
        bool hasTail;
        Vec2 position, anchor;
    } cases[] = {
        {1, Size(148, 64), Balloon::kTailBottom, 0.5f, true, Vec2(74, 4), Vec2(0.5f, 1)},
        {0, Size(148, 64), Balloon::kTailRight, 0.25f, true, Vec2(142, 16), Vec2(0, 0.5f)},
        {2, Size(200, 100), Balloon::kTailTop, 0.25f, true, Vec2(50, 96), Vec2(0.5f, 0)},
        {0, Size(200, 100), Balloon::kTailLeft, 0.5f, true, Vec2(6, 50), Vec2(1, 0.5f)},
        {1, Size(100, 64), Balloon::kTailNone, 0.5f, false, Vec2(), Vec2()},
        {1, Size(100, 64), static_cast<Balloon::TailType>(7), 0.5f, false, Vec2(), Vec2()},
    };
    for (const Case& c : cases) {
        Scale9SpriteBalloon* b = Scale9SpriteBalloon::create(c.kind, c.size, c.tail, c.offset);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getContentSize(), c.size);
        EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // The bubble alone makes one child, bubble and tail make two. This has to hold before the
        // second child is read below.
        ASSERT_EQ(b->getChildrenCount(), c.hasTail ? 2u : 1u) << "kind " << c.kind << " tail " << c.tail;
        EXPECT_EQ(b->getChildren().at(0)->getContentSize(), c.size) << "the bubble fills the balloon";
        if (c.hasTail) {
            Node* tail = b->getChildren().at(1);
            EXPECT_EQ(tail->getPosition(), c.position) << "kind " << c.kind << " tail " << c.tail;
            // The tail is anchored at the edge that meets the bubble, so it grows outwards: a
            // bottom tail hangs from its top middle (0.5, 1), a right one starts at its left
            // middle (0, 0.5).
            EXPECT_EQ(tail->getAnchorPoint(), c.anchor);
        }
    }
}

TEST_F(BalloonTest, AnUnknownBubbleKindIsRefusedAndLogged) {
    // The values just outside the kinds 0, 1 and 2 that the other tests build.
    for (int kind : {-1, 3}) {
        // Emptied for each kind, or the entry of the first would pass the check for the second.
        Journal::instance().clear("assert");
        EXPECT_EQ(Scale9SpriteBalloon::create(kind, Size(100, 64), Balloon::kTailBottom, 0.5f), nullptr);
        EXPECT_TRUE(asserted("function:init line:")) << kind;
    }
    // Kind 2 is a valid kind, so this null comes from the missing picture and not from the range
    // check.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("share_balloontable9_2.png");
    EXPECT_EQ(Scale9SpriteBalloon::create(2, Size(100, 64), Balloon::kTailBottom, 0.5f), nullptr)
        << "no bubble picture, no balloon";
}

TEST_F(BalloonTest, TextBalloonFitsItsTextOrWrapsInsideAGivenWidth) {
    // A zero size asks for a bubble fitted to the text. The second size holds the margins, 24 at
    // each side and 8 above and below, so 48 is added to the label's width and 16 to its height.
    TextBalloon* fit = TextBalloon::create(1, 50, "Hello", Size(0, 0), Size(24, 8), Balloon::kTailBottom,
                                           0.5f, TextHAlignment::CENTER, TextVAlignment::CENTER);
    ASSERT_NE(fit, nullptr);
    const Size label = fit->getLabel()->getContentSize();
    // Makes sure that the height of 64 checked below comes from the lower limit and not from the
    // label itself.
    ASSERT_LT(label.height + 16, 64) << "a one-line label is lower than the least height";
    EXPECT_FLOAT_EQ(fit->getContentSize().width, label.width + 48);
    EXPECT_FLOAT_EQ(fit->getContentSize().height, 64) << "raised to 64";
    EXPECT_EQ(fit->getLabel()->getPosition(), Vec2(fit->getContentSize().width / 2, 32));
    EXPECT_EQ(fit->getText(), "Hello");

    const std::string longText =
        "a long sentence that cannot stand on one line of the bubble at all, not even close";
    // A width of 300 with a height of 0 fixes the width and leaves the height to follow the
    // wrapped text. The label gets 300 - 2 * 24 = 252.
    TextBalloon* wrapped =
        TextBalloon::create(1, 50, longText, Size(300, 0), Size(24, 8), Balloon::kTailBottom, 0.5f,
                            TextHAlignment::CENTER, TextVAlignment::CENTER);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 300);
    EXPECT_LE(wrapped->getLabel()->getContentSize().width, 252) << "wraps at 300 less both margins";
    EXPECT_GT(wrapped->getLabel()->getStringNumLines(), 1);
    // The same lower limit of 64 holds for wrapped text; above it the height is the label's plus 2
    // * 8.
    EXPECT_FLOAT_EQ(wrapped->getContentSize().height,
                    std::max(64.f, wrapped->getLabel()->getContentSize().height + 16));

    // Size and label position are kept from before the change, since setText() replaces the string
    // but must not lay the bubble out again.
    const Size before = fit->getContentSize();
    const Vec2 labelAt = fit->getLabel()->getPosition();
    fit->setText(longText);
    EXPECT_EQ(fit->getText(), longText);
    EXPECT_EQ(fit->getContentSize(), before) << "a longer text keeps the bubble";
    EXPECT_EQ(fit->getLabel()->getPosition(), labelAt);
}

TEST_F(BalloonTest, SortingPutsTheHighestTagFirst) {
    std::vector<Node*> nodes;
    // A mixed order, so that neither leaving the list as it is nor reversing it gives the expected
    // 15, 7, 3.
    for (int tag : {3, 15, 7}) {
        Node* n = Node::create();
        n->setTag(tag);
        nodes.push_back(n);
    }
    Balloon::sortWithTagHigh(nodes);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->getTag(), 15);
    EXPECT_EQ(nodes[1]->getTag(), 7);
    EXPECT_EQ(nodes[2]->getTag(), 3);
}

TEST_F(BalloonTest, TouchesCountOnlyInsideTheBubble) {
    Scene* scene = Scene::create();
    Scale9SpriteBalloon* b = Scale9SpriteBalloon::create(1, Size(148, 64), Balloon::kTailBottom, 0.5f);
    ASSERT_NE(b, nullptr);
    b->setPosition(Vec2(500, 300));  // centred: the bubble spans (426, 268) to (574, 332)
    scene->addChild(b);
    // Points one unit inside a corner and one unit beyond the left, right and top edges. The last
    // lies 6 below the lower edge at 268, where the tail hangs down, and must not count as a touch
    // on the bubble.
    struct Case {
        Vec2 at;
        bool inside;
    } cases[] = {{Vec2(500, 300), true},  {Vec2(427, 269), true},
                 {Vec2(425, 300), false}, {Vec2(575, 300), false},
                 {Vec2(500, 333), false}, {Vec2(500, 262), false} /* over the tail */};
    for (const Case& c : cases) {
        Touch* t = Touch::create(0, c.at);
        EXPECT_EQ(b->containsTouch(t), c.inside) << c.at.x << "," << c.at.y;
    }
}

TEST_F(BalloonTest, OpacityReachesTheDirectChildren) {
    TextBalloon* b = TextBalloon::create(1, 50, "Hi", Size(0, 0), Size(24, 8), Balloon::kTailBottom, 0.5f,
                                         TextHAlignment::CENTER, TextVAlignment::CENTER);
    ASSERT_NE(b, nullptr);
    b->setOpacity(90);
    EXPECT_EQ(b->getOpacity(), 90);
    // Each direct child must take the value itself: the bubble, the tail and the label.
    for (Node* child : b->getChildren()) EXPECT_EQ(child->getOpacity(), 90);
}

TEST_F(BalloonTest, EveryObjectStateBalloonIsItsFrameWithItsContent) {
    // (balloon, frame size, content position or none)
    struct Case {
        Balloon* balloon;
        Size size;
        bool hasContent;
        Vec2 contentAt;
    };
    // No two rows share a frame size, so a balloon built from another row's frame fails on its
    // size. Content stands at half the width (131 / 2 = 65.5), and where a height is written as a
    // difference it is measured down from the top edge, as in 130 - 92 = 38.
    const Case cases[] = {
        {CookReadyBalloon::create(), Size(100, 110), false, Vec2()},
        {CookCompleteBalloon::create(2, 7), Size(150, 160), true, Vec2(75, 104)},
        {HelpEnableBalloon::create(3), Size(120, 130), true, Vec2(60, 130 - 92)},
        {HelpRequestBalloon::create("u1"), Size(130, 140), true, Vec2(65, 140 - 95)},
        {HelpProcBalloon::create("u1"), Size(131, 141), true, Vec2(65.5f, 141 - 62)},
        {AlbaEnableBalloonArea::create(), Size(90, 91), false, Vec2()},
        {AlbaEnableBalloonAll::create(), Size(92, 93), false, Vec2()},
        {AlbaEnableBalloonEach::create(), Size(94, 95), false, Vec2()},
        {AlbaEnableBalloonReserved::create("u2"), Size(132, 150), true, Vec2(66, 150 - 103)},
        {AlbaRequestBalloon::create("u2"), Size(133, 142), true, Vec2(66.5f, 142 - 95)},
        {AlbaProcBalloon::create("u2"), Size(134, 143), true, Vec2(67, 143 - 62)},
        {TouchRewardBalloon::create(gametest::writableDir() + "files/gm/food_1.png"), Size(64, 64), false,
         Vec2()},
        {TimeOverBalloon::create(), Size(96, 97), false, Vec2()},
        {BatchHarvestBalloon::create(), Size(98, 99), false, Vec2()},
        {PromoTouchRewardBalloonHelp::create(), Size(100, 101), false, Vec2()},
        {PromoTouchRewardBalloonAlba::create(), Size(102, 103), false, Vec2()},
        {PromoTouchRewardBalloonAdGacha::create(), Size(104, 105), false, Vec2()},
        {AdRewardBalloon::create(RewardInfo(2, 0, 300)), Size(160, 120), true, Vec2(80, 56)},
        {InstallBalloon::create(), Size(106, 107), false, Vec2()},
    };
    int i = 0;
    for (const Case& c : cases) {
        ASSERT_NE(c.balloon, nullptr) << "row " << i;
        // An unchecked cast, so each balloon in the table has to be an ObjectStateBalloon. The row
        // name taken from its kind then tells which one failed.
        auto* s = static_cast<ObjectStateBalloon*>(c.balloon);
        EXPECT_EQ(s->getContentSize(), c.size) << ObjectStateBalloon::row(s->getKind()).name;
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // Also guards the position check below, which goes through the content pointer.
        ASSERT_EQ(s->getContent() != nullptr, c.hasContent) << ObjectStateBalloon::row(s->getKind()).name;
        if (c.hasContent) {
            EXPECT_EQ(s->getContent()->getPosition(), c.contentAt)
                << ObjectStateBalloon::row(s->getKind()).name;
        }
        ++i;
    }
    auto* help = HelpEnableBalloon::create(3);
    EXPECT_FLOAT_EQ(help->getContent()->getScale(), 0.7f);
    auto* cooked = CookCompleteBalloon::create(2, 12345);
    // The icon's own size does not matter: it is scaled until its drawn height is 80. The content
    // of the ad reward balloon further down is fitted to 36 in the same way.
    EXPECT_FLOAT_EQ(cooked->getContent()->getContentSize().height * cooked->getContent()->getScaleY(), 80);
    EXPECT_EQ(cooked->getNumLabel()->getString(), "12,345");
    EXPECT_EQ(cooked->getNumLabel()->getPosition(), Vec2(75, 48));
    auto* ad = AdRewardBalloon::create(RewardInfo(2, 0, 300));
    EXPECT_FLOAT_EQ(ad->getContent()->getContentSize().height * ad->getContent()->getScaleY(), 36);
    // A balloon without a count has no number label at all, so callers must expect null here.
    EXPECT_EQ(CookReadyBalloon::create()->getNumLabel(), nullptr);
}

TEST_F(BalloonTest, AMissingFrameGivesNoBalloon) {
    // The other frames stay in the cache, so this null is due to the one frame taken out. The
    // touch reward balloon is built from an image path instead and fails on a path that does not
    // exist.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("objectballoon_timeover.png");
    EXPECT_EQ(TimeOverBalloon::create(), nullptr);
    EXPECT_EQ(TouchRewardBalloon::create("no/such/icon.png"), nullptr);
}

TEST_F(BalloonTest, MaterialBalloonShowsItsCountsAndTheBonusPlateOnlyAboveZero) {
    // The arguments after the first are the count and the bonus; a bonus of 0 still builds the
    // plate, but hidden.
    MaterialBalloon* b = MaterialBalloon::create(3, 12345, 0);
    ASSERT_NE(b, nullptr);
    const Size s = b->getContentSize();
    EXPECT_EQ(s, Size(150, 160));
    ASSERT_NE(b->getContent(), nullptr);
    EXPECT_EQ(b->getContent()->getPosition(), Vec2(75, 104));
    EXPECT_FLOAT_EQ(b->getContent()->getContentSize().height * b->getContent()->getScaleY(), 80);
    EXPECT_EQ(b->getNumLabel()->getString(), "12,345");
    EXPECT_EQ(b->getNumLabel()->getPosition(), Vec2(75, 48));
    ASSERT_NE(b->getBonusTable(), nullptr);
    // The balloon is 150 wide, so a plate centred at x 150 stands half outside it.
    EXPECT_EQ(b->getBonusTable()->getPosition(), Vec2(150, 77)) << "centred on the right edge";
    EXPECT_EQ(b->getBonusLabel()->getPosition(), Vec2(30, 18));
    EXPECT_FALSE(b->getBonusTable()->isVisible());
    // The plate made at creation is reused: a value above zero shows it with a plus sign, and
    // going back to 0 hides it again.
    b->setBonusNum(5);
    EXPECT_TRUE(b->getBonusTable()->isVisible());
    EXPECT_EQ(b->getBonusLabel()->getString(), "+5");
    b->setBonusNum(0);
    EXPECT_FALSE(b->getBonusTable()->isVisible());
    b->setNum(1000);
    EXPECT_EQ(b->getNumLabel()->getString(), "1,000");
    // A bonus given at creation must show the plate without a call to setBonusNum().
    EXPECT_TRUE(MaterialBalloon::create(3, 1, 2)->getBonusTable()->isVisible());
}

TEST_F(BalloonTest, KeepFoodBalloonTakesTheFrameOfItsFoodType) {
    struct Case {
        int food;
        const char* frame;  // null: no balloon
    } cases[] = {{1, "keepfoodballoon_burger.png"},
                 {2, "keepfoodballoon_side.png"},
                 {3, "keepfoodballoon_drink.png"},
                 {4, "keepfoodballoon_special.png"},
                 {5, nullptr},
                 {77, nullptr}};
    for (const Case& c : cases) {
        // Without this an entry left by food type 5 would pass the check for 77.
        Journal::instance().clear("assert");
        KeepFoodBalloon* b = KeepFoodBalloon::create(c.food, 2500);
        if (!c.frame) {
            EXPECT_EQ(b, nullptr) << c.food;
            // A food type with no frame is refused with an assert entry as well as a null, so the
            // caller has to check the pointer.
            EXPECT_TRUE(asserted("function:init")) << c.food;
            continue;
        }
        ASSERT_NE(b, nullptr) << c.food;
        // The expected size is read from the cached frame, so the check follows the sample picture
        // and fails if two food types of different size are mixed up.
        const Size frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame)->getOriginalSize();
        EXPECT_EQ(b->getContentSize(), frame) << c.food;
        EXPECT_EQ(b->getNumLabel()->getString(), "2,500");
        // The number is centred across the frame and stands 20 below its top edge.
        EXPECT_EQ(b->getNumLabel()->getPosition(), Vec2(frame.width / 2, frame.height - 20));
    }
    KeepFoodBalloon* b = KeepFoodBalloon::create(1, 3);
    // A later change of the count must go through the same grouping by thousands as the count
    // given at creation.
    b->setNum(12000);
    EXPECT_EQ(b->getNumLabel()->getString(), "12,000");
    KeepIncomeBalloon* income = KeepIncomeBalloon::create();
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->getContentSize(), Size(64, 64)) << "the gold icon";
}

}  // namespace
