// Screenshots of the notice popup families at 1920 x 1080, written to the build tree and probed where
// the popups fix something: the buttons, the row's message, and the title ornaments and list tables.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "game/ui/popup/EvaluatePopupLayer.h"
#include "game/ui/popup/ExitPopupLayerMoreGame.h"
#include "game/ui/popup/ReviewLeadPopupLayer.h"
#include "src/platform/PlatformTestUtil.h"

namespace {

class NoticePopupsScreenshotTest : public NoticePopupFixture {
protected:
    void SetUp() override {
        NoticePopupFixture::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
    }
};

TEST_F(NoticePopupsScreenshotTest, EvaluateExitAndReview) {
    writeDictionary({{"krfree_review_targetlevel_1", "10"}});
    struct Case {
        const char* shot;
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
        screenshot(c.shot);
        for (const char* button : c.buttons) expectOnTop(named(popup, button), button);
        engine::Node* message = named(popup, "row_message");
        ASSERT_NE(message, nullptr);
        const engine::Rect box = message->getBoundingBox();
        EXPECT_TRUE(popup->getTableRect().containsPoint(engine::Vec2(box.getMinX(), box.getMinY())) &&
                    popup->getTableRect().containsPoint(engine::Vec2(box.getMaxX(), box.getMaxY())))
            << "the message lies on the table";
        const engine::Rect t = popup->getTableRect();
        EXPECT_NE(engine::TestDriver::pixelAt(engine::Vec2(t.getMidX(), t.origin.y + 20)),
                  engine::TestDriver::pixelAt(engine::Vec2(t.origin.x - 30, t.getMidY())))
            << "the table stands out of the dimmed backdrop";
        popup->removeFromParent();
    }
}

}  // namespace
