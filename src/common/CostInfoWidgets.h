// The widgets of a price (icon, icon with count, bar, menu item); the record itself is in
// common/CostInfo.h.
#pragma once

#include "common/CostInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The icon of a price; a red 128 x 128 square (and a toast) when it cannot be made. Never null.
class CostInfoIcon {
public:
    CostInfoIcon() = delete;
    static engine::Sprite* create(const CostInfo& info);
    // Scaled uniformly: the longer requested side over the longer icon side (one side when only one
    // is given, none when neither).
    static engine::Sprite* createWithSize(const CostInfo& info, const engine::Size& size);
};

// The icon with its count label 72 below the centre.
class CostInfoSprite {
public:
    CostInfoSprite() = delete;
    static engine::Sprite* create(const CostInfo& info);
    static engine::Sprite* createWithSize(const CostInfo& info, const engine::Size& size);
};

// Icon (38 high) and number side by side, laid out when drawn or measured.
class CostInfoBar : public engine::Node {
public:
    static CostInfoBar* create(const CostInfo& info);
    virtual bool init(const CostInfo& info);
    void setNum(int value);
    const engine::Size& getContentSize() const override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

private:
    engine::Size layoutSize() const;
    void layout();
    CostInfo info;
    engine::Sprite* icon = nullptr;
    engine::Label* label = nullptr;
    bool layoutDirty = true;
};

// A menu item showing the sprite form; the callback reads back which price was tapped.
class CostInfoMenuItem : public engine::MenuItemSprite {
public:
    static CostInfoMenuItem* create(const CostInfo& info, const engine::ccMenuCallback& callback);
    virtual bool init(const CostInfo& info, const engine::ccMenuCallback& callback);
    virtual CostInfo getInfo() const { return info; }

private:
    CostInfo info;
};
