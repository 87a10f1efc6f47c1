/*
 * Lists the buddies of one relation type as rows in a vertical scroll view and reports the checked
 * one. The popup's init filters the manager's list, builds the rows and stacks them in a container
 * that the view scrolls. A tap on a row's toggle reaches listToggleCallback, which remembers it in
 * _selectedToggle and clears the one before. Complete reads the buddy's id back from that toggle's
 * name, cancel passes an empty string, and both end in finish(), which guards against a second
 * report.
 */
#include "game/ui/popup/BuddySelectPopupLayer.h"

#include "base/ui/UserPhoto.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/ui/popup/PopupKit.h"

using namespace engine;

namespace {

using popupkit::Placement;
using popupkit::Spot;
namespace anchor = popupkit::anchor;

const Size kPopupSize(1314, 1029);
const Size kRowSize(1191, BuddySelectListItem::kHeight);
const Size kPhotoSize(124, 124);
constexpr float kRowGap = 16;
constexpr float kListHeight = 703;
constexpr float kViewHeight = 640;
constexpr int kNicknameChars = 7;

// A row's elements, against the row's own rectangle, at half its height.
Spot rowSpot(float x) {
    // The first vector is a fraction of the row's size, the second an offset: x 72 in a row 148
    // high gives the point (72, 74).
    return {Vec2(0, 0.5f), Vec2(x, 0)};
}
const Placement kRowToggle{"check", 0, anchor::kCentre, rowSpot(72)};
const Placement kRowLevel{"level", 20, anchor::kMidLeft, rowSpot(171)};
// Centred, 124 wide: it covers x 311 to 435, which leaves 47 before the nickname at 482.
const Placement kRowPicture{"picture", 0, anchor::kCentre, rowSpot(373)};
const Placement kRowNickname{"nickname", 20, anchor::kMidLeft, rowSpot(482)};
const Placement kRowCloseness{"closeness", 20, anchor::kMidLeft, rowSpot(814)};

// The popup's, against its table rectangle.
const Placement kListBackground{"list_background", 0, anchor::kBottomLeft, popupkit::fromOrigin(30, 191)};
// Lies inside the background: that one runs from y 191 to 894 (191 + 703), the list from 225 to
// 865 (225 + 640). The left inset of 63 is matched on the right by the 126 that init takes off the
// table width. Change these numbers together.
const Placement kList{"list", 0, anchor::kBottomLeft, popupkit::fromOrigin(63, 225)};
const Placement kCancel{"popup_btn_cancel", 0, anchor::kCentre, popupkit::fromMid(-260, 92)};
const Placement kComplete{"popup_btn_complete", 0, anchor::kCentre, popupkit::fromMid(260, 92)};

}  // namespace

// ---- one row ----

BuddySelectListItem* BuddySelectListItem::create(BuddyInfo* buddy, const ccMenuCallback& callback) {
    return createWithInit<BuddySelectListItem>(buddy, callback);
}

