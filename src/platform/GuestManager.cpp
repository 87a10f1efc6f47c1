/*
 * Plays the part of a login service without leaving the program: login and logOut build the JSON
 * answer a host would send and feed it to complete. From there checkSchedule takes it up like any
 * other answer, so userId changes only then. The ids themselves are read from the settings store,
 * where updateCache puts them.
 */
#include "platform/GuestManager.h"

#include "base/util/JsonValue.h"
#include "engine/UserDefault.h"

namespace {
const char* const kGuestUserIdKey = "guest_user_id_key";
const char* const kGuestGameIdKey = "guest_game_id_key";

std::string text(const Json::Value& v) {
    Json::StreamWriterBuilder b;
    // An empty indentation makes the writer put the JSON on one line.
    b["indentation"] = "";
    return Json::writeString(b, v);
}
}  // namespace

void GuestManager::login(const Success& s, const Failure& f) {
    success = s;
    failure = f;
    Json::Value answer(Json::objectValue);
    answer["status"] = 1;
    answer["data"]["type"] = 1;
    // Read from the store, so the login repeats the id last given to updateCache until logOut
    // blanks it.
    answer["data"]["id"] = engine::UserDefault::getInstance()->getStringForKey(kGuestUserIdKey);
    complete(text(answer));
}

void GuestManager::logOut(const Success& s, const Failure& f) {
    success = s;
    failure = f;
    auto* ud = engine::UserDefault::getInstance();
    ud->setStringForKey(kGuestUserIdKey, "");
    ud->setStringForKey(kGuestGameIdKey, "");
    ud->flush();
    Json::Value answer(Json::objectValue);
    answer["status"] = 1;
    answer["data"]["type"] = 2;
    complete(text(answer));
}

void GuestManager::complete(const std::string& t) {
    receive(t);
}

void GuestManager::checkSchedule(float) {
    drainLoginAnswers(success, failure, [this](int type, const Json::Value& data) {
        if (type == 1) userId = hostval::textOf(data, "id");
    });
}

void GuestManager::updateCache(const std::string& platformUserId, const std::string& gameUserId) {
    auto* ud = engine::UserDefault::getInstance();
    ud->setStringForKey(kGuestUserIdKey, platformUserId);
    ud->setStringForKey(kGuestGameIdKey, gameUserId);
    ud->flush();
}

std::string GuestManager::getCachedGameId() const {
    return engine::UserDefault::getInstance()->getStringForKey(kGuestGameIdKey);
}
