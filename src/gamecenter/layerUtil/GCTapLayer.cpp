/*
 * Builds two-faced tab buttons and the bar that makes them act as a single choice. A tap flips the
 * toggle item inside a tab and runs clickToggle; in a bar the tab's callback leads on to clickTap,
 * where select sets the faces of the tabs anew and selectedItem tells a new choice from a repeated
 * one. place sizes the bar while it positions a tab, so the order of its calls is the order on
 * screen.
 */
#include "gamecenter/layerUtil/GCTapLayer.h"

#include "base/util/NodeHelper.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCCommonUtil.h"

namespace {

// A face: the image with its caption in a box one font size smaller on each axis.
LabelSprite* face(const std::string& image, const std::string& text, GCFontDefinition* font) {
    // The picture is loaded here only to learn its size. One of 200 x 80 with a font of 30 gives
    // the caption a box of 170 x 50; without a font the box is the whole picture.
    engine::Sprite* probe = engine::Sprite::create(image);
    const engine::Size picture = probe ? probe->getContentSize() : engine::Size(0, 0);
    const float size = font ? static_cast<float>(font->fontSize) : 0;
    return LabelSprite::create(image.c_str(), text.c_str(), font, false,
                               engine::Size(picture.width - size, picture.height - size));
}

}  // namespace

GCToggleLayer* GCToggleLayer::create(const std::string& normalText, const std::string& selectText,
                                     const std::string& normalImage, const std::string& selectImage,
                                     GCFontDefinition* normalFont, GCFontDefinition* selectFont,
                                     bool clickNew, Callback toggleFunction) {
    auto* tab = new GCToggleLayer();
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    tab->clickNew = clickNew;
    tab->toggleFunction = std::move(toggleFunction);
    tab->setIgnoreAnchorPointForPosition(false);
    if (!tab->build(normalText, selectText, normalImage, selectImage, normalFont, selectFont)) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

GCToggleLayer* GCToggleLayer::create(const std::string& text, const std::string& normalImage,
                                     const std::string& selectImage, GCFontDefinition* normalFont,
                                     GCFontDefinition* selectFont, bool clickNew) {
    return create(text, text, normalImage, selectImage, normalFont, selectFont, clickNew, nullptr);
}

bool GCToggleLayer::build(const std::string& normalText, const std::string& selectText,
                          const std::string& normalImage, const std::string& selectImage,
                          GCFontDefinition* normalFont, GCFontDefinition* selectFont) {
    normalLabelSprite = face(normalImage, normalText, normalFont);
    selectLabelSprite = face(selectImage, selectText, selectFont);
    if (!normalLabelSprite || !selectLabelSprite) return false;
    engine::Vector<engine::MenuItem*> faces;
    // Order matters: index 0 is the normal face and index 1 the selected one, as setSelectIndex
    // relies on.
    faces.pushBack(engine::MenuItemSprite::create(normalLabelSprite, nullptr));
    faces.pushBack(engine::MenuItemSprite::create(selectLabelSprite, nullptr));
    toggleItem = NamedButton(
        engine::MenuItemToggle::createWithCallback([this](engine::Ref* s) { clickToggle(s); }, faces),
        normalImage);
    setContentSize(toggleItem->getContentSize());
    const engine::Size size = getContentSize();
    toggleItem->setPosition(size.width / 2, size.height / 2);
    engine::Vector<engine::MenuItem*> items;
    items.pushBack(toggleItem);
    GCScrollMenu* menu = GCScrollMenu::createWithArray(items);
    menu->setPosition(0, 0);
    addChild(menu);
    const std::string mark = GCCommonUtil::gcImageFilePath(13, "share_mark_new.png");
    newNormalMark = engine::Sprite::createOrPlaceholder(mark);
    newSelectMark = engine::Sprite::createOrPlaceholder(mark);
    // The marks are children of the tab, not of the faces, so a change of face alone leaves them
    // as they are; GCTapLayer::select swaps them.
    for (engine::Sprite* m : {newNormalMark, newSelectMark}) {
        m->setPosition(size.width, size.height);
        m->setVisible(false);
        addChild(m);
    }
    return true;
}

void GCToggleLayer::setNew(bool on) {
    setNewNormal(on);
    setNewSelect(on);
}
void GCToggleLayer::setNewNormal(bool on) {
    newNormalMark->setVisible(on);
}
void GCToggleLayer::setNewSelect(bool on) {
    newSelectMark->setVisible(on);
}
bool GCToggleLayer::isNewNormal() const {
    return newNormalMark->isVisible();
}
bool GCToggleLayer::isNewSelect() const {
    return newSelectMark->isVisible();
}
void GCToggleLayer::setNewPosition(const engine::Vec2& p) {
    setNewNormalPosition(p);
    setNewSelectPosition(p);
}
void GCToggleLayer::setNewNormalPosition(const engine::Vec2& p) {
    newNormalMark->setPosition(p);
}
void GCToggleLayer::setNewSelectPosition(const engine::Vec2& p) {
    newSelectMark->setPosition(p);
}

void GCToggleLayer::setSelectIndex(int index) {
    toggleItem->setSelectedIndex(index > 0 ? 1u : 0u);
}

void GCToggleLayer::clickToggle(engine::Ref* sender) {
    // The marks go out before the callback runs, so a mark that the callback sets stays on.
    if (clickNew) setNew(false);
    if (toggleFunction) toggleFunction(sender);
}

GCTapLayer* GCTapLayer::create(Callback tapFunction, int alignType, float spacing) {
    auto* bar = new GCTapLayer();
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->tapFunction = std::move(tapFunction);
    bar->alignType = alignType;
    bar->spacing = spacing;
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setImage();
    bar->autorelease();
    return bar;
}

// Puts a tab at the end of the bar with the spacing in front of it: tabs 100 wide with a spacing
// of 10 get centres 60 and 170, and the bar grows to 110 and then 220. first empties the bar along
// its run before a new layout. An alignType of 0 stacks upwards, other values run to the right.
void GCTapLayer::place(GCToggleLayer* tab, bool first) {
    const engine::Size t = tab->getContentSize();
    const bool horizontal = alignType != 0;
    if (first) setContentSize(horizontal ? engine::Size(0, t.height) : engine::Size(t.width, 0));
    const engine::Size bar = getContentSize();
    if (horizontal) {
        tab->setPosition(bar.width + t.width / 2 + spacing, bar.height / 2);
        setContentSize(engine::Size(bar.width + t.width + spacing, t.height > 0 ? t.height : 0));
    } else {
        tab->setPosition(bar.width / 2, bar.height + t.height / 2 + spacing);
        setContentSize(engine::Size(t.width > 0 ? t.width : 0, bar.height + t.height + spacing));
    }
}

void GCTapLayer::addToggleLayer(GCToggleLayer* tab) {
    if (!tab) return;
    const bool first = tabs.empty();
    place(tab, first);
    if (first) tab->setSelectIndex(1);
    // This replaces a callback the tab was created with, so its taps now go to the bar.
    tab->setToggleFunction([this](engine::Ref* s) { clickTap(s); });
    // The tabs share their pictures: each is told apart by its index.
    tab->getToggleItem()->setTag(static_cast<int>(tabs.size()));
    // The count does not include this tab yet, so the first one gets _0 and the numbers agree with
    // getToggleLayerIndex.
    tab->getToggleItem()->setName(tab->getToggleItem()->getName() + "_" + std::to_string(tabs.size()));
    tabs.push_back(tab);
    addChild(tab);
}

// The tapped toggle has already flipped its own face, so a second tap on the selected tab would
// leave it looking unselected; setting the index again restores it. An item that belongs to no tab
// unselects the tabs and leaves selectedItem as it was.
void GCTapLayer::select(engine::Ref* chosen) {
    for (GCToggleLayer* tab : tabs) {
        const bool picked = tab->getToggleItem() == chosen;
        if (picked) selectedItem = chosen;
        tab->setSelectIndex(picked ? 1 : 0);
    }
    for (GCToggleLayer* tab : tabs) {
        // A tab that keeps its new mark after a click ends up with one of its two marks showing,
        // the one for its current face.
        if (tab->isClickNew() || !tab->isNew()) continue;
        const bool picked = tab->getToggleItem() == chosen;
        tab->setNewSelect(picked);
        tab->setNewNormal(!picked);
    }
}

void GCTapLayer::clickTap(engine::Ref* sender) {
    // Read before select overwrites it; a tap on the tab already chosen then restores the faces
    // without a call to tapFunction.
    engine::Ref* previous = selectedItem;
    select(sender);
    if (tapFunction && sender != previous) tapFunction(sender);
}

// Chooses without calling tapFunction. As selectedItem is set too, a later tap on the same tab
// counts as no change. An index out of range does nothing.
void GCTapLayer::setSelectToggleItem(int index) {
    GCToggleLayer* tab = getToggleLayerIndex(index);
    if (tab) select(tab->getToggleItem());
}

GCToggleLayer* GCTapLayer::getToggleLayerIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[static_cast<size_t>(index)];
}

