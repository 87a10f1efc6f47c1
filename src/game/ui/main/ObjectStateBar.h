// The panel shown at the bottom of the screen for a tapped placed object: its icon, name and enchant
// mark, its state (output, remaining time, kept food and price, description, purity or popularity)
// and the actions its state allows. The bar sends nothing itself: every choice goes to its delegate.
// The small state widgets it is built from come first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Node.h"
#include "game/ui/SceneDelegates.h"

class FixedObject;
class GaugeBar;

namespace engine {
class Label;
}  // namespace engine

// ---- state widgets ----

// An icon (a picture file of the interface folder) with a value label under it.
class ObjectStateInfoIcon : public engine::Sprite {
public:
    engine::Label* getValueLabel() const { return _valueLabel; }

protected:
    // The sprite from the icon's file; false when it cannot be read.
    bool initIcon(const std::string& iconName);
    // A label of style 6 centred under the icon, kept as the value label.
    engine::Label* addValueLabel(const std::string& text);
    engine::Vec2 middle() const;

    engine::Label* _valueLabel = nullptr;
};

class ObjectStateInfoDesc : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoDesc* create(const std::string& text);
    using ObjectStateInfoIcon::init;
    virtual bool init(const std::string& text);
    engine::Label* getTextLabel() const { return _textLabel; }

private:
    engine::Label* _textLabel = nullptr;
};

class ObjectStateInfoRemainTime : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoRemainTime* create(long remain, long total);
    using ObjectStateInfoIcon::init;
    virtual bool init(long remain, long total);
    // The time left, or the "complete" text at 0 and below; the gauge fills as the time runs out.
    void setRemainTime(long remain);
    engine::Label* getTimeLabel() const { return _timeLabel; }
    GaugeBar* getGauge() const { return _gauge; }

private:
    engine::Label* _timeLabel = nullptr;
    GaugeBar* _gauge = nullptr;
};

class ObjectStateInfoTimeOver : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoTimeOver* create(const std::string& text);
    using ObjectStateInfoIcon::init;
    virtual bool init(const std::string& text);
    GaugeBar* getGauge() const { return _gauge; }

private:
    GaugeBar* _gauge = nullptr;
};

class ObjectStateInfoGold : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoGold* create(int gold);
    using ObjectStateInfoIcon::init;
    virtual bool init(int gold);
};

class ObjectStateInfoMaterialProduce : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoMaterialProduce* create(int output, int total, int bonus);
    using ObjectStateInfoIcon::init;
    virtual bool init(int output, int total, int bonus);
    // "output/total", and "+bonus" shown only for a bonus above 0.
    void set(int output, int total, int bonus);
    engine::Label* getCountLabel() const { return _valueLabel; }
    engine::Label* getBonusLabel() const { return _bonusLabel; }

private:
    engine::Label* _bonusLabel = nullptr;
};

class ObjectStateInfoFoodProduce : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoFoodProduce* create(int output);
    using ObjectStateInfoIcon::init;
    virtual bool init(int output);
    void set(int output);
    engine::Label* getCountLabel() const { return _valueLabel; }
};

class ObjectStateInfoPurify : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoPurify* create(int purify);
    using ObjectStateInfoIcon::init;
    virtual bool init(int purify);
};

class ObjectStateInfoPopular : public ObjectStateInfoIcon {
public:
    static ObjectStateInfoPopular* create(int popularity);
    using ObjectStateInfoIcon::init;
    virtual bool init(int popularity);
};

// A food's picture fitted to the widget's height with its name under it; without a food record the
// widget stays empty.
class ObjectStateInfoFood : public engine::Node {
public:
    static ObjectStateInfoFood* create(int foodNo);
    virtual bool init(int foodNo);
    using engine::Node::init;
    engine::Sprite* getPicture() const { return _picture; }
    engine::Label* getNameLabel() const { return _nameLabel; }

protected:
    // side: the square's side; nameDrop: how far under the centre the name sits.
    bool initSized(int foodNo, float side, float nameDrop);

private:
    engine::Sprite* _picture = nullptr;
    engine::Label* _nameLabel = nullptr;
};

