// The frame every game popup stands on: a dimmed backdrop, a stretched table picture centred in the
// window, a title strip and a close button at the table's top-right corner. The back key and the
// close button close it with the modal zoom. Each popup shown is journalled on the "popup" channel
// ("<class> row <popup-table row>", row 0 for a popup not built from the table).
#pragma once

#include <string>

#include "base/ui/ModalLayer.h"
#include "engine/2d/MenuItem.h"

namespace engine {
class Label;
class Layer;
}  // namespace engine

// Pictures of the interface sheets, with a placeholder box while a frame is missing.
namespace popupart {
// "name.png" -> "name_p.png": the part before the first ".png" (the whole name without one) + "_p.png".
std::string pressedFrameName(const std::string& frame);
// A picture button from the frame and its pressed frame.
engine::MenuItemSprite* frameButton(const std::string& frame, const engine::ccMenuCallback& callback);
// The node's class name, demangled.
std::string className(const engine::Node* node);
// Records a popup entering the scene on the "popup" channel.
void journalShown(const engine::Node* popup, int row);
}  // namespace popupart

class PopupLayer : public ModalLayer {
public:
    static constexpr int kCloseMenuOrder = 9999;
    static constexpr float kNoNodeTitleHeight = 123;

    // Closes with the animation, then plays sound 55.
    virtual void menuCloseCallback(engine::Ref* sender);
    virtual void setTitle(const std::string& title);
    virtual void hideCloseButton();
    virtual void showCloseButton();
    // One arrow left of the close button; a second call replaces it.
    virtual void focusClose();
    virtual void unfocusClose();
    virtual engine::Rect getTableRect();
    virtual engine::Rect getTitleTableRect();
    using ModalLayer::init;
    virtual bool init(const engine::Size& size, const std::string& title, bool closable);
    // With a title node (null for none), which takes the place of the title picture.
    virtual bool init(const engine::Size& size, engine::Node* titleNode, const std::string& title,
                      bool closable);
    // Style 1 is the level-up frame; other styles get the bare table.
    virtual bool initWithStyle(int style, const engine::Size& size, const std::string& title, bool closable);

    // The back key closes with the animation, without sound.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onEnter() override;

    engine::Layer* getEffectLayer() const { return _effectLayer; }
    engine::Label* getTitleLabel() const { return _titleLabel; }
    engine::MenuItem* getCloseItem() const { return _closeItem; }
    engine::Node* getFocusArrow() const { return _focusArrow; }
    const engine::Vec2& getCenter() const { return _center; }
    // The popup-table row the popup was built from; 0 when none.
    int getPopupNo() const { return _popupNo; }

protected:
    bool initBase();
    // The effect layer, then the table picture over the stored table rectangle.
    void addEffectLayerAndTable();
    void addCloseButton(bool closable);

    engine::Layer* _effectLayer = nullptr;
    engine::Rect _tableRect;
    engine::Rect _titleTableRect;
    engine::Vec2 _center;
    engine::Label* _titleLabel = nullptr;
    engine::MenuItem* _closeItem = nullptr;
    engine::Node* _focusArrow = nullptr;
    int _popupNo = 0;
};

// A popup that shows one picture node in a table sized around it.
class PopupLayerImage : public ModalLayer {
public:
    static PopupLayerImage* create(engine::Node* content, bool closable);

    virtual void menuCloseCallback(engine::Ref* sender);
    using ModalLayer::init;
    // A null content builds nothing: the assertion is logged and init fails.
    virtual bool init(engine::Node* content, bool closable);

    // The back key closes only while the close button shows.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onEnter() override;

    engine::Rect getTableRect() const { return _tableRect; }
    engine::MenuItem* getCloseItem() const { return _closeItem; }

protected:
    engine::Rect _tableRect;
    engine::MenuItem* _closeItem = nullptr;
};

// Shows the popup-table row of that number over the running scene (row 1 when the table lacks it):
// output type 0 as a message box with the row's message, 1 as a toast, any other not at all.
void popup(int number);
// The same for the "result" code of a failed server reply.
void netFailPopup(int code);
// As netFailPopup, with `otherwise` run by each box button to which the row gives no function, and
// at once after a toast.
void netFailPopup(int code, const engine::ccMenuCallback& otherwise);
