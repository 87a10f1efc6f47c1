// One row of the inbox, guestbook and board lists: the writer's picture button, nickname, text and
// how long ago it was written, with the new mark, the tiny captioned button, the delete button and
// the comment count as the record's flags say.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "gamecenter/GCJsonRecords.h"

namespace engine {
class Sprite;
}
class GCPictureButtonLayer;

// The private constructor leaves create as the way for callers to get a row, so a row they hold
// has already been through setImage.
class GCListLayer : public engine::LayerColor {
public:
    static GCListLayer* create(const InfoListData& data, const std::string& blocked,
                               const std::string& unblocked, const engine::ccMenuCallback& button,
                               const engine::ccMenuCallback& close, const engine::ccMenuCallback& bg);
    static GCListLayer* create(const BoardData& data, const std::string& blocked,
                               const std::string& unblocked, const engine::ccMenuCallback& button,
                               const engine::ccMenuCallback& close, const engine::ccMenuCallback& bg);

    // Refreshes the stored fields only. Labels, picture and button visibility were fixed by
    // setImage and do not follow a later call.
    void changeData(const InfoListData& data);
    void changeData(const BoardData& data);
    void setImage();
    void clickButton(engine::Ref* sender);
    void clickClose(engine::Ref* sender);
    void clickBg(engine::Ref* sender);
    // The reference is to the row's own copy of the record. Editing it does not touch the separate
    // fields such as nickText or blockFlag, which changeData copied out.
    InfoListData& getListData() { return listData; }
    BoardData& getBoardData() { return boardData; }
    void setNew(bool shown);

    engine::Sprite* getNewMark() const { return newMark; }
    engine::MenuItem* getTinyButton() const { return tinyButton; }
    engine::MenuItem* getDeleteButton() const { return deleteButton; }
    engine::MenuItem* getRowButton() const { return rowButton; }
    GCPictureButtonLayer* getPicture() const { return picture; }
    engine::Node* getBackground() const { return background; }

private:
    GCListLayer() = default;
    template <typename Record>
    static GCListLayer* make(const Record& data, const std::string& blocked, const std::string& unblocked,
                             const engine::ccMenuCallback& button, const engine::ccMenuCallback& close,
                             const engine::ccMenuCallback& bg);

    // create fills just one of these two records, according to its overload; the other stays
    // default-constructed.
    BoardData boardData;
    InfoListData listData;
    // Any of the three callbacks may be empty; the click methods test them before calling.
    engine::ccMenuCallback buttonCallback;
    engine::ccMenuCallback bgCallback;
    engine::ccMenuCallback closeCallback;
    // Null until setImage, then a plain pointer to a child in the row's own node tree, like the
    // other node pointers below.
    engine::Sprite* newMark = nullptr;
    engine::MenuItem* tinyButton = nullptr;
    std::string blockedCaption;
    std::string unblockedCaption;
    std::string nickText;
    std::string contentText;
    // The tiny button's user data points into this string, so the text must stay unchanged while
    // that button can be tapped.
    std::string userId;
    std::string dateText;
    int blockFlag = 0;
    // Starts as read, so a row whose record sets no read state shows no new mark.
    int readFlag = 1;
    int rowType = 0;
    int deleteFlag = 0;
    int commentCount = 0;
    engine::MenuItem* deleteButton = nullptr;
    engine::MenuItem* rowButton = nullptr;
    GCPictureButtonLayer* picture = nullptr;
    engine::Node* background = nullptr;
};
