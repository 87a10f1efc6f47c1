/*
 * Builds one member row from left to right on a frame picture: an optional check toggle, the level
 * and role caption, the member's picture and the nickname. `field` turns the JSON values into
 * text. Two offsets then carry the layout along: `shift` is the room the toggle took, and `push`
 * is the extra room a wide caption needs. The picture and the nickname get both, so they move
 * together.
 */
#include "franchise/FranChiseMemberRow.h"

#include <algorithm>
#include <cstdlib>

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;

namespace {
// A string comes back as it is and a whole number in decimal, so 7 and "7" read the same. A
// missing key, a null or a `row` that is no object gives "".
std::string field(const Json::Value& row, const char* key) {
    if (!row.isObject() || !row.isMember(key)) return std::string();
    const Json::Value& v = row[key];
    if (v.isString()) return v.asString();
    if (v.isIntegral()) return std::to_string(v.asInt64());
    return std::string();
}
}  // namespace

namespace franchiserow {

engine::Node* build(const Json::Value& member, float width, const GCToggleLayer::Callback& onToggle,
                    GCToggleLayer** toggle) {
    const Size size(width, 147);
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(17, "blank_franchise_plyerlist.png"));
    engine::Node* row = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    row->setContentSize(size);
    row->setIgnoreAnchorPointForPosition(false);
    row->setAnchorPoint(Vec2(0.5f, 0.5f));
    const float midY = size.height / 2;
    const std::string userId = field(member, "user_id");
    GCFontDefinition* style = LabelTypeManager::getInstance()->preset(14);
    float x = 30;

    if (onToggle) {
        GCToggleLayer* check = GCToggleLayer::create(
            "", "", GCCommonUtil::gcImageFilePath(17, "bg_btn_check.png"),
            GCCommonUtil::gcImageFilePath(17, "btn_check_normal.png"), style, style, false, onToggle);
        if (check) {
            check->setIgnoreAnchorPointForPosition(false);
            check->setAnchorPoint(Vec2(0, 0.5f));
            check->setPosition(Vec2(x, midY));
            check->setName(userId);
            row->addChild(check);
            x += check->getContentSize().width + 20;
        }
        // Written only when there is a callback; without one the caller's pointer keeps its old
        // value. It can be set to null when the toggle could not be made.
        if (toggle) *toggle = check;
    }

    // Level and role, picture, nickname: shifted right by the toggle, and further in locale type 3.
    const bool global = edition::is(edition::Global);
    // 0 without a toggle. With one 100 wide, x is 30 + 100 + 20 = 150 and the shift is 120.
    const float shift = x - 30;
    const std::string levelText = field(member, "level");
    auto caption = [&](const std::string& role) {
        engine::Label* l =
            engine::Label::createWithTTF(fmtStr("Lv %s\n %s", levelText.c_str(), role.c_str()),
                                         "fonts/GodoB.ttf", 34, Size::ZERO, engine::TextHAlignment::CENTER);
        GCCommonUtil::setLabelFontDefinition(l, style);
        GCCommonUtil::setFontSize(l, 34);
        if (global && l->getContentSize().width > 160) FitNodeByWidth(l, 160);
        return l;
    };
    // atoi gives 0 for "", so a member without a "member_type" is captioned as type 0.
    engine::Label* level =
        caption(GCCommonUtil::getFranchiseMember(std::atoi(field(member, "member_type").c_str())));
    // The caption keeps clear of the toggle (or the row's edge) and of the picture. With the toggle
    // its column is as wide as the widest role and moves the picture and nickname right as needed,
    // the same for every row; without it the places are fixed and the caption is fitted between.
    constexpr float kGap = 12;
    const float levelHome = shift + (global ? 89 : 67);
    const float photoHome = shift + (global ? 239 : 191);
    float levelX = levelHome;
    float push = 0;
    if (onToggle) {
        float column = level->getBoundingBox().size.width;
        // These captions are made only to be measured and are added to no node. Starting from the
        // row's own caption also covers a type outside 0 to 3.
        for (int type = 0; type <= 3; ++type)
            column = std::max(column,
                              caption(GCCommonUtil::getFranchiseMember(type))->getBoundingBox().size.width);
        // With shift 120, a column of 140 and no global edition, the home of 187 gives way to 120
        // + 10 + 12 + 70 = 212. The caption then ends at 282, and the picture, 63.5 to each side
        // of 311, has to move by 46.5.
        levelX = std::max(levelHome, shift + 10 + kGap + column / 2);
        push = std::max(0.0f, levelX + column / 2 + kGap + 127 / 2.0f - photoHome);
    } else {
        // The caption is centred on its home, so the free half is doubled: 2 * (191 - 63.5 - 12 -
        // 67) = 97, or 149 in the global edition.
        const float room = 2 * (photoHome - 127 / 2.0f - kGap - levelHome);
        if (level->getBoundingBox().size.width > room) FitNodeByWidth(level, room);
    }
    level->setPosition(Vec2(levelX, midY));
    row->addChild(level);

    if (GCPictureButtonLayer* photo =
            GCPictureButtonLayer::create(userId, GCPictureButtonLayer::TapCallback())) {
        photo->fitSize(Size(127, 123));
        photo->setIgnoreAnchorPointForPosition(false);
        photo->setAnchorPoint(Vec2(0.5f, 0.5f));
        photo->setPosition(Vec2(photoHome + push, midY));
        row->addChild(photo);
        photo->requestGetPicture(true);
    }

    engine::Label* nickname = engine::Label::createWithTTF(field(member, "nickname"), "fonts/GodoB.ttf", 40);
    GCCommonUtil::setLabelFontDefinition(nickname, style);
    nickname->setAnchorPoint(Vec2(0, 0.5f));
    nickname->setPosition(Vec2(shift + (global ? 312 : 271) + push, midY));
    if (global && nickname->getContentSize().width > 258) FitNodeByWidth(nickname, 258);
    row->addChild(nickname);
    return row;
}

}  // namespace franchiserow
