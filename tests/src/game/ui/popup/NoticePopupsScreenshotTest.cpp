// Screenshots of the notice popup families at 1920 x 1080, written to the build tree and probed where
// the popups fix something: the buttons, the row's message, and the title ornaments and list tables.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "game/ui/popup/AdGachaCheckPopup.h"
#include "game/ui/popup/AreaExpandPopupLayer.h"
#include "game/ui/popup/EvaluatePopupLayer.h"
#include "game/ui/popup/ExitPopupLayerMoreGame.h"
#include "game/ui/popup/FranRewardPopupLayer.h"
#include "game/ui/popup/ReviewLeadPopupLayer.h"
#include "game/ui/popup/StoreOpenPopupLayer.h"
#include "src/platform/PlatformTestUtil.h"

namespace {

// Builds each notice popup, writes a picture of it, then probes the rendered screen. Every test
// follows the same path: create the popup and put it in the scene, take the screenshot, look nodes
// up by name, and check that they are the topmost thing at a point of their own box. Pixel
// comparisons between two points then show that the table differs from the backdrop or one mark
// from another. The two table-driven tests remove their popup after each case.
class NoticePopupsScreenshotTest : public NoticePopupFixture {
protected:
    void SetUp() override {
        NoticePopupFixture::SetUp();
        // The sheet has to be in the frame cache before a popup is created. A fatal failure here
        // also keeps the test body from running.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
    }
};

TEST_F(NoticePopupsScreenshotTest, EvaluateExitAndReview) {
    // Written before any popup is made. Its value, 10, is the number the evaluate and review cases
    // pass to create.
    writeDictionary({{"krfree_review_targetlevel_1", "10"}});
    struct Case {
        const char* shot;
        // A plain function pointer takes only lambdas with exactly this return type, which is why
        // each lambda casts its popup to PopupLayer*.
        PopupLayer* (*create)();
        std::vector<const char*> buttons;
    };
    const Case cases[] = {
        {"notice_evaluate",
         [] { return static_cast<PopupLayer*>(EvaluatePopupLayer::create(10, nullptr)); },
         {"popup_btn_later", "popup_btn_homepage"}},
        {"notice_evaluate_noreward",
         [] { return static_cast<PopupLayer*>(EvaluatePopupLayerNoReward::create()); },
         {"popup_btn_later", "popup_btn_homepage"}},
        {"notice_exit_moregame",
         [] { return static_cast<PopupLayer*>(ExitPopupLayerMoreGame::create("https://games.example/")); },
         {"popup_btn_no", "popup_btn_yes", "popup_btn_moregame"}},
        {"notice_review",
         [] { return static_cast<PopupLayer*>(ReviewLeadPopupLayer::create(10)); },
         {"popup_btn_later", "popup_btn_reivew"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        PopupLayer* popup = show(c.create());
        ASSERT_NE(popup, nullptr);
        // Taken before the probes, so a failing probe still leaves a picture to look at.
        screenshot(c.shot);
        for (const char* button : c.buttons) expectOnTop(named(popup, button), button);
        engine::Node* message = named(popup, "row_message");
        ASSERT_NE(message, nullptr);
        const engine::Rect box = message->getBoundingBox();
        // Two opposite corners are enough: both boxes are axis-aligned, so if these two points are
        // inside the table, the whole message is.
        EXPECT_TRUE(popup->getTableRect().containsPoint(engine::Vec2(box.getMinX(), box.getMinY())) &&
                    popup->getTableRect().containsPoint(engine::Vec2(box.getMaxX(), box.getMaxY())))
            << "the message lies on the table";
        const engine::Rect t = popup->getTableRect();
        // For a table at origin (400, 200) sized 1000 by 600, this compares the pixels at (900,
        // 220), on the table, and (370, 500), just beside it.
        EXPECT_NE(engine::TestDriver::pixelAt(engine::Vec2(t.getMidX(), t.origin.y + 20)),
                  engine::TestDriver::pixelAt(engine::Vec2(t.origin.x - 30, t.getMidY())))
            << "the table stands out of the dimmed backdrop";
        // Without this the popup would stay in the scene while the next case is drawn and probed.
        popup->removeFromParent();
    }
}

TEST_F(NoticePopupsScreenshotTest, AreaExpandAndStoreOpen) {
    struct Case {
        const char* shot;
        PopupLayer* (*create)();
        // Names that must be found under the list node; a row left out of a case is not checked
        // either way.
        std::vector<const char*> listRows;
    };
    const Case cases[] = {
        {"notice_area_expand",
         [] { return static_cast<PopupLayer*>(AreaExpandPopupLayer::create(60202)); },
         {"size_value", "alba_value", "cooktable_value"}},
        {"notice_area_expand_farm",
         [] { return static_cast<PopupLayer*>(AreaExpandPopupLayer::create(60102)); },
         {"size_value"}},
        {"notice_store_open",
         [] { return static_cast<PopupLayer*>(StoreOpenPopupLayer::create(3, 320010100)); },
         {"alba_value", "cooktable_value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        PopupLayer* popup = show(c.create());
        ASSERT_NE(popup, nullptr);
        screenshot(c.shot);
        engine::Node* ornament = named(popup, "title_ornament");
        engine::Node* title = named(popup, "title_picture");
        engine::Node* list = named(popup, "list_table");
        // The probe point is a fraction of the node's box, so 0.03 across a list 500 wide is 15
        // units in.
        expectOnTop(ornament, "title ornament", 0.5f, 0.2f);
        expectOnTop(title, "title picture");
        expectOnTop(list, "list table", 0.03f, 0.5f);
        expectOnTop(named(popup, "popup_btn_ok"), "OK button");
        // The loop dereferences the list, so a missing one must end the test here.
        ASSERT_NE(list, nullptr);
        for (const char* row : c.listRows) {
            engine::Node* value = named(list, row);
            ASSERT_NE(value, nullptr) << row;
            const engine::Rect box = value->getBoundingBox();
            // This rectangle starts at zero and has the list's own size, so the row's centre is
            // tested in the list's local space, unlike the table checks, which use getTableRect.
            EXPECT_TRUE(engine::Rect(engine::Vec2::ZERO, list->getContentSize())
                            .containsPoint(engine::Vec2(box.getMidX(), box.getMidY())))
                << row << " lies on the list table";
        }
        popup->removeFromParent();
    }
}

TEST_F(NoticePopupsScreenshotTest, FranchiseRewardWithTheRubyCardChecked) {
    FranRewardPopupLayer* popup = show(FranRewardPopupLayer::create("fr-9", "1699990000", 500, 5));
    ASSERT_NE(popup, nullptr);
    // Choosing the ruby card before the picture is what the later lookups rely on: a checked mark
    // under ruby, an unchecked one under gold.
    popup->getCard(FranRewardPopupLayer::kChoiceRuby)->activate();
    screenshot("notice_franchise_reward");
    engine::MenuItem* gold = popup->getCard(FranRewardPopupLayer::kChoiceGold);
    engine::MenuItem* ruby = popup->getCard(FranRewardPopupLayer::kChoiceRuby);
    expectOnTop(named(ruby, "checked"), "the checked mark of the chosen card");
    expectOnTop(named(gold, "unchecked"), "the unchecked mark of the other card");
    // Both cards hold a node of this name, so the search starts at the card and not at the popup.
    expectOnTop(named(ruby, "reward"), "the ruby reward on its card");
    expectOnTop(named(gold, "reward"), "the gold reward on its card");
    expectOnTop(popup->getOkItem(), "OK button");
    const engine::Vec2 checked = centreOf(named(ruby, "checked"));
    const engine::Vec2 unchecked = centreOf(named(gold, "unchecked"));
    // The marks were found on top above, so these two pixels belong to the marks and not to
    // something covering them.
    EXPECT_NE(engine::TestDriver::pixelAt(checked), engine::TestDriver::pixelAt(unchecked))
        << "the chosen card's mark differs";
}

TEST_F(NoticePopupsScreenshotTest, AdGacha) {
    writeDictionary({{"jp_adgacha_title", "Ad gacha"},
                     {"jp_adgacha_desc_1", "Watch a video"},
                     {"jp_adgacha_desc_2", "and draw once"},
                     {"jp_adgacha_desc_3", "Once a day"}});
    AdGachaCheckPopup* popup = AdGachaCheckPopup::create(nullptr);
    ASSERT_NE(popup, nullptr);
    // Added to the scene by hand here, where the other tests go through show; the probes need it
    // in the drawn scene.
    scene->addChild(popup);
    screenshot("notice_ad_gacha");
    expectOnTop(named(popup, "title_bar"), "title bar", 0.5f, 0.3f);
    expectOnTop(named(popup, "popup_btn_ad"), "advertisement button");
    expectOnTop(named(popup, "popup_info"), "information button");
    expectOnTop(named(popup, "table"), "table", 0.5f, 0.02f);
    const engine::Rect t = popup->getTableRect();
    EXPECT_NE(engine::TestDriver::pixelAt(engine::Vec2(t.getMidX(), t.getMinY() + 10)),
              engine::TestDriver::pixelAt(engine::Vec2(t.getMinX() - 30, t.getMidY())))
        << "the table stands out of the dimmed backdrop";
}

}  // namespace
