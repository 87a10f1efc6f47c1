/*
 * Covers the remaining widgets: buttons, control events, sliders, edit boxes, video, web views and
 * screen capture. Most tests put one widget into the fixture's running scene, feed it touches,
 * text or frames through TestDriver, and compare recorded events with an exact list. Target
 * collects control events and EditBoxCalls the edit box callbacks, while the journal and rendered
 * pixels show the effects that have no callback. Time moves only when a test steps frames, so the
 * order and number of events are repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Capture.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Widget.h"
#include "support/EditBoxCalls.h"

using namespace engine;
using namespace engine::extension;

namespace {

Sprite* box(float w, float h) {
    // A sprite without a picture, which serves as a plain block of the given size.
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, w, h));
    return s;
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    Scene* scene = nullptr;
};

// A Ref, so that it can be the target of a control. Tests create it with new, own that reference
// and release it when they are done.
class Target : public Ref {
public:
    std::vector<int> events;
    void onEvent(Ref*, Control::EventType e) { events.push_back(int(e)); }
};

using Typing = EditBoxCalls;

}  // namespace

TEST_F(WidgetTest, AMissingButtonPictureIsOneLogLineNamingIt) {
    // The two passes cover two ways of building the picture again: switching to scale 9, and
    // loading the same name once more.
    for (bool scale9 : {false, true}) {
        SCOPED_TRACE(scale9);
        Journal::instance().clear("log");
        ui::Button* b = ui::Button::create("missing_face.png");
        ASSERT_NE(b, nullptr);
        // Creating the button may already have logged the missing picture. Clearing again makes
        // the lines counted below come from the second step alone.
        Journal::instance().clear("log");
        if (scale9) b->setScale9Enabled(true);
        if (!scale9) b->loadTextureNormal("missing_face.png");
        EXPECT_NE(b->getRendererNormal(), nullptr);
        // The whole list is compared, so a repeated line fails the test just as a missing one
        // does.
        EXPECT_EQ(
            Journal::instance().lines("log"),
            std::vector<std::string>{"Button: picture \"missing_face.png\" missing, showing a placeholder"});
    }
}

TEST_F(WidgetTest, ButtonEventsBeganMovedEndedCancelled) {
    ui::Button* b = ui::Button::create("missing_n.png", "missing_p.png");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->getRendererNormal(), nullptr);  // a placeholder stands in
    // Scale 9 is on before the size is set, so that the 200 by 80 given here counts and not the
    // size of the placeholder.
    b->setScale9Enabled(true);
    b->setContentSize(Size(200, 80));
    b->setPosition(500, 500);  // 400..600 × 460..540
    scene->addChild(b);
    std::vector<int> events;
    b->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType t) { events.push_back(int(t)); });
    TestDriver::touchDown(1, Vec2(500, 500));
    TestDriver::step();
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_TRUE(b->getRendererClicked()->isVisible());
    TestDriver::touchMove(1, Vec2(510, 505));
    TestDriver::step();
    TestDriver::touchUp(1, Vec2(510, 505));
    TestDriver::step();
    // The numbers are the event types in order: 0 began, 1 moved, 2 ended.
    EXPECT_EQ(events, (std::vector<int>{0, 1, 2}));
    events.clear();
    TestDriver::touchDown(1, Vec2(500, 500));
    TestDriver::step();
    TestDriver::touchMove(1, Vec2(900, 900));
    TestDriver::step();
    TestDriver::touchUp(1, Vec2(900, 900));  // released off the button
    TestDriver::step();
    // Moving off the button still reports a move, but letting go there gives 3, cancelled, in
    // place of 2.
    EXPECT_EQ(events, (std::vector<int>{0, 1, 3}));
    events.clear();
    // A disabled button must stay silent, even though the tap hits its middle.
    b->setEnabled(false);
    TestDriver::tap(Vec2(500, 500));
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, ControlButtonSendsToTargetMembers) {
    Scale9Sprite* bg = Scale9Sprite::create();
    ControlButton* b = ControlButton::create(bg);
    ASSERT_NE(b, nullptr);
    // The background is not to dictate the size, so the control takes the preferred 100 by 60.
    b->setAdjustBackgroundImage(false);
    b->setPreferredSize(Size(100, 60));
    EXPECT_EQ(b->getContentSize(), Size(100, 60));
    // Without the zoom the button keeps its extent while pressed, and the points chosen below stay
    // clearly inside or outside.
    b->setZoomOnTouchDown(false);
    b->setPosition(300, 300);  // 250..350 × 270..330
    scene->addChild(b);
    Target* t = new Target();
    // The event types are flags and can be joined with |. Only the ones named here may reach the
    // target, which the drag below checks by passing through two others.
    b->addTargetWithActionForControlEvents(t, cccontrol_selector(Target::onEvent),
                                           Control::EventType::TOUCH_DOWN | Control::EventType::DRAG_OUTSIDE |
                                               Control::EventType::TOUCH_UP_INSIDE);
    TestDriver::tap(Vec2(300, 300));
    EXPECT_EQ(t->events, (std::vector<int>{int(Control::EventType::TOUCH_DOWN),
                                           int(Control::EventType::TOUCH_UP_INSIDE)}));
    t->events.clear();
    TestDriver::touchDown(2, Vec2(300, 300));
    TestDriver::step();
    TestDriver::touchMove(2, Vec2(500, 300));  // leaves: drag-exit (not asked for)
    TestDriver::step();
    TestDriver::touchMove(2, Vec2(520, 300));  // outside: drag-outside
    TestDriver::step();
    TestDriver::touchUp(2, Vec2(520, 300));  // up outside (not asked for)
    TestDriver::step();
    // The move that leaves the button and the release outside are missing from the list because
    // they were not subscribed to.
    EXPECT_EQ(t->events,
              (std::vector<int>{int(Control::EventType::TOUCH_DOWN), int(Control::EventType::DRAG_OUTSIDE)}));
    t->events.clear();
    b->setEnabled(false);
    TestDriver::tap(Vec2(300, 300));
    EXPECT_TRUE(t->events.empty());
    // Gives back the reference from new; the test holds no other.
    t->release();
}

TEST_F(WidgetTest, SliderValueStaysInRangeAndEveryChangeIsReported) {
    ControlSlider* s = ControlSlider::create(box(200, 20), box(200, 20), box(20, 30));
    ASSERT_NE(s, nullptr);
    Target* t = new Target();
    s->addTargetWithActionForControlEvents(t, cccontrol_selector(Target::onEvent),
                                           Control::EventType::VALUE_CHANGED);
    s->setMinimumValue(1);
    s->setMaximumValue(10);
    // Setting the limits can report changes of its own, so counting starts only from here.
    t->events.clear();
    s->setValue(5);
    EXPECT_EQ(s->getValue(), 5);
    EXPECT_EQ(t->events.size(), 1u);
    s->setValue(42);
    EXPECT_EQ(s->getValue(), 10);
    s->setValue(-3);
    EXPECT_EQ(s->getValue(), 1);
    // One event for each of the three setValue calls, including the two whose value was clamped.
    EXPECT_EQ(t->events.size(), 3u);
    s->setMaximumValue(0);  // below the minimum: the minimum stays
    EXPECT_EQ(s->getMinimumValue(), 1);
    EXPECT_EQ(s->getMaximumValue(), 1);
    EXPECT_EQ(s->getValue(), 1);
    // The range had collapsed to 1..1, so the maximum has to rise before 2.5 can be held.
    s->setMaximumValue(3);
    s->setValue(2.5f);
    EXPECT_EQ(s->getValue(), 2.5f);
    EXPECT_EQ(s->getMaximumValue(), 3);

    // Dragging: the slider sits at 400..600.
    s->setPosition(500, 500);
    scene->addChild(s);
    t->events.clear();
    TestDriver::touchDown(1, Vec2(450, 500));  // a quarter: 1 + 0.25 × 2
    TestDriver::step();
    EXPECT_FLOAT_EQ(s->getValue(), 1.5f);
    // 100 points beyond the right end of the slider, so the value stops at the maximum of 3.
    TestDriver::touchMove(1, Vec2(700, 500));
    TestDriver::step();
    EXPECT_EQ(s->getValue(), 3);
    TestDriver::touchUp(1, Vec2(700, 500));
    TestDriver::step();
    // One change for the press and one for the move; the release adds none.
    EXPECT_EQ(t->events.size(), 2u);
    t->release();
}

TEST_F(WidgetTest, EditBoxTypingMaxLengthAndPassword) {
    ui::EditBox* e = ui::EditBox::create(Size(300, 60), Scale9Sprite::create());
    ASSERT_NE(e, nullptr);
    Typing d;
    e->setDelegate(&d);
    // The limit counts characters, not bytes. Of the five three-byte syllables typed below, four
    // are kept, which is 12 bytes.
    e->setMaxLength(4);
    e->setFontColor(Color4B(0, 0, 0, 0));
    e->setPosition(500, 500);
    scene->addChild(e);
    // Typing without a focused box is reported as false, which is why the box is tapped before the
    // next attempt.
    EXPECT_FALSE(TestDriver::typeText("nobody focused"));
    TestDriver::tap(Vec2(500, 500));
    EXPECT_TRUE(e->isEditing());
    ASSERT_TRUE(
        TestDriver::typeText("\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc\xeb\xa7\x88"));  // five
    EXPECT_STREQ(e->getText(), "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc");
    // One typeText call runs through a whole editing session, so the box is no longer editing
    // afterwards. The text reported as changed is already the shortened one.
    EXPECT_EQ(d.calls,
              (std::vector<std::string>{"began", std::string("changed:") + e->getText(), "ended", "return"}));
    EXPECT_FALSE(e->isEditing());
    e->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    e->setText("abc");
    // The display shows one filled circle, three bytes in UTF-8, for each character, while getText
    // still returns the real text.
    EXPECT_EQ(e->getDisplayedText(), "\xe2\x97\x8f\xe2\x97\x8f\xe2\x97\x8f");
    EXPECT_STREQ(e->getText(), "abc");
}

// Text that is not UTF-8 is made well-formed before it is counted, so the cap always holds.
TEST_F(WidgetTest, EditBoxCapsIllFormedTextAfterReplacingItsBadBytes) {
    // This is U+FFFD, the replacement character. It is three bytes long, as is the syllable below
    // it.
    const std::string R = "\xef\xbf\xbd";
    const std::string ga = "\xea\xb0\x80";
    std::string big;
    for (int i = 0; i < 34000; ++i) big += ga;  // 102 KB
    std::string hundred;
    for (int i = 0; i < 100; ++i) hundred += ga;
    // How many replacements appear depends on the kind of damage: a sequence cut after two bytes
    // gives one, while the three bytes of a surrogate and the two of the overlong form give one
    // each. In the last case the replacement takes one of the 100 places, and substr(3) drops one
    // syllable to make room: 1 + 99.
    struct Case {
        const char* what;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"0xFF", ga + "\xff", ga + R},
        {"a cut sequence", ga + "\xea\xb0", ga + R},
        {"a surrogate", "\xed\xa0\x80", R + R + R},
        {"an overlong form", "a\xc0\xaf", "a" + R + R},
        {"100 KB and one bad byte", big + "\xff", hundred},
        {"one bad byte and 100 KB", "\xff" + big, R + hundred.substr(3)},
    };
    ui::EditBox* e = ui::EditBox::create(Size(300, 60), Scale9Sprite::create());
    ASSERT_NE(e, nullptr);
    Typing d;
    e->setDelegate(&d);
    e->setMaxLength(100);
    scene->addChild(e);
    // The box is reused for the six cases without being emptied, so each one also checks that new
    // text replaces the old instead of adding to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.calls.clear();
        e->typeText(c.typed);
        EXPECT_EQ(e->getText(), c.kept);
        EXPECT_EQ(e->getTextLabel()->getString(), c.kept);
        ASSERT_FALSE(d.calls.empty());
        // The first call is the start of editing, so the change is found at index 1.
        EXPECT_EQ(d.calls[1], "changed:" + c.kept) << "the delegate hears the text kept";
        // Text set by the program has to pass the same repair and the same cap as typed text.
        e->setText(c.typed.c_str());
        EXPECT_EQ(e->getText(), c.kept);
    }
}

TEST_F(WidgetTest, VideoEventsOnTheVirtualClock) {
    ui::VideoPlayer* v = ui::VideoPlayer::create();
    scene->addChild(v);
    std::vector<int> events;
    v->addEventListener([&](Ref*, ui::VideoPlayer::EventType t) { events.push_back(int(t)); });
    v->setFileName("logo.mp4");
    // The length is set before play so that the end falls at a known frame.
    TestDriver::setVideoDuration(1.0f);
    v->play();
    EXPECT_EQ(events, (std::vector<int>{0}));
    EXPECT_TRUE(v->isPlaying());
    // Half a second in, the video of one second must still be running. The 31 frames after that
    // bring it to 61, just past its end, where 3 is reported.
    TestDriver::step(30);
    EXPECT_EQ(events.size(), 1u);
    TestDriver::step(31);
    EXPECT_EQ(events, (std::vector<int>{0, 3}));
    EXPECT_FALSE(v->isPlaying());

    events.clear();
    v->play();
    v->pause();
    v->resume();
    TestDriver::endVideo();
    // Resuming reports 0, the same as starting. The video is ended by hand here instead of by
    // stepping frames.
    EXPECT_EQ(events, (std::vector<int>{0, 1, 0, 3}));
    v->play();
    v->stop();
    EXPECT_EQ(events.back(), 2);
}

TEST_F(WidgetTest, WebViewKeepsTheUrlAndFollowsItsLayersVisibility) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    ui::WebView* w = ui::WebView::create();
    w->setContentSize(Size(400, 300));
    layer->addChild(w);
    w->loadURL("https://example.invalid/notice");
    EXPECT_EQ(w->getURL(), "https://example.invalid/notice");
    EXPECT_TRUE(TestDriver::journalContains("webview", "load https://example.invalid/notice"));
    EXPECT_TRUE(w->isShownOnScreen());
    // Only the parent is hidden and the web view's own flag stays as it was, so the answer has to
    // take the ancestors into account.
    layer->setVisible(false);
    EXPECT_FALSE(w->isShownOnScreen());
    // Shown again first, so that the next check depends on the removal alone.
    layer->setVisible(true);
    w->removeFromParentAndCleanup(false);
    EXPECT_FALSE(w->isShownOnScreen());
}

// Dark pixels (the stand-in's ink, not its light ground) along the web view's middle row.
static int inkAcrossTheMiddle(ui::WebView* w) {
    // The rendered frame belongs to the caller, and the unique_ptr frees it. The bounding box
    // below is in the parent's coordinates and is used as scene coordinates, so the web view must
    // be a direct child of an untransformed scene.
    std::unique_ptr<Renderer> frame(Director::getInstance()->renderScene());
    const Rect box = w->getBoundingBox();
    int ink = 0;
    // Four points are left out at either side, so that the border of the box is not counted.
    for (float x = box.getMinX() + 4; x < box.getMaxX() - 4; x += 1) {
        const Color4B c = frame->pixelAtPoint(Vec2(x, box.getMidY()));
        // All three channels must be dark; a strong single colour does not count as ink.
        if (c.r < 150 && c.g < 150 && c.b < 150) ++ink;
    }
    return ink;
}

TEST_F(WidgetTest, WebViewShowsItsPageAddressAndNothingForABlankPage) {
    ui::WebView* w = ui::WebView::create();
    w->setContentSize(Size(800, 300));
    w->setPosition(960, 540);
    scene->addChild(w);
    w->loadURL("about:blank");
    EXPECT_EQ(inkAcrossTheMiddle(w), 0);
    w->loadURL("https://example.invalid/noti/system.htm");
    // The exact number depends on how the letters fall on this row, so a low threshold is enough
    // to tell text from an empty page.
    EXPECT_GT(inkAcrossTheMiddle(w), 20);
}

TEST_F(WidgetTest, ScreenCaptureWritesTheNextFrame) {
    Sprite* s = box(100, 100);
    s->setColor(Color3B(255, 0, 0));
    s->setPosition(960, 540);
    scene->addChild(s);
    bool called = false, success = false;
    std::string path;
    // The request only registers the callback. The picture is taken with the next frame, so the
    // callback has not run yet when the call returns.
    utils::captureScreen([&](bool ok, const std::string& p) {
        called = true;
        success = ok;
        path = p;
    });
    EXPECT_FALSE(called);
    TestDriver::step();
    // Fatal, since the flag and the path mean nothing until the callback has run.
    ASSERT_TRUE(called);
    EXPECT_TRUE(success);
    EXPECT_EQ(path, FileUtils::getInstance()->getWritablePath() + "screenshot.png");
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(path));
    EXPECT_EQ(TestDriver::pixelAt(Vec2(960, 540)), Color4B(255, 0, 0, 255));
    EXPECT_EQ(TestDriver::nodePixelAt(s, Vec2(960, 540)), Color4B(255, 0, 0, 255));
    // Drawing the node by itself leaves the rest transparent, whereas the whole scene has an
    // opaque background.
    EXPECT_EQ(TestDriver::nodePixelAt(s, Vec2(100, 100)).a, 0);
    EXPECT_TRUE(TestDriver::renderNodeToPNG(s, TestDriver::writablePath() + "node.png"));
}
