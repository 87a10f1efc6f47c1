// The search tab of the franchise window: an input bar holding the name, a search button, and the
// franchises found by that name, page by page. The tab keeps its name and results while hidden.
#pragma once

#include "engine/ui/Control.h"
#include "franchise/FranChiseFindList.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class FranChiseSearchLayer : public FranChiseFindList, public GCEditBoxLayerDelegate {
public:
    using EventType = engine::extension::Control::EventType;

    static FranChiseSearchLayer* create();
    ~FranChiseSearchLayer() override;

    void setImage();
    void clickInputNickName(engine::Ref* sender, EventType event);
    void clickSearch(engine::Ref* sender, EventType event);
    engine::Node* addSearchListNode(const Json::Value& entry);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    engine::extension::ControlButton* getInputButton() const { return inputButton; }
    engine::extension::ControlButton* getSearchButton() const { return searchButton; }
    // A name was entered: the bar no longer shows its hint.
    bool hasName() const { return nameEntered; }

protected:
    friend FranChiseSearchLayer* engine::createWithInit<FranChiseSearchLayer>();
    FranChiseSearchLayer() : FranChiseFindList("frn_list", "bg_franchise_search.png", false) {}
    // The transparent full-window layer, built and anchored at its own origin.
    bool init() override;
    void requestPage(int idxNo) override;
    engine::Node* addListNode(const Json::Value& entry) override { return addSearchListNode(entry); }

private:
    engine::extension::ControlButton* inputButton = nullptr;
    engine::extension::ControlButton* searchButton = nullptr;
    bool nameEntered = false;
    // The open entry popup, told when the tab goes first.
    GCEditBoxLayer* entry = nullptr;
};
