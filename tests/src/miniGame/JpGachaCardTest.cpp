// Both gacha cards through one set of cases: states, faces, movements and the owner's reports, on
// the packaged card sheet and armatures.
#include <gtest/gtest.h>

#include <string>

#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "engine/armature/ArmatureAnimation.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "miniGame/JpGachaCard.h"
#include "src/base/ui/UiFixture.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

// Counts the owner's two reports for either twin.
struct Owner : JpGachaCardDelegate, JpStepGachaCardDelegate {
    // Both card types report into the same two counters, so one set of expectations serves either
    // of them.
    int touched = 0;
    int opened = 0;
    void jpGachaCardTouched(JpGachaCard*) override { ++touched; }
    void jpGachaCardOpened(JpGachaCard*) override { ++opened; }
    void jpStepGachaCardTouched(JpStepGachaCard*) override { ++touched; }
    void jpStepGachaCardOpened(JpStepGachaCard*) override { ++opened; }
};

// The tests run once per card type. The base class depends on the template parameter, which is why
// the test bodies reach its members through this->.
template <class Card>
class GachaCardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_jpgacha.plist")));
        // Registers armatures for grades 1 to 3 and no others. The test for cards without an
        // armature relies on 0 and 4 being absent.
        for (int grade = 1; grade <= 3; ++grade)
            ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(
                DownFileUtils::getInstance()->getJpGachaPath("jpgacha_anim/gotcha_" + std::to_string(grade) +
                                                             ".ExportJson"));
    }
    // Puts the card at (960, 540), the point the tap tests aim at. It returns null when creation
    // fails, so callers assert first. Without withOwner the card gets a null delegate.
    Card* deal(int grade, const RewardInfo& reward = RewardInfo(2, 0, 500), bool withOwner = true) {
        Card* card = Card::create(withOwner ? &owner : nullptr, grade, reward);
        if (card) {
            card->setPosition(960, 540);
            scene->addChild(card);
        }
        return card;
    }
    static std::string movement(Card* card) {
        // A card without an armature reads as an empty name, so the helper can be used on any
        // grade.
        return card->getArmature() ? card->getArmature()->getAnimation()->getCurrentMovementID() : "";
    }
    // One movement of 30 frames at 60 frames a second.
    static void stepMovement() { engine::TestDriver::step(31); }
    // Cards keep reporting to this object through a pointer. Each test has its own fixture, so the
    // counts start at zero.
    Owner owner;
};

using Twins = ::testing::Types<JpGachaCard, JpStepGachaCard>;
TYPED_TEST_SUITE(GachaCardTest, Twins);

