#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "gamecenter/GCJsonRecords.h"

namespace {

Json::Value obj(const char* key, const Json::Value& v) {
    Json::Value o(Json::objectValue);
    o[key] = v;
    return o;
}

// One int32 field of one record: reads the value under key and gives the field back.
struct IntField {
    const char* record;
    const char* key;
    std::function<int(const Json::Value&)> read;
};

template <class R>
IntField intField(const char* record, const char* key, int R::*m) {
    return {record, key, [key, m](const Json::Value& v) {
                R r;
                r.setJsonData(obj(key, v));
                return r.*m;
            }};
}

struct TextField {
    const char* record;
    const char* key;
    std::function<std::string(const Json::Value&)> read;
};

template <class R>
TextField textField(const char* record, const char* key, std::string R::*m) {
    return {record, key, [key, m](const Json::Value& v) {
                R r;
                r.setJsonData(obj(key, v));
                return r.*m;
            }};
}

std::vector<IntField> intFields() {
    return {
        intField("ProfileData", "level", &ProfileData::level),
        intField("ProfileData", "gender", &ProfileData::gender),
        intField("ProfileData", "age", &ProfileData::age),
        intField("ProfileData", "today", &ProfileData::today),
        intField("ProfileData", "total", &ProfileData::total),
        intField("ProfileData", "buddy", &ProfileData::buddy),
        intField("ProfileData", "following", &ProfileData::following),
        intField("ProfileData", "follower", &ProfileData::follower),
        intField("ProfileData", "relation", &ProfileData::relation),
        intField("ProfileData", "user_type", &ProfileData::user_type),
        intField("ProfileData", "block", &ProfileData::block),
        intField("ProfileData", "new_msg", &ProfileData::new_msg),
        intField("ProfileData", "new_guest", &ProfileData::new_guest),
        intField("ProfileData", "hotlist", &ProfileData::hotlist),
        intField("ProfileData", "social_point", &ProfileData::social_point),
        intField("InfoListData", "msg_no", &InfoListData::msg_no),
        intField("InfoListData", "isread", &InfoListData::isread),
        intField("InfoListData", "del_flag", &InfoListData::del_flag),
        intField("InfoListData", "block_flag", &InfoListData::block_flag),
        intField("InfoListData", "type", &InfoListData::type),
        intField("TalkListData", "msg_no", &TalkListData::msg_no),
        intField("TalkListData", "type", &TalkListData::type),
        intField("TalkListData", "from_to", &TalkListData::from_to),
        intField("GroupNotListData", "level", &GroupNotListData::level),
        intField("GroupNotListData", "point", &GroupNotListData::point),
        intField("FriendsListNodeData", "level", &FriendsListNodeData::level),
        intField("FriendsListNodeData", "type", &FriendsListNodeData::type),
        intField("FriendsListNodeData", "point", &FriendsListNodeData::point),
        intField("FriendsListNodeData", "visit", &FriendsListNodeData::visit),
        intField("FriendsListNodeData", "help", &FriendsListNodeData::help),
        intField("FriendsListNodeData", "alba", &FriendsListNodeData::alba),
        intField("FriendsListNodeData", "relation", &FriendsListNodeData::relation),
        intField("FriendAddListNodeData", "idx", &FriendAddListNodeData::idx),
        intField("FriendAddListNodeData", "level", &FriendAddListNodeData::level),
        intField("FriendAddListNodeData", "buddy", &FriendAddListNodeData::buddy),
        intField("FriendSocialListNodeData", "level", &FriendSocialListNodeData::level),
        intField("FriendSocialListNodeData", "type", &FriendSocialListNodeData::type),
        intField("FriendSocialListNodeData", "relation", &FriendSocialListNodeData::relation),
        intField("RankNodeData", "rank", &RankNodeData::rank),
        intField("RankNodeData", "level", &RankNodeData::level),
        intField("BoardData", "idx_no", &BoardData::idx_no),
        intField("BoardData", "msg_count", &BoardData::msg_count),
        intField("BoardData", "del_flag", &BoardData::del_flag),
        intField("BoardCommentData", "idx_no", &BoardCommentData::idx_no),
        intField("BoardCommentData", "msg_type", &BoardCommentData::msg_type),
        intField("BoardCommentData", "msg_main", &BoardCommentData::msg_main),
        intField("BoardCommentData", "del_flag", &BoardCommentData::del_flag),
        intField("RidivGiftListData", "msg_type", &RidivGiftListData::msg_type),
    };
}

std::vector<TextField> textFields() {
    return {
        textField("ProfileData", "nickname", &ProfileData::nickname),
        textField("ProfileData", "user_id", &ProfileData::user_id),
        textField("ProfileData", "location", &ProfileData::location),
        textField("ProfileData", "login_time", &ProfileData::login_time),
        textField("ProfileData", "mention", &ProfileData::mention),
        textField("ProfileData", "birth", &ProfileData::birth),
        textField("ProfileData", "frn_id", &ProfileData::frn_id),
        textField("InfoListData", "id", &InfoListData::id),
        textField("InfoListData", "nick", &InfoListData::nick),
        textField("InfoListData", "content", &InfoListData::content),
        textField("InfoListData", "date", &InfoListData::date),
        textField("InfoBlockListData", "id", &InfoBlockListData::id),
        textField("InfoBlockListData", "nick", &InfoBlockListData::nick),
        textField("InfoBlockListData", "date", &InfoBlockListData::date),
        textField("TalkListData", "content", &TalkListData::content),
        textField("TalkListData", "date", &TalkListData::date),
        textField("GroupNotListData", "id", &GroupNotListData::id),
        textField("GroupNotListData", "nick", &GroupNotListData::nick),
        textField("FriendsListNodeData", "id", &FriendsListNodeData::id),
        textField("FriendsListNodeData", "nick", &FriendsListNodeData::nick),
        textField("FriendAddListNodeData", "id", &FriendAddListNodeData::id),
        textField("FriendAddListNodeData", "nick", &FriendAddListNodeData::nick),
        textField("FriendSocialListNodeData", "uid", &FriendSocialListNodeData::uid),
        textField("FriendSocialListNodeData", "fid", &FriendSocialListNodeData::fid),
        textField("FriendSocialListNodeData", "nick", &FriendSocialListNodeData::nick),
        textField("RankNodeData", "id", &RankNodeData::id),
        textField("RankNodeData", "nick", &RankNodeData::nick),
        textField("BoardData", "id", &BoardData::id),
        textField("BoardData", "nick", &BoardData::nick),
        textField("BoardData", "contents", &BoardData::contents),
        textField("BoardData", "date", &BoardData::date),
        textField("BoardCommentData", "id", &BoardCommentData::id),
        textField("BoardCommentData", "nick", &BoardCommentData::nick),
        textField("BoardCommentData", "contents", &BoardCommentData::contents),
        textField("BoardCommentData", "date", &BoardCommentData::date),
        textField("RidivInviteListData", "uuid", &RidivInviteListData::uuid),
        textField("RidivInviteListData", "nickname", &RidivInviteListData::nickname),
        textField("RidivInviteListData", "thumbnail", &RidivInviteListData::thumbnail),
        textField("RidivInviteListData", "impression_id", &RidivInviteListData::impression_id),
        textField("RidivGiftListData", "uuid", &RidivGiftListData::uuid),
        textField("RidivGiftListData", "nickname", &RidivGiftListData::nickname),
        textField("RidivGiftListData", "thumbnail", &RidivGiftListData::thumbnail),
        textField("RidivGiftListData", "user_id", &RidivGiftListData::user_id),
        textField("RidivInviteSignUpListData", "uuid", &RidivInviteSignUpListData::uuid),
        textField("RidivInviteSignUpListData", "nickname", &RidivInviteSignUpListData::nickname),
        textField("RidivInviteSignUpListData", "thumbnail", &RidivInviteSignUpListData::thumbnail),
        textField("RidivInviteSignUpListData", "user_id", &RidivInviteSignUpListData::user_id),
        textField("SocialInviteSignUpListData", "user_id", &SocialInviteSignUpListData::user_id),
        textField("SocialInviteSignUpListData", "nickname", &SocialInviteSignUpListData::nickname),
    };
}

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
    for (const IntField& f : intFields()) {
        for (const auto& c : cases) {
            EXPECT_EQ(f.read(c.value), c.number)
                << f.record << "." << f.key << " from " << c.value.toStyledString();
        }
    }
}

