/*
 * Shows the gifts waiting for the player and turns them into rewards, one at a time or all
 * together. Entering the window empties the list and requests the gifts, and each entry of the
 * reply becomes a row. The message number ties the steps together: it is the tag of the row and
 * its button, goes out with the single request and finds the row to remove afterwards. Rewards are
 * granted only from an accepted reply, either directly or by an opening layer for gift boxes. Both
 * ways of receiving also lower the glove count on display.
 */
#include "game/ui/mailbox/GiftMailboxLayer.h"

#include <algorithm>
#include <cmath>

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/ScrollMenu.h"
#include "base/ui/UserPhoto.h"
#include "base/util/Countdown.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfoWidgets.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "factory/LabelFactory.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/mailbox/GiftboxOpenLayer.h"
#include "game/ui/mission/MissionUi.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "network/requests/ItemRequests.h"
#include "platform/ToastManager.h"

using namespace engine;
using namespace engine::extension;

namespace giftmailbox {

// Rewards other than the limited item keep their full count. For that item the count is cut to the
// room left in the stock: a reward of 5 with room for 3 gives 3, and a stock already over the
// limit makes the room negative, which gives 0.
int receivable(const RewardInfo& reward) {
    if (reward.type != kRewardItem || reward.no != kLimitedItem) return reward.count;
    const int room = kLimitedItemMax - InvenItemManager::getInstance()->getNum(kLimitedItem, 0);
    return std::max(0, std::min(reward.count, room));
}

// Adds the reward to the player, with a toast if asked for. The caller passes a count already cut
// by receivable and an end time already converted, since neither is done here.
void grant(const RewardInfo& reward, long endTime, bool toast) {
    if (toast) ToastManager::getInstance()->showRewardToast(reward, endTime);
    PlayerUser* player = PlayerUser::getInstance();
    bool leveledUp = false;
    player->plusReward(reward, endTime, &leveledUp);
    // The level is read after the reward has been added, so the popup gets the level just reached.
    if (leveledUp) objmenu::addToRunningScene(LevelUpPopupLayer::create(player->getLevel()));
}

}  // namespace giftmailbox

namespace {

constexpr float kRowWidth = 1726;
constexpr float kLeftWidth = 481;
constexpr int kTextStyle = 8;
constexpr int kGloveStyle = 25;
constexpr int kBalloonKind = 1;
constexpr int kBalloonStyle = 45;
constexpr const char* kCountdown = "remain_time";

std::string remainText(float seconds) {
    // Rounds down to whole seconds: 59.9 is shown as 59.
    return fmtStr("%s %s", "T", timeStrBM(static_cast<long>(std::floor(seconds))).c_str());
}

// A received reward: kind, number and quantity, and its end time in device time.
struct Received {
    RewardInfo reward;
    long endTime = 0;
};

// Converts one entry of a "reward" array, used for single and collective receiving alike.
Received receivedOf(const Json::Value& e) {
    Received r;
    r.reward = RewardInfo(replyval::intOf(e, "item_type"), replyval::intOf(e, "item_no"),
                          replyval::intOf(e, "item_qty"));
    // Cut here, before anything uses it, so that the toast, the grant, the opening layer and the
    // glove count all work with the same quantity.
    r.reward.count = giftmailbox::receivable(r.reward);
    r.endTime = ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(e, "item_time")));
    return r;
}

bool isCookGlove(const RewardInfo& r) {
    // Both parts must match, because an item number has its meaning only within its reward type.
    return r.type == giftmailbox::kRewardItem && r.no == giftmailbox::kCookGlove;
}

}  // namespace

// ---- the row ----

Size GiftMailboxLayerItem::GetSize() {
    return Size(kRowWidth + GCInfo::getInstance()->getAdditionalWidth(), kHeight);
}

GiftMailboxLayerItem* GiftMailboxLayerItem::create(int msgNo, const UserInfo& sender,
                                                   const std::string& message, const RewardInfo& gift,
                                                   long limitTime, bool isNew,
                                                   const ccMenuCallback& profileCallback,
                                                   const ccMenuCallback& receiveCallback) {
    return controlrow::create<GiftMailboxLayerItem>(msgNo, sender, message, gift, limitTime, isNew,
                                                    profileCallback, receiveCallback);
}

