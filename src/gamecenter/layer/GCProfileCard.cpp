#include "gamecenter/layer/GCProfileCard.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCCheckBoxPopUp.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace gcprofilecard {

const char* const kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
const char* const kNegativeSound = "gamecenter/sound/fx_ui_button_05_negative.ogg";

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

std::string image(int category, const char* file) {
    return GCCommonUtil::gcImageFilePath(category, file);
}

engine::Label* addLabel(engine::Node* parent, int preset, const Vec2& at, const Vec2& anchor,
                        const std::string& caption) {
    engine::Label* label = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    label->setString(caption);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Node* addPicture(engine::Node* parent, const std::string& file, const Vec2& at) {
    engine::Node* node = engine::Sprite::create(file);
    if (!node) node = engine::Node::create();
    node->setPosition(at);
    parent->addChild(node);
    return node;
}

engine::Node* addFrame(engine::Node* parent, const std::string& file, const Size& size, const Vec2& at) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(file);
    engine::Node* node = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setContentSize(size);
    node->setPosition(at);
    parent->addChild(node);
    return node;
}

void showImage(engine::Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    if (engine::Sprite* source = engine::Sprite::create(file))
        sprite->setSpriteFrame(source->getSpriteFrame());
}

void showNode(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

Button* addButton(engine::Node* parent, const std::string& file, int caption, int preset, engine::Ref* target,
                  engine::extension::Control::Handler action, const Vec2& at, bool shown) {
    Button* b = GCCommonUtil::makeControlButtonLabelSprite(
        file, text(caption), LabelTypeManager::getInstance()->preset(preset), target, action);
    if (!b) return b;
    b->setPosition(at);
    b->setVisible(shown);
    parent->addChild(b);
    return b;
}

void addToScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

void askRemove(bool follower, const std::string& nickname, const std::function<void()>& ok,
               const std::function<void()>& cancel) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCCheckBoxPopUp::create("key_friend_remove", text(follower ? 302 : 79),
                                       fmtChecked(text(follower ? 303 : 257), nickname), ok, cancel));
}

Button* addActionButton(engine::Node* frame, int caption, engine::Ref* target,
                        engine::extension::Control::Handler action, const Vec2& at) {
    return addButton(frame, image(0, "btn_basic_normal.png"), caption, 1, target, action, at, true);
}

void addButtonSeparator(engine::Node* frame, engine::Node* button) {
    if (engine::Sprite* line = engine::Sprite::create(image(9, "bg_dashline_popup_big.png"))) {
        const float buttonHalf = button ? button->getContentSize().height / 2 : 0;
        line->setPosition(Vec2(frame->getContentSize().width / 2,
                               96 + buttonHalf + line->getContentSize().height / 2 + 20));
        frame->addChild(line);
    }
}

void showActionRow(const ActionRow& row, int relation, int userType, float frameWidth) {
    auto show = [](std::initializer_list<Button*> buttons, bool on) {
        for (Button* b : buttons) showNode(b, on);
    };
    switch (relation) {
        case 0:
            show({row.addFriend, row.visit}, true);
            show({row.removeFriend, row.removeFollower, row.sendMessage}, false);
            break;
        case 1:
        case 3:
            show({row.removeFriend, row.sendMessage, row.visit}, true);
            show({row.addFriend, row.removeFollower}, false);
            break;
        case 2:
            show({row.addFriend, row.removeFollower, row.visit}, true);
            show({row.removeFriend, row.sendMessage}, false);
            break;
        case 4:
            show({row.addFriend, row.removeFriend, row.removeFollower, row.sendMessage, row.visit}, false);
            break;
        default:
            break;
    }
    if (userType == 8) {
        show({row.addFriend, row.removeFriend, row.removeFollower, row.sendMessage}, false);
        show({row.visit}, true);
        if (row.visit) row.visit->setPosition(Vec2(frameWidth / 2, 96));
    } else if (userType == 9) {
        show({row.addFriend, row.removeFriend, row.removeFollower, row.sendMessage, row.visit}, false);
    } else if (row.visit) {
        row.visit->setPosition(Vec2(1038, 96));
    }
}

bool refuseApproach(int userType) {
    if (userType != 2) return false;
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(text(550), GCPopUp::Callback()));
    return true;
}

bool restricted(int userType) {
    return userType == 8 || userType == 9;
}

const char* awningOf(int relation, int userType) {
    if (restricted(userType)) return "awning_middle_purple.png";
    switch (relation) {
        case 0:
            return "awning_middle_grey.png";
        case 1:
        case 2:
            return "awning_middle_orange.png";
        case 3:
        case 4:
            return "awning_middle_red.png";
        default:
            return nullptr;
    }
}

