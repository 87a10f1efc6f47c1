/*
 * Fetches a list of profiles and pages through it on one card. create() builds the card and sends
 * the request while the popup is hidden; setData() takes the reply and either shows the first
 * profile or closes. From then on profileIndex marks the place in `profiles` that the next and add
 * buttons work from. Closing also ends the chain in GCTodayManager.
 */
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/Actions.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCTodayManager.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Vec2;

namespace {
const char* const kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
}

GCTodayRecommendFriendPopUp* GCTodayRecommendFriendPopUp::create(const TodayCloseCallback& onClose) {
    auto* popup = new GCTodayRecommendFriendPopUp();
    if (!popup->init()) {
        // Plain delete is right only here, before autorelease() hands the popup to the pool.
        delete popup;
        return nullptr;
    }
    popup->todayCloseCallback = onClose;
    popup->setBackImage();
    popup->setButtonImage();
    popup->autorelease();
    return popup;
}

void GCTodayRecommendFriendPopUp::setButtonImage() {
    setTitle(GCTextDb::getInstance()->getGameCenterText(59));
    const float w = background->getContentSize().width;
    engine::Node* close =
        addActionButton(40, cccontrol_selector(GCTodayRecommendFriendPopUp::clickClose), Vec2(278, 96));
    addActionButton(57, cccontrol_selector(GCTodayRecommendFriendPopUp::clickAnotherFriend), Vec2(w / 2, 96));
    addActionButton(58, cccontrol_selector(GCTodayRecommendFriendPopUp::clickAddFriend), Vec2(1038, 96));
    addButtonSeparator(close);
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestTodayRecommendFriend(this);
    setVisible(false);
}

void GCTodayRecommendFriendPopUp::setData(const Json::Value& list) {
    // A reply that is not an array counts as no recommendations. Going through clickClose ends the
    // chain even if the popup has not been shown yet.
    if (!list.isArray() || list.empty()) {
        clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
        return;
    }
    setVisible(true);
    profiles.clear();
    profileIndex = 0;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        ProfileData profile;
        profile.setJsonData(list, static_cast<int>(i));
        profiles.push_back(profile);
    }
    refreshData(profiles[profileIndex]);
}

void GCTodayRecommendFriendPopUp::clickAnotherFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // With three profiles, index 1 gives 2 < 3 and moves on to 2; index 2 gives 3 < 3 and asks for
    // a new list. Adding to the index, not subtracting from size(), keeps an empty list from
    // wrapping round.
    if (static_cast<size_t>(profileIndex) + 1 < profiles.size()) {
        ++profileIndex;
        GCLoadingManager::getInstance()->showLoadingImage(0, "");
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                           engine::CallFunc::create([this] { stopProgress(); })));
    } else {
        GCPacketUtil::getInstance()->requestTodayRecommendFriend(this);
    }
}

void GCTodayRecommendFriendPopUp::stopProgress() {
    GCLoadingManager::getInstance()->removeLoadingImage();
    // The index is checked again because a second has passed since the click.
    if (static_cast<size_t>(profileIndex) < profiles.size()) refreshData(profiles[profileIndex]);
}

void GCTodayRecommendFriendPopUp::clickAddFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    if (static_cast<size_t>(profileIndex) >= profiles.size()) return;
    GCPacketUtil::getInstance()->requestAddFriend(this, profiles[profileIndex].user_id);
}

void GCTodayRecommendFriendPopUp::clickClose(engine::Ref*, EventType) {
    if (todayCloseCallback) todayCloseCallback();
    GCTodayManager::getInstance()->end();
    // Last, since nothing after it may touch this object.
    close();
}
