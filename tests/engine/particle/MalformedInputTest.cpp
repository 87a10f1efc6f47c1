// Particle plists fed malformed, wrong-type and out-of-range values.
#include <gtest/gtest.h>

#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/particle/ParticleSystem.h"

using namespace engine;

namespace {
// The switch for printing the log outlives a test, so TearDown turns it back on. Clearing the pool
// releases the autoreleased systems, which these tests never add to a scene.
class ParticleMalformedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = TestDriver::reset();
        setLogToStdout(false);
    }
    void TearDown() override {
        setLogToStdout(true);
        AutoreleasePool::instance().clear();
    }
    std::string _dir;
};

// Wraps body as the root dictionary; body has to be key and value elements in pairs.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}
}  // namespace

TEST_F(ParticleMalformedInputTest, FilesThatAreNoEmitterAreRefusedWithALogLine) {
    auto* fu = FileUtils::getInstance();
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not XML", "maxParticles=10"},
        {"truncated", "<plist><dict><key>maxParticles</key><integer>10"},
        {"an array", "<plist><array><integer>10</integer></array></plist>"},
        {"no maxParticles", plist("<key>duration</key><real>1</real>")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fu->writeStringToFile(c.text, _dir + "bad.plist"));
        // Emptied for each case, so a line logged by the case before cannot satisfy the check
        // below.
        Journal::instance().clear("log");
        EXPECT_EQ(ParticleSystem::create(_dir + "bad.plist"), nullptr);
        EXPECT_TRUE(Journal::instance().contains("log", "Particle:"));
    }
}

TEST_F(ParticleMalformedInputTest, OutOfRangeParticleCountsAreCappedNotWrapped) {
    // Both integers beyond 32 bits would wrap to 10: 4294967306 is 2^32 + 10 and -4294967286 is
    // -2^32 + 10. Expecting 10000 and 0 thus tells capping from wrapping. A real such as 1e300 has
    // to be limited before it becomes an int, since C++ leaves that conversion undefined.
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"<integer>4294967306</integer>", 10000},  // 2^32 + 10
        {"<integer>-4294967286</integer>", 0},
        {"<real>1e300</real>", 10000},
        {"<real>-1e300</real>", 0},
        {"<string>99999999999</string>", 10000},
        {"<string>lots</string>", 0},
        {"<integer>25</integer>", 25},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.value);
        ValueMap d = parsePlistDict(plist(std::string("<key>maxParticles</key>") + c.value));
        // Shows that the key survived parsing, so a count of 0 below comes from the value and not
        // from a missing entry.
        ASSERT_EQ(d.count("maxParticles"), 1u);
        ParticleSystem* ps = ParticleSystem::createWithDictionary(d);
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->getTotalParticles(), c.expected);
    }
}

TEST_F(ParticleMalformedInputTest, AnEmbeddedTextureThatIsNoPictureLeavesTheSystemUntextured) {
    const struct {
        const char* what;
        const char* data;
    } cases[] = {
        {"not base64", "@@@@"},
        {"base64 of text", "aGVsbG8gd29ybGQ="},
        {"gzip header then garbage", "H4sIAAAAAAAAA////w=="},
        {"zlib header then garbage", "eJz/////"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ValueMap d = parsePlistDict(plist(std::string("<key>maxParticles</key><integer>3</integer>"
                                                      "<key>textureImageData</key><string>") +
                                          c.data + "</string>"));
        // Cleared after parsing, so that only lines logged while the system is created count.
        Journal::instance().clear("log");
        ParticleSystem* ps = ParticleSystem::createWithDictionary(d);
        // Unlike a missing maxParticles, a bad picture does not stop creation: the system exists,
        // has no texture, and the log says why.
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->getTexture(), nullptr);
        EXPECT_TRUE(Journal::instance().contains("log", "embedded texture"));
    }
}
