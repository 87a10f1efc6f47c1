/*
 * Decides whether the beginner offer may be shown and, if so, builds its popup around the first
 * product of the beginner table. The tests run in init and a failed one makes it return false; the
 * not-today test comes last because it can write to the stored settings. Once built, a one-second
 * schedule counts the remaining time down. The tick box and init share two stored values, the tick
 * itself and the day it last applied to.
 */
#include "game/ui/shop/PackageShopLayerBeginner.h"

#include <algorithm>
#include <string>

#include "base/util/Countdown.h"
#include "base/util/DayText.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/InvenPackageManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "platform/IAPManager.h"

using namespace engine;

namespace {
constexpr int kTextStyle = 31;

// Gives the item a menu of its own at the origin, so the item's position can be written in the
// popup's coordinates.
Menu* menuOf(MenuItem* item) {
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(item);
    return menu;
}
}  // namespace

PackageShopLayerBeginner* PackageShopLayerBeginner::create(int beginnerTime, bool forced) {
    return controlrow::create<PackageShopLayerBeginner>(beginnerTime, forced);
}

bool PackageShopLayerBeginner::init(int beginnerTime, bool forced) {
    DataDB* db = DataDB::getInstance();
    const std::vector<int> products =
        db->getDataNoList("SELECT product_no FROM t_shop_package_beginner ORDER BY show_order");
    if (products.empty()) return false;
    IAPManager::getInstance();
    // Only the first product by show_order is offered; its reward number is the package number.
    ProductData* product = db->getProductData(products.front());
    PackageData* package = product ? db->getPackageData(product->getRewardInfo().no) : nullptr;
    if (!package) return false;
    if (!PopupLayerImage::init(Sprite::createOrPlaceholder(package->getRewardFullPath(), Size(900, 600)),
                               true))
        return false;
    // No beginner time left means no offer, even when the window is forced.
    if (beginnerTime < 1) return false;
    // The offer ends once the player holds as many of the package as the limit allows: with a
    // limit of 1, one held package refuses the window.
    if (product->getOwnLimit() <= InvenPackageManager::getInstance()->getNum(package->getNo(), 0))
        return false;

    UserDefault* store = UserDefault::getInstance();
    // Read even for a forced window, because it also sets the box's first state below.
    const bool skipTicked = store->getBoolForKey(kSkipKey, false);
    // With the box ticked, the first automatic showing of a new day stores that day and goes on;
    // later ones on the same day find it stored and are refused. A tick made on day 1 hides the
    // rest of day 1, lets one showing through on day 2 and then hides the rest of day 2.
    if (!forced && skipTicked) {
        const std::string today = todayText();
        if (store->getStringForKey(kSkipDayKey, "") == today) return false;
        store->setStringForKey(kSkipDayKey, today);
        store->flush();
    }
    _productNo = product->getNo();
    // The time left now: the seconds since the beginner time was handed out are taken off.
    _remainTime = static_cast<float>(
        std::max(0L, static_cast<long>(beginnerTime) - GCInfo::getInstance()->getBeginnerTimeElapsed()));

    const Rect r = _tableRect;
    _checkBox = ToggleMenuItem("btn_check", "btn_check_p", [this](Ref* s) { menuCheckShowTodayCallback(s); });
    _checkBox->setPosition(Vec2(r.origin.x + 85, r.origin.y + 88));
    if (skipTicked) _checkBox->setSelectedIndex(1);
    addChild(menuOf(_checkBox));

    _checkCaption = LabelFactory::create(kTextStyle, DownDic::getInstance()->get("not_see_today"), Size::ZERO,
                                         TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (_checkCaption) {
        _checkCaption->setAnchorPoint(Vec2(0, 0.5f));
        _checkCaption->setPosition(Vec2(r.origin.x + 132, r.origin.y + 88));
        // The room for the caption in whole units: a table 900 wide gives 450 - 293 = 157. A
        // longer translation is fitted to that width, a shorter one keeps its size.
        const float limit = static_cast<float>(static_cast<int>(r.size.width / 2 - 293));
        if (_checkCaption->getContentSize().width > limit) FitNodeByWidth(_checkCaption, limit);
        addChild(_checkCaption);
    }

    _buyButton = SpriteMenuItem("popup_btn_buy", [this](Ref* s) { menuBuyCallback(s); });
    _buyButton->setPosition(Vec2(r.origin.x + r.size.width / 2, r.origin.y + 92));
    addChild(menuOf(_buyButton));

    // Starts empty; remainTimeStep writes the text at each tick.
    _timeLabel =
        LabelFactory::create(kTextStyle, "", Size::ZERO, TextHAlignment::RIGHT, TextVAlignment::CENTER);
    if (_timeLabel) {
        _timeLabel->setAnchorPoint(Vec2(1, 0.5f));
        _timeLabel->setPosition(Vec2(r.origin.x + r.size.width - 128, r.origin.y + r.size.height - 50));
        addChild(_timeLabel);
    }
    // The key must be the one remainTimeStep unschedules, or the countdown would not stop.
    schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kCountdownKey);
    return true;
}

void PackageShopLayerBeginner::remainTimeStep(float dt) {
    _remainTime = countdownLeft(_remainTime, dt);
    std::string left;
    GCCommonUtil::splitRemainTimeData(static_cast<int>(_remainTime), left);
    if (_timeLabel)
        _timeLabel->setString(
            GCCommonUtil::fmtStr("%s : %s", DownDic::getInstance()->get("buy_enable"), left.c_str()));
    // The step at zero still writes its text before the schedule ends. The window stays open.
    if (_remainTime <= 0) unschedule(kCountdownKey);
}

void PackageShopLayerBeginner::menuCheckShowTodayCallback(Ref*) {
    UserDefault* store = UserDefault::getInstance();
    // Index 0 is the empty box, index 1 the ticked one, as init sets it.
    const bool ticked = _checkBox && _checkBox->getSelectedIndex() != 0;
    store->setBoolForKey(kSkipKey, ticked);
    // Storing today makes the tick count at once; clearing the day on untick leaves no old date
    // behind for a later tick.
    store->setStringForKey(kSkipDayKey, ticked ? todayText() : std::string());
    store->flush();
}

void PackageShopLayerBeginner::menuBuyCallback(Ref*) {
    openBuyConfirm(_productNo);
    shopbuy::playSound(shopbuy::kTapSound);
}
