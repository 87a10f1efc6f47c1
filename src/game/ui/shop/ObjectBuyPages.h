// What the two object buy windows share: their frame, the list of product nodes shown one at a time
// with the previous and next arrows, the cancel and OK buttons, and the parts of a product node.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Label;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine
class PopupLayer;
class ProductData;

namespace objectbuy {

inline const engine::Size kWindowSize(1000, 766);
inline const engine::Size kNodeSize(718, 316);
inline const engine::Color3B kTextColour(127, 61, 43);
constexpr float kNodeY = 357;
constexpr float kArrowDx = 385;
constexpr float kButtonDx = 197;
constexpr float kButtonY = 24;
constexpr int kNameStyle = 7;
constexpr int kLevelStyle = 50;
constexpr int kDescStyle = 35;

// The frame: 1000 x 766, the title "object_buy_title", no close button (the back key still closes).
bool initFrame(PopupLayer* window);

// A product node: the list table, the product's name, the icon fitted to 213 high and "Lv." with the
// unlock level at the level row's height; tagged with the product number.
engine::Node* productNode(ProductData& product, engine::Sprite* icon, float levelY);
// The node shown when there is nothing to buy: the list table and "object_buy_disabled" in the style
// (coloured when `colour` is given).
engine::Node* emptyNode(int style, const engine::Color3B* colour);
// A node element anchored at its middle-left point.
void addMidLeft(engine::Node* node, engine::Node* child, float x, float y, const char* name);

class Pages {
public:
    using Callback = std::function<void(engine::Ref*)>;

    // The window the nodes show on and the point they show at.
    void attach(PopupLayer* window);
    // Appends a product node; the first becomes the selected one and shows.
    void add(engine::Node* node);
    // Shows the empty node at the nodes' point.
    void showEmpty(engine::Node* node);
    // The arrows and the cancel and OK buttons.
    void addControls(const Callback& prev, const Callback& next, const Callback& cancel, const Callback& ok);
    // With fewer than two products both arrows hide; otherwise only the previous one.
    void setArrowsFor(int products);
    // One step back or forward, wrapping; the shown node is replaced by the new selection.
    void step(bool forward);

    const engine::Vector<engine::Node*>& getNodes() const { return _nodes; }
    int getIndex() const { return _index; }
    engine::Node* getSelected() const { return _selected; }
    engine::Node* getEmptyNode() const { return _empty; }
    engine::MenuItem* getPrev() const { return _prev; }
    engine::MenuItem* getNext() const { return _next; }
    engine::MenuItem* getOk() const { return _ok; }
    engine::MenuItem* getCancel() const { return _cancel; }

private:
    PopupLayer* _window = nullptr;
    engine::Vec2 _at;
    engine::Vector<engine::Node*> _nodes;
    int _index = 0;
    engine::Node* _selected = nullptr;
    engine::Node* _empty = nullptr;
    engine::MenuItem* _prev = nullptr;
    engine::MenuItem* _next = nullptr;
    engine::MenuItem* _ok = nullptr;
    engine::MenuItem* _cancel = nullptr;
};

}  // namespace objectbuy
