// The own shop's main-screen commands: the game menus, the edit-mode bars, the buddy panel, the
// profile and material bars, the free-standing buttons, the action popups of a tapped object, the
// mission icons and the store-review link.
#include "adaptor/GameCenterAdaptor.h"
#include "app/SceneManager.h"
#include "base/util/Edition.h"
#include "base/util/OutsideUrl.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/MenuItem.h"
#include "engine/Log.h"
#include "franchise/FranChiseMapLayer.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/award/AwardLayer.h"
#include "game/ui/buddy/BuddyMenuItem.h"
#include "game/ui/inven/ItemAndCollectionLayer.h"
#include "game/ui/inven/MaterialInvenLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/mailbox/GiftMailboxLayer.h"
#include "game/ui/main/GameAddedMenuBar.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/ui/manage/ManageInfoLayer.h"
#include "game/ui/mission/DailyMissionDescLayer.h"
#include "game/ui/mission/EventMissionDescLayer.h"
#include "game/ui/mission/JpEventMissionDescLayer.h"
#include "game/ui/mission/JpEventMissionPassLayer.h"
#include "game/ui/mission/LevelMissionDescLayer.h"
#include "game/ui/option/OptionLayer.h"
#include "game/ui/option/OptionLayerGl.h"
#include "game/ui/option/OptionLayerJp.h"
#include "game/ui/option/OptionLayerKrFree.h"
#include "game/ui/popup/AlbaAcceptPopupLayer.h"
#include "game/ui/popup/AlbaRejectPopupLayer.h"
#include "game/ui/popup/CookStartPopupLayer.h"
#include "game/ui/popup/StaffUpgradePopupLayer.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "platform/AdManager.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/RakutenManager.h"
#include "platform/ToastManager.h"
#include "scene/UserGame.h"

using objmenu::addToRunningScene;

namespace {

// Turns taps on the main screen's menus, bars, popups and icons into an opened window, a server
// request or a change of the scene's state. The helpers below read what a handler needs from the
// untyped sender, such as a toggle index or a tag, and popup handlers cast the sender to its popup
// to reach the tapped object. Windows join the running scene through addToRunningScene, while
// requests go to the scene's sendData methods, whose replies are handled elsewhere. For a mission
// icon, the state of the mission named by its tag decides between a start request and a window.
const int kButtonSound = 32;
// Quest state that opens the pass window in jpEventMissionIconCallback; state 0 sends the start
// request and other states open the description.
const int kJpQuestPassed = 5;
// Joined directly to the game server URL in popupEvaluateCallback. The format puts nothing between
// the two, so a separating slash has to come from the URL itself.
const char* const kEvaluateScript = "6_set_evaluate.php";

// These numbers go unchanged to ClientAwardManager, so a changed value reports a different award.
// The cook start in UserGameCook.cpp reports 2002 and 2003 through the same manager; a new entry
// must not reuse them.
enum Award {
    kAwardGiftMailbox = 2006,
    kAwardFranchiseMap = 2011,
    kAwardManageInfo = 2012,
    kAwardCollection = 2021,
    kAwardShop = 2022,
    kAwardNotice = 2024,
    kAwardStaffShop = 2025,
};

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

// A client-detected award is reported the first time only.
void reportAward(int no) {
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    if (!awards->isCompleted(no)) awards->sendDataAwardComplete(no);
}

Area* currentArea() {
    return AreaManager::getInstance()->getCurrArea();
}

int currentAreaType() {
    Area* area = currentArea();
    // With no current area the type is 0, and callers pass it on like a real type:
    // menuShopCallback then tests what createAreaShop returns, and menuInvenCallback gives it to
    // the inventory window.
    return area ? area->getType() : 0;
}

int toggleIndex(engine::Ref* sender) {
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    // A sender that is no toggle gives -1. It matches neither 0 nor 1 in the edit-mode handlers,
    // so they play their sound and leave the area as it is.
    return toggle ? static_cast<int>(toggle->getSelectedIndex()) : -1;
}

int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Mission icons must carry their mission or event number as the node's tag, because the icon
    // handlers have no other way to find the mission. A sender that is no node gives 0, which is
    // then looked up like a real number.
    return node ? node->getTag() : 0;
}

}  // namespace

// ----- Game menu -----

void UserGame::menuShopCallback(engine::Ref*) {
    reportAward(kAwardShop);
    AreaShop* shop = createAreaShop(currentAreaType());
    // The shop may be null, or it may already be on screen. A node can have one parent only, so a
    // shop that has one is left where it is and a second tap changes nothing.
    if (shop && !shop->getParent()) addToRunningScene(shop);
}

