/*
 * Runs the gacha shop popup: it asks the server which gachas to list, builds an entry for each one
 * with a local record, and turns a button press into a confirmed choice. A press stores the number
 * and buy type and opens a question; a yes checks the price and hands the stored choice to the
 * delegate. No play is sent and nothing is paid here. The Shop type supplies the list request, the
 * reading of keys and the delegate calls, so both shops share this flow. Construction and
 * destruction pair the picture sheet with the inventory listener that keeps the ticket count
 * current.
 */
#include "miniGame/JpGachaShopLayer.h"

#include <climits>

#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/GachaRecords.h"
#include "db/GoodsRecords.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/ShopListWindow.h"
#include "game/user/PlayerUser.h"

using engine::Size;
using engine::Vec2;

namespace {

const char kSheet[] = "ui_image/ui_jpgachashop.plist";
constexpr int kButtonSound = 32;
// Popup row that supplies the title, message format and picture of the purchase question.
constexpr int kConfirmRow = 5201;

std::string sheetPath() {
    return DownFileUtils::getInstance()->getUiPath(kSheet);
}

void addToRunningScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

}  // namespace

// Accepts whatever number was read; an unknown one is dropped later by the record lookup. The
// result exists because the step twin can refuse an entry.
bool JpGachaShopLayer::keyOf(const Json::Value& entry, int& gachaNo) {
    gachaNo = replyval::intOf(entry, "no");
    return true;
}

// Packs gacha and step into one row number: gacha 12, step 3 gives 1203. Steps above 99 are
// refused because they would run into the next gacha: step 100 of gacha 12 would give 1300, the
// same as step 0 of gacha 13. On failure stepNo is left as it was.
bool JpStepGachaShopLayer::stepNoOf(long long gachaNo, long long step, int& stepNo) {
    // Worked out in 64 bits so the range test comes before the cast: gacha 30000000 gives
    // 3000000000, which is above INT_MAX and is refused.
    const long long no = gachaNo * 100 + step;
    if (step < 0 || step > 99 || no < INT_MIN || no > INT_MAX) {
        engine::log("JpStepGachaShopLayer: gacha %lld step %lld names no step row", gachaNo, step);
        return false;
    }
    stepNo = static_cast<int>(no);
    return true;
}

bool JpStepGachaShopLayer::keyOf(const Json::Value& entry, int& stepNo) {
    return stepNoOf(replyval::int64Of(entry, "no"), replyval::int64Of(entry, "step"), stepNo);
}

// The sheet must be loaded before init and the entries ask for sprites by frame name.
template <class Shop, class Delegate, class Item>
GachaShopBody<Shop, Delegate, Item>::GachaShopBody() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath());
    InvenItemManager::getInstance()->attach(this);
}

template <class Shop, class Delegate, class Item>
GachaShopBody<Shop, Delegate, Item>::~GachaShopBody() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath());
    // Asks whether the manager still exists first, so a shop destroyed after it does not call
    // getInstance.
    if (InvenItemManager::hasInstance()) InvenItemManager::getInstance()->detach(this);
}

