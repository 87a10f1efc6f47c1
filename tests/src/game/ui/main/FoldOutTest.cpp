// The fold-outs' shared pieces: the control link (the one that opens folds the others at once,
// nobody folds on its own notice, a pinned one stays), the three-state switch and the new mark.
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "game/ui/main/FoldOut.h"
#include "game/ui/main/NewMark.h"
#include "src/base/ui/UiFixture.h"

using namespace engine;

namespace {

// A fold-out with a three-state switch, counting what it shows.
class SwitchedFoldOut : public Node, public IControlObserver {
public:
    static SwitchedFoldOut* create() { return createWithInit<SwitchedFoldOut>(); }
    bool init() override {
        if (!Node::init()) return false;
        // The order follows the switch's index: 0 folded, 1 open, 2 pinned.
        static const char* const kFrames[3] = {"ctrlicon_bottom.png", "ctrlicon_top.png", "ctrlicon_fix.png"};
        FoldOutSwitch::Hooks hooks;
        hooks.show = [this] { ++shown; };
        hooks.hide = [this] { ++hidden; };
        hooks.afterTap = [this](int index) { taps.push_back(index); };
        // The first point is where the menu stands when folded, the second where it stands when
        // open; the tap test reads y as 20 and -100 from them.
        if (!fan.init(&control, kFrames, Vec2(10, 20), Vec2(10, -100), hooks)) return false;
        addChild(fan.getMenu());
        return true;
    }
    void onControlUpdate(Node* node) override {
        // Counted before the fan decides, so a notice that the fold-out ignores, such as its own,
        // is counted too.
        ++notices;
        fan.onControl(node);
    }
    // Activates the toggle directly, so a test needs neither a touch point nor a visible switch.
    void tap() { fan.getToggle()->activate(); }

    // Declared before fan, which is given its address in init(). Members are destroyed in reverse
    // order, so fan goes first.
    FoldOutControl control{this, this};
    FoldOutSwitch fan;
    int shown = 0, hidden = 0, notices = 0;
    std::vector<int> taps;
};

class FoldOutTest : public UiFixture {};

TEST_F(FoldOutTest, TapsRunFoldedOpenPinnedFoldedWithTheSwitchSound) {
    SwitchedFoldOut* a = SwitchedFoldOut::create();
    ASSERT_NE(a, nullptr);
    scene->addChild(a);
    struct Step {
        int index;
        bool open, pinned;
        float menuY;
        int shown, hidden;
    };
    // Pinning, the second tap, changes neither count and leaves the menu at -100, since the fan is
    // already open. The third tap goes from 2 round to 0 and hides once; the fourth shows for the
    // second time.
    const Step steps[] = {{1, true, false, -100, 1, 0},
                          {2, true, true, -100, 1, 0},
                          {0, false, false, 20, 1, 1},
                          {1, true, false, -100, 2, 1}};
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n);
        a->tap();
        ++n;
        EXPECT_EQ(static_cast<int>(a->fan.getToggle()->getSelectedIndex()), s.index);
        EXPECT_EQ(a->fan.isOpen(), s.open);
        EXPECT_EQ(a->fan.isPinned(), s.pinned);
        EXPECT_FLOAT_EQ(a->fan.getMenu()->getPosition().y, s.menuY);
        EXPECT_EQ(a->shown, s.shown);
        EXPECT_EQ(a->hidden, s.hidden);
        // The count equals the taps so far, so each tap sounds exactly once, whichever state it
        // leads to.
        EXPECT_EQ(sounds(24), n);
        EXPECT_EQ(a->taps.back(), s.index);
    }
    EXPECT_EQ(a->notices, n) << "each tap notifies, and the fold-out ignores its own notice";
}

TEST_F(FoldOutTest, OpeningFoldsTheOthersAtOnceUnlessPinned) {
    SwitchedFoldOut* a = SwitchedFoldOut::create();
    SwitchedFoldOut* b = SwitchedFoldOut::create();
    SwitchedFoldOut* c = SwitchedFoldOut::create();
    ASSERT_TRUE(a && b && c);
    for (Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(c)}) scene->addChild(n);
    // b opens first and is folded by c's first tap. c's second tap only pins it, so c is the one
    // that should outlast a's opening and the map's notice.
    b->tap();
    c->tap();
    c->tap();  // pinned
    EXPECT_FALSE(b->fan.isOpen()) << "c opening folded b";
    a->tap();
    EXPECT_TRUE(a->fan.isOpen());
    EXPECT_FALSE(b->fan.isOpen());
    EXPECT_TRUE(c->fan.isOpen() && c->fan.isPinned()) << "a pinned fold-out stays";
    // A touch on the map notifies with a node that is no fold-out.
    Node* map = Node::create();
    GameManager::getInstance()->notifyControl(map);
    EXPECT_FALSE(a->fan.isOpen());
    EXPECT_TRUE(c->fan.isOpen());
}

