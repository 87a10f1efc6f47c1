// The text-entry popup and the message entry built on it: counters per edition, limits, the
// blanks cut into long runs, OK, cancel and the back key, and the message handed to the packets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using Key = engine::EventKeyboard::KeyCode;
using Event = engine::extension::Control::EventType;

// Opens the text-entry popup in a test scene and checks what it shows, what it reports and how it
// closes. A recording delegate keeps completions and cancellations with their tags, and the
// fixture searches the scene afresh for the popup, so a null result means it has left the tree.
// Button handlers are called directly, and the popup's absence is checked after the driver has
// stepped. The last test goes through the message entry instead, where the typed text ends up in
// the packet journal beside its recipient.
struct Listener : GCEditBoxLayerDelegate {
    std::vector<std::pair<int, std::string>> completed;
    std::vector<int> cancelled;
    void complete(int tag, const std::string& text) override { completed.push_back({tag, text}); }
    void cancel(int tag) override { cancelled.push_back(tag); }
};

class EditBoxTest : public GCSceneTest {
protected:
    // Null once the popup has closed, so a test may dereference the result only while one is open.
    GCEditBoxLayer* popup() const { return testsupport::findNode<GCEditBoxLayer>(scene); }
    // Types into the popup's box as the device keyboard does.
    void type(const std::string& text) {
        // The keyboard must be open on this box first, since typeText names no target. A failed
        // ASSERT here returns from this helper only; the calling test runs on.
        popup()->getEditBox()->openKeyboard();
        ASSERT_TRUE(TestDriver::typeText(text));
    }
    // googletest builds a new fixture for each test, so the recorded calls start empty.
    Listener listener;
};

// A positive limit replaces the edition's own, while 0 and -1 both fall back to it: 150 for
// Global, 100 for the other editions here. Japan's counter shows no maximum, yet its box still has
// one of 100.
TEST_F(EditBoxTest, CounterAndLimitPerEdition) {
    struct Case {
        edition::Type edition;
        int limit;
        const char* counter;
        int maxLength;
    } cases[] = {
        {edition::Korea, 0, "(0 / 100)", 100}, {edition::Global, 0, "(0 / 150)", 150},
        {edition::Japan, 0, "(0)", 100},       {edition::KoreaFree, 0, "(0 / 100)", 100},
        {edition::Korea, 12, "(0 / 12)", 12},  {edition::Korea, -1, "(0 / 100)", 100},
        {edition::Global, 12, "(0 / 12)", 12},
    };
    for (const Case& c : cases) {
        edition::set(c.edition);
        GCEditBoxLayer::createEditBoxWithMaxLength(&listener, c.limit, "", 5);
        GCEditBoxLayer* p = popup();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getTag(), 5);
        EXPECT_EQ(p->getLengthLabel()->getString(), c.counter) << c.edition << " " << c.limit;
        EXPECT_EQ(p->getEditBox()->getMaxLength(), c.maxLength) << c.edition << " " << c.limit;
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), p);
        // close reports nothing to the listener, which the check after the loop relies on. The
        // step lets the node leave the scene, so the next case finds its own popup and not this
        // one.
        p->close();
        TestDriver::step();
        EXPECT_EQ(popup(), nullptr);
    }
    EXPECT_TRUE(listener.completed.empty() && listener.cancelled.empty());
}

TEST_F(EditBoxTest, TheFrameAtTheTopWithItsCaptions) {
    GCEditBoxLayer::createEditBox(&listener, "", 5);
    GCEditBoxLayer* p = popup();
    ASSERT_NE(p, nullptr);
    TestDriver::step();
    // Downloaded texts 20 and 4 caption OK and cancel.
    const std::vector<std::string> captions = {GCTextDb::getInstance()->getGameCenterText(20),
                                               GCTextDb::getInstance()->getGameCenterText(4)};
    for (const std::string& caption : captions) {
        // Guards against a text missing from the database, which would leave hasLabel searching
        // for an empty string.
        ASSERT_FALSE(caption.empty());
        EXPECT_TRUE(gctest::hasLabel(p, caption)) << caption;
    }
    // The frame's top edge is 25 points below the screen's; it is centred across.
    engine::Node* frame = p->getEditBox()->getParent();
    EXPECT_EQ(frame->getContentSize(), engine::Size(1305, 346));
    // Half the width, 652.5 of 1305, at the full height of 346 is the middle of the frame's top
    // edge. In world points it lies at x 960 and y 1080 - 25 = 1055.
    const engine::Vec2 top = frame->convertToWorldSpace(engine::Vec2(652.5f, 346));
    EXPECT_FLOAT_EQ(top.x, 960);
    EXPECT_FLOAT_EQ(top.y, 1080 - 25);
}

TEST_F(EditBoxTest, OkHandsTheTextToTheListenerWithTheTag) {
    GCEditBoxLayer::createEditBox(&listener, "abc", 5);
    EXPECT_EQ(popup()->getLengthLabel()->getString(), "(3 / 100)");
    popup()->complete(nullptr, Event::TOUCH_UP_INSIDE);
    ASSERT_EQ(listener.completed.size(), 1u);
    EXPECT_EQ(listener.completed[0], std::make_pair(5, std::string("abc")));
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    // The back-key stack is already empty before the step, so a back key pressed now would not
    // reach the closing popup.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    TestDriver::step();
    EXPECT_EQ(popup(), nullptr);
}

