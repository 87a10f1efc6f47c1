// The board and ranking tabs with the reply router's members recorded in SeamLog instead of run,
// for the router's and the reply intake's own tests. The tabs are built as the hubs build them.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layer/RankingLayer.h"
#include "support/SeamLog.h"

template <class Tab>
Tab* makeRecordingTab() {
    auto* tab = new Tab();
    EXPECT_TRUE(tab->initWithColor(engine::Color4B(0, 0, 0, 0)));
    tab->setImage();
    tab->autorelease();
    return tab;
}

class RecordingRanking : public RankingLayer {
public:
    static RecordingRanking* create() { return makeRecordingTab<RecordingRanking>(); }
    void setJsonData(const Json::Value& r) override { replyseam::note("RankingLayer", "setJsonData", r); }
    void setJsonRankingRewardData(const Json::Value& r) override {
        replyseam::note("RankingLayer", "setJsonRankingRewardData", r);
    }
};

class RecordingBoard : public BoardLayer {
public:
    static RecordingBoard* create() { return makeRecordingTab<RecordingBoard>(); }
    void setJsonData(const Json::Value& r) override { replyseam::note("BoardLayer", "setJsonData", r); }
    void requestBoardList() override { replyseam::note("BoardLayer", "requestBoardList"); }
};
