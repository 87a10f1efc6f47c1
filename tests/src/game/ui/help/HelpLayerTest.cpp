// The resource bars' help balloons: the kinds' rows, lines and button as a table, the balloon's
// height and place, the figures' texts, the ruby button, and closing by touch and back key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/text/Label.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/help/HelpLayerGold.h"
#include "game/ui/help/HelpLayerHeart.h"
#include "game/ui/help/HelpLayerPopular.h"
#include "game/ui/help/HelpLayerPurify.h"
#include "game/ui/help/HelpLayerRuby.h"
#include "game/ui/help/HelpLayerXp.h"
#include "src/game/ui/control/ShopWindowFixture.h"

using namespace engine;

namespace {

// The point most balloons here are opened at. The expected positions are worked out from it, so
// moving it also means checking the fixed touch points that have to fall outside the balloon.
const Vec2 kPoint(600, 900);

// Expected texts come from the same dictionary as the balloon's, so rewording an entry does not
// break the tests.
std::string dic(const char* key) {
    return DownDic::getInstance()->get(key);
}

// Opens balloons and keeps a reference to each, so a test can ask a closed one for its parent or
// its button.
class HelpLayerTest : public ShopWindowFixture {
protected:
    HelpLayer* open(HelpLayer* help) {
        EXPECT_NE(help, nullptr);
        if (!help) return nullptr;
        help->retain();
        // The deleter takes the balloon off the scene and gives back the reference from retain. It
        // runs when the fixture object is destroyed, which is after TearDown, so balloons a test
        // leaves open stay until then.
        held.emplace_back(help, [](HelpLayer* h) {
            h->removeFromParent();
            h->release();
        });
        scene->addChild(help);
        TestDriver::advance(0.3f);
        return help;
    }
    static std::vector<std::string> lines(HelpLayer* h) {
        std::vector<std::string> out;
        for (Label* l : h->getLineLabels()) out.push_back(l->getString());
        return out;
    }
    std::vector<std::unique_ptr<HelpLayer, std::function<void(HelpLayer*)>>> held;
};

struct KindCase {
    const char* name;
    // A function and not a finished balloon, because the table is built when the tests are
    // registered, before SetUp has prepared the engine.
    std::function<HelpLayer*()> make;
    int row;
    size_t lines;
    bool button;
};

// The fixture already derives from GoogleTest's Test class, so the parameter comes in through the
// interface alone.
class HelpKinds : public HelpLayerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(HelpKinds, RowLinesButtonAndLayout) {
    const KindCase& c = GetParam();
    HelpLayer* h = open(c.make());
    ASSERT_NE(h, nullptr);
    HelpData* row = DataDB::getInstance()->getHelpData(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(h->getTitleLabel()->getString(), row->getName());
    EXPECT_EQ(h->getDescriptionLabel()->getString(), row->getDesc());
    EXPECT_EQ(h->getLineLabels().size(), c.lines);
    EXPECT_EQ(h->getButton() != nullptr, c.button);

    // 35, the title, 40, the lines 8 apart and 40 after them, the description, the button and 40,
    // and 35.
    float height = 35 + h->getTitleLabel()->getContentSize().height + 40;
    if (c.lines > 0) {
        for (Label* l : h->getLineLabels()) height += l->getContentSize().height;
        // Three lines have two gaps, 8 x 2 = 16, and then the 40. The check for lines above also
        // guards the unsigned subtraction, which would wrap round for 0.
        height += 8 * static_cast<float>(c.lines - 1) + 40;
    }
    height += h->getDescriptionLabel()->getContentSize().height;
    if (c.button) height += h->getButton()->getContentSize().height + 40;
    height += 35;
    Scale9SpriteBalloon* b = h->getBalloon();
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getContentSize().height, height);
    EXPECT_FLOAT_EQ(b->getContentSize().width, 560);
    // The position is the lower left corner: 600 - 280 = 320 across, and the height below 900,
    // which puts the top edge at the point.
    EXPECT_EQ(b->getPosition(), Vec2(kPoint.x - 280, kPoint.y - height));
    EXPECT_EQ(h->getTitleLabel()->getPosition(), Vec2(kPoint.x, kPoint.y - 35));
    // Anchored at its top middle, the title has its top edge 35 below the point, at 865.
    EXPECT_EQ(h->getTitleLabel()->getAnchorPoint(), Vec2(0.5f, 1));
    const float descTop = h->getDescriptionLabel()->getPositionY();
    // The first line and the description compete for the same place, 40 below the title. The
    // description takes it when there are no lines.
    if (c.lines == 0)
        EXPECT_FLOAT_EQ(descTop, kPoint.y - 35 - h->getTitleLabel()->getContentSize().height - 40)
            << "no lines: the description follows the title after 40";
    else
        EXPECT_FLOAT_EQ(h->getLineLabels()[0]->getPositionY(),
                        kPoint.y - 35 - h->getTitleLabel()->getContentSize().height - 40);
}

// Each kind is tied to its own help row, 1 to 6, and Ruby alone has a button. The last argument
// names the tests after the kind; GoogleTest needs these names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HelpKinds,
    ::testing::Values(KindCase{"Xp", [] { return HelpLayerXp::create(kPoint, 10, 20); }, 1, 3, false},
                      KindCase{"Gold", [] { return HelpLayerGold::create(kPoint); }, 2, 0, false},
                      KindCase{"Ruby", [] { return HelpLayerRuby::create(kPoint, [](Ref*) {}); }, 3, 0, true},
                      KindCase{"Purify", [] { return HelpLayerPurify::create(kPoint, 5); }, 4, 1, false},
                      KindCase{"Popular", [] { return HelpLayerPopular::create(kPoint, 7, 2); }, 5, 2, false},
                      KindCase{"Heart", [] { return HelpLayerHeart::create(kPoint); }, 6, 0, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(HelpLayerTest, TheWorkedHeight) {
    // A title 40 high and a description 120 high: 270, spanning 280 on either side.
    HelpLayer* h = open(HelpLayerGold::create(kPoint));
    ASSERT_NE(h, nullptr);
    const float title = h->getTitleLabel()->getContentSize().height;
    const float desc = h->getDescriptionLabel()->getContentSize().height;
    EXPECT_FLOAT_EQ(h->getBalloon()->getContentSize().height, 35 + title + 40 + desc + 35);
    EXPECT_FLOAT_EQ(35 + 40 + 40 + 120 + 35, 270);
    // For this point the box runs from 320 to 880 across, with its top at 900.
    const Rect box = h->getBalloon()->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), kPoint.x - 280);
    EXPECT_FLOAT_EQ(box.getMaxX(), kPoint.x + 280);
    EXPECT_FLOAT_EQ(box.getMaxY(), kPoint.y) << "the top edge at the point, the tail above it";
}

TEST_F(HelpLayerTest, FigureLines) {
    struct Case {
        std::function<HelpLayer*()> make;
        std::vector<std::string> lines;
    };
    // The rate is cut, not rounded: 1,234,567 of 2,000,000 is 61.7 and shows 61%. It is not capped
    // at 100, and a target of 0 gives 0% where a division would fail. The 10,000,000,000 row needs
    // more than 32 bits, and the negative figure keeps its sign in front of the grouped digits.
    const Case cases[] = {
        {[] { return HelpLayerXp::create(kPoint, 1234567, 2000000); },
         {dic("help_xp_curr") + " 1,234,567", dic("help_xp_target") + " 2,000,000",
          dic("help_xp_rate") + " 61%"}},
        {[] { return HelpLayerXp::create(kPoint, 3000, 2000); },
         {dic("help_xp_curr") + " 3,000", dic("help_xp_target") + " 2,000", dic("help_xp_rate") + " 150%"}},
        {[] { return HelpLayerXp::create(kPoint, 10000000000LL, 20000000000LL); },
         {dic("help_xp_curr") + " 10,000,000,000", dic("help_xp_target") + " 20,000,000,000",
          dic("help_xp_rate") + " 50%"}},
        {[] { return HelpLayerXp::create(kPoint, 500, 0); },
         {dic("help_xp_curr") + " 500", dic("help_xp_target") + " 0", dic("help_xp_rate") + " 0%"}},
        {[] { return HelpLayerPurify::create(kPoint, -1234); }, {dic("help_purify_curr") + " -1,234"}},
        {[] { return HelpLayerPopular::create(kPoint, 2147483647, 3); },
         {dic("help_popular_curr") + " 2,147,483,647", dic("help_popular_guest_num") + " 3"}},
    };
    for (const Case& c : cases) {
        HelpLayer* h = open(c.make());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(lines(h), c.lines);
    }
    // Multiplying INT64_MAX by 100 first would not fit in 64 bits, so the rate has to be worked
    // out another way and still come to 200.
    EXPECT_EQ(HelpLayerXp::rate(INT64_MAX, INT64_MAX / 2), 200) << "no overflow";
}

TEST_F(HelpLayerTest, RubyButtonBuysOnceAndCloses) {
    int bought = 0;
    // A marker that is not null and is never followed, so finding null afterwards proves that the
    // callback was handed null.
    Ref* sender = reinterpret_cast<Ref*>(1);
    HelpLayer* h = open(HelpLayerRuby::create(kPoint, [&](Ref* s) {
        ++bought;
        sender = s;
    }));
    ASSERT_NE(h, nullptr);
    tap(h->getButton());
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(sender, nullptr) << "called with no sender";
    // Turned off by the tap itself, before the closing has run, so a quick second tap cannot buy
    // again.
    EXPECT_FALSE(h->getButton()->isEnabled());
    TestDriver::advance(0.3f);
    EXPECT_EQ(h->getParent(), nullptr);
    // The balloon is off the scene but still held, so its button can be asked for its place. A tap
    // there must not buy a second time.
    tap(h->getButton());
    EXPECT_EQ(bought, 1);

    HelpLayer* idle = open(HelpLayerRuby::create(kPoint, nullptr));
    ASSERT_NE(idle, nullptr);
    tap(idle->getButton());
    TestDriver::advance(0.3f);
    EXPECT_NE(idle->getParent(), nullptr) << "an empty callback leaves the balloon open";
    EXPECT_TRUE(idle->getButton()->isEnabled());
    // Well to the right of the balloon, which ends at 880.
    TestDriver::tap(Vec2(1800, 100));
    TestDriver::advance(0.3f);
    EXPECT_EQ(idle->getParent(), nullptr) << "any other touch closes it";
}

TEST_F(HelpLayerTest, ATouchInsideOrOutsideOrTheBackKeyCloses) {
    // The three ways in turn: 0 touches the middle of the balloon, 1 a point left of its edge at
    // 320, and 2 hands the back key to the handler.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        HelpLayer* h = open(HelpLayerHeart::create(kPoint));
        ASSERT_NE(h, nullptr);
        if (how == 0) TestDriver::tap(centreOf(h->getBalloon()));
        if (how == 1) TestDriver::tap(Vec2(100, 100));
        if (how == 2) h->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        TestDriver::advance(0.3f);
        EXPECT_EQ(h->getParent(), nullptr);
    }
    HelpLayer* h = open(HelpLayerHeart::create(kPoint));
    h->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
    TestDriver::advance(0.3f);
    EXPECT_NE(h->getParent(), nullptr) << "other keys do nothing";
}

