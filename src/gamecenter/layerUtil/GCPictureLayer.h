// A player's profile picture in its rounded frame: the placeholder until the photo is found in the
// picture cache or arrives from the image server, and the player's character picture while pictures
// are switched off. GCPictureButtonLayer wraps one in a scroll-aware button that opens the player's
// mini-profile.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/Ref.h"
#include "game/manager/PictureManager.h"

namespace engine {
class Sprite;
class SpriteFrame;
class MenuItemSprite;
}  // namespace engine
class GCScrollMenu;

class GCPictureLayer : public engine::LayerColor, public IPictureObserver {
public:
    static GCPictureLayer* create(const std::string& userId);
    ~GCPictureLayer() override;

    void setImage();
    // Null puts the placeholder back (and marks the layer empty).
    void changeImage(engine::SpriteFrame* frame);
    // Null shows the character picture of the empty user id.
    void changeCharacterImage(engine::SpriteFrame* frame);
    void fitSize(const engine::Size& size);

    void requestGetPicture(bool small);
    void requestGetPicture(const std::string& userId, bool small);
    void requestGetPictureUpdate(long updateTime);
    void requestGetPictureUpdateWithoutDB(bool small);
    void requestGetPictureByUrl(const std::string& url);

    static std::string makeTextureKey(const std::string& userId, bool small);
    static std::string makeUrl(const std::string& userId, bool small);
    bool checkTextureForKey(const std::string& key);

    void setUserId(const std::string& userId);
    const std::string& getUserId() const { return userId; }
    long getUpdateTime() const { return updateTime; }
    bool isEmpty() const { return empty; }
    const std::string& getTextureKey() const { return textureKey; }
    const std::string& getPictureUrl() const { return pictureUrl; }
    engine::Sprite* getPhotoSprite() const { return photoSprite; }
    engine::Sprite* getCharacterSprite() const { return characterSprite; }
    engine::Sprite* getFrameSprite() const { return frameSprite; }

    virtual void onPictureUpdateTexture(const std::string& key, engine::Texture2D* texture,
                                        long updateTime) override;
    virtual void onPictureUpdateVisible(bool visible) override;

private:
    GCPictureLayer();
    bool initWithUser(const std::string& id);
    engine::Size innerSize() const;
    void fitInner(engine::Sprite* sprite);
    void showCharacterOf(const std::string& id);

    std::string userId;
    std::string textureKey;
    std::string pictureUrl;
    long updateTime = 0;
    engine::Sprite* photoSprite = nullptr;
    engine::Sprite* characterSprite = nullptr;
    engine::Sprite* frameSprite = nullptr;
    float innerMarginWidth = 0;
    float innerMarginHeight = 0;
    bool empty = true;
};

class GCPictureButtonLayer : public engine::LayerColor {
public:
    using TapCallback = std::function<void(engine::Ref*)>;
    static GCPictureButtonLayer* create(const std::string& userId, const TapCallback& callback);

    void setImage(const std::string& userId);
    void setUserId(const std::string& userId);
    void requestGetPicture(bool small);
    void requestGetPicture(const std::string& userId, bool small);
    void requestGetPictureByUrl(const std::string& url);
    void fitSize(const engine::Size& size);
    void click(engine::Ref* sender);

    GCPictureLayer* getPicture() const { return picture; }
    engine::MenuItemSprite* getMenuItem() const { return menuItem; }
    GCScrollMenu* getMenu() const { return menu; }

private:
    GCPictureButtonLayer() = default;
    GCPictureLayer* picture = nullptr;
    engine::MenuItemSprite* menuItem = nullptr;
    GCScrollMenu* menu = nullptr;
    TapCallback tapCallback;
};
