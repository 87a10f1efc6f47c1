// The framework's pickers: values by option, closing without a choice, the recommendation types by
// edition, and a screenshot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/TestDriver.h"
#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCPickerPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;
using Button = engine::extension::ControlButton;

// Drives the pickers with taps, key releases and direct item activation, and checks the number
// each one hands to its callback. The framed pickers are searched for buttons through their node
// tree, where the tag tells an option from the close button; the recommendation list is read
// through its scroll view instead, once per edition. Acting on a picker detaches it from the
// scene, so the tests retain it before the action and release it after reading its parent.
std::string text(int number) {
    return GCTextDb::getInstance()->getGameCenterText(number);
}

// The option buttons of a framed picker, top to bottom (the close button has tag -1).
std::vector<Button*> options(GCPopUp* picker) {
    std::vector<Button*> found;
    // Held in a std::function so that the lambda can call itself by name. The result follows child
    // order, not screen position, which is why checkValues compares the heights as well.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        for (engine::Node* c : n->getChildren()) {
            if (auto* b = dynamic_cast<Button*>(c))
                if (b->getTag() >= 0) found.push_back(b);
            walk(c);
        }
    };
    walk(picker->getBackground());
    return found;
}

// Looks only at direct children of the background, unlike options(), which goes to the full depth.
// Gives null when no button there has a negative tag, so the caller asserts before using it.
Button* closeButton(GCPopUp* picker) {
    for (engine::Node* c : picker->getBackground()->getChildren())
        if (auto* b = dynamic_cast<Button*>(c))
            if (b->getTag() < 0) return b;
    return nullptr;
}

// A position is given in the parent's space, so the parent does the conversion; the node must
// already have one.
Vec2 world(engine::Node* n) {
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

class PickerPopUpTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
    }
    template <class Picker>
    void checkValues(const std::vector<int>& values, const std::vector<int>& texts, float height) {
        // A picker closes on its first choice, so each option needs a fresh one: three values mean
        // three pickers with one tap each.
        for (size_t i = 0; i < values.size(); ++i) {
            std::vector<int> chosen;
            Picker* p = Picker::create([&](int v) { chosen.push_back(v); });
            ASSERT_NE(p, nullptr);
            scene->addChild(p);
            TestDriver::step();
            EXPECT_EQ(p->getBackground()->getContentSize().height, height);
            std::vector<Button*> buttons = options(p);
            // Fatal on purpose of the indexing below: a shorter list would make buttons[i] read
            // past its end.
            ASSERT_EQ(buttons.size(), values.size());
            EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(buttons[i]), text(texts[i]));
            // Y grows upwards, so the button before minus this one gives plus 130 only if the list
            // really runs from the top down. The first button has nothing before it.
            if (i > 0) {
                EXPECT_FLOAT_EQ(buttons[i - 1]->getPositionY() - buttons[i]->getPositionY(), 130);
            }
            // The tap takes the picker out of the scene, and without this reference p could be
            // gone when its parent is read.
            p->retain();
            TestDriver::tap(world(buttons[i]));
            // Comparing the whole vector also proves that the callback ran exactly once: the
            // second period option must leave {3}, not {3, 3}.
            EXPECT_EQ(chosen, std::vector<int>{values[i]});
            EXPECT_EQ(p->getParent(), nullptr);
            p->release();
        }
    }
};

TEST_F(PickerPopUpTest, OptionsHandTheirValuesFromTheTop) {
    // Values go by screen order, not by size: the second button from the top hands over 3 and
    // shows text 570.
    checkValues<GCRankingPeriod>({1, 3, 2}, {147, 570, 146}, 632);
    checkValues<GCRankingTarget>({0, 1}, {149, 148}, 500);
    checkValues<GCBoardFillter>({0, 1, 2}, {162, 163, 164}, 700);
    checkValues<GCFriendsManagerSortPopUp>({1, 2, 3, 4, 5, 6}, {118, 119, 117, 115, 120, 121}, 960);
    // One confirm sound for each option tapped over the four calls: 3 + 2 + 3 + 6 = 14.
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 14u);
}