// The delegate is kept as a plain pointer and may be null; each use tests it.
template <class Shop, class Delegate, class Item>
bool GachaShopBody<Shop, Delegate, Item>::init(Delegate* delegate) {
    if (!PopupLayer::init(Size(kWidth, kHeight), nullptr, "", true)) return false;
    _delegate = delegate;
    const engine::Rect t = getTableRect();
    const float listWidth = t.size.width - 60;
    const std::string banner =
        DownFileUtils::getInstance()->getUiPath("popupshop_image/jpgachashop_banner.png");
    if (engine::FileUtils::getInstance()->isFileExist(banner)) {
        if (engine::Sprite* sprite = engine::Sprite::create(banner)) {
            sprite->setPosition(t.origin.x + t.size.width / 2, t.origin.y + t.size.height - 197);
            addChild(sprite);
        }
    }
    // Without this picture there is no ticket label either, and _ticketLabel stays null.
    if (engine::Sprite* table = engine::Sprite::createWithSpriteFrameName("jpgachashop_ticket_table.png")) {
        table->setPosition(t.origin.x + t.size.width - 174, t.origin.y + t.size.height - 296);
        addChild(table);
        const float h = table->getContentSize().height;
        if (ItemData* ticket = DataDB::getInstance()->getItemData(kTicketItem)) {
            if (engine::Sprite* icon = engine::Sprite::create(ticket->getIconFullPath())) {
                icon->setPosition(79, h / 2);
                table->addChild(icon);
            }
        }
        _ticketLabel = LabelFactory::create(24, "0", Size(), engine::TextHAlignment::CENTER,
                                            engine::TextVAlignment::CENTER);
        _ticketLabel->setPosition(200, h / 2);
        table->addChild(_ticketLabel);
    }
    // The list is 60 narrower than the table area and centred in it, leaving 30 on each side.
    _listView = shoplist::makeList(engine::Rect(t.origin.x + t.size.width / 2 - listWidth / 2,
                                                t.origin.y + 52, listWidth, Shop::listHeight()),
                                   nullptr);
    addChild(_listView);
    // Needs the label made above; later changes arrive through onInvenItemUpdate.
    setTicketNum(InvenItemManager::getInstance()->getNum(kTicketItem, 0));
    return true;
}

template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::onEnter() {
    PopupLayer::onEnter();
    sendDataInfo();
}

template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::sendDataInfo() {
    if (auto* request = Shop::InfoHandler::create(controlrow::replyTo(this, &GachaShopBody::onRecvDataInfo)))
        request->requestWithBlock();
}

// A failed reply shows its error and adds no entries. In a good reply, an entry with a refused
// key, no local row or a failed item is skipped and the rest are still listed.
template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::onRecvDataInfo(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const Json::Value& list = jsonval::member(reply, "gacha_list");
    if (list.isArray()) {
        for (const Json::Value& entry : list) {
            int no = 0;
            if (!Shop::keyOf(entry, no)) continue;
            typename Item::Record* record = Item::record(no);
            if (!record) {
                engine::log("GachaShop: listed gacha %d has no row", no);
                continue;
            }
            // Only state 2 counts as running; any other value gives the waiting picture and no buy
            // buttons.
            const bool running = replyval::intOf(entry, "state") == 2;
            const CostInfo& ticket = record->getCostInfoTicket();
            // A ticket price of type 0 means the gacha takes no tickets. Otherwise the player must
            // be able to pay the whole ticket price. This is decided once per reply; inventory
            // updates change only the label.
            const bool hasTickets = ticket.type != 0 && !PlayerUser::getInstance()->isCostLack(ticket);
            Shop* self = static_cast<Shop*>(this);
            Item* item = Item::create(
                no, [self](engine::Ref* s) { self->listItemBuyCallback1(s); },
                [self](engine::Ref* s) { self->listItemBuyCallback2(s); },
                [self](engine::Ref* s) { self->listItemBuyCallbackTicket(s); }, running, hasTickets);
            if (!item) continue;
            const Size s = item->getContentSize();
            // The list view takes widgets and the item is a plain node, so each item is wrapped in
            // a layout of its own size.
            engine::ui::Layout* cell = engine::ui::Layout::create();
            cell->setContentSize(s);
            cell->setTouchEnabled(true);
            item->setPosition(s.width / 2, s.height / 2);
            cell->addChild(item);
            _listView->pushBackCustomItem(cell);
        }
    }
    // The new cells are laid out first so that the jump uses the list's final size.
    _listView->doLayout();
    _listView->jumpToTop();
}

