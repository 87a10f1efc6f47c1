#include "test/DemoServer.h"

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "test/DemoServerRoutes.h"

namespace demoserver {

const char* const kReplyFiles[] = {
    "testserver/social.json",
    "testserver/franchise.json",
    "testserver/game.json",
    "testserver/login.json",
};
const size_t kReplyFileCount = sizeof(kReplyFiles) / sizeof(kReplyFiles[0]);

namespace {

const Routes* const kDomains[] = {&kSocialRoutes, &kFranchiseRoutes, &kGameRoutes, &kLoginRoutes};

}  // namespace

Json::Value ok() {
    return failed("0");
}

Json::Value failed(const std::string& code) {
    Json::Value reply(Json::objectValue);
    reply["result"] = code;
    return reply;
}

Json::Value fileReply(const std::string& script) {
    for (const char* name : kReplyFiles) {
        Json::Value replies;
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name);
        if (!engine::parseJson(text, &replies) || !replies.isObject()) continue;
        if (replies.isMember(script) && replies[script].isObject()) return replies[script];
    }
    return Json::Value();
}

bool answer(const std::string& script, const Json::Value& request, Json::Value* reply) {
    for (const Routes* routes : kDomains) {
        for (size_t i = 0; i < routes->count; ++i) {
            if (script != routes->rows[i].script) continue;
            Json::Value made = routes->rows[i].handler(script, request);
            if (made.isNull()) return false;
            *reply = std::move(made);
            return true;
        }
    }
    Json::Value stored = fileReply(script);
    if (stored.isNull()) return false;
    *reply = std::move(stored);
    return true;
}

}  // namespace demoserver