// Builds the row from left to right: gift, sender, message, time and button. A picture or label
// that cannot be made is left out and the row still stands; only a failing node makes this return
// false.
bool GiftMailboxLayerItem::init(int msgNo, const UserInfo& sender, const std::string& message,
                                const RewardInfo& gift, long limitTime, bool isNew,
                                const ccMenuCallback& profileCallback,
                                const ccMenuCallback& receiveCallback) {
    if (!Node::init()) return false;
    const Size size = GetSize();
    const float w = size.width, h = size.height;
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    // getListItem and removeListItem recognise the row by this tag.
    setTag(msgNo);
    _sender = sender;
    _gift = gift;
    // limitTime has to be in device time, since it is compared with the device clock. A limit of
    // 1000 at 940 leaves 60 seconds; a limit already past, or 0 for none, leaves 0.
    const int64_t left = static_cast<int64_t>(limitTime) - Clock::now();
    _remainTime = left > 0 ? static_cast<float>(left) : 0;

    if (Scale9Sprite* back = missionui::ninePatch("share_itemtable9.png", size)) addChild(back);
    if (Scale9Sprite* side = missionui::ninePatch("share_itemtable9_left.png", Size(kLeftWidth, h)))
        addChild(side);

    if (Sprite* table = Sprite::createWithSpriteFrameName("giftmailbox_icontable.png")) {
        table->setPosition(Vec2(121, h / 2));
        addChild(table);
        const Size t = table->getContentSize();
        if (Sprite* icon = RewardInfoIcon::create(gift)) {
            // Leaves a border of 12 on each side of the centred icon.
            FitNodeRelative(icon, Size(t.width - 24, t.height - 24));
            icon->setPosition(Vec2(t.width / 2, t.height / 2));
            table->addChild(icon);
        }
        // The mark is created inside the condition, so _newMark stays null both for a gift that is
        // not new and when the picture is missing.
        if (isNew && (_newMark = Sprite::createWithSpriteFrameName("share_mark_new.png"))) {
            _newMark->setAnchorPoint(Vec2(1, 1));
            // Anchored at its own top right corner, the mark sticks out 16 beyond the table's
            // corner.
            _newMark->setPosition(Vec2(t.width + 16, t.height + 16));
            table->addChild(_newMark);
        }
    }

    if (Label* name = LabelFactory::create(kTextStyle, gift.getName(), Size(235, 0), TextHAlignment::LEFT,
                                           TextVAlignment::BOTTOM)) {
        name->setAnchorPoint(Vec2::ZERO);
        name->setPosition(Vec2(235, 63));
        addChild(name);
    }
    if (Label* count = LabelFactory::create(kTextStyle, fmtStr("x%s", commifyStr(gift.count).c_str()),
                                            Size::ZERO, TextHAlignment::LEFT, TextVAlignment::BOTTOM)) {
        count->setAnchorPoint(Vec2::ZERO);
        count->setPosition(Vec2(235, 31));
        addChild(count);
    }

    if (UserBar* bar = UserBar::create(sender, profileCallback)) {
        FitNodeByHeight(bar, h - 32);
        bar->setPosition(Vec2(644, h / 2));
        addChild(bar);
    }
    // The balloon takes up all of the additional width, and what stands to its right moves along.
    // With none it spans x 736 to 1281 and the time label is at 1392; with 100 it ends at 1381 and
    // the label is at 1492.
    if (TextBalloon* balloon =
            TextBalloon::create(kBalloonKind, kBalloonStyle, message, Size(545 + extra, 177), Size(28, 28),
                                Balloon::kTailLeft, 0.5f, TextHAlignment::CENTER, TextVAlignment::CENTER)) {
        balloon->setAnchorPoint(Vec2(0, 0.5f));
        balloon->setPosition(Vec2(736, h / 2));
        addChild(balloon);
    }

    _remainTimeLabel =
        Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                remainText(_remainTime), TextHAlignment::LEFT);
    if (_remainTimeLabel) {
        _remainTimeLabel->setPosition(Vec2(1392 + extra, 47));
        // Hidden until the limit is examined below, because a gift without one shows no time.
        _remainTimeLabel->setVisible(false);
        addChild(_remainTimeLabel);
    }

    if ((_receiveButton = SpriteMenuItem("giftmailbox_btn_get", receiveCallback))) {
        _receiveButton->setAnchorPoint(Vec2(1, 0.5f));
        _receiveButton->setPosition(Vec2(w - 29, h / 2));
        // The button needs the number as well as the row: receiveCallback is handed the button and
        // reads the message number from its tag.
        _receiveButton->setTag(msgNo);
        Vector<MenuItem*> items;
        items.pushBack(_receiveButton);
        if (ScrollMenu* menu = ScrollMenu::createWithArray(items)) {
            menu->setPosition(Vec2::ZERO);
            addChild(menu);
        }
    }

    // Three cases: without a limit the label stays hidden and no timer runs; with a limit already
    // past the label shows zero and no timer runs; with a limit ahead the label counts down once a
    // second.
    if (limitTime > 0) {
        if (_remainTimeLabel) _remainTimeLabel->setVisible(true);
        if (_remainTime > 0) schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kCountdown);
    }
    return true;
}

