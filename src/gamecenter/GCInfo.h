// The session and server configuration store read by both request stacks: who the player is (kept
// across runs in the settings store), where the servers are, and what the app login handed out.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/Singleton.h"
#include "gamecenter/GCInfoData.h"

class GCInfo : public engine::Singleton<GCInfo> {
    friend class engine::Singleton<GCInfo>;

public:
    int getOsId() const { return 1; }
    int getMarketId() const { return 1; }
    std::string getDeviceId();
    std::string getAppVerSion();
    int getDefaultPlatformType();
    int getNickNameMaxLength();
    float getAdditionalWidth() const { return additionalWidth; }

    // Persisted identity: a setter writes its key and flushes the settings store; a getter of an
    // empty held text reads its key again.
    const std::string& getUserId();
    void setUserId(const std::string& id);
    const std::string& getPlatformUserId();
    void setPlatformUserId(const std::string& id);
    const std::string& getDeviceUserId();
    void setDeviceUserId(const std::string& id);
    const std::string& getUserNickName();
    void setUserNickName(const std::string& nick);
    const std::string& getPlatformId();
    void setPlatformId(const std::string& id);
    int getPlatformType();
    void setPlatformType(int type);
    bool isLoginCreate();
    void setLoginCreate(bool created);
    std::string getPushId();

    std::string getSession() const { return session; }
    void setSession(const std::string& s) { session = s; }
    const std::string& getLoginServer() const { return loginServer; }
    // An empty base is never a valid server: it leaves the current game-server base in place.
    void setLoginServer(const std::string& base);
    const std::string& getImageServer() const { return imageServer; }
    void setImageServer(const std::string& base) { imageServer = base; }
    const std::string& getSystemServer() const { return systemServer; }
    const std::string& getCdnServer() const { return cdnServer; }
    // Test seam: the system-server and content-server bases (else from the version-name table).
    void setServerBasesForTest(const std::string& system, const std::string& content) {
        systemServer = system;
        cdnServer = content;
    }
    const std::string& getAppStoreUrl() const { return appStoreUrl; }
    void setAppStoreUrl(const std::string& url) { appStoreUrl = url; }
    const std::string& getLastAppVersion() const { return lastAppVersion; }
    void setLastAppVersion(const std::string& v) { lastAppVersion = v; }
    const std::string& getLastAppStoreUrl() const { return lastAppStoreUrl; }
    void setLastAppStoreUrl(const std::string& url) { lastAppStoreUrl = url; }
    int getAppType() const { return appType; }
    void setAppType(int t) { appType = t; }
    int getUserType() const { return userType; }
    void setUserType(int t) { userType = t; }
    long getBeginnerTime() const { return beginnerTime; }
    // Also keeps the device time of the call, from which the time left is counted.
    void setBeginnerTime(long t);
    // The device seconds since setBeginnerTime (0 before any call, and when the clock went back).
    long getBeginnerTimeElapsed() const;
    bool isRankingRewardInfoButton() const { return rankingRewardInfoButton; }
    void setRankingRewardInfoButton(bool on) { rankingRewardInfoButton = on; }
    int getClientDbVersion() const { return clientDbVersion; }

    // Lists, rebuilt from the arrays of the replies.
    void setNoticeInfo(const Json::Value& reply);
    std::vector<GCNoticeData> getNoticeInfo() const { return noticeList; }
    void setCFGGameInfo(const Json::Value& array);
    const std::vector<CFGGameData>& getCFGGameInfo() const { return cfgGameList; }
    void setCFGDateInfo(const Json::Value& array);
    const std::vector<CFGDateData>& getCFGDateInfo() const { return cfgDateList; }
    void setCFGServerDateInfo(const Json::Value& array);
    const std::vector<CFGServerDateData>& getCFGServerDateInfo() const { return cfgServerDateList; }
    void setCFGPopUpInfo(const Json::Value& array);
    const std::vector<CFGPopUpData>& getCFGPopUpInfo() const { return cfgPopUpList; }
    void setComeBackInfo(const Json::Value& array);
    const std::vector<RewardData>& getComeBackBonusInfo() const { return comeBackList; }
    bool isComeBackBonusInfo() const { return !comeBackList.empty(); }

    // The daily bonus of the latest app login; a new reply replaces the lists of the last one.
    void setDailyData(const Json::Value& reply);
    DailyData getDailyData() const { return dailyData; }
    bool isDailyData() const;
    void clearDailyData();

    // System-server and content-server bases of one edition or test setup.
    struct ServerPair {
        const char* system;
        const char* content;
    };
    // The pair for an app version name and an edition; false for an edition outside 1 to 4 when the
    // version name is no marker.
    static bool selectServerPair(const std::string& versionName, int localeType, ServerPair* out);
    static int defaultPlatformTypeFor(int localeType) {
        return localeType == edition::Global || localeType == edition::KoreaFree ? 6 : 0;
    }
    static int nickNameMaxLengthFor(int localeType) { return localeType == edition::KoreaFree ? 10 : 0; }

private:
    GCInfo();
    const std::string& fallback(std::string& held, const char* key);
    void store(std::string& held, const char* key, const std::string& value);

    std::string userId;
    std::string platformUserId;
    std::string deviceUserId;
    std::string userNickName;
    int appType = 0;
    std::string appStoreUrl;
    std::string systemServer;
    std::string cdnServer;
    std::string loginServer;
    std::string imageServer;
    std::string lastAppVersion;
    std::string lastAppStoreUrl;
    int clientDbVersion = 0;
    std::vector<GCNoticeData> noticeList;
    std::vector<CFGGameData> cfgGameList;
    std::vector<CFGDateData> cfgDateList;
    std::vector<CFGServerDateData> cfgServerDateList;
    std::vector<CFGPopUpData> cfgPopUpList;
    std::vector<RewardData> comeBackList;
    DailyData dailyData;
    std::string session;
    int userType = 0;
    std::string platformId;
    long beginnerTime = 0;
    int64_t beginnerTimeSetAt = -1;  // device time of the last setBeginnerTime, -1 before any
    bool rankingRewardInfoButton = false;
    float additionalWidth = 0;
};
