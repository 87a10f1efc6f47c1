// The group event's entry sub-tab: before and outside the entry period a no-entry notice; during it
// the modes to choose from, each a card, confirmed and sent to the server; once entered a notice
// naming the chosen mode. The server alone holds the entry.
#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/ui/ListView.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

class RequestHandler;

// One mode card: the mode's full picture, the mode number as its tag.
class JpEventSubTabLayerGroupEntryInfoModeSelectItem final : public engine::MenuItemSprite {
public:
    // Null when the mode has no row or its picture fails.
    static JpEventSubTabLayerGroupEntryInfoModeSelectItem* create(int eventNo, int mode,
                                                                  const engine::ccMenuCallback& callback);
    bool init(int eventNo, int mode, const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;
    // The card size the list is laid out for.
    static engine::Size GetSize() { return engine::Size(321, 369); }
};

class JpEventSubTabLayerGroupEntryInfo final : public JpEventTabLayer {
public:
    static constexpr int kSoundCard = 32;
    static constexpr int kPopupModeSelect = 6006;

    static JpEventSubTabLayerGroupEntryInfo* create(int eventNo) {
        return jpevent::createNode<JpEventSubTabLayerGroupEntryInfo>(eventNo);
    }
    bool init(int eventNo) override;
    using JpEventTabLayer::init;
    void onEnter() override;

    // Entry start <= now < entry end; false for an event the manager no longer holds.
    bool isEntryTime() const;
    engine::Layer* createLayerNoEntry();
    engine::Layer* createLayerModeSelect();
    engine::Layer* createLayerModeSelectAleady(int mode);

    void sendDataInfo();
    void onRecvDataInfo(RequestHandler* request);
    void sendDataModeSelect(int mode);
    void onRecvDataModeSelect(RequestHandler* request);

    void modeSelectSelectedItemEvent(engine::Ref* list, engine::ui::ListView::EventType type);
    void modeSelectListItemCallback(engine::Ref* card);
    void modeSelectListItemCheckYesCallback(engine::Ref* sender);

    int getChosenMode() const { return _chosenMode; }
    engine::Layer* getNoEntryLayer() const { return _noEntryLayer; }
    engine::Layer* getModeSelectLayer() const { return _modeSelectLayer; }
    engine::Layer* getChosenModeHolder() const { return _chosenModeHolder; }
    // Null when the mode-select layer has no list.
    engine::ui::ListView* getModeList() const { return _modeList; }

private:
    // Shows one of the three layers (null: none) and hides the others.
    void showOnly(engine::Layer* layer);

    bool _entered = false;
    int _chosenMode = 0;
    engine::Layer* _noEntryLayer = nullptr;
    engine::Layer* _modeSelectLayer = nullptr;
    engine::Layer* _chosenModeHolder = nullptr;
    engine::ui::ListView* _modeList = nullptr;
};
