// The notice that a friend was added: the new friend's picture, level and nickname, and a button to
// visit the friend's shop.
#pragma once

#include <json/json.h>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCLevelLayer;
class GCPictureLayer;

class GCCompleteFriend : public GCPopUp {
public:
    // Null when the frame cannot be made. The caller fills it (setData) and adds it to the scene.
    static GCCompleteFriend* create();

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    // The add-friend reply's "buddy" object ("id", "level", "nick"); an empty one changes nothing.
    void setData(const Json::Value& buddy);
    void goVisit();

    GCPictureLayer* getPictureLayer() const { return pictureLayer; }
    GCLevelLayer* getLevelLayer() const { return levelLayer; }
    engine::Label* getNicknameLabel() const { return nicknameLabel; }
    engine::Label* getNoticeLabel() const { return noticeLabel; }

private:
    GCLevelLayer* levelLayer = nullptr;
    GCPictureLayer* pictureLayer = nullptr;
    engine::Label* nicknameLabel = nullptr;
    engine::Label* noticeLabel = nullptr;
};
