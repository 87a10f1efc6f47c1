// The loopback server as a game server (game tests only: it uses the game's encoder): splits
// "tag=&size=&data=", decodes and parses the body for the test, and answers a reply object framed
// "ret=0,size=<n>,data=<encoded>", or one of the failure modes of a broken server.
#pragma once

#include <json/json.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "network/Base64P.h"
#include "network/GameWire.h"
#include "support/LoopbackServer.h"

class GameServerStub {
public:
    enum class Mode {
        Reply,            // the answer object, framed and encoded
        Http500,          // status 500
        Hang,             // never answers (the client's read time-out ends it)
        NoRet,            // a body without "ret"
        Truncated,        // the encoded payload cut inside a group
        BadFirstSymbol,   // a symbol outside the alphabet first in a group
        BadSecondSymbol,  // ... second in a group
        InvalidJson,      // a payload that is not JSON
        NotObject,        // JSON that is a list
        NoSecondComma,    // "ret=0,size=3"
        ShortFields,      // "ret,size=1,dat"
        Raw,              // rawBody as it stands
    };
    struct Received {
        std::string method, path, tag, size, data;  // the form fields as sent
        std::string json;                           // the decoded payload
        Json::Value body;                           // parsed
    };
    // Gets the script and the body; returns the reply object.
    using Answer = std::function<Json::Value(const std::string& script, const Json::Value& body)>;

    GameServerStub();
    ~GameServerStub();

    // The game-server base, ending with "/".
    std::string base() const;
    void setAnswer(Answer answer);
    void setMode(Mode mode);
    void setRawBody(const std::string& body);
    // While held, replies wait (on the server's threads) until released.
    void hold();
    void release();
    std::vector<Received> received() const;
    Received last() const;

    // Encodes and frames a reply text as the server does.
    static std::string frame(const std::string& jsonText);
    static std::string encode(const std::string& bytes);
    static std::string decode(const std::string& text);
    // Compact text of a JSON value with the final line feed.
    static std::string compact(const Json::Value& v);

private:
    LoopbackServer::Reply handle(const LoopbackServer::Request& request);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _held = false;
    Answer _answer;
    Mode _mode = Mode::Reply;
    std::string _raw;
    std::vector<Received> _received;
    std::unique_ptr<LoopbackServer> _server;
};

namespace gameserverstub {
// One field of "tag=1&size=<n>&data=<payload>"; the payload runs to the end, unescaped.
inline std::string field(const std::string& form, const std::string& name) {
    const std::string head = (name == "tag" ? "" : "&") + name + "=";
    size_t at = name == "tag" ? (form.compare(0, 4, "tag=") == 0 ? 0 : std::string::npos) : form.find(head);
    if (at == std::string::npos) return std::string();
    at += head.size();
    if (name == "data") return form.substr(at);
    return form.substr(at, form.find('&', at) - at);
}
// A framed reply with the payload's symbol at index i replaced.
inline std::string withSymbol(std::string framed, size_t i, char symbol) {
    framed[framed.find(",data=") + 6 + i] = symbol;
    return framed;
}
}  // namespace gameserverstub

inline GameServerStub::GameServerStub() {
    _answer = [](const std::string&, const Json::Value&) {
        Json::Value ok(Json::objectValue);
        ok["result"] = "0";
        return ok;
    };
    _server =
        std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& r) { return handle(r); });
}

inline GameServerStub::~GameServerStub() {
    release();
    _server.reset();
}

inline std::string GameServerStub::base() const {
    return _server->url("/gs/");
}

inline void GameServerStub::setAnswer(Answer answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answer = std::move(answer);
}
inline void GameServerStub::setMode(Mode mode) {
    std::lock_guard<std::mutex> lock(_mutex);
    _mode = mode;
}
inline void GameServerStub::setRawBody(const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _mode = Mode::Raw;
    _raw = body;
}
inline void GameServerStub::hold() {
    std::lock_guard<std::mutex> lock(_mutex);
    _held = true;
}
inline void GameServerStub::release() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _held = false;
    }
    _released.notify_all();
}
inline std::vector<GameServerStub::Received> GameServerStub::received() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}
inline GameServerStub::Received GameServerStub::last() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received.empty() ? Received() : _received.back();
}

inline std::string GameServerStub::encode(const std::string& bytes) {
    char* out = nullptr;
    const int n = Base64P::Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()), &out);
    if (n < 0) return std::string();
    std::string text(out, static_cast<size_t>(n));
    delete[] out;
    return text;
}

inline std::string GameServerStub::decode(const std::string& text) {
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[text.size() + 1]);
    const int n = Base64P::Decode(text.c_str(), buffer.get());
    if (n < 0) return std::string();
    return std::string(reinterpret_cast<const char*>(buffer.get()), static_cast<size_t>(n));
}

inline std::string GameServerStub::frame(const std::string& jsonText) {
    const std::string e = encode(jsonText);
    return "ret=0,size=" + std::to_string(e.size()) + ",data=" + e;
}

inline std::string GameServerStub::compact(const Json::Value& v) {
    return gamewire::compactText(v);
}

inline LoopbackServer::Reply GameServerStub::handle(const LoopbackServer::Request& request) {
    Received in;
    in.method = request.method;
    in.path = request.path;
    in.tag = gameserverstub::field(request.body, "tag");
    in.size = gameserverstub::field(request.body, "size");
    in.data = gameserverstub::field(request.body, "data");
    in.json = decode(in.data);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(in.json.data(), in.json.data() + in.json.size(), &in.body, nullptr);
    const std::string script = request.path.substr(request.path.rfind('/') + 1);

    Answer answer;
    Mode mode;
    std::string raw;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _received.push_back(in);
        _released.wait(lock, [this] { return !_held; });
        answer = _answer;
        mode = _mode;
        raw = _raw;
    }
    LoopbackServer::Reply reply;
    const std::string good = frame(compact(answer ? answer(script, in.body) : Json::Value()));
    switch (mode) {
        case Mode::Reply:
            reply.body = good;
            break;
        case Mode::Http500:
            reply.status = 500;
            reply.body = good;
            break;
        case Mode::Hang:
            reply.hang = true;
            break;
        case Mode::NoRet:
            reply.body = "error: busy";
            break;
        case Mode::Truncated:
            reply.body = good.substr(0, good.size() - 2);
            break;
        case Mode::BadFirstSymbol:
            reply.body = gameserverstub::withSymbol(good, 4, '*');
            break;  // decoding stops: JSON cut
        case Mode::BadSecondSymbol:
            reply.body = gameserverstub::withSymbol(good, 5, '*');
            break;  // the group is malformed
        case Mode::InvalidJson:
            reply.body = frame("{\"result\":\"0\"");
            break;
        case Mode::NotObject:
            reply.body = frame("[\"result\",\"0\"]\n");
            break;
        case Mode::NoSecondComma:
            reply.body = "ret=0,size=3";
            break;
        case Mode::ShortFields:
            reply.body = "ret,size=1,dat";
            break;
        case Mode::Raw:
            reply.body = raw;
            break;
    }
    return reply;
}
