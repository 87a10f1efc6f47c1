// The own shop's event bars (shop offers, Japan-edition events, bonus events), the windows of the
// Japan-edition events and the help popups of the resource bars.
#include "adaptor/GameCenterAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "db/ShopRecords.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/device/Device.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/JpEvent.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/help/HelpLayerGold.h"
#include "game/ui/help/HelpLayerHeart.h"
#include "game/ui/help/HelpLayerPopular.h"
#include "game/ui/help/HelpLayerPurify.h"
#include "game/ui/help/HelpLayerRuby.h"
#include "game/ui/help/HelpLayerXp.h"
#include "game/ui/jpevent/JpEventLayerDinner.h"
#include "game/ui/jpevent/JpEventLayerFranchise.h"
#include "game/ui/jpevent/JpEventLayerGroup.h"
#include "game/ui/jpevent/JpEventLayerQuest.h"
#include "game/ui/jpevent/JpEventLayerThema.h"
#include "game/ui/main/BonusEventsBarItem.h"
#include "game/ui/main/GaugeBars.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/main/ShopEventsBarItem.h"
#include "game/ui/mission/JpEventGroupStoryLayer.h"
#include "game/ui/mission/JpEventStoryLayer.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/PackageAndLevelUpShopLayer.h"
#include "game/ui/shop/PackageShopLayerBeginner.h"
#include "game/ui/shop/PackageShopLayerJpInapp.h"
#include "game/ui/shop/PackageShopLayerNormal.h"
#include "game/ui/shop/PopupShopLayerEvent.h"
#include "game/ui/shop/PopupShopLayerLevelUp.h"
#include "game/ui/shop/VipShopLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCInfoData.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "miniGame/JpGachaGameLayer.h"
#include "miniGame/JpStepGachaGameLayer.h"
#include "platform/RakutenManager.h"
#include "scene/UserGame.h"

using objmenu::addToRunningScene;

namespace {

// Turns taps on the own shop's event and resource bars into windows on the running scene. The shop
// bar picks its window by the item's type, the Japan events by event number, with a story layer in
// front when one is due; the story's end handler and the direct path both finish in showJpEvent.
// The resource bars answer only in the normal play state and show their help through openHelp. The
// shop bar and the link in the ruby help share openCashBonusShop.
const int kButtonSound = 32;
const int kCashBonusCategory = 18101;
const int kBeginnerConfig = 14;
const int kGroupEvent = 5;
const int kEventRunning = 2;

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

// Yields 0 for a null sender or one that is not a node, so the caller then looks up event 0
// instead of reading through a null pointer.
int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}

// The help popup at the origin, pointing at its anchor.
void openHelp(engine::Node* help) {
    if (!help) return;
    help->setPosition(engine::Vec2::ZERO);
    addToRunningScene(help);
}

}  // namespace

// The area shop of the current area's type, focused on the cash-bonus category once on the screen.
static void openCashBonusShop(UserGame* game) {
    // Without a current area the shop is built for type 0. A shop that already has a parent is
    // left as it is: it is neither added a second time nor moved to the category. The category is
    // set only after addToRunningScene has reported success.
    Area* area = AreaManager::getInstance()->getCurrArea();
    AreaShop* shop = game->createAreaShop(area ? area->getType() : 0);
    if (shop && !shop->getParent() && addToRunningScene(shop)) shop->focusCategory(kCashBonusCategory);
}

void UserGame::shopEventsBarCallback(engine::Ref* sender) {
    buttonSound();
    auto* item = dynamic_cast<ShopEventsBarItem*>(sender);
    if (!item) return;
    switch (item->getType()) {
        case 1:
            openCashBonusShop(this);
            break;
        case 2:
            addToRunningScene(VipShopLayer::create());
            break;
        case 3:
            addToRunningScene(PackageShopLayerNormal::create());
            // The beginner window is added after the normal one, for a configuration row of type
            // 14 with a value above 0. If the value is 0, only the normal window opens.
            for (const CFGGameData& row : GameCenterAdaptor::getCFGGameInfo()) {
                if (row.type == kBeginnerConfig && row.value > 0)
                    addToRunningScene(
                        PackageShopLayerBeginner::create(GCInfo::getInstance()->getBeginnerTime(), true));
            }
            break;
        case 4:
            if (edition::is(edition::Japan)) {
                addToRunningScene(JpStepGachaGameLayer::create());
            } else {
                addToRunningScene(JpGachaGameLayer::create());
            }
            RakutenManager::getInstance()->action("minigame_gacha_run");
            break;
        case 5:
            addToRunningScene(PackageShopLayerJpInapp::create());
            break;
        case 6: {
            LevelUpShopManager* offer = LevelUpShopManager::getInstance();
            const int level = offer->getLevel();
            ShopLevelUpKeepTimeData* row = DataDB::getInstance()->getShopLevelUpKeepTimeData(level);
            // No row for the level means no duration to compute with, so an error box naming the
            // level is shown and no window opens.
            if (!row) {
                const std::string text = fmtStr("LevelUpShop no time data - level:%d", level);
                engine::Device::messageBox(text.c_str(), "Error");
                break;
            }
            // The offer ends at the level-up time plus the row's keep time: 1000 and 3600 give
            // 4600. A keep time of 0 or less passes 0 in place of an end time.
            const long keep = row->getKeepTimeSec();
            addToRunningScene(
                PopupShopLayerLevelUp::create(level, keep > 0 ? offer->getLevelUpTime() + keep : 0));
            break;
        }
        case 7: {
            PackageAndLevelUpShopManager* offer = PackageAndLevelUpShopManager::getInstance();
            addToRunningScene(PackageAndLevelUpShopLayer::create(offer->isPackageEnable(),
                                                                 offer->isLevelUpEnable(), offer->getLevel(),
                                                                 offer->getLevelUpTime()));
            break;
        }
        case 8:
            addToRunningScene(PopupShopLayerEvent::create());
            break;
        default:
            break;
    }
}

