// The content of the fold-out buddy panel: a framed, vertically scrolling grid of buddy cards with a
// header row (part-timer counts, sort and filter buttons, the edition's social button, the add
// button) and a refresh button. The cards follow the buddy list; the shown order puts promotion
// shops first, then never-visited buddies, then visited ones (the first three ranked), each group
// filtered and sorted by the player's stored choices. A long press opens a buddy's mini profile, a
// tap visits; the delegate hears which buddy follows the shop on screen.
#pragma once

#include <string>
#include <vector>

#include "base/ui/GridView.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "game/manager/BuddyFilterManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/BuddySortManager.h"

class BuddyMenuItem;
class RequestHandler;

class BuddyMenuLayerDelegate {
public:
    // The buddy after the layer's id in the shown order, or null.
    virtual void buddyMenuLayerNextBuddyUpdated(BuddyInfo* next) = 0;

protected:
    ~BuddyMenuLayerDelegate() = default;
};

class BuddyMenuLayer : public engine::Layer,
                       public engine::extension::TableViewDataSource,
                       public engine::extension::TableViewDelegate,
                       public IBuddyObserver,
                       public IBuddySortObserver,
                       public IBuddyFilterObserver {
public:
    using TableView = engine::extension::TableView;
    using TableViewCell = engine::extension::TableViewCell;
    using ScrollView = engine::extension::ScrollView;

    static constexpr float kPanelHeight = 857;
    static constexpr float kLongPress = 0.5f;
    // The tag of a cell's card.
    static constexpr int kCardTag = 123;

    static BuddyMenuLayer* create(BuddyMenuLayerDelegate* delegate, const std::string& id,
                                  const engine::ccMenuCallback& buddyItemCallback,
                                  const engine::ccMenuCallback& addCallback);
    BuddyMenuLayer();
    ~BuddyMenuLayer() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void tableCellHighlight(TableView* table, TableViewCell* cell) override;
    void tableCellUnhighlight(TableView* table, TableViewCell* cell) override;
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(TableView* table) override;

    void onBuddyListSet(std::vector<BuddyInfo*> list) override;
    void onBuddyUpdate(BuddyInfo* added, BuddyInfo* removed, BuddyInfo* modified) override;
    void onBuddyUpdate() override;
    void onBuddySortUpdate(int type) override;
    void onBuddyFilterUpdate(bool each, bool following, bool albaEnable, bool helpEnable) override;
    virtual bool init(BuddyMenuLayerDelegate* delegate, const std::string& id,
                      const engine::ccMenuCallback& buddyItemCallback,
                      const engine::ccMenuCallback& addCallback);
    using engine::Layer::init;

    // Filters, orders, ranks and shows the cards, then hands the next-buddy list on.
    void updateList();
    void sendDataRefreshBuddy();
    void onRecvDataRefreshBuddy(RequestHandler* request);
    // The long-press timer.
    void selectedStep(float dt);
    bool containsTouch(engine::Touch* touch);

    void menuListItemCallback(engine::Ref* sender);
    void menuSortBarCallback(engine::Ref* sender);
    void menuFilterBarCallback(engine::Ref* sender);
    void menuAddCallback(engine::Ref* sender);
    void menuRefreshCallback(engine::Ref* sender);
    void menuRidivFriendsManagerCallback(engine::Ref* sender);
    void menuShareManagerCallback(engine::Ref* sender);
    void menuSocialFriendsInviteCallback(engine::Ref* sender);

    // The bar clears itself here before it goes; a reply still in the air then tells nobody.
    void setDelegate(BuddyMenuLayerDelegate* delegate) { _delegate = delegate; }
    // The id of the shop on screen.
    const std::string& getId() const { return _id; }
    GridView* getGrid() const { return _grid; }
    const std::vector<BuddyMenuItem*>& getShownCards() const { return _shownCards; }
    const engine::Vector<BuddyMenuItem*>& getAllCards() const { return _allCards; }
    bool isBuilt() const { return _built; }
    // Null where the edition has no social button.
    engine::MenuItem* getSocialButton() const { return _socialButton; }
    engine::MenuItem* getAddButton() const { return _addButton; }
    engine::MenuItem* getRefreshButton() const { return _refreshButton; }
    engine::MenuItem* getSortButton() const { return _sortButton; }
    engine::MenuItem* getFilterButton() const { return _filterButton; }
    engine::Node* getAlbaInfoBar() const { return _albaInfoBar; }

    // The scroll position every buddy panel of the process reopens at; (-1, -1) when none is kept.
    static const engine::Vec2& getSavedOffset();
    static void resetSavedOffset();

private:
    BuddyMenuItem* makeCard(BuddyInfo* info);
    // Drops a card from all cards (and its cell); a held finger on it opens nothing.
    void dropCard(BuddyMenuItem* card);
    void stopLongPress();
    // A button of the frames "FRAME.png" and "FRAME_p.png", named FRAME.
    engine::MenuItem* addButton(const char* frame, const engine::Vec2& anchor, const engine::Vec2& position,
                                void (BuddyMenuLayer::*handler)(engine::Ref*));
    void addPanelItem(engine::MenuItem* item, const engine::Vec2& anchor, const engine::Vec2& position);

    engine::Rect _panelRect;
    GridView* _grid = nullptr;
    std::vector<BuddyMenuItem*> _shownCards;
    engine::Vector<BuddyMenuItem*> _allCards;
    bool _built = false;
    BuddyMenuLayerDelegate* _delegate = nullptr;
    std::string _id;
    engine::ccMenuCallback _buddyItemCallback;
    engine::ccMenuCallback _addCallback;
    BuddyMenuItem* _selected = nullptr;
    float _holdTime = 0;
    bool _longPressFired = false;
    engine::MenuItem* _socialButton = nullptr;
    engine::MenuItem* _addButton = nullptr;
    engine::MenuItem* _refreshButton = nullptr;
    engine::MenuItem* _sortButton = nullptr;
    engine::MenuItem* _filterButton = nullptr;
    engine::Node* _albaInfoBar = nullptr;
};
