// Menu items from frame names and the fitting functions.
#include <gtest/gtest.h>

#include "base/util/NodeHelper.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "src/support/Pictures.h"

using namespace engine;

namespace {

class NodeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        // One frame per name of the convention, each of its own size so the tests can tell them apart.
        addFrame("btn_test.png", 40, 20);
        addFrame("btn_test_p.png", 41, 21);
        addFrame("btn_test_d.png", 42, 22);
        addFrame("tgl_on.png", 30, 30);
        addFrame("tgl_off.png", 31, 31);
    }
    void TearDown() override { SpriteFrameCache::getInstance()->removeSpriteFrames(); }
    static void addFrame(const std::string& name, int w, int h) {
        Texture2D* t = testsupport::makeTexture(w, h, Color4B(10, 20, 30, 255));
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, w, h)),
                                                        name);
    }
    static Size sizeOf(Node* n) { return n ? n->getContentSize() : Size(-1, -1); }
};

TEST_F(NodeHelperTest, SpriteMenuItemUsesTheNormalAndPressedFrames) {
    int calls = 0;
    Ref* sender = nullptr;
    MenuItemSprite* item = SpriteMenuItem("btn_test", [&](Ref* s) {
        ++calls;
        sender = s;
    });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(sizeOf(item->getNormalImage()), Size(40, 20));
    EXPECT_EQ(sizeOf(item->getSelectedImage()), Size(41, 21));
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    item->activate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, item) << "the callback takes the item";
}

