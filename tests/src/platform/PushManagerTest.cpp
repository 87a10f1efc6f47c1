// Push messages reach the registered delegate once each, in the next frame, oldest first.
#include "PlatformTestUtil.h"

namespace {

using host::ScriptedHost;

class RecordingDelegate : public PushDelegate {
public:
    void pushData(const Json::Value& message) override {
        // The default makes a message without a type count as an empty text, so it still adds an
        // entry.
        types.push_back(message.get("type", "").asString());
    }
    std::vector<std::string> types;
};

using PushManagerTest = PlatformTest;

TEST_F(PushManagerTest, MessagesOfOneFrameReachTheDelegateInOrder) {
    RecordingDelegate d;
    PushManager::getInstance()->setDelegate(&d);
    ScriptedHost::pushMessage(parse(R"({"type":"1"})"));
    ScriptedHost::pushMessage(parse(R"({"type":"3"})"));
    // Receiving only queues: the delegate hears nothing until a frame runs.
    EXPECT_TRUE(d.types.empty());
    engine::TestDriver::step();
    EXPECT_EQ(d.types, (std::vector<std::string>{"1", "3"}));
    // Two more frames must add nothing, which shows that delivered messages leave the queue.
    engine::TestDriver::step(2);
    EXPECT_EQ(d.types.size(), 2u);
    // With the queue empty the per-frame work is paused again.
    EXPECT_TRUE(PushManager::getInstance()->isSchedulePaused());
    // Detaches d, which lives on this stack frame, before TearDown runs its own frame.
    PushManager::getInstance()->deletePushManager();
}

TEST_F(PushManagerTest, MessageWithoutDelegateIsNotKeptForALaterOne) {
    PushManager::getInstance()->receivePushData(R"({"type":"2"})");
    // This frame passes with no delegate set and uses the message up, so the delegate registered
    // next must not receive it.
    engine::TestDriver::step();
    RecordingDelegate d;
    PushManager::getInstance()->setDelegate(&d);
    engine::TestDriver::step();
    EXPECT_TRUE(d.types.empty());
    PushManager::getInstance()->deletePushManager();
}

TEST_F(PushManagerTest, DelegateClearedInTheFrameOfArrivalGetsNothing) {
    RecordingDelegate d;
    PushManager::getInstance()->setDelegate(&d);
    PushManager::getInstance()->receivePushData(R"({"type":"1"})");
    // The message is already queued when the delegate goes. Delivery has to look at the delegate
    // in the frame itself, not at the one known on arrival.
    PushManager::getInstance()->deletePushManager();
    engine::TestDriver::step();
    EXPECT_TRUE(d.types.empty());
}

TEST_F(PushManagerTest, PayloadThatIsNotJsonIsDropped) {
    RecordingDelegate d;
    PushManager::getInstance()->setDelegate(&d);
    PushManager::getInstance()->receivePushData("type=1");
    // The empty payload is no JSON either and must go the same way as the plain text.
    PushManager::getInstance()->receivePushData("");
    engine::TestDriver::step();
    EXPECT_TRUE(d.types.empty());
    PushManager::getInstance()->deletePushManager();
}

TEST_F(PushManagerTest, FirstMessageCreatesTheManager) {
    // Removes the instance first, so the push from the host has to bring the manager into being
    // without any earlier call from the game.
    PushManager::destroyInstance();
    ScriptedHost::pushMessage(parse(R"({"type":"2"})"));
    engine::TestDriver::step();
    EXPECT_TRUE(PushManager::getInstance()->isSchedulePaused())
        << "drained and paused in the frame it arrived";
    // An empty queue alone could mean that the message is gone while the schedule still runs, so
    // both are checked.
    EXPECT_EQ(PushManager::getInstance()->queuedAnswerCount(), 0u);
}

}  // namespace
