// A TTF label riding on an image (a plain sprite or a scale-nine sprite) that shrinks its font,
// never below 9 points, to keep the text inside a box.
#pragma once

#include <string>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/text/Label.h"
#include "gamecenter/GCFontDefinition.h"
#include "gamecenter/LabelFit.h"

// Derived supplies `beforeFit(box)` and `afterFit(box)`, run around every fit.
template <class Derived, class Base>
class GCLabelImage : public Base {
public:
    using HAlign = engine::TextHAlignment;
    using VAlign = engine::TextVAlignment;

    // A null image name becomes an empty path. With noImage set the file is never loaded and the
    // node is sized by the box instead.
    static Derived* create(const char* image, const char* text, const char* font, float size, bool noImage,
                           const engine::Size& box, HAlign h, VAlign v) {
        return make(
            noImage, [&](Derived* d) { return d->initWithFile(image ? image : ""); },
            [&](Derived* d) { d->setLabelTTF(text, font, size, box, h, v); });
    }
    static Derived* create(const char* image, const char* text, GCFontDefinition* definition, bool noImage,
                           const engine::Size& box) {
        return make(
            noImage, [&](Derived* d) { return d->initWithFile(image ? image : ""); },
            [&](Derived* d) { d->setLabelTTF(text, definition, box); });
    }
    static Derived* createWithSpriteFrame(engine::SpriteFrame* frame, const char* text, const char* font,
                                          float size, bool noImage, const engine::Size& box, HAlign h,
                                          VAlign v) {
        // A null frame counts as a failed init, so make returns null; under noImage this lambda is
        // not run and a null frame is accepted.
        return make(
            noImage, [&](Derived* d) { return frame && d->initWithSpriteFrame(frame); },
            [&](Derived* d) { d->setLabelTTF(text, font, size, box, h, v); });
    }
    static Derived* createWithSpriteFrame(engine::SpriteFrame* frame, const char* text,
                                          GCFontDefinition* definition, bool noImage,
                                          const engine::Size& box) {
        return make(
            noImage, [&](Derived* d) { return frame && d->initWithSpriteFrame(frame); },
            [&](Derived* d) { d->setLabelTTF(text, definition, box); });
    }
    static Derived* createWithSpriteFrameName(const char* name, const char* text, const char* font,
                                              float size, bool noImage, const engine::Size& box, HAlign h,
                                              VAlign v) {
        // noImage skips the lookup, so a missing name cannot trip the assertion in frameNamed.
        return createWithSpriteFrame(noImage ? nullptr : frameNamed(name), text, font, size, noImage, box, h,
                                     v);
    }
    static Derived* createWithSpriteFrameName(const char* name, const char* text,
                                              GCFontDefinition* definition, bool noImage,
                                              const engine::Size& box) {
        return createWithSpriteFrame(noImage ? nullptr : frameNamed(name), text, definition, noImage, box);
    }

    void setLabelTTF(const char* text, const char* font, float size, const engine::Size& box, HAlign h,
                     VAlign v) {
        // The box goes first: without an image it sets the node's content size, from which
        // attachLabel takes the centre. A 200 by 60 box puts the label at (100, 30).
        setLabelDimensions(box);
        baseFontSize = size;
        attachLabel(
            engine::Label::createWithTTF(text ? text : "", font ? font : "", size, engine::Size::ZERO, h, v));
        regulateFontSize();
    }
    void setLabelTTF(const char* text, GCFontDefinition* d, const engine::Size& box) {
        setLabelDimensions(box);
        attachLabel(engine::Label::createWithTTF(text ? text : "", d->fontName,
                                                 static_cast<float>(d->fontSize), engine::Size::ZERO,
                                                 d->horizontalAlignment, d->verticalAlignment));
        setDefinition(d);
    }
    // Expects a label to be attached and d to be non-null. The fit comes last because font, size
    // and kerning all change the measured text. Effects disabled in the definition are skipped,
    // not switched off on the label.
    void setDefinition(GCFontDefinition* d) {
        baseFontSize = static_cast<float>(d->fontSize);
        setFontName(d->fontName.c_str());
        setFontSize(static_cast<float>(d->fontSize), false);
        setFontColor(d->fontColor);
        if (d->outlineWidth > 0) enableOutline(d->outlineColor, d->outlineWidth);
        if (d->shadowEnabled)
            enableShadow(d->shadowColor, d->shadowOffset, static_cast<float>(d->shadowBlur));
        setLabelRotation(d->rotation);
        if (d->glowEnabled) enableGlow(d->glowColor);
        setAdditionalKerning(d->additionalKerning);
        regulateFontSize();
    }

    // Every new text starts again from the base size.
    void setString(const char* text) {
        // Without this a short text would inherit the size shrunk for a longer one: after 48 was
        // fitted down to 21, the next text is measured at 48 again.
        setFontSize(baseFontSize, true);
        label->setString(text ? text : "");
        regulateFontSize();
    }
    const char* getString() const { return label->getString().c_str(); }

