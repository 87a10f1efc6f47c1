// Today's recommended friends on a mini-profile's card, one at a time: the next one after a
// second of loading, add the one shown, or close, which ends the day's entry chain. One body over
// either edition's mini-profile (`Mini`); each popup names its own recommendation request.
#pragma once

#include <json/json.h>

#include <functional>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "engine/Actions.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCTodayManager.h"
#include "gamecenter/util/GCTextDb.h"

template <class Mini>
class GCTodayRecommendBody : public Mini {
public:
    using TodayCloseCallback = std::function<void()>;
    using EventType = typename Mini::EventType;

    // Close, another friend and add; sends the recommendation request and stays hidden until its reply.
    void setButtonImage() override {
        this->setTitle(GCTextDb::getInstance()->getGameCenterText(59));
        const float w = this->background->getContentSize().width;
        engine::Node* close = this->addActionButton(40, cccontrol_selector(GCTodayRecommendBody::clickClose),
                                                    engine::Vec2(278, 96));
        this->addActionButton(57, cccontrol_selector(GCTodayRecommendBody::clickAnotherFriend),
                              engine::Vec2(w / 2, 96));
        this->addActionButton(58, cccontrol_selector(GCTodayRecommendBody::clickAddFriend),
                              engine::Vec2(1038, 96));
        this->addButtonSeparator(close);
        GameAdaptor::playEffectSound(kConfirmSound);
        requestRecommendList();
        this->setVisible(false);
    }
    // The reply's "today_buddy" array: an empty one closes the popup, else its first entry shows.
    void setData(const Json::Value& list) {
        if (!list.isArray() || list.empty()) {
            clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
            return;
        }
        this->setVisible(true);
        profiles.clear();
        profileIndex = 0;
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            ProfileData profile;
            profile.setJsonData(list, static_cast<int>(i));
            profiles.push_back(profile);
        }
        this->refreshData(profiles[0]);
    }
    void clickAnotherFriend(engine::Ref*, EventType) {
        GameAdaptor::playEffectSound(kConfirmSound);
        if (static_cast<size_t>(profileIndex) + 1 < profiles.size()) {
            ++profileIndex;
            GCLoadingManager::getInstance()->showLoadingImage(0, "");
            stepping = true;
            this->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                                     engine::CallFunc::create([this] { stopProgress(); })));
        } else {
            requestRecommendList();
        }
    }
    void clickAddFriend(engine::Ref*, EventType) {
        GameAdaptor::playEffectSound(kConfirmSound);
        if (static_cast<size_t>(profileIndex) >= profiles.size()) return;
        const ProfileData shown = profiles[static_cast<size_t>(profileIndex)];
        GCPacketUtil::getInstance()->requestAddFriend(this, shown.user_id);
    }
    void stopProgress() {
        stepping = false;
        GCLoadingManager::getInstance()->removeLoadingImage();
        if (static_cast<size_t>(profileIndex) < profiles.size())
            this->refreshData(profiles[static_cast<size_t>(profileIndex)]);
    }
    // The close callback, the end of the today chain, the frame's close.
    void clickClose(engine::Ref*, EventType) override {
        if (todayCloseCallback) todayCloseCallback();
        GCTodayManager::getInstance()->end();
        this->close();
    }
    // Leaving the scene during the step to the next player cancels it with its loading image.
    void onExit() override {
        if (stepping) {
            stepping = false;
            this->stopAllActions();
            GCLoadingManager::getInstance()->removeLoadingImage();
        }
        Mini::onExit();
    }

    const std::vector<ProfileData>& getProfiles() const { return profiles; }
    int getProfileIndex() const { return profileIndex; }

protected:
    static constexpr const char* kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";

    // The edition's recommendation request.
    virtual void requestRecommendList() = 0;
    // Runs init, stores the callback and builds the card and the buttons; null when init fails.
    template <class P>
    static P* make(P* popup, const TodayCloseCallback& onClose) {
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->todayCloseCallback = onClose;
        popup->setBackImage();
        popup->setButtonImage();
        popup->autorelease();
        return popup;
    }

    std::vector<ProfileData> profiles;
    int profileIndex = 0;
    TodayCloseCallback todayCloseCallback;
    bool stepping = false;
};
