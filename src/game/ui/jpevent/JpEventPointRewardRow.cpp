#include "game/ui/jpevent/JpEventPointRewardRow.h"

#include <string>

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "gamecenter/GCInfo.h"

using namespace engine;

namespace {

constexpr int kTextStyle = 57;
constexpr float kPointX = 159;
constexpr float kRewardX = 603;
constexpr float kButtonFromRight = 128;

template <class Record>
const RewardInfo* rewardOf(const Record* record) {
    return record ? &record->getRewardInfo() : nullptr;
}

struct RowKind {
    const RewardInfo* (*reward)(int eventNo, int mode, int point);
    bool unitByQuestFlag;
};

const RowKind kKinds[] = {
    // Dinner
    {[](int no, int, int point) {
         return rewardOf(DataDB::getInstance()->getJpEventDinnerRewardData(no, point));
     },
     false},
    // Franchise
    {[](int no, int, int point) {
         return rewardOf(DataDB::getInstance()->getJpEventFranchiseRewardData(no, point));
     },
     false},
    // Group
    {[](int no, int mode, int point) {
         return rewardOf(DataDB::getInstance()->getJpEventGroupRewardData(no, mode, point));
     },
     false},
    // Quest
    {[](int no, int, int point) {
         return rewardOf(DataDB::getInstance()->getJpEventQuestRewardData(no, point));
     },
     true},
    // Thema
    {[](int no, int, int point) {
         return rewardOf(DataDB::getInstance()->getJpEventThemaRewardData(no, point));
     },
     true},
};

}  // namespace

namespace jpevent {

const RewardInfo* pointReward(PointRowKind kind, int eventNo, int mode, int point) {
    return kKinds[static_cast<int>(kind)].reward(eventNo, mode, point);
}

bool unitByQuestFlag(PointRowKind kind) {
    return kKinds[static_cast<int>(kind)].unitByQuestFlag;
}

bool PointRewardRow::initRow(PointRowKind kind, int eventNo, int mode, int point,
                             const RowCallback& infoCallback, const RowCallback& rewardCallback) {
    if (!Sprite::init()) return false;
    const RowKind& row = kKinds[static_cast<int>(kind)];
    const float aw = GCInfo::getInstance()->getAdditionalWidth();

    if (Scale9Sprite* bg = Scale9Sprite::createWithSpriteFrameName("jpevent_listtable_achieve.png")) {
        const Size natural = bg->getContentSize();
        bg->setContentSize(Size(natural.width + aw, natural.height));
        setContentSize(bg->getContentSize());
        bg->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(bg);
    }
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    const RewardInfo* reward = row.reward(eventNo, mode, point);
    _eventNo = eventNo;
    _mode = mode;
    _point = point;

    const std::string text = fmtChecked("%s%s", commifyStr(point), jpevent::pointUnit(row.unitByQuestFlag));
    if (Label* label =
            LabelFactory::create(kTextStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP)) {
        label->setPosition(Vec2(kPointX, h / 2));
        addChild(label);
    }

    Node* bar = reward ? static_cast<Node*>(RewardInfoBar::create(*reward)) : Node::create();
    _rewardItem = MenuItemSprite::create(bar, nullptr, infoCallback);
    _rewardItem->setPosition(Vec2(aw / 2 + kRewardX, h / 2));
    _rewardItem->setTag(point);
    _rewardItem->setName("reward_" + std::to_string(point));
    addChild(jpevent::menuAtOrigin(_rewardItem));

    MenuItemSprite* button = SpriteMenuItem("jpevent_btn_reward", rewardCallback);
    if (button) {
        button->setPosition(Vec2(w - kButtonFromRight, h / 2));
        button->setTag(point);
        _rewardMenu = jpevent::menuAtOrigin(button);
        _rewardMenu->setVisible(false);
        addChild(_rewardMenu);
    }
    _clearMark = Sprite::createWithSpriteFrameName("jpevent_mark_clear.png");
    if (_clearMark) {
        _clearMark->setPosition(Vec2(w - kButtonFromRight, h / 2));
        _clearMark->setVisible(false);
        addChild(_clearMark);
    }
    return true;
}

void PointRewardRow::setRewardState(int state) {
    _rewardState = state;
    if (state < 0 || state > 2) return;
    if (_rewardMenu) _rewardMenu->setVisible(state == 1);
    if (_clearMark) _clearMark->setVisible(state == 2);
}

}  // namespace jpevent
