/*
 * Builds three reward popups on the shared popup frames: what a reward is, the contents picture of
 * a package, and the reward just obtained. Each create runs its init, which reads the database or
 * dictionary first and then places its parts. For the information popup, rewardTexts turns the
 * reward kind into a title, a picture and texts, and init lays them out in two tables, wrapping
 * the second figure line with wrapFigureLine. Positions are worked out from getTableRect once the
 * frame's own init has succeeded.
 */
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

using namespace engine;

namespace {

const Size kInfoSize(1000, 766);
const Size kAchieveSize(546, 649);
// Splits the words of a figure line and is put back between the words that stay on one row, so a
// wrapped row keeps the same notation as the table text.
constexpr const char* kWordJoin = "__";
constexpr const char* kRowJoin = "\r\n";
constexpr int kDescStyle = 39;
constexpr int kSoundOpen = 37;
constexpr int kSoundButton = 32;

// Values of RewardInfo::type that rewardTexts explains. A new kind needs a constant here and a
// case there, otherwise the information popup is refused for it.
constexpr int kKindObject = 7;
constexpr int kKindIngredient = 8;
constexpr int kKindItem = 10;
constexpr int kKindBackground = 11;
constexpr int kKindCostume = 12;

// One holder for all information popups, made on the first call. Each popup holds it in its
// constructor and releases it in its destructor, so the two calls must stay paired.
popupkit::SharedFile& infoSheet() {
    static popupkit::SharedFile file(popupkit::SharedFile::Kind::SpriteSheet, RewardInfoPopupLayer::kSheet);
    return file;
}

// A stretched table picture filling the box, anchored at its lower left corner so that the box
// origin is its position. The node is named after the frame without its ending:
// "popup_innertable9.png" becomes "popup_innertable9".
Scale9Sprite* table9(const std::string& frame, const Rect& box) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!s) s = Scale9Sprite::createOrPlaceholder(frame);
    s->setName(frame.substr(0, frame.rfind(".png")));
    s->setContentSize(box.size);
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(box.origin);
    return s;
}

// The description of the first product of the table that gives the reward; empty without one.
std::string productDesc(const char* table, int rewardNo) {
    DataDB* db = DataDB::getInstance();
    // The table name goes into the query as plain text, so callers pass one of the fixed names
    // written in rewardTexts.
    const std::vector<int> products =
        db->getDataNoList(fmtStr("SELECT no FROM %s WHERE reward_no = %d", table, rewardNo));
    if (products.empty()) return std::string();
    ProductData* product = db->getProductData(products.front());
    return product ? product->getInfoDesc() : std::string();
}

// What the popup shows of a reward; false for a kind it does not explain.
struct RewardTexts {
    std::string title, picture, desc, line1, line2;
};