TEST_F(PickerPopUpTest, CloseAndBackKeyChooseNothing) {
    int calls = 0;
    GCRankingPeriod* p = GCRankingPeriod::create([&](int) { ++calls; });
    scene->addChild(p);
    TestDriver::step();
    Button* close = closeButton(p);
    ASSERT_NE(close, nullptr);
    const engine::Size f = p->getBackground()->getContentSize();
    // Measured from the frame's top right corner. This picker's frame is 632 high, so the button
    // sits at y 592.
    EXPECT_EQ(close->getPosition(), Vec2(f.width - 30, f.height - 40));
    p->retain();
    TestDriver::tap(world(close));
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
    EXPECT_EQ(sounds("fx_ui_button"), 0u);

    GCBoardFillter* back = GCBoardFillter::create([&](int) { ++calls; });
    scene->addChild(back);
    TestDriver::step();
    back->retain();
    TestDriver::keyRelease(Key::KEY_BACK);
    // The key release is delivered with the next frame; without this step the picker would still
    // be open.
    TestDriver::step();
    EXPECT_EQ(back->getParent(), nullptr);
    back->release();
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    EXPECT_EQ(calls, 0);
    // Both ways of closing must take the picker off the shared back-key stack.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
}

TEST_F(PickerPopUpTest, RecommendationTypesByEdition) {
    // The types are the expected tags in row order. Japan leaves out 2, 3 and 10, Global leaves
    // out 9 and 10, and the two Korean editions have all ten.
    struct Case {
        int edition;
        std::vector<int> types;
    } cases[] = {
        {edition::Japan, {1, 4, 5, 6, 7, 8, 9}},
        {edition::Global, {1, 2, 3, 4, 5, 6, 7, 8}},
        {edition::Korea, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {edition::KoreaFree, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // Must come before create, so that the list is built for the edition being checked.
        edition::set(c.edition);
        std::vector<int> chosen;
        GCRecommendButtonListPopUp* p =
            GCRecommendButtonListPopUp::create([&](int v) { chosen.push_back(v); });
        ASSERT_NE(p, nullptr);
        scene->addChild(p);
        TestDriver::step();
        GCScrollView* list = p->getScrollView();
        ASSERT_EQ(list->getItemSize(), int(c.types.size()));
        std::vector<int> tags;
        engine::MenuItem* first = nullptr;
        for (int i = 0; i < list->getItemSize(); ++i) {
            // A list item is a wrapper around a single menu item, and that inner item carries the
            // type as its tag.
            engine::Node* menu = list->getItemIndex(i);
            ASSERT_EQ(menu->getChildren().size(), 1u);
            auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildren().at(0));
            ASSERT_NE(item, nullptr);
            if (!first) first = item;
            tags.push_back(item->getTag());
            EXPECT_TRUE(
                gctest::hasLabel(item, GCRecommendButtonListPopUp::getRecommendTypeString(item->getTag())));
        }
        EXPECT_EQ(tags, c.types);
        if (c.edition == edition::Korea) {
            // Taken while the picker is still in the scene; activating the row below removes it.
            engine::Image image;
            ASSERT_TRUE(shoot("popup_pickers.png", image));
            // The first row's picture (light blue) at the top of the list, under its label's left end.
            const Vec2 row = first->getParent()->convertToWorldSpace(first->getPosition());
            const engine::Color4B c4 = pixel(image, int(row.x) - 250, int(row.y));
            // A tolerance of 24 accepts red from 167 to 215, green from 200 to 248 and blue from
            // 226 up to the channel's limit of 255.
            EXPECT_NEAR(c4.r, 191, 24);
            EXPECT_NEAR(c4.g, 224, 24);
            EXPECT_NEAR(c4.b, 250, 24);
        }
        p->retain();
        // Runs the item's callback directly, without a touch. The first row is type 1 in all four
        // cases, hence the fixed {1}.
        first->activate();
        EXPECT_EQ(chosen, std::vector<int>{1});
        EXPECT_EQ(p->getParent(), nullptr);
        p->release();
    }
    // Type 2 and anything out of range read text 125.
    EXPECT_EQ(GCRecommendButtonListPopUp::getRecommendTypeString(2), text(125));
    // 0 and 11 are the nearest values outside 1 to 10, while 10 is the last one with a row and has
    // a text of its own.
    EXPECT_EQ(GCRecommendButtonListPopUp::getRecommendTypeString(0), text(125));
    EXPECT_EQ(GCRecommendButtonListPopUp::getRecommendTypeString(11), text(125));
    EXPECT_EQ(GCRecommendButtonListPopUp::getRecommendTypeString(10), text(299));
    EXPECT_EQ(GCRecommendButtonListPopUp::getRecommendTypeString(1), text(112));
    EXPECT_NE(text(125), "");
}

}  // namespace
