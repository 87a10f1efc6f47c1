/*
 * Picks the system and content servers at construction, keeps the player's identifiers in step
 * with the persistent settings, and turns server replies into record lists. An identifier is
 * loaded from the settings when its held copy is empty, and its setter writes both places.
 * Platform type and the login flag have no held copy and go to the settings on every call. List
 * setters replace the previous contents as a whole.
 */
#include "gamecenter/GCInfo.h"

#include <cstdlib>
#include <cstring>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/MyDevice.h"
#include "platform/NhnToastManager.h"
#include "platform/RakutenManager.h"

namespace {
// Server bases. Test pairs A, C, E and G stand on the domain of edition 1, F on that of edition 4,
// B and D on domains of their own.
const GCInfo::ServerPair kLive1 = {"https://sys.shop-kr.example.com/", "https://cdn.shop-kr.example.com/"};
const GCInfo::ServerPair kLive2 = {"https://sys.shop-jp.example.net/", "https://cdn.shop-jp.example.net/"};
const GCInfo::ServerPair kLive3 = {"https://sys.shop-gl.example.org/", "https://cdn.shop-gl.example.org/"};
const GCInfo::ServerPair kLive4 = {"https://sys.shop-krfree.example.com/",
                                   "https://cdn.shop-krfree.example.com/"};
const GCInfo::ServerPair kTestA = {"https://test-a.shop-kr.example.com/sys/",
                                   "https://test-a.shop-kr.example.com/cdn/"};
const GCInfo::ServerPair kTestB = {"https://sys.test-b.example/", "https://cdn.test-b.example/"};
const GCInfo::ServerPair kTestC = {"https://test-c.shop-kr.example.com/sys/",
                                   "https://test-c.shop-kr.example.com/cdn/"};
const GCInfo::ServerPair kTestD = {"https://sys.test-d.example/", "https://cdn.test-d.example/"};
const GCInfo::ServerPair kTestE = {"https://test-e.shop-kr.example.com/sys/",
                                   "https://test-e.shop-kr.example.com/cdn/"};
const GCInfo::ServerPair kTestF = {"https://test-f.shop-krfree.example.com/sys/",
                                   "https://test-f.shop-krfree.example.com/cdn/"};
const GCInfo::ServerPair kTestG = {"https://test-g.shop-kr.example.com/sys/",
                                   "https://test-g.shop-kr.example.com/cdn/"};

// Ties a reserved version name to a pair; the pointer refers to a constant above, which lives as
// long as the program.
struct Marker {
    const char* version;
    const GCInfo::ServerPair* pair;
};
// Reserved version names, compared for exact equality in this order.
const Marker kMarkers[] = {
    {"9.9.9", &kTestA}, {"8.8.8", &kTestA}, {"7.7.7", &kTestB}, {"6.6.6", &kTestC}, {"5.5.5", &kTestD},
    {"4.4.4", &kTestE}, {"3.3.3", &kLive3}, {"9.0.0", &kTestF}, {"8.0.0", &kTestG}, {"7.0.0", &kTestG},
};

engine::UserDefault* settings() {
    return engine::UserDefault::getInstance();
}
// The edition number stands in for a locale here and drives the server choice, the default
// platform type and the nickname limit.
int locale() {
    return edition::current();
}

// Replaces the list with one record per array element. The record type must be default
// constructible, copyable and able to fill itself from an array and an index.
template <typename T>
void rebuild(std::vector<T>& list, const Json::Value& array) {
    while (!list.empty()) list.pop_back();
    // The list is already empty at this point, so a reply without an array clears it rather than
    // keeping old records.
    if (!array.isArray()) return;
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        T record;
        record.setJsonData(array, static_cast<int>(i));
        list.push_back(record);
    }
}

}  // namespace

// A reserved version name wins over the edition: "3.3.3" gives kLive3 even in the Korea edition,
// while an unlisted name in the Japan edition gives kLive2. When the result is false, out has not
// been written.
bool GCInfo::selectServerPair(const std::string& versionName, int localeType, ServerPair* out) {
    for (const Marker& m : kMarkers) {
        if (versionName == m.version) {
            *out = *m.pair;
            return true;
        }
    }
    switch (localeType) {
        case edition::Korea:
            *out = kLive1;
            return true;
        case edition::Japan:
            *out = kLive2;
            return true;
        case edition::Global:
            *out = kLive3;
            return true;
        case edition::KoreaFree:
            *out = kLive4;
            return true;
        default:
            return false;
    }
}

void GCInfo::setBeginnerTime(long t) {
    beginnerTime = t;
    // The moment of receipt is kept beside the value, so the time passed since then can be worked
    // out later.
    beginnerTimeSetAt = engine::Clock::now();
}

long GCInfo::getBeginnerTimeElapsed() const {
    // A negative stamp means that no beginner time was received yet.
    if (beginnerTimeSetAt < 0) return 0;
    const int64_t elapsed = engine::Clock::now() - beginnerTimeSetAt;
    // A clock set back after the stamp would give a negative span; a stamp of 1000 read at 990
    // yields 0 instead of -10.
    return elapsed > 0 ? static_cast<long>(elapsed) : 0;
}

