// The paged list tabs of the player-info window, one body for the guestbook and the inbox: rows of
// entries with their block and delete buttons, the more row at the end of a full page, the buttons
// above the list and the block-list popup. What the two tabs do differently is one row of Kind.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class GCScrollMenu;
class GCScrollView;
class InfoListData;
class MessageBoxLayerDelegate;
namespace engine {
class Label;
}

class GCInfoListTab : public engine::LayerColor, public GCEditBoxLayerDelegate {
public:
    using EventType = engine::extension::Control::EventType;
    struct Kind;

    ~GCInfoListTab() override;

    void setImage();
    // The buttons above the list.
    virtual void setButtonImage() {}
    void createAddListButton();

    // The reply router's members.
    virtual void requestResetList();
    virtual void setJsonDataList(const Json::Value& rows);
    virtual void clearList();

    void clickAddList(engine::Ref* sender);
    void addList(const InfoListData& data);
    void removeListLayer(engine::Ref* row);
    void clickBlock(engine::Ref* row);
    void requestBlock(engine::Ref* target, engine::Ref* id);
    void requestUnBlock(engine::Ref* target, engine::Ref* id);
    void clickRemoveListAll(engine::Ref* sender, EventType event);
    void clickBlockList(engine::Ref* sender, EventType event);
    // Opens the block-list popup on the reply's "block_list".
    void createBlockList(const Json::Value& reply);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    GCScrollView* getListView() const { return listView; }
    GCScrollMenu* getMoreItem() const { return moreItem; }
    bool isResetPending() const { return resetPending; }

protected:
    friend struct GCInfoListTabProbe;  // the tests read the nodes
    explicit GCInfoListTab(const Kind& kind) : kind(kind) {}
    // Colour layer, id, the tab built; the owner places it by its centre.
    bool start(const std::string& id);
    void showTab(bool on);
    engine::extension::ControlButton* addTabButton(int caption, engine::extension::Control::Handler action,
                                                   float x);

    const Kind& kind;
    GCScrollView* listView = nullptr;
    GCScrollMenu* moreItem = nullptr;
    std::string userId;
    bool resetPending = false;
};

// Makes one tab: null when the layer cannot be made.
template <class Tab, class... A>
Tab* makeInfoListTab(const std::string& userId, A... args) {
    Tab* tab = new Tab(args...);
    if (!tab->start(userId)) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}
