// A generated shop reply (game login or visit): a farm and five stores with floor tiles on every
// cell, walls and fields, about 2,000 placed-object records when every cell holds one.
#pragma once

#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <string>

namespace benchreply {

constexpr int kStores = 5;

inline Json::Value record(int storeNo, int x, int y, int objectNo) {
    Json::Value r(Json::objectValue);
    if (storeNo > 0) r["store_no"] = std::to_string(storeNo);
    r["x_no"] = std::to_string(x);
    r["y_no"] = std::to_string(y);
    r["obj_no"] = std::to_string(objectNo);
    r["obj_dir"] = "1";
    r["obj_time"] = "0";
    r["obj_state"] = "1";
    return r;
}

// Every `every`-th cell of a width x height map gets a record, so a fifth of the cells gives a fifth
// of the records.
inline Json::Value reply(int every) {
    Json::Value v(Json::objectValue);
    v["result"] = "0";
    v["user_id"] = "bench";
    v["level"] = "30";
    v["farm_info"][0]["level"] = "5";
    v["farm_info"][0]["obj_no"] = "0";
    int n = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            if (n++ % every == 0) v["farm_tile"].append(record(0, x, y, 370010100));
    for (int s = 0; s < kStores; ++s) {
        const int no = s + 2;
        Json::Value info(Json::objectValue);
        info["no"] = std::to_string(no);
        info["level"] = "5";
        info["obj_no"] = "0";
        v["store_info"].append(info);
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                if (n++ % every == 0) v["store_tile"].append(record(no, x, y, 740010100));
        for (int x = 0; x < 16; ++x)
            if (n++ % every == 0) v["store_wall"].append(record(no, x, 0, 750010100));
    }
    return v;
}

// The reply as the server sends it: compact JSON text.
inline std::string replyText(int every) {
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return Json::writeString(w, reply(every));
}

// Times the JSON parse alone of the reply's text.
inline void timeParse(benchmark::State& state, int every) {
    const std::string body = replyText(every);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        Json::Value out;
        std::string errors;
        reader->parse(body.data(), body.data() + body.size(), &out, &errors);
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = static_cast<double>(body.size());
}

}  // namespace benchreply
