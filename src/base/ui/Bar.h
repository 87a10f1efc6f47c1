// Small fixed-size strips built on one frame image: the common Bar, ValueBar (a 64-bit value with
// icon, label and plus effect), GaugeBar (a maximum and a horizontal fill gauge) and the price bars
// made from a price record (gold, ruby, in-app cash, item).
#pragma once

#include <cstdint>
#include <string>

#include "common/CostInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class Bar : public engine::Node {
public:
    // An empty callback means the bar is not tappable. Both forms return true.
    virtual bool init(const std::string& frameName, const engine::ccMenuCallback& callback);
    virtual bool init(engine::Sprite* sprite, const engine::ccMenuCallback& callback);
    using engine::Node::init;

private:
    engine::MenuItemSprite* _item = nullptr;  // the tap item of a tappable bar
};

class ValueBar : public Bar {
public:
    using Bar::init;
    bool init(const std::string& frameName, const engine::ccMenuCallback& callback) override;

    virtual int64_t getValue() const { return _value; }
    // Stores the value; what the bar shows is up to a subclass.
    virtual void setValue(int64_t value) { _value = value; }
    // Replace the held icon (placed at the left middle) or label (right-aligned 24 from the right end).
    virtual void setIcon(engine::Node* icon);
    virtual void setLabel(engine::Label* label);
    // Plays particle 301 once at the left middle.
    virtual void effectPlus();
    virtual engine::Vec2 getDropPosition() const { return _dropPosition; }

    engine::Node* getIcon() const { return _icon; }
    engine::Label* getLabel() const { return _label; }

protected:
    int64_t _value = 0;
    engine::Node* _icon = nullptr;
    engine::Label* _label = nullptr;
    engine::Vec2 _dropPosition;
};

class GaugeBar : public ValueBar {
public:
    // Null when the frame cannot be made.
    static GaugeBar* create(const std::string& frameName, const std::string& gaugeName, int64_t value,
                            int64_t maxValue, const engine::ccMenuCallback& callback);

    virtual int64_t getMaxValue() const { return _maxValue; }
    virtual void setMaxValue(int64_t maxValue);
    // Value 0 and maximum 0. An empty gauge name builds no gauge.
    virtual bool initWithGauge(const std::string& frameName, const std::string& gaugeName,
                               const engine::ccMenuCallback& callback);
    virtual bool initWithGauge(const std::string& frameName, const std::string& gaugeName, int64_t value,
                               int64_t maxValue, const engine::ccMenuCallback& callback);
    void setValue(int64_t value) override;

    engine::ProgressTimer* getGauge() const { return _gauge; }
    // value × 100 / maximum (integer division) from 0 to 100, a value at or above the maximum 100;
    // 0 when the maximum is below 1.
    static float gaugePercentage(int64_t value, int64_t maxValue);

protected:
    int64_t _maxValue = 0;
    engine::ProgressTimer* _gauge = nullptr;
};

class PriceBar : public Bar {
public:
    // The bar of the record's kind: 2 gold, 4 ruby, 13 in-app cash, 10 item; null for any other type
    // and when the in-app product or item has no row.
    static PriceBar* create(const CostInfo& costInfo);

    // Rewrites the number as init does, keeping init's prefix and decimal form.
    virtual void setPrice(int price);
    // icon may be null; the icon sits at the left end, the number at the right end.
    virtual bool init(engine::Node* icon, int price, const std::string& prefix, bool decimal);
    using Bar::init;

    engine::Label* getLabel() const { return _label; }
    // "<prefix>1,234.56" of hundredths when decimal, else "<prefix>1,234".
    static std::string priceText(int price, const std::string& prefix, bool decimal);

protected:
    engine::Label* _label = nullptr;
    std::string _prefix;
    bool _decimal = false;
};

class PriceBarGold : public PriceBar {
public:
    static PriceBarGold* create(int count);
    virtual bool initGold(int count);
};

class PriceBarRuby : public PriceBar {
public:
    static PriceBarRuby* create(int count);
    virtual bool initRuby(int count);
};

class PriceBarCash : public PriceBar {
public:
    static PriceBarCash* create(int price, const std::string& currencyUnit, bool decimal);
    // No icon in the global edition.
    virtual bool initCash(int price, const std::string& currencyUnit, bool decimal);
};

class PriceBarItem : public PriceBar {
public:
    static PriceBarItem* create(int itemNo, int count);
    // The item's own image file at half size as icon; false when the item has no row.
    virtual bool initItem(int itemNo, int count);
};
