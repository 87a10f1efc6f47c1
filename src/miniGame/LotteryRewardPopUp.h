// The lottery's two prize popups on the framework popup frame: the prizes a pick has just won, with
// one OK button (the back key acts as OK), and the prize list of the three gift boxes, one tab each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamecenter/layerUtil/GCPopUp.h"
#include "miniGame/LotteryData.h"

class GCScrollView;
class GCTapLayer;

class LotteryRewardPopUp : public GCPopUp {
public:
    static LotteryRewardPopUp* create(const std::vector<LotteryRewardData>& rewards,
                                      const std::function<void()>& onOk);
    void setImage(const std::string& message, const std::string& label1, const std::string& label2) override;
    // The background pops in from 0.2 with an elastic ease over 1 s.
    void popAnimation();

    GCScrollView* getScrollView() const { return _scrollView; }

private:
    GCScrollView* _scrollView = nullptr;
    std::vector<LotteryRewardData> _rewards;
};

class LotteryRewardInfoPopUp : public GCPopUp {
public:
    static LotteryRewardInfoPopUp* create(int giftboxType);
    void setImage(const std::string& message, const std::string& label1, const std::string& label2) override;
    // The tab bar's report: the tab's tag + 1 is the box shown.
    void clickTap(engine::Ref* tab);
    void changeInfos();

    int getGiftboxType() const { return _giftboxType; }
    GCScrollView* getScrollView() const { return _scrollView; }
    GCTapLayer* getTapLayer() const { return _tapLayer; }

private:
    GCScrollView* _scrollView = nullptr;
    int _giftboxType = 1;
    GCTapLayer* _tapLayer = nullptr;
};
