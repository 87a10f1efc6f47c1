// Screenshots of the part-timer popup families at 1920 x 1080, written to the build tree and probed
// where the popups fix something: the list background, the bonus panel, the buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AlbaPopupFixture.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "game/ui/popup/AlbaAcceptPopupLayer.h"
#include "game/ui/popup/AlbaCanceledPopupLayer.h"
#include "game/ui/popup/AlbaCompletedPopupLayer.h"
#include "game/ui/popup/AlbaRejectedPopupLayer.h"
#include "game/ui/popup/AlbaRequestPopupLayer.h"
#include "game/ui/popup/EmployeeSelectPopupLayer.h"
#include "src/game/ui/popup/PopupTestSupport.h"

using engine::TestDriver;
using popuptest::expectOnTop;

namespace {

// Each test opens a popup in a prepared state, saves a screenshot and then probes chosen nodes to
// check that they are really drawn on top. The station and the held employees are set up before
// the popup is created, since they decide what it shows. Where a test goes through several popups,
// the earlier one is removed first so that it cannot show up in the next picture or cover a probed
// node.
class AlbaPopupsScreenshotTest : public AlbaPopupFixture {
protected:
    void SetUp() override {
        AlbaPopupFixture::SetUp();
        // The sheets must be in the frame cache before a popup asks for their frames by name. A
        // failed load here is fatal, so the test body does not run without them.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
        // The inventory cards' table.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_shop.plist")));
    }
    // Searches depth first and counts the root itself as a candidate; the first match wins, and a
    // null root gives null.
    static engine::Node* named(engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* found = named(child, name)) return found;
        return nullptr;
    }
};

TEST_F(AlbaPopupsScreenshotTest, EmployeeSelectBothKinds) {
    // Two held kinds plus the basic employee, who is always there, make the three rows expected
    // below. One kind has 0 as its end time and the other ends in an hour.
    holdEmployees({{11003, 0, 2}, {11005, static_cast<long>(engine::Clock::now()) + 3600, 1}});
    auto* alba = open(EmployeeSelectPopupLayerAlba::create(nullptr));
    ASSERT_NE(alba, nullptr);
    screenshot("alba_employee_select");
    expectOnTop(alba->getBuyItem(), "buy button");
    ASSERT_EQ(alba->getRows().size(), 3u);
    expectOnTop(alba->getListBackground(), "list background below the rows", 0.02f, 0.03f);
    // The basic employee's row: its name, its own picture and the "~" of its count, drawn.
    EmployeeSelectListItem* basic = nullptr;
    // The rows come as plain menu items, so each is cast before its number can be read; number 0
    // is the basic employee.
    for (engine::MenuItem* row : alba->getRows())
        if (auto* item = dynamic_cast<EmployeeSelectListItem*>(row))
            if (item->getNo() == 0) basic = item;
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(basic->getNameLabel(), nullptr);
    EXPECT_FALSE(basic->getNameLabel()->getString().empty());
    popuptest::expectTextShows(basic->getNameLabel(), "the basic employee's name");
    ASSERT_NE(basic->getIcon(), nullptr);
    ASSERT_NE(basic->getIcon()->getTexture(), nullptr);
    EXPECT_NE(basic->getIcon()->getTexture()->getPath().find("costume_icon/costume_0.png"),
              std::string::npos);
    ASSERT_NE(basic->getNumLabel(), nullptr);
    EXPECT_EQ(basic->getNumLabel()->getString(), "~");
    popuptest::expectTextShows(basic->getNumLabel(), "the basic employee's count");
    // Taken off before the sell stand version opens, so the second screenshot holds that popup
    // alone.
    alba->removeFromParent();

    FixedObjectSellStand* stand = counter();
    auto* sell = open(EmployeeSelectPopupLayerSellStand::create(stand));
    ASSERT_NE(sell, nullptr);
    screenshot("alba_employee_select_sellstand");
    expectOnTop(sell->getBuyItem(), "buy button");
}

TEST_F(AlbaPopupsScreenshotTest, RequestAndLimit) {
    FixedObjectCook* station = grill();
    auto* request = open(AlbaRequestPopupLayer::create("buddy-7", station, 20, 25));
    ASSERT_NE(request, nullptr);
    // The costume is chosen before the picture is taken, so the bonus panel probed below is the
    // one for 11003.
    request->employeeSelected(11003, 0);
    screenshot("alba_request");
    expectOnTop(request->getRequestItem(), "request button");
    expectOnTop(request->getEmployeeItem(), "employee button");
    expectOnTop(request->getBonusTable().getPanel(), "bonus panel");
    expectOnTop(request->getNamed("time_reduce_mark"), "reduction mark");
    request->removeFromParent();

    auto* limit = open(AlbaRequestOverPopupLayer::create(nullptr));
    ASSERT_NE(limit, nullptr);
    screenshot("alba_request_limit");
    expectOnTop(limit->getBuyItem(), "buy button");
}

TEST_F(AlbaPopupsScreenshotTest, Accept) {
    FixedObjectCook* station = grill();
    const long now = static_cast<long>(engine::Clock::now());
    station->startProduce(now, now + 500);
    station->updateAlba(2, "alba-1", "Helper", 12, 0, 0, "", 11003, 0);
    // The values are picked so that the optional parts appear: a view rate above 0 brings the
    // reduction mark, and costume 11003 has bonuses, so its panel is visible. The 300 s at 50 %
    // give 150, well under the 500 s left.
    auto* accept = open(AlbaAcceptPopupLayer::create(station, 20, 50, nullptr, nullptr));
    ASSERT_NE(accept, nullptr);
    screenshot("alba_accept");
    expectOnTop(named(accept, "popup_btn_alba_accept"), "accept button");
    expectOnTop(named(accept, "popup_btn_alba_deny"), "deny button");
    expectOnTop(accept->getBonusTable().getPanel(), "bonus panel");
    expectOnTop(accept->getNamed("station_panel"), "station panel", 0.05f, 0.05f);
}

TEST_F(AlbaPopupsScreenshotTest, TheThreeNotices) {
    const struct {
        const char* name;
        // Holds a factory and not a finished popup, so each notice is created only when its turn
        // comes, after the one before it has been removed.
        std::function<PopupLayer*()> make;
    } shots[] = {
        {"alba_rejected",
         [] { return AlbaRejectedPopupLayer::create("u2", "Two", 3, 510010200, "Busy today, sorry!"); }},
        {"alba_completed",
         [] { return AlbaCompletedPopupLayer::create("u3", "Three", 4, 510010200, 50, 7, 90); }},
        {"alba_canceled", [] { return AlbaCanceledPopupLayer::create("u4", "Four", 5, 510010200); }},
    };
    for (const auto& s : shots) {
        PopupLayer* notice = open(s.make());
        ASSERT_NE(notice, nullptr) << s.name;
        screenshot(s.name);
        // The buttons are searched for at any depth, while the object panel below must be a direct
        // child of the notice.
        expectOnTop(named(notice, "popup_btn_ok"), s.name);
        expectOnTop(named(notice, "popup_btn_visit_yellow"), s.name);
        expectOnTop(notice->getChildByName("object_panel"), s.name, 0.05f, 0.05f);
        notice->removeFromParent();
    }
}

}  // namespace
