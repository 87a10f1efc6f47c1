// The join-request popup: the applicant's picture, nickname, level, relation awning and request
// message, answered with accept or reject; after an answer the opener's callback gets the number
// the popup was made with, and the popup closes.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCLevelLayer;
class GCPictureButtonLayer;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class FranChiseAccept : public GCPopUp {
public:
    using Done = std::function<void(int)>;

    static FranChiseAccept* create(const std::string& userId, int value, const Done& callback);

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    void requestAcceptInfo();
    // The applicant's data (request type 74).
    virtual void setJsonData(const Json::Value& reply);
    // The answer was taken (request type 75).
    virtual void completeAcceptAndReject();
    void clickAccept(engine::Ref* sender, EventType event);
    void clickReject(engine::Ref* sender, EventType event);

    engine::Sprite* getAwningSprite() const { return awningSprite; }
    GCPictureButtonLayer* getPictureButton() const { return pictureButton; }
    engine::Label* getNicknameLabel() const { return nicknameLabel; }
    engine::Label* getMessageLabel() const { return messageLabel; }
    GCLevelLayer* getLevelBadge() const { return levelBadge; }
    const std::string& getTargetUserId() const { return targetUserId; }
    int getCallbackValue() const { return callbackValue; }

protected:
    FranChiseAccept() = default;
    // The popup built, no request sent.
    bool start(const std::string& userId, int value, const Done& callback);

private:
    void answer(int action);

    engine::Sprite* awningSprite = nullptr;
    GCPictureButtonLayer* pictureButton = nullptr;
    engine::Label* nicknameLabel = nullptr;
    engine::Label* messageLabel = nullptr;
    std::string targetUserId;
    GCLevelLayer* levelBadge = nullptr;
    Done doneCallback;
    int callbackValue = 0;
};
