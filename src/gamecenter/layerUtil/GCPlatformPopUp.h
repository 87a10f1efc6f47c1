// The three questions of a platform sign-in that meets the account: link it to this account, load
// the account that owns it, or start a new account for it. OK carries out the choice; Cancel signs
// out of the platform again.
#pragma once

#include <json/json.h>

#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCPlatformPopUp : public GCPopUp {
public:
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    void clickCancel();
    // Refreshes the option menu; static, since it runs after the popup is gone.
    static void refreshOption(const Json::Value& data);

    int getPlatformType() const { return platformType; }
    const std::string& getPlatformId() const { return platformId; }

    // One row of the question table: message text, OK caption, whether the message shows the id.
    struct Question {
        int message;
        int okCaption;
        bool showsId;
    };

protected:
    GCPlatformPopUp() = default;

    template <class Popup>
    static Popup* make(const Question& question, int type, const std::string& id, void (Popup::*ok)()) {
        auto* popup = new Popup();
        popup->platformId = id;
        if (!popup->init(
                popup->messageOf(question), text(question.okCaption), text(4),
                [popup, ok]() { (popup->*ok)(); }, [popup]() { popup->clickCancel(); })) {
            delete popup;
            return nullptr;
        }
        popup->platformType = type;
        popup->autorelease();
        return popup;
    }
    static std::string text(int no);
    std::string messageOf(const Question& question) const;
    // Stores the platform id and type as the account's.
    void storePlatform();

    int platformType = 0;
    std::string platformId;
};

class GCCertifyPopUp : public GCPlatformPopUp {
public:
    static GCCertifyPopUp* create(int platformType, const std::string& platformId);
    // Links the platform to the current account.
    void clickCertifyPopUp();

private:
    friend class GCPlatformPopUp;
    GCCertifyPopUp() = default;
};

class GCLoadPlatformPopUp : public GCPlatformPopUp {
public:
    static GCLoadPlatformPopUp* create(int platformType, const std::string& platformId);
    // Starts the login again to load the account owning the platform id.
    void clickLoadPlatformPopUp();

private:
    friend class GCPlatformPopUp;
    GCLoadPlatformPopUp() = default;
};

class GCCreatePlatformPopUp : public GCPlatformPopUp {
public:
    static GCCreatePlatformPopUp* create(int platformType, const std::string& platformId);
    // Starts the login again to create a new account for the platform id.
    void clickCreatePlatform();

private:
    friend class GCPlatformPopUp;
    GCCreatePlatformPopUp() = default;
};
