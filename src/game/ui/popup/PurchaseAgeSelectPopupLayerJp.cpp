/*
 * Asks for an age group and reports the outcome through one of two actions. The buttons sit in a
 * list table and carry the age type as their tag, which is how the single select callback tells
 * them apart. Whichever action comes first clears both, so a popup gives at most one answer even
 * if it is tapped again during the closing animation.
 */
#include "game/ui/popup/PurchaseAgeSelectPopupLayerJp.h"

#include <string>

#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
const Size kListSize(946, 470);
constexpr float kDescMargin = 168;
constexpr float kCaptionX = 119;
constexpr float kButtonX = 677;
constexpr int kCaptionStyle = 30;
constexpr int kSoundButton = 32;

namespace anchor = popupkit::anchor;

// One row per age group, in the list table's own coordinates.
struct AgeRow {
    int ageType;
    float y;
    const char* caption;
    const char* button;  // its frames without ".png"
};
// The rows are 144 apart, measured up from the list's bottom edge: 380, 236 and 92 in a list 470
// high, so type 1 is at the top.
const AgeRow kRows[] = {
    {1, 380, "jpinapp_ageselect_limit_1", "popupetc_btn_chargeage_1"},
    {2, 236, "jpinapp_ageselect_limit_2", "popupetc_btn_chargeage_2"},
    {3, 92, "jpinapp_ageselect_limit_3", "popupetc_btn_chargeage_3"},
};

std::string word(const char* key) {
    // Building a std::string from a null pointer is undefined, so a missing text becomes an empty
    // one.
    const char* text = DownDic::getInstance()->get(key);
    return text ? text : "";
}

}  // namespace

PurchaseAgeSelectPopupLayerJp* PurchaseAgeSelectPopupLayerJp::create(const std::function<void(int)>& onSelect,
                                                                     const std::function<void()>& onCancel) {
    return createWithInit<PurchaseAgeSelectPopupLayerJp>(onSelect, onCancel);
}

bool PurchaseAgeSelectPopupLayerJp::init(const std::function<void(int)>& onSelect,
                                         const std::function<void()>& onCancel) {
    if (!PopupLayer::init(kPopupSize, word("jpinapp_ageselect_title"), true)) return false;
    _onSelect = onSelect;
    _onCancel = onCancel;
    const Rect t = getTableRect();

    popupkit::placeLabel(this, t, {"desc", 20, anchor::kCentre, popupkit::fromTopMid(0, 196)},
                         word("jpinapp_ageselect_desc"), t.size.width - kDescMargin);

    Scale9Sprite* list = albapopup::table9("popup_listtable9.png", kListSize);
    popupkit::place(this, t, {"list_table", 0, anchor::kCentre, popupkit::fromMid(0, 270)}, list);
    // Without the list there are no choices, but the popup still opens and its close button and
    // back key still cancel.
    if (!list) return true;

    // Captions and buttons are children of the list, so they are placed in a rectangle that starts
    // at zero and not in the table's window rectangle.
    const Rect inside(Vec2::ZERO, kListSize);
    Vector<MenuItem*> items;
    for (const AgeRow& row : kRows) {
        popupkit::placeLabel(
            list, inside,
            {row.caption, kCaptionStyle, anchor::kMidLeft, popupkit::fromOrigin(kCaptionX, row.y)},
            word(row.caption));
        MenuItemSprite* button = popupart::frameButton(std::string(row.button) + ".png",
                                                       [this](Ref* s) { menuSelectCallback(s); });
        // A row without a button keeps its caption but is missing from _buttons, so identify a
        // button by its tag and not by its index.
        if (!button) continue;
        button->setTag(row.ageType);
        popupkit::place(nullptr, inside,
                        {row.button, 0, anchor::kCentre, popupkit::fromOrigin(kButtonX, row.y)}, button);
        items.pushBack(button);
        _buttons.push_back(button);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    list->addChild(menu);
    return true;
}

void PurchaseAgeSelectPopupLayerJp::cancelOnce() {
    // Moved into a local first, so both members are already empty when the action runs and a
    // nested or second call finds nothing to do. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    std::function<void()> cancel = std::move(_onCancel);
    _onCancel = nullptr;
    _onSelect = nullptr;
    if (cancel) cancel();
}

void PurchaseAgeSelectPopupLayerJp::menuCloseCallback(Ref* sender) {
    cancelOnce();
    PopupLayer::menuCloseCallback(sender);
}

void PurchaseAgeSelectPopupLayerJp::menuSelectCallback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // Once an answer has been given _onSelect is empty, so a second tap stops here without sound
    // or action.
    if (!item || !_onSelect) return;
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    std::function<void(int)> select = std::move(_onSelect);
    _onSelect = nullptr;
    _onCancel = nullptr;
    // For the middle button the tag is 2, so the action receives 2. The local copy keeps whatever
    // the action captured alive until this method returns.
    select(item->getTag());
    closeWithAnim();
}

void PurchaseAgeSelectPopupLayerJp::onKeyReleased(EventKeyboard::KeyCode code, Event* event) {
    // The cancel action runs before the frame starts to close, in the same order as for the close
    // button. Other keys pass straight to the base class.
    if (code == EventKeyboard::KeyCode::KEY_BACK) cancelOnce();
    PopupLayer::onKeyReleased(code, event);
}
