// The framework's widget makers and label operations.
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"
#include "gamecenter/GCFontDefinition.h"
#include "gamecenter/LabelFit.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::extension::ControlButton;

namespace {

// Put on the menu by withEmptyButton and looked up by getEmptyMenu; the two must agree.
constexpr int kEmptyMenuTag = 505;
// Put on the background by controlButtonOf and looked up by captionOf, which is how the label
// setters reach the caption of a finished button.
constexpr int kButtonBackgroundTag = 0;

// The one measuring step: a picture's size in points (zero when it cannot be loaded).
Size pictureOfFile(const std::string& file) {
    // The sprite is made just to be measured and is not attached to any node.
    engine::Sprite* s = engine::Sprite::create(file);
    return s ? s->getContentSize() : Size(0, 0);
}
Size pictureOfFrame(const std::string& frame) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    return s ? s->getContentSize() : Size(0, 0);
}
// The caption box of a picture: its size less the font size on each side; nothing to measure
// gives no box (the label then fits its picture).
Size captionBox(const Size& picture, float inset) {
    // The inset is taken once from the width and once from the height: a 120 x 50 picture with
    // inset 20 leaves a box of 100 x 30.
    if (picture.width <= 0 || picture.height <= 0) return Size(0, 0);
    return Size(picture.width - inset, picture.height - inset);
}

// Named after the normal picture's frame or file.
engine::MenuItemSprite* menuItemOf(engine::Node* normal, engine::Node* selected,
                                   const GCCommonUtil::Callback& cb, const std::string& picture) {
    // An item needs both state pictures, so one that could not be made means no item at all, and
    // callers of the makers have to expect null.
    if (!normal || !selected) return nullptr;
    return NamedButton(engine::MenuItemSprite::create(normal, selected, cb), picture);
}

// Named after its background's frame or file.
ControlButton* controlButtonOf(LabelScale9Sprite* background, engine::Ref* target,
                               GCCommonUtil::Handler handler, const std::string& picture) {
    // A background that could not be made ends here with null, which the public control button
    // makers pass on to their callers.
    if (!background) return nullptr;
    background->setTag(kButtonBackgroundTag);
    ControlButton* button = NamedButton(ControlButton::create(background), picture);
    if (!button) return nullptr;
    // The caption is part of the background picture itself, not a title of the button, so the
    // background is not to be adjusted by the button.
    button->setAdjustBackgroundImage(false);
    // The action is hooked up when both target and handler are given. With either one missing the
    // button is still returned, but without a touch action.
    if (target && handler)
        button->addTargetWithActionForControlEvents(target, handler,
                                                    engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    return button;
}

// Expects a button built by controlButtonOf, whose tagged background is a LabelScale9Sprite. A
// null button or a missing background gives null, and the label setters below then do nothing.
LabelScale9Sprite* captionOf(ControlButton* button) {
    return button ? button->getChildByTag<LabelScale9Sprite*>(kButtonBackgroundTag) : nullptr;
}

// Lays an invisible button over a finished picture and returns that same picture, so the caller
// places one node and gets picture, caption and touch area together. Being a template, it hands
// back the exact picture type it was given. A null picture passes through as null.
template <class Picture>
Picture* withEmptyButton(Picture* picture, const GCCommonUtil::Callback& callback, const std::string& file) {
    if (!picture) return nullptr;
    // The touch area is fixed from the size at this moment, so a picture that is to be resized
    // must be resized before it comes here.
    const Size size = picture->getContentSize();
    engine::MenuItemSprite* button = NamedButton(GCCommonUtil::makeEmptyButton(size, callback, false), file);
    // Centred in the picture's own coordinates: for an 80 x 40 picture the button sits at (40,
    // 20), and the menu below is moved to the picture's origin so that these coordinates hold.
    button->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    engine::Menu* menu = engine::Menu::createWithItem(button);
    menu->setPosition(engine::Vec2(0, 0));
    // The same number serves as drawing order, which keeps the menu above children of a lower
    // order, and as the tag for getEmptyMenu.
    picture->addChild(menu, kEmptyMenuTag, kEmptyMenuTag);
    return picture;
}

}  // namespace