// The sender's tag is the entry's number. A sender that is no node, or a number without a record,
// leaves the earlier choice untouched.
template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::buyPressed(engine::Ref* sender, int buyType) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    typename Item::Record* record = Item::record(node->getTag());
    if (!record) return;
    // Stored because the answer comes later, and buyCheckYesCallback receives only the sender.
    _no = node->getTag();
    _buyType = buyType;
    PopupData* row = DataDB::getInstance()->getPopupData(kConfirmRow);
    // Without the popup row no question is asked, so the purchase cannot go on.
    if (row) {
        Shop* self = static_cast<Shop*>(this);
        addToRunningScene(BasePopupLayer::createWithYesNo(
            row->getTitle(), fmtChecked(row->getMsg(), record->getName().c_str()), row->getIconFullPath(),
            [self](engine::Ref* s) { self->buyCheckYesCallback(s); }, [](engine::Ref*) {}));
    }
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

// The price is looked up and checked after the yes, so it is judged by what the player holds at
// that moment. When it cannot be paid, the cost-lack box opens and the delegate hears nothing.
template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::buyCheckYesCallback(engine::Ref*) {
    const CostInfo price = getCostInfo(_no, _buyType);
    if (PlayerUser::getInstance()->isCostLack(price)) {
        addToRunningScene(BasePopupLayer::createWithCostLack(price, [](engine::Ref*) {}));
        return;
    }
    // Kept as the last step, so the shop's members are not used after the delegate has acted on
    // the choice.
    if (_delegate) Shop::selected(_delegate, static_cast<Shop*>(this), _no, _buyType);
}

// Buy types 1 and 2 are the two ordinary prices and 3 is the ticket price. An unknown type or a
// missing record gives CostInfo::ZERO.
template <class Shop, class Delegate, class Item>
CostInfo GachaShopBody<Shop, Delegate, Item>::getCostInfo(int no, int buyType) {
    typename Item::Record* record = Item::record(no);
    if (!record) return CostInfo::ZERO;
    switch (buyType) {
        case 1:
            return record->getCostInfo1();
        case 2:
            return record->getCostInfo2();
        case 3:
            return record->getCostInfoTicket();
        default:
            return CostInfo::ZERO;
    }
}

template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::setTicketNum(int count) {
    if (_ticketLabel) _ticketLabel->setString("x" + commifyStr(count));
}

// Each pointer may be null, and items other than the ticket are ignored. A removed ticket sets 0
// outright instead of reading the count of the removed item.
template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::onInvenItemUpdate(InvenItem* added, InvenItem* removed,
                                                            InvenItem* modified) {
    if (added && added->getNo() == kTicketItem) setTicketNum(added->getNum());
    if (modified && modified->getNo() == kTicketItem) setTicketNum(modified->getNum());
    if (removed && removed->getNo() == kTicketItem) setTicketNum(0);
}

// The delegate is told before the popup's own close handling runs, while the shop can still be
// passed to it.
template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::menuCloseCallback(engine::Ref* sender) {
    if (_delegate) Shop::closed(_delegate, static_cast<Shop*>(this));
    PopupLayer::menuCloseCallback(sender);
}

// The delegate is told of a close only while the close button exists and is visible. The popup
// receives every key either way.
template <class Shop, class Delegate, class Item>
void GachaShopBody<Shop, Delegate, Item>::onKeyReleased(engine::EventKeyboard::KeyCode code,
                                                        engine::Event* event) {
    if (static_cast<int>(code) == 6 && _delegate && _closeItem && _closeItem->isVisible())
        Shop::closed(_delegate, static_cast<Shop*>(this));
    PopupLayer::onKeyReleased(code, event);
}

// The template bodies are defined in this source, so both shops are instantiated here for other
// sources to link to.
template class GachaShopBody<JpGachaShopLayer, JpGachaShopDelegate, JpGachaShopItem>;
template class GachaShopBody<JpStepGachaShopLayer, JpStepGachaShopDelegate, JpStepGachaShopItem>;