// The elapsed time is passed on to the countdown, so a late tick takes off more than one second.
// The label is set before the timer stops, which lets the last tick show the final value. Running
// out ends only the timer; the row stays in the list.
void GiftMailboxLayerItem::remainTimeStep(float elapsed) {
    _remainTime = countdownLeft(_remainTime, elapsed);
    if (_remainTimeLabel) _remainTimeLabel->setString(remainText(_remainTime));
    if (_remainTime <= 0) unschedule(kCountdown);
}

// ---- the window ----

GiftMailboxLayer::GiftMailboxLayer() : _sheets(fullscreen::row(fullscreen::Kind::GiftMailbox)) {}

GiftMailboxLayer* GiftMailboxLayer::create() {
    return controlrow::create<GiftMailboxLayer>();
}

// Builds the empty window only. The gifts are requested in onEnter, which relies on the list made
// here.
bool GiftMailboxLayer::init() {
    const fullscreen::FrameRow& row = fullscreen::row(fullscreen::Kind::GiftMailbox);
    if (!fullscreen::initBlack(this)) return false;
    const Size win = Director::getInstance()->getVisibleSize();
    _frame = fullscreen::build(this, row, [this](Ref* sender) { menuCloseCallback(sender); });

    _listView = ui::ListView::create();
    _listView->setDirection(ui::ScrollView::Direction::VERTICAL);
    _listView->setTouchEnabled(true);
    _listView->setBounceEnabled(true);
    _listView->setAnchorPoint(Vec2::ZERO);
    _listView->setPosition(Vec2(99, 68));
    // The list starts at x 99 and keeps the same margin on the right: a width of 1920 leaves 1722
    // for the rows.
    _listView->setContentSize(Size(win.width - 198, 757));
    _listView->setGravity(ui::ListView::Gravity::CENTER_HORIZONTAL);
    _listView->setItemsMargin(kItemsMargin);
    addChild(_listView);

    if (Sprite* table = Sprite::createWithSpriteFrameName("giftmailbox_table_getall.png")) {
        table->setAnchorPoint(Vec2(0.5f, 1));
        table->setPosition(Vec2(win.width / 2, 972));
        addChild(table);
    }
    if ((_receiveAllButton =
             SpriteMenuItem("giftmailbox_btn_getall", [this](Ref* s) { receiveAllCallback(s); }))) {
        _receiveAllButton->setPosition(Vec2(win.width / 2, 914));
        Menu* menu = Menu::createWithItem(_receiveAllButton);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }

    _gloveLabel =
        LabelFactory::create(kGloveStyle, "", Size::ZERO, TextHAlignment::RIGHT, TextVAlignment::CENTER);
    if (_gloveLabel) {
        _gloveLabel->setAnchorPoint(Vec2(1, 0.5f));
        _gloveLabel->setPosition(Vec2(win.width - 120, 875));
        // The glove count is kept up to date in every edition, but its label is hidden in the
        // Japan and Global ones.
        _gloveLabel->setVisible(!edition::is(edition::Japan) && !edition::is(edition::Global));
        addChild(_gloveLabel);
    }
    // Gives the label its text at once, before the first reply brings the real number.
    setGloveNum(0);

    _bars = fullscreen::addBars(this, row);
    return true;
}

