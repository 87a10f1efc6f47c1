// GAME_ASSERT names the file relative to the source root, the enclosing function and the line.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/TestDriver.h"

namespace {

TEST(SourcePath, StripsTheRootOnlyWhenTheFileStartsWithIt) {
    struct Case {
        const char* file;
        const char* root;
        const char* expected;
    };
    const Case cases[] = {
        {"/w/p/src/adaptor/GameAdaptor.cpp", "/w/p/", "src/adaptor/GameAdaptor.cpp"},
        {"/w/p/src/a.h", "/w/q/", "/w/p/src/a.h"},
        {"/w/p", "/w/p/", "/w/p"},
        {"src/a.cpp", "", "src/a.cpp"},
        {"../../src/a.cpp", "", "src/a.cpp"},
        {"./engine/Log.cpp", "", "engine/Log.cpp"},
    };
    for (const Case& c : cases) EXPECT_STREQ(engine::sourcePath(c.file, c.root), c.expected) << c.file;
    static_assert(engine::sourcePath("/r/x.cpp", "/r/")[0] == 'x', "worked out at compile time");
}

void failingAssertion() {
    GAME_ASSERT(1 + 1 == 3, "sums differ");
}

TEST(GameAssert, LogsTheShortPathTheFunctionAndGoesOn) {
    engine::TestDriver::clearJournal();
    failingAssertion();
    EXPECT_TRUE(engine::TestDriver::journalContains("assert", "Assert failed: sums differ"));
    EXPECT_TRUE(engine::TestDriver::journalContains(
        "assert", "tests/engine/core/LogTest.cpp function:failingAssertion line:"));
    EXPECT_TRUE(GAME_ASSERT(true, "never logged"));
    EXPECT_FALSE(engine::TestDriver::journalContains("assert", "never logged"));
}

}  // namespace
