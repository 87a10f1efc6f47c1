// Scroll view: a clipped view of a larger container that follows the finger, decelerates and
// bounces back on the virtual clock, and zooms with two fingers.
#pragma once

#include <vector>

#include "engine/Layer.h"

namespace engine {
namespace extension {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static ScrollView* create();
    static ScrollView* create(Size size, Node* container = nullptr);
    ScrollView();
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(Size size, Node* container = nullptr);

    // Moves the container; without bounce the offset is kept within [min, max]. Animated moves take
    // 0.15 s and report each step to the delegate.
    virtual void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset();
    virtual void setContentOffsetInDuration(Vec2 offset, float dt);
    void setZoomScale(float s);
    void setZoomScale(float s, bool animated);
    float getZoomScale();
    void setZoomScaleInDuration(float s, float dt);
    void setMinScale(float s) { _minScale = s; }
    void setMaxScale(float s) { _maxScale = s; }
    float getMinScale() const { return _minScale; }
    float getMaxScale() const { return _maxScale; }
    Vec2 minContainerOffset();
    Vec2 maxContainerOffset();
    bool isNodeVisible(Node* node);
    void pause(Ref* sender);
    void resume(Ref* sender);

    void setTouchEnabled(bool enabled) override;
    bool isTouchEnabled() const override { return _touchEnabled; }
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool b) { _bounceable = b; }
    Size getViewSize() const { return _viewSize; }
    void setViewSize(Size size);
    // The window on the screen, in world coordinates.
    Rect getViewRect();
    Node* getContainer() { return _container; }
    void setContainer(Node* container);
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction d) { _direction = d; }
    ScrollViewDelegate* getDelegate() { return _delegate; }
    void setDelegate(ScrollViewDelegate* d) { _delegate = d; }
    bool isClippingToBounds() { return _clippingToBounds; }
    void setClippingToBounds(bool c) { _clippingToBounds = c; }
    // Touches currently down on the view.
    int getTouchesCount() const { return int(_touches.size()); }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    // Moves the container back inside its limits.
    void updateInset();
    void relocateContainer(bool animated);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // The content size is the container's.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    // The view's own rectangle in the parent's space (not the container's).
    Rect getBoundingBox() const override;
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    void addChild(Node* child, int z, const std::string& name) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) override;

    // Slop before a finger counts as moving the content: 7/160 inch.
    static float moveInch() { return 7.0f / 160.0f; }

protected:
    bool hasVisibleParents() const;
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(Node* node);
    float convertDistanceFromPointToInch(float pointDis);
    void stopDeceleration();

    ScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::BOTH;
    bool _dragging = false;
    Vec2 _contentOffset;
    Node* _container = nullptr;
    bool _touchMoved = false;
    Vec2 _scrollDistance;
    Vec2 _touchPoint;
    float _touchLength = 0;
    std::vector<Touch*> _touches;
    Size _viewSize;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    float _minScale = 0.5f, _maxScale = 1.5f;
    float _minZoomScaleDistance = 0;
    bool _animating = false;
    bool _decelerating = false;
    bool _zooming = false;
};

}  // namespace extension
}  // namespace engine
