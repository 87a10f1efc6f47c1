#include "game/ui/award/AwardItem.h"

#include "base/ui/Bar.h"
#include "base/ui/ScrollMenu.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

namespace {

constexpr float kMidX = 236;
constexpr int kNameStyle = 18;
constexpr int kHintStyle = 13;

Sprite* frameSprite(const std::string& name) {
    Sprite* s = Sprite::createWithSpriteFrameName(name);
    if (!s) engine::log("AwardItem: no frame %s", name.c_str());
    return s;
}

}  // namespace

// ---- the stars ----

AwardStepGauge* AwardStepGauge::create(int starCount) {
    return createWithInit<AwardStepGauge>(starCount);
}

bool AwardStepGauge::init(int starCount) {
    if (!Node::init()) return false;
    _starCount = starCount;
    float x = -((starCount - 1) * kStarGap) / 2;
    for (int i = 0; i < starCount; ++i) {
        if (Sprite* empty = frameSprite("award_star_empty.png")) {
            empty->setPosition(Vec2(x, 0));
            addChild(empty, starCount - i);
        }
        if (Sprite* full = frameSprite("award_star.png")) {
            full->setPosition(Vec2(x, 0));
            full->setVisible(false);
            addChild(full, starCount - i);
            _stars.push_back(full);
        }
        x += kStarGap;
    }
    return true;
}

void AwardStepGauge::setValue(int value) {
    GAME_ASSERT(value <= _starCount, "more full stars than stars");
    _value = value;
    for (size_t i = 0; i < _stars.size(); ++i) _stars[i]->setVisible(static_cast<int>(i) < value);
}

// ---- the row ----

AwardItem* AwardItem::create(int award, int step, int count, bool completed, const ccMenuCallback& claim,
                             const ccMenuCallback& rewardInfo) {
    return createWithInit<AwardItem>(award, step, count, completed, claim, rewardInfo);
}

