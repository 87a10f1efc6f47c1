/*
 * Covers a shop cell with at most one overlay, chosen from the flags that are on by the priority
 * order of the cell's style. The setters change a flag and call update, which clears the old
 * overlay and builds a new one when the top flag has changed. The rebuy lock also counts down:
 * _rebuyEnd holds its end by the clock, and _rebuyRemain is the running figure shown on the bar.
 * attach must come first, because build does nothing without a cell.
 */
#include "game/ui/shop/ShopCellState.h"

#include <algorithm>
#include <string>

#include "base/util/Countdown.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "gamecenter/util/GCCommonUtil.h"

using namespace engine;

namespace {

// Scheduling, unscheduling and the isScheduled test must all use this key, or a running step would
// be missed.
const char* const kCountdownKey = "rebuyRemainTimeStep";
constexpr int kBarStyle = 3;

}  // namespace

// The first list is the priority, the second the looks. build indexes the looks by flag value, so
// a change of priority must not move them.
const ShopCellState::Style ShopCellState::kShopCells = {
    {Soldout, RebuyLocked, LevelLocked, Completed},
    {
        {"shop_itemstatetable.png", "shop_itemstatemark_soldout.png", false},
        {"shop_itemstatetable_pkg.png", "shop_itemstatemark_locked.png", true},
        {"shop_itemstatetable.png", "shop_itemstatemark_locked.png", true},
        {"shop_itemstatetable.png", "shop_itemstatemark_completed.png", false},
    },
    true,
    1.0f,
    kBarY,
    1.0f};

// Here and in kPackageCells the rebuy lock outranks sold out: with both flags on, the locked mark
// and its countdown show, where kShopCells would show the sold-out mark.
const ShopCellState::Style ShopCellState::kPackagePages = {
    {RebuyLocked, Soldout, LevelLocked, Completed},
    {
        {"share_warningtable9.png", "shop_itemstatemark_soldout.png", false},
        {"share_warningtable9.png", "shop_itemstatemark_locked.png", true},
        {"share_warningtable9.png", "shop_itemstatemark_locked.png", true},
        {"share_warningtable9.png", "shop_itemstatemark_completed.png", false},
    },
    true,
    2.0f,
    190,
    1.5f};

const ShopCellState::Style ShopCellState::kPackageCells = {
    {RebuyLocked, Soldout, LevelLocked, Completed},
    {
        {"shop_itemstatetable_pkg.png", "shop_itemstatemark_soldout.png", false},
        {"shop_itemstatetable_pkg.png", "shop_itemstatemark_locked.png", true},
        {"shop_itemstatetable_pkg.png", "shop_itemstatemark_locked.png", true},
        {"shop_itemstatetable_pkg.png", "shop_itemstatemark_completed.png", false},
    },
    false,
    1.0f,
    kBarY,
    1.0f};

// The style is kept by pointer and must outlive this object; null selects kShopCells.
void ShopCellState::attach(Node* cell, std::function<void()> onRebuyEnd, const Style* style) {
    _cell = cell;
    _style = style ? style : &kShopCells;
    _onRebuyEnd = std::move(onRebuyEnd);
}

void ShopCellState::set(Flag flag, bool on) {
    if (_flags[flag] == on) return;
    _flags[flag] = on;
    update();
}

// The level is stored before the flag is set, because build reads it for the "Lv." text. While the
// lock is already on, a call with another level is ignored.
void ShopCellState::setLevelLocked(bool on, int unlockLevel) {
    if (_flags[LevelLocked] == on) return;
    _unlockLevel = unlockLevel;
    set(LevelLocked, on);
}

void ShopCellState::setRebuyLocked(bool on, long remainSeconds) {
    if (on) {
        const long rest = std::max(0L, remainSeconds);
        // The end is kept as a clock time so that it stays right while another state hides the
        // lock. A 60-second lock set at 1000 ends at 1060; if its overlay is rebuilt at 1020, it
        // starts from 40.
        _rebuyEnd = Clock::now() + rest;
        _rebuyRemain = static_cast<float>(rest);
    }
    // A repeated lock refreshes the bar if it is on show; otherwise the new end waits for build. A
    // repeated unlock does nothing.
    if (_flags[RebuyLocked] == on) {
        if (on && _shown == RebuyLocked) {
            showRebuyRemain();
            startCountdown();
        }
        return;
    }
    set(RebuyLocked, on);
}

ShopCellState::Flag ShopCellState::top() const {
    for (Flag f : _style->order)
        if (_flags[f]) return f;
    return None;
}

