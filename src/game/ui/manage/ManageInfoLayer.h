// The shop-management window: the areas, part-timers and time-limit tabs under one frame, opening on
// the tab chosen last; the tabs ask the server themselves, each on its first showing.
#pragma once

#include "base/ui/TouchBlockLayer.h"
#include "game/ui/manage/ManageInfoTabRow.h"

class ManageInfoLayer : public TouchBlockLayer {
public:
    static constexpr float kPanelHeight = 914;
    static constexpr int kTabCount = 3;

    ManageInfoLayer();
    ~ManageInfoLayer() override;

    static ManageInfoLayer* create();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void menuTabCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);

    const ManageInfoTabRow& getTabs() const { return _tabs; }

private:
    ManageInfoTabRow _tabs;
};
