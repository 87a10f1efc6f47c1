// Tabs: GCToggleLayer is one two-faced tab (or a check box on its own) with a new mark in its
// corner; GCTapLayer lines tabs up, keeps one selected and tells its owner of a change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class MenuItemToggle;
class Sprite;
}  // namespace engine
class LabelSprite;
class GCFontDefinition;

class GCToggleLayer : public engine::LayerColor {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static GCToggleLayer* create(const std::string& normalText, const std::string& selectText,
                                 const std::string& normalImage, const std::string& selectImage,
                                 GCFontDefinition* normalFont, GCFontDefinition* selectFont, bool clickNew,
                                 Callback toggleFunction);
    static GCToggleLayer* create(const std::string& text, const std::string& normalImage,
                                 const std::string& selectImage, GCFontDefinition* normalFont,
                                 GCFontDefinition* selectFont, bool clickNew);

    void setNew(bool on);
    void setNewNormal(bool on);
    void setNewSelect(bool on);
    bool isNew() const { return isNewNormal() || isNewSelect(); }
    bool isNewNormal() const;
    bool isNewSelect() const;
    void setNewPosition(const engine::Vec2& p);
    void setNewNormalPosition(const engine::Vec2& p);
    void setNewSelectPosition(const engine::Vec2& p);
    void setToggleFunction(Callback f) { toggleFunction = std::move(f); }
    // 0 unselected face, 1 selected; no callback.
    void setSelectIndex(int index);
    void clickToggle(engine::Ref* sender);

    engine::MenuItemToggle* getToggleItem() const { return toggleItem; }
    LabelSprite* getNormalLabelSprite() const { return normalLabelSprite; }
    LabelSprite* getSelectLabelSprite() const { return selectLabelSprite; }
    bool isClickNew() const { return clickNew; }

private:
    bool build(const std::string& normalText, const std::string& selectText, const std::string& normalImage,
               const std::string& selectImage, GCFontDefinition* normalFont, GCFontDefinition* selectFont);

    Callback toggleFunction;
    engine::MenuItemToggle* toggleItem = nullptr;
    LabelSprite* normalLabelSprite = nullptr;
    LabelSprite* selectLabelSprite = nullptr;
    engine::Sprite* newNormalMark = nullptr;
    engine::Sprite* newSelectMark = nullptr;
    bool clickNew = true;
};

class GCTapLayer : public engine::LayerColor {
public:
    using Callback = std::function<void(engine::Ref*)>;
    // alignType 0: a vertical bar growing upward; anything else: horizontal, left to right.
    static GCTapLayer* create(Callback tapFunction, int alignType, float spacing);
    void setImage() {}

    void addToggleLayer(GCToggleLayer* tab);
    void setAlignMentType(int type) { alignType = type; }
    void clickTap(engine::Ref* sender);
    void setSelectToggleItem(int index);
    GCToggleLayer* getToggleLayerIndex(int index) const;
    int getToggleCount() const { return static_cast<int>(tabs.size()); }

    void setNewPosition(const engine::Vec2& p);
    void setNewNormalPosition(const engine::Vec2& p);
    void setNewSelectPosition(const engine::Vec2& p);
    void setToggleLabelPosition(const engine::Vec2& p);
    void setToggleNormalLabelPosition(const engine::Vec2& p);
    void setToggleSelectLabelPotsition(const engine::Vec2& p);
    void setToggleLabelAnchorPosition(const engine::Vec2& p);

    // Lays the visible tabs out again in order, or from the last to the first.
    void reloadImage();
    void reverseToggleItem();

private:
    // Selects `chosen`, unselects the others and hands the new marks over.
    void select(engine::Ref* chosen);
    // Places one tab after the ones already placed; `first` resets the bar's size.
    void place(GCToggleLayer* tab, bool first);
    template <class F>
    void eachTab(F f) const {
        for (GCToggleLayer* t : tabs) f(t);
    }

    engine::Ref* selectedItem = nullptr;
    std::vector<GCToggleLayer*> tabs;
    float spacing = 0;
    int alignType = 1;
    Callback tapFunction;
};
