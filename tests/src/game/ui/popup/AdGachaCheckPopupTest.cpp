// The ad gacha confirmation: the advertisement button calls back, then the window goes; the information
// button opens its page and stays; the back key closes without the callback; the table stays centred.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "engine/Director.h"
#include "game/ui/popup/AdGachaCheckPopup.h"
#include "src/platform/PlatformTestUtil.h"

using engine::TestDriver;

namespace {

// Each test opens the popup, acts on it through named nodes or its key handler, and judges it by
// the callback count, the journal of sounds and opened pages, and whether it still lies on the
// scene. SetUp writes the dictionary before a popup exists, because the information button's
// address comes from there. The layout test goes another way: it creates the popup without adding
// it and compares node positions with the table rectangle at two window sizes.
class AdGachaCheckPopupTest : public NoticePopupFixture {
protected:
    void SetUp() override {
        NoticePopupFixture::SetUp();
        writeDictionary({{"jp_adgacha_title", "Ad gacha"},
                         {"jp_adgacha_desc_1", "Watch a video"},
                         {"jp_adgacha_desc_2", "and draw once"},
                         {"jp_adgacha_desc_3", "Once a day"},
                         {"jp_adgacha_info_url", "https://ads.example/info"}});
    }
    // A failed creation is reported here and null is handed back, so each caller still needs its
    // own ASSERT_NE before touching the popup. The step runs one frame with the popup on the
    // scene.
    AdGachaCheckPopup* open(const engine::ccMenuCallback& callback) {
        AdGachaCheckPopup* popup = AdGachaCheckPopup::create(callback);
        EXPECT_NE(popup, nullptr);
        if (popup) scene->addChild(popup);
        TestDriver::step();
        return popup;
    }
};

TEST_F(AdGachaCheckPopupTest, AdButtonCallsBackThenCloses) {
    for (const bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "callback" : "empty callback");
        // Cleared before the popup opens, so the single sound 32 expected below covers the opening
        // and the press together.
        TestDriver::clearJournal();
        int calls = 0;
        bool onSceneWhenCalled = false;
        engine::Ref* argument = nullptr;
        // Declared ahead of the lambda, which captures it by reference: open() needs the callback
        // first and yields the popup afterwards, so the pointer is set by the time the button is
        // pressed.
        AdGachaCheckPopup* popup = nullptr;
        engine::ccMenuCallback callback;
        if (withCallback)
            callback = [&](engine::Ref* sender) {
                ++calls;
                argument = sender;
                onSceneWhenCalled = onScene(popup);
            };
        popup = open(callback);
        ASSERT_NE(popup, nullptr);
        // Looked up before the press because closing takes the popup away; afterwards the pointer
        // is only compared with the sender, not followed.
        engine::Node* button = named(popup, "popup_btn_ad");
        ASSERT_NE(button, nullptr);
        press(popup, "popup_btn_ad");
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        if (withCallback) {
            EXPECT_TRUE(onSceneWhenCalled) << "called before the window goes";
            EXPECT_EQ(argument, button) << "with the sender";
        }
        EXPECT_EQ(sounds(32), 1);
        EXPECT_FALSE(onScene(popup)) << "gone at once, without animation";
    }
}

TEST_F(AdGachaCheckPopupTest, BackKeyClosesWithoutTheCallback) {
    int calls = 0;
    AdGachaCheckPopup* popup = open([&](engine::Ref*) { ++calls; });
    ASSERT_NE(popup, nullptr);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_F1, nullptr);
    EXPECT_TRUE(onScene(popup)) << "other keys are ignored";
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_FALSE(onScene(popup));
    EXPECT_EQ(calls, 0);
}

TEST_F(AdGachaCheckPopupTest, InformationOpensThePageAndStays) {
    int calls = 0;
    AdGachaCheckPopup* popup = open([&](engine::Ref*) { ++calls; });
    ASSERT_NE(popup, nullptr);
    TestDriver::clearJournal();
    // Three presses must give three openings, so a button that went dead after its first use would
    // fail here.
    for (int i = 0; i < 3; ++i) press(popup, "popup_info");
    EXPECT_EQ(opened(), std::vector<std::string>(3, "https://ads.example/info"));
    EXPECT_TRUE(TestDriver::journal("audio").empty()) << "no sound";
    EXPECT_EQ(calls, 0) << "no advertisement";
    EXPECT_TRUE(onScene(popup));
}

TEST_F(AdGachaCheckPopupTest, OnlyAWebInformationPageOpens) {
    for (const char* url : {"javascript:alert(1)", "intent://x#Intent;end", ""}) {
        SCOPED_TRACE(url);
        // Written before open(), so this round's popup meets this address whether it reads it on
        // creation or on the press.
        writeDictionary({{"jp_adgacha_info_url", url}});
        AdGachaCheckPopup* popup = open(nullptr);
        ASSERT_NE(popup, nullptr);
        TestDriver::clearJournal();
        press(popup, "popup_info");
        EXPECT_TRUE(opened().empty());
        EXPECT_TRUE(onScene(popup));
        popup->close();
    }
}

// At 800 x 600 the 1000 x 767 table overhangs on all sides: its origin is (400 - 500, 300 - 383.5)
// = (-100, -83.5). Negative origins are therefore expected, and clamping them to the window would
// break the centring.
TEST_F(AdGachaCheckPopupTest, TableCentredEvenWhenLargerThanTheWindow) {
    engine::Director* director = engine::Director::getInstance();
    // Frame and design size are set to the same values, which gives a scale of 1, so FIXED_WIDTH
    // leaves the height as asked.
    auto resize = [director](const engine::Size& window) {
        TestDriver::setFrameSize(window.width, window.height);
        director->getOpenGLView()->setDesignResolutionSize(window.width, window.height,
                                                           engine::ResolutionPolicy::FIXED_WIDTH);
    };
    const engine::Size saved = director->getWinSize();
    struct Case {
        engine::Size window;
    };
    const Case cases[] = {{saved}, {engine::Size(800, 600)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width);
        resize(c.window);
        ASSERT_EQ(director->getWinSize(), c.window);
        AdGachaCheckPopup* popup = AdGachaCheckPopup::create(nullptr);
        ASSERT_NE(popup, nullptr);
        const engine::Rect t = popup->getTableRect();
        EXPECT_EQ(t.size, engine::Size(1000, 767));
        EXPECT_FLOAT_EQ(t.getMidX(), c.window.width / 2);
        EXPECT_FLOAT_EQ(t.getMidY(), c.window.height / 2);
        engine::Node* table = named(popup, "table");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getPosition(), t.origin);
        EXPECT_EQ(named(popup, "popup_info")->getPosition(),
                  engine::Vec2(t.getMinX() + 45, t.getMaxY() - 169));
        EXPECT_EQ(named(popup, "popup_btn_ad")->getPosition(), engine::Vec2(t.getMidX(), t.getMinY() + 195));
        EXPECT_EQ(named(popup, "line_3")->getPosition(), engine::Vec2(t.getMidX(), t.getMinY() + 63));
    }
    // The director is shared by the whole test program, so the size found at the start is put back
    // for later tests.
    resize(saved);
}

}  // namespace
