// Labels drawn through their kept picture look as when drawn straight, and the picture follows
// every change of text, style, colour, opacity, scale and position.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// All labels here use this font, so it has to be installed at this path.
const char* kFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// The switch for text pictures is shared by all labels, so TearDown turns it back on before the
// next test.
class LabelPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        // An opaque backdrop gives soft glyph edges something to blend with, and gives compare()
        // one even colour to tell ink from background.
        scene->addChild(LayerColor::create(Color4B(40, 90, 160, 255)));
    }
    void TearDown() override {
        Label::setTextPicturesEnabled(true);
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    // Draws the running scene once with pictures on or off and leaves them on afterwards. The
    // caller owns the returned renderer.
    std::unique_ptr<Renderer> frame(bool pictures) {
        Label::setTextPicturesEnabled(pictures);
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        Label::setTextPicturesEnabled(true);
        return r;
    }
    struct Diff {
        int worst = 0;
        long changed = 0;  // pixels differing at all
        long inked = 0;    // pixels the label changed from the background
    };
    // Compares pixel by pixel. Both surfaces must have the same size and a 4-byte format, as a's
    // size and stride are used for both. The top-left pixel of b is taken as the background, so no
    // label may cover that corner.
    static Diff compare(const Renderer& a, const Renderer& b) {
        Diff d;
        // Cairo may hold back drawing, so a flush is required before its pixel memory is read
        // directly.
        cairo_surface_flush(a.getSurface());
        cairo_surface_flush(b.getSurface());
        const unsigned char* pa = cairo_image_surface_get_data(a.getSurface());
        const unsigned char* pb = cairo_image_surface_get_data(b.getSurface());
        int stride = cairo_image_surface_get_stride(a.getSurface());
        uint32_t bg = *reinterpret_cast<const uint32_t*>(pb);
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x) {
                uint32_t p = *reinterpret_cast<const uint32_t*>(pa + y * stride + x * 4);
                uint32_t q = *reinterpret_cast<const uint32_t*>(pb + y * stride + x * 4);
                int diff = 0;
                // Each 8-bit channel is compared by itself. 0xff102030 and 0xff102130 are 256
                // apart as whole numbers, but differ by one level in a single channel, and that 1
                // is what counts.
                for (int shift = 0; shift < 32; shift += 8)
                    diff = std::max(diff, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
                d.worst = std::max(d.worst, diff);
                if (diff) ++d.changed;
                if (q != bg) ++d.inked;
            }
        return d;
    }
    Scene* scene = nullptr;
};

// A named way to set up a label; style runs before the label joins the scene.
struct Case {
    const char* name;
    std::function<void(Label*)> style;
};

const Case kStyles[] = {
    {"plain", [](Label*) {}},
    {"outlined", [](Label* l) { l->enableOutline(Color4B(0, 0, 0, 255), 3); }},
    {"shadowed", [](Label* l) { l->enableShadow(Color4B(0, 0, 0, 200), Size(3, -4)); }},
    {"outlined and shadowed",
     [](Label* l) {
         l->enableOutline(Color4B(200, 30, 30, 255), 2);
         l->enableShadow(Color4B(0, 0, 0, 160), Size(-2, 3));
     }},
    {"glowing", [](Label* l) { l->enableGlow(Color4B(255, 255, 0, 255)); }},
    {"translucent text and tint",
     [](Label* l) {
         // See-through layers overlap here, so the order and rounding of blending show in the
         // result, unlike with solid colours.
         l->enableOutline(Color4B(0, 0, 0, 128), 2);
         l->setTextColor(Color4B(255, 220, 0, 200));
         l->setColor(Color3B(120, 255, 200));
         l->setOpacity(150);
     }},
    {"turned and scaled",
     [](Label* l) {
         // With unequal scales no single factor describes the label's size on screen, so a picture
         // made for a uniform scale would not match.
         l->enableOutline(Color4B(0, 0, 0, 255), 3);
         l->setRotation(23);
         l->setScaleX(1.7f);
         l->setScaleY(0.8f);
     }},
    {"clamped in a box",
     [](Label* l) {
         // The box is too narrow for the text at size 28, so the picture has to be cut off where
         // straight drawing is.
         l->enableOutline(Color4B(0, 0, 0, 255), 2);
         l->setDimensions(70, 30);
         l->setOverflow(Label::Overflow::CLAMP);
     }},
    {"wrapped, centred, kerned",
     [](Label* l) {
         l->setDimensions(120, 0);
         l->setHorizontalAlignment(TextHAlignment::CENTER);
         l->setAdditionalKerning(2);
     }},
};

}  // namespace

