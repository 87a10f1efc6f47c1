// A window-sized layer whose origin sits at the window centre, holding menu items. Touches go
// through a one-by-one listener (swallowing unless switched off) to the public virtual handlers.
#pragma once

#include "engine/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // Items end with nullptr.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    // A menu that leaves touches for the listeners below it too.
    static Menu* createNonSwallowing(const Vector<MenuItem*>& items);
    Menu();
    ~Menu() override;
    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    void setSwallowTouches(bool swallow) { setSwallowsTouches(swallow); }

    // Claims when this menu and its ancestors are visible, it is enabled, no other touch is being
    // tracked and an enabled, visible item is under the touch.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

protected:
    // The top-most enabled, visible item under the touch, or null.
    virtual MenuItem* getItemForTouch(Touch* touch);

    bool _enabled = true;
    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr;
};

}  // namespace engine
