// Fixture of the notice popup tests: the buy-window fixture (packaged sample data and sheets, the
// loopback game server as the game-server base, player "player-1") with the open-URL service, a
// finder for named nodes and pressing of a popup's buttons.
#pragma once

#include <string>

#include "../control/ShopWindowFixture.h"
#include "app/AppDelegate.h"
#include "engine/2d/MenuItem.h"
#include "engine/UserDefault.h"
#include "src/game/ui/popup/PopupTestSupport.h"

class NoticePopupFixture : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        app = std::make_unique<AppDelegate>();
    }
    void TearDown() override {
        app.reset();
        ShopWindowFixture::TearDown();
    }

    static engine::Node* named(engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* found = named(child, name)) return found;
        return nullptr;
    }
    // Activates the popup's button of that frame name (without ".png").
    static void press(engine::Node* popup, const std::string& button) {
        auto* item = dynamic_cast<engine::MenuItem*>(named(popup, button));
        ASSERT_NE(item, nullptr) << button;
        item->activate();
    }
    // Lets a closing animation end.
    static void settle() { engine::TestDriver::advance(0.5f); }
    static std::vector<std::string> opened() { return engine::TestDriver::journal("url"); }

    // The node shows on top at a fraction of its own box: the screen's pixel there is the node's own.
    static void expectOnTop(engine::Node* node, const char* what, float fx = 0.5f, float fy = 0.5f) {
        popuptest::expectOnTop(node, what, fx, fy);
    }

    std::unique_ptr<AppDelegate> app;
};