// Takes sprite frame names, not files, so the frames must already be in the frame cache, for
// example through loadPVRCCZ.
engine::MenuItemSprite* GCCommonUtil::makeMenuItemSprite(const std::string& normalFrame,
                                                         const std::string& selectedFrame,
                                                         const Callback& callback) {
    return menuItemOf(engine::Sprite::createWithSpriteFrameName(normalFrame),
                      engine::Sprite::createWithSpriteFrameName(selectedFrame), callback, normalFrame);
}

// Takes file paths and leaves loading both pictures to MenuItemImage, so the null test of
// menuItemOf does not apply here.
engine::MenuItemImage* GCCommonUtil::makeMenuItemImage(const std::string& normalFile,
                                                       const std::string& selectedFile,
                                                       const Callback& callback) {
    return NamedButton(engine::MenuItemImage::create(normalFile, selectedFile, callback), normalFile);
}

// Measures the normal frame alone and uses that box for both states, so the caption has the same
// room whether pressed or not. The definition is read here and must not be null.
engine::MenuItemSprite* GCCommonUtil::makeMenuItemLabelSpriteFrameName(const std::string& normalFrame,
                                                                       const std::string& selectedFrame,
                                                                       const std::string& text,
                                                                       GCFontDefinition* definition,
                                                                       const Callback& callback) {
    return makeMenuItemLabelSpriteFrameName(normalFrame, selectedFrame, text, definition,
                                            captionBox(pictureOfFrame(normalFrame), definition->fontSize),
                                            callback);
}

// Each state picture gets a caption of its own with the same text. A later change of text or
// position therefore has to reach both, as setMenuItemLabelName and setMenuItemLabelPosition do.
engine::MenuItemSprite* GCCommonUtil::makeMenuItemLabelSpriteFrameName(
    const std::string& normalFrame, const std::string& selectedFrame, const std::string& text,
    GCFontDefinition* definition, const Size& box, const Callback& callback) {
    return menuItemOf(
        LabelSprite::createWithSpriteFrameName(normalFrame.c_str(), text.c_str(), definition, false, box),
        LabelSprite::createWithSpriteFrameName(selectedFrame.c_str(), text.c_str(), definition, false, box),
        callback, normalFrame);
}

// The variant for picture files: the box comes from the normal file, and the overload with a box
// does the building.
engine::MenuItemSprite* GCCommonUtil::makeMenuItemLabelSprite(const std::string& normalFile,
                                                              const std::string& selectedFile,
                                                              const std::string& text,
                                                              GCFontDefinition* definition,
                                                              const Callback& callback) {
    return makeMenuItemLabelSprite(normalFile, selectedFile, text, definition,
                                   captionBox(pictureOfFile(normalFile), definition->fontSize), callback);
}

engine::MenuItemSprite* GCCommonUtil::makeMenuItemLabelSprite(const std::string& normalFile,
                                                              const std::string& selectedFile,
                                                              const std::string& text,
                                                              GCFontDefinition* definition, const Size& box,
                                                              const Callback& callback) {
    return menuItemOf(LabelSprite::create(normalFile.c_str(), text.c_str(), definition, false, box),
                      LabelSprite::create(selectedFile.c_str(), text.c_str(), definition, false, box),
                      callback, normalFile);
}

// The cast skips state pictures without a caption, such as the plain sprites of
// makeMenuItemSprite, so calling this on such an item changes nothing. The item itself must not be
// null.
void GCCommonUtil::setMenuItemLabelPosition(engine::MenuItemSprite* item, const engine::Vec2& point) {
    for (engine::Node* n : {item->getNormalImage(), item->getSelectedImage()})
        if (auto* s = dynamic_cast<LabelSprite*>(n)) s->setLabelPosition(point);
}

// Changes both states; with one left out, the old text would show up again when the item is
// pressed or released.
void GCCommonUtil::setMenuItemLabelName(engine::MenuItemSprite* item, const std::string& text) {
    for (engine::Node* n : {item->getNormalImage(), item->getSelectedImage()})
        if (auto* s = dynamic_cast<LabelSprite*>(n)) s->setString(text.c_str());
}