void GiftMailboxLayer::onEnter() {
    TouchBlockLayer::onEnter();
    // The reply handler only appends rows, so without this a second entry into the window would
    // list the gifts twice.
    if (_listView) _listView->removeAllItems();
    sendDataInvenGift();
}

void GiftMailboxLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // The back key closes the window the same way as its button; the null sender does no harm
    // because the callback ignores it.
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

void GiftMailboxLayer::menuCloseCallback(Ref*) {
    fullscreen::close(this, fullscreen::row(fullscreen::Kind::GiftMailbox));
}

// The user to show is taken from the sender's node name, so whatever is wired to this callback
// must carry the user's id there.
void GiftMailboxLayer::profileCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    objmenu::addToRunningScene(GameCenterAdaptor::createMiniProfile(node->getName(), nullptr));
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

// Only sends the request. The row stays until onRecvDataInvenGiftRcv has a reward for it, so a
// failed try can be repeated.
void GiftMailboxLayer::receiveCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    sendDataInvenGiftRcv(node->getTag());
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

void GiftMailboxLayer::receiveAllCallback(Ref*) {
    // With nothing to receive, neither the request nor the sound is started.
    if (!_listView || _listView->getItems().empty()) return;
    sendDataInvenGiftRcvAll();
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

void GiftMailboxLayer::setGloveNum(int count) {
    // Never goes below zero: taking 5 from a count of 3 leaves 0.
    _gloveNum = std::max(count, 0);
    if (_gloveLabel)
        _gloveLabel->setString(fmtStr("%s : %s", DownDic::getInstance()->get("giftmailbox_cookglove"),
                                      commifyStr(_gloveNum).c_str()));
}

void GiftMailboxLayer::sendDataInvenGift() {
    if (InvenGiftHandler* h =
            InvenGiftHandler::create(controlrow::replyTo(this, &GiftMailboxLayer::onRecvDataInvenGift)))
        h->requestWithBlock();
}

void GiftMailboxLayer::onRecvDataInvenGift(InvenGiftHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    // Set before the gift array is checked, so the count is updated even when the reply holds no
    // list.
    setGloveNum(replyval::intOf(reply, "glove_count"));
    const Json::Value& gifts = jsonval::member(reply, "gift");
    if (!gifts.isArray() || !_listView) return;
    auto profile = [this](Ref* s) { profileCallback(s); };
    auto receive = [this](Ref* s) { receiveCallback(s); };
    for (const Json::Value& e : gifts) {
        // The type and relation given here are only defaults; they are replaced when the sender is
        // found among the buddies and stay for anyone else.
        UserInfo sender(replyval::textOf(e, "buddy_id"), replyval::textOf(e, "nickname"), 1, 2, 0);
        if (BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy(sender.id)) {
            sender.type = buddy->getUserType();
            sender.relationType = buddy->getRelationType();
        }
        const RewardInfo gift(replyval::intOf(e, "gift_type"), replyval::intOf(e, "gift_no"),
                              replyval::intOf(e, "gift_qty"));
        // Converted from server time because the row measures the remaining time against the
        // device clock.
        const long limit =
            ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(e, "limit_date")));
        GiftMailboxLayerItem* row = GiftMailboxLayerItem::create(replyval::intOf(e, "msg_no"), sender,
                                                                 replyval::textOf(e, "msg_data"), gift, limit,
                                                                 true, profile, receive);
        if (!row) continue;
        // The list takes widgets and the row is a plain node, hence the wrapper. The row has to be
        // its first child, where rowOf looks for it; being anchored at its centre, it fills the
        // wrapper when placed at half its size.
        ui::Layout* entry = ui::Layout::create();
        entry->setTouchEnabled(true);
        entry->setContentSize(row->getContentSize());
        row->setPosition(Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2));
        entry->addChild(row);
        _listView->pushBackCustomItem(entry);
    }
}

void GiftMailboxLayer::sendDataInvenGiftRcv(int msgNo) {
    if (InvenGiftRcvHandler* h = InvenGiftRcvHandler::create(
            msgNo, controlrow::replyTo(this, &GiftMailboxLayer::onRecvDataInvenGiftRcv)))
        h->requestWithBlock();
}

