/*
 * Fills a popup made by the caller with the shared row layout. build looks up the row, runs the
 * popup's frame init, then adds icon, message and buttons; the caller must drop the popup when it
 * returns false.
 */
#include "game/ui/popup/RowChoicePopup.h"

#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupLayer.h"

using namespace engine;

namespace rowchoice {

namespace {
const Size kSize(1000, 766);
constexpr int kMessageStyle = 32;
constexpr float kMessageMargin = 140;
}  // namespace

bool build(PopupLayer* popup, int number, const popupkit::Spot& message, const std::vector<Button>& buttons,
           const std::string* messageText) {
    if (!popup) return false;
    // Looked up before the frame, so a missing row leaves the popup uninitialised.
    PopupData* row = popupkit::rowOf(number, __func__);
    if (!row) return false;
    if (!popup->init(kSize, row->getTitle(), false)) return false;
    const Rect t = popup->getTableRect();
    popupkit::addRowIcon(popup, t, row->getIconFullPath());
    const std::string& text = messageText ? *messageText : row->getMsg();
    popupkit::place(popup, t, {"row_message", kMessageStyle, popupkit::anchor::kCentre, message},
                    popupkit::wrappedLabel(kMessageStyle, text, t, kMessageMargin));
    Vector<MenuItem*> items;
    for (const Button& b : buttons) {
        MenuItemSprite* item = popupart::frameButton(b.frame, b.callback);
        const std::string name = item ? item->getName() : std::string(b.frame);
        // Placed without a parent, because the menu below takes the buttons. The name is kept in a
        // local string since the placement holds just a pointer to it. A button that could not be
        // made is left out and the others remain.
        popupkit::place(nullptr, t, {name.c_str(), 0, popupkit::anchor::kCentre, b.spot}, item);
        if (!item) continue;
        items.pushBack(item);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    popup->addChild(menu);
    return true;
}

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

}  // namespace rowchoice
