// One speech-bubble row of the framework's conversations: a message of the talk popup or a comment
// under a board post, sized to its text, for a GCScrollView.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "gamecenter/GCJsonRecords.h"

class GCTalkLayer : public engine::LayerColor {
public:
    using Callback = std::function<void(engine::Ref*)>;
    static constexpr float kMinHeight = 145;
    // The text wraps this much inside the bubble width.
    static constexpr float kTextInset = 300;

    static GCTalkLayer* create(const TalkListData& data, float width, Callback callback);
    static GCTalkLayer* create(const BoardCommentData& data, float width, Callback callback);

    void changeData(const TalkListData& data);
    void changeData(const BoardCommentData& data);
    void setImage();
    const TalkListData& getListData() const { return listData; }
    const BoardCommentData& getBoardData() const { return boardData; }
    void clickClose(engine::Ref* sender);

    bool isTailRight() const { return tailRight; }
    bool isMine() const { return mine != 0; }
    engine::Node* getBubble() const { return bubble; }

private:
    template <class Record>
    static GCTalkLayer* make(const Record& data, float width, Callback callback);

    Callback callback;
    TalkListData listData;
    BoardCommentData boardData;
    int width = 0;
    bool tailRight = false;
    int number = 0;
    std::string text;
    std::string date;
    int mine = 0;
    int deletable = 0;
    std::string nickName;
    bool groupMark = false;
    // Made from a board comment rather than a message.
    bool comment = false;
    engine::Node* bubble = nullptr;
};
