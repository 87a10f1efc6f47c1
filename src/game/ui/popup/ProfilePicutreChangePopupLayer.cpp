/*
 * Shows a downloaded picture with a yes/no question and uploads the same bytes when the player
 * agrees. Entering the scene starts the download; a picture that decodes replaces the shown one
 * and its bytes are kept, and yes sends those bytes. Both requests show a progress wheel, and a
 * counter of open wheels lets onExit hide those still unanswered. The class at the end takes the
 * title and question from a popup-table row.
 */
#include "game/ui/popup/ProfilePicutreChangePopupLayer.h"

#include <memory>

#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Log.h"
#include "engine/network/HttpResponse.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "platform/ProgressManager.h"

using namespace engine;
using popupkit::fromMid;
namespace anchor = popupkit::anchor;

namespace {

const Size kSize(1000, 766);
constexpr int kQuestionStyle = 58;
constexpr float kQuestionMargin = 168;
constexpr int kSoundYes = 32;
constexpr int kSoundNo = 28;

const popupkit::Placement kPicture{"picture", 0, anchor::kCentre, fromMid(0, 492)};
const popupkit::Placement kQuestion{"question", kQuestionStyle, anchor::kCentre, fromMid(0, 300)};
const popupkit::Placement kNo{"popup_btn_no", 0, anchor::kMidBottom, fromMid(-250, 26)};
const popupkit::Placement kYes{"popup_btn_yes", 0, anchor::kMidBottom, fromMid(250, 26)};

// The picture of the bytes, or null when they do not decode.
Image* decoded(const std::string& bytes) {
    // A new image starts with one reference owned here. On success autorelease gives that
    // reference up later, so the caller must retain the image or use it at once; on failure
    // release drops it immediately.
    auto* image = new Image();
    if (image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        image->autorelease();
        return image;
    }
    image->release();
    return nullptr;
}

}  // namespace

// ---- the behaviour ----

