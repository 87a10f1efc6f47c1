// One quest run's deliveries: the run's summary row, then one row per member with deliveries and
// points, each against the quest's goal as a gauge.
#pragma once

#include <json/json.h>

#include <string>

#include "gamecenter/franchise/GCFranChiseRecords.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCScrollView;

class FranChiseDeliveHistory : public GCPopUp {
public:
    static FranChiseDeliveHistory* create(const std::string& mainNo, const std::string& startTime);
    // The window alone, waiting for a reply: no request is sent.
    static FranChiseDeliveHistory* create();

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    virtual void requestDeliveHistory(const std::string& mainNo, const std::string& startTime);
    engine::Node* addShopListNode(const Json::Value& run);
    engine::Node* addDeliveNode(const Json::Value& member);
    virtual void setJsonData(const Json::Value& reply);

    GCScrollView* getList() const { return list; }
    const FranChiseQuest& getQuest() const { return quest; }

protected:
    FranChiseDeliveHistory() = default;
    bool start();

private:
    GCScrollView* list = nullptr;
    FranChiseQuest quest;
};
