/*
 * Adds a countdown bar to the shared package cell. init fills the cell, starts the bar when there
 * is an end time and then computes the buy states; from there a one-second timer drives
 * remainTimeStep until the time is used up.
 */
#include "game/ui/shop/PackageAndLevelUpShopItem.h"

#include <algorithm>
#include <string>

#include "base/util/Countdown.h"
#include "engine/2d/Sprite.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "gamecenter/util/GCCommonUtil.h"

using namespace engine;

namespace {
constexpr int kTimeStyle = 3;
constexpr float kBarScale = 1.5f;
}  // namespace

PackageAndLevelUpShopItem::PackageAndLevelUpShopItem() : PackageShopCell(&ShopCellState::kPackagePages) {}

PackageAndLevelUpShopItem* PackageAndLevelUpShopItem::create(int productNo, long endTime,
                                                             const ccMenuCallback& callback) {
    return createWithInit<PackageAndLevelUpShopItem>(productNo, endTime, callback);
}

bool PackageAndLevelUpShopItem::init(int productNo, long endTime, const ccMenuCallback& callback) {
    if (!initCell(productNo, callback)) return false;
    // With an end time of 1000 and a clock at 940 the bar starts at 60. An end time of 0 makes no
    // bar at all.
    if (endTime > 0) setRemainTime(endTime - static_cast<long>(Clock::now()));
    refresh();
    return true;
}

void PackageAndLevelUpShopItem::setRemainTime(long seconds) {
    if (!_remainBar) {
        const Size size = getContentSize();
        _remainBar = albapopup::frameSprite("basebar_table.png", Size(220, 48));
        _remainBar->setAnchorPoint(Vec2(1, 0.5f));
        _remainBar->setPosition(Vec2(size.width - 88, size.height - 297));
        _remainBar->setScale(kBarScale);
        addChild(_remainBar);
        // This size is unscaled: the icon and label are children of the bar, so its 1.5 scale
        // applies to them too.
        const Size bar = _remainBar->getContentSize();
        Sprite* icon = albapopup::frameSprite("baricon_time.png", Size(40, 40));
        icon->setPosition(Vec2(10, bar.height / 2));
        _remainBar->addChild(icon);
        _remainLabel = LabelFactory::create(kTimeStyle, "00:00:00", Size::ZERO, TextHAlignment::CENTER,
                                            TextVAlignment::CENTER);
        if (_remainLabel) {
            _remainLabel->setPosition(Vec2(bar.width / 2 + 16, bar.height / 2));
            _remainBar->addChild(_remainLabel);
        }
    }
    _remainTime = static_cast<float>(std::max(0L, seconds));
    setRemainTimeLabel(_remainTime);
    // The old timer is dropped first, so a repeated call restarts the countdown instead of running
    // two. At 0 no timer starts and timeOver is not called.
    unschedule(kRemainTimeKey);
    if (_remainTime > 0) schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kRemainTimeKey);
}

void PackageAndLevelUpShopItem::setRemainTimeLabel(float seconds) {
    if (!_remainLabel) return;
    std::string caption;
    // The cast drops the fraction, so 59.9 seconds are shown as 59.
    GCCommonUtil::splitRemainTimeData(static_cast<int>(seconds), caption);
    _remainLabel->setString(caption);
}

void PackageAndLevelUpShopItem::remainTimeStep(float dt) {
    _remainTime = countdownLeft(_remainTime, dt);
    // The label is set before the check, so the final value is also shown.
    setRemainTimeLabel(_remainTime);
    if (_remainTime > 0) return;
    unschedule(kRemainTimeKey);
    timeOver();
}
