// The franchise's past quest runs, in pages of twenty from the game server; a tapped run opens its
// deliveries over this popup.
#pragma once

#include <json/json.h>

#include <set>
#include <string>
#include <utility>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCScrollMenu;
class GCScrollView;

class FranChiseShopHistory : public GCPopUp {
public:
    static FranChiseShopHistory* create();
    ~FranChiseShopHistory() override;

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    virtual void requestShopHistory();
    void clickAddList(engine::Ref* sender);
    engine::Node* addShopListNode(const Json::Value& run);
    void clickShop(engine::Ref* sender);
    virtual void setJsonData(const Json::Value& reply);

    GCScrollView* getList() const { return list; }
    GCScrollMenu* getMoreRow() const { return moreRow; }

protected:
    FranChiseShopHistory() = default;
    // The window; false when the base could not be set up.
    bool start();

private:
    GCScrollView* list = nullptr;
    GCScrollMenu* moreRow = nullptr;
    // The runs listed ("main_no", "start_time"): a run is listed once.
    std::set<std::pair<std::string, std::string>> listed;
};
