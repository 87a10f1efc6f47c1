/*
 * Answers a script by name: answer walks the route tables first and falls back to the JSON reply
 * files, then addScenarioMembers lays the switched-on scenarios over whichever reply was found.
 * The scenarios that serve switches on sit in one singleton, so they last across requests and
 * apply in the order they were switched on. The reply files and the scenario file are looked up
 * and parsed again at each use, and one that does not parse to an object counts as having no
 * entries.
 */
#include "test/DemoServer.h"

#include <cstdlib>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Singleton.h"
#include "test/DemoServerRoutes.h"
#include "test/TestHttpResponseDataFactory.h"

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

// The scenarios the play has switched on, in order; cleared with the other singletons.
class ScenarioState : public engine::Singleton<ScenarioState> {
    friend class engine::Singleton<ScenarioState>;

public:
    std::vector<Json::Value> on;
};

Json::Value scenarioFile() {
    Json::Value scenarios;
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(kScenarioFile);
    if (!engine::parseJson(text, &scenarios) || !scenarios.isObject()) return Json::Value(Json::objectValue);
    return scenarios;
}

// "now", "now+N", "now-N" as the clock's text; any other value as it stands.
Json::Value withClock(const Json::Value& value) {
    // Containers are walked down to their leaves on a copy, so a clock text nested in a list's
    // rows is turned as well.
    if (value.isArray() || value.isObject()) {
        Json::Value out = value;
        for (auto it = out.begin(); it != out.end(); ++it) *it = withClock(*it);
        return out;
    }
    if (!value.isString()) return value;
    const std::string text = value.asString();
    if (text.compare(0, 3, "now") != 0) return value;
    if (text.size() == 3) return testreply::clockText();
    const char sign = text[3];
    const std::string digits = text.substr(4);
    // The sign and digits are checked before strtol, so "nowhere" or "now+5m" stays plain text. At
    // most nine digits keeps the number inside a 32-bit long; "now-60" ends as clockText(-60).
    if ((sign != '+' && sign != '-') || digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return value;
    const long seconds = std::strtol(digits.c_str(), nullptr, 10);
    return testreply::clockText(sign == '+' ? seconds : -seconds);
}

}  // namespace

const char* const kScenarioFile = "testserver/scenarios.json";

bool serve(const std::string& name) {
    const Json::Value scenarios = scenarioFile();
    if (!scenarios.isMember(name) || !scenarios[name].isObject()) return false;
    // A copy is kept, and a name served twice is kept twice: its lists are then appended twice to
    // a reply.
    ScenarioState::getInstance()->on.push_back(scenarios[name]);
    return true;
}

void addScenarioMembers(const std::string& script, Json::Value* reply) {
    if (!reply->isObject()) return;
    for (const Json::Value& scenario : ScenarioState::getInstance()->on) {
        const Json::Value& members = scenario[script];
        if (!members.isObject()) continue;
        for (const std::string& key : members.getMemberNames()) {
            const Json::Value value = withClock(members[key]);
            // operator[] makes a null member when the reply lacks the key, so a list with nothing
            // to join takes the branch below and is set whole.
            Json::Value& mine = (*reply)[key];
            if (value.isArray() && mine.isArray()) {
                for (const Json::Value& row : value) mine.append(row);
            } else {
                mine = value;
            }
        }
    }
}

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
        // An entry that is not an object is passed over and the later files are still tried.
        if (replies.isMember(script) && replies[script].isObject()) return replies[script];
    }
    return Json::Value();
}

bool answer(const std::string& script, const Json::Value& request, Json::Value* reply) {
    for (const Routes* routes : kDomains) {
        for (size_t i = 0; i < routes->count; ++i) {
            if (script != routes->rows[i].script) continue;
            Json::Value made = routes->rows[i].handler(script, request);
            // A route that gives null ends the search: the reply files are not tried and the
            // caller's reply stays untouched.
            if (made.isNull()) return false;
            *reply = std::move(made);
            addScenarioMembers(script, reply);
            return true;
        }
    }
    Json::Value stored = fileReply(script);
    if (stored.isNull()) return false;
    *reply = std::move(stored);
    addScenarioMembers(script, reply);
    return true;
}

}  // namespace demoserver
