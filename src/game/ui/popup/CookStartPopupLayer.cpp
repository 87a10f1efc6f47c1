/*
 * Builds the window that starts cooking at a station. Its init reads the recipe, the food and the
 * player's holdings, then lays out the recipe box, the cost slots, the part-timer panel and the
 * buttons. Pressing a filled slot shows a balloon with the holding for as long as the finger is
 * down. Cook and enchant call the callbacks given at creation and then close the window, whereas
 * changing the part-timer opens a second window on top, and onAlbaTypeSelected redraws the panel
 * with a new choice.
 */
#include "game/ui/popup/CookStartPopupLayer.h"

#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "db/DataDB.h"
#include "db/ObjectCookData.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/balloon/Balloon.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
const Size kSlotSize(164, 209);
const Size kAlbaPanelSize(254, 184);
constexpr const char* kTable9 = "popup_listtable9.png";
constexpr const char* kIconFont = "bmfonticon_b43.fnt";
constexpr int kKindIngredient = 8;
constexpr int kKindItem = 10;
// Kind of the made-up cost that carries a holding into the balloon's bar; it is built with number
// 0 and names no ingredient or item.
constexpr int kKindOwned = 9999;
constexpr int kAlbaLabelStyle = 4;
constexpr int kNicknameChars = 5;

// The mark of a part-timer type; null for a type without one.
const char* albaMarkFrame(int type) {
    switch (type) {
        case 0:
            return "popup_albamark_all.png";
        case 1:
            return "popup_albamark_each.png";
        case 2:
            return "popup_albamark_reserved.png";
        case 3:
            return "popup_albamark_none.png";
        default:
            return nullptr;
    }
}

// Frame stretched to the given size, with a placeholder when the sprite frame is missing. Callers
// still test the result for null.
Scale9Sprite* table9(const Size& size) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName(kTable9);
    if (!s) s = Scale9Sprite::createOrPlaceholder(kTable9);
    if (s) s->setContentSize(size);
    return s;
}

Label* iconLabel(const std::string& text, float scale) {
    Label* l = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath(kIconFont), text);
    if (l) l->setScale(scale);
    return l;
}

// What the player holds of a cost's number: ingredients and items; any other kind is a data fault.
int stockOf(const CostInfo& cost) {
    if (cost.type == kKindIngredient) return InvenMaterialManager::getInstance()->getNum(cost.no, 0);
    if (cost.type == kKindItem) return InvenItemManager::getInstance()->getNum(cost.no, 0);
    GAME_ASSERT(false, "a recipe cost is neither an ingredient nor an item");
    return 0;
}

}  // namespace

CookStartPopupLayer* CookStartPopupLayer::create(FixedObjectCook* station, const ccMenuCallback& cookCallback,
                                                 const ccMenuCallback& enchantCallback) {
    return createWithInit<CookStartPopupLayer>(station, cookCallback, enchantCallback);
}

