// The stand-alone edition's exit box: yes ends the game, no closes, more games opens its address and
// stays; only web addresses reach the browser.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "game/ui/popup/ExitPopupLayerMoreGame.h"

using engine::TestDriver;

namespace {

// Presses the three buttons of the exit box and the back key, and checks whether the game ends,
// the box closes or an address is opened. The address for more games is given to create() and is
// judged by its scheme when the button is pressed. Title and message come from popup row 5001.
// Each test shows its own box, and the loops clear the journal and remove a box that stayed open
// before the next round.
class ExitPopupLayerMoreGameTest : public NoticePopupFixture {};

TEST_F(ExitPopupLayerMoreGameTest, YesEndsNoClosesMoreGamesStays) {
    struct Case {
        const char* button;
        bool ends, closes, opens;
    };
    // Yes stands last, so the rounds before it run while the game has not ended.
    const Case cases[] = {
        {"popup_btn_moregame", false, false, true},
        {"popup_btn_no", false, true, false},
        {"popup_btn_yes", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TestDriver::clearJournal();
        ExitPopupLayerMoreGame* popup = show(ExitPopupLayerMoreGame::create("https://games.example/more"));
        ASSERT_NE(popup, nullptr);
        popup->retain();
        press(popup, c.button);
        EXPECT_EQ(sounds(28), 1);
        settle();
        EXPECT_EQ(engine::Director::getInstance()->isEnded(), c.ends);
        // Yes is expected to leave the box in the scene: it ends the game without closing the box
        // first.
        EXPECT_EQ(popup->getParent() == nullptr, c.closes);
        EXPECT_EQ(opened(), c.opens ? std::vector<std::string>{"https://games.example/more"}
                                    : std::vector<std::string>{});
        // More games and yes leave the box open, so it is removed by hand; after no it already has
        // no parent. The reference taken above keeps this check valid.
        if (popup->getParent()) popup->removeFromParent();
        popup->release();
    }
}

TEST_F(ExitPopupLayerMoreGameTest, MoreGamesAnyNumberOfTimes) {
    ExitPopupLayerMoreGame* popup = show(ExitPopupLayerMoreGame::create("http://games.example/"));
    ASSERT_NE(popup, nullptr);
    press(popup, "popup_btn_moregame");
    // The second press must work like the first, so the button may not be disabled or the box
    // closed after one use.
    press(popup, "popup_btn_moregame");
    EXPECT_EQ(opened().size(), 2u);
    EXPECT_TRUE(onScene(popup));
}

TEST_F(ExitPopupLayerMoreGameTest, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://games.example/more", true},
        {"HTTP://GAMES.EXAMPLE/", true},
        {"javascript:alert(1)", false},
        {"file:///data/app.db", false},
        {"intent://scan#Intent;end", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        TestDriver::clearJournal();
        ExitPopupLayerMoreGame* popup = show(ExitPopupLayerMoreGame::create(c.url));
        ASSERT_NE(popup, nullptr);
        press(popup, "popup_btn_moregame");
        // An accepted address must arrive exactly as it was given, capitals included; a refused
        // one leaves the list empty.
        EXPECT_EQ(opened(), c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_TRUE(onScene(popup)) << "the popup stays either way";
        popup->removeFromParent();
    }
}

TEST_F(ExitPopupLayerMoreGameTest, LayoutOfRow5001) {
    ExitPopupLayerMoreGame* popup = show(ExitPopupLayerMoreGame::create("https://games.example/"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popupsShown(5001), 1);
    const engine::Rect t = popup->getTableRect();
    const float mid = t.getMidX();
    // No and yes stand 200 left and right of the middle, 293 above the table's bottom. More games
    // is centred 176 below them, at 117.
    EXPECT_EQ(named(popup, "popup_btn_no")->getPosition(), engine::Vec2(mid - 200, t.origin.y + 293));
    EXPECT_EQ(named(popup, "popup_btn_yes")->getPosition(), engine::Vec2(mid + 200, t.origin.y + 293));
    EXPECT_EQ(named(popup, "popup_btn_moregame")->getPosition(), engine::Vec2(mid, t.origin.y + 117));
    auto* message = dynamic_cast<engine::Label*>(named(popup, "row_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), DataDB::getInstance()->getPopupData(5001)->getMsg());
    // The message is measured from the top edge, unlike the buttons, so a change of the table's
    // height alters the gap between them.
    EXPECT_EQ(message->getPosition(), engine::Vec2(mid, t.getMaxY() - 304));
    ASSERT_NE(popup->getTitleLabel(), nullptr);
    EXPECT_EQ(popup->getTitleLabel()->getString(), DataDB::getInstance()->getPopupData(5001)->getTitle());
}

TEST_F(ExitPopupLayerMoreGameTest, BackKeyStaysInTheGame) {
    ExitPopupLayerMoreGame* popup = show(ExitPopupLayerMoreGame::create("https://games.example/"));
    ASSERT_NE(popup, nullptr);
    popup->retain();
    // The back key acts like no: it closes the box, and neither ends the game nor opens the
    // address.
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(opened().empty());
    popup->release();
}

}  // namespace
