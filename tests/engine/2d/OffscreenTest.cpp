#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "DrawTestUtil.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Image.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

Sprite* box(float w, float h, const Color3B& c) {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, w, h));
    s->setColor(c);
    s->setAnchorPoint(Vec2(0, 0));
    return s;
}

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

// The four-colour picture "quad.png" (top-left red), scaled, turned and faded.
Sprite* quad(const Vec2& at, float scale, float degrees, uint8_t opacity = 255) {
    Sprite* s = Sprite::create("quad.png");
    s->setPosition(at);
    s->setScale(scale);
    s->setRotation(degrees);
    s->setOpacity(opacity);
    return s;
}

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        TextureCache::getInstance()->removeAllTextures();
        dir = drawtest::makeTempDir();
        FileUtils::getInstance()->setSearchPaths({dir});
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
    Color4B at(float x, float y) {
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        return r->pixelAtPoint(Vec2(x, y));
    }
    // A wall group as the play area builds it (the content is the outer stencil and, inside an
    // inverted clip cut by holes, the content again), a clip running off the target's corner and
    // one inside a clipped rectangle; `Clip` draws every clipping node. Unturned, the pictures are
    // upright, magnified by powers of two and placed on whole pixels.
    template <class Clip>
    std::unique_ptr<Renderer> drawClipScene(bool turned) {
        scene->removeAllChildren();
        drawtest::writeQuadPng(dir + "quad.png", 16, 16);
        auto quad = [turned](const Vec2& at, float scale, float degrees, uint8_t opacity = 255) {
            return ::quad(turned ? at : Vec2(std::round(at.x), std::round(at.y)),
                          turned ? scale : std::exp2(std::round(std::log2(scale))), turned ? degrees : 0,
                          opacity);
        };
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
        outer->setPosition(turned ? Vec2(13.5f, -7.25f) : Vec2(13, -7));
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

}  // namespace

TEST_F(OffscreenTest, ClippingAndInvertedClipping) {
    // Content: red 200×200 at (100,100); stencil: 50×50 at (150,150) in the clipping node's space.
    ClippingNode* clip = ClippingNode::create(box(50, 50, Color3B::WHITE));
    clip->getStencil()->setPosition(150, 150);
    clip->addChild(box(200, 200, Color3B(255, 0, 0)));
    clip->getChildren().at(0)->setPosition(100, 100);
    scene->addChild(clip);
    EXPECT_EQ(at(175, 175), kRed);
    EXPECT_EQ(at(120, 120), kBlack);
    EXPECT_EQ(at(210, 175), kBlack);
    clip->setInverted(true);
    EXPECT_EQ(at(175, 175), kBlack);
    EXPECT_EQ(at(120, 120), kRed);
    EXPECT_EQ(at(290, 290), kRed);
    EXPECT_EQ(at(310, 310), kBlack);

    // Alpha threshold: a half-transparent stencil counts at 1.0, not at 0.6.
    clip->setInverted(false);
    clip->getStencil()->setOpacity(100);
    EXPECT_EQ(at(175, 175), kRed);
    clip->setAlphaThreshold(0.6f);
    EXPECT_EQ(at(175, 175), kBlack);
    clip->setAlphaThreshold(0.05f);
    EXPECT_EQ(at(175, 175), kRed);
}

TEST_F(OffscreenTest, NestedClippingIntersects) {
    ClippingNode* outer = ClippingNode::create(box(100, 100, Color3B::WHITE));  // 0..100
    ClippingNode* inner = ClippingNode::create(box(100, 100, Color3B::WHITE));
    inner->getStencil()->setPosition(50, 50);  // 50..150
    inner->addChild(box(300, 300, Color3B(0, 255, 0)));
    outer->addChild(inner);
    scene->addChild(outer);
    EXPECT_EQ(at(75, 75), kGreen);
    EXPECT_EQ(at(25, 25), kBlack);
    EXPECT_EQ(at(125, 125), kBlack);
    inner->setInverted(true);  // outer square less the inner one
    EXPECT_EQ(at(25, 25), kGreen);
    EXPECT_EQ(at(75, 75), kBlack);
    EXPECT_EQ(at(125, 125), kBlack);
}