bool CookStartPopupLayer::init(FixedObjectCook* station, const ccMenuCallback& cookCallback,
                               const ccMenuCallback& enchantCallback) {
    if (!station) return false;
    // Everything that can refuse the window is looked up before the base init. Missing food data
    // does not refuse it: the title is then empty, the picture is left out and the price reads 0.
    ObjectCookData* cook = DataDB::getInstance()->getObjectCookData(station->getPropertyNo());
    // Without its recipe the station has nothing to cook: no window.
    if (!cook) return false;
    const bool hasEnchant = station->getEnchantData() != nullptr;
    FoodData* food = DataDB::getInstance()->getFoodData(cook->getFoodNo());
    if (!PopupLayer::init(kPopupSize, food ? food->getName() : std::string(), true)) return false;
    _station = station;
    _cookCallback = cookCallback;
    _enchantCallback = enchantCallback;

    const Rect r = getTableRect();
    const float midX = r.origin.x + r.size.width / 2;

    // The lacks are worked out once, up front, because they are used twice: each one colours its
    // own slot, and a single one is enough to disable the cook button. An empty slot, type 0,
    // never counts as lacking.
    bool anyLack = false;
    bool lack[kSlotCount];
    for (int i = 0; i < kSlotCount; ++i) {
        const CostInfo& cost = cook->getCostInfo(i);
        lack[i] = cost.type != 0 && PlayerUser::getInstance()->isCostLack(cost);
        anyLack = anyLack || lack[i];
    }

    // The recipe box.
    const Rect box(midX - 465, r.origin.y + r.size.height - 379, 930, 234);
    // The box is 930 wide and centred on the table, and its top edge lies 145 below the table's
    // top (379 less its height of 234). Picture and figures are placed around this middle line.
    const float boxMidY = box.origin.y + box.size.height / 2;
    if (Scale9Sprite* back = table9(box.size)) {
        back->setPosition(Vec2(box.origin.x + box.size.width / 2, boxMidY));
        addChild(back);
    }
    if (food) {
        Sprite* icon = Sprite::create(food->getIconFullPath());
        if (!icon) icon = Sprite::createOrPlaceholder(food->getIconFullPath());
        if (icon) {
            // Fitted to 180, which leaves 27 free above and below in the box.
            FitNodeByHeight(icon, 180);
            icon->setPosition(Vec2(box.origin.x + 129, boxMidY));
            addChild(icon);
        }
    }
    const struct {
        std::string text;
        Vec2 at;
    } rows[] = {
        {fmtStr("%s %s", "N", commifyStr(cook->getOutput()).c_str()), Vec2(box.origin.x + 286, boxMidY + 51)},
        {fmtStr("%s*%s", "G", commifyStr(food ? food->getSellCostGold() : 0).c_str()),
         Vec2(box.origin.x + 614, boxMidY + 51)},
        {fmtStr("%s %s", "T", timeStrBM(cook->getProduceTime()).c_str()),
         Vec2(box.origin.x + 286, boxMidY - 51)},
        {fmtStr("%s*%s", "X", commifyStr(cook->getRewardXp()).c_str()),
         Vec2(box.origin.x + 614, boxMidY - 51)},
    };
    // Output and price form the upper line and time and experience the lower one, each 51 from the
    // box's middle. The left anchor makes the figures of a column start at the same x, whatever
    // their length.
    for (const auto& row : rows) {
        if (Label* l = iconLabel(row.text, 1.5f)) {
            l->setAnchorPoint(Vec2(0, 0.5f));
            l->setPosition(row.at);
            addChild(l);
        }
    }

    // The five cost slots.
    for (int i = 0; i < kSlotCount; ++i) {
        ui::Button* slot = ui::Button::create(kTable9);
        slot->setScale9Enabled(true);
        slot->setContentSize(kSlotSize);
        // The slot centres lie at -364, -182, 0, 182 and 364 from the middle; with slots 164 wide
        // this leaves gaps of 18.
        slot->setPosition(Vec2(midX - 364 + 182 * i, r.origin.y + 270));
        // The tag is the slot's index, by which touchEventMaterial finds the balloon.
        slot->setTag(i);
        slot->addTouchEventListener(
            [this](Ref* sender, ui::Widget::TouchEventType kind) { touchEventMaterial(sender, kind); });
        addChild(slot);
        _slots[i] = slot;
        Scale9Sprite* back = table9(kSlotSize);
        // A slot without a background also stays without contents and balloon; its entries in both
        // arrays are not set here.
        if (!back) continue;
        back->setPosition(Vec2(kSlotSize.width / 2, kSlotSize.height / 2));
        slot->addChild(back);
        _slotBackgrounds[i] = back;

        const CostInfo& cost = cook->getCostInfo(i);
        // An unused cost keeps its empty frame so that the row stays complete. It gets no balloon,
        // so pressing it shows nothing.
        if (cost.type == 0) continue;
        const float w = kSlotSize.width, h = kSlotSize.height;
        if (Sprite* icon = CostInfoIcon::create(cost)) {
            icon->setPosition(Vec2(w / 2, h / 2 + 24));
            back->addChild(icon);
        }
        if (Label* count = iconLabel(commifyStr(cost.count), 1.0f)) {
            count->setPosition(Vec2(w / 2, h / 2 - 62));
            back->addChild(count);
        }
        if (lack[i]) back->setColor(Color3B(255, 0, 0));

        // The slot itself shows the amount needed, while this bar shows what the player holds,
        // read when the window is built.
        CostInfoBar* bar = CostInfoBar::create(CostInfo(kKindOwned, 0, stockOf(cost)));
        const Size barSize = bar ? bar->getContentSize() : Size::ZERO;
        // The balloon leaves 12 around the bar on each side: a bar of 80 x 30 gives 104 x 54.
        Scale9SpriteBalloon* balloon = Scale9SpriteBalloon::create(
            1, Size(barSize.width + 24, barSize.height + 24), Balloon::kTailBottom, 0.5f);
        if (!balloon) continue;
        if (bar) {
            const Size bs = balloon->getContentSize();
            bar->setAnchorPoint(Vec2(0.5f, 0.5f));
            bar->setPosition(Vec2(bs.width / 2, bs.height / 2));
            balloon->addChild(bar);
        }
        // Anchored at its bottom middle and placed on the slot's upper edge, so the balloon stands
        // above the slot with its tail towards it.
        balloon->setAnchorPoint(Vec2(0.5f, 0));
        balloon->setPosition(Vec2(w / 2, h));
        balloon->setVisible(false);
        back->addChild(balloon);
        _slotBalloons[i] = balloon;
    }

    // The part-timer panel.
    ObjectPropertyData* property = station->getPropertyData();
    // Without property data the station counts as one that takes no part-timer.
    const bool albaEnabled = property && property->getIsAlbaEnable();
    _albaPanel = Node::create();
    _albaPanel->setContentSize(kAlbaPanelSize);
    _albaPanel->setPosition(Vec2(r.origin.x + 39, r.origin.y + 564));
    // The panel is created in either case and merely hidden, so assignAlba always has a node to
    // draw into.
    _albaPanel->setVisible(albaEnabled);
    addChild(_albaPanel);

    // The buttons: change part-timer, enchant, cook.
    if (albaEnabled) {
        _buttons.push_back(popupart::frameButton("popup_btn_alba_change.png",
                                                 [this](Ref* s) { menuAlbaTypeSelectCallback(s); }));
    }
    // Needs both enchant data on the station and a count above zero from the area; otherwise the
    // button is left out rather than disabled.
    if (hasEnchant && AreaManager::getInstance()->getObjectNumObjectEnchantLink() > 0) {
        _buttons.push_back(
            popupart::frameButton("popup_btn_enchant.png", [this](Ref* s) { menuEnchantCallback(s); }));
    }
    _cookButton = popupart::frameButton("popup_btn_cook.png", [this](Ref* s) { menuCookStartCallback(s); });
    _cookButton->setEnabled(!anyLack);
    // Pushed last, which makes cook the rightmost button whichever others are present.
    _buttons.push_back(_cookButton);
    // Row n - 1 holds the x offsets for n buttons, in the order they were pushed. With the
    // part-timer button but no enchant, n is 2: change stands at -200 and cook at 200. A fourth
    // button would need another row and column, or the index runs past the table.
    static const float kPlaces[3][3] = {{0, 0, 0}, {-200, 200, 0}, {-293, 0, 293}};
    const size_t n = _buttons.size();
    Vector<MenuItem*> items;
    for (size_t i = 0; i < n; ++i) {
        _buttons[i]->setAnchorPoint(Vec2(0.5f, 0));
        _buttons[i]->setPosition(Vec2(midX + kPlaces[n - 1][i], r.origin.y + 26));
        items.pushBack(_buttons[i]);
    }
    Menu* menu = Menu::createWithArray(items);
    // With the menu at zero, the button positions above are the popup's own coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu);

    assignAlba(station->getAlbaTaye(), station->getAlbaReservedUserInfo().id);
    return true;
}