engine::Node* counterPanel(engine::Node* parent, const std::string& file, const Vec2& at, int title,
                           std::initializer_list<int> rows, std::initializer_list<engine::Label**> values,
                           float valueInset) {
    engine::Node* panel = addPicture(parent, file, at);
    const float w = panel->getContentSize().width;
    addLabel(panel, 88, Vec2(w / 2, 187), Vec2(0.5f, 0.5f), text(title));
    const float ys[] = {129, 87, 43};
    size_t i = 0;
    for (int row : rows) {
        engine::Label* caption = addLabel(panel, 89, Vec2(27, ys[i++]), Vec2(0, 0.5f), text(row));
        caption->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    }
    i = 0;
    for (engine::Label** value : values) {
        *value = addLabel(panel, 89, Vec2(w - valueInset, ys[i++]), Vec2(1, 0.5f));
        (*value)->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    }
    return panel;
}

engine::Node* addPictureCard(engine::Node* parent, const Vec2& at, const std::string& userId,
                             const Vec2& levelAt, const Vec2& levelAnchor, Widgets& w) {
    engine::Node* card = addFrame(parent, image(13, "bg_blank1_popup.png"), Size(467, 686), at);
    const Size c = card->getContentSize();
    w.picture = GCPictureLayer::create(userId);
    if (w.picture) {
        w.picture->fitSize(Size(420, 420));
        const float h = w.picture->getBoundingBox().size.height;
        w.picture->setIgnoreAnchorPointForPosition(false);
        w.picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        w.picture->setPosition(Vec2(c.width / 2, c.height - h / 2 - 70));
        card->addChild(w.picture);
    }
    engine::Node* plate = addPicture(card, image(13, "name.png"), Vec2(c.width / 2, 103));
    const Size p = plate->getContentSize();
    w.nickname = addLabel(plate, 31, Vec2(p.width / 2, p.height / 2), Vec2(0.5f, 0.5f));
    w.awning = engine::Sprite::create(image(11, "awning_middle_red.png"));
    if (w.awning) {
        w.awning->setPosition(Vec2(c.width / 2, c.height - w.awning->getContentSize().height / 2));
        card->addChild(w.awning);
    }
    w.level = GCLevelLayer::create();
    if (w.level) {
        w.level->setIgnoreAnchorPointForPosition(false);
        w.level->setAnchorPoint(levelAnchor);
        w.level->setPosition(levelAt);
        card->addChild(w.level);
    }
    return card;
}

namespace {

void setText(engine::Label* label, const std::string& value) {
    if (label) label->setString(value);
}

const char* genderIcon(int gender) {
    switch (gender) {
        case 0:
            return "ico_none.png";
        case 1:
            return "ico_male.png";
        case 2:
            return "ico_female.png";
        default:
            return nullptr;
    }
}

}  // namespace

void fill(const Widgets& w, const ProfileData& p) {
    if (w.picture) {
        w.picture->setUserId(p.user_id);
        w.picture->requestGetPictureUpdateWithoutDB(false);
    }
    if (const char* icon = genderIcon(p.gender)) showImage(w.gender, image(11, icon));
    if (const char* awning = awningOf(p.relation, p.user_type)) showImage(w.awning, image(11, awning));
    if (w.level) w.level->setLevel(p.level);
    setText(w.nickname, p.nickname);
    const bool close = !restricted(p.user_type) && p.relation >= 1 && p.relation <= 3;
    setText(w.closeness, close ? std::string(DownDic::getInstance()->get("closeness")) + ": " +
                                     GCCommonUtil::commify(p.social_point)
                               : std::string());
    setText(w.age, p.age < 1 ? std::string() : fmtChecked(text(68), p.age));
    setText(w.location, p.location);
    if (w.fitInfo) {
        if (w.age) GCCommonUtil::setLabelAutoSize(w.age, 38, Size(103, 67));
        if (w.location) GCCommonUtil::setLabelAutoSize(w.location, 38, Size(383, 67));
    }
    setText(w.mention, p.mention);
    setText(w.today, GCCommonUtil::commify(p.today));
    setText(w.total, GCCommonUtil::commify(p.total));
    setText(w.buddy, GCCommonUtil::commify(p.buddy));
    setText(w.following, GCCommonUtil::commify(p.following));
    setText(w.follower, GCCommonUtil::commify(p.follower));
    if (w.login) {
        std::string lastLogin = text(74);
        GCCommonUtil::splitTimeData(p.login_time, lastLogin);
        w.login->setString(lastLogin);
    }
}

}  // namespace gcprofilecard
