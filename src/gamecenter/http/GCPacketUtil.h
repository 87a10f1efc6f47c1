// Stand-in: GCPacketUtil of the framework server packets, with only what the landed code calls.
#pragma once

#include <functional>
#include <string>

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
    void requestGetImageByUrl(const std::string& url, const engine::HttpResponseCallback& completion,
                              const std::string& tag) {
        GCHttpClientHelper::getPhoto(url, completion, tag);
    }
};