class ObjectStateInfoFoodSmall : public ObjectStateInfoFood {
public:
    static ObjectStateInfoFoodSmall* create(int foodNo);
    bool init(int foodNo) override;
};

// The object itself: its icon, name, enchant mark, the time left of a time-limited object, the
// badge of a keep's food kind and the panel of the user working at or helping it.
class ObjectStateInfoObject : public engine::Sprite {
public:
    static ObjectStateInfoObject* create(const std::string& iconPath, const std::string& name,
                                         int enchantLevel);
    virtual bool init(const std::string& iconPath, const std::string& name, int enchantLevel);
    using engine::Sprite::init;

    void setRemainTimeVisible(bool visible);
    void setRemainTime(long seconds);
    // Replaces the user panel with the user's photo.
    void setUser(const std::string& userId, const engine::ccMenuCallback& callback);
    // Replaces the user panel with the part-timer type's panel; a type outside 0 to 3 leaves none.
    void setAlbaType(int type, const std::string& userId, const engine::ccMenuCallback& callback);
    // Replaces the food-kind badge.
    void setFoodType(int type);

    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getTimeLimitLabel() const { return _timeLimitLabel; }
    engine::Sprite* getEnchantMark() const { return _enchantMark; }
    engine::Sprite* getUserPanel() const { return _userPanel; }
    engine::Sprite* getFoodTypeBadge() const { return _foodTypeBadge; }

private:
    // A new panel of the frame in the user panel's place (the old one removed); null without the frame.
    engine::Sprite* replaceUserPanel(const std::string& frame);

    engine::Label* _nameLabel = nullptr;
    engine::Label* _timeLimitLabel = nullptr;
    engine::Sprite* _enchantMark = nullptr;
    engine::Sprite* _userPanel = nullptr;
    engine::Sprite* _foodTypeBadge = nullptr;
};

// ---- the bar ----

class ObjectStateBar : public engine::Node {
public:
    static constexpr float kWidth = 927;
    static constexpr float kHeight = 132;
    static constexpr int kCookFastItemNo = 5006;
    static constexpr int kConfirmPopupNo = 5202;
    // Info types: what the bar shows for an object type.
    enum InfoType { kNone = -1, kFarm = 0, kMaterial = 1, kStore = 2, kCook = 3, kKeep = 4 };

    virtual void step(float dt);
    // Builds the bar; false only when the node cannot initialise.
    virtual bool init(ObjectStateBarDelegate* delegate, FixedObject* object, bool enchantEnabled,
                      bool actionsEnabled);
    using engine::Node::init;
    virtual FixedObject* getObject() const { return _object; }

    // The info type of an object type; -1 (logged) for a type outside the table.
    static int getInfoType(int type);

    void onEnter() override;
    void onExit() override;

    void focusInstantlyComplete();
    void unfocusInstantlyComplete();

    void menuEnchantCallback(engine::Ref* sender);
    void menuInstantlyCompleteCallback(engine::Ref* sender);
    void menuInstantlyCompleteCheckYesCallback(engine::Ref* sender);
    void menuInstantlyCompleteByAdCallback(engine::Ref* sender);
    void menuCookFastCallback(engine::Ref* sender);
    void cookFastItemSelectCallback(engine::Ref* sender);
    void cookFastCheckYesCallback(engine::Ref* sender);
    void menuInstantlySellFoodCallback(engine::Ref* sender);
    void menuInstantlySellFoodCheckYesCallback(engine::Ref* sender);
    void menuInstantlySellFoodByAdCallback(engine::Ref* sender);
    void menuHelpUserCallback(engine::Ref* sender);
    void menuAlbaUserCallback(engine::Ref* sender);
    void menuAlbaTypeCallback(engine::Ref* sender);
    // Spends the item through the delegate, after the confirmation unless muted; the cost-lack box
    // when none is held.
    void cookFast(int itemNo);

