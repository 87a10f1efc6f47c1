/*
 * Runs a chain of popups one at a time, where a popup's callback calls next() to bring up the
 * following one. `step` names the popup that next() will show, not the one on screen, and it is
 * set before that popup is made. start() enters the chain at the comeback bonus or at the daily
 * bonus and sets `running`, without which next() does nothing. end() clears both, and the friend
 * popup calls it itself on closing.
 */
#include "gamecenter/layerUtil/GCTodayManager.h"

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCInfoData.h"
#include "gamecenter/layerUtil/GCCombackBonusPopUp.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUpJp.h"
#include "gamecenter/util/GCTextDb.h"

void GCTodayManager::show(engine::Node* popup) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (popup && scene) scene->addChild(popup);
}

bool GCTodayManager::readDaily() {
    // The daily popup clears the record when it shows, so the count for the note is kept now.
    const DailyData daily = GCInfo::getInstance()->getDailyData();
    dailyCount = daily.daily_count;
    return daily.daily.empty();
}

void GCTodayManager::start() {
    GCInfo* info = GCInfo::getInstance();
    if (info->isComeBackBonusInfo()) {
        running = true;
        step = 1;
        show(GCCombackBonusPopUp::create([this] { next(); }));
    } else if (info->isDailyData()) {
        running = true;
        // Without a daily reward the step becomes 4, so next() passes over the attendance note (3)
        // and goes straight to the recommended friend.
        step = readDaily() ? 4 : 3;
        show(GCDailyBonusPopUp::create([this] { next(); }));
    }
}

void GCTodayManager::next() {
    // A callback that arrives after end() is dropped here; otherwise step 0 would open the
    // comeback bonus again.
    if (!running) return;
    auto callNext = [this] { next(); };
    switch (step) {
        case 0:
            step = 1;
            show(GCCombackBonusPopUp::create(callNext));
            break;
        case 1:
            step = 2;
            show(GCPopUp::create(GCTextDb::getInstance()->getGameCenterText(284), callNext));
            break;
        case 2:
            step = readDaily() ? 4 : 3;
            show(GCDailyBonusPopUp::create(callNext));
            break;
        case 3:
            step = 4;
            show(GCPopUp::create(fmtChecked(GCTextDb::getInstance()->getGameCenterText(285), dailyCount),
                                 callNext));
            break;
        case 4: {
            step = 5;
            engine::UserDefault* settings = engine::UserDefault::getInstance();
            if (!settings->getBoolForKey("gm_first_todayfriend", false)) {
                // The very first chain on a device skips the recommended friend.
                settings->setBoolForKey("gm_first_todayfriend", true);
                // Flushed at once, so the flag is kept even if the app is killed soon after.
                settings->flush();
                end();
                break;
            }
            // The close callback is null because the popup's own clickClose calls end(); next()
            // would find step 5 and do nothing.
            engine::Node* friendPopup = nullptr;
            if (edition::is(edition::Japan))
                friendPopup = GCTodayRecommendFriendPopUpJp::create(nullptr);
            else
                friendPopup = GCTodayRecommendFriendPopUp::create(nullptr);
            // Its close ends the chain; without a popup the chain ends here.
            if (friendPopup)
                show(friendPopup);
            else
                end();
            break;
        }
        default:
            break;
    }
}

void GCTodayManager::end() {
    running = false;
    step = 0;
}
