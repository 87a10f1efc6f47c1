/*
 * Turns a message or a comment into a finished bubble. The changeData overloads reduce both record
 * kinds to the same fields and setImage builds the nodes from those, so make fills the data and
 * the width before it calls setImage. The measured text height sets the size that a list stacks
 * the row by. A later changeData alters the stored data but not the nodes already built.
 */
#include "gamecenter/layerUtil/GCTalkLayer.h"

#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

namespace {

constexpr int kSocial = 13;

// The four bubble cases: a message sent or received, a comment the player may delete or not.
struct BubbleCase {
    bool comment, mine;
    const char* bubble;
    const char* tail;
    float labelX;
};
// labelX is measured in the row, not in the bubble: a tail on the left moves the bubble right by
// the tail's width, and the cases with such a tail carry the larger value.
const BubbleCase kCases[] = {
    {false, true, "blank_me.png", "blank_me_tail.png", 50},
    {false, false, "blank_friend.png", "blank_friend_tail.png", 100},
    {true, true, "blank_me.png", "blank_me_tail_left.png", 100},
    {true, false, "blank_friend.png", "blank_friend_tail.png", 100},
};

const BubbleCase& caseOf(bool comment, bool mine) {
    for (const BubbleCase& c : kCases)
        if (c.comment == comment && c.mine == mine) return c;
    return kCases[1];
}

engine::Label* talkLabel(const std::string& text, int preset) {
    engine::Label* label = engine::Label::createWithTTF(text, "fonts/GodoB.ttf", 48);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    return label;
}

}  // namespace

template <class Record>
GCTalkLayer* GCTalkLayer::make(const Record& data, float width, Callback callback) {
    auto* row = new GCTalkLayer();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->callback = std::move(callback);
    row->width = static_cast<int>(width);
    row->changeData(data);
    row->setIgnoreAnchorPointForPosition(false);
    row->setImage();
    row->autorelease();
    return row;
}

GCTalkLayer* GCTalkLayer::create(const TalkListData& data, float width, Callback callback) {
    return make(data, width, std::move(callback));
}

GCTalkLayer* GCTalkLayer::create(const BoardCommentData& data, float width, Callback callback) {
    return make(data, width, std::move(callback));
}

// A from_to of 0 puts the tail on the right and picks the sender's look. deletable and nickName
// are not written here, so a row created from a message has no name line and no delete button.
void GCTalkLayer::changeData(const TalkListData& data) {
    listData = data;
    comment = false;
    tailRight = data.from_to == 0;
    number = data.msg_no;
    text = data.content;
    date = data.date;
    mine = data.from_to == 0 ? 1 : 0;
    groupMark = data.type == 1;
}

// del_flag decides both the look and the delete button; the tail stays on the left either way.
void GCTalkLayer::changeData(const BoardCommentData& data) {
    boardData = data;
    comment = true;
    tailRight = false;
    number = data.idx_no;
    text = data.contents;
    date = data.date;
    mine = data.del_flag;
    deletable = data.del_flag;
    nickName = data.nick;
}

void GCTalkLayer::setImage() {
    const BubbleCase& look = caseOf(comment, mine != 0);
    engine::Label* nick = talkLabel(nickName, mine ? 56 : 43);
    engine::Label* body = talkLabel(text, mine ? 46 : 12);
    // The wrap width goes in before the height is read, as the number of lines depends on it; a
    // row width of 700 wraps at 400.
    body->setDimensions(static_cast<float>(width) - kTextInset, 0);

    auto* shape =
        engine::Scale9Sprite::createOrPlaceholder(GCCommonUtil::gcImageFilePath(kSocial, look.bubble));
    engine::Sprite* tail =
        engine::Sprite::createOrPlaceholder(GCCommonUtil::gcImageFilePath(kSocial, look.tail));
    const float nickH = nick->getContentSize().height;
    const float bodyH = body->getContentSize().height;
    // A name of 40 over a text of 60 gives 40 + 60 + 50 = 150; the same text without a name gives
    // 110, which the minimum raises to 145.
    const float h = (nickName.empty() ? bodyH : nickH + bodyH) + 50;
    shape->setContentSize(engine::Size(static_cast<float>(width), h > kMinHeight ? h : kMinHeight));
    const engine::Size b = shape->getContentSize();
    const engine::Size t = tail->getContentSize();
    setContentSize(engine::Size(b.width + t.width, b.height));
    addChild(shape);
    addChild(tail);
    addChild(nick);
    addChild(body);
    bubble = shape;

    const float rowH = getContentSize().height;
    // Tail and bubble overlap by 5: with a bubble of 700 and a tail of 30, a right tail spans 695
    // to 725, while a left one spans 5 to 35 and its bubble starts at 30.
    if (tailRight) {
        shape->setPosition(b.width / 2, rowH / 2);
        tail->setPosition(shape->getPositionX() + b.width / 2 + t.width / 2 - 5, rowH - 73);
    } else {
        tail->setPosition(t.width / 2 + 5, rowH - 73);
        shape->setPosition(tail->getPositionX() + t.width / 2 + b.width / 2 - 5, rowH / 2);
    }
    if (nickName.empty()) {
        body->setPosition(look.labelX, b.height / 2);
    } else {
        // The name starts 20 below the bubble's top and the text follows right under it: in a
        // bubble of 150 a name of 40 centres at 110 and a text of 60 at 60.
        nick->setPosition(look.labelX, b.height - nickH / 2 - 20);
        body->setPosition(look.labelX, nick->getPositionY() - nickH / 2 - bodyH / 2);
    }

    if (deletable) {
        engine::MenuItem* close =
            GCCommonUtil::makeMenuItemImage(GCCommonUtil::gcImageFilePath(kSocial, "btn_delete_normal.png"),
                                            GCCommonUtil::gcImageFilePath(kSocial, "btn_delete_touch.png"),
                                            [this](engine::Ref* s) { clickClose(s); });
        engine::Vector<engine::MenuItem*> items;
        if (close) {
            close->setPosition(b.width - 54, b.height - 48);
            items.pushBack(close);
        }
        // With a GCScrollMenu, a drag of the list does not end as a tap on the delete button.
        GCScrollMenu* menu = GCScrollMenu::createWithArray(items);
        menu->setPosition(0, 0);
        shape->addChild(menu);
    }
    if (groupMark) {
        engine::Sprite* mark = engine::Sprite::createOrPlaceholder(
            GCCommonUtil::gcImageFilePath(kSocial, "blank_mark_grouptalk.png"));
        mark->setPosition(b.width - 87, 114);
        shape->addChild(mark);
    }
    std::string when = GCTextDb::getInstance()->getGameCenterText(88);
    GCCommonUtil::splitTimeData(date, when);
    engine::Label* dateLabel = engine::Label::createWithTTF(when, "fonts/GodoB.ttf", 48);
    dateLabel->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    dateLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
    GCCommonUtil::setLabelFontDefinition(dateLabel, LabelTypeManager::getInstance()->preset(45));
    dateLabel->setPosition(b.width - 23, dateLabel->getContentSize().height / 2 + 10);
    shape->addChild(dateLabel);
}

void GCTalkLayer::clickClose(engine::Ref*) {
    // The callback receives the row itself, not the button.
    if (callback) callback(this);
}
