/*
 * Builds the picture buttons that show one text out of a prepared list, and swaps that text when
 * the filter or sort setting behind them changes. Constructing a button attaches it to its
 * manager; init then reads the manager's present setting and builds the labels. Later changes
 * arrive through the observer methods and end in setIndex, the single place where the shown label
 * is swapped.
 */
#include "base/ui/ListOptionMenuItem.h"

#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Sprite.h"
#include "engine/Ref.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

namespace {
constexpr int kLabelStyle = 19;
constexpr float kLabelX = 195;
}  // namespace

bool TextSwitchMenuItem::initWithTexts(const std::string& frameName, const std::vector<std::string>& texts,
                                       int index, const ccMenuCallback& callback) {
    // Two sprites are made from the same frame because a node can have only one parent and the
    // item takes both as children.
    Sprite* normal = Sprite::createWithSpriteFrameName(frameName);
    Sprite* selected = Sprite::createWithSpriteFrameName(frameName);
    if (!normal || !selected || !initWithNormalSprite(normal, selected, nullptr, callback)) return false;
    NamedButton(this, frameName);
    for (const std::string& text : texts) {
        Label* label =
            LabelFactory::create(kLabelStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
        if (!label) continue;
        label->setPosition(Vec2(kLabelX, getContentSize().height / 2));
        _labels.pushBack(label);
    }
    _index = -1;
    setIndex(index);
    return true;
}

// The old label leaves the button before the new one joins, so setting the current index again
// works too. _labels keeps the removed label alive for later use. Without labels, _index becomes 0
// and nothing is shown.
void TextSwitchMenuItem::setIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_labels.size())) index = 0;
    _index = index;
    if (_shown) removeChild(_shown, true);
    _shown = _labels.empty() ? nullptr : _labels.at(static_cast<size_t>(index));
    if (_shown) addChild(_shown);
}

// The text order must match showFilter, which picks 0 when a filter is set and 1 when none is;
// isAll true therefore starts on "filterbar_all".
bool FilterMenuItem::initForFilter(bool isAll, const ccMenuCallback& callback) {
    DownDic* dic = DownDic::getInstance();
    return init(std::vector<std::string>{dic->get("filterbar_noall"), dic->get("filterbar_all")},
                isAll ? 1 : 0, callback);
}

bool SortMenuItem::initForSort(const std::vector<const char*>& keys, int index,
                               const ccMenuCallback& callback) {
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(DownDic::getInstance()->get(key));
    return init(texts, index, callback);
}

// The position of a key is its order number, so type 2 shows "sort_login_high"; moving or
// inserting a key changes what the types mean.
const std::vector<const char*>& buddySortKeys() {
    static const std::vector<const char*> kKeys = {"sort_closeness_high", "sort_closeness_low",
                                                   "sort_login_high",     "sort_login_low",
                                                   "sort_level_high",     "sort_level_low"};
    return kKeys;
}
const std::vector<const char*>& invenSortKeys() {
    static const std::vector<const char*> kKeys = {"sort_none", "sort_level_high", "sort_level_low"};
    return kKeys;
}
// Seven keys give the types 0 to 6: 5 is "sort_price_high", while 7 falls back to text 0,
// "sort_none", in setIndex.
const std::vector<const char*>& shopSortKeys() {
    static const std::vector<const char*> kKeys = {"sort_none",       "sort_new",       "sort_old",
                                                   "sort_level_high", "sort_level_low", "sort_price_high",
                                                   "sort_price_low"};
    return kKeys;
}

// The type is read here for the first label only; onBuddySortUpdate supplies the later ones.
bool BuddySortMenuItem::init(const ccMenuCallback& callback) {
    return initForSort(buddySortKeys(), BuddySortManager::getInstance()->getType(), callback);
}
bool InvenSortMenuItem::init(const ccMenuCallback& callback) {
    return initForSort(invenSortKeys(), InvenSortManager::getInstance()->getType(), callback);
}
bool ShopSortMenuItem::init(const ccMenuCallback& callback) {
    return initForSort(shopSortKeys(), ShopSortManager::getInstance()->getType(), callback);
}

AwardFilterMenuItem* AwardFilterMenuItem::create(const ccMenuCallback& callback) {
    return createWithInit<AwardFilterMenuItem>(callback);
}
BuddyFilterMenuItem* BuddyFilterMenuItem::create(const ccMenuCallback& callback) {
    return createWithInit<BuddyFilterMenuItem>(callback);
}
ShopFilterMenuItem* ShopFilterMenuItem::create(const ccMenuCallback& callback) {
    return createWithInit<ShopFilterMenuItem>(callback);
}
BuddySortMenuItem* BuddySortMenuItem::create(const ccMenuCallback& callback) {
    return createWithInit<BuddySortMenuItem>(callback);
}
InvenSortMenuItem* InvenSortMenuItem::create(const ccMenuCallback& callback) {
    return createWithInit<InvenSortMenuItem>(callback);
}
ShopSortMenuItem* ShopSortMenuItem::create(const ccMenuCallback& callback) {
    return createWithInit<ShopSortMenuItem>(callback);
}
