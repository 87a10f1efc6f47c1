// A framework list reply of about 1 MB of JSON (2,000 profile rows), framed and encoded, read by
// the framework transport into the reply value (its first 1,000 rows; its receive line included,
// standard output silenced), against a raw jsoncpp parse of the same JSON text. Goal: at most 3
// times the raw parse.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "FrameworkReplyLine.h"
#include "base/util/SecretMask.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "gamecenter/http/GCHttpClientHelper.h"

namespace {

std::string replyJson() {
    Json::Value reply;
    reply["result"] = "0";
    reply["session"] = "bench-session";
    Json::Value& list = reply["list"];
    for (int i = 0; i < 2000; ++i) {
        Json::Value row;
        row["user_id"] = std::to_string(100000000 + i);
        row["nickname"] = "플레이어" + std::to_string(i);
        row["level"] = std::to_string(i % 99 + 1);
        row["point"] = std::to_string(i * 137);
        row["mention"] =
            "오늘도 맛있는 요리를 만들어요! 놀러 오세요 " + std::to_string(i) + std::string(280, 'x');
        row["login_time"] = "00:00:01:02:03:04";
        row["img_update"] = "1700000000";
        row["gender"] = "1";
        row["friend_type"] = "2";
        row["block_flag"] = "0";
        list.append(row);
    }
    return jsonwire::compact(reply);
}

struct Fixture {
    std::string json = replyJson();
    std::string body = benchsupport::frameworkReplyLine(json);
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_RawJsoncppParse(benchmark::State& state) {
    const std::string& json = fixture().json;
    for (auto _ : state) {
        Json::Value v;
        Json::Reader reader;
        benchmark::DoNotOptimize(reader.parse(json, v));
    }
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_RawJsoncppParse)->Unit(benchmark::kMillisecond);

void BM_GCParseData(benchmark::State& state) {
    engine::setLogToStdout(false);
    const Fixture& f = fixture();
    auto* request = new engine::HttpRequest();
    request->setUrl("http://127.0.0.1/1_friend_list.php");
    engine::HttpResponse response(request);
    response.setSucceed(true);
    response.setResponseCode(200);
    response.setResponseData(std::vector<char>(f.body.begin(), f.body.end()));
    bool ok = false;
    for (auto _ : state) {
        int code = -1;
        Json::Value reply;
        ok = GCHttpClientHelper::parseData(&response, code, reply);
        benchmark::DoNotOptimize(reply);
        state.PauseTiming();
        engine::Journal::instance().clear();  // the receive line of each run
        state.ResumeTiming();
    }
    request->release();
    state.counters["ok"] = ok ? 1 : 0;
    state.counters["body_bytes"] = static_cast<double>(f.body.size());
    engine::setLogToStdout(true);
}
BENCHMARK(BM_GCParseData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
