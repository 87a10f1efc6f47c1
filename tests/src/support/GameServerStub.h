// The loopback server as a game server: splits "tag=&size=&data=", decodes and parses the body
// for the test, and answers a reply object framed "ret=0,size=<n>,data=<encoded>", or one of the
// failure modes of a broken server.
#pragma once

#include <json/json.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

class GameServerStub {
public:
    enum class Mode {
        Reply,          // the answer object, framed and encoded
        Http500,        // status 500
        Hang,           // never answers (the client's read time-out ends it)
        NoRet,          // a body without "ret"
        Truncated,      // the encoded payload cut inside a group
        BadFirstSymbol, // a symbol outside the alphabet first in a group
        BadSecondSymbol,// ... second in a group
        InvalidJson,    // a payload that is not JSON
        NotObject,      // JSON that is a list
        NoSecondComma,  // "ret=0,size=3"
        ShortFields,    // "ret,size=1,dat"
        Raw,            // rawBody as it stands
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
