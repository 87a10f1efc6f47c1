// A framework request built from its table row, framed and encoded as the transport sends it, against
// the same body built by hand with jsoncpp and framed by the same transport call: the friends list
// request, and the sign-up with a 64 KB picture. Goal: the table's build at most 1.3 times the hand-built
// one.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "base/util/SecretMask.h"
#include "engine/Log.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketTable.h"

namespace {

using gcpacket::Arg;

// Fills the shared GCInfo once with fixed identity values. The by-hand cases read them back
// through the pointer; the table cases call this only for its effects, the filled identity and the
// silenced log, so the call must stay although its result is dropped.
GCInfo* info() {
    static GCInfo* i = [] {
        engine::setLogToStdout(false);  // the terminal holds the figures alone
        GCInfo* g = GCInfo::getInstance();
        g->setUserId("100000001");
        g->setSession("bench-session-0123456789abcdef");
        g->setPlatformId("platform-7");
        g->setPlatformType(1);
        return g;
    }();
    return i;
}

const std::string& picture() {
    static const std::string bytes = [] {
        std::string b(64 * 1024, '\0');
        // A repeatable pattern without a random generator: the first bytes are 7, 138 and 13 (269
        // - 256). As 131 is odd, each run of 256 bytes holds every byte value once, zeros
        // included.
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(i * 131 + 7);
        return b;
    }();
    return bytes;
}

void BM_FriendsListByTable(benchmark::State& state) {
    info();
    // The row is looked up outside the loop, so the lookup is not part of the table's figure.
    const gcpacket::Row& row = gcpacket::row(gcpacket::R::FriendsManagerList);
    for (auto _ : state) {
        // Arguments go by position, in the order the hand-built body names them: relation 2, sort
        // 1, page_no 14. The count passed to buildBody has to match this array.
        const Arg args[] = {Arg(2), Arg(1), Arg(14)};
        const Json::Value body = gcpacket::buildBody(row, args, 3, 1);
        // Serialising and framing are timed here and in the by-hand case alike, so the ratio is
        // between whole requests, not between the body builds alone.
        benchmark::DoNotOptimize(GCHttpClientHelper::frameRequest(jsonwire::compact(body)));
    }
}
BENCHMARK(BM_FriendsListByTable);

void BM_FriendsListByHand(benchmark::State& state) {
    GCInfo* g = info();
    for (auto _ : state) {
        Json::Value body(Json::objectValue);
        // The identity is read through the getters on each pass, so fetching it counts towards the
        // hand-built time.
        body["user_id"] = g->getUserId();
        body["session"] = g->getSession();
        body["relation"] = 2;
        body["sort"] = 1;
        body["page_no"] = 14;
        benchmark::DoNotOptimize(GCHttpClientHelper::frameRequest(jsonwire::compact(body)));
    }
}
BENCHMARK(BM_FriendsListByHand);

void BM_SignUpByTable(benchmark::State& state) {
    info();
    const gcpacket::Row& row = gcpacket::row(gcpacket::R::SignUp);
    const std::string nick = "플레이어", location = "Seoul", mention = "hello";
    const std::string& pic = picture();
    for (auto _ : state) {
        // Six values in the order nickname, gender, birth, location, mention, photo. The picture
        // goes in as pointer and length because its bytes contain zeros, which would cut a C
        // string short.
        const Arg args[] = {Arg(nick),     Arg(1),       Arg(1990),
                            Arg(location), Arg(mention), Arg(pic.data(), static_cast<int>(pic.size()))};
        const Json::Value body = gcpacket::buildBody(row, args, 6, 1);
        benchmark::DoNotOptimize(GCHttpClientHelper::frameRequest(jsonwire::compact(body)));
    }
}
BENCHMARK(BM_SignUpByTable)->Unit(benchmark::kMicrosecond);

void BM_SignUpByHand(benchmark::State& state) {
    GCInfo* g = info();
    const std::string nick = "플레이어", location = "Seoul", mention = "hello";
    const std::string& pic = picture();
    for (auto _ : state) {
        char* encoded = nullptr;
        // The picture is encoded anew on each pass, as a real sign-up would need; moving this out
        // of the loop would make the reference too cheap.
        const int n = GCBase64P::base64_encode_photo(pic.data(), static_cast<int>(pic.size()), &encoded);
        Json::Value body(Json::objectValue);
        body["store_no"] = g->getMarketId();
        body["app_version"] = g->getAppVerSion();
        body["platform_id"] = g->getPlatformId();
        body["platform_type"] = g->getPlatformType();
        body["nickname"] = nick;
        body["gender"] = 1;
        body["birth"] = 1990;
        body["location"] = location;
        body["mention"] = mention;
        // With n of zero or less the photo is an empty string and the buffer pointer, which may
        // still be null, is not read. The delete[] after it accepts null.
        body["photo"] = n > 0 ? std::string(encoded, static_cast<size_t>(n)) : std::string();
        delete[] encoded;
        benchmark::DoNotOptimize(GCHttpClientHelper::frameRequest(jsonwire::compact(body)));
    }
}
BENCHMARK(BM_SignUpByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
