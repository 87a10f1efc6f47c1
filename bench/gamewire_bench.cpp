// The game-server wire format: Base64P against OpenSSL's Base64 on the same 64 KB, and a
// login-shaped reply of about 1 MB taken through parseData against a raw jsoncpp parse of its text.
// Compare each pair's times (same program, same input).
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <openssl/evp.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "network/Base64P.h"
#include "network/GameWire.h"

namespace {

// The generator has a fixed seed and the standard fixes mt19937's sequence, so the same 65,536
// bytes come back in each run and on each platform. They are made on the first call and kept for
// the process; callers get a reference and take it before their timed loop, so making them is
// never timed.
const std::string& bytes64k() {
    static const std::string bytes = [] {
        std::mt19937 rng(64);
        std::string b(64 * 1024, '\0');
        for (char& c : b) c = static_cast<char>(rng() & 0xff);
        return b;
    }();
    return bytes;
}

// The bytes of bytes64k() as Base64P text, made once. It is the input of the Base64P decode and
// the source of the OpenSSL variant, so both decoders work on the same data.
const std::string& encoded64k() {
    static const std::string text = [] {
        char* out = nullptr;
        const int n = Base64P::Encode(reinterpret_cast<const unsigned char*>(bytes64k().data()),
                                      static_cast<int>(bytes64k().size()), &out);
        // Encode hands back a new[] buffer and its length. The text is copied by that length, and
        // the buffer has to be freed here with delete[].
        std::string t(out, static_cast<size_t>(n));
        delete[] out;
        return t;
    }();
    return text;
}

// EVP_DecodeBlock reads the standard alphabet, so '-' becomes '+' and '_' becomes '/'; every other
// character stays as it is. The length is therefore the same as encoded64k()'s, and the two decode
// rates count the same number of bytes.
const std::string& opensslEncoded64k() {
    static const std::string text = [] {
        std::string t = encoded64k();
        for (char& c : t) c = c == '-' ? '+' : c == '_' ? '/' : c;
        return t;
    }();
    return text;
}

void BM_Base64P_Encode(benchmark::State& state) {
    const std::string& in = bytes64k();
    for (auto _ : state) {
        char* out = nullptr;
        benchmark::DoNotOptimize(Base64P::Encode(reinterpret_cast<const unsigned char*>(in.data()),
                                                 static_cast<int>(in.size()), &out));
        delete[] out;
    }
    // The rate counts raw input bytes, as in the OpenSSL encode, so those two compare directly.
    // The decode cases count encoded text instead, so their rates should not be set against the
    // encode ones.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_OpenSSL_EncodeBlock(benchmark::State& state) {
    const std::string& in = bytes64k();
    for (auto _ : state) {
        // The same allocation per call as Base64P's.
        std::unique_ptr<unsigned char[]> out(new unsigned char[4 * in.size() / 3 + 5]);
        // The buffer holds 4 * 65536 / 3 + 5 = 87386 bytes. The input makes 21,846 groups of four,
        // 87,384 characters, and EVP_EncodeBlock adds a terminating NUL: 87,385 in all.
        benchmark::DoNotOptimize(EVP_EncodeBlock(out.get(), reinterpret_cast<const unsigned char*>(in.data()),
                                                 static_cast<int>(in.size())));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_Base64P_Decode(benchmark::State& state) {
    const std::string& in = encoded64k();
    // Four characters decode to at most three bytes, so a buffer as long as the text has room to
    // spare. It is allocated once, outside the timing, as in the OpenSSL case.
    std::vector<unsigned char> out(in.size());
    // Decode is given no length, only c_str(), whereas EVP_DecodeBlock below is told the size.
    for (auto _ : state) benchmark::DoNotOptimize(Base64P::Decode(in.c_str(), out.data()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_OpenSSL_DecodeBlock(benchmark::State& state) {
    const std::string& in = opensslEncoded64k();
    std::vector<unsigned char> out(in.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(EVP_DecodeBlock(
            out.data(), reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

// A game-login-shaped reply: areas with their objects, inventories, buddies and missions, every
// scalar as decimal text as the server writes it.
const std::string& loginReplyText() {
    static const std::string text = [] {
        // Each value comes from this one seeded sequence, in statement order. Adding, removing or
        // moving a field shifts all later draws and so changes the text, and figures from before
        // and after no longer compare.
        std::mt19937 rng(4);
        // Gives 0 to max - 1 as text: num(4) yields "0" to "3".
        auto num = [&](int max) { return std::to_string(rng() % static_cast<unsigned>(max)); };
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        reply["award"] = "0";
        // Six areas of 1,200 objects make 7,200 records, the bulk of the text. The lists after
        // them add 1,200 inventory entries, 200 buddies and 180 quests.
        for (int a = 0; a < 6; ++a) {
            Json::Value area(Json::objectValue);
            area["area_no"] = std::to_string(a + 1);
            area["area_type"] = num(3);
            for (int o = 0; o < 1200; ++o) {
                Json::Value obj(Json::objectValue);
                obj["obj_no"] = num(9000);
                obj["x_no"] = num(40);
                obj["y_no"] = num(40);
                obj["obj_dir"] = num(4);
                // Runs from 1700000000 to 1700099999, so the field is ten digits wide in each
                // record.
                obj["obj_time"] = std::to_string(1700000000 + rng() % 100000);
                obj["state"] = num(4);
                obj["food_no"] = num(600);
                obj["food_count"] = num(50);
                area["object_list"].append(obj);
            }
            reply["area_list"].append(area);
        }
        for (const char* inv : {"inven_item", "inven_material", "inven_object", "inven_employee"})
            for (int i = 0; i < 300; ++i) {
                Json::Value e(Json::objectValue);
                e["no"] = num(9000);
                e["count"] = num(999);
                e["end_time"] = num(2000000000);
                reply[inv].append(e);
            }
        for (int b = 0; b < 200; ++b) {
            Json::Value e(Json::objectValue);
            e["id"] = "user-" + num(1000000);
            e["nick"] = "nick" + num(100000);
            e["level"] = num(80);
            e["relation"] = num(4);
            reply["buddy_list"].append(e);
        }
        for (const char* list : {"level_quest", "daily_quest", "event_quest"})
            for (int q = 0; q < 60; ++q) {
                Json::Value e(Json::objectValue);
                e["quest_no"] = num(999);
                e["state"] = num(3);
                e["rate_no"] = num(100);
                reply[list].append(e);
            }
        // This one text is both the payload that framedLoginReply() encodes and the input of the
        // raw parse, which is what makes the two times comparable.
        return gamewire::compactText(reply);
    }();
    return text;
}

// Builds the reply once and keeps it for the process, so encoding and framing stay out of the
// timing. The same response object is passed to the parser on each iteration.
engine::HttpResponse* framedLoginReply() {
    static engine::HttpResponse* response = [] {
        const std::string& json = loginReplyText();
        char* out = nullptr;
        const int n = Base64P::Encode(reinterpret_cast<const unsigned char*>(json.data()),
                                      static_cast<int>(json.size()), &out);
        // The size field is the length of the encoded text, not of the JSON: three JSON bytes
        // become four characters, giving size=4.
        std::string body =
            "ret=0,size=" + std::to_string(n) + ",data=" + std::string(out, static_cast<size_t>(n));
        delete[] out;
        auto* request = new engine::HttpRequest();
        request->setUrl("http://127.0.0.1/gs/4_game_login.php");
        auto* r = new engine::HttpResponse(request);
        // Drops the reference held since new. It comes after the response has been constructed
        // from the request; released earlier, the request could be gone by then.
        request->release();
        r->setSucceed(true);
        r->setResponseCode(200);
        r->setResponseData(std::vector<char>(body.begin(), body.end()));
        return r;
    }();
    return response;
}

void BM_ParseData_LoginReply(benchmark::State& state) {
    engine::setLogToStdout(false);
    engine::HttpResponse* response = framedLoginReply();
    for (auto _ : state) {
        // Both results start fresh on each pass, so building and destroying the JSON tree is
        // timed, as it is in the raw parse.
        int ret = 0;
        Json::Value out;
        if (!gamewire::parseReply(response, false, &ret, &out)) state.SkipWithError("did not parse");
        benchmark::DoNotOptimize(out);
    }
    // Counts the plain JSON, not the longer encoded body that is actually taken in.
    state.counters["json_bytes"] = static_cast<double>(loginReplyText().size());
}

void BM_Jsoncpp_RawParse_LoginReply(benchmark::State& state) {
    const std::string& text = loginReplyText();
    Json::CharReaderBuilder builder;
    // The reader is made once and reused, so its setup is not part of the reference time. No error
    // text is asked for, hence the null last argument.
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        Json::Value out;
        if (!reader->parse(text.data(), text.data() + text.size(), &out, nullptr)) state.SkipWithError("bad");
        benchmark::DoNotOptimize(out);
    }
}

}  // namespace

BENCHMARK(BM_Base64P_Encode);
BENCHMARK(BM_OpenSSL_EncodeBlock);
BENCHMARK(BM_Base64P_Decode);
BENCHMARK(BM_OpenSSL_DecodeBlock);
BENCHMARK(BM_ParseData_LoginReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jsoncpp_RawParse_LoginReply)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
