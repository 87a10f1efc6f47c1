// Menu items: a callback on activation, selected/unselected looks, an enabled flag. Anchored at
// their centre; colour and opacity cascade to what they show.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Label;
class SpriteFrame;

using ccMenuCallback = std::function<void(Ref*)>;

// Menu drives an item in this order: selected() when a touch comes onto it, unselected() when the
// touch leaves, is cancelled or ends, and activate() after that if it ended on the item.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    MenuItem();
    ~MenuItem() override;
    bool init() override;
    // The common first step of every item's setup; subclasses call it before they add what they
    // show.
    virtual bool initWithCallback(const ccMenuCallback& callback);

    // Runs the callback when enabled.
    virtual void activate();
    // The base versions only record the flag. Overrides should call them, as the subclasses here
    // do, and then change the look.
    virtual void selected();
    virtual void unselected();
    virtual bool isSelected() const { return _selected; }
    // Menu passes over a disabled item when it looks for the one under a touch, so an item beneath
    // it can be hit instead.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return _enabled; }
    // Replaces the previous callback; nullptr leaves the item without one.
    void setCallback(const ccMenuCallback& callback) { _callback = callback; }
    // Rectangle in the parent's space (position less anchor, content size).
    Rect rect() const;

protected:
    bool _selected = false;
    bool _enabled = true;
    // May be empty; activate checks before calling.
    ccMenuCallback _callback;
};

// Shows a label; grey while disabled.
class MenuItemLabel : public MenuItem {
public:
    // `label` may be any node, but setString acts only on a Label.
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback = nullptr);
    bool initWithLabel(Node* label, const ccMenuCallback& callback);
    void setLabel(Node* label);
    Node* getLabel() const { return _label; }
    void setString(const std::string& text);
    // Only stored here: a label that is already disabled keeps its present colour until it is next
    // disabled.
    void setDisabledColor(const Color3B& c) { _disabledColor = c; }
    const Color3B& getDisabledColor() const { return _disabledColor; }
    void setEnabled(bool enabled) override;

protected:
    // Also a child of the item while set, so change it through setLabel, which keeps the pointer
    // and the child list in step.
    Node* _label = nullptr;
    // The item's colour when it was last disabled, put back when it is enabled; it replaces a
    // colour set in between.
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor = Color3B(126, 126, 126);
};

// Normal, selected and disabled images (any nodes); the normal image gives the size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  const ccMenuCallback& callback = nullptr);
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                      const ccMenuCallback& callback);

    // Each setter removes the old image from the item, adds the new one and then works out again
    // which image shows. Null empties the slot.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    // Must run after a change to the flags or to an image; the methods of this class that change
    // them call it.
    void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);
    // Null where the item has no such image. Those set are all children of the item at once, and
    // visibility decides which one is seen.
    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

// Images from files; a missing file shows a placeholder box.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const ccMenuCallback& callback = nullptr);
    bool init() override;
    // An empty name leaves that state without an image.
    virtual bool initWithNormalImage(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& callback);
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

// Cycles through sub-items; the callback runs after each toggle.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create();
    static MenuItemToggle* create(MenuItem* item);
    // Items end with nullptr.
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, MenuItem* item, ...);
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, const Vector<MenuItem*>& items);
    using MenuItem::initWithCallback;
    // An overload beside the base method, which the using declaration keeps visible here. It shows
    // the first sub-item; an empty list gives a toggle that shows nothing.
    bool initWithCallback(const ccMenuCallback& callback, const Vector<MenuItem*>& items);

    // Appends without changing the selection, except that the first sub-item added is shown.
    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return _subItems; }
    // Takes the shown sub-item off and starts again at index 0 of the new list.
    void setSubItems(const Vector<MenuItem*>& items);
    // Shows the item at `index`; no callback.
    void setSelectedIndex(unsigned int index);
    // Also 0 while there are no sub-items, so 0 alone does not mean that something is shown.
    unsigned int getSelectedIndex() const { return _selectedIndex; }
    MenuItem* getSelectedItem() const { return _subItems.at(_selectedIndex); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    // All the choices, in the order they are cycled; the toggle adds only the selected one as its
    // child.
    Vector<MenuItem*> _subItems;
    unsigned int _selectedIndex = 0;
    // False until a sub-item has been chosen from the present list, which tells a chosen index 0
    // from the initial 0.
    bool _hasIndex = false;
};

}  // namespace engine
