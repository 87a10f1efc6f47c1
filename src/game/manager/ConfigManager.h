// The player's device-side options in the engine's settings store, one "gm_conf_" key each. Every
// getter reads the store with the option's default; every setter writes and flushes at once, unless
// a WriteBatch is open: then the store is flushed once when the last batch ends.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class ConfigManager : public engine::Ref, public engine::Singleton<ConfigManager> {
    friend class engine::Singleton<ConfigManager>;

public:
    // Holds back the setters' flushes while it lives; its end flushes once when any setter ran.
    class WriteBatch {
    public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
    };

    // Sets the default language code by edition: "ko" for 1 and 4, "ja" for 2, "en" otherwise.
    virtual bool init();

    bool isSoundBGM();
    void setSoundBGM(bool on);
    bool isSoundEffect();
    void setSoundEffect(bool on);
    bool isNightMode();
    void setNightMode(bool on);
    bool isPushMaterialComplete();
    void setPushMaterialComplete(bool on);
    bool isPushFoodComplete();
    void setPushFoodComplete(bool on);
    bool isPushHelp();
    void setPushHelp(bool on);
    bool isPushAlbaRequest();
    void setPushAlbaRequest(bool on);
    bool isPushAlbaComplete();
    void setPushAlbaComplete(bool on);
    bool isPushGift();
    void setPushGift(bool on);
    bool isPushMessage();
    void setPushMessage(bool on);
    bool isPushGuestBook();
    void setPushGuestBook(bool on);
    bool isPushFollower();
    void setPushFollower(bool on);
    bool isPushEvent();
    void setPushEvent(bool on);
    bool isPushFranchise();
    void setPushFranchise(bool on);
    bool isPushJpFavoriteBuddy();
    void setPushJpFavoriteBuddy(bool on);
    bool isPictureVisible();
    void setPictureVisible(bool on);
    bool isGameCenterConnect();
    void setGameCenterConnect(bool on);
    bool isFacebookConnect();
    void setFacebookConnect(bool on);
    bool isIntroPlayed();
    void setIntroPlayed(bool on);

    std::string getLanguageCode();
    void setLanguageCode(const std::string& code);
    // Whether the warning popup numbered n is not to be shown again.
    bool isNotSeeAgain(int n);
    void setNotSeeAgain(int n, bool on);
    // True when the local hour of the Unix time lies in the night (0:00 to 6:59 unless the hour keys
    // say otherwise). The night-mode switch is not looked at.
    bool isNightTime(long time);

private:
    void writeBool(const char* key, bool on);
    void flushUnlessBatched();

    std::string _defaultLanguageCode;
    int _batchDepth = 0;
    bool _batchWritten = false;
};
