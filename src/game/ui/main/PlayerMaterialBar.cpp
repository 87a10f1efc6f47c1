/*
 * Shows the held ingredient total against the storage volume and, on request, a fold-out list of
 * single counts. Changes arrive through observer calls: each list entry updates its own count, the
 * list closes its gaps when the level changes, and the bar reads the total again. Observers attach
 * in their constructors and detach in their destructors, so an object whose init fails is also
 * detached. The bar keeps its own reference to the list, because folding takes the list out of the
 * node tree while the switch still needs it.
 */
#include "game/ui/main/PlayerMaterialBar.h"

#include <algorithm>
#include <cmath>

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/user/PlayerUser.h"

using namespace engine;
using engine::extension::ScrollView;

namespace {
constexpr const char* kFont = "bmfonticon_w43.fnt";
constexpr float kCell = 80;   // row pitch of the panel grid
constexpr float kInset = 16;  // the panel's frame around its scroll view

Label* countLabel(const std::string& text) {
    return Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath(kFont), text,
                                   TextHAlignment::LEFT);
}
}  // namespace

// MaterialBar

bool MaterialBar::init(const ccMenuCallback& callback) {
    if (!initWithGauge("materialbar2_table.png", "materialbar2_gauge.png", callback)) return false;
    Sprite* icon = Sprite::createWithSpriteFrameName("baricon_material.png");
    GAME_ASSERT(icon, "material bar icon missing");
    if (icon) setIcon(icon);
    // Icon and label are handed to the gauge before any value is set, because refreshLabel needs
    // the label to write to and the icon's width to work out the room.
    if (Label* label = countLabel("0/0")) {
        setLabel(label);
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    }
    return true;
}

void MaterialBar::setValue(int64_t value) {
    // The base class stores the value first; refreshLabel reads it back through getValue and would
    // otherwise print the old number.
    GaugeBar::setValue(value);
    refreshLabel();
}

void MaterialBar::setMaxValue(int64_t maxValue) {
    GaugeBar::setMaxValue(maxValue);
    refreshLabel();
}

void MaterialBar::refreshLabel() {
    if (!_label) return;
    _label->setString(fmtStr("%s/%s", commifyStr(static_cast<long long>(getValue())).c_str(),
                             commifyStr(static_cast<long long>(getMaxValue())).c_str()));
    // The numbers stay on the frame, clear of the icon over its left end: a text wider than that
    // room is drawn smaller, still centred, instead of running over the bars beside it.
    const float room = getContentSize().width - (_icon ? _icon->getContentSize().width : 0);
    const float width = _label->getContentSize().width;
    // A frame of 200 with an icon of 50 leaves 150, so a text 300 wide is drawn at 0.5 and one 120
    // wide at 1. The scale is set afresh on each call, so a text that gets shorter returns to full
    // size. Without positive room the scale stays 1 rather than becoming zero or negative.
    _label->setScale(width > room && room > 0 ? room / width : 1);
}

// MaterialInfoUnit

MaterialInfoUnit* MaterialInfoUnit::create(int ingredientNo) {
    return createWithInit<MaterialInfoUnit>(ingredientNo);
}

MaterialInfoUnit::MaterialInfoUnit() {
    InvenMaterialManager::getInstance()->attach(this);
}

MaterialInfoUnit::~MaterialInfoUnit() {
    // The hasInstance test covers a unit that outlives the manager: it then skips detaching
    // instead of asking for an instance.
    if (InvenMaterialManager::hasInstance()) InvenMaterialManager::getInstance()->detach(this);
}

bool MaterialInfoUnit::init(int ingredientNo) {
    if (!Node::init()) return false;
    IngredientData* row = DataDB::getInstance()->getIngredientData(ingredientNo);
    if (!row) return false;
    // Number and unlock level must be stored before setNum runs at the end, since setNum decides
    // the visibility from the unlock level.
    _no = ingredientNo;
    _unlockLevel = row->getUnlockLevel();
    Sprite* icon = Sprite::createWithSpriteFrameName(fmtStr("materialicon_%d.png", ingredientNo));
    GAME_ASSERT(icon, "material icon missing");
    if (icon) {
        setContentSize(icon->getContentSize());
        icon->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(icon);
    }
    _label = countLabel("0");
    if (_label) {
        _label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        // The count starts 4 units right of the icon, so at x 44 beside an icon 40 wide, or at x 4
        // when there is no icon.
        _label->setPosition(Vec2((icon ? icon->getContentSize().width : 0) + 4, getContentSize().height / 2));
        addChild(_label);
    }
    setNum(InvenMaterialManager::getInstance()->getNum(ingredientNo, 0));
    return true;
}

