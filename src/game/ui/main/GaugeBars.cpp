/*
 * Fills gauge bars with their pictures and ties two of them to the player's data. The shared
 * helper builds frame, gauge and icon; the player bars then read the current maximum and value in
 * init and take later changes as observers. They attach in the constructor and detach in the
 * destructor, so the pair matches even when init fails.
 */
#include "game/ui/main/GaugeBars.h"

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {
constexpr const char* kFrame = "basebar_table.png";
constexpr const char* kGauge = "basebar_gauge.png";

// The frame, the gauge at 0 and the icon (a missing one is logged and left out).
bool initGaugeBar(GaugeBar* bar, const char* iconFrame, const ccMenuCallback& callback) {
    // A failed gauge fails the whole bar, while a missing icon does not.
    if (!bar->initWithGauge(kFrame, kGauge, callback)) return false;
    Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame);
    GAME_ASSERT(icon, "bar icon missing");
    if (icon) bar->setIcon(icon);
    return true;
}

int64_t requiredXp(int level) {
    LevelData* row = DataDB::getInstance()->getLevelData(level);
    return row ? row->getRequiredXp() : 0;
}
}  // namespace

bool XpBar::init(const ccMenuCallback& callback) {
    return initGaugeBar(this, "baricon_xp.png", callback);
}

bool PopularBar::init(const ccMenuCallback& callback) {
    if (!initGaugeBar(this, "baricon_popular.png", callback)) return false;
    // The "0" stands until the first setValue; in PlayerPopularBar that comes at the end of its
    // init.
    setLabel(Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_w43.fnt"), "0",
                                     TextHAlignment::LEFT));
    return true;
}

void PopularBar::setValue(int64_t value) {
    GaugeBar::setValue(value);
    // Written after the base call, so this text is the one that stays: 1234567 shows as 1,234,567.
    if (_label) _label->setString(commifyStr(static_cast<long long>(value)));
}

PlayerXpBar* PlayerXpBar::create() {
    return createWithCallback(ccMenuCallback());
}

PlayerXpBar* PlayerXpBar::createWithCallback(const ccMenuCallback& callback) {
    return engine::createWithInit<PlayerXpBar>(callback);
}

PlayerXpBar::PlayerXpBar() {
    PlayerUser::getInstance()->attachLevel(this);
    PlayerUser::getInstance()->attachXp(this);
}

PlayerXpBar::~PlayerXpBar() {
    PlayerUser::getInstance()->detachLevel(this);
    PlayerUser::getInstance()->detachXp(this);
}

bool PlayerXpBar::init(const ccMenuCallback& callback) {
    if (!XpBar::init(callback)) return false;
    PlayerUser* player = PlayerUser::getInstance();
    // The maximum goes in before the value, so the experience is set against the right level's
    // requirement.
    setMaxValue(requiredXp(player->getLevel()));
    setValue(player->getXp());
    return true;
}

void PlayerXpBar::onPlayerLevelUpdate(int level) {
    // The value keeps the old experience until an experience notice arrives.
    setMaxValue(requiredXp(level));
}

void PlayerXpBar::onPlayerXpUpdate(int64_t xp) {
    // Compared before setValue overwrites the old value: 120 to 150 plays the effect, while 150 to
    // 20 or an unchanged value just moves the gauge.
    if (xp > getValue()) effectPlus();
    setValue(xp);
}

PlayerPopularBar* PlayerPopularBar::create() {
    return createWithCallback(ccMenuCallback());
}

PlayerPopularBar* PlayerPopularBar::createWithCallback(const ccMenuCallback& callback) {
    return engine::createWithInit<PlayerPopularBar>(callback);
}

PlayerPopularBar::PlayerPopularBar() {
    PlayerUser::getInstance()->attachPopular(this);
}

PlayerPopularBar::~PlayerPopularBar() {
    PlayerUser::getInstance()->detachPopular(this);
}

bool PlayerPopularBar::init(const ccMenuCallback& callback) {
    if (!PopularBar::init(callback)) return false;
    PlayerUser* player = PlayerUser::getInstance();
    setMaxValue(player->getMaxPopular());
    setValue(player->getPopular());
    return true;
}

void PlayerPopularBar::onPlayerPopularUpdate(int popular, int maxPopular) {
    setMaxValue(maxPopular);
    setValue(popular);
}