// Derives the caption box from the frame's own size, then hands over to the overload that takes a
// box.
ControlButton* GCCommonUtil::makeControlButtonLabelSpriteFrameName(const std::string& frame,
                                                                   const std::string& text,
                                                                   GCFontDefinition* definition,
                                                                   engine::Ref* target, Handler handler) {
    return makeControlButtonLabelSpriteFrameName(
        frame, text, definition, captionBox(pictureOfFrame(frame), definition->fontSize), target, handler);
}

ControlButton* GCCommonUtil::makeControlButtonLabelSpriteFrameName(const std::string& frame,
                                                                   const std::string& text,
                                                                   GCFontDefinition* definition,
                                                                   const Size& box, engine::Ref* target,
                                                                   Handler handler) {
    return controlButtonOf(
        LabelScale9Sprite::createWithSpriteFrameName(frame.c_str(), text.c_str(), definition, false, box),
        target, handler, frame);
}

ControlButton* GCCommonUtil::makeControlButtonLabelSprite(const std::string& file, const std::string& text,
                                                          GCFontDefinition* definition, engine::Ref* target,
                                                          Handler handler) {
    return makeControlButtonLabelSprite(
        file, text, definition, captionBox(pictureOfFile(file), definition->fontSize), target, handler);
}

// Mind the argument order: a Size before the definition is the size of the button, a Size after it
// is the caption box. Here the box follows from the button, so 200 x 60 with font size 20 gives a
// caption box of 180 x 40, whatever size the picture file has.
ControlButton* GCCommonUtil::makeControlButtonLabelSprite(const std::string& file, const std::string& text,
                                                          const Size& buttonSize,
                                                          GCFontDefinition* definition, engine::Ref* target,
                                                          Handler handler) {
    ControlButton* button = makeControlButtonLabelSprite(
        file, text, definition, captionBox(buttonSize, definition->fontSize), target, handler);
    // Applied to the finished button, since the overload called above knows just the caption box
    // and not the wanted size.
    if (button) button->setPreferredSize(buttonSize);
    return button;
}

// The other two file overloads end up here; this one takes the caption box as given and leaves the
// button's size alone.
ControlButton* GCCommonUtil::makeControlButtonLabelSprite(const std::string& file, const std::string& text,
                                                          GCFontDefinition* definition, const Size& box,
                                                          engine::Ref* target, Handler handler) {
    return controlButtonOf(LabelScale9Sprite::create(file.c_str(), text.c_str(), definition, false, box),
                           target, handler, file);
}

void GCCommonUtil::setControlButtonLabelAnchorPosition(ControlButton* button, const engine::Vec2& p) {
    if (LabelScale9Sprite* c = captionOf(button)) c->setLabelAnchorPoint(p);
}
void GCCommonUtil::setControlButtonLabelPosition(ControlButton* button, const engine::Vec2& p) {
    if (LabelScale9Sprite* c = captionOf(button)) c->setLabelPosition(p);
}
void GCCommonUtil::setControlButtonLabelName(ControlButton* button, const std::string& text) {
    if (LabelScale9Sprite* c = captionOf(button)) c->setString(text.c_str());
}
void GCCommonUtil::setControlButtonLabelSize(ControlButton* button, float size) {
    if (LabelScale9Sprite* c = captionOf(button)) c->setFontSize(size, false);
}
std::string GCCommonUtil::getControlButtonLabelName(ControlButton* button) {
    // A button without a caption and one with an empty caption both answer with an empty text, so
    // the result cannot tell them apart.
    LabelScale9Sprite* c = captionOf(button);
    return c ? c->getString() : "";
}

// Returns null when the frame picture cannot be made. A missing top picture is tolerated: the
// plain frame in the requested size comes back instead.
engine::Scale9Sprite* GCCommonUtil::makeBackgroundPopUpImage(const Size& size, const std::string& topPicture,
                                                             bool withTop) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(gcImageFilePath(0, "popup_regular.png"));
    if (!frame) return nullptr;
    frame->setContentSize(size);
    if (!withTop) return frame;
    engine::Sprite* top = engine::Sprite::create(topPicture);
    if (!top) return frame;
    const Size t = top->getContentSize();
    // The width asked for gives way to the top picture's, so that the two edges line up. Asking
    // for 600 x 400 with a 500 x 80 top gives a 500 x 400 frame with the top centred at (250,
    // 360), its upper edge level with the frame's.
    frame->setContentSize(Size(t.width, size.height));
    top->setPosition(engine::Vec2(t.width / 2, size.height - t.height / 2));
    frame->addChild(top);
    return frame;
}