// A flag that ranks below the shown one changes nothing on screen; it appears once the higher ones
// are off.
void ShopCellState::update() {
    const Flag want = top();
    if (want == _shown) return;
    clearOverlay();
    if (want != None) build(want);
}

// The label sits inside the overlay, so its pointer must be dropped together with it. The
// countdown is scheduled on the cell, so removing the overlay would not stop it.
void ShopCellState::clearOverlay() {
    stopCountdown();
    if (_overlay) _overlay->removeFromParent();
    _overlay = nullptr;
    _barLabel = nullptr;
    _shown = None;
}

void ShopCellState::build(Flag flag) {
    if (!_cell) return;
    const Size size = _cell->getContentSize();
    Node* overlay = Node::create();
    overlay->setContentSize(size);
    overlay->setAnchorPoint(Vec2::ZERO);
    overlay->setPosition(Vec2::ZERO);
    overlay->setName("state_overlay");
    const Look& look = _style->looks[flag];
    const Vec2 centre(size.width / 2, size.height / 2);
    Node* table = _style->nineSlice ? static_cast<Node*>(albapopup::table9(look.table, size))
                                    : albapopup::frameSprite(look.table, size);
    if (table) {
        table->setPosition(centre);
        overlay->addChild(table);
    }
    if (Sprite* mark = albapopup::frameSprite(look.mark, Size(96, 96))) {
        mark->setName(look.mark);
        mark->setPosition(centre);
        mark->setScale(_style->markScale);
        overlay->addChild(mark);
    }
    if (look.bar) {
        Sprite* bar = albapopup::frameSprite("basebar_table.png", Size(220, 48));
        bar->setPosition(Vec2(size.width / 2, _style->barY));
        bar->setScale(_style->barScale);
        overlay->addChild(bar);
        // The zero time is a placeholder that showRebuyRemain replaces below.
        const std::string text = flag == LevelLocked ? "Lv." + commifyStr(_unlockLevel) : "00:00:00";
        _barLabel =
            LabelFactory::create(kBarStyle, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (_barLabel) {
            const Size b = bar->getContentSize();
            // Positions are in the bar's own space, so the label scales with it: on a 220 by 48
            // bar it sits at (110, 22).
            _barLabel->setPosition(Vec2(b.width / 2, b.height / 2 - 2));
            bar->addChild(_barLabel);
        }
    }
    _cell->addChild(overlay);
    _overlay = overlay;
    _shown = flag;
    if (flag == RebuyLocked) {
        // Rebuilt after another state cleared: count from the stored time.
        _rebuyRemain = static_cast<float>(std::max<int64_t>(0, _rebuyEnd - Clock::now()));
        showRebuyRemain();
        startCountdown();
    }
}

void ShopCellState::showRebuyRemain() {
    if (!_barLabel) return;
    std::string caption;
    // The cast drops the fraction, so 59.9 seconds reads as 59.
    GCCommonUtil::splitRemainTimeData(static_cast<int>(_rebuyRemain), caption);
    _barLabel->setString(caption);
}

void ShopCellState::startCountdown() {
    // With no time left nothing is scheduled, so no further step runs.
    if (!_cell || _rebuyRemain <= 0) return;
    // A cleanup (a list switched away) unschedules the step without telling us.
    if (_counting && _cell->isScheduled(kCountdownKey)) return;
    _cell->schedule([this](float dt) { rebuyStep(dt); }, kStepInterval, kCountdownKey);
    _counting = true;
}

void ShopCellState::stopCountdown() {
    if (_cell && _counting) _cell->unschedule(kCountdownKey);
    _counting = false;
}

void ShopCellState::rebuyStep(float dt) {
    _rebuyRemain = countdownLeft(_rebuyRemain, dt);
    showRebuyRemain();
    if (_rebuyRemain > 0) return;
    // Clears _counting first, so that the restart below schedules a fresh step.
    stopCountdown();
    // The count ran ahead of the clock: the lock stays and counts the rest.
    const int64_t rest = _rebuyEnd - Clock::now();
    // If the steps have counted 60 seconds while the clock has moved 58, the count resumes with 2.
    if (rest > 0) {
        _rebuyRemain = static_cast<float>(rest);
        showRebuyRemain();
        startCountdown();
        return;
    }
    // The flag is still on and the overlay still up at this point; lifting the lock is left to the
    // callback, through setRebuyLocked(false).
    if (_onRebuyEnd) _onRebuyEnd();
}
