/*
 * Builds the state balloons from table rows: the kind picks the row, the row picks the picture,
 * the sort of content and its height, and the arguments supply the numbers, text or reward. The
 * picture is loaded first because the positions are worked out from its size. The switch then
 * makes the content, and the common end of init places and attaches it. setNum and setBonusNum
 * rewrite the labels made there and do nothing for kinds without them.
 */
#include "game/ui/balloon/ObjectBalloons.h"

#include "base/ui/UserPhoto.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

namespace {

constexpr int kCountLabelStyle = 50;
constexpr float kIconHeight = 80;
constexpr float kCountY = 48;
const Size kPhotoSize(106, 105);

// Expanded from the same row list as the ObjectBalloonKind enumerators, so an enumerator's value
// is the index of its row.
const ObjectStateBalloon::Row kRows[] = {
#define OBJECT_BALLOON(Class, frame, content, y, fromTop, ...) \
    {#Class, frame, ObjectStateBalloon::Content::content, y, fromTop},
#define OBJECT_BALLOON_COUNTED OBJECT_BALLOON
#include "game/ui/balloon/ObjectBalloons.def"
#undef OBJECT_BALLOON_COUNTED
#undef OBJECT_BALLOON
};

// A loaded sprite of the file; a missing file is logged and gives null.
Sprite* iconSprite(const std::string& path) {
    // The icon helpers return an empty path for a number without a row; that skips the load and
    // ends in the same logged null.
    Sprite* s = path.empty() ? nullptr : Sprite::create(path);
    GAME_ASSERT(s, "balloon icon missing");
    return s;
}

std::string ingredientIcon(int no) {
    IngredientData* d = DataDB::getInstance()->getIngredientData(no);
    return d ? d->getIconFullPath() : std::string();
}

std::string foodIcon(int no) {
    FoodData* d = DataDB::getInstance()->getFoodData(no);
    return d ? d->getIconFullPath() : std::string();
}

}  // namespace

const ObjectStateBalloon::Row& ObjectStateBalloon::row(ObjectBalloonKind kind) {
    return kRows[static_cast<int>(kind)];
}

bool ObjectStateBalloon::init(ObjectBalloonKind k, const ObjectBalloonArgs& args) {
    kind = k;
    const Row& r = row(k);
    // A row without a frame takes args.text as the picture's file path.
    if (!(r.frame ? initWithSpriteFrameName(r.frame) : initWithFile(args.text))) return false;
    const Size size = getContentSize();
    // For a picture 120 high and y 50, a fromTop row puts the content at 70, another row at 50.
    const Vec2 at(size.width / 2, r.fromTop ? size.height - r.y : r.y);
    switch (r.content) {
        case Content::None:
            break;
        case Content::Material:
        case Content::FoodCount: {
            Sprite* icon =
                iconSprite(r.content == Content::Material ? ingredientIcon(args.no) : foodIcon(args.no));
            // A missing icon does not fail the balloon; the count and the bonus plate are still
            // built.
            if (icon) FitNodeByHeight(icon, kIconHeight);
            content = icon;
            numLabel = addCountLabel(commifyStr(args.count), Vec2(size.width / 2, kCountY), this);
            if (r.content == Content::Material) {
                Sprite* plate = Sprite::createWithSpriteFrameName("objectballoon_bonus_table.png");
                GAME_ASSERT(plate, "bonus plate frame missing");
                if (plate) {
                    plate->setPosition(Vec2(size.width, 77));
                    addChild(plate);
                    bonusTable = plate;
                    const Size ps = plate->getContentSize();
                    // A child of the plate, so hiding the plate hides the number with it. It
                    // starts empty and setBonusNum below fills it.
                    bonusLabel = addCountLabel("", Vec2(ps.width / 2, ps.height / 2 - 2), plate);
                }
                setBonusNum(args.bonus);
            }
            break;
        }
        case Content::IngredientIcon:
            content = iconSprite(ingredientIcon(args.no));
            if (content) content->setScale(0.7f);
            break;
        case Content::Photo:
            content = UserPhoto::create(args.text, kPhotoSize, nullptr, false);
            break;
        case Content::Reward:
            content = RewardInfoBar::create(args.reward);
            if (content) {
                content->setAnchorPoint(Vec2(0.5f, 0.5f));
                FitNodeByHeight(content, 36);
            }
            break;
    }
    if (content) {
        content->setPosition(at);
        addChild(content);
    }
    return true;
}

Label* ObjectStateBalloon::addCountLabel(const std::string& text, const Vec2& at, Node* parent) {
    Label* l = LabelFactory::create(kCountLabelStyle, text, Size::ZERO, TextHAlignment::CENTER,
                                    TextVAlignment::CENTER);
    if (!l) return nullptr;
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

void ObjectStateBalloon::setNum(int n) {
    if (numLabel) numLabel->setString(commifyStr(n));
}

void ObjectStateBalloon::setBonusNum(int n) {
    // Written for 0 as well, since the plate's visibility does the hiding: 3 shows "+3", 0 leaves
    // a hidden "+0".
    if (bonusLabel) bonusLabel->setString("+" + commifyStr(n));
    if (bonusTable) bonusTable->setVisible(n > 0);
}