TEST_F(OffscreenTest, BoundedSurfacesDrawTheSamePictureAsWholeTargetOnes) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned and magnified" : "upright, on whole pixels");
        std::unique_ptr<Renderer> whole = drawClipScene<WholeTargetClip>(turned);
        std::unique_ptr<Renderer> bounded = drawClipScene<ClippingNode>(turned);
        ASSERT_EQ(whole->getWidth(), bounded->getWidth());
        ASSERT_EQ(whole->getHeight(), bounded->getHeight());
        cairo_surface_t* a = whole->getSurface();
        cairo_surface_t* b = bounded->getSurface();
        const int stride = cairo_image_surface_get_stride(a);
        ASSERT_EQ(stride, cairo_image_surface_get_stride(b));
        const unsigned char* da = cairo_image_surface_get_data(a);
        const unsigned char* db = cairo_image_surface_get_data(b);
        if (!turned) {
            EXPECT_EQ(std::memcmp(da, db, size_t(stride) * size_t(whole->getHeight())), 0);
            continue;
        }
        // Sampling a magnified picture from a group placed elsewhere on the target rounds
        // differently on source-pixel boundaries: colours may move by 2 levels, coverage never.
        int worst = 0, alphaDiffers = 0;
        for (int y = 0; y < whole->getHeight(); ++y)
            for (int x = 0; x < whole->getWidth(); ++x) {
                const uint32_t pa = reinterpret_cast<const uint32_t*>(da + y * stride)[x];
                const uint32_t pb = reinterpret_cast<const uint32_t*>(db + y * stride)[x];
                alphaDiffers += (pa >> 24) != (pb >> 24);
                for (int shift = 0; shift < 24; shift += 8)
                    worst = std::max(worst, std::abs(int((pa >> shift) & 255) - int((pb >> shift) & 255)));
            }
        EXPECT_EQ(alphaDiffers, 0);
        EXPECT_LE(worst, 2);

        // The scene draws what each clip lets through, and nothing where it cuts (the content's centre
        // is at (413.5, 592.75); its top-left quarter is red).
        EXPECT_EQ(bounded->pixelAtPoint(Vec2(373.5f, 652.75f)), kRed);    // wall content
        EXPECT_EQ(bounded->pixelAtPoint(Vec2(443.5f, 602.75f)), kBlack);  // cut by a hole
        EXPECT_EQ(bounded->pixelAtPoint(Vec2(613.5f, 792.75f)), kBlack);  // outside the wall
        EXPECT_EQ(bounded->pixelAtPoint(Vec2(1120, 490)), kRed);          // inside the rectangle
        EXPECT_EQ(bounded->pixelAtPoint(Vec2(1230, 490)), kBlack);  // stencil and content, past the rectangle
        EXPECT_NE(bounded->pixelAtPoint(Vec2(1915, 10)), kBlack);   // at the target's corner
    }
}

