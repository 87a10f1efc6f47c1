// The state overlays of a product cell: four flags and at most one overlay, that of the first flag set
// in the style's order (the shop cells: sold out, rebuy lock, level lock, completed; the package
// cells put the rebuy lock first). Clearing a flag shows the overlay of the one left. The rebuy
// overlay counts down once a second to the stored rebuy time; a count that reaches 0 before that
// time goes on with the rest.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Label;
class Node;
}  // namespace engine

class ShopCellState {
public:
    enum Flag { Soldout = 0, RebuyLocked, LevelLocked, Completed, kFlagCount, None = kFlagCount };
    static constexpr float kBarY = 132;
    static constexpr float kStepInterval = 1.0f;

    // How one kind of cell draws its overlays.
    struct Look {
        const char* table;
        const char* mark;
        bool bar;  // the bar with the unlock level or the countdown
    };
    struct Style {
        Flag order[kFlagCount];  // the first flag set shows
        Look looks[kFlagCount];  // by flag
        bool nineSlice;          // the table stretched over the cell, else a sprite at its centre
        float markScale;
        float barY;
        float barScale;
    };
    static const Style kShopCells;
    // The package and level-up shop's pages.
    static const Style kPackagePages;
    // The package shop's list cells.
    static const Style kPackageCells;

    // The cell the overlays cover; onRebuyEnd runs when the countdown has reached the stored time.
    void attach(engine::Node* cell, std::function<void()> onRebuyEnd, const Style* style = &kShopCells);

    // Each does nothing when the flag already has the value, except that a rebuy lock set again
    // takes the new remaining time.
    void setSoldout(bool on) { set(Soldout, on); }
    void setCompleted(bool on) { set(Completed, on); }
    void setLevelLocked(bool on, int unlockLevel);
    void setRebuyLocked(bool on, long remainSeconds);
    // The one-second countdown step of the rebuy overlay.
    void rebuyStep(float dt);

    bool is(Flag flag) const { return _flags[flag]; }
    // Level lock, sold out or rebuy lock: a cell that cannot be bought.
    bool blocksBuy() const { return _flags[Soldout] || _flags[RebuyLocked] || _flags[LevelLocked]; }
    Flag shown() const { return _shown; }
    engine::Node* getOverlay() const { return _overlay; }
    engine::Label* getBarLabel() const { return _barLabel; }
    float getRebuyRemain() const { return _rebuyRemain; }
    bool isCounting() const { return _counting; }

private:
    void set(Flag flag, bool on);
    Flag top() const;
    // Rebuilds the overlay when the flag it should show changed.
    void update();
    void build(Flag flag);
    void clearOverlay();
    void showRebuyRemain();
    void startCountdown();
    void stopCountdown();

    engine::Node* _cell = nullptr;
    const Style* _style = &kShopCells;
    std::function<void()> _onRebuyEnd;
    bool _flags[kFlagCount] = {};
    int _unlockLevel = 0;
    int64_t _rebuyEnd = 0;  // device seconds
    float _rebuyRemain = 0;
    bool _counting = false;
    Flag _shown = None;
    engine::Node* _overlay = nullptr;    // a child of the cell
    engine::Label* _barLabel = nullptr;  // inside the overlay
};
