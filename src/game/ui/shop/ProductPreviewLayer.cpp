/*
 * Shows a product full screen on a dark backdrop before it is bought: an animated object or
 * employee, or a whole area with a new background. The common init builds the title and buttons,
 * and each subclass calls it first and then adds its picture. A touch moves on to the next view,
 * which for armatures means the next movement. When the data for a picture is missing, the layer
 * still opens with its buttons, so the player can close it or buy.
 */
#include "game/ui/shop/ProductPreviewLayer.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectFactory.h"

using namespace engine;

namespace {

// Black at alpha 192 of 255, about three quarters opaque, so the scene behind stays faintly
// visible.
const Color4B kBackdrop(0, 0, 0, 192);
constexpr float kArmatureScale = 2;
// The area type that is previewed as a farm; other types are built as a store.
constexpr int kFarmType = 1;

}  // namespace

// ---- common ----

bool ProductPreviewLayer::init(int, const Callback& callback) {
    if (!initWithColor(kBackdrop)) return false;
    _callback = callback;
    const Size win = Director::getInstance()->getWinSize();

    _titleLabel = LabelFactory::create(kTitleStyle, DownDic::getInstance()->get("preview"), Size::ZERO,
                                       TextHAlignment::LEFT, TextVAlignment::TOP);
    if (_titleLabel) {
        _titleLabel->setName("title");
        _titleLabel->setAnchorPoint(Vec2(0.5f, 1));
        _titleLabel->setPosition(Vec2(win.width / 2, win.height - kTitleFromTop));
        // Title and menu go in at z-order 1, above the armature or area that subclasses add later
        // at the default order 0.
        addChild(_titleLabel, 1);
    }

    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    _closeItem = SpriteMenuItem("popup_btn_close", [this](Ref* sender) { menuCloseCallback(sender); });
    // With a callback there are two buttons: buy ends kButtonGap left of the middle and close
    // starts kButtonGap right of it. Without one there is nothing to buy, so close stands alone in
    // the middle and _buyItem is not made.
    if (_callback) {
        _buyItem = SpriteMenuItem("popup_btn_buy", [this](Ref* sender) { menuBuyCallback(sender); });
        _buyItem->setAnchorPoint(Vec2(1, 0));
        _buyItem->setPosition(Vec2(win.width / 2 - kButtonGap, kButtonY));
        menu->addChild(_buyItem);
        _closeItem->setAnchorPoint(Vec2(0, 0));
        _closeItem->setPosition(Vec2(win.width / 2 + kButtonGap, kButtonY));
    } else {
        _closeItem->setAnchorPoint(Vec2(0.5f, 0));
        _closeItem->setPosition(Vec2(win.width / 2, kButtonY));
    }
    menu->addChild(_closeItem);
    addChild(menu, 1);
    return true;
}

void ProductPreviewLayer::nextView() {
    // Wraps round: with three views the index runs 0, 1, 2, 0. The count must stay above zero, as
    // it is the divisor.
    _viewIndex = (_viewIndex + 1) % _viewCount;
}

void ProductPreviewLayer::menuBuyCallback(Ref* sender) {
    // The callback goes first, because removing the layer can destroy it together with the stored
    // callback.
    if (_callback) _callback(sender);
    removeFromParent();
}

void ProductPreviewLayer::menuCloseCallback(Ref*) {
    removeFromParent();
}

void ProductPreviewLayer::onTouchEnded(Touch*, Event*) {
    // Virtual, so a touch on an armature preview also plays the movement.
    nextView();
}

void ProductPreviewLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // The back key closes without buying, like the close button.
    if (code == EventKeyboard::KeyCode::KEY_BACK) removeFromParent();
}

// ---- armatures ----

ProductPreviewLayerArmature::~ProductPreviewLayerArmature() {
    // Gives back the file added in showArmature. An empty path means none was added, so there is
    // nothing to remove.
    if (!_armatureFilePath.empty())
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(_armatureFilePath);
}

void ProductPreviewLayerArmature::showArmature(const std::string& path,
                                               const std::vector<std::string>& names) {
    _movementNames = names;
    // An empty path is how the subclasses report missing data; it is logged and leaves the layer
    // without a picture.
    if (path.empty()) {
        log("%s(%d) no armature file to preview", __FILE__, __LINE__);
        return;
    }
    // Kept before the armature is made, so the destructor removes the file info even when the
    // creation below fails.
    _armatureFilePath = path;
    ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(path);
    _armature = ArmatureEx::create(armatureNameOf(path));
    if (!_armature) {
        log("%s(%d) no armature in %s", __FILE__, __LINE__, path.c_str());
        return;
    }
    const Size win = Director::getInstance()->getWinSize();
    _armature->setName("armature");
    _armature->setScale(kArmatureScale);
    _armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    _armature->setPosition(Vec2(win.width / 2, win.height / 2));
    // Starts with movement 0; a touch then moves on from there through nextView.
    _armature->animationPlayWithIndexWithCheck(0, _movementNames);
    addChild(_armature);
    const int movements = _armature->getAnimation()->getMovementCount();
    // Each movement is one view. A count of zero is not taken over, since nextView divides by it.
    if (movements > 0) _viewCount = movements;
}

