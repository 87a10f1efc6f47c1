/*
 * Builds the filter popups and carries their choices to and from the filter managers. Each
 * concrete layer lists its flags with the manager's current values; initWithFlags turns those with
 * a text key into check boxes tagged with their position, and init arranges them with the two
 * buttons. On Apply, checkedFlags reads the boxes back into a vector by tag and the layer passes
 * it to its manager. The position in the flag list is thus the link between init, the boxes and
 * the manager's set call, and the three must agree.
 */
#include "base/ui/FilterLayer.h"

#include <cmath>

#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/AwardFilterManager.h"
#include "game/manager/BuddyFilterManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/SoundManager.h"

using namespace engine;

namespace {
constexpr int kTextStyle = 30;
constexpr int kChoiceSound = 32;

// One appearance of a check box, with its text on it. It gets no callback, since it serves only as
// a state of the toggle.
MenuItemSprite* look(const char* normal, const char* pressed, const std::string& text) {
    MenuItemSprite* item = FramePairMenuItem(normal, pressed);
    if (!item) return nullptr;
    if (Label* label =
            LabelFactory::create(kTextStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP)) {
        label->setColor(Color3B(132, 68, 0));
        label->setPosition(Vec2(190, item->getContentSize().height / 2));
        item->addChild(label);
    }
    return item;
}

// A text button alone in a menu, anchored at its middle top.
void addTextButton(Node* parent, const char* key, const Vec2& at, const ccMenuCallback& callback) {
    MenuItemSprite* button = FramePairMenuItem("popup_textbtn2.png", "popup_textbtn2_p.png", callback);
    if (!button) return;
    // The dictionary key doubles as the node's name, so the button can be found whatever text is
    // shown.
    button->setName(key);
    button->setAnchorPoint(Vec2(0.5f, 1));
    button->setPosition(at);
    if (Label* label = LabelFactory::create(kTextStyle, DownDic::getInstance()->get(key), Size::ZERO,
                                            TextHAlignment::LEFT, TextVAlignment::TOP)) {
        label->setPosition(Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        button->addChild(label);
    }
    Menu* menu = Menu::createWithItem(button);
    menu->setPosition(Vec2::ZERO);
    parent->addChild(menu);
}
}  // namespace

FilterLayerListItem* FilterLayerListItem::create(const std::string& text, int tag, bool checked) {
    return createWithInit<FilterLayerListItem>(text, tag, checked);
}

bool FilterLayerListItem::init(const std::string& text, int tag, bool checked) {
    MenuItemSprite* unchecked = look("popup_checkbtn_287.png", "popup_checkbtn_287_p.png", text);
    // The same two pictures swapped: while a box is pressed it already shows the state the tap
    // will lead to.
    MenuItemSprite* ticked = look("popup_checkbtn_287_p.png", "popup_checkbtn_287.png", text);
    if (!unchecked || !ticked) return false;
    Vector<MenuItem*> looks;
    // The order defines the indices: 0 is unchecked and 1 is checked, which isChecked relies on.
    looks.pushBack(unchecked);
    looks.pushBack(ticked);
    // Without a callback a tap only switches the look; nothing reaches a manager until Apply reads
    // the boxes.
    if (!initWithCallback(nullptr, looks)) return false;
    setTag(tag);
    NamedButton(this, "popup_checkbtn_287.png", std::to_string(tag));
    // Has to follow initWithCallback, since the index selects among the looks added there.
    if (checked) setSelectedIndex(1);
    return true;
}

bool FilterLayer::init(const std::vector<FilterLayerListItem*>& items, std::string title) {
    // An empty list is refused before front() is called on it, so a filter whose boxes could not
    // be made does not open.
    if (!GAME_ASSERT(!items.empty(), "a filter needs items")) return false;
    // The first box's size stands for all of them in the row spacing and the window height.
    const Size item = items.front()->getContentSize();
    // Two boxes a row, an odd one taking a row of its own: 5 items give 3 rows. With items 60 high
    // the window is (3 + 2) * 72 + 219 = 579 high.
    const float rows = std::ceil(items.size() / 2.0f);
    if (!PopupLayer::init(Size(664, (rows + 2) * (item.height + 12) + 219), title, true)) return false;
    // The table rectangle is read after PopupLayer::init, which is given the window size.
    const Rect r = getTableRect();
    const float cx = r.getMidX();
    float y = r.getMaxY() - 163;
    Vector<MenuItem*> boxes;
    for (size_t k = 0; k < items.size(); ++k) {
        FilterLayerListItem* box = items[k];
        box->setAnchorPoint(Vec2(0.5f, 1));
        box->setPosition(Vec2(k % 2 == 0 ? cx - 154 : cx + 154, y));
        boxes.pushBack(box);
        // Even positions go left and odd ones right, so y moves down only after the right box.
        // Items 0 and 1 share the first row, 2 and 3 the second.
        if (k % 2 == 1) y -= item.height + 12;
    }
    _checkMenu = Menu::createWithArray(boxes);
    _checkMenu->setPosition(Vec2::ZERO);
    addChild(_checkMenu);
    addTextButton(this, "filterlayer_all", Vec2(cx, r.getMinY() + 250),
                  [this](Ref* s) { menuAllCallback(s); });
    addTextButton(this, "filterlayer_apply", Vec2(cx, r.getMinY() + 132),
                  [this](Ref* s) { menuApplyCallback(s); });
    return true;
}

bool FilterLayer::initWithFlags(const std::vector<Flag>& flags) {
    std::vector<FilterLayerListItem*> items;
    for (size_t n = 0; n < flags.size(); ++n) {
        if (!flags[n].key) continue;
        // The tag is the position in the full list, counting flags without a key. The shop filter
        // therefore has boxes tagged 0, 1, 2, 3 and 5, and not 0 to 4.
        if (auto* box = FilterLayerListItem::create(DownDic::getInstance()->get(flags[n].key),
                                                    static_cast<int>(n), flags[n].value))
            items.push_back(box);
    }
    return init(items, DownDic::getInstance()->get("filter"));
}

// Starts with every flag false and fills in those that have a box. Tags outside 0 to count - 1 are
// ignored, so a stray child cannot write past the vector.
std::vector<bool> FilterLayer::checkedFlags(size_t count) const {
    std::vector<bool> flags(count, false);
    if (!_checkMenu) return flags;
    for (Node* child : _checkMenu->getChildren()) {
        auto* box = dynamic_cast<FilterLayerListItem*>(child);
        const int tag = child->getTag();
        if (box && tag >= 0 && tag < static_cast<int>(count))
            flags[static_cast<size_t>(tag)] = box->isChecked();
    }
    return flags;
}

// Has to be the last call in a callback: removal may release the last reference to the layer, so
// no member may be used afterwards.
void FilterLayer::finish() {
    SoundManager::getInstance()->playSoundByNo(kChoiceSound, false);
    removeFromParent();
}

bool AwardFilterLayer::init() {
    AwardFilterManager* m = AwardFilterManager::getInstance();
    return initWithFlags({{"awardfilter_run", m->isRun()},
                          {"awardfilter_complete", m->isComplete()},
                          {"awardfilter_rewarded", m->isRewarded()},
                          {"awardfilter_cooktable", m->isCookTable()}});
}
void AwardFilterLayer::menuApplyCallback(Ref*) {
    // The count has to match the list in init and cover each index used below; the boxes are read
    // before finish removes them.
    const auto f = checkedFlags(4);
    AwardFilterManager::getInstance()->set(f[0], f[1], f[2], f[3]);
    finish();
}
void AwardFilterLayer::menuAllCallback(Ref*) {
    // All means no restriction chosen: it stores false for every flag and does not look at the
    // boxes.
    AwardFilterManager::getInstance()->set(false, false, false, false);
    finish();
}

bool BuddyFilterLayer::init() {
    BuddyFilterManager* m = BuddyFilterManager::getInstance();
    return initWithFlags({{"buddyfilter_each", m->isEach()},
                          {"buddyfilter_following", m->isFollowing()},
                          {"buddyfilter_alba_enable", m->isAlbaEnable()},
                          {"buddyfilter_help_enable", m->isHelpEnable()}});
}
void BuddyFilterLayer::menuApplyCallback(Ref*) {
    // Indices follow the order in init: each, following, alba_enable, help_enable.
    const auto f = checkedFlags(4);
    BuddyFilterManager::getInstance()->set(f[0], f[1], f[2], f[3]);
    finish();
}
void BuddyFilterLayer::menuAllCallback(Ref*) {
    BuddyFilterManager::getInstance()->set(false, false, false, false);
    finish();
}

bool ShopFilterLayer::init() {
    ShopFilterManager* m = ShopFilterManager::getInstance();
    return initWithFlags({{"shopfilter_buy_enable", m->isBuyEnable()},
                          {"shopfilter_gold", m->isGold()},
                          {"shopfilter_ruby", m->isRuby()},
                          {"shopfilter_new", m->isNew()},
                          {nullptr, m->isHot()},
                          {"shopfilter_event", m->isEvent()},
                          {nullptr, m->isSale()},
                          {nullptr, m->isBonus()}});
}
void ShopFilterLayer::menuApplyCallback(Ref*) {
    // Eight counts the slots and not the five boxes; slots 4, 6 and 7 have no box and come back
    // false.
    const auto f = checkedFlags(8);
    ShopFilterManager::getInstance()->set(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    finish();
}
void ShopFilterLayer::menuAllCallback(Ref*) {
    ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
    finish();
}
