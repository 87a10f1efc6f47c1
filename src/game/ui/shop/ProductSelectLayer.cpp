/*
 * Fills the window from the product's data and turns an activated cell into a purchase request.
 * init shows the description, lets ProductSelectContents::build supply the type's parts and places
 * the bottom columns. An activated cell passes the cost test, then the optional area tests, then
 * decideByCost, which hands over directly or asks first; both ways end in the delegate's
 * productSelectItemCallback, after which the window removes itself. The tap stores _selectedTag
 * and _reward for the later steps, so those rely on a tap having come first. A preview's buy
 * button activates the remembered cell and so enters the same path.
 */
#include "game/ui/shop/ProductSelectLayer.h"

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/AwardManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/object/FixedObjectFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/ProductPreviewLayer.h"
#include "game/ui/shop/ProductSelectContents.h"
#include "game/ui/shop/ProductSelectDelegate.h"
#include "game/ui/shop/ProductSelectItem.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

constexpr int kSoundButton = 32;
constexpr float kDescMargin = 168;
constexpr float kDescFromTop = 165;
constexpr float kPriceScale = 1.2f;
constexpr int kArrowLeftOfTarget = 2;

// Price kinds and reward kinds the decisions look at.
constexpr int kCostGold = 2, kCostRuby = 4, kCostItem = 10, kCostInapp = 13;
constexpr int kRewardGold = 3, kRewardObject = 7;

// Popup-table rows of the decisions.
constexpr int kRowConfirm = 5201;
constexpr int kRowRubyConfirm = 5202;
constexpr int kRowFarmPurify = 5902;
constexpr int kRowOtherArea = 5903;
constexpr int kRowCookStandFull = 31;
constexpr int kRowKeepStandFull = 32;

// Areas whose cook stations need the food's award at a level above the row's limit.
struct AwardGate {
    int areaNo;
    int maxBlockedLevel;
    int row;
};
// The level itself is still blocked: in area 3 an award level of 0 or 1 shows row 5904 and level 2
// passes, in area 4 the first level that passes is 3, in area 5 it is 4.
constexpr AwardGate kAwardGates[] = {{3, 1, 5904}, {4, 2, 5905}, {5, 3, 5906}};

bool isCookStation(int propertyType) {
    return FixedObjectFactory::kindOf(propertyType) == FixedObjectFactory::Kind::Cook;
}
bool isKeepStand(int propertyType) {
    return FixedObjectFactory::kindOf(propertyType) == FixedObjectFactory::Kind::Keep;
}

// Shared by init and the destructor, so that the file removed is the one that was added.
std::string albaArmaturePath() {
    return DownFileUtils::getInstance()->getUiPath(ProductSelectLayer::kAlbaArmatureFile);
}

// An OK box of a row whose message is a format of the arguments; the row's fallback box without it.
template <typename... Args>
void showRowOk(int number, const Args&... args) {
    // The arguments fill the message in the order given, so a caller must keep to the order of the
    // row's placeholders.
    PopupData* row = popupkit::rowOf(number, __func__);
    albapopup::addToRunningScene(row ? BasePopupLayer::createWithOk(row->getTitle(),
                                                                    fmtChecked(row->getMsg(), args...),
                                                                    row->getIconFullPath(), nullptr)
                                     : BasePopupLayer::createWithDB(number));
}

}  // namespace

ProductSelectLayer* ProductSelectLayer::create(ProductSelectDelegate* delegate, int productNo,
                                               bool buyEnabled, bool confirmObjectBuy, bool checkAreaLimits) {
    return createWithInit<ProductSelectLayer>(delegate, productNo, buyEnabled, confirmObjectBuy,
                                              checkAreaLimits);
}

ProductSelectLayer::~ProductSelectLayer() {
    // The flag is set before init can fail, so a window whose init returned false still gives its
    // armature back, and one whose init never ran removes nothing.
    if (_armatureHeld) ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(albaArmaturePath());
}

