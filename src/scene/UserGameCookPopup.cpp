// The own shop's commands of the cook start popup: cook and enchant, each on the popup's station.
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/popup/CookStartPopupLayer.h"
#include "scene/UserGame.h"

namespace {

// Answers the two buttons of the cook start popup by fetching the station from the popup and
// starting its cook or opening the enchant window on it. Both play the button sound first, even
// when no station is found, and then do nothing more.
const int kButtonSound = 32;

// Null for a sender of another kind as well as for a popup without a station.
FixedObjectCook* popupStation(engine::Ref* sender) {
    auto* popup = dynamic_cast<CookStartPopupLayer*>(sender);
    return popup ? popup->getCookObject() : nullptr;
}

}  // namespace

void UserGame::menuCookSatrtPopupCookCallback(engine::Ref* sender) {
    FixedObjectCook* station = popupStation(sender);
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
    if (station) sendDataCookStart(station);
}

void UserGame::menuCookSatrtPopupEnchantCallback(engine::Ref* sender) {
    FixedObjectCook* station = popupStation(sender);
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
    if (station) objmenu::addToRunningScene(ObjectEnchantLayer::createWithStoreObject(this, station));
}
