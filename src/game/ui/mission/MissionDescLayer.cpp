/*
 * Provides the mission window and its rows, on which the particular kinds of mission build. init
 * sizes the window from its first row, then places the reward table at the bottom and the
 * scrolling list above it. A row's look follows from setState together with whether it was given a
 * reward callback. The window keeps its rows twice, in the list view for display and in _listItems
 * for lookup by number, and setListItems fills both. The reward button starts hidden, and showing
 * it is left to the subclass.
 */
#include "game/ui/mission/MissionDescLayer.h"

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "common/RewardInfoWidgets.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/mission/MissionUi.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"

using namespace engine;

namespace {

std::string progressText(int current, int target) {
    return fmtStr("%s / %s", commifyStr(current).c_str(), commifyStr(target).c_str());
}

}  // namespace

using missionui::menuOf;
using missionui::ninePatch;

// ---- rows ----

MissionDescLayerListItem* MissionDescLayerListItem::createEmpty(const Size& size) {
    auto* row = new MissionDescLayerListItem();
    if (row->initWithEmpty(size)) {
        // On success the row goes to the autorelease pool, so the caller must add it to a parent
        // or retain it; on failure it is deleted here.
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

bool MissionDescLayerListItem::initWithEmpty(const Size& size) {
    if (!Node::init()) return false;
    // setListItems relies on this centre anchor when it places the row in its cell.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    addChild(ninePatch("share_itemtable9.png", size));
    return true;
}

bool MissionDescLayerListItem::init(const Size& size, int no, Node* icon, const std::string& text,
                                    int targetCount, const ccMenuCallback& callback) {
    if (!initWithEmpty(size)) return false;
    _no = no;
    _targetCount = targetCount;
    // Whether a callback was given decides what state 2 shows: the row's own reward button, or the
    // complete cover.
    _rewardEnabled = static_cast<bool>(callback);
    const float w = size.width, h = size.height;
    if (icon) {
        icon->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        icon->setPosition(98, h / 2);
        addChild(icon);
    }
    if (Label* label =
            LabelFactory::create(20, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP)) {
        label->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
        label->setPosition(224, h - 29);
        addChild(label);
    }
    _countLabel = LabelFactory::create(20, progressText(0, targetCount), Size::ZERO, TextHAlignment::LEFT,
                                       TextVAlignment::TOP);
    if (_countLabel) {
        _countLabel->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
        _countLabel->setPosition(224, h - 80);
        addChild(_countLabel);
    }
    // Built even without a callback; setState then simply leaves it hidden.
    MenuItemSprite* button = popupart::frameButton("mission_btn_reward.png", callback);
    button->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
    button->setPosition(w - 17, 14);
    _rewardButtonMenu = menuOf(button);
    _rewardButtonMenu->setVisible(false);
    addChild(_rewardButtonMenu);

    _completeCover = Node::create();
    _completeCover->setContentSize(size);
    _completeCover->setAnchorPoint(Vec2::ZERO);
    _completeCover->setPosition(Vec2::ZERO);
    _completeCover->addChild(ninePatch("share_itemtable9_alpha.png", size));
    // The large mark needs a row higher than kSmallMarkHeight; a row of exactly that height gets
    // the small one.
    _markFrame = h > kSmallMarkHeight ? "mission_mark_complete_l.png" : "mission_mark_complete_s.png";
    Sprite* mark = Sprite::createWithSpriteFrameName(_markFrame);
    if (!mark) mark = Sprite::createOrPlaceholder(_markFrame);
    mark->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    mark->setPosition(w - 35, h / 2);
    _completeCover->addChild(mark);
    _completeCover->setVisible(false);
    // Order 1 puts the cover above the icon, the labels and the button, which are added at the
    // default order.
    addChild(_completeCover, 1, 1);
    return true;
}

void MissionDescLayerListItem::setState(int state) {
    // State 0 is refused, and the row keeps its former state and look.
    if (!GAME_ASSERT(state != 0, "setState")) return;
    _state = state;
    auto set = [](Node* node, bool visible) {
        // A row made by createEmpty has no label, button or cover, so setState must cope with null
        // for each of them.
        if (node) node->setVisible(visible);
    };
    switch (state) {
        case 1:
            set(_countLabel, true);
            set(_rewardButtonMenu, false);
            set(_completeCover, false);
            break;
        // Complete but perhaps not yet claimed: a row with its own reward offers the button, and
        // one without is already finished and gets the cover.
        case 2:
            set(_countLabel, false);
            set(_rewardButtonMenu, _rewardEnabled);
            set(_completeCover, !_rewardEnabled);
            break;
        // Finished for good: the cover shows whether or not the row has a reward of its own.
        case 3:
            set(_countLabel, false);
            set(_rewardButtonMenu, false);
            set(_completeCover, true);
            break;
        // Other values are stored and returned by getState, but leave the visible parts alone.
        default:
            break;
    }
}

void MissionDescLayerListItem::showCount() {
    if (_countLabel) _countLabel->setString(progressText(_currCount, _targetCount));
}

void MissionDescLayerListItem::setCurrCount(int count) {
    // Stored as well as shown, so that a later setTargetCount can rebuild the text with the right
    // current value.
    _currCount = count;
    showCount();
}

void MissionDescLayerListItem::setTargetCount(int count) {
    _targetCount = count;
    showCount();
}

// ---- the window ----

bool MissionDescLayer::init(int missionNo, Node* header, const std::string& title,
                            const std::vector<MissionDescLayerListItem*>& rows, Node* rewardTitle,
                            const RewardInfo& reward1, const RewardInfo& reward2, const RewardInfo& reward3,
                            const RewardInfo&, const RewardInfo&) {
    // The first row must exist because its size stands for all rows in the layout below. The last
    // two rewards are accepted but not shown in this window.
    if (!GAME_ASSERT(!rows.empty() && rows.front(), "mission window without rows")) return false;
    const Size rowSize = rows.front()->getContentSize();
    const int shown = std::min(static_cast<int>(rows.size()), kShownRows);
    // Rows have one gap fewer between them than there are rows, hence the margin taken off at the
    // end: two rows of 212 need 424 plus one margin.
    Size listSize(rowSize.width, shown * (rowSize.height + kRowMargin) - kRowMargin);
    // With more rows than fit, the extra half row lets part of the next one show, a hint that the
    // list scrolls.
    if (static_cast<int>(rows.size()) > kShownRows) listSize.height += rowSize.height / 2;
    const float headerHeight = header ? header->getContentSize().height : 0;
    const Size popupSize(kWidth, headerHeight + listSize.height + 230);
    // The frame has to exist before getTableRect is read; the positions below all start from that
    // rectangle.
    if (!PopupLayer::init(popupSize, header, title, true)) return false;

    const Rect table = getTableRect();
    _rewardTableRect = Rect(table.origin.x + (table.size.width - kRewardTableWidth) / 2, table.origin.y + 16,
                            kRewardTableWidth, kRewardTableHeight);
    // Stacked upwards: the list begins 16 above the reward table, which itself lies 16 above the
    // table's lower edge.
    const Rect listRect(table.origin.x + table.size.width / 2 - listSize.width / 2,
                        _rewardTableRect.origin.y + kRewardTableHeight + 16, listSize.width, listSize.height);
    _missionNo = missionNo;

    _listView = ui::ListView::create();
    _listView->setDirection(ui::ScrollView::Direction::VERTICAL);
    _listView->setBounceEnabled(true);
    _listView->setTouchEnabled(true);
    _listView->setContentSize(listRect.size);
    _listView->setPosition(listRect.origin);
    _listView->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    _listView->setItemsMargin(kRowMargin);
    addChild(_listView);

    Scale9Sprite* plate = ninePatch("popup_listtable9.png", Size(kRewardTableWidth, kRewardTableHeight));
    plate->setPosition(_rewardTableRect.origin);
    addChild(plate);
    const Vec2 titleSpot(_rewardTableRect.origin.x + 146, _rewardTableRect.origin.y + kRewardTableHeight / 2);
    if (rewardTitle) {
        rewardTitle->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        rewardTitle->setPosition(titleSpot);
        addChild(rewardTitle);
    }
    MenuItemSprite* button =
        popupart::frameButton("popup_btn_reward.png", [this](Ref* s) { menuRewrdCallback(s); });
    // The button shares its place with the reward title and is added at order 1, so it covers the
    // title once it is shown.
    button->setPosition(titleSpot);
    if (edition::is(edition::Korea) || edition::is(edition::KoreaFree)) {
        // The first move goes from the centre to 8 below it; after that the button swings between
        // 8 below and 8 above.
        button->runAction(
            RepeatForever::create(Sequence::create(MoveTo::create(0.35f, titleSpot + Vec2(0, -8)),
                                                   MoveTo::create(0.35f, titleSpot + Vec2(0, 8)), nullptr)));
    }
    _rewardButtonMenu = menuOf(button);
    addChild(_rewardButtonMenu, 1);
    _rewardButtonMenu->setVisible(false);

    // Both calls depend on what was set up above: the rewards are placed by _rewardTableRect, and
    // the rows go into _listView.
    buildRewardMenu(reward1, reward2, reward3);
    setListItems(rows);
    return true;
}

void MissionDescLayer::buildRewardMenu(const RewardInfo& reward1, const RewardInfo& reward2,
                                       const RewardInfo& reward3) {
    // setRewards comes here again after init, so the old menu has to go or the new items would lie
    // on top of it.
    if (_rewardMenu) _rewardMenu->removeFromParent();
    _rewardMenu = menuOf(nullptr);
    const RewardInfo* rewards[kShownRewards] = {&reward1, &reward2, &reward3};
    for (int i = 0; i < kShownRewards; ++i) {
        const RewardInfo& reward = *rewards[i];
        // An empty slot is skipped but keeps its place, so the rewards do not close up as they do
        // in the completion popup.
        if (reward.type == 0 || reward.count <= 0) continue;
        RewardInfoMenuItem* item =
            RewardInfoMenuItem::create(reward, [this](Ref* s) { menuRewardInfoCallback(s); });
        if (!item) continue;
        item->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        // The slots are centred 392, 754 and 1116 from the left edge of the reward table.
        item->setPosition(_rewardTableRect.origin.x + 392 + 362 * i,
                          _rewardTableRect.origin.y + kRewardTableHeight / 2);
        _rewardMenu->addChild(item);
    }
    addChild(_rewardMenu);
}

void MissionDescLayer::setRewards(const RewardInfo& reward1, const RewardInfo& reward2,
                                  const RewardInfo& reward3, const RewardInfo&, const RewardInfo&) {
    buildRewardMenu(reward1, reward2, reward3);
}

void MissionDescLayer::menuRewardInfoCallback(Ref* sender) {
    auto* item = dynamic_cast<RewardInfoMenuItem*>(sender);
    if (!item) return;
    // A copy, so the popup is built from values that do not depend on the menu item.
    const RewardInfo reward = item->getInfo();
    const int type = reward.type;
    // Touching a reward of another type does nothing.
    if (type != 7 && type != 10 && type != 11 && type != 12) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (RewardInfoPopupLayer* popup = RewardInfoPopupLayer::create(reward)) {
        if (scene) scene->addChild(popup);
    }
}

void MissionDescLayer::show() {
    setVisible(true);
}

void MissionDescLayer::hide() {
    // The window stays in the scene and keeps its rows and state, so show brings it back as it
    // was.
    setVisible(false);
}

MissionDescLayerListItem* MissionDescLayer::getListItem(int no) const {
    for (MissionDescLayerListItem* row : _listItems) {
        if (row->getNo() == no) return row;
    }
    // Null for an unknown number; server replies may name one, so callers have to check.
    return nullptr;
}

void MissionDescLayer::focusReward() {
    // The arrow points at the first child of the menu, so without one there is nothing to point
    // at.
    if (!_rewardButtonMenu || _rewardButtonMenu->getChildren().empty()) return;
    unfocusReward();
    _rewardFocusArrow =
        LevelMissionTutorialManager::createFocusArrow(_rewardButtonMenu->getChildren().at(0), this, 2);
    if (_rewardFocusArrow) addChild(_rewardFocusArrow, kCloseMenuOrder);
}

void MissionDescLayer::unfocusReward() {
    if (!_rewardFocusArrow) return;
    _rewardFocusArrow->removeFromParent();
    _rewardFocusArrow = nullptr;
}

void MissionDescLayer::setListItems(const std::vector<MissionDescLayerListItem*>& rows) {
    // Cleared together with the list view, so getListItem does not find rows that are no longer
    // displayed.
    _listItems.clear();
    _listView->removeAllItems();
    for (MissionDescLayerListItem* row : rows) {
        // Null rows are dropped from both lists, which keeps the two in the same order.
        if (!row) continue;
        _listItems.push_back(row);
        ui::Widget* cell = ui::Layout::create();
        cell->setTouchEnabled(true);
        const Size size = row->getContentSize();
        cell->setContentSize(size);
        // With the centre anchor, half the size makes the row fill its cell exactly: a row of 1236
        // by 212 is placed at 618, 106.
        row->setPosition(size.width / 2, size.height / 2);
        cell->addChild(row);
        _listView->pushBackCustomItem(cell);
    }
    _listView->doLayout();
}
