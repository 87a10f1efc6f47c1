// One award's progress as the server reports it: the step it is at and that step's state (1 in
// progress, 2 complete with its reward waiting, 3 rewarded with no further step).
#pragma once

class Award {
public:
    static Award* create(int no, int level, int state, int count, int target);
    virtual ~Award() = default;
    bool init(int no, int level, int state, int count, int target);

    virtual int getNo() const { return _no; }
    virtual int getLevel() const { return _level; }
    virtual void setLevel(int level) { _level = level; }
    virtual int getState() const { return _state; }
    virtual void setState(int state) { _state = state; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int count) { _count = count; }
    virtual int getTarget() const { return _target; }
    virtual void setTarget(int target) { _target = target; }

    // The highest step whose reward has been taken.
    int getCompleteLevelWithReward() const;
    bool isLevelCompleteWithReward(int step) const;

private:
    int _no = 0;
    int _level = 0;
    int _state = 0;
    int _count = 0;
    int _target = 0;
};
