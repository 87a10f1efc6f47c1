/*
 * Builds two notices, one for a bought area expansion and one for a newly opened store, on the
 * same noticetable frame and body. Each reads its data rows, adds the body with icon, text and OK
 * button, and then fills the returned list node with caption and value rows. They differ in how
 * they treat missing data: the expansion notice is not created, while the store notice leaves out
 * what it cannot find.
 */
#include <string>
#include <vector>

#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/AreaExpandPopupLayer.h"
#include "game/ui/popup/NoticeTablePopup.h"
#include "game/ui/popup/StoreOpenPopupLayer.h"

using namespace engine;
using noticetable::ValueFont;

namespace {
// Both sounds belong to the store notice; the expansion notice plays none here.
constexpr int kSoundEnter = 46;
constexpr int kSoundOk = 32;
// Rows of the expansion's list, in the list table's own coordinates.
constexpr float kExpandMargin = 108;
// Distance between neighbouring rows, which sit at the list's middle plus 50, the middle and the
// middle minus 50.
constexpr float kExpandRowGap = 50;
// Rows of the store's list: against the list table's middle.
constexpr float kStoreCaptionDx = -313;
// Captions start from 313 left of the middle and values from 252 right of it, so the two columns
// are not symmetric.
constexpr float kStoreValueDx = 252;
// Half the distance between the two rows: one is 25 above the middle and the other 25 below, 50
// apart.
constexpr float kStoreRowDy = 25;
}  // namespace

// ---- area expansion ----

AreaExpandPopupLayer* AreaExpandPopupLayer::create(int productNo) {
    return createWithInit<AreaExpandPopupLayer>(productNo);
}

// The expansion's number is the number in the product's reward info. One null test covers a
// missing product and a missing expansion, and it comes before any part of the popup is built.
bool AreaExpandPopupLayer::init(int productNo) {
    DataDB* db = DataDB::getInstance();
    ProductData* product = db->getProductData(productNo);
    ExpandData* expand = product ? db->getExpandData(product->getRewardInfo().no) : nullptr;
    if (!expand) return false;
    if (!noticetable::buildFrame(this, "popupetc_areaexpand_title.png")) return false;
    Node* list = noticetable::addBody(this, product->getIconFullPath(), product->getName(),
                                      [this](Ref* s) { menuOkCallback(s); });
    const Size l = list->getContentSize();
    // Captions are placed 108 from the left edge and values 108 from the right: in a list 800
    // wide, at 108 and 692.
    const float right = l.width - kExpandMargin;
    const float middle = l.height / 2;
    // Width and height are joined with a star, so 12 by 10 reads 12*10.
    noticetable::addRow(
        list, "size", "areaexpand_desc_size",
        fmtStr("%s*%s", commifyStr(expand->getWidth()).c_str(), commifyStr(expand->getHeight()).c_str()),
        kExpandMargin, right, middle + kExpandRowGap, ValueFont::IconFont);
    // A farm area shows the size row alone, which keeps its place above the middle.
    if (expand->getAreaNo() != kFarmArea) {
        noticetable::addRow(list, "alba", "areaexpand_max_alba", commifyStr(expand->getAlbaLimitNum()),
                            kExpandMargin, right, middle, ValueFont::IconFont);
        noticetable::addRow(list, "cooktable", "areaexpand_max_cooktable",
                            commifyStr(expand->getCookwareLimitNum()), kExpandMargin, right,
                            middle - kExpandRowGap, ValueFont::IconFont);
    }
    return true;
}

void AreaExpandPopupLayer::menuOkCallback(Ref*) {
    closeWithAnim();
}

// ---- store opening ----

StoreOpenPopupLayer* StoreOpenPopupLayer::create(int areaNo, int objectNo) {
    return createWithInit<StoreOpenPopupLayer>(areaNo, objectNo);
}

// Only a failed frame makes this return false. A missing area gives an empty name and a missing
// object an empty icon path.
bool StoreOpenPopupLayer::init(int areaNo, int objectNo) {
    if (!noticetable::buildFrame(this, "popupetc_storeopen_title.png")) return false;
    DataDB* db = DataDB::getInstance();
    AreaData* area = db->getAreaData(areaNo);
    ObjectData* object = db->getObjectData(objectNo);
    // Takes the area's expansion with the lowest number; its limits are the ones shown. The list
    // holds one number or none.
    const std::vector<int> expands =
        db->getDataNoList(fmtStr("SELECT no FROM t_expand WHERE area_no=%d ORDER BY no LIMIT 1", areaNo));
    GAME_ASSERT(!expands.empty(), "StoreOpenPopupLayer: the area has no expansion row");
    const std::string name = area ? area->getName() : std::string();
    Node* list = noticetable::addBody(this, object ? object->getIconFullPath() : std::string(),
                                      fmtChecked(DownDic::getInstance()->get("storeopen_desc"), name.c_str()),
                                      [this](Ref* s) { menuOkCallback(s); });
    ExpandData* expand = expands.empty() ? nullptr : db->getExpandData(expands.front());
    // Without the expansion row the notice still counts as built: icon, text and OK button are in
    // place, just the two limits are absent.
    if (!expand) return true;
    const Size l = list->getContentSize();
    const float captionX = l.width / 2 + kStoreCaptionDx;
    const float valueX = l.width / 2 + kStoreValueDx;
    const float middle = l.height / 2;
    noticetable::addRow(list, "alba", "storeopen_alba_limit", "+" + commifyStr(expand->getAlbaLimitNum()),
                        captionX, valueX, middle + kStoreRowDy, ValueFont::Style41);
    noticetable::addRow(list, "cooktable", "storeopen_cooktable_limit",
                        "+" + commifyStr(expand->getCookwareLimitNum()), captionX, valueX,
                        middle - kStoreRowDy, ValueFont::Style41);
    return true;
}

// The opening sound waits until the notice enters the scene, so creating it makes no noise.
void StoreOpenPopupLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(kSoundEnter, false);
}

void StoreOpenPopupLayer::menuOkCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundOk, false);
    closeWithAnim();
}