// A picture that cannot be loaded makes the whole result null, through the test in
// makeAutoHeightSprite.
engine::LayerColor* GCCommonUtil::makeAutoHeightImage(const std::string& top, const std::string& middle,
                                                      const std::string& bottom, const Size& size) {
    return makeAutoHeightSprite(engine::Sprite::create(top), engine::Sprite::create(middle),
                                engine::Sprite::create(bottom), size);
}

// Stacks three pictures, stretching the middle one. size.height is the height of the middle part
// alone, not of the whole, and size.width is not used: the container is as wide as the middle
// picture. With heights 30, 10 and 20 from top to bottom and size.height 100, the middle is scaled
// by 10 and the container is 150 high.
engine::LayerColor* GCCommonUtil::makeAutoHeightSprite(engine::Sprite* top, engine::Sprite* middle,
                                                       engine::Sprite* bottom, const Size& size) {
    if (!top || !middle || !bottom) return nullptr;
    const Size t = top->getContentSize(), m = middle->getContentSize(), b = bottom->getContentSize();
    // The height is the divisor for the scale below, so an empty middle picture has to be turned
    // away first.
    if (m.width <= 0 || m.height <= 0) return nullptr;
    const float ry = size.height / m.height;
    middle->setScaleY(ry);  // drawn at its height x ry, centred on its position
    // Scaling leaves the content size as it was, so the stretched height is worked out here and
    // used for the container and the positions.
    const float stretched = m.height * ry;
    // The colour has alpha 0, so the container itself is not seen and just the three pictures
    // show.
    engine::LayerColor* container = engine::LayerColor::create(engine::Color4B(120, 130, 50, 0), m.width,
                                                               t.height + stretched + b.height);
    const float w = m.width;
    // The pieces are placed from the bottom up, each from the centre of the one before, so this
    // order matters. With the heights above, the centres come to 10, 70 and 135, and the top piece
    // ends at 150, level with the container.
    bottom->setPosition(engine::Vec2(w / 2, b.height / 2));
    bottom->setVisible(true);
    container->addChild(bottom);
    middle->setPosition(engine::Vec2(w / 2, bottom->getPosition().y + b.height / 2 + stretched / 2));
    middle->setVisible(true);
    container->addChild(middle);
    top->setPosition(engine::Vec2(w / 2, middle->getPosition().y + stretched / 2 + t.height / 2));
    top->setVisible(true);
    container->addChild(top);
    // Makes the anchor point count when the caller positions the container, as it does for an
    // ordinary node.
    container->setIgnoreAnchorPointForPosition(false);
    return container;
}

// Applies a whole definition to a label; both pointers must be valid. The font comes first,
// because setFontName and setFontSize each replace the label's font configuration, and the effects
// follow on the final font. The text colour is always set fully opaque.
void GCCommonUtil::setLabelFontDefinition(engine::Label* label, GCFontDefinition* d) {
    setFontName(label, d->fontName.c_str());
    setFontSize(label, static_cast<float>(d->fontSize));
    label->setTextColor(engine::Color4B(d->fontColor.r, d->fontColor.g, d->fontColor.b, 255));
    if (d->outlineWidth > 0) label->enableOutline(d->outlineColor, static_cast<int>(d->outlineWidth));
    label->setRotation(d->rotation);
    if (d->glowEnabled) label->enableGlow(d->glowColor);
    if (d->shadowEnabled) label->enableShadow(d->shadowColor, d->shadowOffset, d->shadowBlur);
    label->setAdditionalKerning(d->additionalKerning);
}

// Rebuilds the configuration with the present font file and glyphs. The size is cut to a whole
// number, so 17.9 becomes 17, which matches what getFontSize reports.
void GCCommonUtil::setFontSize(engine::Label* label, float size) {
    const engine::TTFConfig& now = label->getTTFConfig();
    label->setTTFConfig(
        engine::TTFConfig(now.fontFilePath, static_cast<float>(static_cast<int>(size)), now.glyphs));
}

