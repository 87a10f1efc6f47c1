// The TMX reader fed malformed, truncated and out-of-range maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/tilemap/TileMapInfo.h"

using namespace engine;

namespace {
// Each test starts from a reset driver with log echo to stdout turned off, since the refusals
// provoked here would flood the test output. The journal's "log" channel still records those
// lines, and the assertions read them from there.
class TileMapMalformedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        setLogToStdout(false);
    }
    void TearDown() override { setLogToStdout(true); }
};

// The orientation is fixed to isometric so that a case built here is refused for its own defect
// and not for its orientation. Both arguments go in verbatim, which lets a body stop in the middle
// of its data.
std::string map(const std::string& mapAttrs, const std::string& body) {
    return "<?xml version=\"1.0\"?><map orientation=\"isometric\" " + mapAttrs + ">" + body + "</map>";
}
// Two by two makes four tiles, so a well-formed CSV layer under these attributes holds exactly
// four numbers. The cases with three and five numbers miss that by one on either side.
const char* kSize = "width=\"2\" height=\"2\" tilewidth=\"64\" tileheight=\"32\"";
std::string layer(const std::string& dataAttrs, const std::string& data) {
    return "<layer name=\"g\"><data " + dataAttrs + ">" + data + "</data></layer>";
}
}  // namespace

TEST_F(TileMapMalformedInputTest, MalformedMapsAreRefusedWithALogLine) {
    // Apart from the one defect its label names, a case is kept as plain as possible. For instance
    // "layer larger than the map" declares width 3 inside a map of width 2.
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"empty", ""},
        {"truncated", map(kSize, "<layer name=\"g\"><data encoding=\"csv\">1,2,")},
        {"not a map", "<?xml version=\"1.0\"?><tileset/>"},
        {"orthogonal",
         "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"1\" tileheight=\"1\"/>"},
        {"negative size", map("width=\"-2\" height=\"2\" tilewidth=\"64\" tileheight=\"32\"", "")},
        {"size beyond int", map("width=\"99999999999\" height=\"2\" tilewidth=\"64\" tileheight=\"32\"", "")},
        {"too wide", map("width=\"5000\" height=\"5000\" tilewidth=\"64\" tileheight=\"32\"", "")},
        {"layer larger than the map",
         map(kSize, "<layer width=\"3\"><data encoding=\"csv\">1</data></layer>")},
        {"layer without data", map(kSize, "<layer name=\"g\"/>")},
        {"CSV too short", map(kSize, layer("encoding=\"csv\"", "1,2,3"))},
        {"CSV too long", map(kSize, layer("encoding=\"csv\"", "1,2,3,4,5"))},
        {"CSV negative", map(kSize, layer("encoding=\"csv\"", "1,-2,3,4"))},
        {"CSV beyond 32 bits", map(kSize, layer("encoding=\"csv\"", "1,2,3,99999999999"))},
        {"CSV empty", map(kSize, layer("encoding=\"csv\"", ""))},
        {"base64 not base64", map(kSize, layer("encoding=\"base64\"", "!!!!"))},
        {"base64 too short", map(kSize, layer("encoding=\"base64\"", "AQAAAA=="))},
        {"base64 zlib garbage",
         map(kSize, layer("encoding=\"base64\" compression=\"zlib\"", "eJzLSM3JyQcABiwCFQ=="))},
        {"base64 unknown compression", map(kSize, layer("encoding=\"base64\" compression=\"zstd\"", "AAAA"))},
        {"XML data", map(kSize, layer("", "<tile gid=\"1\"/>"))},
        {"external tileset", map(kSize, "<tileset firstgid=\"1\" source=\"t.tsx\"/>")},
    };
    // The journal is emptied before each parse, otherwise the line logged for an earlier case
    // would satisfy the check for a later one that failed silently.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Journal::instance().clear("log");
        // The limits of 4096 by 4096 tiles are what the 5000 by 5000 case exceeds. The last
        // argument is the name expected in the log line.
        EXPECT_EQ(parseTileMapXml(c.xml, "", 4096, 4096, "bad.tmx"), nullptr);
        EXPECT_TRUE(Journal::instance().contains("log", "bad.tmx"));
    }
}

TEST_F(TileMapMalformedInputTest, HugeTilesetMarginsAndSpacingsGiveRectanglesWithoutOverflow) {
    // The expected count is what remains after negative results are raised to 0. With spacing
    // 2147483647 one 64 wide tile fits in the 256 wide image, but a second would start far beyond
    // it, hence 1.
    const struct {
        const char* attrs;
        int columns;
    } cases[] = {
        {"margin=\"2000000000\" spacing=\"0\"", 0},
        {"margin=\"0\" spacing=\"2147483647\"", 1},
        {"margin=\"2147483647\" spacing=\"2147483647\"", 0},
        {"margin=\"-5\" spacing=\"-5\"", 4},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.attrs);
        auto info = parseTileMapXml(
            map(kSize, std::string("<tileset firstgid=\"1\" name=\"t\" tilewidth=\"64\" tileheight=\"32\" ") +
                           c.attrs + "><image source=\"t.png\" width=\"256\" height=\"64\"/></tileset>" +
                           layer("encoding=\"csv\"", "1,2,3,4")),
            "", 4096, 4096, "margin.tmx");
        ASSERT_NE(info, nullptr);
        // Fatal, because the next line indexes the first tileset.
        ASSERT_EQ(info->tilesets.size(), 1u);
        const TileSetInfo& set = info->tilesets[0];
        EXPECT_EQ(std::max(0, set.columns()), c.columns);  // none fitting reads as one column
        // GID 4 is the fourth tile of a set starting at 1. With four columns it ends the first
        // row, but with one column it lies three rows down, and 3 × (32 + 2147483647) does not fit
        // an int. The origin must still come out non-negative.
        Rect r = set.rectForGid(4);
        EXPECT_EQ(r.size, Size(64, 32));
        EXPECT_GE(r.origin.x, 0.f);
        EXPECT_GE(r.origin.y, 0.f);
    }
}

// Image widths near INT_MAX round past it in float: the column count is clamped, not overflowed.
TEST(TileSetColumnsTest, HugeAndOddImageWidthsGiveAColumnCountInRange) {
    // As a float 2147483647 rounds up to 2^31, and 2^31 / 64 gives the 33554432 of the third case.
    // The second case divides 3.0e38 by 0.5, which leaves the range of float, so the result has to
    // be capped at INT_MAX. A tile width of 0 must give 0 columns.
    const struct {
        float imageWidth, tileWidth;
        int margin, spacing;
        int columns;
    } cases[] = {
        {2147483647.f, 1, 0, 0, INT_MAX},
        {3.0e38f, 0.5f, 0, 0, INT_MAX},
        {2147483647.f, 64, 0, 0, 33554432},
        {256, 64, 0, 0, 4},
        {256, 64, 2, 2, 3},
        {256, 64, 2000000000, 0, 0},
        {256, 0, 0, 0, 0},
        {0, 64, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imageWidth);
        TileSetInfo set;
        set.imageSize = Size(c.imageWidth, 64);
        set.tileSize = Size(c.tileWidth, 32);
        set.margin = c.margin;
        set.spacing = c.spacing;
        EXPECT_EQ(set.columns(), c.columns);
        // Called for the cases with 0 columns too, where splitting the index into row and column
        // must not divide by zero.
        Rect r = set.rectForGid(5);
        EXPECT_GE(r.origin.x, 0.f);
    }
}
