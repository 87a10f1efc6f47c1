// The part-timer counters: the slots in use against their maximum and the part-timer tickets held.
// Both bars follow the player's part-timer counts and the item inventory while they live.
#pragma once

#include "engine/2d/Sprite.h"
#include "engine/Node.h"
#include "game/manager/InvenItemManager.h"
#include "game/user/PlayerObserver.h"

namespace engine {
class Label;
}

// One framed strip with both numbers (the management window's tab and the buddy panel).
class AlbaInfoBar : public engine::Sprite, public IPlayerAlbaObserver, public IInvenItemObserver {
public:
    static AlbaInfoBar* create();
    AlbaInfoBar();
    ~AlbaInfoBar() override;
    // The strip's frame; the sprite's own init() stays the engine's (its frame init calls it).
    bool init(const char* frame);
    using engine::Sprite::init;

    // The count against the maximum last told.
    void setAlbaNum(int alba);
    void onPlayerAlbaUpdate(int alba, int maxAlba) override;
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;

    engine::Label* getAlbaLabel() const { return _albaLabel; }
    engine::Label* getTicketLabel() const { return _ticketLabel; }

private:
    int _maxAlba = 0;
    engine::Label* _albaLabel = nullptr;
    engine::Label* _ticketLabel = nullptr;
};

// Two captioned tables, one per number (the buddy-visit screen).
class AlbaInfoBarMain : public engine::Node, public IPlayerAlbaObserver, public IInvenItemObserver {
public:
    static AlbaInfoBarMain* create();
    AlbaInfoBarMain();
    ~AlbaInfoBarMain() override;
    bool init() override;

    void onPlayerAlbaUpdate(int alba, int maxAlba) override;
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;

    engine::Label* getAlbaLabel() const { return _albaLabel; }
    engine::Label* getTicketLabel() const { return _ticketLabel; }

private:
    engine::Label* _albaLabel = nullptr;
    engine::Label* _ticketLabel = nullptr;
};