    int getInfoTypeShown() const { return _infoType; }
    ObjectStateInfoObject* getObjectInfo() const { return _objectInfo; }
    ObjectStateInfoMaterialProduce* getMaterialInfo() const { return _materialInfo; }
    ObjectStateInfoFoodProduce* getFoodCountInfo() const { return _foodCountInfo; }
    ObjectStateInfoRemainTime* getTimeInfo() const { return _timeInfo; }
    engine::MenuItem* getInstantItem() const { return _instantItem; }
    engine::MenuItem* getInstantAdItem() const { return _instantAdItem; }
    engine::MenuItem* getCookFastItem() const { return _cookFastItem; }
    engine::Sprite* getCookFastTable() const { return _cookFastTable; }
    int getCookFastItemNo() const { return _cookFastItemNo; }
    engine::Node* getFocusArrow() const { return _focusArrow; }
    // The buttons placed and not stored.
    engine::MenuItem* getEnchantItem() const { return _enchantItem; }
    engine::MenuItem* getSellItem() const { return _sellItem; }
    engine::MenuItem* getSellAdItem() const { return _sellAdItem; }

protected:
    ObjectStateBarDelegate* _delegate = nullptr;
    FixedObject* _object = nullptr;
    int _infoType = kNone;
    ObjectStateInfoObject* _objectInfo = nullptr;
    ObjectStateInfoMaterialProduce* _materialInfo = nullptr;
    ObjectStateInfoFoodProduce* _foodCountInfo = nullptr;
    ObjectStateInfoRemainTime* _timeInfo = nullptr;
    engine::MenuItem* _instantItem = nullptr;
    engine::MenuItem* _instantAdItem = nullptr;
    engine::MenuItem* _cookFastItem = nullptr;
    engine::Sprite* _cookFastTable = nullptr;
    int _cookFastItemNo = 0;
    engine::Node* _focusArrow = nullptr;
    engine::MenuItem* _enchantItem = nullptr;
    engine::MenuItem* _sellItem = nullptr;
    engine::MenuItem* _sellAdItem = nullptr;

private:
    void addTimedOffer();
    void addButtons(bool enchantEnabled, bool actionsEnabled);
    void addUserPanel();
    using Action = void (ObjectStateBar::*)(engine::Ref*);
    // The ruby button of the frame with its price, and its video button within the video bounds.
    void addRubyButtons(const std::string& frame, int cost, Action action, Action byAd,
                        engine::MenuItem*& item, engine::MenuItem*& adItem);
    // A button of the base frame (without ".png") in a menu of its own on the bar, anchored and placed
    // as given.
    engine::MenuItem* addButton(const std::string& frame, const engine::Vec2& anchor, const engine::Vec2& at,
                                const engine::ccMenuCallback& callback);
    // The Yes/No box of the confirmation row with the price read now.
    void confirmRuby(int cost, const engine::ccMenuCallback& yes);
    void hideFinished(bool cookFast);
    int64_t adRemainSeconds() const;
};

class PlayerObjectStateBar : public ObjectStateBar {
public:
    // Every button shown; null when the bar cannot be built.
    static PlayerObjectStateBar* create(ObjectStateBarDelegate* delegate, FixedObject* object);
    virtual bool init(ObjectStateBarDelegate* delegate, FixedObject* object);
    using ObjectStateBar::init;
};

class BuddyObjectStateBar : public ObjectStateBar {
public:
    // State and user panels only: no enchant and no action button.
    static BuddyObjectStateBar* create(ObjectStateBarDelegate* delegate, FixedObject* object);
    virtual bool init(ObjectStateBarDelegate* delegate, FixedObject* object);
    using ObjectStateBar::init;
};