// Settles one received gift. The row is needed until the end, because its gift tells whether there
// is a box to open, so it is looked up first and removed last.
void GiftMailboxLayer::onRecvDataInvenGiftRcv(InvenGiftRcvHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& rewards = jsonval::member(request->getResponseData(), "reward");
    if (!rewards.isArray() || rewards.empty()) {
        // A reply that grants nothing has failed: the gift stays for the next try.
        GAME_ASSERT(false, "a received gift without its reward");
        netFailPopup(1);
        return;
    }
    // A single gift yields one reward, and only the first element is read.
    const Received got = receivedOf(rewards[0]);
    const int msgNo = request->getId();
    GiftMailboxLayerItem* row = getListItem(msgNo);
    GiftboxOpenLayer* opening = nullptr;
    // The kind is checked on the row's gift, not on the reply: the reply names what was inside,
    // the row names the box itself.
    if (row && row->getRewardInfo().type == giftmailbox::kRewardGiftBox)
        opening = GiftboxOpenLayer::create(row->getRewardInfo(), got.reward, got.endTime);
    // The opening grants when it ends; without one (or without the row, whose kind is gone) the
    // reward is granted here.
    if (!objmenu::addToRunningScene(opening)) giftmailbox::grant(got.reward, got.endTime, true);
    // Received gloves leave the count of those still waiting: 5 shown and 2 received leaves 3.
    if (isCookGlove(got.reward)) setGloveNum(_gloveNum - got.reward.count);
    removeListItem(msgNo);
}

void GiftMailboxLayer::sendDataInvenGiftRcvAll() {
    if (InvenGiftRcvAllHandler* h = InvenGiftRcvAllHandler::create(
            controlrow::replyTo(this, &GiftMailboxLayer::onRecvDataInvenGiftRcvAll)))
        h->requestWithBlock();
}

void GiftMailboxLayer::onRecvDataInvenGiftRcvAll(InvenGiftRcvAllHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& rewards = jsonval::member(request->getResponseData(), "reward");
    // Unlike the single request, an empty result here ends quietly, with no popup and the list
    // unchanged.
    if (!rewards.isArray() || rewards.empty()) return;
    for (const Json::Value& e : rewards) {
        // Converted inside the loop, after the entries before it were granted, so the limited
        // item's room is measured against the stock at that moment and not once for the whole
        // reply.
        const Received got = receivedOf(e);
        // No toast for each reward; the single popup after the loop stands for all of them.
        giftmailbox::grant(got.reward, got.endTime, false);
        if (isCookGlove(got.reward)) setGloveNum(_gloveNum - got.reward.count);
        // Each entry names its own message, so a gift the reply does not mention keeps its row.
        removeListItem(replyval::intOf(e, "msg_no"));
    }
    objmenu::addToRunningScene(BasePopupLayer::createWithDB(kReceiveAllPopup));
}

// Unwraps a list entry as built in onRecvDataInvenGift; null for an entry that is missing, empty
// or begins with some other node.
GiftMailboxLayerItem* GiftMailboxLayer::rowOf(Node* entry) {
    if (!entry || entry->getChildren().empty()) return nullptr;
    return dynamic_cast<GiftMailboxLayerItem*>(entry->getChildren().at(0));
}

GiftMailboxLayerItem* GiftMailboxLayer::getListItem(int msgNo) const {
    if (!_listView) return nullptr;
    for (ui::Widget* entry : _listView->getItems())
        if (GiftMailboxLayerItem* row = rowOf(entry))
            if (row->getTag() == msgNo) return row;
    return nullptr;
}

// Walks by index because removeItem needs the position, which getListItem does not give. It stops
// right after the removal, since the later entries have then moved up, and a number that is not
// found leaves the list as it is.
void GiftMailboxLayer::removeListItem(int msgNo) {
    if (!_listView) return;
    auto& items = _listView->getItems();
    for (ssize_t i = 0; i < static_cast<ssize_t>(items.size()); ++i) {
        GiftMailboxLayerItem* row = rowOf(items.at(static_cast<size_t>(i)));
        if (row && row->getTag() == msgNo) {
            _listView->removeItem(i);
            return;
        }
    }
}
