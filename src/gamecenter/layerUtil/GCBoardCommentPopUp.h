// The comments under one board post as speech bubbles, with delete buttons where the server allows
// and a write button; every write or delete reloads the comments.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class GCScrollView;

class GCBoardCommentPopUp : public GCBigPopUp, public GCEditBoxLayerDelegate {
public:
    static GCBoardCommentPopUp* create(int boardType, const std::string& title, const BoardData& post,
                                       const std::function<void()>& exitCallback);

    // Builds the frame, then asks for the comments.
    void setImage();
    void requestCommentData();
    // The comments of the post (request type 44).
    void setJsonData(const Json::Value& reply);
    void addList(const BoardCommentData& comment);
    void clickDelete(engine::Ref* sender);
    void clickWrite(engine::Ref* sender, EventType event);
    void clickClose(engine::Ref* sender, EventType event) override;
    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    GCScrollView* getScrollView() const { return scrollView; }

private:
    GCBoardCommentPopUp() = default;
    using GCPopUp::setImage;

    GCScrollView* scrollView = nullptr;
    BoardData postData;
    int boardType = 0;
    std::string titleText;
    engine::extension::ControlButton* writeButton = nullptr;
    std::function<void()> exitCallback;
};