bool AwardItem::init(int award, int step, int count, bool completed, const ccMenuCallback& claim,
                     const ccMenuCallback& rewardInfo) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(GetSize());
    _no = award * 100 + step;
    _type = award;
    _keepCountOnNextStep = edition::is(edition::Global);

    AwardStepData* record = DataDB::getInstance()->getAwardStepData(_no);
    if (!record) {
        // A step the static data does not know cannot be shown.
        engine::log("AwardItem: no t_award row %d", _no);
        return false;
    }

    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("share_itemtable9.png");
    if (!back) back = Scale9Sprite::createOrPlaceholder("share_itemtable9.png");
    if (back) {
        back->setContentSize(GetSize());
        back->setAnchorPoint(Vec2::ZERO);
        back->setPosition(Vec2::ZERO);
        addChild(back);
    }

    _nameLabel =
        LabelFactory::create(kNameStyle, "", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    _nameLabel->setPosition(Vec2(kMidX, 660));
    addChild(_nameLabel);

    _stepGauge = AwardStepGauge::create(record->getTotalStep());
    _stepGauge->setPosition(Vec2(kMidX, 568));
    addChild(_stepGauge);

    _countGauge =
        GaugeBar::create("award_gaugetable.png", "award_gauge.png", 0, record->getTargetCount(), nullptr);
    if (_countGauge) {
        _countGauge->setPosition(Vec2(kMidX, 474));
        addChild(_countGauge);
        _countGaugeLabel =
            Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_w43.fnt"), "0 / 0");
        if (!_countGaugeLabel)
            _countGaugeLabel =
                LabelFactory::create(0, "0 / 0", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
        const Size gs = _countGauge->getContentSize();
        _countGaugeLabel->setPosition(Vec2(gs.width / 2, gs.height / 2));
        _countGauge->addChild(_countGaugeLabel);
    }

    _rewardButton = SpriteMenuItem("award_btn_reward", claim);
    if (_rewardButton) {
        _rewardButton->setPosition(Vec2(kMidX, 474));
        _rewardButton->setTag(_no);
        _rewardButton->setVisible(false);
        Menu* menu = Menu::createWithItem(_rewardButton);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }

    Sprite* table = frameSprite("award_reward_table.png");
    _rewardInfoItem = MenuItemSprite::create(table ? table : Sprite::create(), nullptr, rewardInfo);
    _rewardInfoItem->setAnchorPoint(Vec2(0.5f, 0));
    _rewardInfoItem->setPosition(Vec2(kMidX, 178));
    _rewardInfoItem->setTag(_no);
    NamedButton(_rewardInfoItem, "award_reward_table.png");
    Vector<MenuItem*> items;
    items.pushBack(_rewardInfoItem);
    if (ScrollMenu* menu = ScrollMenu::createWithArray(items)) {
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }

    const TextHAlignment align = edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
    _hintLabel =
        LabelFactory::create(kHintStyle, "", Size(GetSize().width - 48, 0), align, TextVAlignment::CENTER);
    _hintLabel->setPosition(Vec2(kMidX, 94));
    addChild(_hintLabel);

    _completeMark = frameSprite("award_mark_complete.png");
    if (!_completeMark) _completeMark = Sprite::create();
    _completeMark->setPosition(Vec2(kMidX, 309));
    _completeMark->setVisible(false);
    addChild(_completeMark);

    setStep(step);
    setCount(count);
    setCompleted(completed);
    return true;
}

void AwardItem::writeCountText() {
    if (_countGaugeLabel)
        _countGaugeLabel->setString(
            fmtStr("%s / %s", commifyStr(_count).c_str(), commifyStr(_targetCount).c_str()));
}

void AwardItem::setStep(int step) {
    _step = step;
    _no = _type * 100 + step;
    _stepData = DataDB::getInstance()->getAwardStepData(_no);
    if (!_stepData) {
        engine::log("AwardItem: no t_award row %d", _no);
        return;
    }
    _totalStep = _stepData->getTotalStep();
    _targetCount = _stepData->getTargetCount();
    if (_rewardButton) _rewardButton->setTag(_stepData->getNo());
    _rewardInfoItem->setTag(_stepData->getNo());
    _nameLabel->setString(_stepData->getName());
    _stepGauge->setValue(step - 1);
    if (_countGauge) {
        _countGauge->setMaxValue(_targetCount);
        _countGauge->setValue(_count);
    }
    writeCountText();
    _rewardInfoItem->removeChildByTag(kRewardIconTag);
    if (Sprite* icon = RewardInfoSprite::create(_stepData->getRewardInfo())) {
        icon->setPosition(Vec2(_rewardInfoItem->getContentSize().width / 2, 126));
        _rewardInfoItem->addChild(icon, 0, kRewardIconTag);
    }
    _hintLabel->setString(_stepData->getHint());
    if (_countGauge) _countGauge->setVisible(true);
    _rewardInfoItem->setVisible(true);
    if (_rewardButton) _rewardButton->setVisible(false);
    _completeMark->setVisible(false);
}

void AwardItem::setCount(int count) {
    _count = count;
    if (_countGauge) _countGauge->setValue(count);
    writeCountText();
    const bool reached = count >= _targetCount;
    if (_countGauge) _countGauge->setVisible(!reached);
    if (_rewardButton) _rewardButton->setVisible(reached);
    if (_stepData) _hintLabel->setString(reached ? _stepData->getDesc() : _stepData->getHint());
}

void AwardItem::setCompleted(bool completed) {
    if (completed == _completed) return;
    if (!completed) {
        GAME_ASSERT(false, "a completed award row cannot return");
        return;
    }
    _completed = true;
    _stepGauge->setValue(_totalStep);
    if (_countGauge) _countGauge->setVisible(false);
    if (_rewardButton) _rewardButton->setVisible(false);
    _rewardInfoItem->setVisible(false);
    if (_stepData) _hintLabel->setString(_stepData->getDesc());
    _hintLabel->setVisible(true);
    _completeMark->setVisible(true);
}

void AwardItem::nextStep() {
    if (_step >= _totalStep) {
        setCompleted(true);
        return;
    }
    const int carried = _keepCountOnNextStep ? _count : 0;
    setStep(_step + 1);
    setCount(carried);
}

bool AwardItem::isCookTable() const {
    return _stepData && _stepData->getIsCookTable();
}
