#include "gamecenter/layerUtil/GCCompleteFriend.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

engine::Label* addLabel(engine::Node* parent, int preset, const Vec2& at) {
    engine::Label* label = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

GCCompleteFriend* GCCompleteFriend::create() {
    GCCompleteFriend* popup = new GCCompleteFriend();
    popup->okCallback = [popup] { popup->goVisit(); };
    if (!popup->init("", text(75), GCClientTextDb::getInstance()->getGameCenterText(3), popup->okCallback,
                     Callback())) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void GCCompleteFriend::setImage(const std::string& message, const std::string& caption1,
                                const std::string& caption2) {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    setBaseImage(message, styles->preset(2), GCCommonUtil::gcImageFilePath(0, "bg_tab_popup_regular.png"),
                 caption1, caption2);
    const float w = background->getContentSize().width;
    if (engine::Sprite* woman = engine::Sprite::create(GCCommonUtil::gcImageFilePath(0, "woman.png"))) {
        woman->setPosition(819, 708);
        background->addChild(woman);
    }
    if (LabelSprite* heading =
            LabelSprite::create("", text(76).c_str(), styles->preset(3), true, Size(0, 0))) {
        heading->setPosition(501, 747);
        background->addChild(heading);
    }
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(3, "bg_blank1_popup.png"));
    engine::Node* panel = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    panel->setContentSize(Size(222, 243));
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(Vec2(w / 2, 448));
    background->addChild(panel);
    const float pw = panel->getContentSize().width;
    pictureLayer = GCPictureLayer::create("");
    if (pictureLayer) {
        pictureLayer->fitSize(Size(170, 170));
        pictureLayer->setIgnoreAnchorPointForPosition(false);
        pictureLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
        pictureLayer->setPosition(Vec2(pw / 2, 136));
        panel->addChild(pictureLayer);
    }
    if (engine::Sprite* cover =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(12, "userbar_cover_orange.png"))) {
        cover->setPosition(Vec2(pw / 2, 226));
        panel->addChild(cover);
    }
    levelLayer = GCLevelLayer::create();
    if (levelLayer) {
        levelLayer->setIgnoreAnchorPointForPosition(false);
        levelLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
        levelLayer->setPosition(Vec2(pw / 2, 229));
        panel->addChild(levelLayer);
    }
    nicknameLabel = addLabel(panel, 27, Vec2(pw / 2, 29));
    noticeLabel = addLabel(background, 2, Vec2(w / 2, 261));
}

void GCCompleteFriend::setData(const Json::Value& buddy) {
    if (!buddy.isObject() || buddy.empty()) return;
    const std::string id = replyval::textOf(buddy, "id");
    const std::string nick = replyval::textOf(buddy, "nick");
    if (pictureLayer) pictureLayer->requestGetPicture(id, false);
    if (levelLayer) levelLayer->setLevel(replyval::intOf(buddy, "level"));
    nicknameLabel->setString(nick);
    noticeLabel->setString(fmtChecked(text(77), nick.c_str()));
}

void GCCompleteFriend::goVisit() {
    GameAdaptor::GoVisit(pictureLayer ? pictureLayer->getUserId() : std::string());
}
