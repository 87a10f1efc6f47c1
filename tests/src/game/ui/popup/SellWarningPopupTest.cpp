// The sell warnings of cook stations and keeps: the box of their row, none once muted or without the row.
#include <gtest/gtest.h>

#include "game/manager/ConfigManager.h"
#include "game/ui/popup/SellWarningPopupLayer.h"
#include "src/game/ui/popup/PopupTestSupport.h"

namespace {

class SellWarningPopupTest : public popuptest::PopupFixture {};

// These rows are not part of the fixture's set-up, because NoRowNoBox relies on their absence.
const char* kWarningRows =
    "INSERT INTO t_popup VALUES (5507, 0, 'Sell cook', 'It is cooking', '', 'no', 'yes', 0, 0, 0), "
    "(5509, 0, 'Sell keep', 'Food is left', '', 'no', 'yes', 0, 0, 0);";

TEST_F(SellWarningPopupTest, BuiltFromItsRowUntilMuted) {
    gametest::execDataSql(kWarningRows);
    struct Case {
        const char* name;
        int notice;
        bool (*muted)();
        BasePopupLayer* (*create)();
    };
    // Lambdas without captures convert to plain function pointers. The casts give both create
    // functions one return type, so one table can hold them.
    const Case cases[] = {
        {"cook", 2, &CookTableSellWarningPopupLayer::IsNotSeeAgain,
         [] { return static_cast<BasePopupLayer*>(CookTableSellWarningPopupLayer::create(nullptr)); }},
        {"keep", 3, &KeepTableSellWarningPopupLayer::IsNotSeeAgain,
         [] { return static_cast<BasePopupLayer*>(KeepTableSellWarningPopupLayer::create(nullptr)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The notice is cleared first, so the outcome does not depend on a value set earlier.
        ConfigManager::getInstance()->setNotSeeAgain(c.notice, false);
        EXPECT_FALSE(c.muted());
        EXPECT_NE(c.create(), nullptr);
        ConfigManager::getInstance()->setNotSeeAgain(c.notice, true);
        EXPECT_TRUE(c.muted());
        EXPECT_EQ(c.create(), nullptr);
    }
    // Each warning reads its own notice: muting the keep's leaves the cook station's shown.
    ConfigManager::getInstance()->setNotSeeAgain(2, false);
    // After the loop both notices are muted and only 2 has been cleared, so a box here shows that
    // notice 3 has no say in it.
    EXPECT_NE(CookTableSellWarningPopupLayer::create(nullptr), nullptr);
}

TEST_F(SellWarningPopupTest, NoRowNoBox) {
    EXPECT_EQ(CookTableSellWarningPopupLayer::create(nullptr), nullptr);
    EXPECT_EQ(KeepTableSellWarningPopupLayer::create(nullptr), nullptr);
    // The cook station's warning is not muted, so its null above comes from the missing row.
    EXPECT_FALSE(CookTableSellWarningPopupLayer::IsNotSeeAgain());
}

}  // namespace
