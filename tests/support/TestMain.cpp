// Test entry point: every test starts from a fresh engine state. Before each test the listener
// destroys every singleton, lets the linked library reset its own state and resets the test driver.
#include <gtest/gtest.h>

#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "support/TestReset.h"

// Defined by the game's tests (GameTestReset.cpp); absent from the engine's and host's.
__attribute__((weak)) void testsupport::resetLibraryState() {}

namespace {

class FreshStatePerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::destroyAllSingletons();
        testsupport::resetLibraryState();
        engine::TestDriver::reset();
    }
    // The HTTP client goes first, while the singletons' list still stands: dropping a request still
    // out releases its sender, whose destructor may reach a singleton.
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        engine::HttpClient::destroyInstance();
        engine::destroyAllSingletons();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);
    return RUN_ALL_TESTS();
}
