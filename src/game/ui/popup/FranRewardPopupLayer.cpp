/*
 * Offers two reward cards, lets the player tick one and sends the pick to the server. init builds
 * the cards and a disabled OK button, menuListItemCallback moves the tick and enables OK,
 * menuOkCallback sends the choice, and the reply handler pays and closes. One index, 0 for gold
 * and 1 for ruby, ties the steps together: it is the slot in the reward, mark and card arrays, the
 * card's local z order and the type in the request.
 */
#include "game/ui/popup/FranRewardPopupLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "common/RewardInfoWidgets.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"
#include "network/requests/PromoRequests.h"

using namespace engine;

namespace {

const Size kSize(1000, 766);
const Size kCard(408, 368);
constexpr float kCardDx = 234;
constexpr float kCardY = 407;
constexpr float kRewardMargin = 192;
constexpr float kRewardDy = 32;
constexpr float kMarkInset = 10;
constexpr float kOkY = 36;
constexpr int kSoundOpen = 37;
constexpr int kKindGold = 2;
constexpr int kKindRuby = 4;

}  // namespace

FranRewardPopupLayer* FranRewardPopupLayer::create(const std::string& franchiseId,
                                                   const std::string& questTime, int gold, int ruby) {
    return createWithInit<FranRewardPopupLayer>(franchiseId, questTime, gold, ruby);
}

bool FranRewardPopupLayer::init(const std::string& franchiseId, const std::string& questTime, int gold,
                                int ruby) {
    if (!PopupLayer::init(kSize, DownDic::getInstance()->get("franchise_reward"), false)) return false;
    _franchiseId = franchiseId;
    _questTime = questTime;
    _rewards[kChoiceGold] = RewardInfo(kKindGold, 0, gold);
    _rewards[kChoiceRuby] = RewardInfo(kKindRuby, 0, ruby);
    const Rect t = getTableRect();
    const float midX = t.getMidX();

    Vector<MenuItem*> cards;
    for (int i = 0; i < kChoices; ++i) {
        Scale9Sprite* picture = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png");
        if (!picture) picture = Scale9Sprite::createOrPlaceholder("popup_listtable9.png");
        picture->setContentSize(kCard);
        if (Sprite* reward = RewardInfoSprite::create(_rewards[i])) {
            reward->setName("reward");
            // The reward may take the card's width less the margin, 408 - 192 = 216.
            FitNodeByWidth(reward, kCard.width - kRewardMargin);
            reward->setPosition(Vec2(kCard.width / 2, kCard.height / 2 + kRewardDy));
            picture->addChild(reward);
        }
        const char* frames[] = {"popup_checkbtn.png", "popup_checkbtn_p.png"};
        // Pointers to the member slots let one loop make both marks: m = 0 fills _unchecked[i] and
        // m = 1 fills _checked[i]. Both sit at the same spot in the card's top left corner, so
        // visibility alone decides which one is seen, and exactly one of the two should be visible
        // at a time.
        Node** marks[] = {&_unchecked[i], &_checked[i]};
        for (int m = 0; m < 2; ++m) {
            Node* mark = albapopup::frameSprite(frames[m], Size(70, 70));
            mark->setName(m ? "checked" : "unchecked");
            mark->setAnchorPoint(popupkit::anchor::kTopLeft);
            mark->setPosition(Vec2(kMarkInset, kCard.height - kMarkInset));
            picture->addChild(mark);
            *marks[m] = mark;
        }
        _checked[i]->setVisible(false);
        MenuItemSprite* card =
            MenuItemSprite::create(picture, nullptr, [this](Ref* sender) { menuListItemCallback(sender); });
        card->setName(i == kChoiceGold ? "card_gold" : "card_ruby");
        // The card centres lie 234 to either side of the middle, 468 apart; with cards 408 wide
        // that leaves a gap of 60.
        card->setPosition(Vec2(midX + (i == kChoiceGold ? -kCardDx : kCardDx), t.origin.y + kCardY));
        cards.pushBack(card);
        // A plain pointer that owns nothing: the menu retains the card as its child after the
        // local vector is gone.
        _cards[i] = card;
    }
    // The cards have to be in the menu before their z orders are set, since adding a child gives
    // it a z order too and would overwrite the choice index.
    Menu* cardMenu = Menu::createWithArray(cards);
    cardMenu->setPosition(Vec2::ZERO);
    addChild(cardMenu);
    // The choice of a card is its order in the menu.
    for (int i = 0; i < kChoices; ++i) _cards[i]->setLocalZOrder(i);

    _okItem = SpriteMenuItemWithDisabled("popup_btn_ok", [this](Ref* sender) { menuOkCallback(sender); });
    // The plain picture button stands in when the first kind cannot be made, as the lines below
    // use _okItem without a check.
    if (!_okItem) _okItem = popupart::frameButton("popup_btn_ok.png", [this](Ref* s) { menuOkCallback(s); });
    _okItem->setAnchorPoint(popupkit::anchor::kMidBottom);
    _okItem->setPosition(Vec2(midX, t.origin.y + kOkY));
    _okItem->setEnabled(false);
    Menu* okMenu = Menu::create(_okItem, nullptr);
    okMenu->setPosition(Vec2::ZERO);
    addChild(okMenu);
    return true;
}

void FranRewardPopupLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(kSoundOpen, false);
}

int FranRewardPopupLayer::getChoice() const {
    return _chosen ? _chosen->getLocalZOrder() : -1;
}

bool FranRewardPopupLayer::isChecked(int choice) const {
    // The choice indexes the arrays directly, so it must be 0 or 1; the -1 that getChoice gives
    // before a pick must not be passed here.
    return _checked[choice]->isVisible() && !_unchecked[choice]->isVisible();
}

void FranRewardPopupLayer::menuListItemCallback(Ref* sender) {
    auto* card = dynamic_cast<MenuItem*>(sender);
    if (!card) return;
    // The old tick is cleared before the new one is set. In this order a second tap on the same
    // card clears its tick and sets it again, so it ends up ticked; the other way round it would
    // lose its tick while still being the chosen one.
    if (_chosen) {
        _unchecked[_chosen->getLocalZOrder()]->setVisible(true);
        _checked[_chosen->getLocalZOrder()]->setVisible(false);
    }
    _chosen = card;
    _unchecked[card->getLocalZOrder()]->setVisible(false);
    _checked[card->getLocalZOrder()]->setVisible(true);
    _okItem->setEnabled(true);
}

void FranRewardPopupLayer::menuOkCallback(Ref*) {
    // The disabled button already holds back taps before a pick; this covers a direct call, which
    // would otherwise send -1 as the type.
    if (!_chosen) return;
    sendDataFranQuestReward(getChoice());
}

void FranRewardPopupLayer::sendDataFranQuestReward(int type) {
    // The reply keeps the popup alive until it is handled.
    if (auto* handler = FranQuestRewardHandler::create(
            _franchiseId, _questTime, type,
            controlrow::replyTo(this, &FranRewardPopupLayer::onRecvDataFranQuestReward)))
        handler->requestWithBlock();
}

void FranRewardPopupLayer::onRecvDataFranQuestReward(FranQuestRewardHandler* request) {
    // A refusal keeps the popup and its choice.
    if (!popupkit::replyAccepted(request, this)) return;
    const Json::Value& reply = request->getResponseData();
    // The amounts of the reply are paid, not those on the cards.
    const int gold = replyval::intOf(reply, "gold");
    const int ruby = replyval::intOf(reply, "cash");
    PlayerUser* player = PlayerUser::getInstance();
    // Each amount is paid on its own and only when positive: a reply with gold 500 and cash 0 adds
    // gold and leaves the rubies alone.
    if (gold > 0) player->addGold(gold);
    if (ruby > 0) player->addRuby(ruby);
    closeWithAnim();
}