TEST_F(OffscreenTest, StencilCoversTheOpenPixelsAndTheGroupWhatTheStencilShows) {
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
        Sprite* square = box(50, 60, Color3B::WHITE);
        square->setPosition(150, 150);
        stencil->addChild(square);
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

TEST_F(OffscreenTest, ContentIsVisitedWhenTheClipShowsNothing) {
    // A stencil that draws nothing shows nothing, but the content is still visited (nodes lay
    // themselves out when visited).
    ClippingNode* clip = ClippingNode::create(Node::create());
    SurfaceProbe* probe = SurfaceProbe::create();
    clip->addChild(probe);
    Sprite* content = box(160, 160, Color3B(255, 0, 0));
    content->setPosition(220, 220);
    clip->addChild(content);
    scene->addChild(clip);
    std::unique_ptr<Renderer> frame(Director::getInstance()->renderScene());
    EXPECT_NE(probe->width, -1);
    EXPECT_EQ(frame->pixelAtPoint(Vec2(300, 300)), kBlack);
}

TEST_F(OffscreenTest, RenderTextureDrawsOneNodeAndReadsPixels) {
    RenderTexture* rt = RenderTexture::create(64, 64);
    ASSERT_NE(rt, nullptr);
    Sprite* s = box(10, 10, Color3B(0, 0, 255));
    s->setPosition(20, 30);
    std::vector<int> order;
    rt->beginWithClear(0, 0, 0, 0);
    EXPECT_EQ(Renderer::getCurrent(), rt->getRenderer());
    rt->visitNode(s);
    rt->getRenderer()->addCustomCommand([&] {
        order.push_back(1);
        EXPECT_EQ(RenderTexture::readPixelFromCurrentTarget(25, 35), kBlue);
    });
    rt->getRenderer()->addCustomCommand([&] { order.push_back(2); });
    rt->end();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(Renderer::getCurrent(), nullptr);
    EXPECT_EQ(rt->readPixel(25, 35), kBlue);
    EXPECT_EQ(rt->readPixel(5, 5).a, 0);
    EXPECT_EQ(rt->readPixel(31, 35).a, 0);
    ASSERT_TRUE(rt->saveToFile("rt.png"));
    Image* img = new Image();
    ASSERT_TRUE(img->initWithImageFile(FileUtils::getInstance()->getWritablePath() + "rt.png"));
    EXPECT_EQ(img->getPixel(25, 63 - 35), kBlue);
    img->release();

    // Shown in the scene at its place.
    rt->setAnchorPoint(Vec2(0, 0));
    rt->setPosition(400, 400);
    scene->addChild(rt);
    EXPECT_EQ(at(425, 435), kBlue);
}

TEST_F(OffscreenTest, ProgressBarRadialAndActions) {
    drawtest::writeSolidPng(dir + "bar.png", 100, 20, 1, 0, 0);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(100, 100);
    scene->addChild(bar);
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(at(105, 110), kBlack);
    bar->setPercentage(40);
    EXPECT_EQ(at(135, 110), kRed);
    EXPECT_EQ(at(145, 110), kBlack);

    drawtest::writeSolidPng(dir + "ring.png", 100, 100, 0, 1, 0);
    ProgressTimer* ring = ProgressTimer::create(Sprite::create("ring.png"));
    ring->setPosition(600, 600);  // centre; covers 550..650
    scene->addChild(ring);
    ring->setPercentage(25);  // twelve to three o'clock: the top-right quarter
    EXPECT_EQ(at(630, 630), kGreen);
    EXPECT_EQ(at(570, 630), kBlack);
    EXPECT_EQ(at(630, 570), kBlack);
    ring->setReverseDirection(true);  // twelve to nine o'clock
    EXPECT_EQ(at(570, 630), kGreen);
    EXPECT_EQ(at(630, 630), kBlack);

    ring->runAction(ProgressFromTo::create(1.0f, 0, 100));
    TestDriver::step(30, 1.0f / 60);
    EXPECT_NEAR(ring->getPercentage(), 50, 0.01);
    TestDriver::step(30, 1.0f / 60);
    EXPECT_EQ(ring->getPercentage(), 100);
    ring->runAction(ProgressTo::create(0.5f, 0));
    TestDriver::step(15, 1.0f / 60);
    EXPECT_NEAR(ring->getPercentage(), 50, 0.01);
    TestDriver::step(15, 1.0f / 60);
    EXPECT_EQ(ring->getPercentage(), 0);
}

TEST_F(OffscreenTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 30×30: red border 10 wide, blue centre.
    drawtest::writeRectsPng(dir + "frame9.png", 30, 30, {{0, 0, 30, 30, 1, 0, 0}, {10, 10, 10, 10, 0, 0, 1}});

    EXPECT_EQ(Scale9Sprite::create("missing9.png"), nullptr);
    Scale9Sprite* n = Scale9Sprite::create("frame9.png");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getContentSize(), Size(30, 30));
    EXPECT_EQ(n->getCapInsets(), Rect(10, 10, 10, 10));
    n->setPreferredSize(Size(200, 100));
    n->setAnchorPoint(Vec2(0, 0));
    n->setPosition(100, 100);
    scene->addChild(n);
    EXPECT_EQ(at(105, 105), kRed);   // bottom-left corner
    EXPECT_EQ(at(295, 195), kRed);   // top-right corner
    EXPECT_EQ(at(200, 150), kBlue);  // stretched centre
    EXPECT_EQ(at(112, 150), kBlue);  // the border stays 10 wide
    EXPECT_EQ(at(200, 108), kRed);
    Scale9Sprite* p = Scale9Sprite::createOrPlaceholder("missing9.png");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isPlaceholder());
}

// The nine parts of a picture stretched by an odd factor meet on fractional pixels: every pixel
// across their shared edges is the picture's own colour, with no seam of the ground showing through.
TEST_F(OffscreenTest, NineSlicePartsMeetWithoutASeam) {
    drawtest::writeRectsPng(dir + "plain9.png", 30, 30, {{0, 0, 30, 30, 0, 0, 1}});
    Scale9Sprite* n = Scale9Sprite::create("plain9.png");
    ASSERT_NE(n, nullptr);
    n->setPreferredSize(Size(201.3f, 100.7f));
    n->setAnchorPoint(Vec2(0, 0));
    n->setPosition(100.25f, 100.4f);
    n->setScale(1.5f);
    scene->addChild(n);
    std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
    for (float x = 102; x < 100.25f + 201.3f * 1.5f - 2; ++x) {
        ASSERT_EQ(r->pixelAtPoint(Vec2(x, 170)), kBlue) << "across the columns at x " << x;
    }
    for (float y = 102; y < 100.4f + 100.7f * 1.5f - 2; ++y) {
        ASSERT_EQ(r->pixelAtPoint(Vec2(250, y)), kBlue) << "across the rows at y " << y;
    }
}

