#include "game/manager/ShopFilterManager.h"

#include "engine/UserDefault.h"

using engine::UserDefault;

namespace {
const char* const kKey0 = "gm_shopfilter_buyenable";
const char* const kKey1 = "gm_shopfilter_gold";
const char* const kKey2 = "gm_shopfilter_ruby";
const char* const kKey3 = "gm_shopfilter_new";
const char* const kKey4 = "gm_shopfilter_hot";
const char* const kKey5 = "gm_shopfilter_event";
const char* const kKey6 = "gm_shopfilter_sale";
const char* const kKey7 = "gm_shopfilter_bonus";
}  // namespace

bool ShopFilterManager::init() {
    UserDefault* ud = UserDefault::getInstance();
    _buyEnable = ud->getBoolForKey(kKey0, false);
    _gold = ud->getBoolForKey(kKey1, false);
    _ruby = ud->getBoolForKey(kKey2, false);
    _new = ud->getBoolForKey(kKey3, false);
    _hot = ud->getBoolForKey(kKey4, false);
    _event = ud->getBoolForKey(kKey5, false);
    _sale = ud->getBoolForKey(kKey6, false);
    _bonus = ud->getBoolForKey(kKey7, false);
    return true;
}

void ShopFilterManager::set(bool buyEnable, bool gold, bool ruby, bool isNewProduct, bool hot, bool event,
                            bool sale, bool bonus) {
    if (buyEnable == _buyEnable && gold == _gold && ruby == _ruby && isNewProduct == _new && hot == _hot &&
        event == _event && sale == _sale && bonus == _bonus)
        return;
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey(kKey0, buyEnable);
    ud->setBoolForKey(kKey1, gold);
    ud->setBoolForKey(kKey2, ruby);
    ud->setBoolForKey(kKey3, isNewProduct);
    ud->setBoolForKey(kKey4, hot);
    ud->setBoolForKey(kKey5, event);
    ud->setBoolForKey(kKey6, sale);
    ud->setBoolForKey(kKey7, bonus);
    ud->flush();
    _buyEnable = buyEnable;
    _gold = gold;
    _ruby = ruby;
    _new = isNewProduct;
    _hot = hot;
    _event = event;
    _sale = sale;
    _bonus = bonus;
    notify();
}

bool ShopFilterManager::isAll() const {
    return !(_buyEnable || _gold || _ruby || _new || _hot || _event || _sale || _bonus);
}

void ShopFilterManager::attach(IShopFilterObserver* observer) {
    _observers.attach(observer);
}

void ShopFilterManager::detach(IShopFilterObserver* observer) {
    _observers.detachFirst(observer);
}

void ShopFilterManager::notify() {
    _observers.notify([this](IShopFilterObserver* o) {
        o->onShopFilterUpdate(_buyEnable, _gold, _ruby, _new, _hot, _event, _sale, _bonus);
    });
}
