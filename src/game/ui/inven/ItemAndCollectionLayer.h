// The collection window: one row per shown collection with its three items and the counts the
// player holds of each, the reward, and a claim button shown while one of each item is held. A claim
// exchanges one of each item for the reward; an item opens its product window.
#pragma once

#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "common/RewardInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/FullScreenFrame.h"

class CollectionRewardHandler;
class PlayerXpBar;
class PlayerGoldBar;
class PlayerRubyBar;
class RequestHandler;
class ScrollMenu;
namespace engine {
class Label;
class Menu;
namespace extension {
class ScrollView;
}
}  // namespace engine

// One item of a row: its name above, its icon and the count of its untimed unit, which it follows.
class CollectionLayerItemItem : public engine::MenuItemSprite, public IInvenItemObserver {
public:
    CollectionLayerItemItem();
    ~CollectionLayerItemItem() override;
    static CollectionLayerItemItem* create(int itemNo, int productNo, const engine::ccMenuCallback& callback);
    virtual bool init(int itemNo, int productNo, const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;
    // Only the untimed unit of this item is read.
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;

    int getItemNo() const { return itemNo; }
    engine::Label* getCountLabel() const { return countLabel; }

private:
    int itemNo = 0;
    engine::Label* countLabel = nullptr;
};

// One collection: name, icon, reward, the claim button and the three item cells.
class CollectionLayerItem : public engine::Node, public IInvenItemObserver {
public:
    CollectionLayerItem();
    ~CollectionLayerItem() override;
    static CollectionLayerItem* create(int collectionNo, const engine::ccMenuCallback& claim,
                                       const engine::ccMenuCallback& item);
    virtual bool init(int collectionNo, const engine::ccMenuCallback& claim,
                      const engine::ccMenuCallback& item);
    using engine::Node::init;
    // (1726 + the width beyond 1920) x 235.
    static engine::Size GetSize();
    void setRewardMenuVisible(bool visible);
    // The claim button follows the untimed units of the three items.
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;

    int getCollectionNo() const { return collectionNo; }
    engine::Menu* getRewardMenu() const { return rewardMenu; }
    engine::MenuItem* getRewardButton() const { return _rewardButton; }
    // Item 1 first (the rightmost).
    const std::vector<CollectionLayerItemItem*>& getCells() const { return _cells; }

    static constexpr float kHeight = 235;

private:
    // One of each of the three items is held without an end time.
    bool claimable() const;

    int collectionNo = 0;
    engine::Menu* rewardMenu = nullptr;
    engine::MenuItem* _rewardButton = nullptr;
    std::vector<CollectionLayerItemItem*> _cells;
};

// The list of the collections over the window's panels, with the player's bars on top.
class CollectionLayer : public engine::Layer {
public:
    static CollectionLayer* create();
    bool init() override;

    void collectionRewardCallback(engine::Ref* sender);
    void sendDataCollectionRewardData(int collectionNo, engine::MenuItem* button);
    void onRecvDataCollectionRewardData(CollectionRewardHandler* request);
    // The reward's icons fly from `source` to the bar that counts it (others drop 64 below it).
    void dropReward(const RewardInfo& reward, engine::Node* source);
    void itemCallback(engine::Ref* sender);

    // In show order.
    const std::vector<CollectionLayerItem*>& getRows() const { return _rows; }
    CollectionLayerItem* getRow(int collectionNo) const;
    engine::extension::ScrollView* getScrollView() const { return _scrollView; }
    const fullscreen::FrameParts& getFrame() const { return _frame; }
    const std::vector<engine::Node*>& getBars() const { return _bars; }
    engine::MenuItem* getPendingRewardButton() const { return pendingRewardButton; }

    static constexpr float kRowGap = 8;

private:
    PlayerXpBar* xpBar = nullptr;
    PlayerGoldBar* goldBar = nullptr;
    PlayerRubyBar* rubyBar = nullptr;
    engine::MenuItem* pendingRewardButton = nullptr;
    fullscreen::FrameParts _frame;
    std::vector<CollectionLayerItem*> _rows;
    engine::extension::ScrollView* _scrollView = nullptr;
    std::vector<engine::Node*> _bars;
};

class ItemAndCollectionLayer : public TouchBlockLayer {
public:
    ItemAndCollectionLayer();
    static ItemAndCollectionLayer* create();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void menuCloseCallback(engine::Ref* sender);

    CollectionLayer* getCollectionLayer() const { return _collection; }
    const fullscreen::FrameParts& getFrame() const { return _frame; }

private:
    fullscreen::Sheets _sheets;
    fullscreen::FrameParts _frame;
    CollectionLayer* _collection = nullptr;
};
