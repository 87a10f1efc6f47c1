/*
 * Checks how the gamecenter reply records fill themselves from parsed JSON through setJsonData,
 * with values that arrive as strings even when the field is a number. Two tables pair a JSON key
 * with the member it must land in, and the first two tests run each pair through a shared list of
 * inputs on a newly built record. The later tests cover what a table row cannot express: flags,
 * the 64-bit point, what happens to a field whose key is absent, the overload that takes an array
 * and an index, and copying. Many of them reuse one record across calls, so the order of calls
 * within a test matters: an earlier call plants the value that a later one must clear or keep.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "gamecenter/GCJsonRecords.h"

namespace {

// Builds an object holding exactly one key, so any other key the record looks up is absent in that
// call. Passing a null value still makes the key present, which is not the same as leaving it out:
// the tables test the first case and the missing-key test the second.
Json::Value obj(const char* key, const Json::Value& v) {
    Json::Value o(Json::objectValue);
    o[key] = v;
    return o;
}

// One field of one record: reads a value under key into a fresh record and gives the field back.
template <class T>
struct FieldOf {
    // Used only in failure messages. The record type really under test comes from the member
    // pointer given to field(), so a wrong name here would mislead the reader of a failure without
    // changing the result.
    const char* record;
    const char* key;
    // Hides the record type behind a common signature, which lets fields of unrelated records
    // share one vector.
    std::function<T(const Json::Value&)> read;
};
using IntField = FieldOf<int>;
using TextField = FieldOf<std::string>;

// Both R and T are deduced from the member pointer. A bool or 64-bit member yields a different
// FieldOf type that does not convert to IntField, so such members cannot go in the int table and
// have their own tests below.
template <class R, class T>
FieldOf<T> field(const char* record, const char* key, T R::*m) {
    // The lambda outlives this call, so key is captured as a pointer and must refer to storage
    // that lasts, as the string literals in the tables do. The record is built anew on each read,
    // so no case can pass thanks to a value left by the one before.
    return {record, key, [key, m](const Json::Value& v) {
                R r;
                r.setJsonData(obj(key, v));
                return r.*m;
            }};
}

// Each row ties the key looked up in the JSON to the member expected to receive it, so a record
// that stores a key in the wrong member fails here. A new int field that follows the same number
// rules needs only a row in this table.
std::vector<IntField> intFields() {
    return {
        field("ProfileData", "level", &ProfileData::level),
        field("ProfileData", "gender", &ProfileData::gender),
        field("ProfileData", "age", &ProfileData::age),
        field("ProfileData", "today", &ProfileData::today),
        field("ProfileData", "total", &ProfileData::total),
        field("ProfileData", "buddy", &ProfileData::buddy),
        field("ProfileData", "following", &ProfileData::following),
        field("ProfileData", "follower", &ProfileData::follower),
        field("ProfileData", "relation", &ProfileData::relation),
        field("ProfileData", "user_type", &ProfileData::user_type),
        field("ProfileData", "block", &ProfileData::block),
        field("ProfileData", "new_msg", &ProfileData::new_msg),
        field("ProfileData", "new_guest", &ProfileData::new_guest),
        field("ProfileData", "hotlist", &ProfileData::hotlist),
        field("ProfileData", "social_point", &ProfileData::social_point),
        field("InfoListData", "msg_no", &InfoListData::msg_no),
        field("InfoListData", "isread", &InfoListData::isread),
        field("InfoListData", "del_flag", &InfoListData::del_flag),
        field("InfoListData", "block_flag", &InfoListData::block_flag),
        field("InfoListData", "type", &InfoListData::type),
        field("TalkListData", "msg_no", &TalkListData::msg_no),
        field("TalkListData", "type", &TalkListData::type),
        field("TalkListData", "from_to", &TalkListData::from_to),
        field("GroupNotListData", "level", &GroupNotListData::level),
        field("GroupNotListData", "point", &GroupNotListData::point),
        field("FriendsListNodeData", "level", &FriendsListNodeData::level),
        field("FriendsListNodeData", "type", &FriendsListNodeData::type),
        field("FriendsListNodeData", "point", &FriendsListNodeData::point),
        field("FriendsListNodeData", "visit", &FriendsListNodeData::visit),
        field("FriendsListNodeData", "help", &FriendsListNodeData::help),
        field("FriendsListNodeData", "alba", &FriendsListNodeData::alba),
        field("FriendsListNodeData", "relation", &FriendsListNodeData::relation),
        field("FriendAddListNodeData", "idx", &FriendAddListNodeData::idx),
        field("FriendAddListNodeData", "level", &FriendAddListNodeData::level),
        field("FriendAddListNodeData", "buddy", &FriendAddListNodeData::buddy),
        field("FriendSocialListNodeData", "level", &FriendSocialListNodeData::level),
        field("FriendSocialListNodeData", "type", &FriendSocialListNodeData::type),
        field("FriendSocialListNodeData", "relation", &FriendSocialListNodeData::relation),
        field("RankNodeData", "rank", &RankNodeData::rank),
        field("RankNodeData", "level", &RankNodeData::level),
        field("BoardData", "idx_no", &BoardData::idx_no),
        field("BoardData", "msg_count", &BoardData::msg_count),
        field("BoardData", "del_flag", &BoardData::del_flag),
        field("BoardCommentData", "idx_no", &BoardCommentData::idx_no),
        field("BoardCommentData", "msg_type", &BoardCommentData::msg_type),
        field("BoardCommentData", "msg_main", &BoardCommentData::msg_main),
        field("BoardCommentData", "del_flag", &BoardCommentData::del_flag),
        field("RidivGiftListData", "msg_type", &RidivGiftListData::msg_type),
    };
}

// Same pairing for string members, which must take the value unchanged.
std::vector<TextField> textFields() {
    return {
        field("ProfileData", "nickname", &ProfileData::nickname),
        field("ProfileData", "user_id", &ProfileData::user_id),
        field("ProfileData", "location", &ProfileData::location),
        field("ProfileData", "login_time", &ProfileData::login_time),
        field("ProfileData", "mention", &ProfileData::mention),
        field("ProfileData", "birth", &ProfileData::birth),
        field("ProfileData", "frn_id", &ProfileData::frn_id),
        field("InfoListData", "id", &InfoListData::id),
        field("InfoListData", "nick", &InfoListData::nick),
        field("InfoListData", "content", &InfoListData::content),
        field("InfoListData", "date", &InfoListData::date),
        field("InfoBlockListData", "id", &InfoBlockListData::id),
        field("InfoBlockListData", "nick", &InfoBlockListData::nick),
        field("InfoBlockListData", "date", &InfoBlockListData::date),
        field("TalkListData", "content", &TalkListData::content),
        field("TalkListData", "date", &TalkListData::date),
        field("GroupNotListData", "id", &GroupNotListData::id),
        field("GroupNotListData", "nick", &GroupNotListData::nick),
        field("FriendsListNodeData", "id", &FriendsListNodeData::id),
        field("FriendsListNodeData", "nick", &FriendsListNodeData::nick),
        field("FriendAddListNodeData", "id", &FriendAddListNodeData::id),
        field("FriendAddListNodeData", "nick", &FriendAddListNodeData::nick),
        field("FriendSocialListNodeData", "uid", &FriendSocialListNodeData::uid),
        field("FriendSocialListNodeData", "fid", &FriendSocialListNodeData::fid),
        field("FriendSocialListNodeData", "nick", &FriendSocialListNodeData::nick),
        field("RankNodeData", "id", &RankNodeData::id),
        field("RankNodeData", "nick", &RankNodeData::nick),
        field("BoardData", "id", &BoardData::id),
        field("BoardData", "nick", &BoardData::nick),
        field("BoardData", "contents", &BoardData::contents),
        field("BoardData", "date", &BoardData::date),
        field("BoardCommentData", "id", &BoardCommentData::id),
        field("BoardCommentData", "nick", &BoardCommentData::nick),
        field("BoardCommentData", "contents", &BoardCommentData::contents),
        field("BoardCommentData", "date", &BoardCommentData::date),
        field("RidivInviteListData", "uuid", &RidivInviteListData::uuid),
        field("RidivInviteListData", "nickname", &RidivInviteListData::nickname),
        field("RidivInviteListData", "thumbnail", &RidivInviteListData::thumbnail),
        field("RidivInviteListData", "impression_id", &RidivInviteListData::impression_id),
        field("RidivGiftListData", "uuid", &RidivGiftListData::uuid),
        field("RidivGiftListData", "nickname", &RidivGiftListData::nickname),
        field("RidivGiftListData", "thumbnail", &RidivGiftListData::thumbnail),
        field("RidivGiftListData", "user_id", &RidivGiftListData::user_id),
        field("RidivInviteSignUpListData", "uuid", &RidivInviteSignUpListData::uuid),
        field("RidivInviteSignUpListData", "nickname", &RidivInviteSignUpListData::nickname),
        field("RidivInviteSignUpListData", "thumbnail", &RidivInviteSignUpListData::thumbnail),
        field("RidivInviteSignUpListData", "user_id", &RidivInviteSignUpListData::user_id),
        field("SocialInviteSignUpListData", "user_id", &SocialInviteSignUpListData::user_id),
        field("SocialInviteSignUpListData", "nickname", &SocialInviteSignUpListData::nickname),
    };
}

// Numbers are read from the start of the text: leading spaces are skipped, reading stops at the
// first character that does not fit, and text with no leading number gives 0. So "12abc" gives 12
// and "2.9" gives 2, cut off rather than rounded. Values outside the int range stop at its ends:
// 99999999999 is above 2147483647 and becomes INT_MAX.
TEST(ReplyRecords, EveryInt32FieldReadsLeadingDigitsClamped) {
    const struct {
        Json::Value value;
        int number;
    } cases[] = {
        {Json::Value("12abc"), 12},
        {Json::Value(" 7"), 7},
        {Json::Value("-3"), -3},
        {Json::Value("abc"), 0},
        {Json::Value(""), 0},
        {Json::Value("99999999999"), INT_MAX},
        {Json::Value("-99999999999"), INT_MIN},
        {Json::Value("2.9"), 2},
        {Json::Value(Json::nullValue), 0},
    };
    // The null case applies to FriendSocialListNodeData.type too: a key that is present but null
    // gives 0, while a missing key gives that field 1, as the missing-key test shows.
    for (const IntField& f : intFields()) {
        for (const auto& c : cases) {
            EXPECT_EQ(f.read(c.value), c.number)
                << f.record << "." << f.key << " from " << c.value.toStyledString();
        }
    }
}

TEST(ReplyRecords, EveryTextFieldTakesTheValueAndNullIsEmpty) {
    for (const TextField& f : textFields()) {
        // The two escaped bytes are one UTF-8 character, and the space after them ends the hex
        // escape. The space and digit that follow show that text is neither trimmed nor parsed as
        // a number.
        EXPECT_EQ(f.read(Json::Value("n\xC3\xA9 7")), "n\xC3\xA9 7") << f.record << "." << f.key;
        EXPECT_EQ(f.read(Json::Value("")), "") << f.record << "." << f.key;
        EXPECT_EQ(f.read(Json::Value(Json::nullValue)), "") << f.record << "." << f.key;
    }
}

// A flag is the leading number compared with zero, not a test for non-empty or non-zero text: "3x"
// reads as 3 and is on, while "-2" reads as -2 and is off, as is "abc", which reads as 0.
TEST(ReplyRecords, FlagsAreLeadingDigitsAboveZero) {
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"0", false}, {"", false}, {"-2", false}, {"abc", false},
                 {"1", true},  {"2", true}, {"3x", true}};
    for (const auto& c : cases) {
        RidivInviteListData invite;
        invite.setJsonData(obj("allowed_msg", c.text));
        EXPECT_EQ(invite.allowed_msg, c.on) << c.text;
        // Reuses the record on purpose. In the cases that are on, allowed_msg is true from the
        // previous call, and this object lacks that key, so the flag has to fall back to false.
        invite.setJsonData(obj("is_msg", c.text));
        EXPECT_EQ(invite.is_msg, c.on) << c.text;
        EXPECT_FALSE(invite.allowed_msg) << "every key is read on every call";
        // The gift record has its own setJsonData, so the same flag rule is checked on it
        // separately.
        RidivGiftListData gift;
        gift.setJsonData(obj("allowed_msg", c.text));
        EXPECT_EQ(gift.allowed_msg, c.on) << c.text;
        gift.setJsonData(obj("is_msg", c.text));
        EXPECT_EQ(gift.is_msg, c.on) << c.text;
    }
}

// 12345678901 does not fit in 32 bits, so reading it through an int would clamp it to 2147483647
// and fail the first case. The twenty-digit values go past the 64-bit range as well and must stop
// at its ends.
TEST(ReplyRecords, RankPointIsSixtyFourBits) {
    const struct {
        Json::Value value;
        int64_t point;
    } cases[] = {
        {Json::Value("12345678901"), 12345678901LL},
        {Json::Value("-12345678901"), -12345678901LL},
        {Json::Value(" 42x"), 42},
        {Json::Value(""), 0},
        {Json::Value("abc"), 0},
        {Json::Value(Json::nullValue), 0},
        {Json::Value("99999999999999999999"), INT64_MAX},
        {Json::Value("-99999999999999999999"), INT64_MIN},
    };
    for (const auto& c : cases) {
        RankNodeData r;
        // Starts from a non-zero value, so the cases expecting 0 prove that the call wrote the
        // field.
        r.point = 5;
        r.setJsonData(obj("point", c.value));
        EXPECT_EQ(r.point, c.point) << c.value.toStyledString();
    }
    // With the key missing altogether, point is still reset from 5 to 0, whereas myRank keeps the
    // value set by hand.
    RankNodeData absent;
    absent.point = 5;
    absent.myRank = 1;
    absent.setJsonData(Json::Value(Json::objectValue));
    EXPECT_EQ(absent.point, 0);
    EXPECT_EQ(absent.myRank, 1) << "the own-row flag is never read";
}

// Three rules for a missing key appear here: most of the checked fields are reset to 0, false or
// empty, FriendSocialListNodeData.type becomes 1, and a few fields keep what they held. Code that
// refills an existing record depends on which rule a field follows.
TEST(ReplyRecords, MissingKeysFollowEachFieldsAbsentRule) {
    const Json::Value empty(Json::objectValue);

    FriendsListNodeData friends;
    friends.id = "x";
    friends.type = 4;
    friends.relation = 3;
    friends.setJsonData(empty);
    EXPECT_EQ(friends.id, "");
    EXPECT_EQ(friends.type, 0);
    EXPECT_EQ(friends.relation, 0);

    FriendSocialListNodeData social;
    social.setJsonData(empty);
    EXPECT_EQ(social.type, 1);
    EXPECT_EQ(social.level, 0);
    // Moves type away from 1 first, so the next check shows the default being written again and
    // not merely left over. A null root then acts like an object without keys.
    social.setJsonData(obj("type", "8"));
    EXPECT_EQ(social.type, 8);
    social.setJsonData(Json::Value(Json::nullValue));
    EXPECT_EQ(social.type, 1);

    // block_flag survives a reply that omits it, while msg_no in the same record goes from 9 to 0.
    InfoListData info;
    info.block_flag = 1;
    info.msg_no = 9;
    info.setJsonData(empty);
    EXPECT_EQ(info.block_flag, 1);
    EXPECT_EQ(info.msg_no, 0);
    // A present "0" must still overwrite the 1, so the rule turns on whether the key exists and
    // not on its value.
    info.setJsonData(obj("block_flag", "0"));
    EXPECT_EQ(info.block_flag, 0);

    // idx and buddy are left alone when their keys are absent, so the zeros checked first have to
    // come from constructing the record.
    FriendAddListNodeData add;
    add.setJsonData(empty);
    EXPECT_EQ(add.idx, 0);
    EXPECT_EQ(add.buddy, 0);
    add.idx = 40;
    add.buddy = 1;
    add.level = 7;
    // One call shows both rules side by side: idx and buddy stay at 40 and 1, level drops from 7
    // to 0, and nick is taken from the object.
    add.setJsonData(obj("nick", "n"));
    EXPECT_EQ(add.idx, 40);
    EXPECT_EQ(add.buddy, 1);
    EXPECT_EQ(add.level, 0);
    EXPECT_EQ(add.nick, "n");

    RidivGiftListData gift;
    gift.setJsonData(empty);
    EXPECT_EQ(gift.uuid, "");
    EXPECT_FALSE(gift.allowed_msg);
    EXPECT_FALSE(gift.is_msg);
    EXPECT_EQ(gift.msg_type, 0);
    Json::Value first(Json::objectValue);
    first["uuid"] = "u1";
    first["allowed_msg"] = "1";
    first["is_msg"] = "1";
    first["msg_type"] = "2";
    gift.setJsonData(first);
    EXPECT_EQ(gift.msg_type, 2);
    // The second reply carries only nickname, so everything the first one set has to be cleared.
    // Otherwise a reused record would mix data from two replies.
    gift.setJsonData(obj("nickname", "second"));
    EXPECT_EQ(gift.uuid, "");
    EXPECT_FALSE(gift.allowed_msg);
    EXPECT_FALSE(gift.is_msg);
    EXPECT_EQ(gift.msg_type, 0);
    EXPECT_EQ(gift.nickname, "second");
}

// Fills the 15 number keys and 7 text keys of a profile, 22 in all, with one shared value per
// kind. A test can then tell at once whether a field was read, kept or cleared.
Json::Value fullProfile(const char* number, const char* text) {
    Json::Value o(Json::objectValue);
    for (const char* k :
         {"level", "gender", "age", "today", "total", "buddy", "following", "follower", "relation",
          "user_type", "block", "new_msg", "new_guest", "hotlist", "social_point"})
        o[k] = number;
    for (const char* k : {"nickname", "user_id", "location", "login_time", "mention", "birth", "frn_id"})
        o[k] = text;
    return o;
}

// In the object form, social_point is the one field that outlives a reply without its key; the
// other 14 numbers go to 0 and the 7 texts to empty.
TEST(ReplyRecords, ProfileObjectFormKeepsOnlyTheClosenessWhenAbsent) {
    ProfileData p;
    p.setJsonData(fullProfile("5", "a"));
    EXPECT_EQ(p.level, 5);
    EXPECT_EQ(p.hotlist, 5);
    EXPECT_EQ(p.social_point, 5);
    EXPECT_EQ(p.frn_id, "a");
    EXPECT_EQ(p.birth, "a");
    p.setJsonData(Json::Value(Json::objectValue));
    EXPECT_EQ(p.social_point, 5);
    for (int v : {p.level, p.gender, p.age, p.today, p.total, p.buddy, p.following, p.follower, p.relation,
                  p.user_type, p.block, p.new_msg, p.new_guest, p.hotlist})
        EXPECT_EQ(v, 0);
    for (const std::string& s :
         {p.nickname, p.user_id, p.location, p.login_time, p.mention, p.birth, p.frn_id})
        EXPECT_EQ(s, "");
}

// The index form treats absent keys differently from the object form: gender, for example, is
// cleared there but kept here. Swapping one overload for the other therefore changes what a
// refilled profile holds.
TEST(ReplyRecords, ProfileIndexFormReadsElevenKeysAlwaysAndElevenWhenPresent) {
    Json::Value array(Json::arrayValue);
    array.append(fullProfile("3", "b"));
    ProfileData p;
    p.setJsonData(array, 0);
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.gender, 3);
    EXPECT_EQ(p.location, "b");
    EXPECT_EQ(p.social_point, 3);

    // The array has a single element, so 1 lies past the end and -1 before the start. Both must
    // behave like an element with no keys instead of failing.
    for (int index : {1, -1}) {
        // Copies the filled profile for each index, so both rounds start from 3 and "b" and the
        // second does not see fields cleared by the first.
        ProfileData q = p;
        q.setJsonData(array, index);
        // Always read: become empty or 0.
        for (int v : {q.level, q.today, q.total, q.buddy, q.following, q.follower}) EXPECT_EQ(v, 0) << index;
        for (const std::string& s : {q.user_id, q.nickname, q.mention, q.login_time, q.frn_id})
            EXPECT_EQ(s, "") << index;
        // Read when present: keep their values.
        for (int v : {q.gender, q.age, q.relation, q.user_type, q.block, q.new_guest, q.new_msg, q.hotlist,
                      q.social_point})
            EXPECT_EQ(v, 3) << index;
        EXPECT_EQ(q.location, "b");
        EXPECT_EQ(q.birth, "b");
    }
    // A null in place of the array follows the same split: level is cleared and gender keeps its
    // 3.
    ProfileData fromNull = p;
    fromNull.setJsonData(Json::Value(Json::nullValue), 0);
    EXPECT_EQ(fromNull.level, 0);
    EXPECT_EQ(fromNull.gender, 3);
}

// For these two records the index overload leaves the object as it was, even with a valid index,
// so callers have to pass the element itself to fill one.
TEST(ReplyRecords, IndexFormOfOtherRecordsChangesNothing) {
    Json::Value array(Json::arrayValue);
    array.append(fullProfile("6", "c"));
    // The profile helper supplies neither of these keys. Adding them means that an overload which
    // did read the element would replace "keep" with "c" and be caught.
    array[0]["id"] = "c";
    array[0]["uuid"] = "c";
    FriendsListNodeData f;
    f.id = "keep";
    f.setJsonData(array, 0);
    EXPECT_EQ(f.id, "keep");
    RidivInviteSignUpListData s;
    s.uuid = "keep";
    s.setJsonData(array, 0);
    EXPECT_EQ(s.uuid, "keep");
}

TEST(ReplyRecords, CopiesAreWhole) {
    Json::Value o(Json::objectValue);
    o["idx_no"] = "11";
    o["msg_count"] = "2";
    o["del_flag"] = "1";
    o["id"] = "i";
    o["nick"] = "n";
    o["contents"] = "c";
    o["date"] = "d";
    BoardData b;
    b.setJsonData(o);
    // Covers both ways of copying: construction from b here, and assignment onto an already built
    // record below. The values differ from field to field, so a skipped or swapped member shows
    // up.
    BoardData copy(b);
    BoardData assigned;
    assigned = b;
    for (const BoardData* r : {&copy, &assigned}) {
        EXPECT_EQ(r->idx_no, 11);
        EXPECT_EQ(r->msg_count, 2);
        EXPECT_EQ(r->del_flag, 1);
        EXPECT_EQ(r->id, "i");
        EXPECT_EQ(r->nick, "n");
        EXPECT_EQ(r->contents, "c");
        EXPECT_EQ(r->date, "d");
    }
    // Set directly rather than through JSON, so this part depends on copying alone.
    RidivInviteListData inv;
    inv.uuid = "u";
    inv.allowed_msg = true;
    inv.impression_id = "imp";
    RidivInviteListData invCopy = inv;
    EXPECT_EQ(invCopy.uuid, "u");
    EXPECT_TRUE(invCopy.allowed_msg);
    EXPECT_EQ(invCopy.impression_id, "imp");
    ProfileData p;
    p.setJsonData(fullProfile("4", "z"));
    ProfileData pc;
    pc = p;
    EXPECT_EQ(pc.social_point, 4);
    EXPECT_EQ(pc.frn_id, "z");
}

}  // namespace
