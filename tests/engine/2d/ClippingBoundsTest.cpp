// Clipping nodes draw their stencil, mask and content only over the pixels the clip can show; the
// picture is the same as with surfaces covering the whole target.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "DrawTestUtil.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

// The clip as it was: stencil, mask and group the size of the whole target.
class WholeTargetClip : public ClippingNode {
protected:
    bool boundsSurfaces() const override { return false; }
};

template <class Clip>
ClippingNode* makeClip(Node* stencil) {
    auto* clip = new Clip();
    clip->init(stencil);
    clip->autorelease();
    return clip;
}

// Clips its children to a rectangle of its own space, as a scroll view does.
class RectClip : public Node {
public:
    static RectClip* create(const Rect& rect) {
        auto* n = new RectClip();
        n->init();
        n->_rect = rect;
        n->autorelease();
        return n;
    }
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) override {
        renderer->pushClipRect(parentTransform * getNodeToParentTransform(), _rect);
        Node::visit(renderer, parentTransform, flags);
        renderer->popClip();
    }

private:
    Rect _rect;
};

// Records the size of the surface it is drawn on: the stencil's own target, or the group that
// gathers the clip's content.
class SurfaceProbe : public Node {
public:
    static SurfaceProbe* create() {
        auto* n = new SurfaceProbe();
        n->init();
        n->autorelease();
        return n;
    }
    void draw(Renderer* renderer, const AffineTransform&, uint32_t) override {
        cairo_surface_t* target = cairo_get_group_target(renderer->getContext());
        width = cairo_image_surface_get_width(target);
        height = cairo_image_surface_get_height(target);
    }
    int width = -1, height = -1;
};

class ClippingBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        TextureCache::getInstance()->removeAllTextures();
        dir = drawtest::makeTempDir();
        FileUtils::getInstance()->setSearchPaths({dir});
        drawtest::writeQuadPng(dir + "quad.png", 16, 16);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
        TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove_all(dir);
    }

    Sprite* quad(const Vec2& at, float scale, float degrees, uint8_t opacity = 255) {
        Sprite* s = Sprite::create("quad.png");
        s->setPosition(at);
        s->setScale(scale);
        s->setRotation(degrees);
        s->setOpacity(opacity);
        return s;
    }

    // A wall group as the play area builds it (the content is the outer stencil and, inside an
    // inverted clip cut by holes, the content again), a clip running off the target's corner and
    // one inside a clipped rectangle; `Clip` draws every clipping node.
    template <class Clip>
    std::unique_ptr<Renderer> drawScene() {
        scene->removeAllChildren();
        Node* content = Node::create();
        content->addChild(quad(Vec2(400, 600), 13.3f, 0));
        content->addChild(quad(Vec2(700, 520), 9.7f, 21, 200));
        Node* holes = Node::create();
        holes->addChild(quad(Vec2(430, 610), 3.1f, 33, 120));
        ClippingNode* inner = makeClip<Clip>(holes);
        inner->setInverted(true);
        inner->setAlphaThreshold(0.05f);
        inner->addChild(content);
        ClippingNode* outer = makeClip<Clip>(content);
        outer->addChild(inner);
        outer->setPosition(13.5f, -7.25f);
        scene->addChild(outer);

        ClippingNode* corner = makeClip<Clip>(quad(Vec2(1900, 20), 6.4f, 45));
        corner->addChild(quad(Vec2(1880, 40), 11.1f, -12, 230));
        scene->addChild(corner);

        RectClip* rect = RectClip::create(Rect(1000, 300, 200, 257));
        ClippingNode* clipped = makeClip<Clip>(quad(Vec2(1150, 420), 12.5f, 0));
        clipped->addChild(quad(Vec2(1170, 430), 17.9f, 8));
        rect->addChild(clipped);
        scene->addChild(rect);
        return std::unique_ptr<Renderer>(Director::getInstance()->renderScene());
    }

    std::string dir;
    Scene* scene = nullptr;
};

