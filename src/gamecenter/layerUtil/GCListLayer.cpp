/*
 * Turns one list record into a finished, tappable row. Both create overloads go through make,
 * which copies the record into plain fields with changeData, stores the captions and callbacks,
 * and then has setImage build the children from those fields. Fields that a record type does not
 * supply keep their defaults, and the defaults hide the matching parts. Taps pass through the
 * click methods to the caller's callbacks.
 */
#include "gamecenter/layerUtil/GCListLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

namespace {
constexpr int kSocialImages = 13;
std::string social(const char* name) {
    return GCCommonUtil::gcImageFilePath(kSocialImages, name);
}
engine::Label* rowLabel(const std::string& text, int preset) {
    engine::Label* label = engine::Label::createWithTTF(text, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    return label;
}
// A right-aligned caption at the row's right edge, its centre at height y.
engine::Label* rightCaption(const std::string& text, float width, float y) {
    engine::Label* label = rowLabel(text, 45);
    label->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    label->setPosition(engine::Vec2(width - 23, y));
    return label;
}
}  // namespace

// The template body can stay in this source file because its two instantiations come from the
// create overloads below. Record also selects the changeData overload.
template <typename Record>
GCListLayer* GCListLayer::make(const Record& data, const std::string& blocked, const std::string& unblocked,
                               const engine::ccMenuCallback& button, const engine::ccMenuCallback& close,
                               const engine::ccMenuCallback& bg) {
    auto* row = new GCListLayer();
    if (!row->engine::LayerColor::init()) {
        delete row;
        return nullptr;
    }
    // The record and both captions must be in place before setImage, which reads them once while
    // building. The callbacks are looked up only when a tap arrives.
    row->changeData(data);
    row->blockedCaption = blocked;
    row->unblockedCaption = unblocked;
    row->closeCallback = close;
    row->bgCallback = bg;
    row->buttonCallback = button;
    row->setIgnoreAnchorPointForPosition(false);
    row->setImage();
    row->autorelease();
    return row;
}

GCListLayer* GCListLayer::create(const InfoListData& data, const std::string& blocked,
                                 const std::string& unblocked, const engine::ccMenuCallback& button,
                                 const engine::ccMenuCallback& close, const engine::ccMenuCallback& bg) {
    return make(data, blocked, unblocked, button, close, bg);
}

GCListLayer* GCListLayer::create(const BoardData& data, const std::string& blocked,
                                 const std::string& unblocked, const engine::ccMenuCallback& button,
                                 const engine::ccMenuCallback& close, const engine::ccMenuCallback& bg) {
    return make(data, blocked, unblocked, button, close, bg);
}

void GCListLayer::changeData(const InfoListData& data) {
    listData = data;
    nickText = data.nick;
    contentText = data.content;
    userId = data.id;
    dateText = data.date;
    blockFlag = data.block_flag;
    readFlag = data.isread;
    rowType = data.type;
    deleteFlag = data.del_flag;
}

// This overload sets neither rowType nor readFlag, so on a new row they stay 0 and 1, and setImage
// hides the tiny button and the new mark. It is also the only one that sets commentCount, so a row
// filled from InfoListData shows no comment count.
void GCListLayer::changeData(const BoardData& data) {
    boardData = data;
    nickText = data.nick;
    contentText = data.contents;
    userId = data.id;
    dateText = data.date;
    deleteFlag = data.del_flag;
    blockFlag = data.del_flag;
    commentCount = data.msg_count;
}

// Runs once per row: it adds children without removing earlier ones, so a second call would stack
// a second set on top. The additional width from GCInfo goes into the row and its text column, and
// shifts the tiny button by the same amount.
void GCListLayer::setImage() {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    const bool own = userId == GCInfo::getInstance()->getUserId();
    auto* bgSprite = engine::Scale9Sprite::create(social(own ? "blank_article_my.png" : "blank_article.png"));
    // All other parts hang from this sprite, so a background that cannot be created is replaced by
    // an empty one to keep the row usable.
    if (!bgSprite) bgSprite = engine::Scale9Sprite::create();
    background = bgSprite;

    engine::Label* nick = rowLabel(nickText, own ? 56 : 43);
    nick->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    nick->setAnchorPoint(engine::Vec2(0, 0.5f));
    engine::Label* text = rowLabel(contentText, own ? 46 : 12);
    // Height 0 lets the text wrap to as many lines as it needs. The width has to be set before the
    // height is measured below, or the row would be sized for unwrapped text.
    text->setDimensions(extra + 990, 0);
    text->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    text->setAnchorPoint(engine::Vec2(0, 0.5f));

    const float nickHeight = nick->getContentSize().height, textHeight = text->getContentSize().height;
    const float width = extra + 1730;
    // The 40 is the sum of the gaps: 15 above the nickname, 10 between the two labels and 15 below
    // the text. With heights 50 and 200 the row is 290 high, the nickname's centre is at 250 and
    // the text's at 115, so the text ends at 15. Heights 50 and 60 give only 150, and the minimum
    // of 180 applies.
    const float top = std::max(nickHeight + textHeight + 40, 180.0f);
    bgSprite->setContentSize(engine::Size(width, top));
    setContentSize(bgSprite->getContentSize());
    nick->setPosition(engine::Vec2(195, top - nickHeight / 2 - 15));
    text->setPosition(engine::Vec2(195, nick->getPositionY() - nickHeight / 2 - textHeight / 2 - 10));
    bgSprite->setPosition(engine::Vec2(width / 2, top / 2));
    addChild(bgSprite);
    bgSprite->addChild(text);
    bgSprite->addChild(nick);

    picture = GCPictureButtonLayer::create(userId, nullptr);
    picture->fitSize(engine::Size(128, 128));
    picture->setPosition(engine::Vec2(80, top - picture->getContentSize().height / 2 - 15));
    picture->requestGetPicture(true);
    bgSprite->addChild(picture);

    newMark = engine::Sprite::createOrPlaceholder(social("share_mark_new.png"));
    newMark->setVisible(readFlag == 0);
    // Placed by the picture's size after fitSize, at its right edge and 5 below its top; as a
    // child of the picture it moves along with it.
    newMark->setPosition(engine::Vec2(picture->getContentSize().width, picture->getContentSize().height - 5));
    picture->addChild(newMark);

    const std::string& caption = blockFlag != 0 ? blockedCaption : unblockedCaption;
    tinyButton =
        GCCommonUtil::makeMenuItemLabelSprite(social("btn_tiny_normal.png"), social("btn_tiny_touch.png"),
                                              caption, LabelTypeManager::getInstance()->preset(44),
                                              engine::Size(), [this](engine::Ref* s) { clickButton(s); });
    deleteButton =
        GCCommonUtil::makeMenuItemImage(social("btn_delete_normal.png"), social("btn_delete_touch.png"),
                                        [this](engine::Ref* s) { clickClose(s); });
    // The tap area covers the text column rather than the whole row. Around its centre it reaches
    // from extra / 2 + 718 - (extra + 1123) / 2 = 156.5 to extra + 1279.5, which leaves the
    // picture's column and the buttons on the right to their own taps.
    rowButton =
        NamedButton(GCCommonUtil::makeEmptyButton(
                        engine::Size(extra + 1123, top), [this](engine::Ref* s) { clickBg(s); }, false),
                    own ? "blank_article_my.png" : "blank_article.png");
    GCScrollMenu* menu = GCScrollMenu::create();
    if (tinyButton) {
        tinyButton->setPosition(
            engine::Vec2(extra + 1385, top - tinyButton->getContentSize().height / 2 - 10));
        // This hands out a pointer into userId's own buffer, not a copy. It holds only while the
        // row lives and userId is not assigned again.
        tinyButton->setUserData(const_cast<char*>(userId.c_str()));
        tinyButton->setVisible(rowType > 0);
        menu->addChild(tinyButton);
    }
    if (deleteButton) {
        deleteButton->setPosition(engine::Vec2(width - 54, top - 48));
        deleteButton->setVisible(deleteFlag != 0);
        menu->addChild(deleteButton);
    }
    if (rowButton) {
        rowButton->setPosition(engine::Vec2(extra / 2 + 718, top / 2));
        menu->addChild(rowButton);
    }
    menu->setPosition(engine::Vec2::ZERO);
    bgSprite->addChild(menu);

    std::string time = GCTextDb::getInstance()->getGameCenterText(88);
    GCCommonUtil::splitTimeData(dateText, time);
    // The caption is created at height 0 because its own height is needed to place it; it then
    // moves up so that its lower edge is 10 above the row's bottom.
    engine::Label* timeLabel = rightCaption(time, width, 0);
    const float timeHeight = timeLabel->getContentSize().height;
    timeLabel->setPositionY(timeHeight / 2 + 10);
    bgSprite->addChild(timeLabel);
    if (commentCount > 0) {
        const std::string count =
            fmtChecked(GCTextDb::getInstance()->getGameCenterText(161).c_str(), commentCount);
        // The count's centre is 40 above the time's. With a time label 40 high the centres are at
        // 30 and 70.
        bgSprite->addChild(rightCaption(count, width, timeHeight / 2 + 50));
    }
}

void GCListLayer::clickButton(engine::Ref* sender) {
    if (buttonCallback) buttonCallback(sender);
}
void GCListLayer::clickClose(engine::Ref* sender) {
    if (closeCallback) closeCallback(sender);
}
void GCListLayer::clickBg(engine::Ref* sender) {
    if (bgCallback) bgCallback(sender);
}
// Changes only the mark, not readFlag or the stored record. The mark exists once setImage has run.
void GCListLayer::setNew(bool shown) {
    newMark->setVisible(shown);
}