// Empty text is refused: no completion, no confirm sound, and the popup stays open beneath a
// message. The pointer p is kept to show that it is the same popup and not a new one.
TEST_F(EditBoxTest, OkWithNothingTypedShowsTheMessageAndStays) {
    GCEditBoxLayer::createEditBox(&listener, "", 5);
    GCEditBoxLayer* p = popup();
    p->complete(nullptr, Event::TOUCH_UP_INSIDE);
    TestDriver::step();
    EXPECT_TRUE(listener.completed.empty());
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u);
    EXPECT_EQ(popup(), p);
    GCPopUp* message = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(message, nullptr);
    // The message is on top of the back-key stack: the back key reaches it first.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), message);
    TestDriver::keyRelease(Key::KEY_BACK);
    TestDriver::step(2);
    EXPECT_EQ(testsupport::findNode<GCPopUp>(scene), nullptr);
    // One back key closes the message alone; the popup beneath becomes the top of the stack again.
    EXPECT_EQ(popup(), p);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), p);
}

// The counter counts characters, not bytes: the ten typed first take 30 bytes and show as 10.
// Typing replaces the former text, so the 50 letters become 43, a blank and 7, which is 51 with
// the blank counted.
TEST_F(EditBoxTest, TypingCountsCharactersAndCutsLongRuns) {
    GCEditBoxLayer::createEditBox(&listener, "", 5);
    type("가나다라마바사아자차");  // ten characters of three bytes
    EXPECT_EQ(popup()->getLengthLabel()->getString(), "(10 / 100)");
    const std::string letters(50, 'a');
    type(letters);
    EXPECT_EQ(popup()->getString(), std::string(43, 'a') + " " + std::string(7, 'a'));
    EXPECT_EQ(popup()->getLengthLabel()->getString(), "(51 / 100)");
    // The device editor starts with what the popup shows.
    popup()->getEditBox()->openKeyboard();
    EXPECT_EQ(std::string(popup()->getEditBox()->getText()), popup()->getString());
    popup()->getEditBox()->closeKeyboard();
    popup()->complete(nullptr, Event::TOUCH_UP_INSIDE);
    ASSERT_EQ(listener.completed.size(), 1u);
    // Index 43 comes right after the first 43 letters, so the listener gets the text with its
    // blank and not as it was typed.
    EXPECT_EQ(listener.completed[0].second.size(), 51u);
    EXPECT_EQ(listener.completed[0].second[43], ' ');
}

TEST_F(EditBoxTest, CancelAndTheBackKey) {
    GCEditBoxLayer::createEditBox(&listener, "x", 5);
    popup()->cancel(nullptr, Event::TOUCH_UP_INSIDE);
    EXPECT_EQ(listener.cancelled, std::vector<int>{5});
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
    TestDriver::step();
    EXPECT_EQ(popup(), nullptr);
    // A key closes the popup without calling the listener: the counts of cancellations and of
    // negative sounds both stay at the one from the button above. KEY_F1 behaves as KEY_BACK does.
    for (Key key : {Key::KEY_BACK, Key::KEY_F1}) {
        GCEditBoxLayer::createEditBox(&listener, "x", 6);
        TestDriver::step();
        TestDriver::keyRelease(key);
        TestDriver::step(2);
        EXPECT_EQ(popup(), nullptr) << static_cast<int>(key);
    }
    EXPECT_EQ(listener.cancelled.size(), 1u);
    EXPECT_TRUE(listener.completed.empty());
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
    // No listener: the buttons still close the popup.
    GCEditBoxLayer::createEditBox(nullptr, "x", 7);
    popup()->complete(nullptr, Event::TOUCH_UP_INSIDE);
    TestDriver::step();
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(EditBoxTest, AMessageIsSentOnceForTheLastRecipient) {
    GCCommonUtil* util = GCCommonUtil::getInstance();
    int replies = 0;
    util->sendMessage("A", [&](engine::Ref*) { ++replies; });
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getTag(), 9);
    type("hello");
    popup()->complete(nullptr, Event::TOUCH_UP_INSIDE);
    TestDriver::step();
    // A reference to the live journal, so packets sent further down appear in it without a second
    // fetch.
    const auto& sent = GCPacketUtil::getInstance()->journal();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].function, "requestSendMessage");
    EXPECT_EQ(sent[0].args.at(0), "A");
    EXPECT_EQ(sent[0].args.at(1), "hello");
    ASSERT_TRUE(sent[0].callback);
    // Answers the recorded packet by hand; the callback given to sendMessage must have travelled
    // with it.
    sent[0].callback(nullptr);
    EXPECT_EQ(replies, 1);

    // A cancelled, then B: one more message, for B.
    util->sendMessage("A", nullptr);
    popup()->cancel(nullptr, Event::TOUCH_UP_INSIDE);
    TestDriver::step();
    // Adds 10 where the first callback adds 1, so the total of 11 shows that each ran once. Had
    // the callback for A run again in place of this one, the total would be 2.
    util->sendMessage("B", [&](engine::Ref*) { replies += 10; });
    type("second");
    popup()->complete(nullptr, Event::TOUCH_UP_INSIDE);
    TestDriver::step();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].args.at(0), "B");
    EXPECT_EQ(sent[1].args.at(1), "second");
    sent[1].callback(nullptr);
    EXPECT_EQ(replies, 11);

    // An empty OK sends nothing; 50 letters arrive with a blank after the 43rd.
    util->sendMessage("C", nullptr);
    // The popup stays open after the refused OK, so the message to C can still be typed and sent
    // from it.
    popup()->complete(nullptr, Event::TOUCH_UP_INSIDE);
    EXPECT_EQ(sent.size(), 2u);
    type(std::string(50, 'z'));
    popup()->complete(nullptr, Event::TOUCH_UP_INSIDE);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].args.at(0), "C");
    EXPECT_EQ(sent[2].args.at(1), std::string(43, 'z') + " " + std::string(7, 'z'));
}

}  // namespace
