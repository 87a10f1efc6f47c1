/*
 * Builds the framed strips that show values and prices. Bar::init lays down the frame, as a menu
 * item when there is a callback and as a plain sprite otherwise, and takes its content size from
 * it; the subclasses place their icon, label and gauge by that size, so the base init has to run
 * first. GaugeBar recomputes its fill from the stored value and maximum whenever either changes.
 * Price bars work the other way round: they measure icon and number, then give Bar an empty sprite
 * of that size. PriceBar::create picks the price bar by cost type, and the create methods return
 * autoreleased bars.
 */
#include "base/ui/Bar.h"

#include <algorithm>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "factory/ParticleFactory.h"

using namespace engine;

namespace {
constexpr int kPlusParticleNo = 301;
constexpr float kLabelRightMargin = 24;
constexpr float kIconLabelGap = 16;
}  // namespace

// A tappable bar is named after its frame, as buttons are.
bool Bar::init(const std::string& frameName, const ccMenuCallback& callback) {
    if (!init(Sprite::createWithSpriteFrameName(frameName), callback)) return false;
    NamedButton(_item, frameName);
    return true;
}

// Both branches put the frame's lower left corner at the bar's origin, so children can be placed
// in plain frame coordinates from (0, 0) to the content size.
bool Bar::init(Sprite* sprite, const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    if (!sprite) {
        // A missing frame leaves an empty bar rather than a crash; the log names it.
        GAME_ASSERT(false, "bar frame missing");
        sprite = Sprite::create();
    }
    if (callback) {
        _item = MenuItemSprite::create(sprite, nullptr, callback);
        _item->setAnchorPoint(Vec2::ZERO);
        _item->setPosition(Vec2::ZERO);
        Menu* menu = Menu::create();
        menu->addChild(_item);
        // A menu has a position of its own; at zero, the item's coordinates equal the bar's.
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    } else {
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(Vec2::ZERO);
        addChild(sprite);
    }
    setContentSize(sprite->getContentSize());
    // The bar itself is placed by its centre, although its frame is anchored at the corner.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool ValueBar::init(const std::string& frameName, const ccMenuCallback& callback) {
    if (!Bar::init(frameName, callback)) return false;
    // Left middle of the frame in the bar's own coordinates, the same point where setIcon and
    // effectPlus place their nodes. It is computed once here, after Bar::init has set the size.
    _dropPosition = Vec2(0, getContentSize().height / 2);
    return true;
}

// The bar holds one icon at a time: the previous one is detached before the new one is added, and
// null just empties the slot.
void ValueBar::setIcon(Node* icon) {
    if (_icon) _icon->removeFromParent();
    _icon = icon;
    if (!_icon) return;
    _icon->setPosition(Vec2(0, getContentSize().height / 2));
    addChild(_icon);
}

void ValueBar::setLabel(Label* label) {
    if (_label) _label->removeFromParent();
    _label = label;
    if (!_label) return;
    // Anchored at its right middle, the text keeps its right end and grows to the left. On a bar
    // 200 wide the right end stays at x = 176.
    _label->setAnchorPoint(Vec2(1, 0.5f));
    _label->setPosition(Vec2(getContentSize().width - kLabelRightMargin, getContentSize().height / 2));
    addChild(_label);
}

void ValueBar::effectPlus() {
    ParticleSystemQuad* effect = ParticleFactory::create(kPlusParticleNo);
    if (!effect) return;
    effect->setPosition(Vec2(0, getContentSize().height * 0.5f));
    addChild(effect);
}

// The result is a whole percentage: 199 of 200 gives 99 and 1 of 200 gives 0, so the gauge is full
// only when the value reaches the maximum. The early returns also keep a zero maximum out of the
// division.
float GaugeBar::gaugePercentage(int64_t value, int64_t maxValue) {
    if (maxValue < 1 || value <= 0) return 0;
    if (value >= maxValue) return 100;
    // Truncated; the product is taken in 128 bits, a value past INT64_MAX / 100 would overflow.
    const __int128 percent = static_cast<__int128>(value) * 100 / maxValue;
    return static_cast<float>(static_cast<int64_t>(percent));
}

