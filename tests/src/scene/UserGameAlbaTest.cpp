// Part-timer answers on a cooking station: the exact bodies and the replies handled on the gauge.
#include <gtest/gtest.h>

#include "HarvestTestSupport.h"
#include "engine/Random.h"
#include "game/manager/AlbaManager.h"
#include "game/object/FixedObjectCook.h"

using namespace engine;
using harvesttest::parse;

namespace {

constexpr int kGrill = 510010100;

// The tests call the send methods directly, without popups. A reply is applied only when the
// station's gauge has run out, so it must be stored before sending and its effects checked after
// pastGauge().
class UserGameAlbaTest : public harvesttest::OwnShopTest {
protected:
    void SetUp() override {
        OwnShopTest::SetUp();
        ASSERT_NE(enter(), nullptr);
        station = dynamic_cast<FixedObjectCook*>(placed(kGrill));
        ASSERT_NE(station, nullptr);
    }
    FixedObjectCook* station = nullptr;
};

TEST_F(UserGameAlbaTest, AnAcceptEndingInThePastLeavesNoTimeAndStillMovesTheNotification) {
    station->startProduce(Clock::now(), Clock::now() + 1000);
    station->setAlbaState(2);
    // The work spans 500 s and is already over by the test's clock, although the station's own
    // production had 1000 s to go.
    replies["17_alba_accept.php"] =
        parse(R"({"result":"0","alba_start":"1699990000","alba_end":"1699990500"})");
    game->sendDataAlbaAccept(station);
    const harvesttest::Sent* s = lastSent("17_alba_accept.php");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->body, objectBody(station));
    EXPECT_EQ(station->getAlbaState(), 2) << "nothing before the gauge's 3 s";
    pastGauge();
    EXPECT_FALSE(station->isNetworking());
    EXPECT_GE(station->getAlbaState(), 3) << "working, and done at once as its end has passed";
    // The end of production is taken from alba_end, converted from server to device time, and
    // replaces the 1000 s set above.
    EXPECT_EQ(station->getProduceEndTime(), deviceTime(1699990500));
    // The remaining time stops at 0 and does not turn negative for an end in the past.
    EXPECT_EQ(station->getProduceRemainTime(), 0);
    const auto pushes = hostCalls("setLocalPush");
    ASSERT_FALSE(pushes.empty());
    // Argument 0 is the notification's id and argument 2 its time. The last call counts, since
    // earlier ones may have set other times.
    EXPECT_EQ(pushes.back().args[0].i, station->getLocalPushId());
    EXPECT_EQ(pushes.back().args[2].i, deviceTime(1699990500));
}

// One reject: the message typed, the server's result, the station's state before, and the
// part-timer state expected after. That state becomes 1 while cooking and 0 when the station is
// done, and stays 2 if the server refuses.
struct RejectCase {
    const char* name;
    const char* message;
    const char* result;
    int stationState;
    int albaAfter;
};

class AlbaReject : public UserGameAlbaTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(AlbaReject, SendsTheMessageAndOpensTheStationByItsState) {
    const RejectCase& c = GetParam();
    AlbaManager::getInstance()->setRequestEnable(true);
    // A cooking station needs a start and an end time, so state 2 is reached through startProduce;
    // the other state can be set directly.
    if (c.stationState == 2) {
        station->startProduce(Clock::now(), Clock::now() + 1000);
    } else {
        station->setState(c.stationState);
    }
    station->setAlbaState(2);
    Json::Value reply(Json::objectValue);
    reply["result"] = c.result;
    replies["17_alba_reject.php"] = reply;
    game->sendDataAlbaReject(station, c.message);
    const harvesttest::Sent* s = lastSent("17_alba_reject.php");
    ASSERT_NE(s, nullptr);
    Json::Value body = objectBody(station);
    body["alba_msg"] = c.message;
    EXPECT_EQ(s->body, body);
    pastGauge();
    pastDrain();
    EXPECT_FALSE(station->isNetworking());
    EXPECT_EQ(station->getAlbaState(), c.albaAfter);
    // The result doubles as the popup row: a failure with "3" would open row 3 if it were handled
    // as a general error.
    EXPECT_EQ(popupsShown(std::atoi(c.result)), 0) << "no popup on the gauge road";
}

INSTANTIATE_TEST_SUITE_P(Cases, AlbaReject,
                         ::testing::Values(RejectCase{"WhileCooking", "sorry", "0", 2, 1},
                                           RejectCase{"EmptyMessage", "", "0", 2, 1},
                                           RejectCase{"StationDone", "later", "0", 3, 0},
                                           RejectCase{"Failed", "no", "3", 2, 2}),
                         [](const ::testing::TestParamInfo<RejectCase>& i) {
                             // The name becomes part of the test's name, so it must be unique and
                             // may hold only letters, digits and underscores.
                             return std::string(i.param.name);
                         });

TEST_F(UserGameAlbaTest, AFailedAcceptChangesNothing) {
    station->startProduce(Clock::now(), Clock::now() + 1000);
    station->setAlbaState(2);
    const int64_t end = station->getProduceEndTime();
    // Counts only notifications with this station's id, as other objects may schedule their own.
    auto stationPushes = [this] {
        size_t n = 0;
        for (const host::HostCall& c : hostCalls("setLocalPush"))
            n += c.args[0].i == station->getLocalPushId();
        return n;
    };
    // Taken after production has started, so a notification set by that start belongs to the
    // baseline.
    const size_t pushes = stationPushes();
    // The failed reply still carries usable times, which shows that the result is what decides
    // whether they are applied.
    replies["17_alba_accept.php"] =
        parse(R"({"result":"5","alba_start":"1700000000","alba_end":"1700000100"})");
    game->sendDataAlbaAccept(station);
    pastGauge();
    pastDrain();
    EXPECT_FALSE(station->isNetworking());
    EXPECT_EQ(station->getAlbaState(), 2);
    EXPECT_EQ(station->getProduceEndTime(), end);
    EXPECT_EQ(stationPushes(), pushes) << "the notification stays";
}

}  // namespace
