// Reply parsing and payload decoding of the game-server wire format.
// Input: byte 0 selects the path (bit 0 succeeded, bit 1 test mode, bit 2 the codec path), bytes 1-2
// the HTTP status, the rest the reply body (or, on the codec path, the bytes to decode and encode).
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "network/Base64P.h"
#include "network/GameWire.h"

namespace {

void checkCodec(const uint8_t* data, size_t size) {
    // Decode writes at most three quarters of the text's length: the buffer is exactly that.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t room = std::strlen(text.c_str()) * 3 / 4;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[room + 1]);
    const int n = Base64P::Decode(text.c_str(), buffer.get());
    if (n > static_cast<int>(room)) std::abort();

    // Encode then Decode gives the bytes back.
    if (size == 0) return;
    char* encoded = nullptr;
    const int length = Base64P::Encode(data, static_cast<int>(size), &encoded);
    if (length <= 0 || length % 4 != 0 || std::strlen(encoded) != static_cast<size_t>(length)) std::abort();
    std::unique_ptr<unsigned char[]> back(new unsigned char[static_cast<size_t>(length) * 3 / 4]);
    const int decoded = Base64P::Decode(encoded, back.get());
    delete[] encoded;
    if (decoded != static_cast<int>(size) || std::memcmp(back.get(), data, size) != 0) std::abort();
}

void checkReply(uint8_t flags, long status, const uint8_t* body, size_t size) {
    auto* request = new engine::HttpRequest();
    request->setUrl("http://127.0.0.1/gs/9_award.php");
    auto* response = new engine::HttpResponse(request);
    request->release();
    response->setSucceed(flags & 1);
    response->setResponseCode(status);
    response->setErrorBuffer("fuzz");
    std::vector<char> bytes(body, body + size);
    response->setResponseData(std::move(bytes));
    int ret = 0;
    Json::Value out;
    const bool parsed = gamewire::parseReply(response, (flags & 2) != 0, &ret, &out);
    if (parsed && !out.isObject()) std::abort();
    response->release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStdout(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t flags = data[0];
    const long status = (static_cast<long>(data[1]) << 8) | data[2];
    if (flags & 4)
        checkCodec(data + 3, size - 3);
    else
        checkReply(flags, status, data + 3, size - 3);
    engine::Journal::instance().clear();
    return 0;
}
