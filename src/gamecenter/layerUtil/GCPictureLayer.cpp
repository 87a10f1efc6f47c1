/*
 * Shows a player's picture as three stacked sprites (photo, character and frame) and keeps the
 * photo in step with the picture cache and the image server. A request derives a texture key and a
 * URL from the user id, tries PictureDB, and otherwise asks PictureManager, whose answer comes
 * back through onPictureUpdateTexture and is matched by key. Photo and character are alternatives
 * chosen by the picture-visibility setting, and both are fitted inside the frame's margin. The
 * button class holds such a layer in a menu item, forwards requests to it and opens a mini-profile
 * when tapped.
 */
#include "gamecenter/layerUtil/GCPictureLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureDB.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCCommonUtil.h"

namespace {
constexpr int kProfileImages = 4;
const char* const kPlaceholder = "blank_picture_user.png";
const char* const kFrame = "picutre_round_rect.png";

engine::Sprite* profileSprite(const char* name) {
    return engine::Sprite::createOrPlaceholder(GCCommonUtil::gcImageFilePath(kProfileImages, name));
}
engine::Vec2 centreOf(const engine::Size& size) {
    return engine::Vec2(size.width / 2, size.height / 2);
}
}  // namespace

// The manager is handed this object itself, so the destructor has to detach it again. That also
// covers a layer which create deletes after a failed init.
GCPictureLayer::GCPictureLayer() {
    PictureManager::getInstance()->attach(this);
}

GCPictureLayer::~GCPictureLayer() {
    PictureManager::getInstance()->detach(this);
}

