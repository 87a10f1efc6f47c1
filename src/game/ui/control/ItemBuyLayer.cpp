/*
 * Sells one product whose reward is an inventory item. init works out how many units fit into the
 * free room and makes that the slider's maximum; valueChanged keeps the count and total cost in
 * step with the slider. The confirm button first checks that the player can pay, then sends the
 * request. Cost and items are booked in onRecvDataProductBuy, once the server has accepted.
 */
#include "game/ui/control/ItemBuyLayer.h"

#include <algorithm>

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/ShopRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr int kItemReward = 10;
constexpr int kBuySound = 37;
constexpr int kFirstBuyAward = 2001;
const Color3B kCaptionColour(127, 61, 43);
constexpr float kTextScale = 1.5f;

Label* addCaption(Node* parent, const std::string& key, const Vec2& at) {
    Label* caption = controlrow::addLabel(parent, controlrow::kCaptionStyle, controlrow::text(key), at);
    if (caption) {
        caption->setColor(kCaptionColour);
        // Set here, before placeRightOf is called, because that method multiplies the caption's
        // width by its scale to find where the value goes.
        caption->setScale(kTextScale);
    }
    return caption;
}

// Pieces of the item one unit of the product brings, at least 1.
int piecesPerUnit(const ProductData* product) {
    return std::max(1, product->getRewardInfo().count);
}
}  // namespace

ItemBuyLayer* ItemBuyLayer::create(int productNo) {
    return controlrow::create<ItemBuyLayer>(productNo);
}

int ItemBuyLayer::maxUnits(int freeNum, int pieces) {
    // Rounds down so that only whole units fit: with room for 25 pieces and 10 per unit the limit
    // is 2, or kMaxUnits if that is lower. The inner max keeps the division from using 0, and the
    // outer one turns negative room into 0.
    return std::max(0, std::min(kMaxUnits, freeNum / std::max(1, pieces)));
}

bool ItemBuyLayer::init(int productNo) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return false;
    const RewardInfo& reward = product->getRewardInfo();
    // The room check and the booking both use the reward's number as an item number, so any other
    // kind of reward is refused, even if the assertion does not stop the program.
    if (reward.type != kItemReward) {
        GAME_ASSERT(false, "ItemBuyLayer: the product's reward is not an item");
        return false;
    }
    const int free = InvenItemManager::getInstance()->getFreeNum(reward.no, 0);
    // The slider counts units while the room is counted in pieces, hence the conversion. With no
    // room the maximum is 0 and the confirm button stays disabled.
    const int max = maxUnits(free, piecesPerUnit(product));
    if (!ControlLayerBuy::init(product->getName(), 0, max, [this](Ref* s) { menuBuyCallback(s); }))
        return false;

    _productNo = productNo;
    _buyNum = 0;
    _unitCost = product->getCostInfo();
    _min = 0;
    _max = max;

    const Rect t = getTableRect();
    const Vec2 iconAt(t.getMinX() + 183, t.getMinY() + 514);
    controlrow::addIconFrame(this, iconAt);
    Sprite* icon = Sprite::createOrPlaceholder(product->getIconFullPath());
    icon->setPosition(iconAt);
    // Added to the layer after the frame and at the same centre, so it is drawn over the frame.
    addChild(icon);

    const float countY = t.getMinY() + 586, costY = t.getMinY() + 514;
    Label* countCaption = addCaption(this, "control_buy_count", Vec2(t.getMinX() + 340, countY));
    _countLabel = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                          commifyStr(0), TextHAlignment::LEFT, 0, Vec2::ZERO);
    if (_countLabel) {
        _countLabel->setScale(kTextScale);
        controlrow::placeRightOf(countCaption, _countLabel, countY);
        addChild(_countLabel);
    }
    Label* costCaption = addCaption(this, "control_buy_cost", Vec2(t.getMinX() + 340, costY));
    // Shows the product's own kind of cost, starting at 0 for the initial quantity.
    _costBar = CostInfoBar::create(CostInfo(_unitCost.type, _unitCost.no, 0));
    if (_costBar) {
        _costBar->setScale(kTextScale);
        controlrow::placeRightOf(costCaption, _costBar, costY);
        addChild(_costBar);
    }
    return true;
}

void ItemBuyLayer::valueChanged(Ref* sender, Control::EventType eventType) {
    ControlLayer::valueChanged(sender, eventType);
    auto* slider = dynamic_cast<ControlSlider*>(sender);
    _buyNum = slider ? static_cast<int>(slider->getValue()) : 0;
    if (_countLabel) _countLabel->setString(commifyStr(_buyNum));
    // With a unit cost of 50 and 3 units chosen, the bar shows 150.
    if (_costBar) _costBar->setNum(_unitCost.count * _buyNum);
}

void ItemBuyLayer::menuBuyCallback(Ref*) {
    const CostInfo total(_unitCost.type, _unitCost.no, _unitCost.count * _buyNum);
    // Checked before sending, for the whole quantity. The popup goes onto the running scene and
    // this window stays open behind it, so the player keeps the chosen quantity and can lower it.
    if (PlayerUser::getInstance()->isCostLack(total)) {
        BasePopupLayer* lack = BasePopupLayer::createWithCostLack(total, [](Ref*) {});
        Scene* scene = Director::getInstance()->getRunningScene();
        if (lack && scene) scene->addChild(lack);
        return;
    }
    sendDataProductBuy(_productNo, _buyNum);
    SoundManager::getInstance()->playSoundByNo(kBuySound, false);
}

void ItemBuyLayer::sendDataProductBuy(int productNo, int count) {
    if (ProductBuyHandler* handler = ProductBuyHandler::create(
            productNo, count, 0, controlrow::replyTo(this, &ItemBuyLayer::onRecvDataProductBuy)))
        handler->requestWithBlock();
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    if (!awards->isCompleted(kFirstBuyAward)) awards->sendDataAwardComplete(kFirstBuyAward);
}

void ItemBuyLayer::onRecvDataProductBuy(ProductBuyHandler* handler) {
    if (!controlrow::accepted(handler)) return;
    // Taken from the request's handler and not from _buyNum, which the slider may have changed
    // since sending.
    const int no = handler->getNo(), count = handler->getCount();
    ProductData* product = DataDB::getInstance()->getProductData(no);
    if (!product) return;
    const CostInfo& unit = product->getCostInfo();
    PlayerUser::getInstance()->minusCost(CostInfo(unit.type, unit.no, unit.count * count));
    const RewardInfo& reward = product->getRewardInfo();
    // Uses the same pieces per unit as the limit in init, so the amount added matches the room
    // that was checked. At a cost of 50 and 10 pieces per unit, 3 units take 150 and add 30
    // pieces.
    InvenItemManager::getInstance()->addNum(reward.no, 0, count * piecesPerUnit(product));
    AdjustManager::getInstance()->retentionProductBuy(no);
    IgawManager::getInstance()->retentionProductBuy(no);
    // Comes last; the reference held by replyTo's callback keeps the window valid until this
    // method has returned.
    removeFromParent();
}