bool ProfilePicutreChangePopupLayer::init(const std::string& textureName, const std::string& pictureUrl,
                                          const std::string& title, const std::string& message) {
    // The close button is hidden, which leaves yes, no and the inherited back key as the ways to
    // act on the popup.
    if (!PopupLayer::init(kSize, title, false)) return false;
    _textureName = textureName;
    _pictureUrl = pictureUrl;
    const Rect r = getTableRect();

    _picture = GCPictureLayer::create(_textureName);
    if (_picture) _picture->fitSize(Size(kPictureSide, kPictureSide));
    popupkit::place(this, r, kPicture, _picture);
    popupkit::placeLabel(this, r, kQuestion, message, r.size.width - kQuestionMargin);

    Vector<MenuItem*> items;
    const std::pair<const popupkit::Placement*, ccMenuCallback> buttons[] = {
        {&kNo, [this](Ref* s) { menuCancelCallback(s); }},
        {&kYes, [this](Ref* s) { menuOkCallback(s); }},
    };
    for (const auto& b : buttons) {
        // The element name serves twice: as the placement's name and, with \".png\" added, as the
        // picture frame.
        MenuItemSprite* item = popupart::frameButton(std::string(b.first->element) + ".png", b.second);
        // No parent is passed because the item is added through the menu below; this call is for
        // its position.
        popupkit::place(nullptr, r, *b.first, item);
        if (item) items.pushBack(item);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void ProfilePicutreChangePopupLayer::onEnter() {
    PopupLayer::onEnter();
    // Requested on entering and not in init, since onExit takes the texture out of the cache and
    // drops the wheels.
    requestGetImage(_pictureUrl);
}

void ProfilePicutreChangePopupLayer::onExit() {
    // The texture was cached under this popup's own key, so it is taken out again when the popup
    // leaves.
    if (!_textureName.empty()) TextureCache::getInstance()->removeTextureForKey(_textureName);
    // A download or upload still out will not reach this popup: its wheel ends here.
    while (_wheels > 0) hideWheel();
    PopupLayer::onExit();
}

void ProfilePicutreChangePopupLayer::showWheel() {
    // The count mirrors the wheels this popup has opened. With a download and an upload both
    // unanswered it is 2, and onExit hides two.
    ++_wheels;
    ProgressManager::getInstance()->showProgressWheel();
}

void ProfilePicutreChangePopupLayer::hideWheel() {
    if (_wheels > 0) --_wheels;
    ProgressManager::getInstance()->hideProgressWheel();
}

void ProfilePicutreChangePopupLayer::requestGetImage(const std::string& pictureUrl) {
    // Held until the answer; an answer after the popup has left is dropped.
    retain();
    // The deleter releases instead of deleting, which pairs with the retain above. It runs once,
    // when the last copy of the callback is destroyed, so the reference is also returned if the
    // callback is dropped without being called.
    std::shared_ptr<ProfilePicutreChangePopupLayer> keep(
        this, [](ProfilePicutreChangePopupLayer* p) { p->release(); });
    GCPacketUtil::getInstance()->requestGetImageByUrl(
        pictureUrl,
        [keep](HttpClient* client, HttpResponse* response) {
            // No wheel is hidden on this path, because onExit has already hidden those that were
            // open.
            if (!keep->isRunning()) {
                log("ProfilePicutreChangePopupLayer: the popup has left; picture dropped");
                return;
            }
            keep->responseGetPicture(client, response);
        },
        "");
    showWheel();
}

void ProfilePicutreChangePopupLayer::responseGetPicture(HttpClient*, HttpResponse* response) {
    std::string bytes;
    // Only a picture is kept: an error page would otherwise be uploaded as the player's picture.
    Image* image = nullptr;
    // Three conditions must hold: the reply parses, the body is not empty and the bytes decode.
    // Otherwise image stays null and the picture shown so far remains.
    if (GCHttpClientHelper::parseGetPhoto(response, bytes) && !bytes.empty()) image = decoded(bytes);
    if (image) {
        TextureCache* cache = TextureCache::getInstance();
        // An earlier texture under the same key is removed first, so the new image can take its
        // place.
        cache->removeTextureForKey(_textureName);
        Texture2D* texture = cache->addImage(image, _textureName);
        if (texture && _picture) {
            // Bytes are stored only together with changing the shown picture, so what yes uploads
            // is what the player sees. The move comes last because decoding needed the bytes.
            _pictureBytes = std::move(bytes);
            _picture->changeImage(
                SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
        }
    }
    // Reached whether or not the picture was usable, so the wheel from requestGetImage is closed
    // in either case.
    hideWheel();
}

void ProfilePicutreChangePopupLayer::menuOkCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundYes, false);
    // While no picture has been kept this returns without a request, and the popup stays open
    // after the sound.
    setPhotoImage();
}

void ProfilePicutreChangePopupLayer::setPhotoImage() {
    if (_pictureBytes.empty()) return;
    GCPacketUtil::getInstance()->requestSetImage(this, _pictureBytes.data(),
                                                 static_cast<int>(_pictureBytes.size()));
    showWheel();
}

void ProfilePicutreChangePopupLayer::setPhotoImageComplete() {
    PlayerUser::getInstance()->updatePhoto();
    // Hidden before closing, so that onExit does not count this wheel again. The failure path does
    // the same but leaves the player's photo as it was.
    hideWheel();
    closeWithAnim();
}

void ProfilePicutreChangePopupLayer::setPhotoImageFail() {
    hideWheel();
    closeWithAnim();
}

void ProfilePicutreChangePopupLayer::menuCancelCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundNo, false);
    closeWithAnim();
}

// ---- the Facebook picture ----

ProfilePicutreChangePopupLayerFacebook* ProfilePicutreChangePopupLayerFacebook::create(
    const std::string& facebookUserId, const std::string& pictureUrl) {
    return createWithInit<ProfilePicutreChangePopupLayerFacebook>(facebookUserId, pictureUrl);
}

bool ProfilePicutreChangePopupLayerFacebook::init(const std::string& facebookUserId,
                                                  const std::string& pictureUrl) {
    PopupData* row = popupkit::rowOf(kRow, __func__);
    if (!row) return false;
    // The user id doubles as the texture's cache key.
    if (!ProfilePicutreChangePopupLayer::init(facebookUserId, pictureUrl, row->getTitle(), row->getMsg()))
        return false;
    // Set once the frame is built and before the popup enters the scene, so the journal line
    // carries row 7001.
    _popupNo = kRow;
    return true;
}