TEST_F(HelpLayerTest, AMissingHelpRowStillShowsAndCloses) {
    // Row 2 is the one the gold balloon reads. It must be gone before the balloon is created,
    // since the texts are filled from it.
    addDataRows("DELETE FROM t_help WHERE no = 2;");
    HelpLayer* h = open(HelpLayerGold::create(kPoint));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->getTitleLabel()->getString(), "");
    EXPECT_EQ(h->getDescriptionLabel()->getString(), "");
    TestDriver::tap(Vec2(100, 100));
    TestDriver::advance(0.3f);
    EXPECT_EQ(h->getParent(), nullptr);
}

TEST_F(HelpLayerTest, Screenshot) {
    // Under the experience bar, as the main scene opens it.
    HelpLayer* h = open(HelpLayerXp::create(Vec2(363, 1080 - 82), 1234567, 2000000));
    ASSERT_NE(h, nullptr);
    screenshot("help_balloon_xp");
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(screenshotPath("help_balloon_xp")));
    auto pixel = [&](float x, float y) {
        // Takes y from the bottom as the scene does and flips it for the image: 1004 becomes row
        // 1079 - 1004 = 75 at a height of 1080.
        const Color4B c = image->getPixel(static_cast<int>(x), image->getHeight() - 1 - static_cast<int>(y));
        return Color3B(c.r, c.g, c.b);
    };
    const Rect box = h->getBalloon()->getBoundingBox();
    // The balloon spans 83 to 643 across, so the samples are at 103, inside its left edge, and at
    // 683, on the backdrop to its right.
    const Color3B inside = pixel(box.getMinX() + 20, box.getMidY());
    const Color3B outside = pixel(box.getMaxX() + 40, box.getMidY());
    EXPECT_NE(inside, outside) << "the balloon over the dimmed backdrop";
    // Six above the top edge there is backdrop on either side, so a different colour at the point
    // itself has to be the tail.
    EXPECT_NE(pixel(363, 1080 - 82 + 6), outside) << "the tail above the balloon's top, at the point";
    image->release();
}

}  // namespace