bool BuddySelectListItem::init(BuddyInfo* buddy, const ccMenuCallback& callback) {
    if (!GAME_ASSERT(buddy, "a buddy row without its buddy")) return false;
    // A missing background frame leaves the row bare but usable.
    if (!initWithSpriteFrameName("share_itemtable9.png") && !Scale9Sprite::init()) return false;
    setContentSize(kRowSize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const Rect row(Vec2::ZERO, kRowSize);

    _toggle = ToggleMenuItem("popup_checkbtn", "popup_checkbtn_p", callback);
    if (!_toggle) return false;
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    popupkit::place(menu, row, kRowToggle, _toggle);
    // The toggle carries the buddy's id.
    _toggle->setName(buddy->getId());

    popupkit::placeLabel(this, row, kRowLevel, fmtStr("Lv %s", commifyStr(buddy->getLevel()).c_str()));
    popupkit::place(this, row, kRowPicture, UserPhoto::create(buddy->getId(), kPhotoSize, nullptr, false));
    popupkit::placeLabel(this, row, kRowNickname,
                         cc_utf8_ellipsis(buddy->getNickName().c_str(), kNicknameChars));
    popupkit::placeLabel(this, row, kRowCloseness,
                         fmtStr("%s : %s", DownDic::getInstance()->get("closeness"),
                                commifyStr(buddy->getCloseness()).c_str()));
    return true;
}

// ---- the popup ----

BuddySelectPopupLayer* BuddySelectPopupLayer::create(BuddySelectDelegate* delegate, int relationType) {
    return createWithInit<BuddySelectPopupLayer>(delegate, relationType);
}

bool BuddySelectPopupLayer::init(BuddySelectDelegate* delegate, int relationType) {
    if (!PopupLayer::init(kPopupSize, DownDic::getInstance()->get("buddyselect_popup_title"), false))
        return false;
    _delegate = delegate;
    const Rect r = getTableRect();

    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png");
    if (!back) back = Scale9Sprite::createOrPlaceholder("popup_listtable9.png");
    // The 60 is the background's left inset of 30, taken once for each side.
    if (back) back->setContentSize(Size(r.size.width - 60, kListHeight));
    _listBackground = popupkit::place(this, r, kListBackground, back);

    // A copy: the manager's list may change while the rows are made.
    const std::vector<BuddyInfo*> buddies = BuddyManager::getInstance()->getList();
    for (BuddyInfo* buddy : buddies) {
        if (!buddy || buddy->getRelationType() != relationType) continue;
        // A row that cannot be built is left out and the others still show. The vector holds plain
        // pointers; the rows become children of the container below.
        if (BuddySelectListItem* row =
                BuddySelectListItem::create(buddy, [this](Ref* s) { listToggleCallback(s); }))
            _rows.push_back(row);
    }

    // Stacked bottom-up from the last row, so that the first buddy is the top row.
    const float width = r.size.width - 126;
    Layer* container = Layer::create();
    float y = 0;
    for (auto it = _rows.rbegin(); it != _rows.rend(); ++it) {
        BuddySelectListItem* row = *it;
        // The row's own init centres its anchor; stacking needs the lower-left corner, because y
        // is the row's bottom edge.
        row->setAnchorPoint(Vec2::ZERO);
        row->setPosition(Vec2(0, y));
        container->addChild(row);
        y += row->getContentSize().height + kRowGap;
    }
    // The loop adds a gap after the last row too, so one is taken off. Three rows sit at y 0, 164
    // and 328 and leave y at 492, for a height of 476. Without rows the height is 0, not -16.
    container->setContentSize(Size(width, _rows.empty() ? 0 : y - kRowGap));
    // Scrolled from its lower-left corner: the view's offsets read the container's anchor.
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2::ZERO);
    container->setPosition(Vec2::ZERO);

    const Size rowsSize = container->getContentSize();
    _scrollView = extension::ScrollView::create(Size(width, kViewHeight), container);
    // The view takes its content size from the container: set it again once the view holds it.
    _scrollView->setContentSize(rowsSize);
    _scrollView->setDirection(extension::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(true);
    _scrollView->setIgnoreAnchorPointForPosition(false);
    popupkit::place(this, r, kList, _scrollView);
    // Starts at the top of the list. Ten rows are 1624 high, so the offset is 640 - 1624 = -984,
    // which brings the first buddy to the view's upper edge. Without this the view would open on
    // the last rows.
    _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);

    Menu* buttons = Menu::create();
    buttons->setPosition(Vec2::ZERO);
    addChild(buttons);
    _cancelButton = static_cast<MenuItem*>(popupkit::place(
        buttons, r, kCancel, SpriteMenuItem(kCancel.element, [this](Ref* s) { menuCancelCallback(s); })));
    _completeButton = static_cast<MenuItem*>(popupkit::place(
        buttons, r, kComplete,
        SpriteMenuItemWithDisabled(kComplete.element, [this](Ref* s) { menuCompleteCallback(s); })));
    // With no close button, these two are the player's way out, so a popup lacking either one is
    // refused.
    return _cancelButton && _completeButton;
}

void BuddySelectPopupLayer::listToggleCallback(Ref* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    // Skipped when the same toggle is tapped again, so that the player can uncheck a row.
    if (_selectedToggle && _selectedToggle != toggle) _selectedToggle->setSelectedIndex(0);
    _selectedToggle = toggle;
}

void BuddySelectPopupLayer::menuCompleteCallback(Ref*) {
    // The index is tested as well as the pointer: unchecking a row leaves _selectedToggle pointing
    // at it with index 0, and that must count as nobody.
    finish(_selectedToggle && _selectedToggle->getSelectedIndex() == 1 ? _selectedToggle->getName()
                                                                       : std::string());
}

void BuddySelectPopupLayer::menuCancelCallback(Ref*) {
    finish(std::string());
}

void BuddySelectPopupLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // The null sender is harmless because menuCancelCallback does not use it.
    if (code == EventKeyboard::KeyCode::KEY_BACK && _closeItem && _closeItem->isVisible())
        menuCancelCallback(nullptr);
}

void BuddySelectPopupLayer::finish(const std::string& userId) {
    // A second tap during the closing zoom reports nothing more.
    if (_reported) return;
    // Set before the delegate runs, so that a delegate which leads back into finish() cannot cause
    // a second report.
    _reported = true;
    if (_delegate) _delegate->onBuddySelected(userId);
    closeWithAnim();
}
