/*
 * Builds two picture balloons: one for a food count, one for gold. The food's type picks the
 * frame, and the count goes into a label on top of it. The picture is loaded before the label
 * because the label's place comes from the picture's size.
 */
#include "game/ui/balloon/KeepBalloons.h"

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

const char* KeepFoodBalloon::frameForFoodType(int type) {
    static const char* const frames[] = {"keepfoodballoon_burger.png", "keepfoodballoon_side.png",
                                         "keepfoodballoon_drink.png", "keepfoodballoon_special.png"};
    // Types count from 1 and the array from 0: type 3 reads frames[2], the drink picture, while 0
    // or 5 gives null.
    return type >= 1 && type <= 4 ? frames[type - 1] : nullptr;
}

KeepFoodBalloon* KeepFoodBalloon::create(int foodNo, int count) {
    return createWithInit<KeepFoodBalloon>(foodNo, count);
}

bool KeepFoodBalloon::init(int foodNo, int count) {
    FoodData* food = DataDB::getInstance()->getFoodData(foodNo);
    const char* frame = food ? frameForFoodType(food->getType()) : nullptr;
    if (!frame) {
        GAME_ASSERT(false, "keep food balloon for a food type outside 1 to 4");
        return false;
    }
    if (!initWithSpriteFrameName(frame)) return false;
    numLabel =
        LabelFactory::create(50, commifyStr(count), Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    if (numLabel) {
        const Size s = getContentSize();
        // 20 below the top edge: a picture 120 high puts the label at y 100.
        numLabel->setPosition(Vec2(s.width / 2, s.height - 18 - 2));
        addChild(numLabel);
    }
    return true;
}

void KeepFoodBalloon::setNum(int count) {
    if (numLabel) numLabel->setString(commifyStr(count));
}

KeepIncomeBalloon* KeepIncomeBalloon::create() {
    return createWithInit<KeepIncomeBalloon>();
}

bool KeepIncomeBalloon::init() {
    return initWithFile(DownFileUtils::getInstance()->getUiPath("ui_icon/icon_ui_gold.png"));
}
