// The profile card of a shop scene's top-left corner: the owner's picture under a cover, the level
// above it, the nickname below it, a new mark at the picture's corner and, in a visited shop, the
// owner's mention in a balloon below the card. A tap on the picture runs the given callback.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Node.h"
#include "game/user/PlayerObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class TextBalloon;
class UserPhoto;

class ProfileBar : public engine::Node {
public:
    virtual void updatePhoto();
    // At most 7 characters; a longer name shows 6 and the ellipsis text.
    virtual void setNickName(const std::string& text);
    virtual void setLevel(int level);
    // Replaces an earlier mention; at most 60 characters.
    virtual void setMention(const std::string& text);
    // The level argument is not shown: the level reads "L0" until setLevel.
    virtual bool init(const std::string& userId, const std::string& nickname, int level,
                      const engine::ccMenuCallback& callback);
    using engine::Node::init;

    void setNewMark(bool visible);

    UserPhoto* getPhoto() const { return _photo; }
    engine::Label* getNickNameLabel() const { return _nickname; }
    engine::Label* getLevelLabel() const { return _level; }
    TextBalloon* getMentionBalloon() const { return _mention; }
    engine::Sprite* getNewMark() const { return _newMark; }

private:
    UserPhoto* _photo = nullptr;
    engine::Label* _nickname = nullptr;
    engine::Label* _level = nullptr;
    TextBalloon* _mention = nullptr;
    engine::Sprite* _newMark = nullptr;
};

// The player's own card: follows the player's picture, nickname and level while it lives.
class PlayerProfileBar : public ProfileBar,
                         public IPlayerPhotoObserver,
                         public IPlayerNickNameObserver,
                         public IPlayerLevelObserver {
public:
    static PlayerProfileBar* create(const std::string& userId, const std::string& nickname, int level);
    static PlayerProfileBar* createWithCallback(const std::string& userId, const std::string& nickname,
                                                int level, const engine::ccMenuCallback& callback);
    PlayerProfileBar();
    ~PlayerProfileBar() override;

    void onPlayerPhotoUpdate() override;
    void onPlayerNickNameUpdate(const std::string& nickName) override;
    void onPlayerLevelUpdate(int level) override;
};

// A visited owner's card: the scene sets its nickname, level and mention from the visit reply.
class BuddyProfileBar : public ProfileBar {
public:
    static BuddyProfileBar* create(const std::string& userId, const std::string& nickname, int level);
    static BuddyProfileBar* createWithCallback(const std::string& userId, const std::string& nickname,
                                               int level, const engine::ccMenuCallback& callback);
};
