/*
 * Small helpers shared by the dinner windows: popup framing, keyed one-second countdowns, time
 * texts and lookups of sound, image path and popup rows.
 */
#include "game/ui/jpevent/JpEventDinnerParts.h"

#include <algorithm>

#include "base/util/DownFileUtils.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

namespace jpevent {
namespace dinner {

bool initPopupFrame(PopupLayer* popup, const std::string& title, bool closable) {
    return popup && popup->init(engine::Size(kPopupWidth, kPopupHeight), title, closable);
}

void startCountdown(engine::Node* node, const std::string& key, const std::function<void(float)>& step) {
    if (!node) return;
    // Drops an earlier countdown under the same key, so a restart uses the new step; its first
    // call comes after a second.
    node->unschedule(key);
    node->schedule(step, 1.0f, key);
}

void stopCountdown(engine::Node* node, const std::string& key) {
    if (node) node->unschedule(key);
}

void playSound() {
    SoundManager::getInstance()->playSoundByNo(kSound, false);
}

std::string wishPath() {
    return DownFileUtils::getInstance()->getJpEventPath(kWishFile);
}

std::string remainText(float seconds, bool shortForm) {
    // Clamped before the cast, as converting an out-of-range value to int is undefined: -5 gives
    // 0. Double is used because float can't hold 2147483647 exactly.
    const double whole = std::min(std::max(0.0, static_cast<double>(seconds)), 2147483647.0);
    std::string text;
    if (shortForm)
        GCCommonUtil::splitRemainTimeDataShort(static_cast<int>(whole), text);
    else
        GCCommonUtil::splitRemainTimeData(static_cast<int>(whole), text);
    return text;
}

long secondsUntil(long deviceTime) {
    const long left = deviceTime - static_cast<long>(engine::Clock::now());
    // A past moment gives 0: with now at 130, 100 yields 0 and 150 yields 20.
    return left > 0 ? left : 0;
}

PopupData* popupRow(int no) {
    PopupData* row = DataDB::getInstance()->getPopupData(no);
    if (!row) engine::log("dinner: no popup row %d", no);
    return row;
}

}  // namespace dinner
}  // namespace jpevent
