// The material bar: the held ingredients against the storage volume, as a gauge and as both numbers.
// On the main screen it carries a fold-out panel of every shown ingredient's count under it, folded
// out, pinned or folded back by a three-state switch below the bar.
#pragma once

#include <cstdint>
#include <vector>

#include "base/ui/Bar.h"
#include "engine/2d/Sprite.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/ui/main/FoldOut.h"
#include "game/user/PlayerObserver.h"

namespace engine {
class Label;
}  // namespace engine

// Its label stands at the bar's centre and reads "<value>/<maximum>" with thousands separators,
// drawn smaller when it is wider than the frame less the icon.
class MaterialBar : public GaugeBar {
public:
    void setValue(int64_t value) override;
    void setMaxValue(int64_t maxValue) override;
    using GaugeBar::init;
    virtual bool init(const engine::ccMenuCallback& callback);

private:
    void refreshLabel();
};

// One entry of the panel: the ingredient's icon and held count; hidden while the player's level is
// below its unlock level and none is held.
class MaterialInfoUnit : public engine::Node, public IInvenMaterialObserver {
public:
    // Null for an ingredient without a row.
    static MaterialInfoUnit* create(int ingredientNo);
    MaterialInfoUnit();
    ~MaterialInfoUnit() override;
    virtual bool init(int ingredientNo);
    using engine::Node::init;

    void onInvenMaterialUpdate(InvenMaterial* added, InvenMaterial* removed,
                               InvenMaterial* modified) override;
    virtual int getNum() const { return _no; }
    virtual int getUnlockLevel() const { return _unlockLevel; }

    // The held count; the visibility follows it, the position stays.
    void setNum(int count);
    int getCount() const { return _count; }
    // Whether the unit shows at this level with this count.
    bool isShownAt(int level) const;
    engine::Label* getCountLabel() const { return _label; }

private:
    int _no = 0;
    int _unlockLevel = 0;
    int _count = 0;
    engine::Label* _label = nullptr;
};

// The fold-out panel: the shown ingredients in two columns of a vertical scroll view. A level change
// closes up the hidden units' gaps.
class MaterialInfoBar : public engine::Sprite, public IPlayerLevelObserver {
public:
    static MaterialInfoBar* create();
    MaterialInfoBar();
    ~MaterialInfoBar() override;
    bool init() override;

    void onPlayerLevelUpdate(int level) override;

    const std::vector<MaterialInfoUnit*>& getUnits() const { return _units; }
    const std::vector<engine::Vec2>& getSlots() const { return _slots; }

private:
    std::vector<MaterialInfoUnit*> _units;  // children of the content node
    std::vector<engine::Vec2> _slots;
};

class PlayerMaterialBar : public MaterialBar,
                          public IControlObserver,
                          public IInvenMaterialObserver,
                          public IPlayerMaterialStorageObserver {
public:
    static PlayerMaterialBar* create(bool withPanel);
    // Null when init fails.
    static PlayerMaterialBar* createWithCallback(const engine::ccMenuCallback& callback, bool withPanel);
    PlayerMaterialBar();
    ~PlayerMaterialBar() override;

    void onControlUpdate(engine::Node* control) override;
    void onInvenMaterialUpdate(InvenMaterial* added, InvenMaterial* removed,
                               InvenMaterial* modified) override;
    void onPlayerMaterialStorageUpdate(int volume) override;
    using MaterialBar::init;
    virtual bool init(const engine::ccMenuCallback& callback, bool withPanel);

    // The switch's callback; the three state changes (each doing nothing without a panel).
    void switchSub(engine::Ref* sender);
    void expandSub();
    void foldSub();
    void fixSub();

    bool isOpen() const { return _switch.isOpen(); }
    bool isPinned() const { return _switch.isPinned(); }
    MaterialInfoBar* getPanel() const { return _panel; }
    // The switch toggle (null without a panel).
    engine::MenuItemToggle* getSwitch() const { return _switch.getToggle(); }

private:
    static int64_t heldSum();

    FoldOutControl _control{this, this};
    FoldOutSwitch _switch;
    MaterialInfoBar* _panel = nullptr;  // retained
};