bool ProductSelectLayer::init(ProductSelectDelegate* delegate, int productNo, bool buyEnabled,
                              bool confirmObjectBuy, bool checkAreaLimits) {
    // The part-timer toggle's armature stays loaded while the window lives.
    if (!_armatureHeld) {
        ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(albaArmaturePath());
        _armatureHeld = true;
    }
    // An unknown product does not fail init: the window opens with an empty title and no contents,
    // and menuListItemCallback ignores taps because it finds no product either.
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!PopupLayer::init(Size(kWidth, kHeight), product ? product->getName() : std::string(), true))
        return false;
    // The flags are stored before ProductSelectContents::build gets the window, because
    // setListItems reads _buyEnabled while it lays out the cells.
    _delegate = delegate;
    _productNo = productNo;
    _buyEnabled = buyEnabled;
    _confirmObjectBuy = confirmObjectBuy;
    _checkAreaLimits = checkAreaLimits;
    if (!product) return true;
    _reward = product->getRewardInfo();

    const Rect r = getTableRect();
    _descLabel = LabelFactory::create(kDescStyle, product->getInfoDesc(), Size(r.size.width - kDescMargin, 0),
                                      popupkit::textAlign(), TextVAlignment::CENTER);
    if (_descLabel) {
        _descLabel->setName("desc");
        // The y is measured down from the table's top edge, while the list and the bottom columns
        // are measured up from its bottom edge.
        _descLabel->setPosition(
            Vec2(r.origin.x + r.size.width * 0.5f, r.origin.y + r.size.height - kDescFromTop));
        addChild(_descLabel);
    }

    // Bottom column 1 is put together here, with the unlock level above the price; a level of 0 or
    // a price bar that could not be created leaves its row out.
    std::vector<Node*> column1;
    if (product->getUnlockLevel() > 0)
        column1.push_back(ProductSelectContents::letterText("L", commifyStr(product->getUnlockLevel())));
    if (CostInfoBar* price = CostInfoBar::create(product->getCostInfo())) {
        price->setScale(kPriceScale);
        column1.push_back(price);
    }
    // _columns serves twice: after build, indices 1 to 3 hold the still unplaced nodes of bottom
    // columns 2 to 4, and setBottomInfos later stores the placed nodes in the same slots. The
    // nodes are scaled without a null test, so they must not be null here.
    ProductSelectContents::build(*this, *product);
    for (int column = 1; column < 4; ++column)
        for (Node* node : _columns[column]) node->setScale(kPriceScale);
    // The vectors are moved into locals first, so that no slot is both the source and the target
    // when the setBottomInfos methods write to _columns.
    std::vector<Node*> column2 = std::move(_columns[1]);
    std::vector<Node*> column3 = std::move(_columns[2]);
    std::vector<Node*> column4 = std::move(_columns[3]);
    _columns[1].clear();
    _columns[2].clear();
    _columns[3].clear();
    setBottomInfos1(column1);
    setBottomInfos2(column2);
    setBottomInfos3(column3);
    setBottomInfos4(column4);

    // This comes last because the arrow needs _singleItem, which setListItemWithInfo sets; in a
    // window with a list the call does nothing.
    if (LevelMissionTutorialManager::getInstance()->isFocusProductSelectItem()) focusListItemSingle();
    return true;
}

// Closing leaves the delegate uncalled, so the opener gets no purchase from it.
void ProductSelectLayer::menuCloseCallback(Ref*) {
    closeWithAnim();
}

// ---- a cell is activated ----

void ProductSelectLayer::menuListItemCallback(Ref* sender) {
    // Without buying enabled the cells are for viewing, and an activation ends here before any box
    // is shown.
    if (!_buyEnabled) return;
    ProductData* product = DataDB::getInstance()->getProductData(_productNo);
    if (!product) return;
    // The tag tells the delegate which cell was chosen. It is kept in a field because the
    // hand-over may come much later, from the Yes button of a box.
    if (auto* node = dynamic_cast<Node*>(sender)) _selectedTag = node->getTag();
    const CostInfo price = product->getCostInfo();
    _reward = product->getRewardInfo();

    // The cost is tested before the area, so a player who fails both sees just the cost box.
    if (PlayerUser::getInstance()->isCostLack(price)) {
        albapopup::addToRunningScene(BasePopupLayer::createWithCostLack(price, nullptr));
        return;
    }
    // areaLimitStops shows a box as a side effect, so it stands last in the condition and runs
    // just for object rewards with the area checks switched on.
    if (_reward.type == kRewardObject && _checkAreaLimits && areaLimitStops()) return;
    decideByCost(price);
}

