// The commands of the action popups a tap on a placed object opens: cook start and enchant, the
// two staff upgrade prices, and the part-timer accept, reject and reject-confirm buttons.
#include <gtest/gtest.h>

#include "HarvestTestSupport.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/popup/AlbaAcceptPopupLayer.h"
#include "game/ui/popup/AlbaRejectPopupLayer.h"
#include "game/ui/popup/CookStartPopupLayer.h"
#include "game/ui/popup/StaffUpgradePopupLayer.h"
#include "host/ScriptedHost.h"
#include "src/support/SceneQuery.h"
#include "support/SeamLog.h"

using namespace engine;

namespace {

// Must name a row that builds a cooking station, since SetUp casts the placed object to
// FixedObjectCook and stops if that fails.
constexpr int kGrill = 510010100;
constexpr int kCook1 = 830010100;  // a staff object that upgrades

// The tests call the game's button callbacks directly with a popup as the sender. The effects are
// then read from three records: the requests sent, the seam log and the calls to the scripted
// host.
class UserGameActionPopupsTest : public harvesttest::OwnShopTest {
protected:
    void SetUp() override {
        OwnShopTest::SetUp();
        ASSERT_NE(enter(), nullptr);
        station = dynamic_cast<FixedObjectCook*>(placed(kGrill));
        ASSERT_NE(station, nullptr);
        // Cleared after the shop has been entered, so calls made while logging in do not count.
        // The list of sent requests is not cleared here, so a test that expects no request clears
        // it itself.
        SeamLog::getInstance()->clear();
        host::ScriptedHost::clearCalls();
    }
    // A stand-in popup of the scene's windows, owned by the autorelease pool.
    template <class Popup, class... Args>
    static Popup* popup(Args... args) {
        // Uses the constructor and not create(), so the callback gets a popup that knows its
        // object but was never opened in a scene. With autorelease the pool holds the only
        // reference: use it before the next step and do not keep it.
        auto* p = new Popup(args...);
        p->autorelease();
        return p;
    }
    // Counts the host's retention calls whose first argument is this name. A call without
    // arguments is skipped before args[0] is read.
    int retentions(const std::string& name) const {
        int n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "retention"))
            n += !call.args.empty() && call.args[0].s == name;
        return n;
    }
    FixedObjectCook* station = nullptr;
};

TEST_F(UserGameActionPopupsTest, CookButtonStartsCookingTheStation) {
    // Clears any production the station came with, so that cooking is requested for an idle one.
    station->resetProduce();
    CookStartPopupLayer* window = CookStartPopupLayer::create(station, {}, {});
    ASSERT_NE(window, nullptr);
    game->menuCookSatrtPopupCookCallback(window);
    const harvesttest::Sent* s = lastSent("17_cook_start.php");
    ASSERT_NE(s, nullptr);
    // The whole JSON body is compared, so an extra field fails the test just as a missing one
    // does.
    EXPECT_EQ(s->body, objectBody(station));
    // Set by sending alone: no time has passed for a reply to be handled.
    EXPECT_TRUE(station->isNetworking()) << "on the station's gauge";
}

TEST_F(UserGameActionPopupsTest, EnchantButtonOpensTheStoreEnchantWindow) {
    station->resetProduce();
    CookStartPopupLayer* window = CookStartPopupLayer::create(station, {}, {});
    ASSERT_NE(window, nullptr);
    // Drops the requests of the login, so that the empty list at the end speaks for the button
    // alone.
    sent.clear();
    game->menuCookSatrtPopupEnchantCallback(window);
    auto* enchant = testsupport::findInRunningScene<ObjectEnchantLayer>();
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(enchant->getStoreObject(), static_cast<FixedObject*>(station));
    EXPECT_EQ(enchant->getObjectNo(), kGrill);
    EXPECT_TRUE(sent.empty());
}