    void setFontSize(float size, bool keepAsBase) {
        const engine::TTFConfig& now = label->getTTFConfig();
        // Sizes lose their fraction, so 21.5 is set as 21. The config is rebuilt from path, size
        // and glyphs alone; other settings take the constructor's defaults.
        label->setTTFConfig(
            engine::TTFConfig(now.fontFilePath, static_cast<float>(static_cast<int>(size)), now.glyphs));
        // The fit passes false here, which leaves the base for the next text intact.
        if (keepAsBase) baseFontSize = size;
    }
    void setFontName(const char* font) {
        const engine::TTFConfig& now = label->getTTFConfig();
        label->setTTFConfig(engine::TTFConfig(
            font ? font : "", static_cast<float>(static_cast<int>(now.fontSize)), now.glyphs));
    }
    float getFontSize() const { return static_cast<float>(static_cast<int>(label->getTTFConfig().fontSize)); }
    void setFontColor(const engine::Color3B& c) { label->setTextColor(engine::Color4B(c.r, c.g, c.b, 255)); }
    void enableOutline(const engine::Color4B& color, float width) {
        // Kept for resetFontSize, which enables the outline again after changing the font size.
        outlineColor = color;
        outlineWidth = width;
        label->enableOutline(color, static_cast<int>(width));
    }
    void enableShadow(const engine::Color4B& color, const engine::Size& offset, float blur) {
        label->enableShadow(color, offset, static_cast<int>(blur));
    }
    void enableGlow(const engine::Color4B& color) { label->enableGlow(color); }
    void setAdditionalKerning(float space) { label->setAdditionalKerning(space); }
    void setHorizontalAlignment(HAlign h) { label->setHorizontalAlignment(h); }
    void setVerticalAlignment(VAlign v) { label->setVerticalAlignment(v); }
    void setLabelAnchorPoint(const engine::Vec2& p) { label->setAnchorPoint(p); }
    void setLabelRotation(float degrees) { label->setRotation(degrees); }
    // (0, 0) is ignored.
    void setLabelPosition(const engine::Vec2& p) {
        if (p.x != 0 || p.y != 0) label->setPosition(p);
    }
    void setLabelDimensions(const engine::Size& box) {
        // A box with a zero side is dropped and the earlier one stays, so passing (0, 0) cannot
        // clear it.
        if (box.width != 0 && box.height != 0) labelDimensions = box;
        if (noImage) this->setContentSize(labelDimensions);
    }

    // An explicit box wins over the image's size. With neither, nothing is fitted and the font
    // keeps its size.
    void regulateFontSize() {
        if (labelDimensions.width != 0 && labelDimensions.height != 0)
            resetFontSize(labelDimensions);
        else if (!noImage)
            resetFontSize(this->getContentSize());
    }

    void resetFontSize(const engine::Size& box) {
        static_cast<Derived*>(this)->beforeFit(box);
        // width() is read after beforeFit and before any size change. For a box 100 wide and a
        // text 200 wide at 48, with width proportional to size, five steps reach 43; bisection
        // then tries 26 (108 wide), 17 (71) and 21.5, set as 21 (87.5). That lies between 100 - 21
        // and 100, so 21 stays if the height fits.
        labelfit::shrink(
            width(), box, [this] { return getFontSize(); }, [this](float v) { setFontSize(v, false); },
            [this] { return label->getContentSize(); });
        if (outlineWidth > 0) enableOutline(outlineColor, outlineWidth);
        static_cast<Derived*>(this)->afterFit(box);
    }

    engine::Label* getLabel() const { return label; }
    const engine::Size& getLabelDimensions() const { return labelDimensions; }
    float getBaseFontSize() const { return baseFontSize; }
    bool isNoImage() const { return noImage; }

protected:
    // Empty hooks for a Derived that needs none. They are found through the static_cast in
    // resetFontSize, not virtual dispatch, so a redefinition must keep the name and a compatible
    // parameter.
    void beforeFit(const engine::Size&) {}
    void afterFit(const engine::Size&) {}
    float width() const { return label->getContentSize().width; }

    engine::Size labelDimensions{0, 0};
    // Null until attachLabel; the text, font and fit methods use it unchecked, so setLabelTTF has
    // to run first.
    engine::Label* label = nullptr;
    bool noImage = false;
    float baseFontSize = 0;
    engine::Color4B outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;

private:
    // noImage is stored before init and setUp because setLabelDimensions reads it. A failed init
    // deletes the object before any label exists; autorelease comes after setUp, so callers who
    // keep the result must retain it.
    template <class InitImage, class SetUp>
    static Derived* make(bool noImage, InitImage initImage, SetUp setUp) {
        auto* d = new Derived();
        d->noImage = noImage;
        const bool ok = noImage ? d->Base::init() : initImage(d);
        if (!ok) {
            delete d;
            return nullptr;
        }
        setUp(d);
        d->autorelease();
        return d;
    }
    static engine::SpriteFrame* frameNamed(const char* name);
    void attachLabel(engine::Label* l) {
        label = l;
        // The centre is computed once, from the size at this moment; a later change of content
        // size is not followed here.
        const engine::Size& size = this->getContentSize();
        label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        this->addChild(label);
    }
};

class LabelSprite : public GCLabelImage<LabelSprite, engine::Sprite> {};

class LabelScale9Sprite : public GCLabelImage<LabelScale9Sprite, engine::Scale9Sprite> {
    // The hooks below are protected, and the base calls them through a LabelScale9Sprite pointer.
    friend class GCLabelImage<LabelScale9Sprite, engine::Scale9Sprite>;

protected:
    // Each fit starts from the label's own scale.
    void beforeFit(const engine::Size&) { label->setScale(1); }
    // Still wider than the box at the floor: the label is scaled down to it.
    void afterFit(const engine::Size& box) {
        // A text still 100 wide in a box of 80 gets scale 0.8, for height as well as width.
        if (width() > box.width) label->setScale(box.width / width());
    }
};
