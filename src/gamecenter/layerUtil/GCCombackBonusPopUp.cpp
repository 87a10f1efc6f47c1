#include "gamecenter/layerUtil/GCCombackBonusPopUp.h"

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCInfoData.h"
#include "gamecenter/layerUtil/GCBalloonLayer.h"
#include "gamecenter/layerUtil/GCPopUpLabel.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string text(int number) {
    return GCTextDb::getInstance()->getGameCenterText(number);
}

// A picture of the framework's images added to the parent at the point; null when it is missing.
engine::Sprite* addPicture(engine::Node* parent, int category, const std::string& file, const Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(GCCommonUtil::gcImageFilePath(category, file));
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

engine::Label* addLabel(engine::Node* parent, const std::string& caption, int preset, const Vec2& at) {
    engine::Label* label = gcPresetLabel(caption, preset);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Node* addHelpButton(engine::Node* parent, engine::Ref* target,
                            engine::extension::Control::Handler action, const Vec2& at) {
    engine::Node* button = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(10, "01_daily_que.png"), "", LabelTypeManager::getInstance()->preset(1),
        target, action);
    if (button) {
        button->setPosition(at);
        parent->addChild(button);
    }
    return button;
}

template <class Popup>
Popup* createBonus(const GCPopUp::Callback& ok) {
    return engine::createWithInit<Popup>("", GCClientTextDb::getInstance()->getGameCenterText(3), ok);
}

}  // namespace

void GCBonusPopUp::setBonusFrame() {
    engine::Scale9Sprite* frame = GCCommonUtil::makeBackgroundPopUpImage(Size(1314, 1030), "", false);
    background = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    if (!frame) background->setContentSize(Size(1314, 1030));
    background->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background);
}

void GCBonusPopUp::addOkButton(const std::string& caption) {
    const Size f = background->getContentSize();
    engine::Node* ok = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png"), caption,
        LabelTypeManager::getInstance()->preset(1), this, cccontrol_selector(GCPopUp::clickOk));
    if (!ok) return;
    ok->setPosition(f.width / 2, 96);
    background->addChild(ok);
    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(9, "bg_dashline_popup_big.png"))) {
        line->setPosition(f.width / 2,
                          96 + ok->getContentSize().height / 2 + line->getContentSize().height / 2 + 20);
        background->addChild(line);
    }
}

void GCBonusPopUp::showNothing() {
    if (okCallback) okCallback();
    removeKeyBackManager();
    runAction(engine::RemoveSelf::create());
}

GCCombackBonusPopUp* GCCombackBonusPopUp::create(const Callback& ok) {
    return createBonus<GCCombackBonusPopUp>(ok);
}

void GCCombackBonusPopUp::setImage(const std::string&, const std::string& caption1, const std::string&) {
    const std::vector<RewardData> rewards = GCInfo::getInstance()->getComeBackBonusInfo();
    if (rewards.empty()) {
        showNothing();
        return;
    }
    setBonusFrame();
    const Size f = background->getContentSize();
    addPicture(background, 9, "bg_popup_pattern_radial.png", Vec2(f.width / 2, 455));
    addPicture(background, 9, "bg_popup_tap_big_blue.png", Vec2(f.width / 2, 987));
    addLabel(background, text(48), 22, Vec2(f.width / 2, 1012));
    if (edition::is(edition::Korea) || edition::is(edition::KoreaFree)) {
        // The Korean editions describe the gift in words.
        addLabel(background, text(49), 23, Vec2(f.width / 2, 796));
        addLabel(background, text(50), 24, Vec2(608, 635));
        engine::Scale9Sprite* box =
            engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(3, "bg_blank1_popup.png"));
        engine::Node* holder = box ? static_cast<engine::Node*>(box) : engine::Node::create();
        holder->setContentSize(Size(1232, 282));
        holder->setPosition(f.width / 2, 360);
        background->addChild(holder);
        const float h = holder->getContentSize().height;
        addPicture(holder, 9, "icon_gift.png", Vec2(242, h / 2));
        engine::Label* gift =
            gcPresetLabel(text(700), 24, 656, engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        gift->setAnchorPoint(Vec2(0, 0.5f));
        gift->setPosition(428, h / 2);
        holder->addChild(gift);
    } else {
        addPicture(background, 9, "character_comeback.png", Vec2(1070, 711));
        addLabel(background, text(49), 23, Vec2(f.width / 2, 827));
        addLabel(background, text(50), 24, Vec2(608, 621));
        engine::Node* strip = createRewardPan(rewards);
        strip->setPosition(f.width / 2, 330);
        background->addChild(strip);
        addLabel(strip, text(52), 27, Vec2(strip->getContentSize().width / 2, -26));
    }
    addOkButton(caption1);
}

GCDailyBonusPopUp* GCDailyBonusPopUp::create(const Callback& ok) {
    return createBonus<GCDailyBonusPopUp>(ok);
}

void GCDailyBonusPopUp::setImage(const std::string&, const std::string& caption1, const std::string&) {
    if (!GCInfo::getInstance()->isDailyData()) {
        showNothing();
        return;
    }
    setBonusFrame();
    const Size f = background->getContentSize();
    if (engine::Sprite* upper =
            addPicture(background, 10, "13_popup_base_upper.png", Vec2(f.width / 2, f.height)))
        upper->setPositionY(f.height - upper->getContentSize().height / 2);
    addPicture(background, 10, "12_star_l.png", Vec2(365, 1003));
    addPicture(background, 10, "11_star_r.png", Vec2(945, 1003));
    addLabel(background, text(53), 94, Vec2(f.width / 2, 1012));
    const DailyData daily = GCInfo::getInstance()->getDailyData();
    engine::Label* streak =
        addLabel(background, fmtChecked(text(282), daily.continue_count), 100, Vec2(f.width - 20, 909));
    streak->setAnchorPoint(Vec2(1, 0));
    addOkButton(caption1);
    if (engine::Sprite* character = engine::Sprite::create(GCCommonUtil::gcImageFilePath(10, "00_cha.png"))) {
        character->setPosition(1365, 397);
        background->addChild(character, 2);
    }
}