// Finds the event by the tag of the tapped item, then puts a story in front or goes straight to
// showJpEvent. Both story branches return only when the layer really reached the scene; otherwise
// control falls through, so a story that cannot be shown does not block the event window.
void UserGame::jpEventsBarCallback(engine::Ref* sender) {
    const int eventNo = tagOf(sender);
    JpEvent* event = JpEventManager::getInstance()->getJpEvent(eventNo);
    buttonSound();
    if (!GAME_ASSERT(event, "events bar item without its event")) return;
    // Captures this without holding the scene, so the handler is valid only while the scene
    // exists.
    auto onStoryEnd = [this](int no) { showJpEvent(no); };
    if (event->getType() == kGroupEvent) {
        // The group story plays once per device.
        engine::UserDefault* store = engine::UserDefault::getInstance();
        const std::string key = fmtStr("gm_story_played_%d", eventNo);
        if (!store->getBoolForKey(key.c_str(), false)) {
            // The flag is stored and flushed before the layer is created, so a story that is
            // broken off, or could not be shown, does not come again on the next tap.
            store->setBoolForKey(key.c_str(), true);
            store->flush();
            if (addToRunningScene(JpEventGroupStoryLayer::create(eventNo, onStoryEnd))) return;
        }
    } else if (event->getIsNew() && event->getTimeState() == kEventRunning) {
        // Other events show their story as long as the event is new and running; no played flag is
        // written here.
        if (addToRunningScene(JpEventStoryLayer::create(eventNo, onStoryEnd))) return;
    }
    showJpEvent(eventNo);
}

// Runs directly from a tap or later from the story's end handler, so it takes only the number and
// looks the record up itself. A number without a record, or a type outside 1 to 5, opens nothing.
void UserGame::showJpEvent(int eventNo) {
    JpEventInfoData* info = DataDB::getInstance()->getJpEventInfoData(eventNo);
    if (!info) return;
    switch (info->getType()) {
        case 1:
            addToRunningScene(JpEventLayerQuest::create(eventNo, this));
            break;
        case 2:
            objmenu::addToRunningScene(JpEventLayerDinner::create(eventNo));
            break;
        case 3:
            addToRunningScene(JpEventLayerThema::create(eventNo));
            break;
        case 4:
            objmenu::addToRunningScene(JpEventLayerFranchise::create(eventNo));
            break;
        case 5:
            objmenu::addToRunningScene(JpEventLayerGroup::create(eventNo));
            break;
        default:
            break;
    }
}

void UserGame::bonusEventsBarCallback(engine::Ref* sender) {
    if (auto* item = dynamic_cast<BonusEventsBarItem*>(sender))
        addToRunningScene(GCBonusEventDescViewLayer::create(item->getUrl()));
}

// ----- Resource-bar help (play state 0 only, no sound) -----

void UserGame::xpBarCallback(engine::Ref*) {
    if (getState() != kStateNormal) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The anchor keeps a fixed distance from the left and top edges: at a window height of 720 it
    // lies at 363, 638. Without the bar both values are passed as 0 and the popup still opens.
    openHelp(HelpLayerXp::create(engine::Vec2(363, win.height - 82), _xpBar ? _xpBar->getValue() : 0,
                                 _xpBar ? _xpBar->getMaxValue() : 0));
}

void UserGame::goldBarCallback(engine::Ref*) {
    if (getState() != kStateNormal) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    openHelp(HelpLayerGold::create(engine::Vec2(win.width - 409, win.height - 82)));
}

void UserGame::rubyBarCallback(engine::Ref*) {
    if (getState() != kStateNormal) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    openHelp(HelpLayerRuby::create(engine::Vec2(win.width - 300, win.height - 82),
                                   [this](engine::Ref* s) { rubyBarLinkCallback(s); }));
}

void UserGame::heartBarCallback(engine::Ref*) {
    if (getState() != kStateNormal) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    openHelp(HelpLayerHeart::create(engine::Vec2(win.width - 701, win.height - 82)));
}

void UserGame::purifyBarCallback(engine::Ref*) {
    if (getState() != kStateNormal) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    openHelp(HelpLayerPurify::create(engine::Vec2(363, win.height - 152),
                                     _purifyBar ? _purifyBar->getValue() : 0));
}

void UserGame::popularBarCallback(engine::Ref*) {
    if (getState() != kStateNormal) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    Area* area = AreaManager::getInstance()->getCurrArea();
    // Integer division drops the remainder: 100 guests a day give 4 an hour, and fewer than 24
    // give 0. No current area also gives 0.
    const int perHour = area ? area->getGuestNumPerDay() / 24 : 0;
    openHelp(HelpLayerPopular::create(engine::Vec2(363, win.height - 152),
                                      _popularBar ? _popularBar->getValue() : 0, perHour));
}

void UserGame::rubyBarLinkCallback(engine::Ref*) {
    // The state is checked again because the link is pressed some time after the popup opened, and
    // the play state may have changed since.
    if (getState() != kStateNormal) return;
    openCashBonusShop(this);
}
