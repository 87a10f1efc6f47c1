// The enchant window's five screens. The select and main screens live inside the window and are
// switched by it; the animation, success and failure screens go over the running scene and remove
// themselves. They show the object tables and call back; the flow is the window's. Their pictures
// and armatures come from the window's sheets and files, so they exist only while it does.
#pragma once

#include <functional>
#include <string>

#include "base/ui/TouchBlockLayer.h"
#include "engine/Layer.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/text/TextLayout.h"

class ArmatureEx;
class CostInfo;
class CostInfoBar;
class GaugeBar;
class TextBalloon;
namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace engine

namespace enchantscreen {
constexpr int kTapSound = 32;
constexpr int kLevels = 5;
// The slot and the two cost buttons stand in the right-hand column of both in-window screens.
inline const engine::Vec2 kSlotAt{1556, 561};
inline const engine::Vec2 kButton1At{1556, 202};
inline const engine::Vec2 kButton2At{1556, 92};
// Wrapped texts: left-aligned in the Japanese edition, centred elsewhere.
engine::TextHAlignment wrapAlignment();
}  // namespace enchantscreen

class ObjectEnchantSelectLayer : public engine::Layer {
public:
    using Callback = std::function<void()>;
    static ObjectEnchantSelectLayer* create(const Callback& selectCallback);
    virtual bool init(const Callback& selectCallback);
    using engine::Layer::init;

    void menuSelectCallback(engine::Ref* sender);

    engine::MenuItemSprite* getSlot() const { return _slot; }
    TextBalloon* getBalloon() const { return _balloon; }
    ArmatureEx* getTouchArmature() const { return _touch; }
    // The inactive cost buttons: 1 gold, 2 ruby.
    engine::Sprite* getCostImage(int index) const {
        return index == 1 ? _cost1 : index == 2 ? _cost2 : nullptr;
    }

private:
    Callback _selectCallback;
    engine::MenuItemSprite* _slot = nullptr;
    TextBalloon* _balloon = nullptr;
    ArmatureEx* _touch = nullptr;
    engine::Sprite* _cost1 = nullptr;
    engine::Sprite* _cost2 = nullptr;
};

class ObjectEnchantMainLayer : public engine::Layer {
public:
    using Callback = std::function<void()>;
    static ObjectEnchantMainLayer* create(const Callback& buyCallback1, const Callback& buyCallback2);
    virtual bool init(const Callback& buyCallback1, const Callback& buyCallback2);
    using engine::Layer::init;

    // Shows an object: its level rows, name, icon, success chance and the cost buttons of its enchant
    // record. The buttons' enabled state is worked out here only.
    void setObject(int objectNo);
    void menuBuyCallback1(engine::Ref* sender);
    void menuBuyCallback2(engine::Ref* sender);

    // Level 1 to 5; the reached row when `reached`.
    engine::Sprite* getLevelRow(int level, bool reached) const;
    engine::Label* getLevelDescLabel(int level, bool reached) const;
    engine::Label* getObjectNameLabel() const { return _objectNameLabel; }
    engine::Sprite* getIconSprite() const { return _iconSprite; }
    engine::Label* getChanceTitleLabel() const { return _chanceTitleLabel; }
    GaugeBar* getChanceGauge() const { return _chanceGauge; }
    engine::Label* getChanceLabel() const { return _chanceLabel; }
    engine::MenuItemSprite* getBuyButton1() const { return _buyButton1; }
    engine::MenuItemSprite* getBuyButton2() const { return _buyButton2; }
    CostInfoBar* getCostBar1() const { return _costBar1; }
    CostInfoBar* getCostBar2() const { return _costBar2; }
    engine::MenuItemSprite* getMaxButton() const { return _maxButton; }

private:
    CostInfoBar* replaceCostBar(engine::MenuItemSprite* button, CostInfoBar* old, const CostInfo& cost);

    Callback _buyCallback1;
    Callback _buyCallback2;
    engine::Sprite* _levelRows[enchantscreen::kLevels][2] = {};
    engine::Label* _levelDescLabels[enchantscreen::kLevels][2] = {};
    engine::Label* _objectNameLabel = nullptr;
    engine::Sprite* _iconSprite = nullptr;
    engine::Label* _chanceTitleLabel = nullptr;
    GaugeBar* _chanceGauge = nullptr;
    engine::Label* _chanceLabel = nullptr;
    engine::MenuItemSprite* _buyButton1 = nullptr;
    engine::MenuItemSprite* _buyButton2 = nullptr;
    CostInfoBar* _costBar1 = nullptr;
    CostInfoBar* _costBar2 = nullptr;
    engine::MenuItemSprite* _maxButton = nullptr;
};

// The enchant animation over everything; it ends by itself, by its skip button or by the back key,
// and then tells its end callback once.
class ObjectEnchantShuffleLayer : public TouchBlockLayer {
public:
    using Callback = std::function<void()>;
    static ObjectEnchantShuffleLayer* create(const Callback& endCallback);
    virtual bool init(const Callback& endCallback);
    using TouchBlockLayer::init;

    void onOpenAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);
    void menuSkipCallback(engine::Ref* sender);
    // Stops the effect sounds, tells the end callback and removes the screen; once.
    void close();
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    ArmatureEx* getArmature() const { return _armature; }
    engine::MenuItemSprite* getSkipButton() const { return _skip; }

private:
    Callback _endCallback;
    ArmatureEx* _armature = nullptr;
    engine::MenuItemSprite* _skip = nullptr;
    bool _closed = false;
};

class ObjectEnchantSuccessLayer : public TouchBlockLayer {
public:
    static ObjectEnchantSuccessLayer* create(int oldObjectNo, int newObjectNo);
    virtual bool init(int oldObjectNo, int newObjectNo);
    using TouchBlockLayer::init;

    void menuOkCallback(engine::Ref* sender);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    engine::Label* getDescLabel() const { return _desc; }
    engine::Label* getNameLabel() const { return _name; }
    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getBeforeLabel() const { return _before; }
    engine::Label* getAfterLabel() const { return _after; }
    ArmatureEx* getArmature() const { return _armature; }
    engine::MenuItemSprite* getOkButton() const { return _ok; }

private:
    engine::Label* _desc = nullptr;
    engine::Label* _name = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Label* _before = nullptr;
    engine::Label* _after = nullptr;
    ArmatureEx* _armature = nullptr;
    engine::MenuItemSprite* _ok = nullptr;
};

class ObjectEnchantFailLayer : public TouchBlockLayer {
public:
    static ObjectEnchantFailLayer* create();
    bool init() override;

    void menuOkCallback(engine::Ref* sender);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    TextBalloon* getBalloon() const { return _balloon; }
    ArmatureEx* getArmature() const { return _armature; }
    engine::MenuItemSprite* getCloseButton() const { return _close; }

private:
    TextBalloon* _balloon = nullptr;
    ArmatureEx* _armature = nullptr;
    engine::MenuItemSprite* _close = nullptr;
};
