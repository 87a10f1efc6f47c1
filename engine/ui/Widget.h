// UI widgets: the touchable widget base, layouts (list items), buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Node.h"

namespace engine {

class Label;

namespace ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    Widget();
    ~Widget() override;
    bool init() override;

    // Touches: claimed when the widget and its ancestors are visible and enabled, the touch hits
    // the widget and lies inside every clipping list it is in.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickCallback = callback; }
    // Touch events also go to the enclosing scrolling widget (so lists scroll over their items).
    void setPropagateTouchEvents(bool p) { _propagateTouchEvents = p; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setBright(bool bright) { _bright = bright; }
    bool isBright() const { return _bright; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlight; }
    void ignoreContentAdaptWithSize(bool ignore) { _ignoreSize = ignore; }
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }

    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A child widget's touch event passed up to this one.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    // Whether this widget clips its children to its own rectangle (scrolling widgets do).
    virtual bool isClippingWidget() const { return false; }

protected:
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    bool ancestorsVisibleAndEnabled() const;
    virtual void onPressStateChanged() {}

    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _highlight = false;
    bool _hitted = false;
    bool _ignoreSize = false;
    bool _propagateTouchEvents = true;
    bool _swallowTouches = true;
    Vec2 _touchBeganPosition, _touchMovePosition, _touchEndPosition;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    ccWidgetTouchCallback _touchCallback;
    ccWidgetClickCallback _clickCallback;
};

// A plain container widget with a size (list items are layouts).
class Layout : public Widget {
public:
    static Layout* create();
};

class Button : public Widget {
public:
    static Button* create();
    // Pictures from files (LOCAL) or sheet frames (PLIST); a missing picture shows a placeholder.
    static Button* create(const std::string& normal, const std::string& selected = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;
    void loadTextures(const std::string& normal, const std::string& selected,
                      const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // Nine-slice pictures that follow the content size.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);
    void setContentSize(const Size& size) override;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleFontSize; }
    void setTitleColor(const Color3B& color);
    Label* getTitleRenderer() const { return _title; }
    void setPressedActionEnabled(bool e) { _pressedAction = e; }
    void setZoomScale(float s) { _zoomScale = s; }
    Node* getRendererNormal() const { return _normal; }
    Node* getRendererClicked() const { return _pressed; }
    Node* getRendererDisabled() const { return _disabled; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;

protected:
    Node* makeRenderer(const std::string& name, TextureResType type);
    void replace(Node*& slot, Node* node);
    void layoutRenderers();
    void updateShown();

    Node* _normal = nullptr;
    Node* _pressed = nullptr;
    Node* _disabled = nullptr;
    std::string _files[3];
    TextureResType _types[3] = {TextureResType::LOCAL, TextureResType::LOCAL, TextureResType::LOCAL};
    bool _scale9 = false;
    Rect _capInsets;
    Label* _title = nullptr;
    std::string _titleFont;
    float _titleFontSize = 14;
    bool _pressedAction = false;
    float _zoomScale = 0.1f;
};

}  // namespace ui
}  // namespace engine
