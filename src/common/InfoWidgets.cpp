/*
 * Makes the icons, number labels and sizes that price and reward widgets are put together from. An
 * icon that cannot be loaded becomes a visible placeholder with a toast. The functions keep no
 * state between calls and work only on the nodes and values passed in.
 */
#include "common/InfoWidgets.h"

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"
#include "platform/ToastManager.h"

using namespace engine;

namespace infowidgets {

namespace {
constexpr float kPlaceholderSide = 128;
constexpr float kSpriteLabelDrop = 72;
}  // namespace

std::string numberFontPath() {
    return DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt");
}

Label* numberLabel(const std::string& text) {
    return Label::createWithBMFont(numberFontPath(), text, TextHAlignment::LEFT);
}

Sprite* iconOrPlaceholder(const std::string& path, const char* errorTitle, int type, int no) {
    Sprite* sprite = path.empty() ? nullptr : Sprite::create(path);
    if (sprite) return sprite;
    sprite = Sprite::create();
    if (!sprite) return nullptr;
    // A sprite without a picture has no size of its own; scaleForSize() divides by this one.
    sprite->setContentSize(Size(kPlaceholderSide, kPlaceholderSide));
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), kPlaceholderSide, kPlaceholderSide);
    if (red) {
        red->setPosition(Vec2(0, 0));
        sprite->addChild(red);
    }
    ToastManager::getInstance()->showToast(errorTitle, fmtStr("type:%d, no:%d", type, no));
    return sprite;
}

// The longer sides are compared even when they lie on different axes: 40 x 100 requested for 200 x
// 50 content gives 100 / 200 = 0.5.
float scaleForSize(const Size& requested, const Size& content) {
    const float w = requested.width, h = requested.height;
    if (w > 0 && h > 0) {
        float longerRequested = h > w ? h : w;
        float longerContent = content.width < content.height ? content.height : content.width;
        return longerRequested / longerContent;
    }
    if (w > 0) return w / content.width;
    if (h > 0) return h / content.height;
    return 0;
}

void applyScaleForSize(Node* node, const Size& requested) {
    if (!node) return;
    float scale = scaleForSize(requested, node->getContentSize());
    // A scale of 0 means no side was requested, so the node keeps the scale it has.
    if (scale > 0) node->setScale(scale);
}

void attachSpriteLabel(Sprite* icon, Label* label) {
    if (!icon || !label) return;
    const Size size = icon->getContentSize();
    label->setAnchorPoint(Vec2(0.5f, 0));
    // For a 128-high icon this is 64 - 72 = -8: the label's bottom edge lies 8 below the icon's.
    label->setPosition(Vec2(size.width / 2, size.height / 2 - kSpriteLabelDrop));
    icon->addChild(label);
}

Size barSize(const Node* icon, const Node* label) {
    // The content size leaves out the node's own scale, so it is multiplied in to get the drawn
    // width.
    float w = icon ? icon->getContentSize().width * icon->getScaleX() : 0;
    Size l = label ? label->getContentSize() : Size::ZERO;
    return Size(w + kBarGap + l.width, l.height);
}

std::string priceText(int value, bool fractional) {
    if (!fractional) return commifyStr(value);
    // Two digits keep the leading zero: 120005 gives "1,200" and "05", so "1,200.05".
    return fmtStr("%s.%02d", commifyStr(value / 100).c_str(), value % 100);
}

}  // namespace infowidgets