// A null area cannot match, so an object bound to areas 2 to 6 is refused then too. With home 4,
// area 3 refuses and area 4 passes; with home 1 the range test lets it through before the areas
// are compared.
bool ProductSelectLayer::refuseOtherArea(const ObjectPropertyData& property, Area* area) {
    const int home = property.getAreaNo();
    if (home < 2 || home > 6 || (area && home == area->getNo())) return false;
    AreaData* homeData = DataDB::getInstance()->getAreaData(home);
    showRowOk(kRowOtherArea, homeData ? homeData->getName() : std::string());
    return true;
}

// Reads _reward.no as the object's number, so _reward must already hold the tapped product's
// reward. If the area or the property is missing, the result is false and the purchase goes on
// without these tests.
bool ProductSelectLayer::areaLimitStops() {
    Area* area = AreaManager::getInstance()->getCurrArea();
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyData(_reward.no);
    GAME_ASSERT(area, "no current area for the object's area tests");
    if (!area || !property) return false;
    // With false, an award the player does not hold does not block buying the object here.
    return refusePlacement(*property, area, false);
}

bool ProductSelectLayer::refusePlacement(const ObjectPropertyData& property, Area* area,
                                         bool unheldAsLevel0) {
    // An area of type 1 has just the purify test; the area binding and the stand limits below are
    // not reached. With 5 on the area, an object of -8 gives -3 and is refused, while one of -5
    // gives 0 and passes. An object that takes nothing away passes even if the area is already
    // below zero.
    if (area->getType() == 1) {
        if (property.getPurify() < 0 && area->getPurify() + property.getPurify() < 0) {
            showRowOk(kRowFarmPurify, area->getPurify(), property.getName(), property.getPurify());
            return true;
        }
        return false;
    }
    // The binding is tested before the stands, so an object of another area gets the box naming
    // its area and not one about full stands.
    if (refuseOtherArea(property, area)) return true;
    if (isCookStation(property.getType())) {
        if (area->getIsCookStandFull()) {
            albapopup::addToRunningScene(BasePopupLayer::createWithDB(kRowCookStandFull));
            return true;
        }
        FoodData* food = DataDB::getInstance()->getFoodData(property.getFoodNo());
        // Food without an award number has no level condition, and the station passes once a stand
        // is free.
        if (food && food->getAwardNo() > 0) {
            Award* award = AwardManager::getInstance()->getAward(food->getAwardNo());
            GAME_ASSERT(award, "the food's award is missing");
            // A missing award gives level 0, which lies below each gate's limit, but the gate
            // counts it just when unheldAsLevel0 is set. The loop then refuses it in areas 3 to 5.
            const int level = award ? award->getCompleteLevelWithReward() : 0;
            for (const AwardGate& gate : kAwardGates) {
                if ((award || unheldAsLevel0) && gate.areaNo == area->getNo() &&
                    level <= gate.maxBlockedLevel) {
                    albapopup::addToRunningScene(BasePopupLayer::createWithDB(gate.row));
                    return true;
                }
            }
        }
    }
    if (isKeepStand(property.getType()) && area->getIsKeepStandFull()) {
        albapopup::addToRunningScene(BasePopupLayer::createWithDB(kRowKeepStandFull));
        return true;
    }
    return false;
}

// Picks the way to the hand-over by price kind. Gold and item prices skip the question for objects
// unless _confirmObjectBuy is set; ruby and in-app prices ask in each case, whatever that flag
// says.
void ProductSelectLayer::decideByCost(const CostInfo& price) {
    ProductData* product = DataDB::getInstance()->getProductData(_productNo);
    const std::string name = product ? product->getName() : std::string();
    switch (price.type) {
        case kCostGold:
        case kCostItem:
            if (_reward.type == kRewardObject && !_confirmObjectBuy)
                handOver();
            else
                showConfirm(kRowConfirm, name);
            return;
        case kCostRuby:
            // The argument must fit the row's message: kRowConfirm is given the product's name,
            // kRowRubyConfirm the ruby count with separators. Gold bought with rubies uses the
            // name.
            if (_reward.type == kRewardGold)
                showConfirm(kRowConfirm, name);
            else
                showConfirm(kRowRubyConfirm, commifyStr(price.count));
            return;
        case kCostInapp:
            showConfirm(kRowConfirm, name);
            return;
        default:
            GAME_ASSERT(false, "a price kind the window cannot sell");
            return;
    }
}

