/*
 * Turns a popup-table row into a yes/no box that asks about one object and shows its price. The
 * data rows are looked up before anything is built, the base class then makes the box, and only
 * after that are its message moved and the price line added beneath.
 */
#include "game/ui/popup/ObjectEnchantCheckPopupLayer.h"

#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/PopupKit.h"

using namespace engine;

namespace {

constexpr int kCaptionStyle = 41;
constexpr float kGap = 16;

}  // namespace

ObjectEnchantCheckPopupLayer* ObjectEnchantCheckPopupLayer::create(int objectNo, const CostInfo& price,
                                                                   const ccMenuCallback& yesCallback) {
    return createWithInit<ObjectEnchantCheckPopupLayer>(objectNo, price, yesCallback);
}

bool ObjectEnchantCheckPopupLayer::init(int objectNo, const CostInfo& price,
                                        const ccMenuCallback& yesCallback) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    // The name is reached in two steps, object number to object row to property row; a gap in
    // either ends init before any node is made.
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    PopupData* row = popupkit::rowOf(kRow, __func__);
    if (!property || !row) return false;
    const std::string message = fmtChecked(row->getMsg(), property->getName().c_str());
    // From here on the base has built its nodes; _msgLabel and the table rectangle are used only
    // after this call succeeds.
    if (!initWithYesNo(row->getTitle(), message, row->getIconFullPath(), yesCallback, nullptr)) return false;
    _popupNo = kRow;

    const Rect t = getTableRect();
    const float midX = t.origin.x + t.size.width / 2;
    // The heights come from the mute line, so the price takes the place where a mutable box has
    // its check toggle and the message sits at the same height as there.
    const float lineY = t.origin.y + popupkit::MuteLine::kLineY;
    _msgLabel->setPosition(Vec2(midX, t.origin.y + popupkit::MuteLine::kMessageY));

    _priceBar = CostInfoBar::create(price);
    if (_priceBar) {
        _priceBar->setName("price");
        _priceBar->setAnchorPoint(popupkit::anchor::kCentre);
        _priceBar->setPosition(Vec2(midX, lineY));
        addChild(_priceBar);
    }
    // A missing dictionary entry must not reach %s as null; it leaves just " :".
    const char* cost = DownDic::getInstance()->get("cost");
    Label* caption = LabelFactory::create(kCaptionStyle, fmtStr("%s :", cost ? cost : ""), Size::ZERO,
                                          TextHAlignment::LEFT, TextVAlignment::TOP);
    caption->setName("cost_caption");
    caption->setAnchorPoint(popupkit::anchor::kMidRight);
    // The content size ignores scaling, hence the factor. The bar stays centred and the caption
    // ends 16 to its left: a bar 200 wide puts the caption's right edge at midX - 116. Without a
    // bar the width counts as 0 and the caption ends at midX - 16.
    const float priceWidth = _priceBar ? _priceBar->getContentSize().width * _priceBar->getScaleX() : 0;
    caption->setPosition(Vec2(midX - (priceWidth / 2 + kGap), lineY));
    addChild(caption);
    return true;
}
