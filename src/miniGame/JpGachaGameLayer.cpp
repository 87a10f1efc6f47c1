/*
 * Runs a gacha play from shop to result for two screens that share GachaGameBody. State 1 opens
 * the shop, 2 plays the shuffle over the dealt cards, 3 lets the player open them and 4 shows the
 * result buttons. A choice in the shop is stored in _no and _buyType; the server's reply reaches
 * dealReply, which charges the price and deals the cards before the caller enters state 2. From
 * there the shuffle's events and the cards' reports move the state on. The Screen type supplies
 * the differing parts, such as record, addExtras and stateEntered.
 */
#include "miniGame/JpGachaGameLayer.h"

#include <cmath>

#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/GachaRecords.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "miniGame/JpStepGachaGameLayer.h"
#include "network/requests/JpGachaRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

using engine::Size;
using engine::Vec2;

namespace {

const char* const kSource = engine::sourcePath(__FILE__);
const char* const kSheets[] = {"ui_image/ui_jpgacha.plist", "ui_image/ui_jpgacha_lang.plist"};
const char* const kArmatures[] = {"jpgacha_anim/gotcha_1.ExportJson", "jpgacha_anim/gotcha_2.ExportJson",
                                  "jpgacha_anim/gotcha_3.ExportJson", "jpgacha_anim/Shuffle.ExportJson"};
constexpr int kButtonSound = 32;
constexpr int kConfirmRow = 5201;
constexpr float kShopDelay = 0.1f;

void addToRunningScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

// Null items are skipped but the menu itself is still made, so states can show and hide it
// unchecked. It sits at the origin, which lets the items use the screen's coordinates, and starts
// hidden.
engine::Menu* menuOf(std::initializer_list<engine::MenuItem*> items) {
    engine::Menu* menu = engine::Menu::create();
    for (engine::MenuItem* item : items)
        if (item) menu->addChild(item);
    menu->setPosition(Vec2::ZERO);
    menu->setVisible(false);
    return menu;
}

}  // namespace

// Gacha 12 with buy type 2 gives "gacha_12_10_run". An unknown type gives "", for which retention
// sends nothing.
std::string JpGachaGameLayer::retentionName(int gachaNo, int buyType) {
    switch (buyType) {
        case 1:
            return fmtStr("gacha_%d_1_run", gachaNo);
        case 2:
            return fmtStr("gacha_%d_10_run", gachaNo);
        case 3:
            return fmtStr("gacha_%d_ticket_run", gachaNo);
        default:
            return "";
    }
}

void JpGachaGameLayer::onRecvDataBuy(RequestHandler* request) {
    // The cards have to be dealt before state 2 begins: without a shuffle that state goes straight
    // to 3, which takes an empty card list to mean that no prize came.
    if (!dealReply(request, _no)) return;
    setState(2);
    retention(retentionName(_no, _buyType));
}

