// Shared set-up of the award window tests: the shop window fixture (packaged sample data, sheets,
// the loopback game server) with the award sheets held, and readers of what a row shows.
#pragma once

#include <string>

#include "base/ui/Bar.h"
#include "engine/text/Label.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/award/AwardItem.h"
#include "src/game/ui/control/ShopWindowFixture.h"

namespace awardtest {

// Sample awards: cook (3 steps, 10 / 100 / 1000), the burger grill (4 steps, cook-table), the
// regulars (5 steps), and client award 2012 (one step of 1).
enum : int { kCook = 1, kBurger = 11, kRegulars = 14, kClientManage = 2012 };

class AwardFixture : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        sheets.hold();
    }
    void TearDown() override {
        sheets.release();
        ShopWindowFixture::TearDown();
    }

    // Which of the three looks a row shows.
    static std::string look(AwardItem* row) {
        const bool gauge = row->getCountGauge() && row->getCountGauge()->isVisible();
        const bool claim = row->getRewardButton() && row->getRewardButton()->isVisible();
        const bool reward = row->getRewardInfoItem()->isVisible();
        const bool mark = row->getCompleteMark()->isVisible();
        if (gauge && !claim && reward && !mark) return "counting";
        if (!gauge && claim && reward && !mark) return "reached";
        if (!gauge && !claim && !reward && mark) return "completed";
        return "mixed";
    }
    static int fullStars(AwardItem* row) {
        int n = 0;
        for (engine::Sprite* s : row->getStepGauge()->getStars()) n += s->isVisible();
        return n;
    }

    fullscreen::SharedSheets& sheets = fullscreen::SharedSheets::of("ui_award");
};

}  // namespace awardtest