TEST_F(ClippingBoundsTest, BoundedSurfacesDrawTheSamePictureAsWholeTargetOnes) {
    std::unique_ptr<Renderer> whole = drawScene<WholeTargetClip>();
    std::unique_ptr<Renderer> bounded = drawScene<ClippingNode>();
    ASSERT_EQ(whole->getWidth(), bounded->getWidth());
    ASSERT_EQ(whole->getHeight(), bounded->getHeight());
    cairo_surface_t* a = whole->getSurface();
    cairo_surface_t* b = bounded->getSurface();
    ASSERT_EQ(cairo_image_surface_get_stride(a), cairo_image_surface_get_stride(b));
    const size_t bytes = size_t(cairo_image_surface_get_stride(a)) * size_t(whole->getHeight());
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes), 0);

    // The scene draws what each clip lets through, and nothing where it cuts (the content's centre
    // is at (413.5, 592.75); its top-left quarter is red).
    const Color4B black(0, 0, 0, 255), red(255, 0, 0, 255);
    EXPECT_EQ(bounded->pixelAtPoint(Vec2(373.5f, 652.75f)), red);    // wall content
    EXPECT_EQ(bounded->pixelAtPoint(Vec2(443.5f, 602.75f)), black);  // cut by a hole
    EXPECT_EQ(bounded->pixelAtPoint(Vec2(613.5f, 792.75f)), black);  // outside the wall
    EXPECT_EQ(bounded->pixelAtPoint(Vec2(1120, 490)), red);          // inside the rectangle
    EXPECT_EQ(bounded->pixelAtPoint(Vec2(1230, 490)), black);  // stencil and content, past the rectangle
    EXPECT_NE(bounded->pixelAtPoint(Vec2(1915, 10)), black);   // at the target's corner
}

TEST_F(ClippingBoundsTest, StencilCoversTheOpenPixelsAndTheGroupWhatTheStencilShows) {
    struct Case {
        const char* name;
        bool inverted;
        bool rectParent;
        int stencilW, stencilH, groupW, groupH;
    } const cases[] = {
        // The stencil box is 50 x 60 points at (150, 150); the rectangle 400 x 300 at (100, 100).
        {"plain, whole target", false, false, 1920, 1080, 50, 60},
        {"plain, in a rectangle", false, true, 400, 300, 50, 60},
        {"inverted, whole target", true, false, 1920, 1080, 1920, 1080},
        {"inverted, in a rectangle", true, true, 400, 300, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Node* stencil = Node::create();
        SurfaceProbe* stencilProbe = SurfaceProbe::create();
        stencil->addChild(stencilProbe);
        Sprite* box = Sprite::create();
        box->setTextureRect(Rect(0, 0, 50, 60));
        box->setAnchorPoint(Vec2(0, 0));
        box->setPosition(150, 150);
        stencil->addChild(box);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        SurfaceProbe* contentProbe = SurfaceProbe::create();
        clip->addChild(contentProbe);
        Node* parent = c.rectParent ? static_cast<Node*>(RectClip::create(Rect(100, 100, 400, 300))) : scene;
        if (parent != scene) scene->addChild(parent);
        parent->addChild(clip);
        std::unique_ptr<Renderer> frame(Director::getInstance()->renderScene());
        EXPECT_EQ(stencilProbe->width, c.stencilW);
        EXPECT_EQ(stencilProbe->height, c.stencilH);
        EXPECT_EQ(contentProbe->width, c.groupW);
        EXPECT_EQ(contentProbe->height, c.groupH);
    }
}

TEST_F(ClippingBoundsTest, ContentIsVisitedWhenTheClipShowsNothing) {
    // A stencil that draws nothing shows nothing, but the content is still visited (nodes lay
    // themselves out when visited).
    ClippingNode* clip = ClippingNode::create(Node::create());
    SurfaceProbe* probe = SurfaceProbe::create();
    clip->addChild(probe);
    clip->addChild(quad(Vec2(300, 300), 10, 0));
    scene->addChild(clip);
    std::unique_ptr<Renderer> frame(Director::getInstance()->renderScene());
    EXPECT_NE(probe->width, -1);
    EXPECT_EQ(frame->pixelAtPoint(Vec2(300, 300)), Color4B(0, 0, 0, 255));
}

}  // namespace
