// A mission as the game server reports it: number, state, progress value and the rewards waiting.
// State and progress never go back; the reward count follows the server both ways.
#pragma once

class Mission {
public:
    virtual ~Mission() = default;
    virtual bool init(int no, int state, int rateNo, int rewardEnableNum) {
        _no = no;
        _state = state;
        _rateNo = rateNo;
        _rewardEnableNum = rewardEnableNum;
        return true;
    }
    virtual int getNo() const { return _no; }
    virtual int getState() const { return _state; }
    virtual void setState(int state) {
        if (state > _state) _state = state;
    }
    virtual int getRateNo() const { return _rateNo; }
    virtual void setRateNo(int rateNo) {
        if (rateNo > _rateNo) _rateNo = rateNo;
    }
    virtual int getRewardEnableNum() const { return _rewardEnableNum; }
    virtual void setRewardEnableNum(int num) { _rewardEnableNum = num; }

private:
    int _no = 0;
    int _state = 0;
    int _rateNo = 0;
    int _rewardEnableNum = 0;
};
