// A list of nodes on a scroll view that keeps its items in the order they were added: every way of
// adding a child appends it, removing one takes it out. Drawing first gives each item the drawing
// order of its index and works out the inner length. No screen uses it; the lists use the engine's.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/ScrollView.h"

class ListView : public engine::extension::ScrollView {
public:
    static ListView* create();
    bool init() override;

    void pushBackItem(engine::Node* node);
    // With cleanup; an index out of range does nothing.
    void removeItem(int index);
    engine::Node* getItem(int index) const;
    const engine::Vector<engine::Node*>& getItems() const { return _items; }
    // -1 for null or a node that is not an item.
    int getIndex(engine::Node* node) const;
    void setItemMargin(float margin) {
        _itemMargin = margin;
        _refresh = true;
    }
    // The items' sizes along the direction plus the margins between them, as of the last refresh.
    float getInnerLength() const { return _innerLength; }

    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int z) override;
    void addChild(engine::Node* child, int z, int tag) override;
    void addChild(engine::Node* child, int z, const std::string& name) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               uint32_t flags) override;

private:
    void track(engine::Node* child);
    void refresh();

    engine::Vector<engine::Node*> _items;
    float _itemMargin = 0;
    float _innerLength = 0;
    bool _refresh = true;
};