TYPED_TEST(GachaCardTest, OpensThroughItsMovementsAndReportsOnceEach) {
    TypeParam* card = this->deal(2);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getArmature(), nullptr);
    EXPECT_EQ(card->getContentSize().width, 242);
    EXPECT_EQ(card->getContentSize().height, 345);
    EXPECT_EQ(card->getState(), 1);
    EXPECT_TRUE(card->getBackSprite()->isVisible());
    EXPECT_FALSE(card->getFrontSprite()->isVisible());
    EXPECT_EQ(this->movement(card), "Ready");

    // A tap at the card's centre opens it.
    engine::TestDriver::tap(engine::Vec2(960, 540));
    // The touch is reported at once and the back disappears with it. The front has to wait for the
    // first movement, so for a while neither face is visible.
    EXPECT_EQ(card->getState(), 2);
    EXPECT_EQ(this->owner.touched, 1);
    EXPECT_FALSE(card->getBackSprite()->isVisible());
    EXPECT_FALSE(card->getFrontSprite()->isVisible());
    EXPECT_EQ(this->movement(card), "Anim_Start");
    // The front shows exactly when "Anim_Start" completes.
    engine::TestDriver::step(25);
    EXPECT_FALSE(card->getFrontSprite()->isVisible());
    // 25 and 6 make 31 frames, one more than the movement's 30, so the front was still hidden
    // shortly before the end and is visible just after it.
    engine::TestDriver::step(6);
    EXPECT_TRUE(card->getFrontSprite()->isVisible());
    EXPECT_EQ(this->movement(card), "Anim_Reward");
    // A tap while opening, and open() again, tell nothing.
    engine::TestDriver::tap(engine::Vec2(960, 540));
    card->open();
    EXPECT_EQ(this->owner.touched, 1);
    this->stepMovement();
    EXPECT_EQ(this->movement(card), "Anim_End");
    // The last movement has begun but not finished, and the opening is reported at its end, not at
    // its start.
    EXPECT_EQ(this->owner.opened, 0);
    this->stepMovement();
    EXPECT_EQ(card->getState(), 3);
    EXPECT_TRUE(card->isOpened());
    EXPECT_EQ(this->movement(card), "Finish");
    EXPECT_TRUE(card->getFrontSprite()->isVisible());
    EXPECT_FALSE(card->getBackSprite()->isVisible());
    EXPECT_EQ(this->owner.opened, 1);
    // Open cards stay open and silent.
    card->open();
    card->skipOpenAnimation();
    // Long enough for a whole chain of three movements to run again, had either call restarted it.
    engine::TestDriver::step(120);
    EXPECT_EQ(this->owner.touched, 1);
    EXPECT_EQ(this->owner.opened, 1);
}

TYPED_TEST(GachaCardTest, SkipActsOnlyOnAnOpeningCard) {
    TypeParam* card = this->deal(1);
    ASSERT_NE(card, nullptr);
    card->skipOpenAnimation();
    EXPECT_EQ(card->getState(), 1);
    // Neither counter goes below zero, so a sum of 0 proves both are untouched.
    EXPECT_EQ(this->owner.touched + this->owner.opened, 0);
    card->open();
    // The second call finds the card already opening and does not report another touch.
    card->open();
    EXPECT_EQ(this->owner.touched, 1);
    card->skipOpenAnimation();
    EXPECT_EQ(card->getState(), 3);
    EXPECT_EQ(this->movement(card), "Finish");
    EXPECT_TRUE(card->getFrontSprite()->isVisible());
    EXPECT_EQ(this->owner.opened, 1);
    // The chain replaced by "Finish" never reports again.
    engine::TestDriver::step(200);
    EXPECT_EQ(this->owner.opened, 1);
}

TYPED_TEST(GachaCardTest, NullOwnerStillRunsTheWholeChain) {
    TypeParam* card = this->deal(3, RewardInfo(2, 0, 1234567), false);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(gctest::hasLabel(card->getFrontSprite(), "1,234,567"));
    card->open();
    // Three movements of 31 steps each carry the card from the opening to "Finish" with nobody to
    // report to.
    for (int i = 0; i < 3; ++i) this->stepMovement();
    EXPECT_EQ(card->getState(), 3);
    EXPECT_EQ(this->movement(card), "Finish");
}

TYPED_TEST(GachaCardTest, GradeWithoutArmatureOpensAtOnce) {
    for (int grade : {0, 4}) {
        // The loop reuses one owner, so its counts are cleared for each grade.
        this->owner = Owner();
        TypeParam* card = this->deal(grade);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getArmature(), nullptr);
        EXPECT_EQ(card->getState(), 1);
        card->open();
        // With no movement to wait for, open() goes from state 1 to 3 within the call and still
        // makes both reports.
        EXPECT_EQ(card->getState(), 3) << grade;
        EXPECT_EQ(this->owner.touched, 1);
        EXPECT_EQ(this->owner.opened, 1);
        EXPECT_TRUE(card->getFrontSprite()->isVisible());
    }
    // A kind with no icon still shows its amount.
    TypeParam* odd = this->deal(1, RewardInfo(99, 0, 7));
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(gctest::hasLabel(odd->getFrontSprite(), "7"));
}

}  // namespace
