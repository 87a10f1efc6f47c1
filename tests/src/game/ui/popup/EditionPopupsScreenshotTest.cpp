// Screenshots of the transfer code windows and the language choice at 1920 x 1080, written to the
// build tree and probed where the windows fix something: the code box with its code or hint, the
// found account's bar and the buttons, and the language list's rows.
#include <gtest/gtest.h>

#include "EditionPopupFixture.h"
#include "engine/Random.h"
#include "game/ui/popup/DeviceConnectCodeCreatePopupLayerGl.h"
#include "game/ui/popup/DeviceConnectCodeInputPopupLayerGl.h"
#include "game/ui/popup/LanguageSelectPopupLayerGl.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"

using engine::TestDriver;

namespace {

// Opens the transfer code windows and the language list in a running scene, saves a screenshot of
// them and checks node positions, texts and pixels in that frame. The first test follows one path:
// the code creation window is shown and removed, then the input window, whose OK leads to the
// account confirmation through a scripted server reply. The replies are set before the first
// window opens. The second test walks the rows of the language list and needs no reply.
class EditionPopupsScreenshotTest : public EditionPopupFixture {
protected:
    // A bounding box is given in the parent's space, so both corners go through the parent before
    // they are compared with the table in world space. Two opposite corners inside an upright
    // rectangle put the whole box inside. A null node ends just this helper, so the calling test
    // goes on.
    static void expectOnTable(PopupLayer* popup, engine::Node* node, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 low =
            node->getParent()->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
        const engine::Vec2 high =
            node->getParent()->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
        EXPECT_TRUE(popup->getTableRect().containsPoint(low) && popup->getTableRect().containsPoint(high))
            << what << " lies on the table";
    }
    // Compares one pixel 12 units above the table's bottom edge, at mid width, with one 30 units
    // left of the table at mid height. The colours must differ; which of them is brighter is not
    // checked.
    static void expectTableStandsOut(PopupLayer* popup) {
        const engine::Rect t = popup->getTableRect();
        EXPECT_NE(TestDriver::pixelAt(engine::Vec2(t.getMidX(), t.origin.y + 12)),
                  TestDriver::pixelAt(engine::Vec2(t.origin.x - 30, t.getMidY())))
            << "the table stands out of the dimmed backdrop";
    }
};

TEST_F(EditionPopupsScreenshotTest, TheTransferCodeWindows) {
    Json::Value code = result("0");
    code["linkage_code"] = "AB12CD";
    // The end of validity travels as text in whole seconds, 90 seconds ahead of the engine clock,
    // which leaves the time label something to count.
    code["linkage_time"] = std::to_string(static_cast<long>(engine::Clock::now()) + 90);
    Json::Value found = result("0");
    found["linkage_id"] = "u-77";
    found["linkage_nickname"] = "Mina";
    found["linkage_level"] = "12";
    // Replies are matched by the end of the script name, so a path before it does not matter.
    answerScripts({{"214_linkage_code.php", code}, {"214_linkage_user.php", found}});

    auto* create = show(DeviceConnectCodeCreatePopupLayerGl::create());
    ASSERT_NE(create, nullptr);
    pump();
    screenshot("edition_transfer_code");
    expectTableStandsOut(create);
    expectOnTop(create->getCodeBox(), "the code box", 0.04f, 0.5f);
    expectOnTable(create, create->getCodeBox(), "the code box");
    popuptest::expectTextShows(create->getCodeLabel(), "the code");
    popuptest::expectTextShows(create->getTimeLabel(), "the remaining validity");
    EXPECT_GT(create->getCodeBox()->getPosition().y, create->getTimeLabel()->getPosition().y)
        << "the validity under the box";
    for (const char* text : {"row_message", "prompt", "warning"})
        expectOnTable(create, named(create, text), text);
    // Taken out before the next window opens, so the later pixel probes do not read this one
    // underneath.
    create->removeFromParent();

    auto* input = show(DeviceConnectCodeInputPopupLayerGl::create());
    ASSERT_NE(input, nullptr);
    screenshot("edition_transfer_input");
    expectTableStandsOut(input);
    expectOnTop(input->getCodeBox(), "the code box", 0.04f, 0.5f);
    popuptest::expectTextShows(input->getHintLabel(), "the hint over the empty box");
    expectOnTop(input->getOkItem(), "OK");
    for (const char* text : {"row_message", "achieve_hint"}) expectOnTable(input, named(input, text), text);

    // Nothing is typed first; the scripted account reply is what the confirmation window is
    // expected to follow.
    input->getOkItem()->activate();
    pump();
    TestDriver::advance(0.5f);
    UserLoadCheckPopupLayerGl* check = inScene<UserLoadCheckPopupLayerGl>();
    ASSERT_NE(check, nullptr);
    screenshot("edition_transfer_confirm");
    expectTableStandsOut(check);
    expectOnTop(check->getUserBar(), "the account's bar");
    expectOnTable(check, check->getUserBar(), "the account's bar");
    for (const char* button : {"popup_btn_ok", "popup_btn_cancel"}) expectOnTop(named(check, button), button);
    EXPECT_LT(named(check, "popup_btn_cancel")->getPosition().x,
              named(check, "popup_btn_ok")->getPosition().x);
    // The close item is used without a null check, so it has to exist even though it is hidden.
    EXPECT_FALSE(check->getCloseItem()->isVisible());
}

TEST_F(EditionPopupsScreenshotTest, TheLanguageList) {
    auto* window = show(LanguageSelectPopupLayerGl::create());
    ASSERT_NE(window, nullptr);
    screenshot("edition_language");
    expectTableStandsOut(window);
    engine::ui::ListView* list = window->getListView();
    // A fatal check, because the loop below would pass without testing anything on an empty list.
    ASSERT_EQ(list->getItems().size(), 4u);
    for (engine::ui::Widget* item : list->getItems()) {
        // The list holds plain widgets; the tappable row is the first child of its widget, and the
        // name label is looked up below that child.
        auto* button = dynamic_cast<engine::MenuItem*>(item->getChildren().at(0));
        ASSERT_NE(button, nullptr);
        expectOnTop(button, "a language row", 0.06f, 0.5f);
        expectOnTable(window, item, "a language row");
        popuptest::expectTextShows(named(button, "name"), "the language's name");
    }
    expectOnTop(window->getCloseItem(), "the close button");
}

}  // namespace