void UserGame::menuInvenCallback(engine::Ref*) {
    // selectMenuInvenCallback runs this body too and adds the button sound itself, so a sound
    // played here would be heard twice in edit mode.
    addToRunningScene(ObjectInvenLayer::create(this, currentAreaType()));
}

void UserGame::menuEditCallback(engine::Ref*) {
    // The same state onRecvDataEditObject returns to when a move ends with no next object to edit.
    setState(kStateSelectMenu);
}

void UserGame::menuCostumeCallback(engine::Ref*) {
    reportAward(kAwardStaffShop);
    addToRunningScene(EmployeeShopLayer::create(this, this));
}

void UserGame::menuCollectionCallback(engine::Ref*) {
    reportAward(kAwardCollection);
    addToRunningScene(ItemAndCollectionLayer::create());
}

void UserGame::menuAwardCallback(engine::Ref*) {
    // Opening the window is enough to clear the new mark, whatever the player does inside it. The
    // bar may be absent, hence the check; the window opens either way.
    if (_gameMenuBar) _gameMenuBar->setNewAward(false);
    addToRunningScene(AwardLayer::create());
}

void UserGame::menuNoticeCallback(engine::Ref*) {
    // In the Japan edition the adaptor is asked for the event notice and no window is added here.
    // Elsewhere isNotice chooses between the notice window and a short toast saying there is none.
    if (edition::is(edition::Japan)) {
        GameCenterAdaptor::requestEventNotice();
    } else if (GameCenterAdaptor::isNotice()) {
        addToRunningScene(GameCenterAdaptor::createNotice([] {}, true));
    } else {
        ToastManager::getInstance()->showToast("", DownDic::getInstance()->get("toast_notice_empty"));
    }
    // Stands after the branches so that it runs for each of the three outcomes: a tap counts for
    // the award even when there was no notice to read.
    reportAward(kAwardNotice);
}

void UserGame::menuGiftMailboxCallback(engine::Ref*) {
    reportAward(kAwardGiftMailbox);
    if (_gameMenuBar) _gameMenuBar->setNewGift(false);
    addToRunningScene(GiftMailboxLayer::create());
}

void UserGame::menuOptionCallback(engine::Ref*) {
    // Each edition has its own option window class. The default case opens nothing and gives no
    // message, so a new edition has to be added here by hand or its option button will seem dead.
    switch (edition::current()) {
        case edition::Korea:
            addToRunningScene(OptionLayer::create());
            break;
        case edition::Japan:
            addToRunningScene(OptionLayerJp::create());
            break;
        case edition::Global:
            addToRunningScene(OptionLayerGl::create());
            break;
        case edition::KoreaFree:
            addToRunningScene(OptionLayerKrFree::create());
            break;
        default:
            break;
    }
}

void UserGame::menuCoolTimeAdCookItemCallback(engine::Ref*) {
    // This ad is not tied to a placed object, so the object argument is null.
    AdManager::getInstance()->showRewardVideoAd(this, AdManager::COOK_ITEM, nullptr);
}

void UserGame::menuFranchiseMapCallback(engine::Ref*) {
    reportAward(kAwardFranchiseMap);
    if (_gameAddedMenuBar) _gameAddedMenuBar->setNewFranchiseMap(false);
    addToRunningScene(FranChiseMapLayer::create());
    buttonSound();
}

// ----- Edit-mode controls -----

void UserGame::selectMenuShopCallback(engine::Ref*) {
    // Opens the shop as menuShopCallback does, but without reporting the shop award: opening it
    // from edit mode does not count for that award.
    AreaShop* shop = createAreaShop(currentAreaType());
    if (shop && !shop->getParent()) addToRunningScene(shop);
    buttonSound();
}

void UserGame::selectMenuInvenCallback(engine::Ref* sender) {
    menuInvenCallback(sender);
    buttonSound();
}

void UserGame::selectMenuLayerSelectCallback(engine::Ref* sender) {
    const int index = toggleIndex(sender);
    Area* area = currentArea();
    // The toggle index is used directly as the edit type, so the order of the toggle's items
    // matters. The range check also drops the -1 of toggleIndex.
    if (area && (index == 0 || index == 1)) {
        area->setEditType(index);
        // The flat view is shown for one edit type at a time, so it is put away once the type
        // changes; the view toggle can bring it back for the new one.
        area->hideFlat();
    }
    buttonSound();
}