GCInfo::GCInfo() {
    // Taken once: the design resolution must be set before the store is first used.
    additionalWidth = engine::Director::getInstance()->getWinSize().width - 1920.f;
    ServerPair pair{"", ""};
    if (!selectServerPair(MyDevice::getInstance()->getAppVersionName(), locale(), &pair)) {
        // An edition without servers is a build error.
        GAME_ASSERT(false, "0");
        // GAME_ASSERT yields a value and can return, so the abort keeps the object from going on
        // with empty server bases.
        std::abort();
    }
    systemServer = pair.system;
    cdnServer = pair.content;
}

std::string GCInfo::getDeviceId() {
    return MyDevice::getInstance()->getDeviceId();
}
std::string GCInfo::getAppVerSion() {
    return MyDevice::getInstance()->getAppVersionName();
}
int GCInfo::getDefaultPlatformType() {
    return defaultPlatformTypeFor(locale());
}
int GCInfo::getNickNameMaxLength() {
    return nickNameMaxLengthFor(locale());
}

// An empty held string counts as not loaded yet. If the settings hold nothing either, they are
// asked again on each call. The result refers to the member itself, so a later store changes it.
const std::string& GCInfo::fallback(std::string& held, const char* key) {
    if (held.empty()) held = settings()->getStringForKey(key, "");
    return held;
}

// Flushed at once, so the value does not wait for a later save. Updating the held copy as well
// keeps the getter from returning the previous value.
void GCInfo::store(std::string& held, const char* key, const std::string& value) {
    settings()->setStringForKey(key, value);
    settings()->flush();
    held = value;
}

const std::string& GCInfo::getUserId() {
    return fallback(userId, "user_id");
}

// The identifier is stored first, and the services then receive the held copy. The login action is
// sent on every call, even when the identifier is unchanged.
void GCInfo::setUserId(const std::string& id) {
    store(userId, "user_id", id);
    AdjustManager::getInstance()->setUserId(userId);
    IgawManager::getInstance()->setUserId(userId);
    NhnToastManager::getInstance()->setUserId(userId);
    RakutenManager::getInstance()->action("login");
}

const std::string& GCInfo::getPlatformUserId() {
    return fallback(platformUserId, "puser_id");
}
void GCInfo::setPlatformUserId(const std::string& id) {
    store(platformUserId, "puser_id", id);
}
const std::string& GCInfo::getDeviceUserId() {
    return fallback(deviceUserId, "duser_id");
}
void GCInfo::setDeviceUserId(const std::string& id) {
    store(deviceUserId, "duser_id", id);
}
const std::string& GCInfo::getUserNickName() {
    return fallback(userNickName, "user_nick");
}
void GCInfo::setUserNickName(const std::string& nick) {
    store(userNickName, "user_nick", nick);
}
const std::string& GCInfo::getPlatformId() {
    return fallback(platformId, "platform_id_key");
}
void GCInfo::setPlatformId(const std::string& id) {
    store(platformId, "platform_id_key", id);
}

// The edition's default applies only while nothing is stored under the key.
int GCInfo::getPlatformType() {
    return settings()->getIntegerForKey("platform_type_key", getDefaultPlatformType());
}

void GCInfo::setPlatformType(int type) {
    settings()->setIntegerForKey("platform_type_key", type);
    settings()->flush();
}

// Reads false until a value has been stored.
bool GCInfo::isLoginCreate() {
    return settings()->getBoolForKey("login_create", false);
}

void GCInfo::setLoginCreate(bool created) {
    settings()->setBoolForKey("login_create", created);
    settings()->flush();
}

std::string GCInfo::getPushId() {
    return settings()->getStringForKey("pushid", "");
}

// An empty base is ignored, so the one set earlier stays in use.
void GCInfo::setLoginServer(const std::string& base) {
    if (base.empty()) return;
    loginServer = base;
}

void GCInfo::setNoticeInfo(const Json::Value& reply) {
    // The object test comes first because JsonCpp does not allow a key lookup on, say, an array or
    // a text. Such a reply passes a null value on, which empties the list.
    rebuild(noticeList, reply.isObject() ? reply["notify"] : Json::Value::nullSingleton());
}

// This setter and the four after it take the array itself, not the reply around it; anything other
// than an array leaves the list empty.
void GCInfo::setCFGGameInfo(const Json::Value& array) {
    rebuild(cfgGameList, array);
}
void GCInfo::setCFGDateInfo(const Json::Value& array) {
    rebuild(cfgDateList, array);
}
void GCInfo::setCFGServerDateInfo(const Json::Value& array) {
    rebuild(cfgServerDateList, array);
}
void GCInfo::setCFGPopUpInfo(const Json::Value& array) {
    rebuild(cfgPopUpList, array);
}
void GCInfo::setComeBackInfo(const Json::Value& array) {
    rebuild(comeBackList, array);
}

void GCInfo::setDailyData(const Json::Value& reply) {
    // Emptied first, so a second app login does not list every reward twice.
    dailyData.weekly.clear();
    dailyData.daily.clear();
    dailyData.setJsonData(reply);
}

// Any one sign is enough: a positive count or a list with entries, daily or weekly.
bool GCInfo::isDailyData() const {
    return dailyData.daily_count > 0 || dailyData.weekly_count > 0 || !dailyData.daily.empty() ||
           !dailyData.weekly.empty();
}

// Resets exactly the four values isDailyData looks at, so that method returns false until new data
// arrives.
void GCInfo::clearDailyData() {
    dailyData.daily_count = 0;
    dailyData.weekly_count = 0;
    dailyData.daily.clear();
    dailyData.weekly.clear();
}