// With unlock level 5, a player at level 3 sees the unit when holding 2 but not when holding 0;
// from level 5 on it shows even at 0.
bool MaterialInfoUnit::isShownAt(int level) const {
    return !(level < _unlockLevel && _count < 1);
}

void MaterialInfoUnit::setNum(int count) {
    // The count is stored first because isShownAt reads it two lines below.
    _count = count;
    if (_label) _label->setString(commifyStr(count));
    setVisible(isShownAt(PlayerUser::getInstance()->getLevel()));
}

// Any of the three may be null, and entries for other ingredients are ignored. A removed entry
// counts as 0, whatever number it still carries.
void MaterialInfoUnit::onInvenMaterialUpdate(InvenMaterial* added, InvenMaterial* removed,
                                             InvenMaterial* modified) {
    if (added && added->getNo() == _no) setNum(added->getNum());
    if (removed && removed->getNo() == _no) setNum(0);
    if (modified && modified->getNo() == _no) setNum(modified->getNum());
}

// MaterialInfoBar

MaterialInfoBar* MaterialInfoBar::create() {
    return createWithInit<MaterialInfoBar>();
}

MaterialInfoBar::MaterialInfoBar() {
    PlayerUser::getInstance()->attachLevel(this);
}

MaterialInfoBar::~MaterialInfoBar() {
    if (PlayerUser::hasInstance()) PlayerUser::getInstance()->detachLevel(this);
}

bool MaterialInfoBar::init() {
    // A missing frame leaves an empty panel; the log names it.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("materialinfobar_table.png");
    GAME_ASSERT(frame, "material panel frame missing");
    if (!Sprite::init()) return false;
    if (frame) setSpriteFrame(frame);
    const Size size = getContentSize();

    const std::vector<int> ingredients = DataDB::getInstance()->getDataNoList(
        "SELECT no FROM t_ingredient WHERE is_show > 0 ORDER BY show_order");
    const int n = static_cast<int>(ingredients.size());
    // Rounds up for two columns: 5 ingredients need 3 rows.
    const int rows = n / 2 + n % 2;
    Node* content = Node::create();
    // Three rows give 3 * 80 - 4 = 236 units. An empty list would give -4, which the clamp turns
    // into 0.
    content->setContentSize(
        Size(std::max(0.f, size.width - 2 * kInset), std::max(0.f, kCell * static_cast<float>(rows) - 4)));
    const float columnWidth = content->getContentSize().width / 2;
    const float top = std::trunc(content->getContentSize().height - 38);
    for (int i = 0; i < n; ++i) {
        // Fills left to right, then downwards, with y counted from the bottom. For 5 ingredients
        // top is 236 - 38 = 198, so the rows lie at 198, 118 and 38.
        const Vec2 slot(static_cast<float>(i % 2) * columnWidth, top - static_cast<float>(i / 2) * kCell);
        // An ingredient without a row has no unit; the others keep their slots.
        MaterialInfoUnit* unit = MaterialInfoUnit::create(ingredients[static_cast<size_t>(i)]);
        if (!unit) continue;
        unit->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        unit->setPosition(slot);
        content->addChild(unit);
        // Units and slots are pushed together, so there are exactly as many slots as units. The
        // pointers hold no reference; they stay valid because hidden units remain children of the
        // content node.
        _units.push_back(unit);
        _slots.push_back(slot);
    }

    ScrollView* scroll = ScrollView::create(
        Size(content->getContentSize().width, std::max(0.f, size.height - 2 * kInset)), content);
    if (!scroll) return false;
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setBounceable(true);
    scroll->setPosition(Vec2(kInset, kInset));
    // The first ingredients are at the top of the content, so the view starts at the minimum
    // offset, without animation, to show them rather than the last rows.
    scroll->setContentOffset(scroll->minContainerOffset(), false);
    addChild(scroll);
    return true;
}

