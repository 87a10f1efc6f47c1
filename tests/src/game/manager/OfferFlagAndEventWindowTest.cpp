/*
 * Checks manager singletons that hold an on/off flag or a time window, against a clock value fixed
 * for the whole file. The fixture resets the managers around each test, because their state would
 * otherwise carry over. Flag changes are observed through a recorder that logs the values it is
 * told, while windows are set at offsets from the fixed time and read back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ManagerTestSupport.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/EventCouponManager.h"
#include "game/manager/GiftBonusManager.h"
#include "game/manager/HelpManager.h"

namespace {

const long kNow = 1700000000;

struct Recorder : IAlbaObserver, IHelpObserver {
    std::vector<bool> alba, help;
    void onAlbaUpdate(bool e) override { alba.push_back(e); }
    void onHelpUpdate(bool e) override { help.push_back(e); }
};

class OfferFlagAndEventWindowTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetManagers(kNow); }
    void TearDown() override { gametest::resetManagers(); }
};

TEST_F(OfferFlagAndEventWindowTest, OfferFlagsNotifyEverySetButNotClear) {
    Recorder r;
    AlbaManager* alba = AlbaManager::getInstance();
    HelpManager* help = HelpManager::getInstance();
    EXPECT_FALSE(alba->isRequestEnable());
    alba->attach(&r);
    alba->attach(&r);
    help->attach(&r);
    help->detach(&r);
    // Detaching an observer that is no longer attached must be harmless.
    help->detach(&r);
    alba->setRequestEnable(true);
    alba->setRequestEnable(true);
    alba->clear();
    EXPECT_FALSE(alba->isRequestEnable());
    alba->detach(&r);
    alba->setRequestEnable(false);
    help->setRequestEnable(true);
    // Two registrations times two sets give four trues, the repeated value included. clear() adds
    // nothing, and one detach leaves one registration, which hears the single false.
    EXPECT_EQ(r.alba, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(r.help.empty());
    EXPECT_TRUE(help->isRequestEnable());
    // Drops the remaining registration before r, a local, goes out of scope.
    alba->detach(&r);
}

TEST_F(OfferFlagAndEventWindowTest, BonusTypesHoldUntilTheEndTimeHasPassed) {
    struct Case {
        long start, end;
        int type;
    };
    // In order: an end of 0 never expires, the end second itself still counts, a start still ahead
    // does not hold the type back, and one second past the end gives 0.
    const Case cases[] = {
        {0, 0, 3}, {kNow - 10, kNow, 3}, {kNow + 100, kNow + 200, 3}, {kNow - 10, kNow - 1, 0}};
    for (const auto& c : cases) {
        CashBonusManager::getInstance()->set(c.start, c.end, 3);
        GiftBonusManager::getInstance()->set(c.start, c.end, 3);
        EXPECT_EQ(CashBonusManager::getInstance()->getType(), c.type) << c.end - kNow;
        EXPECT_EQ(GiftBonusManager::getInstance()->getType(), c.type) << c.end - kNow;
        // The stored times stay readable even in the last case, where the type already reads 0.
        EXPECT_EQ(CashBonusManager::getInstance()->getStartTime(), c.start);
        EXPECT_EQ(GiftBonusManager::getInstance()->getEndTime(), c.end);
    }
    CashBonusManager::getInstance()->clear();
    EXPECT_EQ(CashBonusManager::getInstance()->getType(), 0);
    EXPECT_EQ(CashBonusManager::getInstance()->getEndTime(), 0);
}

TEST_F(OfferFlagAndEventWindowTest, TheCouponPeriodIsOverOnlyAfterItsEndAndWhenUnset) {
    EventCouponManager* coupon = EventCouponManager::getInstance();
    EXPECT_TRUE(coupon->isTimeOver()) << "never set";
    coupon->set(kNow - 100, kNow);
    EXPECT_FALSE(coupon->isTimeOver()) << "the end second itself";
    coupon->set(kNow - 100, kNow - 1);
    EXPECT_TRUE(coupon->isTimeOver());
    coupon->set(kNow - 100, kNow + 3600);
    EXPECT_FALSE(coupon->isTimeOver());
    coupon->clear();
    EXPECT_TRUE(coupon->isTimeOver());
    EXPECT_EQ(coupon->getStartTime(), 0);
}

}  // namespace