void GCDailyBonusPopUp::onEnter() {
    GCBonusPopUp::onEnter();
    if (GCInfo::getInstance()->isDailyData() && background) {
        createDailyPan();
        createWeeklyPan();
    }
    GCInfo::getInstance()->clearDailyData();
}

void GCDailyBonusPopUp::createDailyPan() {
    const DailyData daily = GCInfo::getInstance()->getDailyData();
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 541, 651);
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setPosition(1028, 545);
    background->addChild(panel);
    addPicture(panel, 10, "08_accrue_reward_bg.png", Vec2(270, 333));
    // A record with counts and no daily reward shows the half without icon and quantity.
    if (!daily.daily.empty()) {
        const RewardData& reward = daily.daily.front();
        engine::Sprite* icon = GCCommonUtil::getRewardIcon(reward.type, reward.object, Size(250, 250));
        GCCommonUtil::fitNode(icon, Size(240, 240));
        icon->setPosition(270, 333);
        panel->addChild(icon);
        addLabel(panel, GCCommonUtil::commify(reward.qty), 95, Vec2(270, 178));
    }
    if (engine::Sprite* plate = addPicture(panel, 10, "07_accrue_title.png", Vec2(541 / 2.0f, 510))) {
        engine::Label* title = addLabel(plate, text(279), 100, Vec2(0, 183));
        title->setPositionX(title->getContentSize().width / 2);
        addLabel(plate, fmtChecked(text(276), daily.daily_count), 101, Vec2(100, 90));
    }
    addHelpButton(panel, this, cccontrol_selector(GCDailyBonusPopUp::clickDailyHelp), Vec2(509, 609));
    const bool japan = edition::is(edition::Japan);
    engine::Label* note = gcPresetLabel(text(547), 24, 390,
                                        japan ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER,
                                        engine::TextVAlignment::CENTER);
    note->setPosition(270, 86);
    panel->addChild(note);
}

void GCDailyBonusPopUp::createWeeklyPan() {
    const DailyData daily = GCInfo::getInstance()->getDailyData();
    engine::Sprite* base = addPicture(background, 10, "06_daily_base.png", Vec2(389, 540));
    if (!base) return;
    const float baseH = base->getContentSize().height;
    for (int i = 0; i < 7; ++i)
        addPicture(base, 10, "05_daily_spring.png", Vec2(109 + 83.0f * i, baseH - 25));
    engine::Label* label = addLabel(base, text(278), 24, Vec2(50, 590));
    label->setAnchorPoint(Vec2(0, 0.5f));
    if (engine::Sprite* insignia = addPicture(base, 10, "02_daily_insignia.png", Vec2(133, 427))) {
        const Size s = insignia->getContentSize();
        addLabel(insignia, fmtChecked(text(276), daily.weekly_count), 96,
                 Vec2(s.width / 2, s.height / 2 + 20));
    }
    addHelpButton(base, this, cccontrol_selector(GCDailyBonusPopUp::clickWeekHelp), Vec2(667, 595));

    const bool global = edition::is(edition::Global);
    float x = 363, y = 420;
    for (size_t i = 0; i < daily.weekly.size(); ++i) {
        const RewardData& reward = daily.weekly[i];
        if (i == 2) {
            x = 133;
            y -= 259;
        }
        const bool last = i + 1 == daily.weekly.size();
        engine::Sprite* card =
            addPicture(base, 10, last ? "04_daily_5th.png" : "03_daily_first.png", Vec2(x, y));
        x += 235;
        if (!card) continue;
        const Size c = card->getContentSize();
        engine::Sprite* icon = GCCommonUtil::getRewardIcon(reward.type, reward.object, Size(125, 125));
        icon->setPosition(c.width / 2, c.height / 2 - 10);
        card->addChild(icon);
        addLabel(card, GCCommonUtil::commify(reward.qty), 95, Vec2(c.width / 2, 45));
        const std::string number = fmtStr("%d", reward.count);
        const std::string day = text(277);
        engine::Label* first = addLabel(card, global ? day : number, 86, Vec2(30, c.height - 35));
        first->setAnchorPoint(Vec2(0, 0.5f));
        engine::Label* second = addLabel(card, global ? number : day, 97,
                                         Vec2(30 + first->getContentSize().width + 10, c.height - 35));
        second->setAnchorPoint(Vec2(0, 0.5f));
        if (reward.count > daily.weekly_count) continue;
        engine::Sprite* stamp =
            addPicture(card, 10, "dailybonus_check.png", Vec2(c.width - 51, c.height - 35));
        if (stamp && reward.count == daily.weekly_count) {
            // Today's stamp lands.
            stamp->setScale(4);
            stamp->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.2f),
                                         engine::EaseElasticOut::create(engine::ScaleTo::create(1.0f, 1))));
        }
    }
}

void GCDailyBonusPopUp::clickWeekHelp(engine::Ref*, EventType) {
    addChild(GCBalloonLayer::create(text(272), text(273), 3, 570, Vec2(-300, 350), 85));
}

void GCDailyBonusPopUp::clickDailyHelp(engine::Ref*, EventType) {
    addChild(GCBalloonLayer::create(text(274), text(275), 3, 570, Vec2(280, 370), 85));
}
