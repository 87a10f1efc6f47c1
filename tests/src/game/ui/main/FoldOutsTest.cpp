// The main screen's fold-outs together: each one opened while the others stand open or pinned, and a
// touch on the map. The one that opens folds every other unpinned one at once (without a slide), a
// pinned one stays, nobody folds on its own notice. One row per fold-out in kFoldOuts.
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "game/ui/main/AreaMenuBar.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "src/game/ui/main/HudTestSupport.h"

using namespace engine;

namespace {

// How the test builds and reads one fold-out: `open` opens it as the player does (its switch or
// button, which notifies the others); `setOpen` and `setPinned` put it in that state without a
// notice; setPinned is empty for one that cannot pin.
struct FoldOutKind {
    const char* name;
    std::function<Node*(Scene*)> make;
    std::function<void(Node*)> open;
    std::function<void(Node*)> setOpen;
    std::function<void(Node*)> setPinned;
    std::function<bool(Node*)> isOpen;
    // Whether what it folds out is on screen (checked right after a fold: no slide).
    std::function<bool(Node*)> showsContent;
};

template <class T>
T* as(Node* n) {
    return dynamic_cast<T*>(n);
}

// Taps a three-state switch until it stands at the index.
void tapSwitchTo(MenuItemToggle* toggle, unsigned index) {
    for (int i = 0; i < 3 && toggle->getSelectedIndex() != index; ++i) toggle->activate();
}

const std::vector<FoldOutKind>& kFoldOuts() {
    static const std::vector<FoldOutKind> kinds = {
        {"MaterialPanel",
         [](Scene* s) -> Node* {
             PlayerMaterialBar* bar = PlayerMaterialBar::create(true);
             if (bar) s->addChild(bar);
             return bar;
         },
         [](Node* n) { tapSwitchTo(as<PlayerMaterialBar>(n)->getSwitch(), 1); },
         [](Node* n) { as<PlayerMaterialBar>(n)->expandSub(); },
         [](Node* n) {
             as<PlayerMaterialBar>(n)->expandSub();
             as<PlayerMaterialBar>(n)->fixSub();
         },
         [](Node* n) { return as<PlayerMaterialBar>(n)->isOpen(); },
         [](Node* n) { return as<PlayerMaterialBar>(n)->getPanel()->getParent() == n; }},
        {"GameMenu",
         [](Scene* s) -> Node* {
             GameMenuBar* bar = GameMenuBar::create(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr);
             if (bar) s->addChild(bar);
             return bar;
         },
         [](Node* n) {
             GameMenuBar* bar = as<GameMenuBar>(n);
             if (!bar->isOpen()) bar->getMainButton()->activate();
         },
         [](Node* n) { as<GameMenuBar>(n)->expandSub(); }, nullptr,
         [](Node* n) { return as<GameMenuBar>(n)->isOpen(); },
         [](Node* n) { return as<GameMenuBar>(n)->getSubMenu()->getParent() == n; }},
        {"StoreFan",
         [](Scene* s) -> Node* {
             AreaMenuBar* bar = AreaMenuBar::create();
             if (!bar) return nullptr;
             s->addChild(bar);
             bar->setStoreNum(3);
             bar->foldSub();  // made pinned by the stored default
             return bar;
         },
         [](Node* n) { tapSwitchTo(as<AreaMenuBar>(n)->getSwitch(), 1); },
         [](Node* n) { as<AreaMenuBar>(n)->expandSub(); },
         [](Node* n) {
             as<AreaMenuBar>(n)->expandSub();
             as<AreaMenuBar>(n)->fixSub();
         },
         [](Node* n) { return as<AreaMenuBar>(n)->isOpen(); },
         [](Node* n) { return as<AreaMenuBar>(n)->getShownFan()->getParent() == n; }},
    };
    return kinds;
}

class FoldOutsTest : public HudFixture {
protected:
    std::vector<Node*> makeAll() {
        std::vector<Node*> out;
        for (const FoldOutKind& k : kFoldOuts()) {
            Node* n = k.make(scene);
            EXPECT_NE(n, nullptr) << k.name;
            out.push_back(n);
        }
        return out;
    }
};

TEST_F(FoldOutsTest, OpeningOneFoldsTheOpenOthersAtOnceAndLeavesThePinnedOnes) {
    const std::vector<FoldOutKind>& kinds = kFoldOuts();
    for (size_t opener = 0; opener < kinds.size(); ++opener) {
        for (bool pinOthers : {false, true}) {
            SCOPED_TRACE(std::string(kinds[opener].name) + (pinOthers ? " over pinned" : " over open"));
            std::vector<Node*> nodes = makeAll();
            for (Node* n : nodes) ASSERT_NE(n, nullptr);
            for (size_t i = 0; i < kinds.size(); ++i) {
                if (i == opener) continue;
                if (pinOthers && kinds[i].setPinned)
                    kinds[i].setPinned(nodes[i]);
                else
                    kinds[i].setOpen(nodes[i]);
            }
            TestDriver::advance(0.3f);  // every slide has ended
            kinds[opener].open(nodes[opener]);
            EXPECT_TRUE(kinds[opener].isOpen(nodes[opener])) << "it ignores its own notice";
            for (size_t i = 0; i < kinds.size(); ++i) {
                if (i == opener) continue;
                SCOPED_TRACE(kinds[i].name);
                const bool stays = pinOthers && kinds[i].setPinned;
                EXPECT_EQ(kinds[i].isOpen(nodes[i]), stays);
                EXPECT_EQ(kinds[i].showsContent(nodes[i]), stays) << "folded at once";
            }
            for (Node* n : nodes) n->removeFromParent();
        }
    }
}

TEST_F(FoldOutsTest, ATouchOnTheMapFoldsEveryUnpinnedOne) {
    const std::vector<FoldOutKind>& kinds = kFoldOuts();
    for (bool pinned : {false, true}) {
        SCOPED_TRACE(pinned ? "pinned" : "open");
        std::vector<Node*> nodes = makeAll();
        for (Node* n : nodes) ASSERT_NE(n, nullptr);
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (pinned && kinds[i].setPinned)
                kinds[i].setPinned(nodes[i]);
            else
                kinds[i].setOpen(nodes[i]);
        }
        TestDriver::advance(0.3f);
        Node* area = Node::create();  // the touched play area
        scene->addChild(area);
        GameManager::getInstance()->notifyControl(area);
        for (size_t i = 0; i < kinds.size(); ++i) {
            SCOPED_TRACE(kinds[i].name);
            const bool stays = pinned && kinds[i].setPinned;
            EXPECT_EQ(kinds[i].isOpen(nodes[i]), stays);
            EXPECT_EQ(kinds[i].showsContent(nodes[i]), stays);
        }
        for (Node* n : nodes) n->removeFromParent();
        area->removeFromParent();
    }
}

TEST_F(FoldOutsTest, NobodyFoldsOnItsOwnNotice) {
    const std::vector<FoldOutKind>& kinds = kFoldOuts();
    std::vector<Node*> nodes = makeAll();
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        ASSERT_NE(nodes[i], nullptr);
        kinds[i].setOpen(nodes[i]);
        GameManager::getInstance()->notifyControl(nodes[i]);
        EXPECT_TRUE(kinds[i].isOpen(nodes[i]));
        EXPECT_TRUE(kinds[i].showsContent(nodes[i]));
    }
}

}  // namespace