TEST_F(UserGameActionPopupsTest, EachStaffPriceSendsItsCostNumber) {
    for (int price : {1, 2}) {
        SCOPED_TRACE(price);
        // The rounds use tiles (10, 12) and (10, 14), so the second staff object does not land on
        // the first, which is still placed.
        FixedObject* staff = place(2, kCook1, Vec2(10, 10 + 2 * price));
        ASSERT_NE(staff, nullptr);
        StaffUpgradePopupLayer* window = StaffUpgradePopupLayer::create(staff, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        sent.clear();
        if (price == 1)
            game->popupStaffUpgradeCallback1(window);
        else
            game->popupStaffUpgradeCallback2(window);
        const harvesttest::Sent* s = lastSent("17_staff_upgrade.php");
        ASSERT_NE(s, nullptr);
        Json::Value body = objectBody(staff);
        // The two buttons share one script and differ only in this number, 1 or 2.
        body["cost_no"] = price;
        EXPECT_EQ(s->body, body);
        // Lets the first round's request and window settle before the second round starts.
        TestDriver::step();
    }
}

TEST_F(UserGameActionPopupsTest, AcceptSendsTheAcceptAndReportsIt) {
    station->startProduce(Clock::now(), Clock::now() + 1000);
    // State 2 is the one in which an offer waits for its answer; accepting or rejecting moves the
    // station out of it.
    station->setAlbaState(2);
    game->popupAlbaAcceptAcceptCallback(popup<AlbaAcceptPopupLayer>(station));
    const harvesttest::Sent* s = lastSent("17_alba_accept.php");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->body, objectBody(station));
    EXPECT_TRUE(station->isNetworking());
    // Reported once and already on sending, as the clock has not moved since the callback.
    EXPECT_EQ(retentions("alba_accept"), 1);
}

TEST_F(UserGameActionPopupsTest, RejectOpensTheRejectPopupAndSendsNothing) {
    sent.clear();
    game->popupAlbaAcceptRejectCallback(popup<AlbaAcceptPopupLayer>(station));
    auto* reject = testsupport::findInRunningScene<AlbaRejectPopupLayer>();
    ASSERT_NE(reject, nullptr);
    EXPECT_EQ(reject->getObject(), station);
    // Rejecting takes two stages: this button only asks for a message, and the request goes out
    // when the second popup is confirmed.
    EXPECT_TRUE(sent.empty());
}

TEST_F(UserGameActionPopupsTest, RejectConfirmSendsTheTypedMessage) {
    station->setAlbaState(2);
    AlbaRejectPopupLayer* reject = AlbaRejectPopupLayer::create(station, nullptr);
    ASSERT_NE(reject, nullptr);
    // Stands for the text input finishing. The popup keeps the text, and the callback reads it
    // from there for alba_msg.
    reject->complete(0, "busy today");
    game->popupAlbaRejectYesCallback(reject);
    const harvesttest::Sent* s = lastSent("17_alba_reject.php");
    ASSERT_NE(s, nullptr);
    Json::Value body = objectBody(station);
    body["alba_msg"] = "busy today";
    EXPECT_EQ(s->body, body);
}

// Each command reads its own popup kind: anything else, or nothing, does nothing.
TEST_F(UserGameActionPopupsTest, ASenderOfAnotherKindDoesNothing) {
    Node* other = Node::create();
    sent.clear();
    // Covers both ways a cast to the expected popup can fail: no sender at all, and a live object
    // of an unrelated class.
    for (Ref* sender : {static_cast<Ref*>(nullptr), static_cast<Ref*>(other)}) {
        game->menuCookSatrtPopupCookCallback(sender);
        game->menuCookSatrtPopupEnchantCallback(sender);
        game->popupStaffUpgradeCallback1(sender);
        game->popupStaffUpgradeCallback2(sender);
        game->popupAlbaAcceptAcceptCallback(sender);
        game->popupAlbaAcceptRejectCallback(sender);
        game->popupAlbaRejectYesCallback(sender);
    }
    EXPECT_TRUE(sent.empty());
    // The seam log and the host calls were cleared in SetUp, so anything found here comes from
    // these callbacks.
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
    EXPECT_EQ(retentions("alba_accept"), 0);
}

}  // namespace