TEST(ReplyRecords, EveryTextFieldTakesTheValueAndNullIsEmpty) {
    for (const TextField& f : textFields()) {
        EXPECT_EQ(f.read(Json::Value("n\xC3\xA9 7")), "n\xC3\xA9 7") << f.record << "." << f.key;
        EXPECT_EQ(f.read(Json::Value("")), "") << f.record << "." << f.key;
        EXPECT_EQ(f.read(Json::Value(Json::nullValue)), "") << f.record << "." << f.key;
    }
}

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
        invite.setJsonData(obj("is_msg", c.text));
        EXPECT_EQ(invite.is_msg, c.on) << c.text;
        EXPECT_FALSE(invite.allowed_msg) << "every key is read on every call";
        RidivGiftListData gift;
        gift.setJsonData(obj("allowed_msg", c.text));
        EXPECT_EQ(gift.allowed_msg, c.on) << c.text;
        gift.setJsonData(obj("is_msg", c.text));
        EXPECT_EQ(gift.is_msg, c.on) << c.text;
    }
}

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
        r.point = 5;
        r.setJsonData(obj("point", c.value));
        EXPECT_EQ(r.point, c.point) << c.value.toStyledString();
    }
    RankNodeData absent;
    absent.point = 5;
    absent.myRank = 1;
    absent.setJsonData(Json::Value(Json::objectValue));
    EXPECT_EQ(absent.point, 0);
    EXPECT_EQ(absent.myRank, 1) << "the own-row flag is never read";
}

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
    social.setJsonData(obj("type", "8"));
    EXPECT_EQ(social.type, 8);
    social.setJsonData(Json::Value(Json::nullValue));
    EXPECT_EQ(social.type, 1);

    InfoListData info;
    info.block_flag = 1;
    info.msg_no = 9;
    info.setJsonData(empty);
    EXPECT_EQ(info.block_flag, 1);
    EXPECT_EQ(info.msg_no, 0);
    info.setJsonData(obj("block_flag", "0"));
    EXPECT_EQ(info.block_flag, 0);

    FriendAddListNodeData add;
    add.setJsonData(empty);
    EXPECT_EQ(add.idx, 0);
    EXPECT_EQ(add.buddy, 0);
    add.idx = 40;
    add.buddy = 1;
    add.level = 7;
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
    gift.setJsonData(obj("nickname", "second"));
    EXPECT_EQ(gift.uuid, "");
    EXPECT_FALSE(gift.allowed_msg);
    EXPECT_FALSE(gift.is_msg);
    EXPECT_EQ(gift.msg_type, 0);
    EXPECT_EQ(gift.nickname, "second");
}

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

TEST(ReplyRecords, ProfileIndexFormReadsElevenKeysAlwaysAndElevenWhenPresent) {
    Json::Value array(Json::arrayValue);
    array.append(fullProfile("3", "b"));
    ProfileData p;
    p.setJsonData(array, 0);
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.gender, 3);
    EXPECT_EQ(p.location, "b");
    EXPECT_EQ(p.social_point, 3);

    for (int index : {1, -1}) {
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
    ProfileData fromNull = p;
    fromNull.setJsonData(Json::Value(Json::nullValue), 0);
    EXPECT_EQ(fromNull.level, 0);
    EXPECT_EQ(fromNull.gender, 3);
}

TEST(ReplyRecords, IndexFormOfOtherRecordsChangesNothing) {
    Json::Value array(Json::arrayValue);
    array.append(fullProfile("6", "c"));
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
