/*
 * Builds the parts that mission windows share, and reads and pays out reward replies. A reply
 * becomes RewardSlots, which payRewardSlots hands slot by slot to payReward; that credits the
 * player and shows a popup on a level-up. addSkipLinkButtons makes its buttons through skipButton
 * and wraps each in a menu on the row. Popups go on the running scene, and without a scene they
 * are not shown.
 */
#include "game/ui/mission/MissionUi.h"

#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ServerManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace missionui {

namespace {
constexpr int kSkipPopupRow = 5202;
}  // namespace

Scale9Sprite* ninePatch(const std::string& frame, const Size& size) {
    Scale9Sprite* plate = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!plate) plate = Scale9Sprite::createOrPlaceholder(frame);
    plate->setContentSize(size);
    plate->setAnchorPoint(Vec2::ZERO);
    plate->setPosition(Vec2::ZERO);
    return plate;
}

Menu* menuOf(MenuItem* item) {
    Menu* menu = Menu::create();
    if (item) menu->addChild(item);
    menu->setPosition(Vec2::ZERO);
    return menu;
}

Node* completeContent(const std::string& text, Node* icon) {
    const Size size(1000, 174);
    Node* content = Node::create();
    content->setContentSize(size);
    Label* label = LabelFactory::create(20, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label->setPosition(size.width / 2, size.height / 2);
        content->addChild(label);
    }
    if (icon) {
        // A text 200 wide starts at 500 - 100 = 400, so the icon's right edge lies at 384. Without
        // a label the width counts as 0 and the edge lies at 484.
        const float textLeft = size.width / 2 - (label ? label->getContentSize().width / 2 : 0);
        icon->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
        icon->setPosition(textLeft - 16, size.height / 2);
        content->addChild(icon);
    }
    return content;
}

namespace {

// Fills the slots from `slot` on with the "reward" entries, in order.
void readEntries(const Json::Value& reply, RewardSlots& slots, int slot) {
    const Json::Value& list = jsonval::member(reply, "reward");
    if (!list.isArray()) return;
    for (const Json::Value& e : list) {
        if (slot >= RewardSlots::kSlots) break;
        // An entry that is no object uses up no slot: starting at slot 2, a good, a bad and a good
        // entry fill slots 2 and 3.
        if (!e.isObject()) continue;
        slots.reward[slot] =
            RewardInfo(replyval::intOf(e, "type"), replyval::intOf(e, "object"), replyval::intOf(e, "qty"));
        // The conversion happens here, so the slots already hold device time when they are paid
        // out.
        slots.time[slot] = deviceTime(static_cast<long>(replyval::int64Of(e, "obj_time")));
        ++slot;
    }
}

}  // namespace

long deviceTime(long serverTime) {
    return serverTime == 0 ? 0 : ServerManager::getInstance()->getTime(serverTime);
}

RewardSlots readRewardSlots(const Json::Value& reply) {
    RewardSlots slots;
    // Slots 0 and 1 are fixed, with type 2 for gold and type 1 for experience. The entries
    // therefore start at slot 2, and at most three of them fit.
    slots.reward[0] = RewardInfo(2, 0, replyval::intOf(reply, "reward_gold"));
    slots.reward[1] = RewardInfo(1, 0, replyval::intOf(reply, "reward_exp"));
    readEntries(reply, slots, 2);
    return slots;
}

RewardSlots readRewardEntries(const Json::Value& reply) {
    RewardSlots slots;
    readEntries(reply, slots, 0);
    return slots;
}

void payReward(const RewardInfo& reward, long time) {
    PlayerUser* player = PlayerUser::getInstance();
    bool leveledUp = false;
    player->plusReward(reward, time, &leveledUp);
    if (!leveledUp) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    // The level is read after plusReward has run, so the popup gets the new one.
    LevelUpPopupLayer* popup = LevelUpPopupLayer::create(player->getLevel());
    if (scene && popup) scene->addChild(popup);
}

void payRewardSlots(const RewardSlots& slots) {
    // Unfilled slots are paid too, with their default reward and a time of 0.
    for (int i = 0; i < RewardSlots::kSlots; ++i) payReward(slots.reward[i], slots.time[i]);
}

void addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && node) scene->addChild(node);
}

std::string serverResourcePath(const std::string& path) {
    if (path.empty()) return "";
    // The check comes before the path is joined to a folder. A refused path gives the same empty
    // string as an empty one, so callers have one case to test.
    if (!GAME_ASSERT(isSafeRelativePath(path), "resource path refused")) return "";
    return DownFileUtils::getInstance()->getFullPath(path);
}

MenuItemSprite* skipButton(int price, const ccMenuCallback& callback) {
    if (price < 0) return nullptr;
    MenuItemSprite* button = popupart::frameButton("mission_btn_skip.png", callback);
    Label* label = nullptr;
    if (price > 0) {
        label = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                        fmtStr("%s%s", "E", commifyStr(price).c_str()));
    } else {
        label = LabelFactory::create(25, DownDic::getInstance()->get("free_of_charge"), Size::ZERO,
                                     TextHAlignment::LEFT, TextVAlignment::CENTER);
    }
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        label->setPosition(16, button->getContentSize().height / 2);
        button->addChild(label);
    }
    return button;
}

void SkipLinkButtons::showFor(int state) const {
    // A row may lack either button, so each pointer is tested on its own.
    if (skip) skip->setVisible(state == 1);
    if (link) link->setVisible(state == 1);
}

SkipLinkButtons addSkipLinkButtons(Node* row, int price, bool withLink, const ccMenuCallback& onSkip,
                                   const ccMenuCallback& onLink) {
    SkipLinkButtons buttons;
    const float width = row->getContentSize().width;
    // A negative price gives no button, and then no empty menu is put on the row either. On a row
    // 1000 wide the skip button's right edge is at 637 and the link button's at 977.
    if (MenuItemSprite* skip = skipButton(price, onSkip)) {
        skip->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        skip->setPosition(width - 363, 14);
        // menuOf places the menu at the row's origin, so the button's position counts in the row's
        // own coordinates.
        row->addChild(menuOf(skip));
        buttons.skip = skip;
    }
    if (withLink) {
        MenuItemSprite* link = popupart::frameButton("mission_btn_link.png", onLink);
        link->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        link->setPosition(width - 23, 14);
        row->addChild(menuOf(link));
        buttons.link = link;
    }
    return buttons;
}

void openSkipBox(int price, const ccMenuCallback& yes) {
    PopupData* row = DataDB::getInstance()->getPopupData(kSkipPopupRow);
    // Without the row there is no box and the callback never runs, so nothing is skipped unasked.
    if (!GAME_ASSERT(row, "skip box row missing")) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    BasePopupLayer* box = BasePopupLayer::createWithYesNo(
        row->getTitle(), fmtChecked(row->getMsg(), commifyStr(price)), row->getIconFullPath(), yes, nullptr);
    if (scene && box) scene->addChild(box);
}

}  // namespace missionui
