// The four widgets every value kind (price, reward) has: icon, icon with count, bar and menu item.
// What differs by kind is said once in `InfoWidgetKind<Info>` (defined beside the kind's widgets):
// the icon path, the placeholder's title, the texts and the bar's icon height and vertical anchor.
#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

template <class Info>
struct InfoWidgetKind;

// The icon of a value; a red 128 x 128 square (and a toast) when it cannot be made. Never null.
template <class Info>
class InfoIcon {
public:
    InfoIcon() = delete;
    static engine::Sprite* create(const Info& info);
    // Scaled uniformly: the longer requested side over the longer icon side (one side when only one
    // is given, none when neither).
    static engine::Sprite* createWithSize(const Info& info, const engine::Size& size);
};

// The icon with its count label 72 below the centre.
template <class Info>
class InfoSprite {
public:
    InfoSprite() = delete;
    static engine::Sprite* create(const Info& info);
    static engine::Sprite* createWithSize(const Info& info, const engine::Size& size);
};

// Icon and number side by side, laid out when drawn or measured.
template <class Info, class Self>
class InfoBar : public engine::Node {
public:
    static Self* create(const Info& info);
    using engine::Node::init;
    virtual bool init(const Info& info);
    void setNum(int value);
    const engine::Size& getContentSize() const override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

private:
    engine::Size layoutSize() const;
    void layout();
    Info info;
    engine::Sprite* icon = nullptr;
    engine::Label* label = nullptr;
    bool layoutDirty = true;
};

// A menu item showing the sprite form; the callback reads back which value was tapped.
template <class Info, class Self>
class InfoMenuItem : public engine::MenuItemSprite {
public:
    static Self* create(const Info& info, const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;
    virtual bool init(const Info& info, const engine::ccMenuCallback& callback);
    virtual Info getInfo() const { return info; }

private:
    Info info;
};
