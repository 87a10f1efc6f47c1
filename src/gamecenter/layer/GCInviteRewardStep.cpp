#include "gamecenter/layer/GCInviteRewardStep.h"

#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

bool GCInviteRewardStep::build(InviteStepData* data, const Callback& callback) {
    if (!initWithFile(GCCommonUtil::gcImageFilePath(_category, "invite_reward_table.png"))) return false;
    _callback = callback;
    setImage(data);
    return true;
}

void GCInviteRewardStep::setImage(InviteStepData* data) {
    _data = data;
    if (!data) return;
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    const Size s = getContentSize();
    const float mid = s.width / 2;

    engine::Label* name = engine::Label::createWithTTF(data->name, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(name, styles->preset(133));
    name->setPosition(Vec2(mid, 230));
    addChild(name);

    engine::Sprite* icon = GCCommonUtil::getRewardIcon(data->reward_type, data->reward_no, Size(136, 136));
    if (icon) {
        icon->setPosition(Vec2(mid, 129));
        addChild(icon);
    }

    engine::Label* reward = engine::Label::createWithTTF(
        GCCommonUtil::getRewardName(data->reward_type, data->reward_qty, data->reward_no, false),
        "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(reward, styles->preset(134));
    reward->setPosition(Vec2(mid, 24));
    addChild(reward);

    engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(_category, "btn_reward.png"),
        GCTextDb::getInstance()->getGameCenterText(_claimText), styles->preset(131), this,
        cccontrol_selector(GCInviteRewardStep::clickButton));
    _button = button ? static_cast<engine::Node*>(button) : engine::Node::create();
    _button->setPosition(Vec2(mid, s.height / 2));
    addChild(_button);

    engine::Sprite* mark =
        engine::Sprite::create(GCCommonUtil::gcImageFilePath(_category, "mark_complete.png"));
    _completeMark = mark ? static_cast<engine::Node*>(mark) : engine::Node::create();
    _completeMark->setPosition(Vec2(mid, s.height / 2));
    addChild(_completeMark);
    refresh();
}

void GCInviteRewardStep::clickButton(engine::Ref*, engine::extension::Control::EventType) {
    if (_callback) _callback(this);
}

void GCInviteRewardStep::setInviteComplete(bool reached) {
    _inviteComplete = reached;
    refresh();
}

void GCInviteRewardStep::setRewardComplete(bool done) {
    _rewardComplete = done;
    refresh();
}

void GCInviteRewardStep::refresh() {
    if (_button) _button->setVisible(_inviteComplete && !_rewardComplete);
    if (_completeMark) _completeMark->setVisible(_rewardComplete);
}