// `number` picks the popup row and `argument` fills its message. The Yes handler captures a bare
// `this`, so the window has to outlive the box. The box built by createWithDB when the row is
// missing is given no handler from here.
void ProductSelectLayer::showConfirm(int number, const std::string& argument) {
    PopupData* row = popupkit::rowOf(number, __func__);
    albapopup::addToRunningScene(row ? BasePopupLayer::createWithYesNo(
                                           row->getTitle(), fmtChecked(row->getMsg(), argument),
                                           row->getIconFullPath(),
                                           [this](Ref* sender) { buyCheckYesCallback(sender); }, nullptr)
                                     : BasePopupLayer::createWithDB(number));
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

// The way without a question. It plays the button sound itself, since showConfirm did not run.
void ProductSelectLayer::handOver() {
    if (_delegate) _delegate->productSelectItemCallback(_productNo, _selectedTag);
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    runAction(RemoveSelf::create());
}

// Like handOver but silent, because showConfirm already played the sound when the box opened. The
// delegate is called before the removal starts, while the window's fields are still valid.
void ProductSelectLayer::buyCheckYesCallback(Ref*) {
    if (_delegate) _delegate->productSelectItemCallback(_productNo, _selectedTag);
    runAction(RemoveSelf::create());
}

// ---- previews ----

void ProductSelectLayer::previewCallback(Ref* sender) {
    auto* cell = dynamic_cast<ProductSelectItem*>(sender);
    if (!cell) return;
    const int productNo = cell->getNo();
    const int tag = cell->getTag();
    // Remembered for previewBuyCallback, which runs later and gets a sender from the preview, not
    // this cell.
    _previewItem = cell;
    // Stays empty when buying is disabled, so the preview receives no buy handler.
    ProductPreviewLayer::Callback buy;
    if (_buyEnabled) buy = [this](Ref* s) { previewBuyCallback(s); };
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    // A missing product counts as type 0; a type that matches none of the three branches leaves
    // `preview` null.
    const int type = product ? product->getType() : 0;
    Node* preview = nullptr;
    if (type == ProductSelectContents::kTypeBackground)
        preview =
            ProductPreviewLayerBackground::create(productNo, AreaManager::getInstance()->getCurrArea(), buy);
    else if (type == ProductSelectContents::kTypeCostume)
        preview = ProductPreviewLayerEmployee::create(productNo, buy);
    else if (type == ProductSelectContents::kTypeObject)
        preview = ProductPreviewLayerObject::create(productNo, tag, buy);
    albapopup::addToRunningScene(preview);
}

// The purchase is not made here: activating the cell runs its own callback, so the cost test, the
// area tests and the confirmation apply as for a direct tap.
void ProductSelectLayer::previewBuyCallback(Ref*) {
    if (_previewItem) _previewItem->activate();
}

// ---- the tutorial arrow ----

void ProductSelectLayer::focusListItemSingle() {
    if (!_singleItem) return;
    // Removes an earlier arrow first, so repeated calls leave one arrow at most.
    unfocusListItem();
    _listFocusArrow = LevelMissionTutorialManager::createFocusArrow(_singleItem, this, kArrowLeftOfTarget);
    if (_listFocusArrow) {
        _listFocusArrow->setName("focus_arrow");
        addChild(_listFocusArrow);
    }
}

// May be called with no arrow shown. The pointer is cleared because the removal can destroy the
// node, and the next call must not touch it.
void ProductSelectLayer::unfocusListItem() {
    if (!_listFocusArrow) return;
    _listFocusArrow->removeFromParent();
    _listFocusArrow = nullptr;
}