// Visible units take the slots in order: if the second of three is hidden, the third moves into
// slot 1. The slot index advances at most once per unit, so it stays within _slots.
void MaterialInfoBar::onPlayerLevelUpdate(int level) {
    size_t slot = 0;
    for (MaterialInfoUnit* unit : _units) {
        if (unit->isShownAt(level)) {
            unit->setVisible(true);
            unit->setPosition(_slots[slot]);
            ++slot;
        } else {
            unit->setVisible(false);
            unit->setPosition(Vec2::ZERO);
        }
    }
}

// PlayerMaterialBar

PlayerMaterialBar* PlayerMaterialBar::create(bool withPanel) {
    return createWithCallback(ccMenuCallback(), withPanel);
}

PlayerMaterialBar* PlayerMaterialBar::createWithCallback(const ccMenuCallback& callback, bool withPanel) {
    return engine::createWithInit<PlayerMaterialBar>(callback, withPanel);
}

PlayerMaterialBar::PlayerMaterialBar() {
    InvenMaterialManager::getInstance()->attach(this);
    PlayerUser::getInstance()->attachMaterialStorage(this);
}

PlayerMaterialBar::~PlayerMaterialBar() {
    if (InvenMaterialManager::hasInstance()) InvenMaterialManager::getInstance()->detach(this);
    if (PlayerUser::hasInstance()) PlayerUser::getInstance()->detachMaterialStorage(this);
    // Balances the retain in init. The pointer is null for a bar without a panel.
    if (_panel) _panel->release();
}

int64_t PlayerMaterialBar::heldSum() {
    return InvenMaterialManager::getInstance()->getSum();
}

bool PlayerMaterialBar::init(const ccMenuCallback& callback, bool withPanel) {
    if (!MaterialBar::init(callback)) return false;
    // Initial values go straight to the setters, so building the bar does not trigger the plus
    // effect that the update methods play.
    setValue(heldSum());
    setMaxValue(PlayerUser::getInstance()->getMaterialStorageVolume());
    if (!withPanel) return true;

    _panel = MaterialInfoBar::create();
    if (!_panel) return false;
    // Folding removes the panel from its parent, which drops the parent's reference. Without this
    // one the panel would be destroyed on the first fold and could not be shown again.
    _panel->retain();
    const float x = getContentSize().width / 2 - 16;
    _panel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    _panel->setPosition(Vec2(x, -4));
    static const char* const kFrames[3] = {"ctrlicon_bottom.png", "ctrlicon_top.png", "ctrlicon_fix.png"};
    FoldOutSwitch::Hooks hooks;
    hooks.show = [this] { addChild(_panel); };
    // Passing false skips the cleanup, so the panel keeps its running actions and can be added
    // again.
    hooks.hide = [this] { _panel->removeFromParentAndCleanup(false); };
    // The first position is just under the bar, the second below the open panel: a panel 300 high
    // puts the switch at -47 - 304 = -351.
    if (!_switch.init(&_control, kFrames, Vec2(x, -47), Vec2(x, -47 - (_panel->getContentSize().height + 4)),
                      hooks))
        return false;
    addChild(_switch.getMenu());
    return true;
}

void PlayerMaterialBar::switchSub(Ref* sender) {
    _switch.onTap(sender);
}

void PlayerMaterialBar::expandSub() {
    _switch.expand();
}

void PlayerMaterialBar::foldSub() {
    _switch.fold();
}

void PlayerMaterialBar::fixSub() {
    _switch.pin();
}

void PlayerMaterialBar::onControlUpdate(Node* control) {
    // Without a panel the switch was never initialised, so the update must not reach it.
    if (!_panel) return;
    _switch.onControl(control);
}

// The three entries are ignored and the total is read anew. The comparison has to come before
// setValue, while getValue still returns the old total: going from 90 to 95 plays the effect,
// going from 95 to 80 does not.
void PlayerMaterialBar::onInvenMaterialUpdate(InvenMaterial*, InvenMaterial*, InvenMaterial*) {
    const int64_t sum = heldSum();
    if (sum > getValue()) effectPlus();
    setValue(sum);
}

// Works the same way for the maximum: the effect plays when the volume grows, and not when it is
// equal or smaller.
void PlayerMaterialBar::onPlayerMaterialStorageUpdate(int volume) {
    if (volume > getMaxValue()) effectPlus();
    setMaxValue(volume);
}