// Draws the panel anew for a part-timer type; init uses it for the station's present state and
// onAlbaTypeSelected for a new choice. The old mark is removed first, so repeated calls do not
// stack marks, and a type outside 0 to 3 leaves the panel empty.
void CookStartPopupLayer::assignAlba(int type, const std::string& userId) {
    if (!_albaPanel) return;
    _albaPanel->removeAllChildren();
    const char* frame = albaMarkFrame(type);
    if (!frame) return;
    Sprite* mark = Sprite::createWithSpriteFrameName(frame);
    if (!mark) mark = Sprite::createOrPlaceholder(frame, Size(230, 170));
    if (!mark) return;
    mark->setAnchorPoint(Vec2(0.5f, 0));
    mark->setPosition(Vec2(kAlbaPanelSize.width / 2, 0));
    _albaPanel->addChild(mark);
    // Only type 2 names a particular user; for the others the mark is the whole picture and userId
    // is ignored.
    if (type != 2) return;
    if (UserPhoto* photo = UserPhoto::create(userId, Size(64, 64), ccMenuCallback(), false)) {
        photo->setPosition(Vec2(69, 89));
        mark->addChild(photo);
    }
    Label* nick =
        LabelFactory::create(kAlbaLabelStyle, "", Size(114, 0), TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (!nick) return;
    nick->setAnchorPoint(Vec2(0, 0.5f));
    nick->setPosition(Vec2(113, 89));
    // The nickname can be looked up only for a buddy. For anyone else the label is added with no
    // text, beside the photo.
    if (BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy(userId))
        nick->setString(cc_utf8_ellipsis(buddy->getNickName().c_str(), kNicknameChars));
    mark->addChild(nick);
}

// Changes the picture only and stores nothing on the station. The next opening of the choice reads
// the type from the station again, not from this panel.
void CookStartPopupLayer::onAlbaTypeSelected(FixedObjectCook*, int type, const std::string& userId) {
    assignAlba(type, userId);
}

void CookStartPopupLayer::touchEventMaterial(Ref* sender, ui::Widget::TouchEventType kind) {
    Node* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    const int slot = node->getTag();
    // The tag is checked before it is used as an index; slots with no balloon, such as those of
    // unused costs, end here too.
    if (slot < 0 || slot >= kSlotCount || !_slotBalloons[slot]) return;
    if (kind == ui::Widget::TouchEventType::BEGAN) {
        // Cancelled touches hide the balloon as well; otherwise it would stay open when the touch
        // ends without a proper release on the slot. Moves change nothing.
        _slotBalloons[slot]->setVisible(true);
    } else if (kind == ui::Widget::TouchEventType::ENDED || kind == ui::Widget::TouchEventType::CANCELED) {
        _slotBalloons[slot]->setVisible(false);
    }
}

void CookStartPopupLayer::menuCookStartCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    // The callback runs before closing starts and gets this window as its sender. Costs are not
    // tested here, since init disables the button when one lacks.
    if (_cookCallback) _cookCallback(this);
    closeWithAnim();
}

void CookStartPopupLayer::menuEnchantCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    if (_enchantCallback) _enchantCallback(this);
    closeWithAnim();
}

void CookStartPopupLayer::menuAlbaTypeSelectCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    if (!_station) return;
    // Gets this window along with the station and its present choice. The cook window stays open
    // beneath, and with no running scene the new layer is not shown.
    if (Layer* select = AlbaTypeSelectPopupLayer::create(this, _station, _station->getAlbaTaye(),
                                                         _station->getAlbaReservedUserInfo().id)) {
        if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(select);
    }
}

ui::Button* CookStartPopupLayer::getSlot(int index) const {
    return index >= 0 && index < kSlotCount ? _slots[index] : nullptr;
}

Node* CookStartPopupLayer::getSlotBackground(int index) const {
    return index >= 0 && index < kSlotCount ? _slotBackgrounds[index] : nullptr;
}

// Null for an index out of range and also for a slot that was given no balloon, so callers have to
// test the result.
Node* CookStartPopupLayer::getStockBalloon(int index) const {
    return index >= 0 && index < kSlotCount ? _slotBalloons[index] : nullptr;
}
