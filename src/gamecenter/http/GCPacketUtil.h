// Stand-in: GCPacketUtil of the framework server packets, with only what the landed code calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "gamecenter/http/GCHttpClientHelper.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class GCPacketUtil : public engine::Singleton<GCPacketUtil> {
    friend class engine::Singleton<GCPacketUtil>;

public:
    void requestCerfityLogin(engine::Node*, int, const std::string&) {}
    void requestAddFriend(const std::function<void(engine::Ref*)>&, const std::string&) {}
    void requestRemoveFriend(const std::function<void(engine::Ref*)>&, const std::string&) {}
    void requestJpEventNotice() {}
    void requestNotice(const std::function<void(engine::Ref*)>&) {}
    // Records the message and sends nothing until the framework packets are built.
    struct SentMessage {
        std::function<void(engine::Ref*)> callback;
        std::string recipient;
        std::string text;
    };
    void requestSendMessage(const std::function<void(engine::Ref*)>& callback, const std::string& recipient,
                            const std::string& text) {
        _sentMessages.push_back({callback, recipient, text});
    }
    const std::vector<SentMessage>& sentMessages() const { return _sentMessages; }

    void requestGetImageByUrl(const std::string& url, const engine::HttpResponseCallback& completion,
                              const std::string& tag) {
        GCHttpClientHelper::getPhoto(url, completion, tag);
    }

private:
    std::vector<SentMessage> _sentMessages;
};
