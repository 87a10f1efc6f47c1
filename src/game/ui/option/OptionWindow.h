// The settings window, one class per edition over one design: a row of tabs whose layers are built
// once and kept while hidden, and on closing after a notification change the production's local
// notifications rescheduled and every notification switch sent to the game server.
#pragma once

#include "base/ui/ModalLayer.h"
#include "engine/Ref.h"
#include "game/ui/option/OptionKit.h"

class OptionNoticePage;
class RequestHandler;
namespace engine {
class Layer;
class Menu;
class MenuItemToggle;
}  // namespace engine

// The tabs of one edition's window, by tag, and what else differs.
struct OptionWindowEdition {
    struct Tab {
        const char* key;  // the button's frame name; null: no tab under this tag
        engine::Layer* (*create)(const engine::Size& size);
    };
    Tab tabs[5];          // 0 sound, 1 notifications, 2 coupon, 3 and 4 the edition's own
    bool tagsByPosition;  // tags follow the buttons, and the coupon layer comes only with its button
    float rowX;
    bool favouriteBuddyInLocale2;  // "push" list no 12 when the locale type is 2
    int questionsTag;              // the tab that opens the questions page; -1 none
};

class OptionWindow : public ModalLayer {
public:
    ~OptionWindow() override;

    using ModalLayer::init;
    bool init(const OptionWindowEdition& edition);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void menuTabCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);
    void sendDataOption();
    void onRecvDataOption(RequestHandler* request);

    const engine::Vector<engine::Layer*>& getTabLayers() const { return tabLayers; }
    engine::MenuItemToggle* getSelectedTabItem() const { return selectedTabItem; }
    engine::Layer* getShownTabLayer() const { return shownTabLayer; }
    OptionNoticePage* getNoticeTab() const { return noticeTab; }
    engine::Menu* getTabMenu() const { return tabMenu; }

protected:
    OptionWindow();

private:
    void rescheduleProductionPushes();

    engine::Vector<engine::Layer*> tabLayers;
    engine::MenuItemToggle* selectedTabItem = nullptr;
    engine::Layer* shownTabLayer = nullptr;
    OptionNoticePage* noticeTab = nullptr;
    engine::Menu* tabMenu = nullptr;
    const OptionWindowEdition* edition = nullptr;
    optionkit::Lifeline lifeline;
};
