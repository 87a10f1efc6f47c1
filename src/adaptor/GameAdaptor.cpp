/*
 * Passes calls on to the managers, the player's record, the data tables and the scene manager, so
 * that a caller deals in plain numbers, ids and JSON text. It keeps no state of its own: what
 * changes lives in the singletons it reaches. Name and icon lookups go from a number to a DataDB
 * record and from there to a text or a fitted sprite, and a missing record gives an empty text or
 * null. Some popups are put on the running scene here, while others are returned for the caller to
 * place.
 */
#include "adaptor/GameAdaptor.h"

#include <cstdlib>
#include <exception>

#include "app/SceneManager.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/MyUtil.h"
#include "base/util/NodeHelper.h"
#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Json.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/device/Device.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "game/ui/shop/PopupShopLayerRibbon.h"
#include "game/user/PlayerUser.h"
#include "scene/Intro.h"

using namespace engine;

namespace {
constexpr int kFranchiseEventNotice = 6004;
// Kept as text because the player's franchise id is set as a string; SetFranchiseMap stores it on
// joining and an empty string otherwise.
const char* const kJoinedFranchiseId = "999999";

using replyval::intOf;
using replyval::textOf;

// A sprite of the icon file, scaled so that its content fills `size` exactly; null without a path.
Sprite* iconSprite(const std::string& path, const Size& size) {
    if (path.empty()) return nullptr;
    Sprite* sprite = Sprite::create(path);
    // A file that gives no sprite skips the fitting and returns null too, so callers of the icon
    // getters must expect null even for a number that has a record.
    if (sprite) FitNode(sprite, size);
    return sprite;
}

// Without a running scene, or with a null node, nothing is attached, so callers may pass the
// result of a create call unchecked.
void addToRunningScene(Node* node) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && node) running->addChild(node);
}
}  // namespace

void GameAdaptor::GoGame() {
    if (Intro::IsPlayed()) {
        SceneManager::getInstance()->goUserGame();
    } else {
        SceneManager::getInstance()->goIntro();
    }
}

void GameAdaptor::GoVisit(const std::string& id) {
    SceneManager::getInstance()->goBuddyGame(id);
}

void GameAdaptor::GoLogin() {
    SceneManager::getInstance()->goLogin();
}

void GameAdaptor::Exit() {
    System::Exit();
}

void GameAdaptor::RefreshOptionMenu() {
    Device::messageBox("GameAdaptor : Option changed", "");
}

void GameAdaptor::playEffectSound(const char* file) {
    SoundManager::getInstance()->playSound(file, false);
}

void GameAdaptor::playBackgroundMusic(const char* file) {
    SoundManager::getInstance()->playMusic(file, true);
}

bool GameAdaptor::isPictureVisible() {
    return ConfigManager::getInstance()->isPictureVisible();
}

void GameAdaptor::ChangeProfilePicture(bool changed) {
    if (changed) PlayerUser::getInstance()->updatePhoto();
}

void GameAdaptor::AddBuddy(const std::string& json) {
    Json::Value root;
    // Valid JSON of another kind, such as a list, is turned away as well, since the fields below
    // are read by name. The return after the assertion keeps such data out even where the
    // assertion lets execution go on.
    if (!parseJson(json, &root) || !root.isObject()) {
        GAME_ASSERT(false, "buddy data is not a JSON object");
        return;
    }
    // The login time is converted by ServerManager before it goes into the record, while
    // photo_time is handed over as it came. The help, alba, minigame and visit numbers become
    // flags: 0 or less is false, 3 is true.
    long loginTime = static_cast<long>(replyval::int64Of(root, "login_time"));
    BuddyInfo* info = BuddyInfo::create(
        textOf(root, "id"), textOf(root, "nick"), intOf(root, "type"), intOf(root, "relation"),
        intOf(root, "level"), intOf(root, "help") > 0, intOf(root, "alba") > 0, intOf(root, "minigame") > 0,
        "", intOf(root, "point"), ServerManager::getInstance()->getTime(loginTime),
        static_cast<long>(replyval::int64Of(root, "photo_time")), intOf(root, "visit") > 0);
    if (!info) return;
    BuddyManager* buddies = BuddyManager::getInstance();
    // The list ignores an id it already holds; the record is then not taken over.
    bool known = buddies->getBuddy(info->getId()) != nullptr;
    buddies->addBuddy(info);
    // Only a refused record is deleted here. One that was taken over belongs to the list, and
    // deleting it would leave the list with a dangling pointer.
    if (known) delete info;
}

void GameAdaptor::RemoveBuddy(const std::string& id) {
    BuddyManager::getInstance()->removeBuddyById(id);
}

void GameAdaptor::RemoveBuddyNewMarkAll(int relationType) {
    BuddyManager::getInstance()->removeBuddyNewMarkAll(relationType);
}

std::string GameAdaptor::GetObjectName(int no) {
    ObjectData* object = DataDB::getInstance()->getObjectData(no);
    if (!object) return std::string();
    // An object's name takes two lookups, as it sits in the property record that the object points
    // to; either one missing gives an empty name. The other kinds below carry the name in their
    // own record.
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyData(object->getPropertyNo());
    return property ? property->getName() : std::string();
}

