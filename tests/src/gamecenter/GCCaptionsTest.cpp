// Elapsed and remaining time captions, franchise codes and the table's ellipsis, against a
// downloaded text file whose formats show which text and which values were used.
#include <gtest/gtest.h>

#include <string>

#include "base/util/FileManager.h"
#include "engine/Log.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCTestDb.h"
#include "src/support/DataFolder.h"

namespace {

// Writes a small text database before each test, then calls GCCommonUtil's static caption helpers
// and compares whole strings. Data goes from this script through writeDb into the file under the
// writable path, and from there into captions by text number. splitTimeData reads its string
// argument as a frame to fill, while the remaining-time helpers overwrite theirs. A format that
// does not fit gives the caller no error, only a line in the engine's log journal, which
// mismatchLines counts.
const char* const kTexts = R"(
CREATE TABLE gameCenterText (no INTEGER, text TEXT);
CREATE TABLE ridiv_invite (no INTEGER, name TEXT, target_count INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
INSERT INTO gameCenterText VALUES (72, 'Y%s'), (81, 'M%s'), (73, 'D%s'), (69, 'H%s'), (70, 'N%s'), (71, 'S%s'),
  (192, '~'), (243, 'L243:%d'), (244, 'L244:%d,%d'), (245, 'L245:%d,%d'), (246, 'L246:%d,%d'),
  (247, 'L247:%d,%d'), (248, 'L248:%d'), (511, 'S511:%d'), (512, 'S512:%d'), (513, 'S513:%d'),
  (514, 'S514:%d'), (515, 'S515:%d'), (516, 'S516:%d'), (186, 'open'), (187, 'ask'), (188, 'closed'),
  (194, 'owner'), (195, 'deputy'), (196, 'staff'), (197, 'parttime');
)";

class CaptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        gctest::writeDb(FileManager::getInstance()->getWritablePath() + "files/gc/db/GCDownDb", kTexts);
    }
    static size_t mismatchLines() {
        size_t n = 0;
        for (const std::string& l : engine::Journal::instance().lines("log"))
            n += l.find("format does not match") != std::string::npos;
        return n;
    }
};

// Fields run year, month, day, hour, minute, second, and the first one that is not exactly "00"
// picks the unit text. For "00:00:03:12:05:33" two fields are skipped, the third fills 'D%s' to
// give D03, and that fills "[%s]" to give "[D03]". If all fields are "00" the seconds text is
// used, even when only two fields were given. An empty string counts as a first field that is not
// zero, hence "[Y]".
TEST_F(CaptionsTest, ElapsedTimeShowsTheFirstNonZeroFieldInTheFrame) {
    struct Case {
        const char* elapsed;
        const char* frame;
        const char* caption;
    } cases[] = {
        {"00:00:03:12:05:33", "[%s]", "[D03]"},
        {"00:00:00:00:00:07", "[%s]", "[S07]"},
        {"00:00:00:00:00:00", "[%s]", "[S00]"},
        {"00:00", "[%s]", "[S00]"},
        {"12", "[%s]", "[Y12]"},
        {"", "[%s]", "[Y]"},
        {"00:05", "<%s>", "<M05>"},
        {"00:00:00:00:5", "[%s]", "[N5]"},
        {"0:00", "[%s]", "[Y0]"},  // only the exact "00" is zero
        {" 00", "[%s]", "[Y 00]"},
        {"00:00:00:00:00:00:05", "[%s]", "[%s]"},  // a seventh field is never shown
        {"00:00:00:00:00:00:00", "[%s]", "[S00]"},
        {"00:00:09", "no frame", "no frame"},
    };
    for (const Case& c : cases) {
        std::string caption = c.frame;
        GCCommonUtil::splitTimeData(c.elapsed, caption);
        EXPECT_EQ(caption, c.caption) << "'" << c.elapsed << "'";
    }
}

TEST_F(CaptionsTest, AFrameWithTwoPlaceholdersIsShownUnsubstitutedWithOneLogLine) {
    engine::Journal::instance().clear();
    std::string caption = "%s and %s";
    GCCommonUtil::splitTimeData("00:04", caption);
    EXPECT_EQ(caption, "%s and %s");
    EXPECT_EQ(mismatchLines(), 1u);
}