void ProductPreviewLayerArmature::nextView() {
    // The base moves the index on first, so the movement played is the new one.
    ProductPreviewLayer::nextView();
    if (_armature) _armature->animationPlayWithIndexWithCheck(_viewIndex, _movementNames);
}

const std::vector<std::string>& ProductPreviewLayerObject::movementNames() {
    // Built on the first call and shared by later previews, so returning a reference is enough.
    static const std::vector<std::string> kNames = {
        "ready", "ready_r", "ready_b", "ready_rb",      "ready_cover_rb", "build",        "touch_enable",
        "touch", "grow",    "grow_2",  "grow_complete", "cook",           "cook_complete"};
    return kNames;
}

ProductPreviewLayerObject* ProductPreviewLayerObject::create(int productNo, int objectNo,
                                                             const Callback& callback) {
    return createWithInit<ProductPreviewLayerObject>(productNo, objectNo, callback);
}

bool ProductPreviewLayerObject::init(int productNo, int objectNo, const Callback& callback) {
    if (!ProductPreviewLayer::init(productNo, callback)) return false;
    ObjectData* object = DataDB::getInstance()->getObjectData(objectNo);
    // An unknown object number becomes an empty path, which showArmature logs; init still
    // succeeds.
    showArmature(object ? object->getImageFullPath() : std::string(), movementNames());
    return true;
}

const std::vector<std::string>& ProductPreviewLayerEmployee::movementNames() {
    // Joins six actions with four direction endings into 24 names, from "ready", "ready_r",
    // "ready_b", "ready_rb" to "sell_rb". The directions run in the inner loop, so the names of
    // one action stay together.
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const char* action : {"ready", "cook_hand", "cook_turner", "cook_tongs", "nosell", "sell"})
            for (const char* direction : {"", "_r", "_b", "_rb"})
                names.push_back(std::string(action) + direction);
        return names;
    }();
    return kNames;
}

ProductPreviewLayerEmployee* ProductPreviewLayerEmployee::create(int productNo, const Callback& callback) {
    return createWithInit<ProductPreviewLayerEmployee>(productNo, callback);
}

bool ProductPreviewLayerEmployee::init(int productNo, const Callback& callback) {
    if (!ProductPreviewLayer::init(productNo, callback)) return false;
    DataDB* db = DataDB::getInstance();
    ProductData* product = db->getProductData(productNo);
    // For an employee product the reward number is the character number.
    CharacterData* character = product ? db->getCharacterData(product->getRewardInfo().no) : nullptr;
    showArmature(character ? character->getImageFullPath() : std::string(), movementNames());
    return true;
}

// ---- background ----

ProductPreviewLayerBackground* ProductPreviewLayerBackground::create(int productNo, Area* area,
                                                                     const Callback& callback) {
    return createWithInit<ProductPreviewLayerBackground>(productNo, area, callback);
}

FixedObject* ProductPreviewLayerBackground::createObject(int objectNo) {
    // The one place where the preview gets its objects, used by init for each copy.
    return FixedObjectFactory::createForPreview(objectNo);
}

bool ProductPreviewLayerBackground::init(int productNo, Area* area, const Callback& callback) {
    if (!ProductPreviewLayer::init(productNo, callback)) return false;
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    // Returns true on purpose: the layer keeps its title and buttons and only lacks the picture.
    if (!area || !product) {
        log("%s(%d) no area or product %d to preview", __FILE__, __LINE__, productNo);
        return true;
    }
    // The product's reward is the background to try out; number and level come from the player's
    // area, so the preview differs from it in the background.
    const int background = product->getRewardInfo().no;
    if (area->getType() == kFarmType)
        _previewArea = FarmArea::create(nullptr, area->getNo(), area->getLevel(), background, 0);
    else
        _previewArea = StoreArea::create(nullptr, area->getNo(), area->getLevel(), background, 0);
    if (!_previewArea) {
        log("%s(%d) the area %d cannot be built for the preview", __FILE__, __LINE__, area->getNo());
        return true;
    }
    _previewArea->setName("preview_area");
    addChild(_previewArea);
    // The area's objects are copied rather than moved, so the given area keeps its own. Each copy
    // takes over the direction and tile of its source.
    for (FixedObject* source : area->getObjectList()) {
        FixedObject* copy = createObject(source->getNo());
        // An object the factory cannot make is left out and the rest of the area is still shown.
        if (!copy) continue;
        copy->setDirection(source->getDirection());
        _previewArea->placeObjectWithTileCoord(copy, source->getTileCoord());
    }
    _previewArea->hideOuterWall();
    _previewArea->resetPasserby();
    return true;
}