// This and the position setters below reach the tabs already in the bar; a tab added later keeps
// its own positions.
void GCTapLayer::setNewPosition(const engine::Vec2& p) {
    eachTab([&](GCToggleLayer* t) { t->setNewPosition(p); });
}
void GCTapLayer::setNewNormalPosition(const engine::Vec2& p) {
    eachTab([&](GCToggleLayer* t) { t->setNewNormalPosition(p); });
}
void GCTapLayer::setNewSelectPosition(const engine::Vec2& p) {
    eachTab([&](GCToggleLayer* t) { t->setNewSelectPosition(p); });
}
void GCTapLayer::setToggleLabelPosition(const engine::Vec2& p) {
    setToggleNormalLabelPosition(p);
    setToggleSelectLabelPotsition(p);
}
void GCTapLayer::setToggleNormalLabelPosition(const engine::Vec2& p) {
    eachTab([&](GCToggleLayer* t) { t->getNormalLabelSprite()->setLabelPosition(p); });
}
void GCTapLayer::setToggleSelectLabelPotsition(const engine::Vec2& p) {
    eachTab([&](GCToggleLayer* t) { t->getSelectLabelSprite()->setLabelPosition(p); });
}
void GCTapLayer::setToggleLabelAnchorPosition(const engine::Vec2& p) {
    eachTab([&](GCToggleLayer* t) {
        t->getNormalLabelSprite()->setLabelAnchorPoint(p);
        t->getSelectLabelSprite()->setLabelAnchorPoint(p);
    });
}

void GCTapLayer::reloadImage() {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->isVisible()) place(tabs[i], i == 0);
}

void GCTapLayer::reverseToggleItem() {
    // n runs one above the index because a size_t cannot go below 0. With three visible tabs the
    // order is 2, 1, 0: tab 2 starts the bar, and a z order equal to the index draws it over tab 1
    // where they overlap.
    for (size_t n = tabs.size(); n > 0; --n) {
        const size_t i = n - 1;
        if (!tabs[i]->isVisible()) continue;
        place(tabs[i], i + 1 == tabs.size());
        tabs[i]->setLocalZOrder(static_cast<int>(i));
    }
}