TEST_F(OffscreenTest, NineSliceFromARotatedSheetFrame) {
    // The frame is stored turned: 10 wide × 30 high in the picture, drawn 30 × 10. Its stored top
    // row (drawn left column) is red, the rest blue.
    drawtest::writeRectsPng(dir + "rot.png", 10, 30, {{0, 0, 10, 30, 0, 0, 1}, {0, 0, 10, 10, 1, 0, 0}});
    Texture2D* tex = TextureCache::getInstance()->addImage("rot.png");
    ASSERT_NE(tex, nullptr);
    SpriteFrame* f = SpriteFrame::createWithTexture(tex, Rect(0, 0, 30, 10), true, Vec2(), Size(30, 10));
    Scale9Sprite* n = Scale9Sprite::createWithSpriteFrame(f);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getOriginalSize(), Size(30, 10));
    n->setContentSize(Size(300, 10));
    n->setAnchorPoint(Vec2(0, 0));
    n->setPosition(100, 100);
    scene->addChild(n);
    EXPECT_EQ(at(105, 105), kRed);   // the left cap keeps its 10 points
    EXPECT_EQ(at(112, 105), kBlue);  // the stretched middle starts right after it
    EXPECT_EQ(at(250, 105), kBlue);
    EXPECT_EQ(at(396, 105), kBlue);
}

TEST_F(OffscreenTest, NineSliceFromAnUprightSheetPartDrawsTheSheetItHolds) {
    // A 40×20 sheet: the frame is its right half (red border 5 wide, blue centre), the left half
    // green, so a slice read from the wrong place or bleeding over the frame's edge shows green.
    drawtest::writeRectsPng(dir + "sheet9.png", 40, 20,
                            {{0, 0, 40, 20, 0, 1, 0}, {20, 0, 20, 20, 1, 0, 0}, {25, 5, 10, 10, 0, 0, 1}});

    TextureCache* cache = TextureCache::getInstance();
    Texture2D* tex = cache->addImage("sheet9.png");
    ASSERT_NE(tex, nullptr);
    SpriteFrame* f = SpriteFrame::createWithTexture(tex, Rect(20, 0, 20, 20), false, Vec2(), Size(20, 20));
    struct Case {
        Color3B tint;
        Color4B border, centre;
    };
    const Case cases[] = {{Color3B::WHITE, kRed, kBlue}, {Color3B(0, 0, 255), kBlack, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tint.r);
        Scale9Sprite* n = Scale9Sprite::createWithSpriteFrame(f, Rect(5, 5, 10, 10));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getOriginalSize(), Size(20, 20));
        n->setContentSize(Size(200, 100));
        n->setAnchorPoint(Vec2(0, 0));
        n->setPosition(100, 100);
        n->setColor(c.tint);
        scene->addChild(n);
        EXPECT_EQ(at(101, 101), c.border);  // corners and edges come from the frame, not its neighbour
        EXPECT_EQ(at(299, 199), c.border);
        EXPECT_EQ(at(200, 102), c.border);
        EXPECT_EQ(at(102, 150), c.border);
        EXPECT_EQ(at(200, 150), c.centre);
        EXPECT_EQ(at(106, 150), c.centre);  // the border stays 5 wide
        EXPECT_EQ(at(99, 150), kBlack);
        n->removeFromParent();
    }

    // The nine-slice holds the sheet it draws from: the frame-end trim keeps the texture while a
    // nine-slice of a file lives, and drops it once the last one has gone.
    f = nullptr;
    Scale9Sprite* kept = Scale9Sprite::create("sheet9.png", Rect(20, 0, 20, 20), Rect(5, 5, 10, 10));
    ASSERT_NE(kept, nullptr);
    scene->addChild(kept);
    TestDriver::step();
    EXPECT_EQ(cache->getTextureForKey("sheet9.png"), tex);
    kept->removeFromParent();
    TestDriver::step();
    EXPECT_EQ(cache->getTextureForKey("sheet9.png"), nullptr);
}
