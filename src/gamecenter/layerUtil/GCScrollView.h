// The framework's list: items stacked along the scroll axis inside a GCScrollContainer, laid out
// again on every change with the visible position kept, items outside the window hidden each
// frame, and row buttons cancelled once the finger travels more than 30 points. The rows of one
// reply are appended under a Batch and laid out once.
#pragma once

#include "engine/ui/ScrollView.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"

class GCScrollView : public engine::extension::ScrollView {
public:
    // Travel past which the row menus count the touch as a drag.
    static constexpr float kMoveSlop = 30.0f;

    // While one lives, addItem appends without laying the list out; the last one to end lays it
    // out once, as the same appends one by one would leave it (offset included). Every other
    // change and a scroll to an end lay out at once, the held appends included; the container's
    // size and the offset read directly stay as they were until then.
    class Batch {
    public:
        explicit Batch(GCScrollView* view);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        GCScrollView* view;
    };

    GCScrollView();
    ~GCScrollView() override;
    static GCScrollView* create(engine::Size viewSize, float padding, bool reverse);
    bool initWithViewSize(engine::Size viewSize, engine::Node* container = nullptr) override;

    void setPadding(float value) { padding = value; }
    void setReverse(bool value);
    void addItem(engine::Node* node);
    void addItem(engine::Node* node, int index);
    void removeItem(engine::Node* node);
    void removeAllItem();
    void reloadItem();
    void scrollTop();
    void scrollLeft();
    void checkScrollVisible(float dt);

    // Count − 1, never below 0.
    int getLastIndex() const;
    engine::Node* getItemIndex(int index) const;
    engine::Vector<engine::Node*>& getItems() { return items; }
    int getItemSize() const { return static_cast<int>(items.size()); }
    GCScrollContainer* getScrollContainer() const { return container; }
    void resetViewSize(engine::Size size);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Vec2 touchBeganPoint;
    GCScrollContainer* container = nullptr;
    engine::Vector<engine::Node*> items;
    float padding = 0;
    bool reverse = false;
    float savedOffsetY = 0;
    float savedOffsetX = 0;
    int batches = 0;
    bool layoutHeld = false;

    void appended();
    void layOutHeld();
};