TEST_F(FoldOutTest, OwnNodesDoNotFold) {
    SwitchedFoldOut* a = SwitchedFoldOut::create();
    ASSERT_NE(a, nullptr);
    scene->addChild(a);
    Node* list = Node::create();
    a->addChild(list);
    // Being a child is not what this test relies on: the list is registered with the link as one
    // of a's own nodes before its notice is sent.
    a->control.addOwnNode(list);
    a->tap();
    GameManager::getInstance()->notifyControl(list);
    EXPECT_TRUE(a->fan.isOpen()) << "its own list's notice";
    GameManager::getInstance()->notifyControl(a);
    EXPECT_TRUE(a->fan.isOpen()) << "its own notice";
    // The scene is neither a nor one of its registered nodes, so its notice would fold a. The
    // second argument says whether the fold-out is pinned, and that overrules the answer.
    EXPECT_TRUE(a->control.foldsOn(scene));
    EXPECT_FALSE(a->control.foldsOn(scene, true)) << "pinned";
}

TEST_F(FoldOutTest, ALinkIsDetachedWhenItsFoldOutGoes) {
    SwitchedFoldOut* a = SwitchedFoldOut::create();
    SwitchedFoldOut* b = SwitchedFoldOut::create();
    ASSERT_TRUE(a && b);
    scene->addChild(a);
    scene->addChild(b);
    a->tap();
    // From here a points to a freed object and must not be used again.
    a->removeFromParent();  // the last reference goes: the link detaches
    b->tap();               // would reach the freed fold-out otherwise
    EXPECT_TRUE(b->fan.isOpen());
    // One notice from a's tap and one from b's own.
    EXPECT_EQ(b->notices, 2);
}

TEST_F(FoldOutTest, NewMarkIsAddedOnceAndRemovedByStyle) {
    MenuItemSprite* button =
        MenuItemSprite::create(Sprite::createWithSpriteFrameName("ctrlicon_fix.png"), nullptr);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    const Size size = button->getContentSize();
    NewMark::set(button, true, NewMark::kButton);
    NewMark::set(button, true, NewMark::kButton);
    ASSERT_EQ(button->getChildrenCount(), 2u) << "the normal image and one mark";
    // Each style has its own tag, 100 for kButton and 1000 for kFranchise, which lets both marks
    // stand on one button and be removed separately.
    Node* mark = button->getChildByTag(100);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), 100);
    EXPECT_EQ(mark->getAnchorPoint(), Vec2(1, 1));
    // The mark's top right corner reaches past the button's, by 4 in each direction for this style
    // and by 16 for kFranchise.
    EXPECT_EQ(mark->getPosition(), Vec2(size.width + 4, size.height + 4));
    EXPECT_TRUE(NewMark::has(button, NewMark::kButton));
    EXPECT_FALSE(NewMark::has(button, NewMark::kFranchise));
    NewMark::set(button, true, NewMark::kFranchise);
    Node* franchise = button->getChildByTag(1000);
    ASSERT_NE(franchise, nullptr);
    EXPECT_EQ(franchise->getPosition(), Vec2(size.width + 16, size.height + 16));
    NewMark::set(button, false, NewMark::kButton);
    EXPECT_FALSE(NewMark::has(button, NewMark::kButton));
    EXPECT_TRUE(NewMark::has(button, NewMark::kFranchise));
    NewMark::set(button, false, NewMark::kButton);  // already off
    // A null button is accepted and ignored.
    NewMark::set(nullptr, true, NewMark::kButton);
    // Again two children, but now the normal image and the franchise mark: the button mark is
    // gone, and switching it off twice removed nothing else.
    EXPECT_EQ(button->getChildrenCount(), 2u);
}

}  // namespace
