/*
 * Lets the player page through the products that the area shop lists for one object kind and pick
 * one. init makes a page for each product found, or a single empty page, and then sets the OK
 * button and the arrows to match. OK hands the whole window to the callback, which can read the
 * chosen page from it, and both OK and cancel remove the window.
 */
#include "game/ui/shop/ObjectBuyLayer.h"

#include "base/ui/Bar.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

namespace {

// The property's products that the area shop lists, lowest number first.
const char* const kProductsSql =
    "SELECT prodT.no FROM t_product_object AS prodT \t\t\t\t\t\t\t INNER JOIN t_shop_area AS shopT "
    "\t\t\t\t\t\t\t ON prodT.reward_no = %d AND prodT.no = shopT.product_no \t\t\t\t\t\t\t ORDER BY "
    "prodT.no";

}  // namespace

ObjectBuyLayer* ObjectBuyLayer::create(int objectNo, const Callback& callback) {
    return createWithInit<ObjectBuyLayer>(objectNo, callback);
}

bool ObjectBuyLayer::init(int objectNo, const Callback& callback) {
    if (!objectbuy::initFrame(this)) return false;
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    _callback = callback;
    _pages.attach(this);

    // The search goes by the object's property number, so objects that share a property are
    // offered the same products. An unknown object number gives an empty list and the window still
    // opens.
    const std::vector<int> products =
        object ? db->getDataNoList(fmtStr(kProductsSql, object->getPropertyNo())) : std::vector<int>();
    // Pages are added in query order, so the lowest product number comes first.
    for (int productNo : products) _pages.add(createListNode(productNo));
    if (_pages.getNodes().size() == 0) _pages.showEmpty(createEmptyNode());

    const Rect t = getTableRect();
    // The text gets a fixed width, the table's width less kDescMargin, and a height of 0 leaves
    // the height open.
    _descLabel = LabelFactory::create(objectbuy::kDescStyle, DownDic::getInstance()->get("object_buy_desc"),
                                      Size(t.size.width - kDescMargin, 0), TextHAlignment::CENTER,
                                      TextVAlignment::CENTER);
    if (_descLabel) {
        _descLabel->setName("desc");
        _descLabel->setColor(objectbuy::kTextColour);
        _descLabel->setPosition(Vec2(t.origin.x + t.size.width / 2, t.origin.y + kDescY));
        addChild(_descLabel);
    }

    // The controls are made before the next two lines, which set the state of the OK button and
    // the arrows according to the pages.
    _pages.addControls([this](Ref* s) { menuPrevCallback(s); }, [this](Ref* s) { menuNextCallback(s); },
                       [this](Ref* s) { menuCancelCallback(s); }, [this](Ref* s) { menuOkCallback(s); });
    _pages.getOk()->setEnabled(_pages.getSelected() != nullptr);
    _pages.setArrowsFor(static_cast<int>(_pages.getNodes().size()));
    return true;
}

// Returns null when the product row is missing. The picture is the product's own icon, and only
// the price of one unit is shown.
Node* ObjectBuyLayer::createListNode(int productNo) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return nullptr;
    Node* node = objectbuy::productNode(
        *product, Sprite::createOrPlaceholder(product->getIconFullPath(), Size(213, 213)), kLevelY);
    objectbuy::addMidLeft(node, PriceBar::create(product->getCostInfo()), 359, kPriceY, "price");
    return node;
}

Node* ObjectBuyLayer::createEmptyNode() {
    // The colour is passed by address, so the empty text matches the description's style and
    // colour.
    return objectbuy::emptyNode(objectbuy::kDescStyle, &objectbuy::kTextColour);
}

void ObjectBuyLayer::menuPrevCallback(Ref*) {
    // There is no page counter in this window, so stepping needs no further update.
    _pages.step(false);
}

void ObjectBuyLayer::menuNextCallback(Ref*) {
    _pages.step(true);
}

void ObjectBuyLayer::menuOkCallback(Ref*) {
    // The callback must run before the removal, which may release the window it is given. No price
    // check is made here, and the window closes whether or not a callback is set.
    if (_callback) _callback(this);
    removeFromParent();
}

void ObjectBuyLayer::menuCancelCallback(Ref*) {
    removeFromParent();
}