TEST_F(LabelPictureTest, PictureLooksLikeTheTextDrawnStraight) {
    for (const Case& c : kStyles) {
        SCOPED_TRACE(c.name);
        Label* l = Label::createWithTTF("Score 1234 \xea\xb0\x80\xea\xb2\x8c", kFont, 28);
        // The fractions put the label between pixels; a picture snapped to whole pixels would
        // differ at the glyph edges.
        l->setPosition(Vec2(300.37f, 200.71f));
        c.style(l);
        scene->addChild(l);
        // The order matters: the straight frame is the reference, the first frame with pictures
        // has to make one for this new label, and the next can reuse it.
        auto straight = frame(false);
        auto cached = frame(true);
        auto again = frame(true);  // drawn from the kept picture
        Diff d = compare(*cached, *straight);
        // Proves that the label was drawn at all, since two frames of bare background would also
        // match.
        EXPECT_GT(d.inked, 300);
        // Compositing the layers in a picture first rounds differently by one level at most.
        EXPECT_LE(d.worst, 1);
        Diff same = compare(*again, *cached);
        // Reuse allows no difference at all, not even the one level of rounding allowed above.
        EXPECT_EQ(same.changed, 0);
        l->removeFromParent();
    }
}

TEST_F(LabelPictureTest, PictureFollowsEveryChange) {
    // These run on a label that is already in the scene and has been drawn once, so apply may also
    // reach its parent.
    struct Change {
        const char* name;
        std::function<void(Label*)> apply;
    } changes[] = {
        {"text", [](Label* l) { l->setString("Score 99"); }},
        {"text colour", [](Label* l) { l->setTextColor(Color4B(255, 0, 0, 255)); }},
        {"outline", [](Label* l) { l->enableOutline(Color4B(0, 255, 0, 255), 4); }},
        {"outline colour only", [](Label* l) { l->enableOutline(Color4B(0, 0, 255, 255)); }},
        {"outline off", [](Label* l) { l->disableEffect(LabelEffect::OUTLINE); }},
        {"shadow", [](Label* l) { l->enableShadow(Color4B(0, 0, 0, 255), Size(4, -4)); }},
        {"glow", [](Label* l) { l->enableGlow(Color4B(255, 0, 255, 255)); }},
        {"node colour", [](Label* l) { l->setColor(Color3B(255, 0, 0)); }},
        {"opacity", [](Label* l) { l->setOpacity(90); }},
        {"parent opacity", [](Label* l) { l->getParent()->setOpacity(60); }},
        {"scale", [](Label* l) { l->setScale(1.3f); }},
        {"rotation", [](Label* l) { l->setRotation(10); }},
        {"font size", [](Label* l) { l->setSystemFontSize(40); }},
        {"part-pixel move", [](Label* l) { l->setPosition(l->getPosition() + Vec2(0.4f, 0.3f)); }},
        {"whole-pixel move", [](Label* l) { l->setPosition(l->getPosition() + Vec2(-37, 12)); }},
        {"alignment in a box",
         [](Label* l) {
             // The box is taller than one line of text, so aligning to the bottom visibly moves
             // it.
             l->setDimensions(300, 80);
             l->setVerticalAlignment(TextVAlignment::BOTTOM);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Node* holder = Node::create();
        // Passes the holder's opacity on to the label; without it the parent opacity case would
        // change nothing.
        holder->setCascadeOpacityEnabled(true);
        scene->addChild(holder);
        // A new holder and label for every change keep the changes from adding up.
        Label* l = Label::createWithTTF("Score 1234", kFont, 28);
        l->setPosition(Vec2(300.5f, 200.25f));
        // The outline is there from the start, so that the case that switches it off has something
        // to remove.
        l->enableOutline(Color4B(0, 0, 0, 255), 2);
        holder->addChild(l);
        // Has to come before the change: it leaves a kept picture of the old state, which is what
        // could wrongly be shown again.
        auto before = frame(true);
        c.apply(l);
        auto cached = frame(true);
        auto straight = frame(false);
        // Checks that the new frame is right, while the comparison with the earlier frame below
        // checks that it is new.
        Diff d = compare(*cached, *straight);
        EXPECT_LE(d.worst, 1);
        // The change shows at all, so a stale picture could not pass.
        EXPECT_GT(compare(*cached, *before).changed, 20);
        holder->removeFromParent();
    }
}

TEST_F(LabelPictureTest, LabelDrawnIntoTargetsOfDifferentScalesInTurn) {
    Label* l = Label::createWithTTF("Score 1234", kFont, 28);
    l->setPosition(Vec2(300, 200));
    l->enableOutline(Color4B(0, 0, 0, 255), 2);
    scene->addChild(l);
    // Halves the scene and flips it: x' = x / 2 and y' = 300 - y / 2, so the label at (300, 200)
    // lands at (150, 200).
    AffineTransform base{0.5, 0, 0, -0.5, 0, 300};
    // The second round draws at the small scale after a full-size frame, so the switch is tested
    // in both directions. A picture kept for one scale must not be stretched to serve the other.
    for (int round = 0; round < 2; ++round) {
        Renderer small(500, 300, base), smallStraight(500, 300, base);
        small.drawNode(scene, AffineTransform::IDENTITY);
        // Only the reference is drawn without pictures. The switch goes back on at once, so that
        // later drawing uses them again.
        Label::setTextPicturesEnabled(false);
        smallStraight.drawNode(scene, AffineTransform::IDENTITY);
        Label::setTextPicturesEnabled(true);
        EXPECT_LE(compare(small, smallStraight).worst, 1);
        auto cached = frame(true);
        auto straight = frame(false);
        EXPECT_LE(compare(*cached, *straight).worst, 1);
    }
}