GCPictureLayer* GCPictureLayer::create(const std::string& userId) {
    auto* layer = new GCPictureLayer();
    if (!layer->initWithUser(userId)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GCPictureLayer::initWithUser(const std::string& id) {
    if (!engine::LayerColor::init()) return false;
    // Stored before setImage, which builds the character picture's path from it.
    userId = id;
    setIgnoreAnchorPointForPosition(false);
    setImage();
    return true;
}

void GCPictureLayer::setImage() {
    photoSprite = profileSprite(kPlaceholder);
    characterSprite =
        engine::Sprite::createOrPlaceholder(PictureManager::getInstance()->getCharacterImageFilePath(userId));
    characterSprite->setVisible(false);
    frameSprite = profileSprite(kFrame);
    // Added in this order so that the frame lies over both pictures.
    addChild(photoSprite);
    addChild(characterSprite);
    addChild(frameSprite);
    const engine::Size size = frameSprite->getContentSize();
    setContentSize(size);
    for (engine::Sprite* sprite : {photoSprite, characterSprite, frameSprite})
        sprite->setPosition(centreOf(size));
    // Measured before any fitting, with the placeholder standing in for the photos to come: a
    // frame 200 wide and a placeholder 180 wide give a margin of 20.
    innerMarginWidth = size.width - photoSprite->getContentSize().width;
    innerMarginHeight = size.height - photoSprite->getContentSize().height;
    // The sprites start out in the state for visible pictures, so only the switched-off case has
    // to be applied.
    if (!ConfigManager::getInstance()->isPictureVisible()) onPictureUpdateVisible(false);
}

// The margin follows the frame's scale. With a margin of 20 and a frame scaled to 0.5 in a layer
// 100 wide, the picture gets 100 - 20 * 0.5 = 90.
engine::Size GCPictureLayer::innerSize() const {
    const engine::Size size = getContentSize();
    return engine::Size(size.width - innerMarginWidth * frameSprite->getScaleX(),
                        size.height - innerMarginHeight * frameSprite->getScaleY());
}

void GCPictureLayer::fitInner(engine::Sprite* sprite) {
    GCCommonUtil::fitNode(sprite, innerSize());
    sprite->setPosition(centreOf(getContentSize()));
}

void GCPictureLayer::changeImage(engine::SpriteFrame* frame) {
    if (frame) {
        photoSprite->setSpriteFrame(frame);
        empty = false;
    } else {
        // A new placeholder sprite is made only to lend its sprite frame; photoSprite stays the
        // same child, so its visibility is kept.
        photoSprite->setSpriteFrame(profileSprite(kPlaceholder)->getSpriteFrame());
        empty = true;
    }
    // The new image may differ in size from the old one, so the fit is redone after the swap.
    fitInner(photoSprite);
}

void GCPictureLayer::changeCharacterImage(engine::SpriteFrame* frame) {
    if (!frame) {
        frame =
            engine::Sprite::createOrPlaceholder(PictureManager::getInstance()->getCharacterImageFilePath(""))
                ->getSpriteFrame();
    }
    characterSprite->setSpriteFrame(frame);
    fitInner(characterSprite);
}

void GCPictureLayer::showCharacterOf(const std::string& id) {
    characterSprite->setSpriteFrame(
        engine::Sprite::createOrPlaceholder(PictureManager::getInstance()->getCharacterImageFilePath(id))
            ->getSpriteFrame());
    fitInner(characterSprite);
}

// The content size and the frame's scale come first because innerSize reads both when the two
// pictures are fitted.
void GCPictureLayer::fitSize(const engine::Size& size) {
    setContentSize(size);
    GCCommonUtil::fitNode(frameSprite, size);
    frameSprite->setPosition(centreOf(size));
    fitInner(photoSprite);
    fitInner(characterSprite);
}

// For id 42 the small key is PS42 and the big one PB42, so the two sizes never share a key.
std::string GCPictureLayer::makeTextureKey(const std::string& id, bool small) {
    return (small ? "PS" : "PB") + id;
}

// The path carries the MD5 of the id, while the texture key carries the id itself. Nothing is
// inserted after the server string, so it has to bring its own separator.
std::string GCPictureLayer::makeUrl(const std::string& id, bool small) {
    return GCInfo::getInstance()->getImageServer() + (small ? "PS/" : "PB/") + GCCommonUtil::md5(id);
}

// A hit shows the whole cached texture and takes over its stored time. A miss or an empty key
// leaves the picture and updateTime as they were.
bool GCPictureLayer::checkTextureForKey(const std::string& key) {
    if (key.empty()) return false;
    engine::Texture2D* texture = PictureDB::getInstance()->getItemTexture(key);
    if (!texture) return false;
    changeImage(engine::SpriteFrame::createWithTexture(
        texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize())));
    updateTime = PictureDB::getInstance()->getItemUpdateTime(key);
    return true;
}

void GCPictureLayer::requestGetPicture(bool small) {
    // The key is replaced before asking, because onPictureUpdateTexture accepts only the current
    // one. A late answer for the previous user or size is dropped that way.
    textureKey = makeTextureKey(userId, small);
    pictureUrl = makeUrl(userId, small);
    if (checkTextureForKey(textureKey)) return;
    PictureManager::getInstance()->requestGetImage(textureKey, pictureUrl, 0);
}

void GCPictureLayer::requestGetPicture(const std::string& id, bool small) {
    setUserId(id);
    // The placeholder goes up first, so the previous player's photo does not stand under the new
    // id while the request runs.
    changeImage(nullptr);
    requestGetPicture(small);
}

// Changes only the id and the character picture. The photo, key and URL still belong to the former
// id until the next request.
void GCPictureLayer::setUserId(const std::string& id) {
    userId = id;
    showCharacterOf(id);
}

// Repeats the last request with the key and URL it left behind, passing the caller's time instead
// of 0 and skipping checkTextureForKey.
void GCPictureLayer::requestGetPictureUpdate(long time) {
    GAME_ASSERT(!(userId.empty() && textureKey.empty() && pictureUrl.empty()), "no picture to update");
    PictureManager::getInstance()->requestGetImage(textureKey, pictureUrl, time);
}

void GCPictureLayer::requestGetPictureUpdateWithoutDB(bool small) {
    GAME_ASSERT(!userId.empty(), "no user id");
    textureKey = makeTextureKey(userId, small);
    pictureUrl = makeUrl(userId, small);
    // With no cache lookup beforehand, the picture on show stays until an answer arrives.
    PictureManager::getInstance()->requestGetImageWithoutDB(textureKey, pictureUrl, 0);
}

void GCPictureLayer::requestGetPictureByUrl(const std::string& url) {
    // The given URL is filed under the user's small-picture key. If that key is already cached,
    // the cached picture is shown and the URL is not requested.
    textureKey = makeTextureKey(userId, true);
    pictureUrl = url;
    if (checkTextureForKey(textureKey)) return;
    PictureManager::getInstance()->requestGetImage(textureKey, pictureUrl, 0);
}

void GCPictureLayer::onPictureUpdateTexture(const std::string& key, engine::Texture2D* texture, long time) {
    if (key != textureKey || !texture) return;
    updateTime = time;
    changeImage(engine::SpriteFrame::createWithTexture(
        texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize())));
}

