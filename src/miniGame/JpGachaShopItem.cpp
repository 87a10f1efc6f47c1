/*
 * Builds one shop entry from its database record and joins its buttons to callbacks handed in by
 * the shop. The Item type supplies the record lookup, the width and the choice between two ways of
 * making buttons, so both twins run through the same init. Buy buttons carry the entry's number as
 * their tag, which is how the shop later learns what was pressed. The number and the running state
 * are kept as well, because the information button looks the record up again when it is pressed.
 */
#include "miniGame/JpGachaShopItem.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/GachaRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kButtonSound = 32;

engine::Label* styled(int style, const std::string& text) {
    return LabelFactory::create(style, text, Size(), engine::TextHAlignment::CENTER,
                                engine::TextVAlignment::CENTER);
}

}  // namespace

JpGachaData* JpGachaShopItem::record(int gachaNo) {
    return DataDB::getInstance()->getJpGachaData(gachaNo);
}

// The number is the combined key made by JpStepGachaShopLayer::stepNoOf: gacha 12, step 3 is row
// 1203.
JpStepGachaStepData* JpStepGachaShopItem::record(int stepNo) {
    return DataDB::getInstance()->getJpStepGachaStepData(stepNo);
}

float JpStepGachaShopItem::widthOf(const Record& r) {
    return GetSizeWidth(r.getType());
}

// Fails when the record is missing; a missing picture or button frame only leaves that part out.
template <class Item>
bool GachaShopItemBody<Item>::init(int no, const Callback& buy1, const Callback& buy2,
                                   const Callback& buyTicket, bool running, bool hasTickets) {
    if (!engine::Node::init()) return false;
    typename Item::Record* r = Item::record(no);
    if (!r) {
        engine::log("GachaShopItem: no record %d", no);
        return false;
    }
    const Size size(Item::widthOf(*r), kHeight);
    // The shop places the entry at half its cell's size, which fills the cell only with a centred
    // anchor.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    _no = no;
    _isRunning = running;

    _picture = engine::Sprite::create(running ? r->getRunIconFullPath() : r->getPrevIconFullPath());
    if (_picture) {
        FitNode(_picture, size);
        _picture->setPosition(size.width / 2, size.height / 2);
        addChild(_picture);
    }

    // Returns null when the button's frame is missing, so its results are tested before use. The
    // tag must stay the entry's number: buyPressed reads it back to find the record.
    auto make = [&](int count, const CostInfo& price, const Callback& cb,
                    float y) -> engine::MenuItemSprite* {
        engine::MenuItemSprite* item = createBuyItem(count, price, cb);
        if (!item) return nullptr;
        item->setPosition(size.width / 2, y);
        item->setTag(no);
        return item;
    };
    _info = createInfoItem([this](engine::Ref* s) { infoCallback(s); });
    if (_info) {
        // Anchored by the middle of its right side, so it ends at the entry's right edge at height
        // 581 - 52 = 529.
        _info->setAnchorPoint(Vec2(1, 0.5f));
        _info->setPosition(size.width, size.height - 52);
    }

    if (!Item::kPricedButtonsOnly) {
        // All three made, then shown by the running state and the tickets.
        _buy1 = make(r->getPlayCount1(), r->getCostInfo1(), buy1, 169);
        _buy2 = make(r->getPlayCount2(), r->getCostInfo2(), buy2, 65);
        _ticket = make(r->getPlayCountTicket(), r->getCostInfoTicket(), buyTicket, 169);
        engine::Menu* menu = engine::Menu::create();
        // With the menu at the origin, item positions count from the entry's own corner.
        menu->setPosition(0, 0);
        for (engine::MenuItemSprite* item : {_buy1, _buy2, _ticket, _info})
            if (item) menu->addChild(item);
        addChild(menu);
        // The first buy button and the ticket button share height 169, so their ticket conditions
        // must stay opposites. A waiting entry hides all three and keeps the information button.
        if (_buy1) _buy1->setVisible(running && !hasTickets);
        if (_buy2) _buy2->setVisible(running);
        if (_ticket) _ticket->setVisible(running && hasTickets);
        return true;
    }

    engine::Menu* infoMenu = engine::Menu::create();
    infoMenu->setPosition(0, 0);
    if (_info) infoMenu->addChild(_info);
    addChild(infoMenu);
    // A waiting entry ends here with only its information button, so the getters of the buy
    // buttons return null.
    if (!running) return true;
    // Only priced buttons exist; with tickets the upper place is the ticket's or empty.
    if (hasTickets) {
        if (r->getCostInfoTicket().count > 0)
            _ticket = make(r->getPlayCountTicket(), r->getCostInfoTicket(), buyTicket, 169);
    } else if (r->getCostInfo1().count > 0) {
        _buy1 = make(r->getPlayCount1(), r->getCostInfo1(), buy1, 169);
    }
    // The lower place does not depend on tickets, only on its own price.
    if (r->getCostInfo2().count > 0) _buy2 = make(r->getPlayCount2(), r->getCostInfo2(), buy2, 65);
    engine::Menu* buyMenu = engine::Menu::create();
    buyMenu->setPosition(0, 0);
    for (engine::MenuItemSprite* item : {_ticket, _buy1, _buy2})
        if (item) buyMenu->addChild(item);
    addChild(buyMenu);
    return true;
}

