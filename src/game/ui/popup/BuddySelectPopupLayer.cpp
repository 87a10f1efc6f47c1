#include "game/ui/popup/BuddySelectPopupLayer.h"

#include "base/ui/UserPhoto.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"

using namespace engine;

namespace {

const Size kPopupSize(1314, 1029);
const Size kRowSize(1191, BuddySelectListItem::kHeight);
const Size kPhotoSize(124, 124);
constexpr float kRowGap = 16;
constexpr float kListHeight = 703;
constexpr float kViewHeight = 640;
constexpr int kRowLabelStyle = 20;
constexpr int kNicknameChars = 7;

Label* rowLabel(const std::string& text, Node* row, float x) {
    Label* l =
        LabelFactory::create(kRowLabelStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (l) {
        l->setAnchorPoint(Vec2(0, 0.5f));
        l->setPosition(Vec2(x, BuddySelectListItem::kHeight / 2));
        row->addChild(l);
    }
    return l;
}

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
    const float midY = kHeight / 2;

    _toggle = ToggleMenuItem("popup_checkbtn", "popup_checkbtn_p", callback);
    if (!_toggle) return false;
    _toggle->setName(buddy->getId());
    _toggle->setPosition(Vec2(72, midY));
    Menu* menu = Menu::createWithItem(_toggle);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);

    rowLabel(fmtStr("Lv %s", commifyStr(buddy->getLevel()).c_str()), this, 171);
    if (UserPhoto* photo = UserPhoto::create(buddy->getId(), kPhotoSize, nullptr, false)) {
        photo->setAnchorPoint(Vec2(0.5f, 0.5f));
        photo->setPosition(Vec2(373, midY));
        addChild(photo);
    }
    rowLabel(cc_utf8_ellipsis(buddy->getNickName().c_str(), kNicknameChars), this, 482);
    rowLabel(fmtStr("%s : %s", DownDic::getInstance()->get("closeness"),
                    commifyStr(buddy->getCloseness()).c_str()),
             this, 814);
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
    const float midX = r.origin.x + r.size.width / 2;

    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png");
    if (!back) back = Scale9Sprite::createOrPlaceholder("popup_listtable9.png");
    if (back) {
        back->setContentSize(Size(r.size.width - 60, kListHeight));
        back->setAnchorPoint(Vec2::ZERO);
        back->setPosition(Vec2(r.origin.x + 30, r.origin.y + 191));
        addChild(back);
        _listBackground = back;
    }

    // A copy: the manager's list may change while the rows are made.
    const std::vector<BuddyInfo*> buddies = BuddyManager::getInstance()->getList();
    for (BuddyInfo* buddy : buddies) {
        if (!buddy || buddy->getRelationType() != relationType) continue;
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
        row->setAnchorPoint(Vec2::ZERO);
        row->setPosition(Vec2(0, y));
        container->addChild(row);
        y += row->getContentSize().height + kRowGap;
    }
    container->setContentSize(Size(width, _rows.empty() ? 0 : y - kRowGap));
    container->setPosition(Vec2::ZERO);

    _scrollView = extension::ScrollView::create(Size(width, kViewHeight), container);
    _scrollView->setDirection(extension::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(true);
    _scrollView->setIgnoreAnchorPointForPosition(false);
    _scrollView->setAnchorPoint(Vec2::ZERO);
    _scrollView->setPosition(Vec2(r.origin.x + 63, r.origin.y + 225));
    _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    addChild(_scrollView);

    _cancelButton = SpriteMenuItem("popup_btn_cancel", [this](Ref* s) { menuCancelCallback(s); });
    _completeButton =
        SpriteMenuItemWithDisabled("popup_btn_complete", [this](Ref* s) { menuCompleteCallback(s); });
    if (!_cancelButton || !_completeButton) return false;
    _cancelButton->setPosition(Vec2(midX - 260, r.origin.y + 92));
    _completeButton->setPosition(Vec2(midX + 260, r.origin.y + 92));
    Menu* buttons = Menu::create(_cancelButton, _completeButton, nullptr);
    buttons->setPosition(Vec2::ZERO);
    addChild(buttons);
    return true;
}

void BuddySelectPopupLayer::listToggleCallback(Ref* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    if (_selectedToggle && _selectedToggle != toggle) _selectedToggle->setSelectedIndex(0);
    _selectedToggle = toggle;
}

void BuddySelectPopupLayer::menuCompleteCallback(Ref*) {
    finish(_selectedToggle && _selectedToggle->getSelectedIndex() == 1 ? _selectedToggle->getName()
                                                                       : std::string());
}

void BuddySelectPopupLayer::menuCancelCallback(Ref*) {
    finish(std::string());
}

void BuddySelectPopupLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK && _closeItem && _closeItem->isVisible())
        menuCancelCallback(nullptr);
}

void BuddySelectPopupLayer::finish(const std::string& userId) {
    // A second tap during the closing zoom reports nothing more.
    if (_reported) return;
    _reported = true;
    if (_delegate) _delegate->onBuddySelected(userId);
    closeWithAnim();
}