// A month here is 2629800 seconds (30.4375 days) and a year is twelve of them, 31557600. So
// 2629799 is still 30 days, with 37799 seconds left over, which is 10 whole hours. Negative input
// stays in the seconds text and keeps the sign of the C++ remainder: -3700 % 60 is -40.
TEST_F(CaptionsTest, RemainingTimeInTheLargestUnitAndTheNextOne) {
    struct Case {
        int seconds;
        const char* longForm;
        const char* shortForm;
    } cases[] = {
        {59, "L243:59", "S511:59"},       {60, "L244:1,0", "S512:1"},
        {3599, "L244:59,59", "S512:59"},  {3600, "L245:1,0", "S513:1"},
        {86399, "L245:23,59", "S513:23"}, {86400, "L246:1,0", "S514:1"},
        {90061, "L246:1,1", "S514:1"},    {2629799, "L246:30,10", "S514:30"},
        {2629800, "L247:1,0", "S515:1"},  {31557599, "L247:11,30", "S515:11"},
        {31557600, "L248:1", "S516:1"},   {0, "L243:0", "S511:0"},
        {-5, "L243:-5", "S511:-5"},       {-3700, "L243:-40", "S511:-40"},
    };
    for (const Case& c : cases) {
        // The old words contain no placeholder and must vanish, which proves that the helper
        // replaces the string instead of filling it as a frame.
        std::string caption = "earlier words";
        GCCommonUtil::splitRemainTimeData(c.seconds, caption);
        EXPECT_EQ(caption, c.longForm) << c.seconds;
        caption = "earlier words";
        GCCommonUtil::splitRemainTimeDataShort(c.seconds, caption);
        EXPECT_EQ(caption, c.shortForm) << c.seconds;
    }
    EXPECT_EQ(mismatchLines(), 0u);
}

TEST_F(CaptionsTest, FranchiseCodes) {
    const char* const joinWays[] = {"open", "ask", "closed"};
    for (int code = 0; code < 3; ++code) EXPECT_EQ(GCCommonUtil::getFranchiseCondtion(code), joinWays[code]);
    const char* const members[] = {"owner", "deputy", "staff", "parttime"};
    for (int code = 0; code < 4; ++code) EXPECT_EQ(GCCommonUtil::getFranchiseMember(code), members[code]);
    // One past the last code and a negative code both give an empty string, not a neighbouring
    // text.
    for (int code : {3, -1}) EXPECT_EQ(GCCommonUtil::getFranchiseCondtion(code), "") << code;
    for (int code : {4, -1}) EXPECT_EQ(GCCommonUtil::getFranchiseMember(code), "") << code;
}

TEST_F(CaptionsTest, EllipsisEndsWithTheTablesWord) {
    const std::string name = "가나다라마바사아자차";  // ten characters of three bytes
    // The limit includes the table's one-character word: seven of the ten characters are kept and
    // "~" is the eighth.
    EXPECT_EQ(GCCommonUtil::ellipsis(name.c_str(), 8), "가나다라마바사~");
    EXPECT_EQ(GCCommonUtil::ellipsis(name.c_str(), 10), name);
    EXPECT_EQ(GCCommonUtil::ellipsis(name.c_str(), 12), name);
    // The literal is split because c, d, e and f are hex digits and would otherwise be read as
    // part of the \xfe escape.
    const std::string broken =
        "ab\xff\xfe"
        "cdefghijkl";
    // Text that is not valid UTF-8 comes back whole, although it is longer than the limit of 3.
    EXPECT_EQ(GCCommonUtil::ellipsis(broken.c_str(), 3), broken);
    EXPECT_EQ(GCCommonUtil::ccUtf8Ellipsis(name.c_str(), 8), "가나다라마바사...");
}

TEST_F(CaptionsTest, MissingTextsGiveEmptyCaptions) {
    // Replaces the database that SetUp wrote with one whose text table has no rows.
    gctest::writeDb(FileManager::getInstance()->getWritablePath() + "files/gc/db/GCDownDb",
                    "CREATE TABLE gameCenterText (no INTEGER, text TEXT);");
    std::string caption = "[%s]";
    GCCommonUtil::splitTimeData("00:03", caption);
    // The missing unit text counts as empty, but the frame is still filled, so its brackets
    // remain.
    EXPECT_EQ(caption, "[]");
    GCCommonUtil::splitRemainTimeData(100, caption);
    EXPECT_EQ(caption, "");
    EXPECT_EQ(GCCommonUtil::getFranchiseMember(1), "");
    // The cut still happens at limit minus one, with an empty word after it.
    EXPECT_EQ(GCCommonUtil::ellipsis("abcdef", 3), "ab");
}

}  // namespace