Sprite* GameAdaptor::GetObjectIcon(int no, const Size& size) {
    ObjectData* object = DataDB::getInstance()->getObjectData(no);
    // The icon path comes from the object's own record, so an object without a property record can
    // have an icon and still no name.
    return object ? iconSprite(object->getIconFullPath(), size) : nullptr;
}

std::string GameAdaptor::GetFoodName(int no) {
    FoodData* d = DataDB::getInstance()->getFoodData(no);
    return d ? d->getName() : std::string();
}

Sprite* GameAdaptor::GetFoodIcon(int no, const Size& size) {
    FoodData* d = DataDB::getInstance()->getFoodData(no);
    return d ? iconSprite(d->getIconFullPath(), size) : nullptr;
}

std::string GameAdaptor::GetItemName(int no) {
    ItemData* d = DataDB::getInstance()->getItemData(no);
    return d ? d->getName() : std::string();
}

Sprite* GameAdaptor::GetItemIcon(int no, const Size& size) {
    ItemData* d = DataDB::getInstance()->getItemData(no);
    return d ? iconSprite(d->getIconFullPath(), size) : nullptr;
}

std::string GameAdaptor::GetBackgroundName(int no) {
    BackgroundData* d = DataDB::getInstance()->getBackgroundData(no);
    return d ? d->getName() : std::string();
}

Sprite* GameAdaptor::GetBackgroundIcon(int no, const Size& size) {
    BackgroundData* d = DataDB::getInstance()->getBackgroundData(no);
    return d ? iconSprite(d->getIconFullPath(), size) : nullptr;
}

std::string GameAdaptor::GetCostumeName(int no) {
    CostumeData* d = DataDB::getInstance()->getCostumeData(no);
    return d ? d->getName() : std::string();
}

Sprite* GameAdaptor::GetCostumeIcon(int no, const Size& size) {
    CostumeData* d = DataDB::getInstance()->getCostumeData(no);
    return d ? iconSprite(d->getIconFullPath(), size) : nullptr;
}

std::string GameAdaptor::GetGiftboxName(int no) {
    GiftboxData* d = DataDB::getInstance()->getGiftboxData(no);
    return d ? d->getName() : std::string();
}

Sprite* GameAdaptor::GetGiftboxIcon(int no, const Size& size) {
    GiftboxData* d = DataDB::getInstance()->getGiftboxData(no);
    return d ? iconSprite(d->getIconFullPath(), size) : nullptr;
}

int GameAdaptor::GetFoodNum(int foodNo) {
    return AreaManager::getInstance()->getFoodNum(foodNo);
}

void GameAdaptor::MinusCost(int type, int no, int count) {
    PlayerUser::getInstance()->minusCost(CostInfo(type, no, count));
}

void GameAdaptor::AddReward(int type, int no, long time, int count) {
    bool levelUp = false;
    PlayerUser* player = PlayerUser::getInstance();
    // Applies the reward first and reports through levelUp whether it raised the level. The level
    // is read for the popup only after this call, so the popup gets the level as it stands with
    // the reward counted.
    player->plusReward(RewardInfo(type, no, count), time, &levelUp);
    if (levelUp) addToRunningScene(LevelUpPopupLayer::create(player->getLevel()));
}

Node* GameAdaptor::createRewardLayer(int type, int no, int count, long time) {
    // Only builds the layer: the reward is not credited here, and the caller has to add the
    // returned node to a scene. AddReward is the one that changes the player.
    return RewardAchievePopupLayer::create(RewardInfo(type, no, count), time);
}

Node* GameAdaptor::LibonShop(LibonShopDelegate* delegate) {
    return PopupShopLayerRibbon::create(delegate);
}

void GameAdaptor::CheckAwardAndMissionComplete(const Json::Value& reply) {
    if (!reply.isObject()) return;
    // A reply with a non-zero result leaves the award and mission state as it was, so a failed
    // request cannot overwrite it.
    if (replyval::resultOf(reply) != 0) return;
    bool award = intOf(reply, "award") > 0;
    GameManager* gm = GameManager::getInstance();
    // The list is passed on even when the award flag is false; updateAward receives both and is
    // called for every successful reply.
    gm->updateAward(award, reply["award_list"]);
    gm->updateMission(reply["level_quest"], reply["daily_quest"], reply["event_quest"], reply["jp_quest"]);
}

void GameAdaptor::SetFranchiseMap(bool joined) {
    PlayerUser::getInstance()->setFranchiseId(joined ? kJoinedFranchiseId : "");
}

bool GameAdaptor::checkJpEventFranchiseRunWithNotice() {
    // The edition is tested first, so other editions return before JpEventManager is asked for.
    if (!edition::is(edition::Japan)) return false;
    if (!JpEventManager::getInstance()->isFranchiseRun()) return false;
    addToRunningScene(BasePopupLayer::createWithDB(kFranchiseEventNotice));
    // True tells the caller that the event is running and its notice was created; it does not
    // depend on a running scene being there to hold the notice.
    return true;
}
