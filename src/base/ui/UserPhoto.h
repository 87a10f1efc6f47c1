// A player's profile photo of a given size, tappable when a callback is given, and the player card
// (photo, name plate, nickname, level and the relation or game-master cover).
#pragma once

#include <string>

#include "common/UserInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Node.h"

class GCPictureLayer;
namespace engine {
class Label;
}

class UserPhoto : public engine::Node {
public:
    // Null on failure. Unless deferred, the photo is requested at once.
    static UserPhoto* create(const std::string& userId, const engine::Size& size,
                             const engine::ccMenuCallback& callback, bool deferred);
    virtual bool init(const std::string& userId, const engine::Size& size,
                      const engine::ccMenuCallback& callback, bool deferred);
    using engine::Node::init;

    void request();
    // Fetches the photo again for the update time. Node's update(float) stays beside it, so a call
    // of this one passes a long.
    using engine::Node::update;
    void update(long time);
    // Fetches again only when the photo shown is older than the time.
    void updateWithCheck(long time);
    bool isEmpty() const;

    GCPictureLayer* getPictureLayer() const { return _picture; }
    // The invisible tap item named by the user id; null without a callback.
    engine::MenuItem* getTapItem() const { return _tapItem; }

private:
    GCPictureLayer* _picture = nullptr;
    engine::MenuItem* _tapItem = nullptr;
};

class UserBar : public engine::Sprite {
public:
    static UserBar* create(const std::string& userId, const std::string& nickname, int userType,
                           int relationType, int level, const engine::ccMenuCallback& callback);
    static UserBar* create(const UserInfo& info, const engine::ccMenuCallback& callback);

    virtual void setNickName(const std::string& name);
    // Game-master accounts (types 8 and 9) keep their cover; others get the relation's cover at the
    // card's top edge.
    virtual void setRelationType(int relationType);
    // Empty for 0 or less, else "L" and the commified level.
    virtual void setLevel(int level);
    virtual bool init(const std::string& userId, const std::string& nickname, int userType, int relationType,
                      int level, const engine::ccMenuCallback& callback);
    using engine::Sprite::init;

    UserPhoto* getPhoto() const { return _photo; }
    engine::Node* getCoverHolder() const { return _coverHolder; }
    engine::Label* getNickNameLabel() const { return _nickname; }
    engine::Label* getLevelLabel() const { return _level; }
    // The cover frame's name for a user type and relation.
    static const char* coverFrameName(int userType, int relationType);

private:
    void placeCover(float y);

    int _userType = 0;
    int _relationType = 0;
    UserPhoto* _photo = nullptr;
    engine::Node* _coverHolder = nullptr;
    engine::Label* _nickname = nullptr;
    engine::Label* _level = nullptr;
};
