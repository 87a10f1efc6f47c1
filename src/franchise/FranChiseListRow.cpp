/*
 * Turns one JSON list entry into a finished row node, laid out from a table of fixed coordinates
 * for each row kind. build picks the table line, sizes the row from its background picture plus
 * the screen's additional width, then adds pictures, emblem, tap button and labels as children.
 * The franchise's id travels on the tap button as its user object, and franchiseIdOf reads it back
 * when a tap callback hands over the sender. listOf lets a caller walk an array of a reply without
 * checking the reply's shape first.
 */
#include "franchise/FranChiseListRow.h"

#include <cstdlib>
#include <string>

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseInfoText.h"
#include "franchise/FranChiseMark.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace franchiselist {
namespace {

// What a row's kind decides. A name y below 0 stands at mid-height; a fit of 0 leaves it unscaled.
struct Look {
    RowKind kind;
    const char* background;
    bool rankText, rankMark, you;
    float emblemX;
    Vec2 name;
    float nameFit;
    Vec2 members, joinWay;
    int namePreset, columnPreset, levelPreset;
};

const Look kLooks[] = {
    {RowKind::Ranked,
     "rank_slot.png",
     true,
     true,
     false,
     318,
     {427, 121},
     0,
     {427, 76},
     {427, 40},
     72,
     73,
     74},
    {RowKind::OwnRanked,
     "rank_slot_player.png",
     true,
     false,
     true,
     318,
     {427, 121},
     0,
     {427, 76},
     {427, 40},
     72,
     73,
     74},
    {RowKind::Found,
     "rank_slot_player.png",
     false,
     false,
     false,
     92,
     {178, -1},
     452,
     {666, 108},
     {666, 58},
     75,
     72,
     76},
};

// Searches by kind, so the order of the table matters only for its first line, which also serves
// any kind that has no line of its own.
const Look& lookOf(RowKind kind) {
    for (const Look& look : kLooks)
        if (look.kind == kind) return look;
    return kLooks[0];
}

std::string picture(const std::string& file) {
    return GCCommonUtil::gcImageFilePath(17, file);
}

engine::Label* addLabel(engine::Node* row, const std::string& s, int preset, Vec2 anchor, Vec2 at) {
    engine::Label* l = label(s, preset);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    row->addChild(l);
    return l;
}

}  // namespace

engine::Label* label(const std::string& text, int preset) {
    engine::Label* l = engine::Label::createWithTTF(text, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(l, LabelTypeManager::getInstance()->preset(preset));
    return l;
}

const Json::Value& listOf(const Json::Value& reply, const char* key) {
    // Static because a reference is returned, so the empty array has to outlive the call. In the
    // normal case the reference points into the reply and is valid only as long as that value.
    static const Json::Value empty(Json::arrayValue);
    // isObject has to be tested first, since jsoncpp's isMember does not accept a string, number
    // or array.
    if (!reply.isObject() || !reply.isMember(key) || !reply[key].isArray()) return empty;
    return reply[key];
}

std::string franchiseIdOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    auto* id = node ? dynamic_cast<engine::RefString*>(node->getUserObject()) : nullptr;
    return id ? id->getString() : std::string();
}

engine::Node* build(const Json::Value& entry, RowKind kind, const engine::ccMenuCallback& onTap) {
    using franchiseinfo::number;
    using franchiseinfo::str;
    const Look& look = lookOf(kind);
    const float extra = GCInfo::getInstance()->getAdditionalWidth();

    // Background: the image's own size, wider by the extra width.
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture(look.background));
    // Without the picture the row still gets a usable size: with an extra width of 100 the
    // fallback gives 1640 x 159.
    Size size = background ? background->getOriginalSize() : Size(1540, 159);
    size.width += extra;
    engine::Node* row = engine::Sprite::create();
    row->setContentSize(size);
    if (background) {
        background->setContentSize(size);
        background->setPosition(Vec2(size.width / 2, size.height / 2));
        row->addChild(background);
    }
    const float h = size.height;

    if (look.you) {
        if (engine::Sprite* you = engine::Sprite::create(picture("icon_you.png"))) {
            you->setPosition(Vec2(30, h - 20));
            row->addChild(you);
        }
    }
    const int rank = number(entry, "rank");
    // The range keeps the file name to the five marks asked for here: rank 3 loads
    // "buddyitem_rankmark_3.png", rank 6 shows the text alone.
    if (look.rankMark && rank >= 1 && rank <= 5) {
        if (engine::Sprite* mark =
                engine::Sprite::create(picture("buddyitem_rankmark_" + std::to_string(rank) + ".png"))) {
            mark->setAnchorPoint(Vec2(0, 1));
            mark->setPosition(Vec2(0, h));
            row->addChild(mark);
        }
    }
    if (look.rankText) {
        // Anchored at its right end, so a longer rank grows to the left and still ends at x 181,
        // clear of the emblem.
        addLabel(row, fmtChecked(GCTextDb::getInstance()->getGameCenterText(138), rank), 71, Vec2(1, 0.5f),
                 Vec2(181, 67));
    }

    FranChiseMark* emblem =
        FranChiseMark::create(Size(125, 125), number(entry, "signboard_base"),
                              number(entry, "signboard_center"), number(entry, "signboard_border"));
    if (emblem) {
        emblem->setIgnoreAnchorPointForPosition(false);
        emblem->setAnchorPoint(Vec2(0.5f, 0.5f));
        emblem->setPosition(Vec2(look.emblemX, h / 2));
        row->addChild(emblem);
    }

    // The button covers the whole row, extra width included, so a tap anywhere on the row counts.
    engine::MenuItemSprite* button =
        NamedButton(GCCommonUtil::makeEmptyButton(size, onTap, false), look.background, str(entry, "frn_id"));
    button->setUserObject(engine::RefString::create(str(entry, "frn_id")));
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->addChild(button);
    button->setPosition(Vec2::ZERO);
    // The button sits at the menu's origin, so placing the menu at the row's centre centres the
    // button too.
    menu->setPosition(Vec2(size.width / 2, size.height / 2));
    row->addChild(menu);

    const Vec2 left(0, 0.5f);
    engine::Label* name = addLabel(row, str(entry, "name"), look.namePreset, left,
                                   Vec2(look.name.x, look.name.y < 0 ? h / 2 : look.name.y));
    // Only a name that is too wide is scaled: in a Found row one of 600 shrinks to 452, while one
    // of 300 keeps its size.
    if (look.nameFit > 0 && name->getContentSize().width > look.nameFit) FitNodeByWidth(name, look.nameFit);
    addLabel(row,
             fmtChecked(GCTextDb::getInstance()->getGameCenterText(189), str(entry, "now_size"),
                        str(entry, "max_size")),
             look.columnPreset, left, look.members);
    addLabel(row, GCCommonUtil::getFranchiseCondtion(number(entry, "join_way")), look.columnPreset, left,
             look.joinWay);
    const Vec2 right(1, 0.5f);
    // Right-aligned and moved by the extra width, so both figures keep their distance from the
    // row's right edge. At a height of 159 they stand at 102.5 and 56.5.
    addLabel(row, GCCommonUtil::fmtStr("Lv.%s", str(entry, "level").c_str()), look.levelPreset, right,
             Vec2(1433 + extra, h / 2 + 23));
    addLabel(row, GCCommonUtil::fmtStr("%s XP", str(entry, "exp").c_str()), look.levelPreset, right,
             Vec2(1433 + extra, h / 2 - 23));
    return row;
}

}  // namespace franchiselist
