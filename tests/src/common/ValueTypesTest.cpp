/*
 * Checks the small value types for costs, rewards and users: the JSON form of a cost, the icon
 * letter for each type number, and construction, copying, assignment and comparison. Tables of
 * inputs with expected texts drive the JSON and letter tests. The copy tests change one object and
 * then look at the other, which shows that copies are independent. A default-made object must
 * equal the ZERO constant of its type.
 */
#include <gtest/gtest.h>

#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "common/UserInfo.h"

namespace {

TEST(CostInfo, JsonMembersAreDecimalStrings) {
    struct Case {
        CostInfo cost;
        const char* type;
        const char* no;
        const char* count;
    } cases[] = {
        {CostInfo(2, 0, 500), "2", "0", "500"},
        {CostInfo(8, 301, -25), "8", "301", "-25"},
        {CostInfo(13, 7, 990), "13", "7", "990"},
        {CostInfo::ZERO, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        Json::Value v = c.cost.craeteJson();
        ASSERT_TRUE(v.isObject());
        // The size is checked before the lookups because operator[] on a non-const Json::Value
        // adds a null member for a key that is absent.
        EXPECT_EQ(v.size(), 3u);
        for (const char* key : {"type", "no", "count"}) EXPECT_TRUE(v[key].isString()) << key;
        EXPECT_EQ(v["type"].asString(), c.type);
        EXPECT_EQ(v["no"].asString(), c.no);
        EXPECT_EQ(v["count"].asString(), c.count);
    }
    Json::FastWriter writer;
    // The writer puts members in key order and ends with a newline, so count comes first whatever
    // order they were set in.
    EXPECT_EQ(writer.write(CostInfo(4, 0, 12).craeteJson()),
              "{\"count\":\"12\",\"no\":\"0\",\"type\":\"4\"}\n");
}

TEST(CostInfo, BitmapFontLetters) {
    struct Case {
        int type;
        const char* letter;
    } cases[] = {{2, "G"}, {4, "E"}, {13, "P"}, {8, ""}, {10, ""}, {9999, ""}, {0, ""}, {3, ""}, {5, ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(CostInfo(c.type, 1, 1).getBMFontIconString(), c.letter) << c.type;
}

// Rewards map numbers differently from costs: 3 and 5 have letters here but none for a cost, while
// 13 is "P" for a cost and empty here.
TEST(RewardInfo, BitmapFontLetters) {
    struct Case {
        int type;
        const char* letter;
    } cases[] = {{1, "X"}, {2, "G"}, {3, "G"}, {4, "E"}, {5, "E"}, {7, ""}, {8, ""},
                 {10, ""}, {11, ""}, {12, ""}, {14, ""}, {13, ""}, {0, ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(RewardInfo(c.type, 1, 1).getBMFontIconString(), c.letter) << c.type;
}

TEST(ValueTypes, ConstructCopyAssign) {
    CostInfo a(10, 20, 30);
    CostInfo b;
    EXPECT_EQ(b, CostInfo::ZERO);
    b = a;
    EXPECT_EQ(b.type, 10);
    EXPECT_EQ(b.no, 20);
    EXPECT_EQ(b.count, 30);
    b.setCostInfo(1, 2, 3);
    // b was assigned from a and then changed, so a must still hold 30.
    EXPECT_EQ(a.count, 30);
    EXPECT_EQ(CostInfo(b), CostInfo(1, 2, 3));

    RewardInfo r(7, 1001, 2);
    RewardInfo s(r);
    EXPECT_EQ(s, r);
    s.setRewardInfo(0, 0, 0);
    EXPECT_EQ(s, RewardInfo::ZERO);
    EXPECT_EQ(RewardInfo(), RewardInfo::ZERO);
    EXPECT_NE(r, RewardInfo::ZERO);
}

TEST(UserInfo, ZeroAndCopies) {
    UserInfo empty;
    EXPECT_EQ(empty, UserInfo::ZERO);
    EXPECT_TRUE(UserInfo::ZERO.id.empty());
    EXPECT_TRUE(UserInfo::ZERO.nickName.empty());
    EXPECT_EQ(UserInfo::ZERO.type, 0);
    EXPECT_EQ(UserInfo::ZERO.relationType, 0);
    EXPECT_EQ(UserInfo::ZERO.level, 0);

    UserInfo u("u100", "사장님", 8, 3, 42);
    UserInfo v = u;
    EXPECT_EQ(v.id, "u100");
    EXPECT_EQ(v.nickName, "사장님");
    EXPECT_EQ(v.type, 8);
    EXPECT_EQ(v.relationType, 3);
    EXPECT_EQ(v.level, 42);
    v.setUserInfo("x", "y", 1, 2, 3);
    EXPECT_EQ(u.id, "u100");
    // Self-assignment must keep the strings; an operator that cleared its target before copying
    // would lose them.
    u = u;
    EXPECT_EQ(u.nickName, "사장님");
    u = v;
    EXPECT_EQ(u, UserInfo("x", "y", 1, 2, 3));
}

}  // namespace
