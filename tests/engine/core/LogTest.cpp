// GAME_ASSERT names the file relative to the source root, the enclosing function and the line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TestDriver.h"

namespace {

// The root is what precedes "engine/Log.h" in the header's own path, in the form the compiler was
// handed: mapped away, absolute, or relative to a build folder inside the tree, outside it, or of an
// enclosing project (the compiler cache's rewriting).
TEST(SourcePath, CutsTheRootTheLogHeaderIsNamedUnder) {
    struct Case {
        const char* file;
        const char* logHeader;
        const char* expected;
    };
    const Case cases[] = {
        {"src/a.cpp", "engine/Log.h", "src/a.cpp"},
        {"/w/p/src/adaptor/GameAdaptor.cpp", "/w/p/engine/Log.h", "src/adaptor/GameAdaptor.cpp"},
        {"../../src/db/DataDB.cpp", "../../engine/Log.h", "src/db/DataDB.cpp"},
        {"../../work/shop/src/db/DataDB.cpp", "../../work/shop/engine/Log.h", "src/db/DataDB.cpp"},
        {"../shop/tests/engine/core/LogTest.cpp", "../shop/engine/Log.h", "tests/engine/core/LogTest.cpp"},
        // Elsewhere: the path as it is, less its leading steps.
        {"/w/p/src/a.h", "/w/q/engine/Log.h", "/w/p/src/a.h"},
        {"/w/p", "/w/p/engine/Log.h", "/w/p"},
        {"../../src/a.cpp", "engine/Log.h", "src/a.cpp"},
        {"./engine/Log.cpp", "engine/Log.h", "engine/Log.cpp"},
        {"../x/src/a.cpp", "../x/myengine/Log.h", "x/src/a.cpp"},
    };
    for (const Case& c : cases) EXPECT_STREQ(engine::sourcePath(c.file, c.logHeader), c.expected) << c.file;
    static_assert(engine::sourcePath("../r/x.cpp", "../r/engine/Log.h")[0] == 'x',
                  "worked out at compile time");
}

void failingAssertion() {
    GAME_ASSERT(1 + 1 == 3, "sums differ");
}

TEST(GameAssert, LogsTheShortPathTheFunctionAndGoesOn) {
    engine::TestDriver::clearJournal();
    failingAssertion();
    EXPECT_TRUE(engine::TestDriver::journalContains("assert", "Assert failed: sums differ"));
    // Relative to the project's root in every build: the line starts with it.
    const std::vector<std::string> lines = engine::TestDriver::journal("assert");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("tests/engine/core/LogTest.cpp function:failingAssertion line:", 0), 0u)
        << lines.back();
    EXPECT_TRUE(GAME_ASSERT(true, "never logged"));
    EXPECT_FALSE(engine::TestDriver::journalContains("assert", "never logged"));
}

// Set to a file, the lines go there whole instead of to standard output; unset, back again.
TEST(LogFile, TakesTheLinesWhileSet) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    engine::setLogFile(file);
    engine::log("to the file %d", 1);
    engine::setLogFile(nullptr);
    engine::log("not to the file");
    std::rewind(file);
    char text[64] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(text, n), "to the file 1\n");
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "not to the file"));
}

}  // namespace
