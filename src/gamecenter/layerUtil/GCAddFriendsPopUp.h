// The players who follow the player, after the game login: each row with the follower's picture,
// nickname and level and a button to add the follower as a friend. Removes itself unseen when the
// reply lists no follower. The favourites popup is the same body over another list.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCScrollView;
namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

// One follower row; also the rows of the favourites popup.
class GCAddFreindsNode : public engine::LayerColor {
public:
    static GCAddFreindsNode* create(const std::string& userId, const std::string& nickname, int level,
                                    int relation);

    void setImage(const std::string& userId, const std::string& nickname, int level, int relation);
    // Relation 0 or 2: the add button; 1 or 3: the added mark; any other: neither.
    void refreshButton(int relation);
    void clickAddFriend(engine::Ref* sender);
    // The mini-profile's close report "<user id>/<relation>".
    void closeMiniProfile(engine::Ref* report);

    engine::MenuItemSprite* getAddButton() const { return addButton; }
    engine::Sprite* getAddedMark() const { return addedMark; }

private:
    engine::MenuItemSprite* addButton = nullptr;
    engine::Sprite* addedMark = nullptr;
};

class GCAddFriendsPopUp : public GCPopUp {
public:
    // Null when the frame cannot be made; `onClose` is the frame's close callback.
    static GCAddFriendsPopUp* create(const Json::Value& reply, const std::function<void()>& onClose);

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    // Fills the list from the reply's "follower" array; an empty one removes the popup unseen.
    void pareseJson(const Json::Value& reply);

    GCScrollView* getScrollView() const { return scrollView; }

protected:
    // The reply's list under `key`, titled with game-center text `title`.
    explicit GCAddFriendsPopUp(const char* key = "follower", int title = 271)
        : listKey(key), titleText(title) {}
    // Runs the frame's init on `popup` and fills it; null (the popup deleted) when init fails.
    template <class P>
    static P* make(P* popup, const Json::Value& reply, const std::function<void()>& onClose) {
        if (!popup->init("", "", "", Callback(), onClose)) {
            delete popup;
            return nullptr;
        }
        popup->pareseJson(reply);
        popup->autorelease();
        return popup;
    }

private:
    const char* listKey;
    int titleText;
    GCScrollView* scrollView = nullptr;
};
