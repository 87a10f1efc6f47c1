// A reward: kind, number within the kind, count. Kinds: 1 experience, 2 and 3 gold, 4 and 5 ruby,
// 7 object, 8 ingredient, 10 item, 11 background, 12 costume, 14 gift box.
#pragma once

#include <string>

class RewardInfo {
public:
    // constexpr so that ZERO is ready before any other static initialisation runs.
    constexpr RewardInfo() : type(0), no(0), count(0) {}
    constexpr RewardInfo(int type_, int no_, int count_) : type(type_), no(no_), count(count_) {}
    RewardInfo(const RewardInfo& other);
    RewardInfo& operator=(const RewardInfo& other);

    void setRewardInfo(int type, int no, int count);

    std::string getName() const;
    const char* getBMFontIconString() const;

    bool operator==(const RewardInfo& o) const { return type == o.type && no == o.no && count == o.count; }
    bool operator!=(const RewardInfo& o) const { return !(*this == o); }

    int type;
    int no;
    int count;

    static const RewardInfo ZERO;
};

// ---- Widgets of a reward (defined in common/RewardInfoWidgets.cpp) ----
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
