/*
 * Offers a single product for a number of missing units and shows its unit price beside the total.
 * init builds at most one product page, or an empty page when there is nothing to offer, and sets
 * the counter, OK button and arrows from the resulting page count. OK works out the total again,
 * checks it against what the player has and calls back with the window; sending the purchase is
 * left to that callback.
 */
#include "game/ui/shop/ObjectBatchBuyLayer.h"

#include "base/ui/Bar.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

const char* const kProductsSql = "SELECT no FROM t_product_object WHERE reward_no = %d AND product_purpose=1";

// The product's price for `units` units.
CostInfo totalOf(const ProductData& product, int units) {
    // Works on a copy, so the product's own price is untouched. A price of 120 for 3 units gives
    // 360; only the count changes, not the kind of cost.
    CostInfo total = product.getCostInfo();
    total.count *= units;
    return total;
}

}  // namespace

ObjectBatchBuyLayer* ObjectBatchBuyLayer::create(FixedObject* object, int have, int missing,
                                                 const Callback& callback) {
    return createWithInit<ObjectBatchBuyLayer>(object, have, missing, callback);
}

bool ObjectBatchBuyLayer::init(FixedObject* object, int have, int missing, const Callback& callback) {
    if (!objectbuy::initFrame(this)) return false;
    _object = object;
    _missing = missing;
    _callback = callback;
    // The pages must be attached to this window before pages or controls are added to them.
    _pages.attach(this);

    // Only whether this query finds anything matters. The numbers it returns are not used, since
    // the page is built from the object's own product number. A null object counts as finding
    // nothing.
    const std::vector<int> products =
        object ? DataDB::getInstance()->getDataNoList(fmtStr(kProductsSql, object->getPropertyNo()))
               : std::vector<int>();
    // Only the object's own product is offered; an object from storage (product 0) has none.
    if (!products.empty()) _pages.add(createListNode(object->getProductNo(), object->getNo()));
    // Tests the selection and not the query result, because createListNode can also return null
    // when the object's own product has no row.
    if (!_pages.getSelected()) _pages.showEmpty(createEmptyNode());
    // Counted after the pages are settled, because the counter, the OK button and the arrows all
    // depend on it.
    const int shown = static_cast<int>(_pages.getNodes().size());

    const Rect t = getTableRect();
    const float mid = t.origin.x + t.size.width / 2;
    // The description has the number of units already held filled in, not the number missing.
    _descLabel = LabelFactory::create(objectbuy::kDescStyle,
                                      fmtChecked(DownDic::getInstance()->get("object_batchbuy_desc"), have),
                                      Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
    if (_descLabel) {
        _descLabel->setName("desc");
        _descLabel->setPosition(Vec2(mid, t.origin.y + kDescY));
        addChild(_descLabel);
    }
    // With one page this reads 1/1 and with none 0/0, so the first number cannot simply be the
    // index plus one as it is in showCounter.
    _counterLabel = popupkit::iconFontLabel(fmtStr("%d/%d", shown > 0 ? 1 : 0, shown));
    _counterLabel->setName("counter");
    _counterLabel->setAlignment(TextHAlignment::LEFT);
    _counterLabel->setPosition(Vec2(mid, t.origin.y + kCounterY));
    addChild(_counterLabel);

    _pages.addControls([this](Ref* s) { menuPrevCallback(s); }, [this](Ref* s) { menuNextCallback(s); },
                       [this](Ref* s) { menuCancelCallback(s); }, [this](Ref* s) { menuOkCallback(s); });
    // addControls has to come first, as it makes the button that is switched here.
    _pages.getOk()->setEnabled(shown > 0);
    _pages.setArrowsFor(shown);
    return true;
}

// Builds the page for one product, with the price of one unit above the total for all missing
// units. The product must exist, or the result is null; a missing object row only costs the
// picture, as the icon path is then empty.
Node* ObjectBatchBuyLayer::createListNode(int productNo, int objectNo) {
    DataDB* db = DataDB::getInstance();
    ProductData* product = db->getProductData(productNo);
    if (!product) return nullptr;
    ObjectData* object = db->getObjectData(objectNo);
    Node* node = objectbuy::productNode(
        *product,
        Sprite::createOrPlaceholder(object ? object->getIconFullPath() : std::string(), Size(213, 213)),
        kLevelY);
    objectbuy::addMidLeft(node, PriceBar::create(product->getCostInfo()), 359, kPriceY, "price");
    objectbuy::addMidLeft(
        node,
        LabelFactory::create(kTotalStyle,
                             fmtChecked(DownDic::getInstance()->get("object_batchbuy_total"), _missing),
                             Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER),
        359, kTotalTextY, "total_text");
    // Uses the same totalOf as the OK button, so the sum shown is the sum checked.
    objectbuy::addMidLeft(node, PriceBar::create(totalOf(*product, _missing)), 359, kTotalPriceY, "total");
    return node;
}

Node* ObjectBatchBuyLayer::createEmptyNode() {
    return objectbuy::emptyNode(kEmptyStyle, nullptr);
}

void ObjectBatchBuyLayer::showCounter() {
    // The index starts at 0, so the first of one page shows as 1/1.
    _counterLabel->setString(
        fmtStr("%d/%d", _pages.getIndex() + 1, static_cast<int>(_pages.getNodes().size())));
}

void ObjectBatchBuyLayer::menuPrevCallback(Ref*) {
    _pages.step(false);
    showCounter();
}

void ObjectBatchBuyLayer::menuNextCallback(Ref*) {
    _pages.step(true);
    showCounter();
}

void ObjectBatchBuyLayer::menuOkCallback(Ref*) {
    Node* selected = _pages.getSelected();
    // The selected page's tag is read as its product number.
    ProductData* product = selected ? DataDB::getInstance()->getProductData(selected->getTag()) : nullptr;
    if (product) {
        const CostInfo total = totalOf(*product, _missing);
        // The whole total is checked, not the price of one unit. When the player cannot pay, the
        // cost popup opens and the return leaves this window in place.
        if (PlayerUser::getInstance()->isCostLack(total)) {
            albapopup::addToRunningScene(BasePopupLayer::createWithCostLack(total, nullptr));
            return;
        }
        // Called before the window is removed, because the callback receives the window itself and
        // removal may release it.
        if (_callback) _callback(this);
    }
    // Reached after the callback and also when no product was found; in that case the window
    // closes without calling back.
    removeFromParent();
}

void ObjectBatchBuyLayer::menuCancelCallback(Ref*) {
    removeFromParent();
}