GaugeBar* GaugeBar::create(const std::string& frameName, const std::string& gaugeName, int64_t value,
                           int64_t maxValue, const ccMenuCallback& callback) {
    GaugeBar* bar = new GaugeBar();
    if (bar->initWithGauge(frameName, gaugeName, value, maxValue, callback)) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

bool GaugeBar::initWithGauge(const std::string& frameName, const std::string& gaugeName,
                             const ccMenuCallback& callback) {
    return initWithGauge(frameName, gaugeName, 0, 0, callback);
}

bool GaugeBar::initWithGauge(const std::string& frameName, const std::string& gaugeName, int64_t value,
                             int64_t maxValue, const ccMenuCallback& callback) {
    if (!ValueBar::init(frameName, callback)) return false;
    // Stored before the early returns below, so the getters answer correctly even on a bar without
    // a gauge.
    _value = value;
    _maxValue = maxValue;
    if (gaugeName.empty()) return true;
    Sprite* fill = Sprite::createWithSpriteFrameName(gaugeName);
    if (!fill) {
        GAME_ASSERT(false, "gauge frame missing");
        return true;
    }
    _gauge = ProgressTimer::create(fill);
    _gauge->setType(ProgressTimer::Type::BAR);
    _gauge->setAnchorPoint(Vec2::ZERO);
    // Midpoint at the left edge and change rate on x only: the fill grows from left to right at
    // full height.
    _gauge->setMidpoint(Vec2(0, 0.5f));
    _gauge->setBarChangeRate(Vec2(1, 0));
    _gauge->setPosition(Vec2::ZERO);
    addChild(_gauge);
    _gauge->setPercentage(gaugePercentage(_value, _maxValue));
    return true;
}

void GaugeBar::setValue(int64_t value) {
    // The base call stores _value first, because the percentage below is computed from the member
    // and not from the argument.
    ValueBar::setValue(value);
    if (_gauge) _gauge->setPercentage(gaugePercentage(_value, _maxValue));
}

// The value is kept and only its share changes: 50 of 100 shows 50, and after a maximum of 200 it
// shows 25.
void GaugeBar::setMaxValue(int64_t maxValue) {
    _maxValue = maxValue;
    if (_gauge) _gauge->setPercentage(gaugePercentage(_value, _maxValue));
}

std::string PriceBar::priceText(int price, const std::string& prefix, bool decimal) {
    // The price counts hundredths here: 123456 gives "1,234" and ".56". The two-digit padding
    // keeps the zero of small remainders, so 5 becomes "0.05" and not "0.5".
    if (decimal) return fmtStr("%s%s.%02d", prefix.c_str(), commifyStr(price / 100).c_str(), price % 100);
    return fmtStr("%s%s", prefix.c_str(), commifyStr(price).c_str());
}

// The label is made first because its size decides the width. If it cannot be made, init fails
// before anything is attached to the bar.
bool PriceBar::init(Node* icon, int price, const std::string& prefix, bool decimal) {
    Label* label =
        Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                priceText(price, prefix, decimal), TextHAlignment::LEFT, 0, Vec2::ZERO);
    if (!label) {
        GAME_ASSERT(false, "price font missing");
        return false;
    }
    // getContentSize ignores scale, so it is multiplied in: a 100 by 100 icon at scale 0.5 counts
    // as 50 by 50. With a label 80 wide the bar becomes 50 + 16 + 80 = 146 wide. Without an icon
    // the gap of 16 still counts.
    const Size iconSize = icon ? Size(icon->getContentSize().width * icon->getScaleX(),
                                      icon->getContentSize().height * icon->getScaleY())
                               : Size::ZERO;
    const Size labelSize = label->getContentSize();
    const float width = iconSize.width + kIconLabelGap + labelSize.width;
    const float height = std::max(iconSize.height, labelSize.height);
    // An empty sprite stands in for the frame; it draws nothing and only carries the size that
    // Bar::init copies.
    Sprite* base = Sprite::create();
    base->setContentSize(Size(width, height));
    if (!Bar::init(base, ccMenuCallback())) return false;
    if (icon) {
        icon->setAnchorPoint(Vec2(0, 0.5f));
        icon->setPosition(Vec2(0, height / 2));
        addChild(icon);
    }
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setPosition(Vec2(width, height / 2));
    addChild(label);
    _label = label;
    // Kept for setPrice, which formats later numbers the same way.
    _prefix = prefix;
    _decimal = decimal;
    return true;
}

