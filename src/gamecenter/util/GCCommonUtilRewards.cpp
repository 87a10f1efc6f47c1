// Reward icons, captions and the reward panel.
#include "adaptor/GameAdaptor.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;

namespace {

// One row per kind with a meaning: its fixed word and picture, or its game-side name and icon.
struct RewardKind {
    int kind;
    const char* word;     // currencies
    const char* picture;  // currencies, image category 9
    std::string (*name)(int);
    engine::Sprite* (*icon)(int, const Size&);
};

// A row fills either word and picture or name and icon: the functions below test word or picture
// alone and then call name or icon without a null check. A kind left out, such as 3, gives an
// empty name and an empty sprite.
const RewardKind kRewardKinds[] = {
    {1, "Xp", "icon_xp.png", nullptr, nullptr},
    {2, "Gold", "icon_gold.png", nullptr, nullptr},
    {4, "Ruby", "icon_ruby.png", nullptr, nullptr},
    {7, nullptr, nullptr, &GameAdaptor::GetObjectName, &GameAdaptor::GetObjectIcon},
    {10, nullptr, nullptr, &GameAdaptor::GetItemName, &GameAdaptor::GetItemIcon},
    {11, nullptr, nullptr, &GameAdaptor::GetBackgroundName, &GameAdaptor::GetBackgroundIcon},
    {12, nullptr, nullptr, &GameAdaptor::GetCostumeName, &GameAdaptor::GetCostumeIcon},
    {14, nullptr, nullptr, &GameAdaptor::GetGiftboxName, &GameAdaptor::GetGiftboxIcon},
};

// The first matching row wins. The pointer stays valid for the whole run because the table is
// static.
const RewardKind* rewardKind(int kind) {
    for (const RewardKind& k : kRewardKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

engine::Sprite* emptySprite() {
    return engine::Sprite::create();
}

}  // namespace

// Currencies load a picture and ignore the number; other kinds hand number and box to the game.
// Kind 2 gives icon_gold.png, while kind 10 with number 5 calls GetItemIcon(5, box).
engine::Sprite* GCCommonUtil::getRewardIcon(int kind, int number, const Size& box) {
    const RewardKind* k = rewardKind(kind);
    engine::Sprite* icon = nullptr;
    if (k && k->picture) {
        icon = engine::Sprite::create(gcImageFilePath(9, k->picture));
        if (icon) fitNode(icon, box);
    } else if (k) {
        icon = k->icon(number, box);
    }
    // Covers an unknown kind as well as a picture or icon that could not be made, so getRewardPan
    // places the result without a null check.
    return icon ? icon : emptySprite();
}

// A currency gives its count alone, without its word; kind 10 with count 3 gives the item's name
// followed by "x 3".
std::string GCCommonUtil::getRewardName(int kind, int count, int number, bool twoLines) {
    const RewardKind* k = rewardKind(kind);
    if (!k) return std::string();
    if (k->word) return commify(count);
    return fmtStr(twoLines ? "%s \n x %d" : "%s x %d", k->name(number).c_str(), count);
}

std::string GCCommonUtil::getRewardName(int kind, int number) {
    const RewardKind* k = rewardKind(kind);
    if (!k) return std::string();
    return k->word ? std::string(k->word) : k->name(number);
}

engine::Sprite* GCCommonUtil::getRewardPan(const std::string& panelPicture, int kind, int count, int number) {
    engine::Sprite* panel = engine::Sprite::create(panelPicture);
    if (!panel) panel = emptySprite();
    const Size s = panel->getContentSize();
    // On a 200 by 300 panel the icon gets a 200 by 180 box. Standing on its bottom centre at y 60,
    // it reaches y 240 when it fills the box, which leaves y 270 for the name and y 30 for the
    // amount.
    engine::Sprite* icon = getRewardIcon(kind, number, Size(s.width, 0.6f * s.height));
    icon->setAnchorPoint(engine::Vec2(0.5f, 0));
    icon->setPosition(engine::Vec2(s.width / 2, 0.2f * s.height));
    panel->addChild(icon);

    engine::Label* name = engine::Label::createWithTTF(getRewardName(kind, number), "fonts/GodoB.ttf", 48);
    name->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    name->setVerticalAlignment(engine::TextVAlignment::CENTER);
    name->setDimensions(s.width - 20, 0);
    name->setPosition(engine::Vec2(s.width / 2, 0.9f * s.height));
    setLabelFontDefinition(name, LabelTypeManager::getInstance()->preset(64));
    panel->addChild(name);

    engine::Label* amount = engine::Label::createWithTTF(commify(count), "fonts/GodoB.ttf", 48);
    amount->setPosition(engine::Vec2(s.width / 2, 0.1f * s.height));
    setLabelFontDefinition(amount, LabelTypeManager::getInstance()->preset(65));
    panel->addChild(amount);
    return panel;
}
