/*
 * Lays out the completion popup from bottom to top and keeps fireworks going while it is open.
 * init computes the popup's height from its parts, lets the base popup build its frame and then
 * places everything by the rectangles the frame gives. onEnter starts a timer chain in which every
 * effectStep sets the delay of the next. The callback given to init is run through runCallback, by
 * OK here or by a subclass that closes in another way.
 */
#include "game/ui/mission/MissionCompleteLayer.h"

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfoWidgets.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "factory/ParticleFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/mission/MissionUi.h"

using namespace engine;

namespace {
constexpr float kHeaderHeight = 123, kOkHeight = 127;
const char* const kEffectKey = "MissionCompleteLayer::effectStep";
}  // namespace

bool MissionCompleteLayer::init(Node* content, const RewardInfo& reward1, const RewardInfo& reward2,
                                const RewardInfo& reward3, const RewardInfo& reward4,
                                const RewardInfo& reward5, const Callback& callback) {
    Node* header = Node::create();
    header->setContentSize(Size(1000, kHeaderHeight));
    const float contentHeight = content ? content->getContentSize().height : 0;
    // The parts and the gaps between them added up. Without content this is 123 + 26 + 16 + 269 +
    // 16 + 127 + 16 = 593; content 200 high makes it 793. A change to a gap here must be matched
    // in the positions below.
    const float height =
        kHeaderHeight + 26 + (content ? contentHeight + 16 : 16) + kRewardTableHeight + 16 + kOkHeight + 16;
    if (!PopupLayer::init(Size(kWidth, height), header, "", false)) return false;
    const Rect table = getTableRect();
    const Rect bar = getTitleTableRect();
    // Centred across, and lifted over the OK button: 26 + 127 + 16 = 169 above the lower edge of
    // the popup's table.
    _rewardTableRect = Rect(table.origin.x + (table.size.width - kRewardTableWidth) / 2,
                            table.origin.y + 26 + kOkHeight + 16, kRewardTableWidth, kRewardTableHeight);
    _okCallback = callback;
    const float middle = bar.origin.x + bar.size.width / 2;

    Sprite* flower = Sprite::createWithSpriteFrameName("popup_titletable_flower_1000.png");
    if (!flower) flower = Sprite::createOrPlaceholder("popup_titletable_flower_1000.png", Size(1000, 60));
    flower->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    flower->setPosition(middle, bar.origin.y - 19);
    addChild(flower);
    if (Label* title = LabelFactory::create(53, DownDic::getInstance()->get("mission_complete"), Size::ZERO,
                                            TextHAlignment::CENTER, TextVAlignment::CENTER)) {
        title->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        title->setPosition(middle, bar.origin.y + bar.size.height + 21);
        addChild(title);
    }
    if (content) {
        content->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        content->setPosition(table.origin.x + table.size.width / 2,
                             table.origin.y + table.size.height - (bar.size.height + 16 + contentHeight / 2));
        addChild(content);
    }
    Scale9Sprite* plate = missionui::ninePatch("popup_listtable9.png", _rewardTableRect.size);
    plate->setPosition(_rewardTableRect.origin);
    addChild(plate);

    std::vector<Node*> cells;
    for (const RewardInfo* reward : {&reward1, &reward2, &reward3, &reward4, &reward5}) {
        // Empty slots get no cell, so the remaining rewards close up and stay centred.
        if (reward->type == 0 || reward->count <= 0) continue;
        Node* cell = Node::create();
        if (Sprite* icon = RewardInfoIcon::create(*reward)) {
            FitNodeByHeight(icon, 148);
            icon->setPosition(Vec2::ZERO);
            cell->addChild(icon);
        }
        if (Label* count =
                Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                        fmtStr("*%s", commifyStr(reward->count).c_str()))) {
            count->setPosition(0, -108);
            cell->addChild(count);
        }
        cells.push_back(cell);
    }
    _rewardRow = Node::create();
    const int n = static_cast<int>(cells.size());
    // Using n + 1 spreads the cells evenly and avoids a division by zero when there is no reward.
    // Three cells are 952 / 4 = 238 apart.
    const float spacing = kRewardTableWidth / (n + 1);
    for (int k = 0; k < n; ++k) {
        cells[k]->setPosition(k * spacing, 0);
        _rewardRow->addChild(cells[k]);
    }
    // The row starts half its span left of the middle: for three cells that is 238, which puts
    // them at -238, 0 and 238 from the centre. A single cell sits exactly in the middle.
    _rewardRow->setPosition(_rewardTableRect.origin.x + kRewardTableWidth * 0.5f - (n - 1) * spacing * 0.5f,
                            _rewardTableRect.origin.y + kRewardTableHeight * 0.5f + 24);
    addChild(_rewardRow);

    MenuItemSprite* ok = popupart::frameButton("popup_btn_ok.png", [this](Ref* s) { menuOkCallback(s); });
    ok->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    ok->setPosition(table.origin.x + table.size.width / 2, table.origin.y + 26);
    _okButton = ok;
    addChild(missionui::menuOf(ok));
    return true;
}

void MissionCompleteLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(47, false);
    scheduleNextEffect();
}

// Scheduling the same key again gives the running timer its new interval.
void MissionCompleteLayer::scheduleNextEffect() {
    schedule([this](float dt) { effectStep(dt); }, 0.2f + 0.3f * rand_0_1(), kEffectKey);
}

void MissionCompleteLayer::effectStep(float) {
    const Size win = Director::getInstance()->getWinSize();
    if (ParticleSystemQuad* burst = ParticleFactory::create(306)) {
        const float x = rand_0_1() * win.width;
        const float y = rand_0_1() * win.height;
        burst->setPosition(x, y);
        // A burst removes itself after three seconds. With a new one every 0.2 to 0.5 s, roughly 6
        // to 15 exist at a time instead of piling up.
        burst->runAction(Sequence::create(DelayTime::create(3.0f), RemoveSelf::create(), nullptr));
        // Without an effect layer the bursts go straight onto the popup.
        Node* holder = _effectLayer ? static_cast<Node*>(_effectLayer) : this;
        holder->addChild(burst);
    }
    SoundManager::getInstance()->playSoundByNo(49, false);
    // Outside the check above, so the chain goes on even when a burst could not be created.
    scheduleNextEffect();
}

void MissionCompleteLayer::runCallback() {
    if (_okCallback) _okCallback(this);
}

void MissionCompleteLayer::menuOkCallback(Ref*) {
    // The callback may take the popup out of the scene and drop its last reference; holding one
    // keeps the object valid until the last line here.
    retain();
    runCallback();
    SoundManager::getInstance()->playSoundByNo(32, false);
    removeFromParent();
    release();
}