// The frame is left alone, so it surrounds whichever picture is showing.
void GCPictureLayer::onPictureUpdateVisible(bool visible) {
    photoSprite->setVisible(visible);
    characterSprite->setVisible(!visible);
}

GCPictureButtonLayer* GCPictureButtonLayer::create(const std::string& userId, const TapCallback& callback) {
    auto* button = new GCPictureButtonLayer();
    if (!button->engine::LayerColor::init()) {
        delete button;
        return nullptr;
    }
    button->tapCallback = callback;
    button->setIgnoreAnchorPointForPosition(false);
    button->setImage(userId);
    button->autorelease();
    return button;
}

void GCPictureButtonLayer::setImage(const std::string& userId) {
    picture = GCPictureLayer::create(userId);
    setContentSize(picture->getContentSize());
    // The picture layer itself is the item's normal image, and there is no selected one. The
    // callback captures this, and the item sits in a menu that is a child of this layer.
    menuItem =
        engine::MenuItemSprite::create(picture, nullptr, [this](engine::Ref* sender) { click(sender); });
    menuItem->setName("picture_" + userId);
    menuItem->setPosition(centreOf(getContentSize()));
    menu = GCScrollMenu::create();
    menu->setPosition(engine::Vec2::ZERO);
    menu->setContentSize(menuItem->getContentSize());
    menu->addChild(menuItem);
    addChild(menu);
}

void GCPictureButtonLayer::setUserId(const std::string& userId) {
    picture->setUserId(userId);
}
void GCPictureButtonLayer::requestGetPicture(bool small) {
    picture->requestGetPicture(small);
}
void GCPictureButtonLayer::requestGetPicture(const std::string& userId, bool small) {
    picture->requestGetPicture(userId, small);
}
void GCPictureButtonLayer::requestGetPictureByUrl(const std::string& url) {
    picture->requestGetPictureByUrl(url);
}

void GCPictureButtonLayer::fitSize(const engine::Size& size) {
    setContentSize(size);
    menu->setContentSize(size);
    // Fits the menu item as a whole; the picture's own fitSize is not involved.
    GCCommonUtil::fitNode(menuItem, size);
    menuItem->setPosition(centreOf(size));
}

void GCPictureButtonLayer::click(engine::Ref*) {
    engine::log("GCPictureButtonLayer Click");
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // Read at the time of the tap, so a setUserId after creation changes whose profile opens.
    const std::string& id = picture->getUserId();
    engine::Layer* popup = nullptr;
    if (edition::is(edition::Japan)) {
        popup = GCMiniProfilePopUpJp::create(id, tapCallback);
    } else {
        popup = GCMiniProfilePopUp::create(id, tapCallback);
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // tapCallback has been handed to the popup rather than called here. With no running scene,
    // nothing is shown.
    if (popup && scene) scene->addChild(popup);
}
