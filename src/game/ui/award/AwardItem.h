// One row of the award window: an award at its current step, with a star per step, the count
// against the step's target (a claim button once it is reached), the step's reward and its hint or
// description; and the row of stars it shows.
#pragma once

#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class AwardStepData;
class GaugeBar;

class AwardStepGauge : public engine::Node {
public:
    static constexpr float kStarGap = 80;

    static AwardStepGauge* create(int starCount);
    virtual bool init(int starCount);
    using engine::Node::init;

    // The first `value` stars show full.
    void setValue(int value);
    int getStarCount() const { return _starCount; }
    int getValue() const { return _value; }
    const std::vector<engine::Sprite*>& getStars() const { return _stars; }

private:
    int _starCount = 0;
    int _value = 0;
    std::vector<engine::Sprite*> _stars;
};

class AwardItem : public engine::Node {
public:
    static constexpr int kRewardIconTag = 100;

    static engine::Size GetSize() { return engine::Size(472, 707); }
    static AwardItem* create(int award, int step, int count, bool completed,
                             const engine::ccMenuCallback& claim, const engine::ccMenuCallback& rewardInfo);
    virtual bool init(int award, int step, int count, bool completed, const engine::ccMenuCallback& claim,
                      const engine::ccMenuCallback& rewardInfo);
    using engine::Node::init;

    virtual int getNo() const { return _no; }
    virtual int getType() const { return _type; }
    virtual int getTotalStep() const { return _totalStep; }
    virtual int getTargetCount() const { return _targetCount; }

    void setStep(int step);
    void setCount(int count);
    void setCompleted(bool completed);
    // After a claim: the next step (its count carried over in locale type 3), or completed after the
    // last one.
    void nextStep();

    int getStep() const { return _step; }
    int getCount() const { return _count; }
    bool isCompleted() const { return _completed; }
    bool isCookTable() const;

    engine::Label* getNameLabel() const { return _nameLabel; }
    AwardStepGauge* getStepGauge() const { return _stepGauge; }
    GaugeBar* getCountGauge() const { return _countGauge; }
    engine::Label* getCountGaugeLabel() const { return _countGaugeLabel; }
    engine::MenuItem* getRewardButton() const { return _rewardButton; }
    engine::MenuItem* getRewardInfoItem() const { return _rewardInfoItem; }
    engine::Label* getHintLabel() const { return _hintLabel; }
    engine::Sprite* getCompleteMark() const { return _completeMark; }

private:
    void writeCountText();

    int _no = 0;
    int _type = 0;
    int _step = 0;
    int _totalStep = 0;
    int _count = 0;
    int _targetCount = 0;
    bool _completed = false;
    AwardStepData* _stepData = nullptr;
    engine::Label* _nameLabel = nullptr;
    AwardStepGauge* _stepGauge = nullptr;
    GaugeBar* _countGauge = nullptr;
    engine::Label* _countGaugeLabel = nullptr;
    engine::MenuItem* _rewardButton = nullptr;
    engine::MenuItem* _rewardInfoItem = nullptr;
    engine::Label* _hintLabel = nullptr;
    engine::Sprite* _completeMark = nullptr;
    bool _keepCountOnNextStep = false;
};