TEST_F(NodeHelperTest, SpriteMenuItemWithDisabledAddsTheDisabledFrame) {
    MenuItemSprite* item = SpriteMenuItemWithDisabled("btn_test", nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(sizeOf(item->getNormalImage()), Size(40, 20));
    EXPECT_EQ(sizeOf(item->getSelectedImage()), Size(41, 21));
    EXPECT_EQ(sizeOf(item->getDisabledImage()), Size(42, 22));
}

TEST_F(NodeHelperTest, ToggleStartsOnTheFirstStateAndCallsBackOnEveryToggle) {
    int calls = 0;
    MenuItemToggle* toggle = ToggleMenuItem("tgl_on", "tgl_off", [&](Ref*) { ++calls; });
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(toggle->getSubItems().size(), 2u);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    auto* first = dynamic_cast<MenuItemSprite*>(toggle->getSubItems().at(0));
    auto* second = dynamic_cast<MenuItemSprite*>(toggle->getSubItems().at(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(sizeOf(first->getNormalImage()), Size(30, 30));
    EXPECT_EQ(first->getSelectedImage(), nullptr) << "each state has a normal image only";
    EXPECT_EQ(sizeOf(second->getNormalImage()), Size(31, 31));
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeHelperTest, EmptyMenuItemIsTransparentOfTheGivenSize) {
    MenuItemSprite* item = EmptyMenuItem("card", Size(120, 80), nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getName(), "card");
    EXPECT_EQ(item->getContentSize(), Size(120, 80));
    for (Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
        auto* layer = dynamic_cast<LayerColor*>(image);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getContentSize(), Size(120, 80));
        EXPECT_EQ(layer->getOpacity(), 0);
    }
}

TEST(ButtonNameTest, IsTheFramesNameWithoutFolderAndPng) {
    const struct {
        const char* frame;
        const char* name;
    } cases[] = {
        {"popup_btn_ok.png", "popup_btn_ok"},
        {"popup_btn_ok", "popup_btn_ok"},
        {"gc/17/btn_basic_normal.png", "btn_basic_normal"},
        {"/res/system/bg_btn_check_normal.png", "bg_btn_check_normal"},
        {"icon.png.png", "icon.png"},
        {"png", "png"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ButtonName(c.frame), c.name) << c.frame;
}

TEST_F(NodeHelperTest, ButtonsAreNamedAfterTheirFrame) {
    EXPECT_EQ(SpriteMenuItem("btn_test", nullptr)->getName(), "btn_test");
    EXPECT_EQ(SpriteMenuItemWithDisabled("btn_test", nullptr)->getName(), "btn_test");
    EXPECT_EQ(ToggleMenuItem("tgl_on", "tgl_off", nullptr)->getName(), "tgl_on")
        << "a toggle its first state's";
    MenuItemSprite* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName("btn_test.png"), nullptr);
    EXPECT_EQ(NamedButton(item, "sheet/btn_test.png"), item);
    EXPECT_EQ(item->getName(), "btn_test");
    NamedButton(item, "btn_test.png", "2");
    EXPECT_EQ(item->getName(), "btn_test_2") << "a suffix tells buttons of one frame apart";
    EXPECT_EQ(NamedButton(static_cast<MenuItem*>(nullptr), "btn_test.png"), nullptr);
}

TEST_F(NodeHelperTest, FramePairMenuItemShowsBothFramesUnderTheNormalOnesName) {
    int calls = 0;
    MenuItemSprite* item = FramePairMenuItem("tgl_on.png", "tgl_off.png", [&](Ref*) { ++calls; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getName(), "tgl_on");
    EXPECT_EQ(sizeOf(item->getNormalImage()), Size(30, 30));
    EXPECT_EQ(sizeOf(item->getSelectedImage()), Size(31, 31));
    item->activate();
    EXPECT_EQ(calls, 1);
    MenuItemSprite* alone = FramePairMenuItem("btn_test.png", "");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getSelectedImage(), nullptr) << "no pressed frame given, none shown";
    EXPECT_EQ(FramePairMenuItem("btn_missing.png", "btn_test.png"), nullptr);
}

struct FitCase {
    const char* fn;
    Size content;
    Size box;
    float sx, sy;
};

TEST_F(NodeHelperTest, FittingScalesByTheBox) {
    const FitCase cases[] = {
        {"FitNode", {200, 100}, {100, 100}, 0.5f, 1.0f},
        {"FitNodeRelative", {200, 100}, {100, 100}, 0.5f, 0.5f},
        {"FitNodeRelative", {100, 400}, {100, 100}, 0.25f, 0.25f},
        {"FitNodeByWidth", {200, 100}, {50, 0}, 0.25f, 0.25f},
        {"FitNodeByHeight", {200, 100}, {0, 300}, 3.0f, 3.0f},
        {"FitNode", {64, 32}, {128, 128}, 2.0f, 4.0f},
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        n->setContentSize(c.content);
        std::string fn = c.fn;
        if (fn == "FitNode") FitNode(n, c.box);
        if (fn == "FitNodeRelative") FitNodeRelative(n, c.box);
        if (fn == "FitNodeByWidth") FitNodeByWidth(n, c.box.width);
        if (fn == "FitNodeByHeight") FitNodeByHeight(n, c.box.height);
        EXPECT_FLOAT_EQ(n->getScaleX(), c.sx) << fn;
        EXPECT_FLOAT_EQ(n->getScaleY(), c.sy) << fn;
    }
}

TEST_F(NodeHelperTest, ANullNodeOnlyLogs) {
    FitNode(nullptr, Size(1, 1));
    FitNodeRelative(nullptr, Size(1, 1));
    FitNodeByWidth(nullptr, 1);
    FitNodeByHeight(nullptr, 1);
    EXPECT_TRUE(TestDriver::journalContains("log", "game: cc_helper: FitNode: node is null"));
    EXPECT_TRUE(TestDriver::journalContains("log", "game: cc_helper: FitNodeRelative: node is null"));
    EXPECT_TRUE(TestDriver::journalContains("log", "game: cc_helper: FitNodeByWidth: node is null"));
    EXPECT_TRUE(TestDriver::journalContains("log", "game: cc_helper: FitNodeByHeight: node is null"));
}

}  // namespace