void JpGachaGameLayer::buyWithCostCheck() {
    PopupData* row = DataDB::getInstance()->getPopupData(kConfirmRow);
    Record* gacha = record(_no);
    // If the popup row or the gacha record is missing, no question is asked and nothing is bought;
    // the call then only plays the sound.
    if (row && gacha) {
        addToRunningScene(BasePopupLayer::createWithYesNo(
            row->getTitle(), fmtChecked(row->getMsg(), gacha->getName().c_str()), row->getIconFullPath(),
            [this](engine::Ref* s) { buyCheckYesCallback(s); }, [](engine::Ref*) {}));
    }
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

void JpGachaGameLayer::buyCheckYesCallback(engine::Ref*) {
    // The balance is checked once the player has confirmed. On a shortfall payable has already
    // shown its popup, so this simply ends.
    if (!payable(getCostInfo(_no, _buyType))) return;
    buy();
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

void JpGachaGameLayer::sendDataBuy() {
    if (auto* request = JpGachaPlayHandler::create(
            _no, _buyType, controlrow::replyTo(this, &JpGachaGameLayer::onRecvDataBuy)))
        request->requestWithBlock();
}

template <class Screen, class Shop, class Card>
GachaGameBody<Screen, Shop, Card>::GachaGameBody() {
    // Sheets and armature data are loaded before init, which builds the buttons and the shuffle
    // from them; the destructor removes the same files.
    DownFileUtils* files = DownFileUtils::getInstance();
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(files->getUiPath(sheet));
    for (const char* armature : kArmatures)
        ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(files->getJpGachaPath(armature));
}

template <class Screen, class Shop, class Card>
GachaGameBody<Screen, Shop, Card>::~GachaGameBody() {
    // A shop still open would report to a screen that is gone.
    if (_shopLayer) {
        // The screen's own reference keeps the pointer valid even if the scene has already dropped
        // the shop. Detaching comes first because releaseShop clears the pointer.
        _shopLayer->removeFromParent();
        releaseShop();
    }
    DownFileUtils* files = DownFileUtils::getInstance();
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(files->getUiPath(sheet));
    if (ArmatureDataPoolManager::hasInstance())
        for (const char* armature : kArmatures)
            ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(files->getJpGachaPath(armature));
}

template <class Screen, class Shop, class Card>
bool GachaGameBody<Screen, Shop, Card>::init() {
    if (!TouchBlockLayer::init()) return false;
    const Size size = getContentSize();
    _dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height);
    _dimLayer->setPosition(Vec2::ZERO);
    _dimLayer->setVisible(false);
    addChild(_dimLayer);
    if (engine::Sprite* bg = engine::Sprite::create(
            DownFileUtils::getInstance()->getJpGachaPath("jpgacha_image/jpgacha_bg.png"))) {
        bg->setPosition(size.width / 2, size.height / 2);
        _dimLayer->addChild(bg);
    }
    // The Screen adds its own nodes here, after the background and before the menus. They exist by
    // the time setState(1) calls stateEntered, but the menus do not exist yet during this call.
    static_cast<Screen*>(this)->addExtras();

    engine::MenuItemSprite* openAll =
        SpriteMenuItem("jpgacha_btn_open_all", [this](engine::Ref* s) { clickOpenCardAll(s); });
    if (openAll) openAll->setPosition(size.width / 2, 115);
    _openAllMenu = menuOf({openAll});
    addChild(_openAllMenu);

    engine::MenuItemSprite* skip =
        SpriteMenuItem("share_btn_skip", [this](engine::Ref* s) { clickSkipCardOpenAnimation(s); });
    if (skip) {
        skip->setAnchorPoint(Vec2(1, 0));
        skip->setPosition(size.width - 16, 16);
    }
    _skipMenu = menuOf({skip});
    addChild(_skipMenu);

    // These two callbacks go through the derived pointer, so clickRetryGame and clickOk are looked
    // up in Screen.
    Screen* self = static_cast<Screen*>(this);
    engine::MenuItemSprite* retry =
        SpriteMenuItem("jpgacha_btn_retry_game", [self](engine::Ref* s) { self->clickRetryGame(s); });
    // Retry and OK stand 152 to either side of the middle: at a width of 1920 their x values are
    // 808 and 1112.
    if (retry) retry->setPosition(size.width / 2 - 152, 115);
    _retryItem = retry;
    engine::MenuItemSprite* ok = SpriteMenuItem("popup_btn_ok", [self](engine::Ref* s) { self->clickOk(s); });
    if (ok) ok->setPosition(size.width / 2 + 152, 115);
    _resultMenu = menuOf({retry, ok});
    addChild(_resultMenu);

    _shuffleArmature = ArmatureEx::create("Shuffle");
    if (_shuffleArmature) {
        _shuffleArmature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* a, engine::MovementEventType t, const std::string& id) {
                onOpenAnimationEvent(a, t, id);
            });
        _shuffleArmature->setPosition(size.width / 2, size.height / 2);
        _shuffleArmature->setVisible(false);
        addChild(_shuffleArmature);
    }
    // Must follow the creation of the dim layer and the menus, which setState uses without a null
    // check.
    setState(1);
    return true;
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    // The back key leaves only from the result; in the shop, during the shuffle and while cards
    // are being opened it does nothing here.
    if (code == engine::EventKeyboard::KeyCode::KEY_BACK && _state == 4) removeFromParent();
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::onOpenAnimationEvent(engine::Armature* armature,
                                                             engine::MovementEventType type,
                                                             const std::string& movementId) {
    // Other armatures and events other than COMPLETE are ignored. The chain is anim_start,
    // anim_reward, anim_end; the cards appear after the first and state 3 begins after the last.
    if (type != engine::MovementEventType::COMPLETE || !_shuffleArmature || armature != _shuffleArmature)
        return;
    if (movementId == "anim_start") {
        showCards();
        _shuffleArmature->animationPlay("anim_reward", -1, -1);
    } else if (movementId == "anim_reward") {
        _shuffleArmature->animationPlay("anim_end", -1, -1);
    } else if (movementId == "anim_end") {
        setState(3);
    }
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::showShop() {
    engine::assertLog(_shopLayer == nullptr, "_shopLayer == nullptr", kSource, "showShop", __LINE__);
    // Drops a reference that is still held before the pointer is overwritten; otherwise its retain
    // would never be matched by a release.
    releaseShop();
    _shopLayer = Shop::create(static_cast<Screen*>(this));
    if (!_shopLayer) return;
    // Own reference besides that of the scene, so _shopLayer stays valid until releaseShop,
    // however the shop leaves the scene.
    _shopLayer->retain();
    addToRunningScene(_shopLayer);
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::releaseShop() {
    if (!_shopLayer) return;
    _shopLayer->release();
    _shopLayer = nullptr;
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::clearCards() {
    // _cards only borrows its pointers, while the node tree keeps the cards alive. The list is
    // therefore emptied together with the removal, so no pointer to a destroyed card remains.
    for (Card* card : _cards) card->removeFromParent();
    _cards.clear();
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::resetCards(std::vector<Card*> cards) {
    clearCards();
    const Size size = getContentSize();
    // A single card stands in the middle at a fixed height; any other number goes into the grid
    // below, and an empty list just leaves no cards.
    if (cards.size() == 1) {
        cards[0]->setPosition(size.width / 2, 614);
        addChild(cards[0]);
        _cards.push_back(cards[0]);
    } else {
        // Dropping the fraction keeps the columns on whole units: a width of 1920 gives 279 for
        // the first column and 620 for the second.
        const float x0 = std::trunc(size.width / 2 - 681);
        for (size_t i = 0; i < cards.size(); ++i) {
            // Positions are card centres. With cards of 242 by 345, steps of 341 and 404 leave
            // gaps of 99 between columns and 59 between rows.
            cards[i]->setPosition(x0 + static_cast<float>(i % kCardsPerRow) * 341,
                                  Screen::kFirstRowY - static_cast<float>(i / kCardsPerRow) * 404);
            addChild(cards[i]);
            _cards.push_back(cards[i]);
        }
    }
    // The cards stay hidden until the shuffle's anim_start has finished, or until state 2 shows
    // them itself when there is no shuffle.
    hideCards();
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::showCards() {
    for (Card* card : _cards) card->setVisible(true);
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::hideCards() {
    for (Card* card : _cards) card->setVisible(false);
}

template <class Screen, class Shop, class Card>
int GachaGameBody<Screen, Shop, Card>::getCardNumByState(int state) const {
    int n = 0;
    // Adds 1 for each card whose comparison is true.
    for (Card* card : _cards) n += card->getState() == state;
    return n;
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::clickOpenCardAll(engine::Ref*) {
    // A card's report may change the list's owner state; walk a copy.
    const std::vector<Card*> cards = _cards;
    // open() affects face-down cards only, so cards that are opening or already open are left as
    // they are.
    for (Card* card : cards) card->open();
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::clickSkipCardOpenAnimation(engine::Ref*) {
    const std::vector<Card*> cards = _cards;
    // Finishes the cards that are in the middle of opening; face-down ones stay face down.
    for (Card* card : cards) card->skipOpenAnimation();
}

template <class Screen, class Shop, class Card>
bool GachaGameBody<Screen, Shop, Card>::payable(const CostInfo& price) {
    if (!PlayerUser::getInstance()->isCostLack(price)) return true;
    // Shows the shortage popup itself, so a caller that gets false only has to stop.
    addToRunningScene(BasePopupLayer::createWithCostLack(price, [](engine::Ref*) {}));
    return false;
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::setState(int state) {
    // Set before the work below because cases 2 and 3 can call setState again. Those cases return
    // afterwards, so stateEntered hears only of the state finally reached: with neither shuffle
    // nor cards, 2 runs on to 3 and 4, and only 4 is reported.
    _state = state;
    switch (state) {
        case 1:
            _dimLayer->setVisible(false);
            _openAllMenu->setVisible(false);
            _resultMenu->setVisible(false);
            clearCards();
            // The shop follows 0.1 s later and not at once: init enters this state while the
            // screen is still being created and has not yet been added to a parent.
            scheduleOnce([this](float) { showShop(); }, kShopDelay, "showShop");
            break;
        case 2:
            _dimLayer->setVisible(true);
            _openAllMenu->setVisible(false);
            _resultMenu->setVisible(false);
            if (_shuffleArmature) {
                _shuffleArmature->setVisible(true);
                _shuffleArmature->animationPlay("anim_start", -1, -1);
            } else {
                // Without the shuffle the cards are dealt at once; state 3's entry replaces this one.
                showCards();
                setState(3);
                return;
            }
            break;
        case 3:
            _dimLayer->setVisible(true);
            // Opening all at once is offered only for two or more cards; a single card is simply
            // tapped.
            _openAllMenu->setVisible(_cards.size() > 1);
            _resultMenu->setVisible(false);
            if (_shuffleArmature) {
                // Stops a shuffle that may still be running, since state 3 can be entered by a
                // direct call as well as by the end of anim_end.
                _shuffleArmature->getAnimation()->stop();
                _shuffleArmature->setVisible(false);
            }
            // No prize dealt: no card will report, so the result comes at once and its entry
            // replaces this one.
            if (_cards.empty()) {
                setState(4);
                return;
            }
            break;
        case 4:
            _dimLayer->setVisible(true);
            _openAllMenu->setVisible(false);
            _resultMenu->setVisible(true);
            break;
        default:
            break;
    }
    static_cast<Screen*>(this)->stateEntered(state);
}

template <class Screen, class Shop, class Card>
CostInfo GachaGameBody<Screen, Shop, Card>::getCostInfo(int no, int buyType) const {
    // The lookup goes through the Screen type because each screen has its own record type. An
    // unknown number or buy type costs CostInfo::ZERO.
    typename Screen::Record* record = Screen::record(no);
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

template <class Screen, class Shop, class Card>
bool GachaGameBody<Screen, Shop, Card>::dealReply(RequestHandler* request, int priceNo) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    // Any result but 0 is a refusal: the popup tells the player, the shop stays open, nothing is
    // charged, and false keeps the caller from changing state.
    if (result != 0) {
        netFailPopup(result);
        return false;
    }
    // priceNo is passed in separately from _no, so a caller may name the record whose price
    // applies. _buyType must still be that of the purchase being answered.
    const CostInfo price = getCostInfo(priceNo, _buyType);
    if (_shopLayer) {
        _shopLayer->removeFromParent();
        releaseShop();
    }
    // Takes the price off the local balance only now that the server has accepted the purchase.
    PlayerUser::getInstance()->minusCost(price);
    std::vector<Card*> cards;
    const Json::Value& list = jsonval::member(reply, "reward");
    // A reply without a reward array deals no cards; the play then passes through state 3 directly
    // to the result.
    if (list.isArray()) {
        for (const Json::Value& entry : list) {
            const RewardInfo reward(replyval::intOf(entry, "type"), replyval::intOf(entry, "object"),
                                    replyval::intOf(entry, "qty"));
            if (Card* card =
                    Card::create(static_cast<Screen*>(this), replyval::intOf(entry, "grade"), reward))
                cards.push_back(card);
        }
    }
    resetCards(cards);
    return true;
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::retention(const std::string& name) const {
    if (name.empty()) return;
    AdjustManager::getInstance()->retention(name);
    IgawManager::getInstance()->retention(name);
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::shopItemSelected(int no, int buyType) {
    // Both values are stored before buy() because the request and the handling of its reply read
    // them from the members.
    _no = no;
    _buyType = buyType;
    buy();
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::shopClosed() {
    // The shop closes itself.
    releaseShop();
    removeFromParent();
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::cardTouched() {
    _skipMenu->setVisible(true);
    // The touched card is already in state 2 here. Of three cards, the third touch therefore finds
    // none face down and takes the open-all button away.
    if (getCardNumByState(1) == 0) _openAllMenu->setVisible(false);
}

template <class Screen, class Shop, class Card>
void GachaGameBody<Screen, Shop, Card>::cardOpened() {
    // Skip remains as long as some other card is still opening, for example when one of two
    // running cards has finished.
    _skipMenu->setVisible(getCardNumByState(2) > 0);
    // The result waits until the number of open cards equals the number dealt; the test for an
    // empty list keeps 0 == 0 from counting as finished.
    if (!_cards.empty() && getCardNumByState(3) == static_cast<int>(_cards.size())) setState(4);
}

// The template bodies live in this file, so both screens are instantiated here; a further screen
// type would need its own line.
template class GachaGameBody<JpGachaGameLayer, JpGachaShopLayer, JpGachaCard>;
template class GachaGameBody<JpStepGachaGameLayer, JpStepGachaShopLayer, JpStepGachaCard>;