void UserGame::selectMenuViewTypeSelectCallback(engine::Ref* sender) {
    const int index = toggleIndex(sender);
    if (Area* area = currentArea()) {
        if (index == 0) {
            area->hideFlat();
        } else if (index == 1) {
            // Uses the type last chosen with the layer toggle. If that toggle stood at index 1,
            // choosing index 1 here ends in showFlat(1).
            area->showFlat(area->getEditType());
        }
    }
    buttonSound();
}

// ----- Buddy panel, bars and free-standing buttons -----

void UserGame::menuBuddyItemCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<BuddyMenuItem*>(sender);
    if (!item) return;
    // Copied first: the scene switch may free the item.
    const std::string id = item->getId();
    // Has to stay the last step, because code after it could run on objects the scene switch has
    // already freed.
    SceneManager::getInstance()->goBuddyGame(id);
}

void UserGame::menuAddBuddyCallback(engine::Ref*) {
    addToRunningScene(GameCenterAdaptor::createSocial());
    buttonSound();
}

void UserGame::profileCallback(engine::Ref*) {
    // The mark goes away on the tap itself, before the profile window is created.
    if (_profileBar) _profileBar->setNewMark(false);
    buttonSound();
    addToRunningScene(GameCenterAdaptor::createProfile(PlayerUser::getInstance()->getID(), false));
}

void UserGame::materialBarCallback(engine::Ref*) {
    buttonSound();
    addToRunningScene(MaterialInvenLayer::create());
}

void UserGame::menuManageInfoCallback(engine::Ref*) {
    reportAward(kAwardManageInfo);
    addToRunningScene(ManageInfoLayer::create());
}

void UserGame::captureScreenForShareCallback(engine::Ref*) {
    captureScreenForShare();
}

void UserGame::rakutenShopPortalCallback(engine::Ref*) {
    RakutenManager::getInstance()->showPortal();
}

void UserGame::gameCenterBoardLinkCallback(engine::Ref*) {
    buttonSound();
    addToRunningScene(GameCenterAdaptor::createSocialWithLinkBoard());
}

void UserGame::naverCafeCallback(engine::Ref*) {
    buttonSound();
    // The address is a text of DownDic looked up at each tap, so it changes with that data and
    // without a change here.
    outsideurl::open(DownDic::getInstance()->get("krfree_navercafe_url"));
}

void UserGame::popupEvaluateCallback(engine::Ref*) {
    // The id comes from the login reply: as a query value it must not add or change keys.
    const std::string id = outsideurl::encodeQueryValue(PlayerUser::getInstance()->getID());
    // A printf-style format takes C strings, hence the c_str() calls. The temporary string from
    // getGameServerUrl lives until the whole statement ends, so its pointer stays valid while the
    // address is built.
    outsideurl::open(fmtStr("%s%s?user_id=%s&store_no=%d", GameCenterAdaptor::getGameServerUrl().c_str(),
                            kEvaluateScript, id.c_str(), GCInfo::getInstance()->getMarketId()));
}

// ----- Action popups of a tapped object -----

void UserGame::menuCookSatrtPopupCookCallback(engine::Ref* sender) {
    auto* popup = dynamic_cast<CookStartPopupLayer*>(sender);
    if (!popup) return;
    FixedObject* station = popup->getCookObject();
    buttonSound();
    // A null station ends quietly in sendDataCookStart: its cast gives null and it returns before
    // anything is paid.
    sendDataCookStart(station);
}

void UserGame::menuCookSatrtPopupEnchantCallback(engine::Ref* sender) {
    auto* popup = dynamic_cast<CookStartPopupLayer*>(sender);
    if (!popup) return;
    FixedObject* station = popup->getCookObject();
    buttonSound();
    addToRunningScene(ObjectEnchantLayer::createWithStoreObject(this, station));
}

void UserGame::popupStaffUpgradeCallback1(engine::Ref* sender) {
    // The 1 here and the 2 in popupStaffUpgradeCallback2 are the sole difference between the two
    // handlers. Swapping them would swap what the popup's two buttons request.
    if (auto* popup = dynamic_cast<StaffUpgradePopupLayer*>(sender))
        sendDataStaffUpgrade(popup->getObject(), 1);
}

void UserGame::popupStaffUpgradeCallback2(engine::Ref* sender) {
    if (auto* popup = dynamic_cast<StaffUpgradePopupLayer*>(sender))
        sendDataStaffUpgrade(popup->getObject(), 2);
}