// A known kind returns true even when its row is missing. The fields not found stay empty, and the
// popup still opens with a placeholder for the picture.
bool rewardTexts(const RewardInfo& reward, RewardTexts& out) {
    DataDB* db = DataDB::getInstance();
    switch (reward.type) {
        case kKindObject: {
            ObjectData* object = db->getObjectData(reward.no);
            // An object's name, description and figures belong to its property row, reached
            // through the object's property number; the object itself gives just the icon. This is
            // the one kind that fills line1 and line2.
            ObjectPropertyData* property =
                object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
            if (object) out.picture = object->getIconFullPath();
            if (property) {
                out.title = property->getName();
                out.desc = property->getInfoDesc();
                out.line1 = property->getInfoNum1();
                out.line2 = property->getInfoNum2();
            }
            return true;
        }
        case kKindIngredient:
            if (IngredientData* ingredient = db->getIngredientData(reward.no)) {
                // An ingredient has no product text to look up here, so its name serves as title
                // and description alike.
                out.title = out.desc = ingredient->getName();
                out.picture = ingredient->getIconFullPath();
            }
            return true;
        case kKindItem:
            if (ItemData* item = db->getItemData(reward.no)) {
                out.title = item->getName();
                out.picture = item->getIconFullPath();
            }
            // Set outside the test above, so the product's description appears even when the item
            // row is missing. Backgrounds and costumes work the same way with their own product
            // tables.
            out.desc = productDesc("t_product_item", reward.no);
            return true;
        case kKindBackground:
            if (BackgroundData* background = db->getBackgroundData(reward.no)) {
                out.title = background->getName();
                out.picture = background->getIconFullPath();
            }
            out.desc = productDesc("t_product_background", reward.no);
            return true;
        case kKindCostume:
            if (CostumeData* costume = db->getCostumeData(reward.no)) {
                out.title = costume->getName();
                out.picture = costume->getIconFullPath();
            }
            out.desc = productDesc("t_product_costume", reward.no);
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- reward information ----

const char* const RewardInfoPopupLayer::kSheet = "ui_image/ui_rewardinfo.plist";

RewardInfoPopupLayer::RewardInfoPopupLayer() {
    // Held from construction, so the sheet is there before init asks for its frames. When init
    // fails, the destructor still gives the hold back.
    infoSheet().hold();
}

RewardInfoPopupLayer::~RewardInfoPopupLayer() {
    infoSheet().release();
}

RewardInfoPopupLayer* RewardInfoPopupLayer::create(const RewardInfo& reward) {
    return createWithInit<RewardInfoPopupLayer>(reward);
}

bool RewardInfoPopupLayer::init(const RewardInfo& reward) {
    RewardTexts texts;
    // Decided before the frame is built, because the title comes from the texts and an unexplained
    // kind must fail without a popup.
    if (!rewardTexts(reward, texts)) return false;
    if (!PopupLayer::init(kInfoSize, nullptr, texts.title, true)) return false;
    // Both boxes are offsets from the table's origin. The left one spans x 44 to 352 and the right
    // one 376 to 944, which leaves a gap of 24 between them; changing one width means moving the
    // other box.
    const Rect t = getTableRect();
    const Rect left(t.origin.x + 44, t.origin.y + 68, 308, 510);
    const Rect right(t.origin.x + 376, t.origin.y + 62, 568, 528);

    addChild(table9("popup_innertable29.png", left));
    Sprite* picture = Sprite::createOrPlaceholder(texts.picture, Size(120, 120));
    picture->setName("picture");
    picture->setScale(2.0f);
    picture->setPosition(Vec2(left.getMidX(), left.getMidY()));
    addChild(picture);

    addChild(table9("rewardinfo_desctable.png", right));
    // The text wraps at 536, the box width of 568 less 16 on each side, and its centre lies 145
    // below the upper edge of the right box.
    Label* desc = LabelFactory::create(kDescStyle, texts.desc, Size(right.size.width - 32, 0),
                                       popupkit::textAlign(), TextVAlignment::CENTER);
    desc->setName("desc");
    desc->setAnchorPoint(popupkit::anchor::kCentre);
    desc->setPosition(Vec2(right.getMidX(), right.origin.y + right.size.height - 145));
    addChild(desc);

    if (Label* line1 = popupkit::iconFontLabel(texts.line1)) {
        line1->setName("line1");
        line1->setAnchorPoint(popupkit::anchor::kMidLeft);
        line1->setPosition(Vec2(right.origin.x + 32, right.origin.y + 239));
        addChild(line1);
    }
    // Made empty first because wrapFigureLine measures the words with this very label; the wrapped
    // text is set afterwards. The limit is 504, the box width of 568 less 32 on each side. The top
    // left anchor lets further rows grow downwards, away from line1, which sits 48 higher.
    if (Label* line2 = popupkit::iconFontLabel("")) {
        line2->setName("line2");
        line2->setAnchorPoint(popupkit::anchor::kTopLeft);
        line2->setPosition(Vec2(right.origin.x + 32, right.origin.y + 239 - 48));
        line2->setString(wrapFigureLine(line2, texts.line2, static_cast<int>(right.size.width - 64)));
        addChild(line2);
    }
    return true;
}

// Fills each row greedily: a word joins the current row while the measured width stays within the
// limit, otherwise it starts the next one. With room for two words, "A__B__C" gives "A__B", then
// "C", joined as "A__B\r\nC". The label is left holding the last text measured, so the caller must
// set the result on it.
std::string RewardInfoPopupLayer::wrapFigureLine(Label* label, const std::string& line, int limit) {
    if (line.empty()) return std::string();
    std::vector<std::string> rows;
    std::string current;
    for (const std::string& word : GCCommonUtil::splits(line, kWordJoin)) {
        const std::string candidate = current.empty() ? word : current + kWordJoin + word;
        label->setString(candidate);
        if (label->getContentSize().width > limit) {
            // A single word wider than the limit finds no row to close and becomes a row of its
            // own; it is neither cut nor dropped.
            if (!current.empty()) rows.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    // The last row is still open when the words run out, and would be lost without this.
    if (!current.empty()) rows.push_back(current);
    std::string joined;
    for (const std::string& row : rows) joined += (joined.empty() ? "" : kRowJoin) + row;
    return joined;
}

// ---- package picture ----

RewardInfoPopupLayerPackage* RewardInfoPopupLayerPackage::create(int packageNo) {
    return createWithInit<RewardInfoPopupLayerPackage>(packageNo);
}

bool RewardInfoPopupLayerPackage::init(int packageNo) {
    PackageData* package = DataDB::getInstance()->getPackageData(packageNo);
    // A missing package and a missing picture both end as a null sprite. It is logged with the
    // package number, and the base init is given the null and decides the result.
    Sprite* picture = package ? Sprite::create(package->getRewardFullPath()) : nullptr;
    if (!picture) log("%s: no picture for package %d", __func__, packageNo);
    return PopupLayerImage::init(picture, true);
}

// ---- reward obtained ----

RewardAchievePopupLayer* RewardAchievePopupLayer::create(const RewardInfo& reward, long time) {
    return createWithInit<RewardAchievePopupLayer>(reward, time);
}

bool RewardAchievePopupLayer::init(const RewardInfo& reward, long) {
    const char* title = DownDic::getInstance()->get("reward_obtain");
    // The dictionary may have no such text; the popup then opens with an empty title.
    if (!PopupLayer::init(kAchieveSize, title ? title : "", false)) return false;
    const Rect t = getTableRect();
    // Centred across the table, 400 wide. Its upper edge lies 184 below the table's, since 424
    // less the height of 240 leaves 184.
    const Rect inner(t.origin.x + (t.size.width - 400) / 2, t.origin.y + t.size.height - 424, 400, 240);
    addChild(table9("popup_innertable9.png", inner));

    // A reward without an icon still gets its popup, with the count and the button. The icon is
    // fitted to 180 x 180 and raised by 18 to leave room for the count below.
    if (Sprite* icon = RewardInfoIcon::create(reward)) {
        icon->setName("icon");
        FitNodeRelative(icon, Size(180, 180));
        icon->setPosition(Vec2(inner.getMidX(), inner.getMidY() + 18));
        addChild(icon);
    }
    _countLabel = popupkit::iconFontLabel(fmtStr("*%s", commifyStr(reward.count).c_str()));
    if (_countLabel) {
        _countLabel->setName("count");
        _countLabel->setPosition(Vec2(inner.getMidX(), inner.getMidY() - 64));
        addChild(_countLabel);
    }

    _okItem = popupart::frameButton("popup_btn_ok.png", [this](Ref* sender) { menuOkCallback(sender); });
    _okItem->setAnchorPoint(popupkit::anchor::kMidBottom);
    _okItem->setPosition(Vec2(t.getMidX(), t.origin.y + 36));
    Menu* menu = Menu::createWithItem(_okItem);
    // With the menu at the popup's origin, the button's position counts in the popup's own
    // coordinates, like the other parts.
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void RewardAchievePopupLayer::onEnter() {
    PopupLayer::onEnter();
    // Played on entering the scene and not in init, so a popup that is built but never shown stays
    // silent.
    SoundManager::getInstance()->playSoundByNo(kSoundOpen, false);
}

void RewardAchievePopupLayer::menuOkCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    closeWithAnim();
}
