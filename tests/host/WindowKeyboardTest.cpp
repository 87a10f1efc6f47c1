// The window's keyboard types into the focused text field as a platform's keyboard does: text on
// its end within its length, Backspace a character off, Return ending the entry; with no field
// focused it does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/ui/EditBox.h"
#include "host/Window.h"
#include "support/EditBoxCalls.h"

namespace {

using namespace engine;

// Drives the host keyboard functions against one edit box in a running scene and checks the box's
// text and the delegate calls it makes. The functions name no target, so a test first taps the box
// or opens its keyboard to make it the one being edited. SetUp resets the engine before building
// the scene, and TearDown resets it again while the delegate, a member of the fixture, still
// exists.
class WindowKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        box = ui::EditBox::create(Size(300, 60), Scale9Sprite::create());
        box->setDelegate(&entry);
        box->setPosition(500, 500);
        scene->addChild(box);
    }
    void TearDown() override { TestDriver::reset(); }
    ui::EditBox* box = nullptr;
    EditBoxCalls entry;
};

TEST_F(WindowKeyboardTest, TypesIntoTheFocusedFieldAndReturnEndsTheEntry) {
    box->setText("a");
    host::keyboard::type("nobody");
    host::keyboard::erase();
    host::keyboard::enter();
    EXPECT_STREQ(box->getText(), "a") << "no field focused";
    EXPECT_TRUE(entry.calls.empty());

    TestDriver::tap(Vec2(500, 500));
    ASSERT_TRUE(box->isEditing());
    host::keyboard::type("\xea\xb0\x80");  // 가
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \x8c escape.
    host::keyboard::type(
        "\xea\xb2\x8c"
        "b");  // 게b
    EXPECT_STREQ(box->getText(),
                 "a\xea\xb0\x80\xea\xb2\x8c"
                 "b");
    host::keyboard::erase();
    host::keyboard::erase();
    EXPECT_STREQ(box->getText(), "a\xea\xb0\x80") << "a whole character off each time";
    EXPECT_TRUE(box->isEditing());
    host::keyboard::enter();
    EXPECT_FALSE(box->isEditing());
    EXPECT_STREQ(box->getText(), "a\xea\xb0\x80");
    // Three typed characters and two erasures give a single "changed", sent with the final text
    // when the entry ends.
    EXPECT_EQ(entry.calls, (std::vector<std::string>{"began", "changed:a\xea\xb0\x80", "ended", "return"}));
}

TEST_F(WindowKeyboardTest, KeepsTheFieldsLengthAndErasesNothingFromAnEmptyField) {
    box->setMaxLength(3);
    box->openKeyboard();
    host::keyboard::erase();
    EXPECT_STREQ(box->getText(), "");
    // With a limit of 3, "ab" fits, "cd" is cut to "c", and "e" is dropped whole.
    for (const char* typed : {"ab", "cd", "e"}) host::keyboard::type(typed);
    EXPECT_STREQ(box->getText(), "abc");
    host::keyboard::erase();
    host::keyboard::type("\xff");
    EXPECT_STREQ(box->getText(), "ab\xef\xbf\xbd") << "a bad byte typed is one replacement character";
}

}  // namespace