// The counterpart of setFontSize: size and glyphs are kept and the file changes. A null name is
// passed on as an empty one.
void GCCommonUtil::setFontName(engine::Label* label, const char* fontFile) {
    const engine::TTFConfig& now = label->getTTFConfig();
    label->setTTFConfig(
        engine::TTFConfig(fontFile ? fontFile : "", static_cast<float>(getFontSize(label)), now.glyphs));
}

int GCCommonUtil::getFontSize(engine::Label* label) {
    return static_cast<int>(label->getTTFConfig().fontSize);
}

void GCCommonUtil::setLabelAutoSize(engine::Label* label, float size, const Size& box) {
    // The width has to be read before the new size is set, as shrink is given the width the label
    // had on entry.
    const float w0 = label->getContentSize().width;
    setFontSize(label, size);
    // shrink gets no label, just three ways to act on it: read the font size, set it, and measure
    // the result. Each attempt thus goes through setFontSize and stays on whole sizes.
    labelfit::shrink(
        w0, box, [label] { return static_cast<float>(getFontSize(label)); },
        [label](float v) { setFontSize(label, v); }, [label] { return label->getContentSize(); });
}

// Both states look alike, so a press changes nothing on screen. Two separate layers are made
// because one node cannot serve as two children.
engine::MenuItemSprite* GCCommonUtil::makeEmptyButton(const Size& size, const Callback& callback,
                                                      bool shown) {
    const engine::Color4B grey(150, 150, 150, shown ? 150 : 0);
    return engine::MenuItemSprite::create(engine::LayerColor::create(grey, size.width, size.height),
                                          engine::LayerColor::create(grey, size.width, size.height),
                                          callback);
}

// The touch area covers the whole picture at its own size, while the caption keeps to the smaller
// box. Null when the picture cannot be made.
LabelSprite* GCCommonUtil::makeEmptyButtonWithLabelSprite(const std::string& file, const std::string& text,
                                                          GCFontDefinition* definition,
                                                          const Callback& callback) {
    const Size box = captionBox(pictureOfFile(file), definition->fontSize);
    return withEmptyButton(LabelSprite::create(file.c_str(), text.c_str(), definition, false, box), callback,
                           file);
}

LabelScale9Sprite* GCCommonUtil::makeEmptyButtonWithLabelScale9Sprite(const std::string& file,
                                                                      const Size& size,
                                                                      const std::string& text,
                                                                      GCFontDefinition* definition,
                                                                      const Callback& callback) {
    // Half the font size is taken off here, where the other makers take all of it: 200 x 60 with
    // font size 20 leaves 190 x 50 for the caption.
    const Size box = captionBox(size, definition->fontSize / 2);
    LabelScale9Sprite* picture =
        LabelScale9Sprite::create(file.c_str(), text.c_str(), definition, false, box);
    if (!picture) return nullptr;
    // The size is set before the label is centred and before withEmptyButton reads it; otherwise
    // the touch area would follow the picture's earlier size.
    picture->setContentSize(size);
    picture->setLabelAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setLabelPosition(engine::Vec2(size.width / 2, size.height / 2));
    return withEmptyButton(picture, callback, file);
}

// Gives access to the menu that withEmptyButton added, for example to change how it takes touches.
// Null for a null picture or one without such a menu.
engine::Menu* GCCommonUtil::getEmptyMenu(LabelSprite* picture) {
    return picture ? picture->getChildByTag<engine::Menu*>(kEmptyMenuTag) : nullptr;
}

void GCCommonUtil::fitNode(engine::Node* node, float side) {
    fitNode(node, Size(side, side));
}

// Each axis is scaled on its own, so proportions are not kept: a 50 x 100 node fitted to 100 x 100
// gets scales 2 and 1. The content size does not include the present scale, so fitting again
// replaces the earlier result instead of adding to it. The node needs a width and height above
// zero, as both are divisors.
void GCCommonUtil::fitNode(engine::Node* node, const Size& size) {
    const Size c = node->getContentSize();
    node->setScaleX(size.width / c.width);
    node->setScaleY(size.height / c.height);
}
