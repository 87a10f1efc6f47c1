/*
 * Shows the comments on one board post and lets the player write and delete them. create stores
 * the board type, title and post before setImage, which builds the frame and at once requests the
 * comments. setJsonData takes the reply and has addList turn each element into a row. A new
 * comment is typed in an edit box and comes back through complete, which checks it and sends it.
 */
#include "gamecenter/layerUtil/GCBoardCommentPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTalkLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

GCBoardCommentPopUp* GCBoardCommentPopUp::create(int boardType, const std::string& title,
                                                 const BoardData& post,
                                                 const std::function<void()>& exitCallback) {
    auto* popup = new GCBoardCommentPopUp();
    // The base init without texts; the frame is built later by this class's own setImage, once the
    // fields it reads are filled.
    if (!popup->GCPopUp::init()) {
        delete popup;
        return nullptr;
    }
    popup->exitCallback = exitCallback;
    popup->boardType = boardType;
    popup->titleText = title;
    popup->postData = post;
    popup->setImage();
    popup->autorelease();
    return popup;
}

void GCBoardCommentPopUp::setImage() {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    // Has to come first, since everything below measures or fills `background`.
    setBigFrame(true);
    const float w = background->getContentSize().width;

    engine::Label* title = engine::Label::createWithTTF(titleText, "fonts/GodoB.ttf", 48, Size::ZERO,
                                                        engine::TextHAlignment::LEFT);
    title->setAnchorPoint(Vec2(0, 0.5f));
    GCCommonUtil::setLabelFontDefinition(title, styles->preset(3));
    title->setPosition(Vec2(197, 1011));
    background->addChild(title);

    writeButton = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(13, "btn_orange_normal.png"),
        GCTextDb::getInstance()->getGameCenterText(166), styles->preset(47), this,
        cccontrol_selector(GCBoardCommentPopUp::clickWrite));
    if (writeButton) {
        writeButton->setPosition(Vec2(995, 958));
        background->addChild(writeButton);
    }

    scrollView = makeList(background, Size(1253, 856), Vec2(w / 2, 466));

    // Last, because the request begins by clearing scrollView, which must exist by then.
    requestCommentData();
}

void GCBoardCommentPopUp::requestCommentData() {
    // setJsonData only appends, so clearing here is what keeps a reload from listing comments
    // twice.
    scrollView->removeAllItem();
    GCPacketUtil::getInstance()->requestBoardComment(this, boardType, postData.idx_no);
}

void GCBoardCommentPopUp::setJsonData(const Json::Value& reply) {
    const Json::Value& rows = jsonval::member(reply, "msg_list");
    // A reply without a "msg_list" array adds no rows and leaves the list empty.
    if (rows.isArray()) {
        GCScrollView::Batch batch(scrollView);
        for (const Json::Value& element : rows) {
            BoardCommentData comment;
            comment.setJsonData(element);
            addList(comment);
        }
    }
    scrollView->scrollTop();
}

// Builds one row 1233 wide, with the talk layer at the right edge and the writer's picture at the
// left. Type 0 gets the wide text; any other type gets a narrower one, which makes room for the
// reply icon and an indented picture.
void GCBoardCommentPopUp::addList(const BoardCommentData& comment) {
    const float width = comment.msg_type == 0 ? 1025 : 850;
    engine::LayerColor* line = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    line->setIgnoreAnchorPointForPosition(false);
    GCTalkLayer* talk =
        GCTalkLayer::create(comment, width, [this](engine::Ref* sender) { clickDelete(sender); });
    // Without a talk layer there is no height for the row, so the comment is skipped.
    if (!talk) return;
    line->setContentSize(Size(1233, talk->getContentSize().height));
    const Size l = line->getContentSize();
    talk->setIgnoreAnchorPointForPosition(false);
    talk->setAnchorPoint(Vec2(0.5f, 0.5f));
    talk->setPosition(Vec2(l.width - talk->getContentSize().width / 2, l.height / 2));
    line->addChild(talk);

    GCPictureButtonLayer* picture = GCPictureButtonLayer::create(comment.id, nullptr);
    if (picture) {
        picture->fitSize(Size(125, 125));
        picture->requestGetPicture(true);
    }
    const Size p = picture ? picture->getBoundingBox().size : Size(0, 0);
    // A picture 125 wide gets its centre at 72.5 and spans 10 to 135, clear of a talk layer 1025
    // wide, which begins at 208.
    float pictureX = p.width / 2 + 10;
    if (comment.msg_type != 0) {
        if (engine::Sprite* icon =
                engine::Sprite::create(GCCommonUtil::gcImageFilePath(13, "icon_reply.png"))) {
            const Size i = icon->getContentSize();
            icon->setPosition(Vec2(120, l.height - i.height / 2 - 10));
            line->addChild(icon);
            // Indents the picture past the icon: with an icon 40 wide, 120 + 20 + 62.5 + 30 =
            // 232.5. If the icon is missing, the picture keeps the unindented place.
            pictureX = 120 + i.width / 2 + p.width / 2 + 30;
        }
    }
    if (picture) {
        // Measured from the row's top, so the picture stays beside the first lines however tall
        // the comment is.
        picture->setPosition(Vec2(pictureX, l.height - p.height / 2 - 10));
        line->addChild(picture);
    }
    scrollView->addItem(line);
}

void GCBoardCommentPopUp::clickDelete(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    auto* row = dynamic_cast<GCTalkLayer*>(sender);
    if (!row) return;
    // Sends the idx_no of the comment itself, where complete sends that of the post. The row is
    // not taken out of the list here.
    GCPacketUtil::getInstance()->requestBoardDelete(this, boardType, 1, row->getBoardData().idx_no);
}

void GCBoardCommentPopUp::clickWrite(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // Opens with empty text; nothing is sent until complete is called.
    GCEditBoxLayer::createEditBox(this, "", 0);
}

void GCBoardCommentPopUp::clickClose(engine::Ref*, EventType) {
    // Called before close, while the popup holding the callback still exists.
    if (exitCallback) exitCallback();
    close();
}

void GCBoardCommentPopUp::complete(int, const std::string& typed) {
    // A text that is too short has already brought up its own message, so this just stops without
    // sending.
    if (!checkTypedTextLength(typed)) return;
    GCPacketUtil::getInstance()->requestBoardWrite(this, boardType, 1, postData.idx_no, typed);
}

// Nothing to undo, as no request goes out before complete.
void GCBoardCommentPopUp::cancel(int) {}
