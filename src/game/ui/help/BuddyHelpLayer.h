// The two buddy help windows' one frame, grid, card, counters and reward effect: a full-screen grid
// of buddy cards with a request button each; a tap sends that buddy's request and its reply marks
// the card. The windows differ only by their row of the kinds table (sheets, pictures, texts,
// analytics events, refresh button) and by where their list comes from and how a reply pays.
#pragma once

#include <string>

#include "base/ui/TouchBlockLayer.h"
#include "engine/2d/MenuItem.h"
#include "engine/ui/TableView.h"
#include "game/ui/FullScreenFrame.h"
#include "network/RequestHandler.h"

class GridView;
class RewardInfo;

struct BuddyHelpKind {
    fullscreen::Kind frame;  // sheets, header, list backdrop and title
    const char* decoration;
    const char* description;  // dictionary key
    const char* openEvent;
    const char* runEvent;
    const char* helpButton;  // frames "<name>.png" and "<name>_p.png"
    const char* check;
    bool refresh;
};

class BuddyHelpLayerItem : public engine::MenuItemSprite {
public:
    static constexpr int kCellTag = 123;
    static engine::Size GetSize() { return engine::Size(410, 284); }
    static engine::Size GetSizeWithPadding() { return engine::Size(422, 296); }
    static engine::Vec2 GetEffectPosition() { return engine::Vec2(313, 142); }

    virtual bool init(const BuddyHelpKind& kind, const std::string& userId, const std::string& nickName,
                      int userType, int relationType, int level, bool completed,
                      const engine::ccMenuCallback& profileCallback,
                      const engine::ccMenuCallback& helpCallback);
    using engine::MenuItemSprite::init;
    virtual const std::string& getUserId() const { return _userId; }

    void menuProfileCallback(engine::Ref* sender);
    void menuHelpCallback(engine::Ref* sender);
    void setHelpEnabled(bool enabled);
    void setHelpCompleted(bool completed);

    engine::MenuItem* getHelpButton() const { return _helpButton; }
    engine::Node* getCheckMark() const { return _checkMark; }
    engine::Node* getUserBar() const { return _userBar; }

private:
    std::string _userId;
    engine::ccMenuCallback _profileCallback;
    engine::ccMenuCallback _helpCallback;
    engine::MenuItem* _helpButton = nullptr;
    engine::Node* _checkMark = nullptr;
    engine::Node* _userBar = nullptr;
};

class BuddyHelpLayer : public TouchBlockLayer,
                       public engine::extension::TableViewDataSource,
                       public engine::extension::TableViewDelegate {
public:
    static constexpr float kPanelHeight = 914;

    explicit BuddyHelpLayer(const BuddyHelpKind& kind);
    ~BuddyHelpLayer() override;

    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    engine::Size cellSizeForTable(engine::extension::TableView* table) override;
    engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table,
                                                       ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override {}

    void menuCloseCallback(engine::Ref* sender);
    void profileCallback(engine::Ref* sender);
    void helpCallback(engine::Ref* sender);
    // The refresh button, on the kinds that have one.
    virtual void refreshCallback(engine::Ref*) {}

    // The columns: 4 and one more per whole 422 points of extra width.
    static int columns();

    GridView* getGrid() const { return _grid; }
    const engine::Vector<BuddyHelpLayerItem*>& getItems() const { return _items; }
    int getPendingCount() const { return _pending; }
    engine::Node* getCloseMenu() const { return _closeMenu; }
    engine::Node* getRefreshMenu() const { return _refreshMenu; }

protected:
    // The kind's request for the card's buddy.
    virtual void sendRequest(const std::string& buddyId, BuddyHelpLayerItem* card) = 0;
    // One request more out: the close (and refresh) buttons go, the card waits.
    void requestStarted(BuddyHelpLayerItem* card);
    // One request less out: the card is ready again, and the buttons come back when none is left.
    void requestEnded(BuddyHelpLayerItem* card);
    // The hook that ends the wait of a request whose reply never comes: a transport or format
    // failure shows row 1, a stale drop nothing.
    RequestHandler::FailCallback failHook(BuddyHelpLayerItem* card);
    // Marks the card done, grants the reward (with the level-up popup) and lets its icon rise.
    void paid(BuddyHelpLayerItem* card, const RewardInfo& reward, long endTime);
    void replaceItems(const engine::Vector<BuddyHelpLayerItem*>& items);
    void reloadGrid();

    const BuddyHelpKind& _kind;
    GridView* _grid = nullptr;
    engine::Vector<BuddyHelpLayerItem*> _items;
    int _pending = 0;
    engine::Node* _closeMenu = nullptr;
    engine::Node* _refreshMenu = nullptr;
};
