// The widgets of a reward (icon, icon with count, bar, menu item); the record itself is in
// common/RewardInfo.h.
#pragma once

#include "common/RewardInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The icon of a reward; a red 128 x 128 square (and a toast) when it cannot be made. Never null.
class RewardInfoIcon {
public:
    RewardInfoIcon() = delete;
    static engine::Sprite* create(const RewardInfo& info);
    static engine::Sprite* createWithSize(const RewardInfo& info, const engine::Size& size);
};

// The icon with its "*count" label 72 below the centre.
class RewardInfoSprite {
public:
    RewardInfoSprite() = delete;
    static engine::Sprite* create(const RewardInfo& info);
    static engine::Sprite* createWithSize(const RewardInfo& info, const engine::Size& size);
};

// Icon (46 high) and number side by side, centred on the label's middle line.
class RewardInfoBar : public engine::Node {
public:
    static RewardInfoBar* create(const RewardInfo& info);
    virtual bool init(const RewardInfo& info);
    void setNum(int value);
    const engine::Size& getContentSize() const override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

private:
    engine::Size layoutSize() const;
    void layout();
    engine::Sprite* icon = nullptr;
    engine::Label* label = nullptr;
    bool layoutDirty = true;
};

class RewardInfoMenuItem : public engine::MenuItemSprite {
public:
    static RewardInfoMenuItem* create(const RewardInfo& info, const engine::ccMenuCallback& callback);
    virtual bool init(const RewardInfo& info, const engine::ccMenuCallback& callback);
    virtual RewardInfo getInfo() const { return info; }

private:
    RewardInfo info;
};
