// The recommendation tab of the franchise window: the franchises the server recommends, page by
// page; every choice of the tab starts again from the first page.
#pragma once

#include "franchise/FranChiseFindList.h"

class FranChiseRecommendLayer : public FranChiseFindList {
public:
    static FranChiseRecommendLayer* create();

    void setImage();
    virtual void requestRecommendListdata();
    engine::Node* addRecommendListNode(const Json::Value& entry);

protected:
    friend FranChiseRecommendLayer* engine::createWithInit<FranChiseRecommendLayer>();
    FranChiseRecommendLayer() : FranChiseFindList("rc_list", "bg_franchise_recommend.png", true) {}
    // The transparent full-window layer, built and anchored at its own origin.
    bool init() override;
    void requestPage(int idxNo) override;
    engine::Node* addListNode(const Json::Value& entry) override { return addRecommendListNode(entry); }
};
