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

protected:
    // The kinds' create: the record, or null (and nothing kept) when its init refuses.
    template <class Kind, class... Args>
    static Kind* created(Kind* m, Args... args) {
        if (m->init(args...)) return m;
        delete m;
        return nullptr;
    }

private:
    int _no = 0;
    int _state = 0;
    int _rateNo = 0;
    int _rewardEnableNum = 0;
};

// A rate number below 100 is a progress step; from 100 on it is target × 100 + current.
struct MissionRate {
    static bool isCount(int rateNo) { return rateNo >= 100; }
    static int current(int rateNo) { return rateNo % 100; }
    static int target(int rateNo) { return rateNo / 100; }
    static bool reached(int rateNo) { return isCount(rateNo) && current(rateNo) >= target(rateNo); }
};
