/*
 * Maps the keys of the reply records to their members and reads the records through those maps.
 * Each setJsonData hands its own object and a table to jsonrecord::read, which looks up the rows
 * by key, converts the values and stores them through member pointers, so adding a field means a
 * member in the header and a row here. A missing key resets its member to 0, false or empty text
 * unless the row names another rule. The records keep no reference to the JSON they were read
 * from.
 */
#include "gamecenter/GCJsonRecords.h"

#include "gamecenter/JsonRecord.h"

using jsonrecord::Absent;
using jsonrecord::flag;
using jsonrecord::int32;
using jsonrecord::int64;
using jsonrecord::text;

namespace {

using P = ProfileData;
// Marks rows whose member survives a reply without the key. On a fresh record that leaves the
// member's initializer; on a reused one it leaves the value of the earlier read.
constexpr Absent kKeep = Absent::Unchanged;

// For a full profile object. Apart from social_point, a missing key clears its member, so reading
// a partial object here wipes what an earlier read had filled in.
const jsonrecord::Field<P> kProfileObject[] = {
    text("user_id", &P::user_id),       text("nickname", &P::nickname),
    int32("gender", &P::gender),        int32("age", &P::age),
    text("location", &P::location),     text("mention", &P::mention),
    int32("level", &P::level),          int32("today", &P::today),
    int32("total", &P::total),          int32("buddy", &P::buddy),
    int32("following", &P::following),  int32("follower", &P::follower),
    text("login_time", &P::login_time), int32("relation", &P::relation),
    text("birth", &P::birth),           int32("user_type", &P::user_type),
    int32("block", &P::block),          int32("new_guest", &P::new_guest),
    int32("new_msg", &P::new_msg),      int32("hotlist", &P::hotlist),
    text("frn_id", &P::frn_id),         int32("social_point", &P::social_point, kKeep),
};

// For a profile inside a list, which may carry fewer keys. The first eleven rows are reset when
// missing, the rest are kept. If a record holds level 12 and gender 1 and the element has neither
// key, level becomes 0 while gender stays 1. It covers the same members as kProfileObject, so a
// new profile member needs a row in both tables.
const jsonrecord::Field<P> kProfileElement[] = {
    text("user_id", &P::user_id),
    text("nickname", &P::nickname),
    int32("level", &P::level),
    text("mention", &P::mention),
    int32("today", &P::today),
    int32("total", &P::total),
    int32("buddy", &P::buddy),
    int32("following", &P::following),
    int32("follower", &P::follower),
    text("login_time", &P::login_time),
    text("frn_id", &P::frn_id),
    int32("gender", &P::gender, kKeep),
    int32("age", &P::age, kKeep),
    text("location", &P::location, kKeep),
    int32("relation", &P::relation, kKeep),
    text("birth", &P::birth, kKeep),
    int32("user_type", &P::user_type, kKeep),
    int32("block", &P::block, kKeep),
    int32("new_guest", &P::new_guest, kKeep),
    int32("new_msg", &P::new_msg, kKeep),
    int32("hotlist", &P::hotlist, kKeep),
    int32("social_point", &P::social_point, kKeep),
};

using IL = InfoListData;
// block_flag is the one row that outlives a reply without its key; the other members are reset, so
// a reused record can mix an old block_flag with new values.
const jsonrecord::Field<IL> kInfoList[] = {
    int32("msg_no", &IL::msg_no),     text("id", &IL::id),
    text("nick", &IL::nick),          text("content", &IL::content),
    int32("isread", &IL::isread),     text("date", &IL::date),
    int32("del_flag", &IL::del_flag), int32("block_flag", &IL::block_flag, kKeep),
    int32("type", &IL::type),
};

using IB = InfoBlockListData;
const jsonrecord::Field<IB> kInfoBlock[] = {text("id", &IB::id), text("nick", &IB::nick),
                                            text("date", &IB::date)};

using TL = TalkListData;
const jsonrecord::Field<TL> kTalk[] = {
    int32("msg_no", &TL::msg_no), int32("type", &TL::type),       text("content", &TL::content),
    text("date", &TL::date),      int32("from_to", &TL::from_to),
};

using GN = GroupNotListData;
const jsonrecord::Field<GN> kGroupNote[] = {
    text("id", &GN::id),
    int32("level", &GN::level),
    text("nick", &GN::nick),
    int32("point", &GN::point),
};

using FL = FriendsListNodeData;
const jsonrecord::Field<FL> kFriends[] = {
    text("id", &FL::id),      int32("level", &FL::level), text("nick", &FL::nick),
    int32("type", &FL::type), int32("point", &FL::point), int32("visit", &FL::visit),
    int32("help", &FL::help), int32("alba", &FL::alba),   int32("relation", &FL::relation),
};

using FA = FriendAddListNodeData;
// idx and buddy keep their earlier values when a row lacks them, so a caller may set them before
// reading. The id, nick and level are replaced or cleared.
const jsonrecord::Field<FA> kFriendAdd[] = {
    int32("idx", &FA::idx, kKeep),     text("id", &FA::id),
    text("nick", &FA::nick),           int32("level", &FA::level),
    int32("buddy", &FA::buddy, kKeep),
};

using FS = FriendSocialListNodeData;
// A row without "type" gets type 1, not the 0 of the member's initializer. A "type" that is
// present is converted as it stands, so the rule does not turn a sent 0 into 1.
const jsonrecord::Field<FS> kFriendSocial[] = {
    text("uid", &FS::uid),
    text("fid", &FS::fid),
    text("nick", &FS::nick),
    int32("level", &FS::level),
    int32("type", &FS::type, Absent::One),
    int32("relation", &FS::relation),
};

using RN = RankNodeData;
// The point is read as 64 bits: 3,000,000,000 is held whole, where an int32 row would clamp it to
// 2,147,483,647. myRank has no row, so a read leaves it as the caller set it.
const jsonrecord::Field<RN> kRank[] = {
    int32("rank", &RN::rank),   text("id", &RN::id),        text("nick", &RN::nick),
    int32("level", &RN::level), int64("point", &RN::point),
};

using BD = BoardData;
const jsonrecord::Field<BD> kBoard[] = {
    int32("idx_no", &BD::idx_no),     int32("msg_count", &BD::msg_count),
    int32("del_flag", &BD::del_flag), text("id", &BD::id),
    text("nick", &BD::nick),          text("contents", &BD::contents),
    text("date", &BD::date),
};

using BC = BoardCommentData;
const jsonrecord::Field<BC> kBoardComment[] = {
    int32("idx_no", &BC::idx_no),
    int32("msg_type", &BC::msg_type),
    int32("msg_main", &BC::msg_main),
    int32("del_flag", &BC::del_flag),
    text("id", &BC::id),
    text("nick", &BC::nick),
    text("contents", &BC::contents),
    text("date", &BC::date),
};

using RI = RidivInviteListData;
// A flag row converts its value to an int and tests it against 0: 1 or 2 gives true, 0 or a
// negative number gives false, and a missing key counts as 0 and so gives false.
const jsonrecord::Field<RI> kRidivInvite[] = {
    text("uuid", &RI::uuid),           text("nickname", &RI::nickname),
    text("thumbnail", &RI::thumbnail), flag("allowed_msg", &RI::allowed_msg),
    flag("is_msg", &RI::is_msg),       text("impression_id", &RI::impression_id),
};

using RG = RidivGiftListData;
// msg_type stays a number here, while allowed_msg and is_msg are reduced to true or false.
const jsonrecord::Field<RG> kRidivGift[] = {
    text("uuid", &RG::uuid),           text("nickname", &RG::nickname),
    text("thumbnail", &RG::thumbnail), flag("allowed_msg", &RG::allowed_msg),
    text("user_id", &RG::user_id),     int32("msg_type", &RG::msg_type),
    flag("is_msg", &RG::is_msg),
};

using RS = RidivInviteSignUpListData;
const jsonrecord::Field<RS> kRidivSignUp[] = {
    text("uuid", &RS::uuid),
    text("nickname", &RS::nickname),
    text("thumbnail", &RS::thumbnail),
    text("user_id", &RS::user_id),
};

using SS = SocialInviteSignUpListData;
const jsonrecord::Field<SS> kSocialSignUp[] = {text("user_id", &SS::user_id),
                                               text("nickname", &SS::nickname)};

}  // namespace

void ProfileData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kProfileObject);
}
// Uses the lenient table, so it can be laid over a record filled by the object form without
// clearing the members that a list element leaves out.
void ProfileData::setJsonData(const Json::Value& array, int index) {
    jsonrecord::read(*this, jsonElement(array, index), kProfileElement);
}
void InfoListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kInfoList);
}
void InfoBlockListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kInfoBlock);
}
void TalkListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kTalk);
}
void GroupNotListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kGroupNote);
}
void FriendsListNodeData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kFriends);
}
// Reading into a used record leaves idx and buddy from the earlier row when the new one lacks
// them; use a fresh record where that matters.
void FriendAddListNodeData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kFriendAdd);
}
void FriendSocialListNodeData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kFriendSocial);
}
void RankNodeData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kRank);
}
void BoardData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kBoard);
}
void BoardCommentData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kBoardComment);
}
void RidivInviteListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kRidivInvite);
}
void RidivGiftListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kRidivGift);
}
void RidivInviteSignUpListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kRidivSignUp);
}
void SocialInviteSignUpListData::setJsonData(const Json::Value& object) {
    jsonrecord::read(*this, object, kSocialSignUp);
}
