// Framework replies: the reply line read by the framework transport, then every reply record
// reader over the parsed value (the object itself, each member that is an object, and each element
// of each member that is an array, in both of ProfileData's forms).
// Input: byte 0 bit 0 says whether the exchange succeeded, bytes 1-2 the HTTP status, the rest the
// reply body.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCHttpClientHelper.h"

namespace {

template <class Record>
void readInto(const Json::Value& value) {
    Record record;
    record.setJsonData(value);
    Record copy(record);
    (void)copy;
}

void readAll(const Json::Value& value) {
    readInto<ProfileData>(value);
    readInto<InfoListData>(value);
    readInto<InfoBlockListData>(value);
    readInto<TalkListData>(value);
    readInto<GroupNotListData>(value);
    readInto<FriendsListNodeData>(value);
    readInto<FriendAddListNodeData>(value);
    readInto<FriendSocialListNodeData>(value);
    readInto<RankNodeData>(value);
    readInto<BoardData>(value);
    readInto<BoardCommentData>(value);
    readInto<RidivInviteListData>(value);
    readInto<RidivGiftListData>(value);
    readInto<RidivInviteSignUpListData>(value);
    readInto<SocialInviteSignUpListData>(value);
}

void readRecords(const Json::Value& reply) {
    readAll(reply);
    if (!reply.isObject()) return;
    for (const std::string& key : reply.getMemberNames()) {
        const Json::Value& member = reply[key];
        if (member.isObject()) readAll(member);
        if (!member.isArray()) continue;
        const int size = static_cast<int>(member.size());
        // The index form also past both ends.
        for (int i = -1; i <= size && i < 64; ++i) {
            ProfileData profile;
            profile.setJsonData(member, i);
            if (i >= 0 && i < size) readAll(member[i]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    if (size < 3) return 0;
    auto* request = new engine::HttpRequest();
    request->setUrl("http://127.0.0.1/gc/5_friend_list.php");
    auto* response = new engine::HttpResponse(request);
    request->release();
    response->setSucceed((data[0] & 1) != 0);
    response->setResponseCode((static_cast<long>(data[1]) << 8) | data[2]);
    response->setResponseData(std::vector<char>(data + 3, data + size));
    const int untouched = -7777;
    int code = untouched;
    Json::Value reply;
    const bool parsed = GCHttpClientHelper::parseData(response, code, reply);
    // A failed reply without a reply line leaves the code as it was.
    if (!parsed && code != untouched &&
        fuzzsupport::text(data + 3, size - 3).find("ret") == std::string::npos)
        std::abort();
    response->release();
    if (parsed) readRecords(reply);
    fuzzsupport::tidy();
    return 0;
}