void UserGame::popupAlbaAcceptAcceptCallback(engine::Ref* sender) {
    auto* popup = dynamic_cast<AlbaAcceptPopupLayer*>(sender);
    if (!popup) return;
    sendDataAlbaAccept(popup->getObject());
    // Both trackers are told as soon as the request is handed over, not when the reply arrives.
    // They count accepted offers as tapped, including those whose request fails later.
    AdjustManager::getInstance()->retention("alba_accept");
    IgawManager::getInstance()->retention("alba_accept");
}

void UserGame::popupAlbaAcceptRejectCallback(engine::Ref* sender) {
    auto* popup = dynamic_cast<AlbaAcceptPopupLayer*>(sender);
    if (!popup) return;
    // Rejecting takes two steps: this opens a second popup for the same object, and the request
    // goes out from popupAlbaRejectYesCallback once that popup calls back. The lambda holds a bare
    // pointer to the scene, so the popup must not call it after the scene is gone.
    addToRunningScene(AlbaRejectPopupLayer::create(
        popup->getObject(), [this](engine::Ref* reject) { popupAlbaRejectYesCallback(reject); }));
}

void UserGame::popupAlbaRejectYesCallback(engine::Ref* sender) {
    // The message is read from the popup at the moment of the answer and travels with the
    // rejection.
    if (auto* popup = dynamic_cast<AlbaRejectPopupLayer*>(sender))
        sendDataAlbaReject(popup->getObject(), popup->getMessage());
}

// ----- Mission icons -----

void UserGame::showLevelMission(int missionNo) {
    addToRunningScene(LevelMissionDescLayer::create(this, missionNo));
}

void UserGame::levelMissionIconCallback(engine::Ref* sender) {
    const int no = tagOf(sender);
    Mission* mission = LevelMissionManager::getInstance()->getMission(no);
    buttonSound();
    // GAME_ASSERT hands back the tested condition, so a missing mission leaves here before
    // getState is called on null.
    if (!GAME_ASSERT(mission, "level mission icon without its mission")) return;
    // State 0 means the mission has yet to be started. Example: tag 12 in state 0 sends
    // sendDataStartLevelMission(12) and this tap opens no window; in another state it opens the
    // window of mission 12.
    if (mission->getState() == 0) {
        sendDataStartLevelMission(no);
    } else {
        showLevelMission(no);
    }
}

void UserGame::eventMissionIconCallback(engine::Ref* sender) {
    const int no = tagOf(sender);
    Mission* mission = EventMissionManager::getInstance()->getMission(no);
    buttonSound();
    if (!GAME_ASSERT(mission, "event mission icon without its mission")) return;
    // Same choice as for level missions, with the event mission's own request and window.
    if (mission->getState() == 0) {
        sendDataStartEventMission(no);
    } else {
        addToRunningScene(EventMissionDescLayer::create(this, no));
    }
}

void UserGame::dailyMissionIconCallback(engine::Ref* sender) {
    const int no = tagOf(sender);
    Mission* mission = DailyMissionManager::getInstance()->getMission(no);
    buttonSound();
    if (!GAME_ASSERT(mission, "daily mission icon without its mission")) return;
    if (mission->getState() == 0) {
        sendDataStartDailyMission(no);
    } else {
        // The daily window gets the mission number alone, while the level and event windows also
        // get the scene.
        addToRunningScene(DailyMissionDescLayer::create(no));
    }
}

void UserGame::jpEventMissionIconCallback(engine::Ref* sender) {
    const int eventNo = tagOf(sender);
    // This icon's tag is an event number, unlike the other mission icons, whose tag is the mission
    // number. The quest number has to be taken from the mission found.
    JpEventMission* mission = JpEventMissionManager::getInstance()->getMissionByEventNo(eventNo);
    buttonSound();
    if (!GAME_ASSERT(mission, "event quest icon without its quest")) return;
    const int questNo = mission->getNo();
    if (mission->getState() == 0) {
        // The request and both windows need event and quest number together, in this order; both
        // are plain ints, so a swap would compile.
        sendDataStartJpEventMission(eventNo, questNo);
    } else if (mission->getState() == kJpQuestPassed) {
        // A passed quest gets its own window, which takes the pass end time and, in place of the
        // scene, null.
        addToRunningScene(
            JpEventMissionPassLayer::create(nullptr, eventNo, questNo, mission->getPassEndTime()));
    } else {
        addToRunningScene(JpEventMissionDescLayer::create(this, eventNo, questNo));
    }
}
