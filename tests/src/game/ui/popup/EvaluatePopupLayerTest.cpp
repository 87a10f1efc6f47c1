// The evaluate popups: the homepage button hands the rewarded popup to its opener or opens the
// evaluation address, later only closes; row 5003 filled with the ruby amount; the row's icon.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "engine/text/Label.h"
#include "game/ui/popup/EvaluatePopupLayer.h"

using engine::Ref;
using engine::TestDriver;

namespace {

// Presses the buttons of the two evaluate popups and checks what reaches the opener, the browser
// and the sound journal. The rewarded popup passes itself to a callback and opens no address; the
// one without reward opens the evaluation address with the player's id in its query. Both are
// built from rows of t_popup, so tests that change a row do so before creating the popup. Where a
// popup is inspected after closing, it is retained first and released at the end.
class EvaluatePopupLayerTest : public NoticePopupFixture {};

TEST_F(EvaluatePopupLayerTest, HomepageHandsThePopupToTheOpenerOnce) {
    struct Case {
        const char* name;
        const char* button;
        bool withCallback;
        int calls;
    };
    const Case cases[] = {
        {"homepage", "popup_btn_homepage", true, 1},
        {"later", "popup_btn_later", true, 0},
        {"homepage without callback", "popup_btn_homepage", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver::clearJournal();
        int calls = 0;
        Ref* argument = nullptr;
        bool openWhenCalled = false;
        // Declared ahead of the callback, which captures it by reference and reads it when the
        // button is pressed, after create() has filled it in.
        EvaluatePopupLayer* popup = nullptr;
        engine::ccMenuCallback callback;
        // Without a callback the function object stays empty. The press must then still play its
        // sound and close the popup.
        if (c.withCallback)
            callback = [&](Ref* sender) {
                ++calls;
                argument = sender;
                openWhenCalled = popup && popup->getParent() != nullptr;
            };
        popup = show(EvaluatePopupLayer::create(10, callback));
        ASSERT_NE(popup, nullptr);
        // Closing takes the popup out of the scene and could free it; the extra reference keeps
        // getParent() valid until the release at the end of the round.
        popup->retain();
        press(popup, c.button);
        EXPECT_EQ(sounds(28), 1);
        EXPECT_EQ(calls, c.calls);
        if (c.calls) {
            EXPECT_EQ(argument, popup) << "the popup, not the button";
            EXPECT_TRUE(openWhenCalled) << "called before the popup closes";
        }
        settle();
        EXPECT_EQ(popup->getParent(), nullptr) << "closed";
        EXPECT_TRUE(opened().empty()) << "the opener opens the address";
        popup->release();
    }
}

TEST_F(EvaluatePopupLayerTest, MessageFilledWithTheRubyAmount) {
    // The text is changed before the popup is created, and %d is replaced by the amount given to
    // create(), here 25.
    addDataRows("UPDATE t_popup SET msg = 'Earn %d ruby' WHERE no = 5003;");
    EvaluatePopupLayer* popup = show(EvaluatePopupLayer::create(25, nullptr));
    ASSERT_NE(popup, nullptr);
    auto* message = dynamic_cast<engine::Label*>(named(popup, "row_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "Earn 25 ruby");
    const engine::Rect t = popup->getTableRect();
    EXPECT_EQ(message->getPosition(), engine::Vec2(t.getMidX(), t.origin.y + t.size.height / 2));
    EXPECT_EQ(popupsShown(5003), 1);
    popup->removeFromParent();

    // A message whose conversions do not take one integer stands unformatted.
    addDataRows("UPDATE t_popup SET msg = 'Earn %s ruby' WHERE no = 5003;");
    // Formatting an integer through %s would be undefined behaviour, as it would be read as a
    // pointer. The text therefore has to appear with its %s untouched.
    popup = show(EvaluatePopupLayer::create(25, nullptr));
    ASSERT_NE(popup, nullptr);
    message = dynamic_cast<engine::Label*>(named(popup, "row_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "Earn %s ruby");
}

// The query is the expected text after the question mark, with the id already escaped.
struct AddressCase {
    const char* id;
    const char* query;
};

class EvaluateAddress : public EvaluatePopupLayerTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(EvaluateAddress, NoRewardOpensTheEvaluationAddress) {
    PlayerUser::getInstance()->setID(GetParam().id);
    EvaluatePopupLayerNoReward* popup = show(EvaluatePopupLayerNoReward::create());
    ASSERT_NE(popup, nullptr);
    popup->retain();
    press(popup, "popup_btn_homepage");
    // Comparing the whole list also proves that a single press opens exactly one address.
    EXPECT_EQ(opened(), std::vector<std::string>{server->base() + "6_evaluate.php?" + GetParam().query});
    EXPECT_EQ(sounds(28), 1);
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(server->received().empty()) << "no request of its own";
    popup->release();
}

// Reserved characters in an id must be escaped to stay part of user_id. A bare & in the second id
// would start another store_no parameter, and a bare # in the third would begin the fragment and
// cut store_no off the query. The plain id passes unchanged.
INSTANTIATE_TEST_SUITE_P(Ids, EvaluateAddress,
                         ::testing::Values(AddressCase{"player-1", "user_id=player-1&store_no=1"},
                                           AddressCase{"a&store_no=9", "user_id=a%26store_no%3D9&store_no=1"},
                                           AddressCase{"x#y", "user_id=x%23y&store_no=1"}));

TEST_F(EvaluatePopupLayerTest, NoRewardLaterAndBackKeyOnlyClose) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "later");
        TestDriver::clearJournal();
        EvaluatePopupLayerNoReward* popup = show(EvaluatePopupLayerNoReward::create());
        ASSERT_NE(popup, nullptr);
        popup->retain();
        if (backKey)
            popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else
            press(popup, "popup_btn_later");
        // The sound belongs to the button: pressing later plays it once, while the back key closes
        // silently.
        EXPECT_EQ(sounds(28), backKey ? 0 : 1);
        settle();
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_TRUE(opened().empty());
        popup->release();
    }
}

TEST_F(EvaluatePopupLayerTest, RowIconOnlyWhenItLoads) {
    // The image is written before the popup is created, because the icon node is expected only if
    // its file can be loaded during building.
    writeIcon("download/files/gm/popup_icon/icon_review.png", 120, 120, engine::Color4B(0, 0, 200, 255));
    EvaluatePopupLayerNoReward* popup = show(EvaluatePopupLayerNoReward::create());
    ASSERT_NE(popup, nullptr);
    engine::Node* icon = named(popup, "row_icon");
    ASSERT_NE(icon, nullptr);
    const engine::Rect t = popup->getTableRect();
    // The icon is placed on the table's right edge, 61 below its top, so it is measured from the
    // corner and moves with the table's size.
    EXPECT_EQ(icon->getPosition(), engine::Vec2(t.getMaxX(), t.getMaxY() - 61));
    popup->removeFromParent();

    addDataRows("UPDATE t_popup SET icon_resource = '' WHERE no = 5004;");
    popup = show(EvaluatePopupLayerNoReward::create());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(named(popup, "row_icon"), nullptr);
    EXPECT_NE(named(popup, "row_message"), nullptr) << "the rest is built";
}

TEST_F(EvaluatePopupLayerTest, ButtonsAndMissingRow) {
    EvaluatePopupLayer* popup = show(EvaluatePopupLayer::create(10, nullptr));
    ASSERT_NE(popup, nullptr);
    const engine::Rect t = popup->getTableRect();
    // The two buttons stand 200 to either side of the middle at the same height, 86 above the
    // table's bottom, with later on the left.
    EXPECT_EQ(named(popup, "popup_btn_later")->getPosition(),
              engine::Vec2(t.getMidX() - 200, t.origin.y + 86));
    EXPECT_EQ(named(popup, "popup_btn_homepage")->getPosition(),
              engine::Vec2(t.getMidX() + 200, t.origin.y + 86));
    // A close item that was never made and one that is hidden both pass.
    EXPECT_EQ(popup->getCloseItem() ? popup->getCloseItem()->isVisible() : false, false) << "no close button";

    // Both rows go, since the rewarded popup reads 5003 and the other 5004. Without its row,
    // create() returns null instead of an empty window.
    addDataRows("DELETE FROM t_popup WHERE no IN (5003, 5004);");
    EXPECT_EQ(EvaluatePopupLayer::create(10, nullptr), nullptr);
    EXPECT_EQ(EvaluatePopupLayerNoReward::create(), nullptr);
}

}  // namespace
