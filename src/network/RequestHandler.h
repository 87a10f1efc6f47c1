// The base of every game-server request: made by its class's create (network/RequestTemplate.h),
// sent once with request or requestWithBlock, kept alive by the transport until its reply has been
// handled, then released. The reply rules common to every script live here: stale replies are
// dropped, a parsed reply with result 0 forwards its award and mission lists (never the game
// login's), a failed exchange shows popup row 1 (the sale save shows nothing), and the callback
// gets every parsed reply. A sender that handles failures itself sets a failure hook: it is told once,
// with the reason, whenever the request ends without its callback, and row 1 is left to it. A sender
// may also set a reply check: a parsed reply it refuses fails as an unreadable one does.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Node;
}  // namespace engine
class GCInfo;
class FixedObject;

class RequestHandler : public engine::Ref {
public:
    using Callback = std::function<void(RequestHandler*)>;
    // Why a request ended without its callback.
    enum class FailReason {
        Transport,  // no answer: refused, timed out, or an HTTP error
        Format,     // an answer that does not read as a reply
        Stale,      // a reply sent before the transport was cleared, dropped
    };
    using FailCallback = std::function<void(RequestHandler*, FailReason)>;
    // Empty when the sender can take the parsed reply; otherwise why not (logged).
    using ReplyCheck = std::function<std::string(const Json::Value& reply)>;

    ~RequestHandler() override;

    bool init(const std::string& url, const Callback& callback);
    // Set before the send; while set, a transport or format failure shows no popup of its own.
    void setFailCallback(const FailCallback& callback) { _failCallback = callback; }
    bool hasFailCallback() const { return static_cast<bool>(_failCallback); }
    // Set before the send; a reply it refuses is a format failure: nothing forwarded, no callback.
    void setReplyCheck(const ReplyCheck& check) { _replyCheck = check; }

    void request();
    // Raises a touch-block layer and the host's progress wheel, then sends; both go down with the
    // reply, whatever it is.
    void requestWithBlock();
    void onRecieve(engine::HttpClient* client, engine::HttpResponse* response);

    // Takes the reply: it becomes the response data.
    virtual void onSuccess(Json::Value reply);
    virtual void onFail(engine::HttpResponse* response);
    virtual const std::string& getUrl() const { return _url; }
    virtual const Json::Value& getData() const { return _data; }
    virtual void setData(const Json::Value& data) { _data = data; }
    virtual const Json::Value& getResponseData() const { return _responseData; }
    virtual void setResponseData(Json::Value data) { _responseData = std::move(data); }

    GCInfo* getGCInfo() const { return _gcInfo; }
    int getRequestTime() const { return _requestTime; }
    bool isBlocking() const { return _touchBlockLayer != nullptr; }

protected:
    RequestHandler() = default;

private:
    bool canSend() const;
    void send();
    void takeBlockDown();
    void failed(FailReason reason);

    std::string _url;
    Json::Value _data;
    Json::Value _responseData;
    Callback _callback;
    FailCallback _failCallback;
    ReplyCheck _replyCheck;
    GCInfo* _gcInfo = nullptr;
    int _requestTime = 0;
    uint64_t _stamp = 0;
    engine::Node* _touchBlockLayer = nullptr;  // retained while up
};

// A request about one placed object, kept as a plain pointer (the sender keeps it alive).
class ObjectHandler : public RequestHandler {
public:
    bool init(const std::string& url, const Callback& callback, FixedObject* object);
    virtual FixedObject* getObject() const { return _object; }

private:
    FixedObject* _object = nullptr;
};
