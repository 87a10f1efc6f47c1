// Shows its children only where its stencil node draws (alpha above the threshold), or only where
// it does not when inverted. Clipping nodes nest.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ClippingNode();
    ~ClippingNode() override;
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    // 1 (the default): every drawn pixel of the stencil counts; below 1 only pixels whose alpha is
    // above the threshold.
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float t) { _alphaThreshold = t; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    // Whether the stencil, its mask and the content's group cover only the pixels the clip can
    // show (the target's open pixels, then the stencil's inside) rather than the whole target.
    virtual bool boundsSurfaces() const { return true; }

    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace engine
