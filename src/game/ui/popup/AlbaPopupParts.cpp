#include "game/ui/popup/AlbaPopupParts.h"

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"
#include "game/manager/BuddyManager.h"

using namespace engine;

namespace albapopup {

namespace {

constexpr const char* kFont = "fonts/NanumGothic.ttf";
constexpr float kBonusFontSize = 30;
const Size kBonusSize(257, 168);
const Size kMarkSize(108, 108);
constexpr float kBonusNameWidth = 87;
constexpr float kBonusIconScale = 0.3f;
constexpr int kUserTypeOther = 1;
constexpr int kRelationFollower = 2;
constexpr int kCostumeTypeStaff = 2;

struct BonusRow {
    const char* key;
    const char* icon;
};
const BonusRow kBonusRows[BonusTable::kRows] = {
    {"alba", "ui_icon/icon_ui_xp.png"},
    {"alba", "ui_icon/icon_ui_gold.png"},
    {"cook", "ui_icon/icon_ui_xp.png"},
};

// Row 0 the part-timer experience, 1 the part-timer gold, 2 the cooking experience rate.
int rateOf(const CostumeData& costume, int row) {
    switch (row) {
        case 0:
            return costume.getAlbaXpRate();
        case 1:
            return costume.getAlbaGoldRate();
        default:
            return costume.getFoodHarvestXpRate();
    }
}

}  // namespace

Sprite* frameSprite(const std::string& frame, const Size& placeholder) {
    if (Sprite* s = Sprite::createWithSpriteFrameName(frame)) return s;
    return Sprite::createOrPlaceholder(frame, placeholder);
}

Scale9Sprite* table9(const std::string& frame, const Size& size) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!s) s = Scale9Sprite::createOrPlaceholder(frame);
    if (s) s->setContentSize(size);
    return s;
}

bool addToRunningScene(Node* popup) {
    if (!popup) return false;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return false;
    scene->addChild(popup);
    return true;
}

UserInfo otherPlayer(const std::string& id, const std::string& nickname, int level) {
    UserInfo info(id, nickname, kUserTypeOther, kRelationFollower, level);
    if (BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy(id))
        info.setUserInfo(id, nickname, buddy->getUserType(), buddy->getRelationType(), level);
    return info;
}

Node* placeTimeReduceMark(Node* popup, const Rect& table, const Vec2& at, int rate) {
    Node* mark = popupkit::placeFrame(
        popup, table, {"time_reduce_mark", 0, popupkit::anchor::kCentre, popupkit::fromOrigin(at.x, at.y)},
        "popup_mark_time_reduce.png", kMarkSize);
    if (Label* text = mark ? ttfLabel(fmtStr("-%d%%", rate), kBonusFontSize, Color3B::BLACK) : nullptr) {
        text->setName("rate");
        text->setPosition(Vec2(kMarkSize.width / 2, kMarkSize.height / 2));
        mark->addChild(text);
    }
    return mark;
}

Label* ttfLabel(const std::string& text, float size, const Color3B& color) {
    Label* label = Label::createWithTTF(text, kFont, size);
    if (label) label->setColor(color);
    return label;
}

bool BonusTable::shows(CostumeData* costume) {
    if (!costume || costume->getType() != kCostumeTypeStaff) return false;
    for (int i = 0; i < kRows; ++i)
        if (rateOf(*costume, i) > 0) return true;
    return false;
}

void BonusTable::build(Node* parent, const Vec2& at, CostumeData* costume) {
    Scale9Sprite* panel = table9("popup_table9.png", kBonusSize);
    if (!panel || !parent) return;
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(at);
    parent->addChild(panel);
    _panel = panel;
    for (int i = 0; i < kRows; ++i) {
        const float y = 122 - 40.0f * i;
        if (Label* name =
                ttfLabel(DownDic::getInstance()->get(kBonusRows[i].key), kBonusFontSize, Color3B::BLACK)) {
            name->setAnchorPoint(Vec2(0, 0.5f));
            name->setPosition(Vec2(22, y));
            if (name->getContentSize().width > kBonusNameWidth) FitNodeByWidth(name, kBonusNameWidth);
            panel->addChild(name);
        }
        if (Sprite* icon =
                Sprite::createOrPlaceholder(DownFileUtils::getInstance()->getUiPath(kBonusRows[i].icon))) {
            icon->setScale(kBonusIconScale);
            icon->setPosition(Vec2(129, y));
            panel->addChild(icon);
        }
        _values[i] = ttfLabel("", kBonusFontSize, Color3B::BLACK);
        if (_values[i]) {
            _values[i]->setAnchorPoint(Vec2(0, 0.5f));
            _values[i]->setPosition(Vec2(157, y));
            panel->addChild(_values[i]);
        }
    }
    show(costume);
}

void BonusTable::show(CostumeData* costume) {
    for (int i = 0; i < kRows; ++i) {
        if (!_values[i]) continue;
        _values[i]->setString(fmtStr("+%d%%", costume ? rateOf(*costume, i) : 0));
    }
    if (_panel) _panel->setVisible(shows(costume));
}

}  // namespace albapopup
