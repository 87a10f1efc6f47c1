// Screenshots of the styled labels, the busy indicator over the modal layer and the text entry,
// each checked by pixel probes at the points their layout fixes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::Size;
using engine::TestDriver;
using engine::Vec2;

class WidgetShotsTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
    }
};

TEST_F(WidgetShotsTest, StyledLabels) {
    const int presets[] = {1, 3, 22, 94};
    for (int i = 0; i < 4; ++i) {
        LabelSprite* s =
            LabelSprite::create(GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png").c_str(), "Open",
                                LabelTypeManager::getInstance()->preset(presets[i]), false, Size(250, 80));
        ASSERT_NE(s, nullptr);
        s->setPosition(Vec2(360 + 400 * i, 540));
        scene->addChild(s);
    }
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("styled_labels.png", image));
    // Each button face (yellow) beside its caption, inside the button's border.
    for (int i = 0; i < 4; ++i) {
        const engine::Color4B face = pixel(image, 360 + 400 * i - 110, 540);
        EXPECT_GT(face.r, 200) << i;
        EXPECT_LT(face.b, 120) << i;
    }
}

TEST_F(WidgetShotsTest, BusyIndicatorOverTheModalLayer) {
    engine::LayerColor* under = engine::LayerColor::create(engine::Color4B(200, 60, 60, 255), 1920, 1080);
    scene->addChild(under);
    GCLoadingManager::getInstance()->showLoadingImage(1, "Loading");
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("busy_indicator.png", image));
    // The spinner's light disc at its centre (960, 98) over the red screen, the screen itself
    // undimmed (the busy layer is transparent).
    const engine::Color4B centre = pixel(image, 960, 98);
    EXPECT_GT(centre.g, 200);
    EXPECT_GT(centre.b, 200);
    EXPECT_EQ(pixel(image, 300, 700).r, 200);
}

struct Listener : GCEditBoxLayerDelegate {
    void complete(int, const std::string&) override {}
    void cancel(int) override {}
};

TEST_F(WidgetShotsTest, TextEntry) {
    Listener listener;
    GCEditBoxLayer::createEditBox(&listener, "abc", 5);
    TestDriver::step();
    GCEditBoxLayer* entry = nullptr;
    for (engine::Node* n : scene->getChildren())
        if (auto* e = dynamic_cast<GCEditBoxLayer*>(n)) entry = e;
    ASSERT_NE(entry, nullptr);
    engine::Image image;
    ASSERT_TRUE(shoot("text_entry.png", image));
    // The text box's centre: its picture's stretched middle, light cream.
    const Size boxSize = entry->getEditBox()->getContentSize();
    const Vec2 box = entry->getEditBox()->convertToWorldSpace(Vec2(boxSize.width / 2, boxSize.height / 2));
    const engine::Color4B inBox = pixel(image, int(box.x), int(box.y));
    EXPECT_GT(inBox.r, 200);
    EXPECT_GT(inBox.g, 200);
    EXPECT_GT(inBox.b, 180);
    // The OK button's face (yellow).
    engine::Node* ok = nullptr;
    std::function<void(engine::Node*)> find = [&](engine::Node* n) {
        for (engine::Node* c : n->getChildren()) {
            if (!ok && dynamic_cast<engine::extension::ControlButton*>(c)) ok = c;
            find(c);
        }
    };
    find(entry);
    ASSERT_NE(ok, nullptr);
    const Vec2 face = ok->convertToWorldSpace(Vec2(20, ok->getContentSize().height / 2));
    const engine::Color4B okPixel = pixel(image, int(face.x), int(face.y));
    EXPECT_GT(okPixel.r, 200);
    EXPECT_LT(okPixel.b, 120);
}

}  // namespace