void PriceBar::setPrice(int price) {
    // Only the text changes. The bar keeps the size measured in init, and the right-anchored label
    // extends to the left when the number gets longer.
    if (_label) _label->setString(priceText(price, _prefix, _decimal));
}

namespace {
// Shared by the price bar create methods: makes the object, runs the given init member on it, and
// either hands it to the autorelease pool or deletes it and returns null. Callers spell out Args
// because deducing them from the arguments would give std::string where initCash takes a const
// reference.
template <typename T, typename... Args>
T* createBar(bool (T::*init)(Args...), Args... args) {
    T* bar = new T();
    if ((bar->*init)(args...)) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}
}  // namespace

PriceBarGold* PriceBarGold::create(int count) {
    return createBar<PriceBarGold, int>(&PriceBarGold::initGold, count);
}
bool PriceBarGold::initGold(int count) {
    return PriceBar::init(Sprite::createWithSpriteFrameName("baricon_gold.png"), count, "", false);
}

PriceBarRuby* PriceBarRuby::create(int count) {
    return createBar<PriceBarRuby, int>(&PriceBarRuby::initRuby, count);
}
bool PriceBarRuby::initRuby(int count) {
    return PriceBar::init(Sprite::createWithSpriteFrameName("baricon_ruby.png"), count, "", false);
}

PriceBarCash* PriceBarCash::create(int price, const std::string& currencyUnit, bool decimal) {
    return createBar<PriceBarCash, int, const std::string&, bool>(&PriceBarCash::initCash, price,
                                                                  currencyUnit, decimal);
}
// The currency unit becomes the prefix in front of the number.
bool PriceBarCash::initCash(int price, const std::string& currencyUnit, bool decimal) {
    Node* icon =
        edition::is(edition::Global) ? nullptr : Sprite::createWithSpriteFrameName("baricon_cash.png");
    return PriceBar::init(icon, price, currencyUnit, decimal);
}

PriceBarItem* PriceBarItem::create(int itemNo, int count) {
    return createBar<PriceBarItem, int, int>(&PriceBarItem::initItem, itemNo, count);
}
bool PriceBarItem::initItem(int itemNo, int count) {
    ItemData* item = DataDB::getInstance()->getItemData(itemNo);
    if (!item) return false;
    Sprite* icon = Sprite::create(item->getIconFullPath());
    // The scale has to be set before PriceBar::init, which measures the icon with it.
    if (icon) icon->setScale(0.5f);
    return PriceBar::init(icon, count, "", false);
}

PriceBar* PriceBar::create(const CostInfo& costInfo) {
    switch (costInfo.type) {
        case 2:
            return PriceBarGold::create(costInfo.count);
        case 4:
            return PriceBarRuby::create(costInfo.count);
        case 13: {
            // For a cash price the record supplies only the product number; amount, unit and
            // decimal form come from the product's row, and costInfo.count is not used.
            InappData* inapp = DataDB::getInstance()->getInappData(costInfo.no);
            if (!inapp) return nullptr;
            return PriceBarCash::create(inapp->getCost(), inapp->getCurrencyUnit(), inapp->isFloatCost());
        }
        case 10:
            return PriceBarItem::create(costInfo.no, costInfo.count);
        default:
            return nullptr;
    }
}
