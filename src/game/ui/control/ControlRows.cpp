/*
 * Small building blocks for the windows' rows, plus the check that turns a server reply into a yes
 * or no. Labels and frames are added to the given parent here, while placeRightOf only positions a
 * value that the caller adds itself.
 */
#include "game/ui/control/ControlRows.h"

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/RequestHandler.h"

using namespace engine;

namespace controlrow {

Scale9Sprite* addIconFrame(Node* parent, const Vec2& centre) {
    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png");
    if (!frame) frame = Scale9Sprite::createOrPlaceholder("popup_listtable9.png");
    frame->setContentSize(Size(kIconFrameSide, kIconFrameSide));
    frame->setPosition(centre);
    parent->addChild(frame);
    return frame;
}

Label* addLabel(Node* parent, int style, const std::string& text, const Vec2& at) {
    Label* label = LabelFactory::create(style, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    // The caller gets null and must test the result before using it.
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

void placeRightOf(Node* caption, Node* value, float y) {
    if (!value) return;
    const float x =
        caption ? caption->getPositionX() + caption->getContentSize().width * caption->getScaleX() + kGap
                : kGap;
    value->setAnchorPoint(Vec2(0, 0.5f));
    value->setPosition(Vec2(x, y));
}

std::string text(const std::string& key) {
    return DownDic::getInstance()->get(key);
}

std::string countText(const std::string& key, int count) {
    return fmtStr("%s %s", text(key).c_str(), commifyStr(count).c_str());
}

bool accepted(RequestHandler* handler) {
    // A missing handler is treated as code 1, so it shows a popup and is refused like any other
    // failure.
    const int code = handler ? replyval::resultOf(handler->getResponseData()) : 1;
    if (code != 0) netFailPopup(code);
    return code == 0;
}

}  // namespace controlrow