template <class Item>
engine::MenuItemSprite* GachaShopItemBody<Item>::createBuyItem(int playCount, const CostInfo& price,
                                                               const Callback& callback) {
    // A count of 1 takes the single-play picture; 10, or anything else above 1, takes the
    // multi-play one.
    const std::string frame = playCount > 1 ? "jpgachashop_btn_buy2.png" : "jpgachashop_btn_buy1.png";
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    if (!picture) {
        engine::log("GachaShopItem: no frame %s", frame.c_str());
        return nullptr;
    }
    const Size s = picture->getContentSize();
    // The icon is optional: without it the button still shows its count and amount.
    if (engine::Sprite* icon = CostInfoIcon::createWithSize(price, Size(67, 67))) {
        FitNodeRelative(icon, Size(67, 67));
        icon->setPosition(s.width / 2 - 117, s.height / 2);
        picture->addChild(icon);
    }
    // The text lookup may give null, which is replaced by an empty format before formatting.
    const char* format = DownDic::getInstance()->get("jpgacha_pick_with_num");
    engine::Label* count = styled(4, fmtChecked(format ? format : "", playCount));
    count->setPosition(s.width / 2 + 36, s.height / 2 + 18);
    picture->addChild(count);
    engine::Label* amount = styled(8, "x" + commifyStr(price.count));
    amount->setPosition(s.width / 2 + 36, s.height / 2 - 18);
    picture->addChild(amount);
    return NamedButton(engine::MenuItemSprite::create(picture, nullptr, callback), frame,
                       std::to_string(playCount));
}

// The blank node serves as the button's picture, so the touch area keeps its size even when the
// mark's frame is missing.
template <class Item>
engine::MenuItemSprite* GachaShopItemBody<Item>::createInfoItem(const Callback& callback) {
    engine::Node* area = engine::Node::create();
    area->setContentSize(Size(120, 120));
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("shop_iteminfo.png")) {
        FitNodeRelative(mark, Size(48, 48));
        mark->setPosition(60, 60);
        area->addChild(mark);
    }
    return NamedButton(engine::MenuItemSprite::create(area, nullptr, callback), "shop_iteminfo.png");
}

// A record that can no longer be found ends the press without a page or a sound.
template <class Item>
void GachaShopItemBody<Item>::infoCallback(engine::Ref*) {
    typename Item::Record* r = Item::record(_no);
    if (!r) return;
    const std::string& url = _isRunning ? r->getRunInfoUrl() : r->getPrevInfoUrl();
    // The page is autoreleased by its create, so without a running scene it is simply dropped.
    if (auto* page = Item::Page::create(url)) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(page);
    }
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

// The header declares both bodies as extern templates, so these instantiations supply the code
// that other sources link to.
template class GachaShopItemBody<JpGachaShopItem>;
template class GachaShopItemBody<JpStepGachaShopItem>;
