// One Japan-edition event the player can see: its times (device seconds), new mark and time state,
// with type and quest number copied from the event's info row. A group event adds its entry window.
#pragma once

class JpEvent {
public:
    virtual ~JpEvent() = default;
    // Null when the event number has no info row.
    static JpEvent* create(int no, long startTime, long endTime, long rewardTime, bool isNew);

    // Time state from the device clock: 0 before the start, 2 running, 3 results, 4 over.
    virtual void update();
    virtual int getNo() const { return _no; }
    virtual long getStartTime() const { return _startTime; }
    virtual long getEndTime() const { return _endTime; }
    virtual long getRewardTime() const { return _rewardTime; }
    virtual bool getIsNew() const { return _isNew; }
    virtual void setIsNew(bool isNew) { _isNew = isNew; }
    virtual int getTimeState() const { return _timeState; }
    virtual int getType() const { return _type; }
    virtual int getQuestNo() const { return _questNo; }

protected:
    JpEvent() = default;
    bool init(int no, long startTime, long endTime, long rewardTime, bool isNew);
    // The states from the start on, shared by both rules.
    int runningState(long now) const;

    int _timeState = 0;

private:
    int _no = 0;
    long _startTime = 0;
    long _endTime = 0;
    long _rewardTime = 0;
    bool _isNew = false;
    int _type = 0;
    int _questNo = 0;
};

class JpEventGroup : public JpEvent {
public:
    static JpEventGroup* create(int no, long startTime, long endTime, long rewardTime, bool isNew,
                                long entryStartTime, long entryEndTime);

    // 0 before the entry start, 1 entry open until the start, then as a plain event.
    void update() override;
    virtual long getEntryStartTime() const { return _entryStartTime; }
    virtual long getEntryEndTime() const { return _entryEndTime; }

private:
    JpEventGroup() = default;
    long _entryStartTime = 0;
    long _entryEndTime = 0;
};
