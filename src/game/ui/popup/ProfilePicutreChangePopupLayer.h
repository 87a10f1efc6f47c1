// The offer to take the player's Facebook profile picture as the game's profile picture: the picture
// is downloaded when the popup enters and shown over the question; yes uploads its bytes to the image
// server, no closes. Only a picture that decodes is kept for the upload. A download answer that comes
// after the popup has left is dropped; the upload answer reaches it through the packet service, which
// hands it only to a popup still in the running scene.
#pragma once

#include <string>

#include "game/ui/popup/PopupLayer.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine
class GCPictureLayer;

class ProfilePicutreChangePopupLayer : public PopupLayer {
public:
    static constexpr float kPictureSide = 179;

    using PopupLayer::init;
    virtual bool init(const std::string& textureName, const std::string& pictureUrl, const std::string& title,
                      const std::string& message);

    void requestGetImage(const std::string& pictureUrl);
    void responseGetPicture(engine::HttpClient* client, engine::HttpResponse* response);
    // The upload of the kept bytes; nothing without a decoded picture.
    void setPhotoImage();
    // The upload's answers: stored, and not stored.
    void setPhotoImageComplete();
    void setPhotoImageFail();
    // Yes and no; the sender is not used.
    void menuOkCallback(engine::Ref* sender);
    void menuCancelCallback(engine::Ref* sender);

    void onEnter() override;
    void onExit() override;

    const std::string& getTextureName() const { return _textureName; }
    const std::string& getPictureUrl() const { return _pictureUrl; }
    const std::string& getPictureBytes() const { return _pictureBytes; }
    GCPictureLayer* getPicture() const { return _picture; }

protected:
    ProfilePicutreChangePopupLayer() = default;

private:
    void showWheel();
    void hideWheel();

    std::string _textureName;
    std::string _pictureUrl;
    std::string _pictureBytes;
    GCPictureLayer* _picture = nullptr;
    // The progress wheels this popup has shown and not yet hidden.
    int _wheels = 0;
};

class ProfilePicutreChangePopupLayerFacebook : public ProfilePicutreChangePopupLayer {
public:
    static constexpr int kRow = 7001;

    // Null when the popup-table row is missing or the frame fails.
    static ProfilePicutreChangePopupLayerFacebook* create(const std::string& facebookUserId,
                                                          const std::string& pictureUrl);

    using ProfilePicutreChangePopupLayer::init;
    virtual bool init(const std::string& facebookUserId, const std::string& pictureUrl);
};
