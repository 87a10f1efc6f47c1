// The platform framework's way into the game: scene moves, sounds, pictures, the buddy list, names
// and icons of game things, costs and rewards, and two checks for the franchise screens. Static
// operations only; the framework passes plain numbers, texts and JSON and gets the same back.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class LibonShopDelegate;

class GameAdaptor {
public:
    GameAdaptor() = delete;

    // Scene moves.
    static void GoGame();
    static void GoVisit(const std::string& id);
    static void GoLogin();
    static void Exit();

    // Options, sounds and pictures.
    static void RefreshOptionMenu();
    static void playEffectSound(const char* file);
    static void playBackgroundMusic(const char* file);
    static bool isPictureVisible();
    static void ChangeProfilePicture(bool changed);

    // Buddy list. `json` is one buddy object written as JSON text, every value a text.
    static void AddBuddy(const std::string& json);
    static void RemoveBuddy(const std::string& id);
    static void RemoveBuddyNewMarkAll(int relationType);

    // Names and icons of static data records; an icon fills the given size exactly. A number
    // without a record gives the empty name and a null icon.
    static std::string GetObjectName(int no);
    static engine::Sprite* GetObjectIcon(int no, const engine::Size& size);
    static std::string GetFoodName(int no);
    static engine::Sprite* GetFoodIcon(int no, const engine::Size& size);
    static std::string GetItemName(int no);
    static engine::Sprite* GetItemIcon(int no, const engine::Size& size);
    static std::string GetBackgroundName(int no);
    static engine::Sprite* GetBackgroundIcon(int no, const engine::Size& size);
    static std::string GetCostumeName(int no);
    static engine::Sprite* GetCostumeIcon(int no, const engine::Size& size);
    static std::string GetGiftboxName(int no);
    static engine::Sprite* GetGiftboxIcon(int no, const engine::Size& size);
    static int GetFoodNum(int foodNo);

    // Costs and rewards.
    static void MinusCost(int type, int no, int count);
    static void AddReward(int type, int no, long time, int count);
    static engine::Node* createRewardLayer(int type, int no, int count, long time);
    static engine::Node* LibonShop(LibonShopDelegate* delegate);

    // Replies, franchise and event.
    static void CheckAwardAndMissionComplete(const Json::Value& reply);
    static void SetFranchiseMap(bool joined);
    static bool checkJpEventFranchiseRunWithNotice();
};
