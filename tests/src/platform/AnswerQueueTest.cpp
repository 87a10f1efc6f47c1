// The answer envelope and the drain shared by the login managers, on the Ridiv manager and its
// siblings: each answer once, in the next frame, oldest first; callbacks moved out before they run.
#include "PlatformTestUtil.h"

namespace {

using host::ScriptedHost;

class AnswerQueueTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The answers come from the test itself; the host answers only the log-out.
        for (const char* m : {"loginRidiv", "checkRidivLogin"})
            ScriptedHost::onCall(host::classes::kRidiv, m, host::Reply());
    }
    std::vector<std::string> events;
    RidivManager::Success recordSuccess(const std::string& name) {
        return [this, name](const Json::Value& data) { events.push_back(name + ":" + json(data)); };
    }
    RidivManager::Failure recordFailure(const std::string& name) {
        return [this, name]() { events.push_back(name + ":fail"); };
    }
};

TEST_F(AnswerQueueTest, FirstFrameRunsTheStepOnceAndPausesIt) {
    RidivManager* m = RidivManager::getInstance();
    EXPECT_FALSE(m->isSchedulePaused());
    engine::TestDriver::step();
    EXPECT_TRUE(m->isSchedulePaused());
}

TEST_F(AnswerQueueTest, AnswersOfOneFrameAreDrainedTogetherInOrder) {
    RidivManager* m = RidivManager::getInstance();
    m->login(recordSuccess("s"), recordFailure("f"));
    m->complete(R"({"status":1,"data":{"type":1,"id":"a"}})");
    m->complete(R"({"status":1,"data":{"type":1,"id":"b"}})");
    EXPECT_TRUE(events.empty()) << "nothing runs inside the call";
    EXPECT_EQ(m->queuedAnswerCount(), 2u);
    engine::TestDriver::step();
    ASSERT_EQ(events.size(), 1u) << "the second success finds the callback emptied";
    EXPECT_EQ(parse(events[0].substr(2))["id"].asString(), "a");
    EXPECT_EQ(m->getUserId(), "b") << "the second answer still gets its bookkeeping";
    EXPECT_EQ(m->queuedAnswerCount(), 0u);
    EXPECT_TRUE(m->isSchedulePaused());
}

TEST_F(AnswerQueueTest, FailureKeepsTheSuccessCallbackForALaterSuccess) {
    RidivManager* m = RidivManager::getInstance();
    m->login(recordSuccess("s"), recordFailure("f"));
    m->complete(R"({"status":0})");
    engine::TestDriver::step();
    m->complete(R"({"status":0})");
    m->complete(R"({"status":1,"data":{"type":1,"id":"late"}})");
    engine::TestDriver::step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "f:fail");
    EXPECT_EQ(events[1].substr(0, 2), "s:");
    EXPECT_EQ(m->getUserId(), "late");
}

struct EnvelopeCase {
    const char* name;
    const char* text;
    bool queued;
    const char* expected;  // the event, or "" for none
};

TEST_F(AnswerQueueTest, EnvelopeRules) {
    const EnvelopeCase cases[] = {
        {"no status is a failure", R"({"data":{"type":1,"id":"x"}})", true, "f:fail"},
        {"no data is a success of type 0 with null data", R"({"status":1})", true, "s:null"},
        {"data without type is type 0", R"({"status":2,"data":{"id":"x"}})", true, "s:{\"id\":\"x\"}"},
        {"data not an object is type 0, handed on as it is", R"({"status":1,"data":"text"})", true,
         "s:\"text\""},
        {"status as text reads as 0", R"({"status":"1","data":{"type":1}})", true, "f:fail"},
        {"empty text", "", false, ""},
        {"not JSON", "{status:", false, ""},
        {"JSON that is not an object", "[1,2]", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        RidivManager* m = RidivManager::getInstance();
        m->checkLogin(recordSuccess("s"), recordFailure("f"));
        m->complete(c.text);
        EXPECT_EQ(m->queuedAnswerCount(), c.queued ? 1u : 0u);
        EXPECT_FALSE(m->isSchedulePaused()) << "every answer resumes the step";
        engine::TestDriver::step();
        EXPECT_TRUE(m->isSchedulePaused());
        if (*c.expected) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0], c.expected);
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
    EXPECT_EQ(RidivManager::getInstance()->getUserId(), "") << "no type 1 answer succeeded";
}

TEST_F(AnswerQueueTest, CallbackStartingANewOperationWaitsForTheNewAnswer) {
    RidivManager* m = RidivManager::getInstance();
    m->login(
        [this, m](const Json::Value&) {
            events.push_back("first");
            m->logOut([this](const Json::Value& d) { events.push_back("second:" + json(d)); }, nullptr);
        },
        nullptr);
    m->complete(R"({"status":1,"data":{"type":1,"id":"a"}})");
    engine::TestDriver::step();
    EXPECT_EQ(events, std::vector<std::string>{"first"});
    // The host's log-out answer arrives in the next frame.
    engine::TestDriver::step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(parse(events[1].substr(7))["type"].asInt(), 2);
}

TEST_F(AnswerQueueTest, MissingHostMethodSendsNothingAndKeepsTheCallbacks) {
    ScriptedHost::removeClass(host::classes::kRidiv);
    RidivManager* m = RidivManager::getInstance();
    m->login(recordSuccess("s"), recordFailure("f"));
    engine::TestDriver::step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ScriptedHost::calls().empty());
    EXPECT_EQ(host::getEnv()->localRefCount(), 0u);
    // An answer that does come later still finds the callbacks.
    m->complete(R"({"status":1,"data":{"type":1,"id":"z"}})");
    engine::TestDriver::step();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnswerQueueTest, StepSurvivesAnEngineReset) {
    RidivManager* m = RidivManager::getInstance();
    engine::TestDriver::reset();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    m->login(recordSuccess("s"), nullptr);
    m->complete(R"({"status":1,"data":{"type":1,"id":"a"}})");
    engine::TestDriver::step();
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
